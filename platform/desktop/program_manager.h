#pragma once

#include "platform/desktop/desktop_menu.h"
#include "platform/desktop/message_layer.h"

#include <QString>

#include <set>

namespace platform {

/// The Program Manager of this desktop: a window on a message layer that
/// holds conversations on application and topic "progman" and carries out
/// their commands in the user's application menu.
///
/// It answers an initiate only while the menu's folders can be written,
/// with an ack holding atoms of its own (the initiator deletes them). An
/// execute names a block of the initiator holding the command text in
/// UTF-8: CreateGroup(group), ShowGroup(group,show) and
/// AddItem(command,name,iconpath,iconindex) into the last group created or
/// shown. It is answered by a posted ack that hands the block back, positive
/// when every command was carried out, negative when one was unknown,
/// malformed or could not be written (the commands before it stay done). A
/// terminate is answered by a terminate and ends the conversation.
class ProgramManager {
public:
    /// Registers the Program Manager's window on layer, writing into menu;
    /// layer must outlive it.
    ProgramManager(MessageLayer& layer, DesktopMenu menu);
    /// Ends every open conversation with a terminate and leaves the layer.
    ~ProgramManager();
    ProgramManager(const ProgramManager&) = delete;
    ProgramManager& operator=(const ProgramManager&) = delete;

    /// The Program Manager's window.
    WindowHandle Window() const { return handle_; }

private:
    std::uint32_t HandleMessage(const WindowMessage& message);
    void Initiate(const WindowMessage& message);
    void Execute(const WindowMessage& message);
    void Terminate(const WindowMessage& message);
    bool CarryOut(const QString& text);

    MessageLayer& layer_;
    DesktopMenu menu_;
    std::set<WindowHandle> partners_;
    QString currentGroup_;
    WindowHandle handle_ = 0;
};

} // namespace platform
