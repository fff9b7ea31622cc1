/*
 * Prepares the folders and loads the program state; the DataLocation form first makes the user's
 * copy, then hands its data folder to the other.
 */
#include "mainwin/start_up.h"

#include "mainwin/save_or_end.h"
#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"

#include <system_error>

namespace mainwin {

std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory,
                                      const nutrition::ReadFunction& read) {
    std::error_code ignored;
    // The error code keeps a failed change of folder from throwing, and the start goes on. Pass an
    // absolute directory, since later paths are built from it after the current folder has
    // changed.
    std::filesystem::current_path(directory, ignored);
    nutrition::RemoveLeftoverTemporaries(DataFilePath(directory));
    auto state = LoadProgramState(directory, read);
    if (!state) {
        platform::ShowMessage({nullptr, QString::fromLatin1(resources::MsgDataFileNotFound),
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::None});
    }
    return state;
}

std::unique_ptr<ProgramState> StartUp(const DataLocation& location,
                                      const nutrition::ReadFunction& read) {
    if (!MakeUserCopy(location)) {
        EndForUnwritableDataFile();
        return nullptr;
    }
    auto state = StartUp(location.DataFolder, read);
    if (state) {
        // Loading set ProgramFiles to the data folder, so the real one is put in afterwards.
        state->ProgramFiles = location.ProgramFiles;
    }
    return state;
}

} // namespace mainwin
