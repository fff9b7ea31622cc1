#pragma once

// Helpers for tests of the real windows: a temporary program folder with a
// data file, and recorders for message boxes and program exits.

#include "food_test_support.h"
#include "nutrition/data_file.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "platform/window/message_box.h"

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

/// The label of dialog whose text is text, or null: for labels without id.
QWidget* LabelWithText(const QWidget& dialog, const char* text);

/// The control ids of the controls Tab reaches in dialog, in the order it
/// reaches them.
std::vector<int> TabOrder(const QWidget& dialog);

/// Chooses each page of the drop-down chooserId in dialog (shown) and
/// checks that every row of the scroll group groupId shows whole: each
/// label at its full width inside the group, each field wide enough for
/// widest.
void ExpectScrollRowsWhole(QWidget& dialog, int chooserId, int groupId, const char* widest);

/// A fresh folder for one test, removed afterwards.
class ProgramFolder {
public:
    ProgramFolder();
    std::filesystem::path Path() const;
    std::filesystem::path DataFile() const;
    /// Writes calorie.dbt holding the foods, totals and week.
    void WriteDataFile(const std::vector<nutrition::FoodItem>& foods,
                       const nutrition::NutrientValues& totals = {},
                       const nutrition::WeeklyMenu& week = {});
    std::vector<std::uint8_t> ReadDataFile() const;

private:
    QTemporaryDir dir_;
};

/// Records message boxes instead of showing them, while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<platform::Message>& Messages() const { return messages_; }
    /// The texts of the boxes shown so far.
    std::vector<std::string> Texts() const;

private:
    std::vector<platform::Message> messages_;
};

/// Records EndProgram calls instead of ending the test run, while it lives.
class ExitRecorder {
public:
    ExitRecorder();
    ~ExitRecorder();
    ExitRecorder(const ExitRecorder&) = delete;
    ExitRecorder& operator=(const ExitRecorder&) = delete;

    const std::vector<int>& Codes() const { return codes_; }

private:
    std::vector<int> codes_;
};

} // namespace testsupport
