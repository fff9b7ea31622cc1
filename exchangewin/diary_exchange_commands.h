#pragma once

namespace mainwin {
class MainWindowFace;
}

namespace exchangewin {

/// Routes "&Export Diary..." (206) and "&Import Diary..." (207) of the
/// Diary menu, over the diary in the user's database of the window's keeper
/// of food values (attached when not yet).
///
/// Export offers every date logged (today alone in an empty diary) and a
/// row per entry, then asks for a name (".csv" added to one without an
/// extension, a question before a file is replaced) and writes the dates'
/// entries with the safe save; a range with nothing logged writes no file.
/// Import asks for an existing file, reads it whole (a file of a row per
/// day, or with a fault, is refused saying why and where), and shows the
/// dates it would replace; Import replaces just the dates that would look
/// otherwise, in one transaction, so that a second import of the same file
/// changes nothing. Failures are told in a message box that names the file
/// or the database; a database that cannot be read is never written. The
/// keyboard focus goes back to the food list after both.
void AttachDiaryExchangeCommands(mainwin::MainWindowFace& window);

} // namespace exchangewin
