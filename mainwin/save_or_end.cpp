/*
 * Saves the program state and, when that fails, shows a box and ends the program.
 */
#include "mainwin/save_or_end.h"

#include "platform/window/message_box.h"
#include "platform/window/program_exit.h"
#include "resources/main_window_strings.h"

namespace mainwin {

bool SaveOrEnd(const ProgramState& state) {
    if (SaveProgramState(state) == nutrition::SaveError::None) {
        return true;
    }
    EndForUnwritableDataFile();
    // Reached only if EndProgram returns; the false then keeps the caller from going on as if the
    // data were saved.
    return false;
}

void EndForUnwritableDataFile() {
    platform::ShowMessage({nullptr, QString::fromLatin1(resources::MsgCannotWriteDataFile),
                           QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::None});
    platform::EndProgram(resources::ExitCannotWriteDataFile);
}

} // namespace mainwin
