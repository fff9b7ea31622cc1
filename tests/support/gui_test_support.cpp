/*
 * Lets window tests inspect real widgets and watch what the program would do to the user. The free
 * functions search a dialog or walk its controls, while ProgramFolder writes and reads a data file
 * in a temporary folder. The two recorders install a handler in the platform layer when made and
 * clear it when destroyed, so each must outlive the commands it watches.
 */
#include "gui_test_support.h"

#include "nutrition/file_io.h"
#include "platform/window/control_id.h"
#include "platform/window/program_exit.h"
#include "platform/window/scroll_group.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace testsupport {

QWidget* LabelWithText(const QWidget& dialog, const char* text) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The bytes of text are taken as Latin-1, not UTF-8, and the first label that matches
        // exactly wins.
        if (label->text() == QString::fromLatin1(text)) {
            return label;
        }
    }
    return nullptr;
}

std::vector<int> TabOrder(const QWidget& dialog) {
    std::vector<int> ids;
    // Qt's focus chain is a ring, so the walk ends when it comes back to dialog, which is itself
    // left out.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            ids.push_back(platform::ControlId(w));
        }
    }
    return ids;
}

void ExpectScrollRowsWhole(QWidget& dialog, int chooserId, int groupId, const char* widest) {
    auto* chooser = platform::FindControlAs<QComboBox>(&dialog, chooserId);
    auto* group = platform::FindControlAs<QScrollArea>(&dialog, groupId);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(group, nullptr);
    for (int page = 0; page < chooser->count(); ++page) {
        SCOPED_TRACE(chooser->itemText(page).toStdString());
        chooser->setCurrentIndex(page);
        // Lets pending layout events run, so that the widths below belong to the page just chosen.
        QApplication::processEvents();
        const auto labels = group->widget()->findChildren<QLabel*>();
        // Without this, a page that shows no labels would pass with nothing measured.
        ASSERT_FALSE(labels.empty());
        for (const QLabel* label : labels) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_LE(label->geometry().right(), group->viewport()->width());
        }
        for (const QLineEdit* field : platform::ScrollGroupFields(*group)) {
            EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(widest));
        }
    }
}

ProgramFolder::ProgramFolder() {
    // ASSERT cannot be used in a constructor, so a missing folder is recorded as a failure and the
    // test goes on.
    EXPECT_TRUE(dir_.isValid());
}

std::filesystem::path ProgramFolder::Path() const {
    return QFile::encodeName(dir_.path()).toStdString();
}

std::filesystem::path ProgramFolder::DataFile() const {
    return Path() / "calorie.dbt";
}

void ProgramFolder::WriteDataFile(const std::vector<nutrition::FoodItem>& foods,
                                  const nutrition::NutrientValues& totals,
                                  const nutrition::WeeklyMenu& week) {
    const auto bytes = nutrition::SerializeDataFile(totals, week, ListOf(foods));
    ASSERT_EQ(nutrition::SaveFileSafely(DataFile(), bytes), nutrition::SaveError::None);
}

std::vector<std::uint8_t> ProgramFolder::ReadDataFile() const {
    // A file that cannot be read comes back as no bytes, the same as an empty one.
    return nutrition::ReadWholeFile(DataFile()).value_or(std::vector<std::uint8_t>{});
}

MessageRecorder::MessageRecorder() {
    // The handler holds this, so the recorder must stay at one address and take the handler out
    // before it goes.
    platform::SetMessageInterceptor(
        [this](const platform::Message& message) { messages_.push_back(message); });
}

MessageRecorder::~MessageRecorder() {
    platform::SetMessageInterceptor({});
}

std::vector<std::string> MessageRecorder::Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages_) {
        texts.push_back(message.Text.toStdString());
    }
    return texts;
}

ExitRecorder::ExitRecorder() {
    platform::SetEndProgramHandler([this](int code) { codes_.push_back(code); });
}

ExitRecorder::~ExitRecorder() {
    // Leaves an empty handler, not the one set before this recorder, so recorders of one kind do
    // not nest.
    platform::SetEndProgramHandler({});
}

} // namespace testsupport
