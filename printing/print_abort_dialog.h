#pragma once

#include "printing/printer_text.h"

#include <QDialog>

#include <map>
#include <string>

namespace printing {

/// A line of a dialog holds at most this many bytes once filled in.
inline constexpr std::size_t FormattedLineLength = 81;

/// The "Print" dialog shown while a job runs: "Printing", the document's
/// title, "on the <device> Printer" and "connected to <port>", and Cancel.
/// Cancel, Enter and Esc ask the job to stop (AbortRequested); the dialog
/// itself stays up until the job has wound down and cannot be closed by the
/// user.
class PrintAbortDialog : public QDialog {
    Q_OBJECT
public:
    /// The dialog with parent for a job called title on device and port
    /// (absent texts show as empty). It is made hidden; the job shows it.
    PrintAbortDialog(QWidget* parent, const Text& title, const Text& device, const Text& port);

    /// The full text of line 101, 102 or 103 as filled in (the label may
    /// show it shortened to its width); empty for other ids.
    std::string LineText(int id) const;

    /// Enter: asks the job to stop; the dialog stays.
    void accept() override;
    /// Esc: asks the job to stop; the dialog stays.
    void reject() override;

signals:
    /// The user asked to stop the job (Cancel, Enter or Esc).
    void AbortRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillLine(int id, std::string_view arg);

    std::map<int, std::string> lines_;
};

} // namespace printing
