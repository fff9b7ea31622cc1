#include "mainwin/start_up.h"

#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"

#include <system_error>

namespace mainwin {

std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory,
                                      const nutrition::ReadFunction& read) {
    std::error_code ignored;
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

} // namespace mainwin
