/*
 * Brings the program from a data location to a loaded state, with a message box for each way this
 * can go wrong. The overload for a location first sees to the user's copy, then hands its data
 * folder to the overload for a directory, which clears leftovers, loads and reports. An empty
 * result means the user has already been told why, so a caller needs no box of its own.
 */
#include "mainwin/start_up.h"

#include "mainwin/save_or_end.h"
#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"

#include <QFile>

#include <system_error>

namespace mainwin {

namespace {

// Decodes the path as a file name, since a folder's name may hold characters that Latin-1, used
// for the fixed texts here, cannot give.
QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

bool CanStartAt(const DataLocation& location) {
    if (!location.NoDataHome) {
        return true;
    }
    platform::ShowMessage({nullptr, QString::fromLatin1(resources::MsgNoDataHome),
                           QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Stop});
    return false;
}

std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory,
                                      const nutrition::ReadFunction& read) {
    std::error_code ignored;
    // With the error code given, a folder that cannot be entered throws nothing, and loading goes
    // on with the path built from directory.
    std::filesystem::current_path(directory, ignored);
    const std::filesystem::path dataFile = DataFilePath(directory);
    nutrition::RemoveLeftoverTemporaries(dataFile);
    // Saves of the other files kept beside it leave the same kind of
    // leftovers (the recipes file's).
    nutrition::RemoveLeftoverTemporaries(directory / resources::RecipesFileName);
    auto state = LoadProgramState(directory, read);
    if (!state) {
        platform::ShowMessage({nullptr, QString::fromLatin1(resources::MsgDataFileNotFound),
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::None});
    } else if (state->Damaged) {
        platform::ShowMessage(
            {nullptr,
             // One arg call: a "%2" in a folder's name stays as it is.
             QString::fromLatin1(resources::MsgDataFileDamaged)
                 .arg(PathText(std::filesystem::absolute(dataFile, ignored)),
                      QString::number(state->Damaged->BytesLeftOut),
                      PathText(std::filesystem::absolute(state->Damaged->KeepAs, ignored))),
             QString::fromLatin1(resources::ErrorCaption), platform::MessageIcon::Exclamation});
    }
    return state;
}

std::unique_ptr<ProgramState> StartUp(const DataLocation& location,
                                      const nutrition::ReadFunction& read) {
    if (!MakeUserCopy(location)) {
        // This call can return when a test handles the ending, so the empty result below is needed
        // to stop the start.
        EndForUnwritableDataFile();
        return nullptr;
    }
    auto state = StartUp(location.DataFolder, read);
    if (state) {
        // Loading set this to the data folder; a packaged install keeps its help file elsewhere,
        // so the location's own folder replaces it.
        state->ProgramFiles = location.ProgramFiles;
    }
    return state;
}

} // namespace mainwin
