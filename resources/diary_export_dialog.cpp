#include "resources/diary_export_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The From date has the focus when the dialog opens; Tab walks From, To,
// the form, then the buttons. Each field has its caption just above it, so
// a screen reader names it.
constexpr DialogControl ExportControls[] = {
    {IdDiaryExportFrom, Edit, "", 8, 16, 64, 12, StyleTabStop, DiaryDateLength},
    {IdDiaryExportTo, Edit, "", 84, 16, 64, 12, StyleTabStop, DiaryDateLength},
    {IdDiaryExportForm, ComboBox, "", 8, 42, 140, 40, StyleTabStop},
    {IdDiaryExportOk, PushButton, "&Export...", 22, 64, 50, 14, StyleTabStop | StyleDefaultButton},
    {IdDiaryExportCancel, PushButton, "Cancel", 84, 64, 50, 14, StyleTabStop},
    {NoControlId, Static, "&From", 8, 6, 64, 8},
    {NoControlId, Static, "&To", 84, 6, 64, 8},
    {NoControlId, Static, "&Rows of the file", 8, 32, 140, 8},
};

constexpr DialogTemplate Export{"ExportDiary", "Export Diary", 20, 20, 156, 86, ExportControls};

} // namespace

const DialogTemplate& DiaryExportDialog() {
    return Export;
}

} // namespace resources
