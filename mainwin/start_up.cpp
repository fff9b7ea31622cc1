#include "mainwin/start_up.h"

#include "platform/message_box.h"
#include "resources/strings.h"

#include <system_error>

namespace mainwin {

std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory) {
    std::error_code ignored;
    std::filesystem::current_path(directory, ignored);
    auto state = LoadProgramState(directory);
    if (!state) {
        platform::ShowMessage({nullptr, QString::fromLatin1(resources::MsgDataFileNotFound),
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::None});
    }
    return state;
}

} // namespace mainwin
