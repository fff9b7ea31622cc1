#pragma once

#include <array>

namespace resources {

/// One file the installer copies; it has the same name in the installation
/// folder and in the destination.
struct InstallFile {
    const char* Name;
    /// Holds the user's own foods, totals or menus once installed, so an
    /// install over an earlier one keeps the copy that is there.
    bool KeepsUserData;
    /// Installed as a program the user can start (0777 less the umask);
    /// the others are plain files (0666 less the umask).
    bool Executable;
};

/// The files the installer copies, in the order it measures and copies them.
/// The first is the program that the desktop menu item starts. The reference
/// table of foods is the program's own, never the user's: a new install
/// always brings the new one.
inline constexpr std::array<InstallFile, 5> InstallFiles = {{
    {"grws", false, true},
    {"gramwise.hlp", false, false},
    {"calorie.dbt", true, false},
    {"sample.mnu", true, false},
    {"reference.db", false, false},
}};

/// Added to the user's home folder to make the Directory field's first text.
inline constexpr const char* DefaultInstallFolder = "/gramwise";

/// Follows the percentage in the progress text.
inline constexpr const char* ProgressSuffix = "% Done";

/// Texts of the installer's message boxes.
inline constexpr const char* MsgSourceFileError = "Source file error";
inline constexpr const char* MsgDestinationFileError = "Destination file error";
inline constexpr const char* FileErrorCaption = "File Error";
/// Followed by the directory text as the user typed it.
inline constexpr const char* MsgCannotCreateDirectory = "Can not create directory ";
inline constexpr const char* DirectoryErrorCaption = "Directory Error";
inline constexpr const char* MsgNoProgramManager = "Cannot establish DDE link to Program Manager.";
inline constexpr const char* NoProgramManagerCaption = "Error";
inline constexpr const char* MsgInstallationComplete = "Installation Complete";
inline constexpr const char* InstallationCompleteCaption = "Done";
/// Added below "Installation Complete" when the desktop refused the menu
/// entry, followed by the installed program's path.
inline constexpr const char* MsgMenuEntryNotMade =
    "The menu entry for Gramwise could not be made. You can start the program from its "
    "folder:\n";
/// When the group command cannot be sent; %1 is the refused character. The
/// installer stays open so the user can correct the text and install again.
inline constexpr const char* MsgGroupNameRefused =
    "The Group Name cannot hold the character '%1', so no menu entry was made. The files are "
    "installed: correct the Group Name and press Install again.";
inline constexpr const char* MsgDirectoryRefused =
    "The Directory cannot hold the character '%1', so no menu entry was made. The files are "
    "installed: correct the Directory and press Install again.";
inline constexpr const char* MenuEntryErrorCaption = "Menu Entry Error";

/// The service and topic the installer asks for when it opens the
/// conversation with the Program Manager.
inline constexpr const char* ProgramManagerService = "progman";
/// The name of the menu item that starts the installed program.
inline constexpr const char* ProgramItemName = "Gramwise";

} // namespace resources
