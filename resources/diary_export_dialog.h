#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the "Export Diary" dialog.
inline constexpr int IdDiaryExportOk = 1;
inline constexpr int IdDiaryExportCancel = 2;
inline constexpr int IdDiaryExportFrom = 201;
inline constexpr int IdDiaryExportTo = 202;
inline constexpr int IdDiaryExportForm = 203;

/// Characters a date field takes: 2027-01-05.
inline constexpr int DiaryDateLength = 10;

/// The rows of the form list, in its order: a row per entry (the form
/// Import Diary reads back), a row per day.
inline constexpr const char* DiaryExportForms[] = {"A row per entry", "A row per day (its totals)"};

/// "ExportDiary": the dates to export, both included, and the form of the
/// file; Export... (the default) asks for the file's name next.
const DialogTemplate& DiaryExportDialog();

} // namespace resources
