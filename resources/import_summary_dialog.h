#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the "Import Foods" summary.
inline constexpr int IdImportOk = 1;
inline constexpr int IdImportCancel = 2;
inline constexpr int IdImportNewCount = 201;
inline constexpr int IdImportChangedCount = 202;
inline constexpr int IdImportUnchangedCount = 203;
inline constexpr int IdImportRefusedCount = 204;
inline constexpr int IdImportRefusals = 205;
inline constexpr int IdImportNoRoom = 206;
inline constexpr int IdImportTakeValues = 207;
inline constexpr int IdImportNewList = 208;
inline constexpr int IdImportChangedList = 209;
inline constexpr int IdImportBlankCells = 210;

/// "ImportSummary": what importing a file would do, before anything changes;
/// Import is the default button (Cancel when the foods would not fit).
const DialogTemplate& ImportSummaryDialog();

/// "DiaryImportSummary": what importing a diary file would do, with the ids
/// above: the dates it would replace (IdImportNewCount), those already as
/// the file has them (IdImportUnchangedCount), and the first dates replaced
/// with their counts (IdImportNewList); Import is the default button (Cancel
/// when nothing would change).
const DialogTemplate& DiaryImportSummaryDialog();

} // namespace resources
