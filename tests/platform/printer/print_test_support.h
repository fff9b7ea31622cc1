#pragma once

// Reading back what the printer drivers made: real PDFs through poppler's
// command-line tools.

#include "platform/printer/printer_driver.h"

#include <QString>
#include <QStringList>

namespace testsupport {

/// The text of a PDF (pdftotext), pages first..last (0: to the end).
QString PdfText(const QString& pdf, int first = 1, int last = 0);
/// One field of pdfinfo's report ("Pages", "Title", "Page size").
QString PdfInfo(const QString& pdf, const QString& field);
/// Writes bytes as the whole file at path; true when all went.
bool WriteFile(const QString& path, const QByteArray& bytes);
/// The whole file at path (empty when it cannot be read).
QByteArray ReadFile(const QString& path);
/// The names of the files in folder (hidden ones too).
QStringList FilesIn(const QString& folder);

/// Draws text on the current page of dc near its top left corner, large
/// enough for pdftotext to read it back.
void DrawLine(platform::DeviceContext& dc, const QString& text);

/// Prints one page saying text through dc under title: StartDoc, the page,
/// NewFrame and EndDoc (each only while the one before succeeded). Answers
/// the last result.
int PrintOnePage(platform::DeviceContext& dc, const std::string& title, const QString& text);

} // namespace testsupport
