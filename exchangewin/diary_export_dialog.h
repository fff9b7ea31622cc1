#pragma once

#include "diary/diary_csv_export.h"

#include <QDialog>

class QLineEdit;

namespace exchangewin {

/// "Export Diary": the first and last date to export (both included,
/// written 2027-01-05) and the file's form, a row per entry (chosen at
/// first) or a row per day. Export... takes them only when both dates are
/// dates and From is not after To; otherwise a message says which, and the
/// field at fault gets the focus with its text selected.
class DiaryExportDialog : public QDialog {
    Q_OBJECT
public:
    /// The dialog with range in its fields.
    DiaryExportDialog(QWidget& owner, const diary::DateRange& range);

    /// The dates taken by Export... (the fields' at first).
    const diary::DateRange& Range() const { return range_; }
    /// Whether the file holds a row per day rather than per entry.
    bool PerDay() const;

private:
    void Export();
    void Refuse(const char* text, QLineEdit& field);

    diary::DateRange range_;
};

} // namespace exchangewin
