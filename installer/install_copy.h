#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace installer {

/// What stopped an install; each has its own message box.
enum class InstallError {
    None,
    /// A file of the installation folder could not be opened or read.
    SourceFile,
    /// The destination directory neither exists nor could be made.
    CreateDirectory,
    /// A file in the destination could not be created, written or put in
    /// place (a full disk, a folder the user may not write).
    DestinationFile,
};

/// How one run of the copy ended.
struct InstallCopyResult {
    InstallError Error = InstallError::None;
    /// The installed program's path (the directory text, '/' and its name);
    /// known once the copy of the files has begun.
    std::string ProgramPath;
};

/// The Directory field's text as the copy uses it: one trailing '/' is
/// removed; an empty text stays empty.
std::string InstallDirectoryOf(std::string text);

/// Copies the installer's four files from sourceFolder into directory (used
/// byte for byte as given), in this order: every source is measured first, in
/// whole 128-byte records, and a missing one stops the run before anything is
/// made; then the directory is made (one level; an existing one is used as it
/// is); then each file is copied in 1024-byte blocks, showProgress getting the
/// progress text after every block and after the last, empty read.
///
/// Sources are only read. Each copy goes to a temporary file in the directory
/// and is then put in place over the old file, so a failed run leaves each
/// file whole, old or new. Whatever the sources' modes, the program is
/// installed with mode 0777 and the other files with 0666, both less the
/// umask. A
/// calorie.dbt or sample.mnu already in the directory holds the user's own
/// data and is kept; its source is still read, so the progress counts it. The
/// first error ends the run.
/// Removes from directory what a copy that was killed halfway left: the
/// temporary files of the four files' copies, when they are regular files of
/// this user (links are not followed). A running grws writes its data file's
/// temporaries under the same names, so call this only while no grws holds
/// the data file there. Gives how many were removed.
int RemoveCopyLeftovers(const std::string& directory);

InstallCopyResult CopyInstallFiles(const std::filesystem::path& sourceFolder,
                                   const std::string& directory,
                                   const std::function<void(const std::string&)>& showProgress);

} // namespace installer
