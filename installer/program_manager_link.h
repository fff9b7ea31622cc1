#pragma once

#include "platform/desktop/message_layer.h"

#include <functional>
#include <string>

namespace installer {

/// Why SendGroupCommand sent nothing, or that it did.
enum class CommandOutcome {
    Sent,
    /// No partner: none answered, or it ended the conversation.
    NoPartner,
    /// An earlier command still awaits its acknowledgement.
    StillPending,
    /// The group name or the program path holds a refused character.
    RefusedCharacter,
    /// The command block could not be allocated.
    NoMemory,
    /// The partner's window was gone when the command was posted.
    PostFailed,
};

/// The installer's side of the conversation with the Program Manager on a
/// message layer: a window of its own there, the partner (ServerWindow) and
/// the request that awaits an answer (PendingRequest).
class ProgramManagerLink {
public:
    /// Makes the installer's window on layer. onComplete runs when the
    /// partner acknowledges the command, with accepted false when it refused
    /// it (the menu entry was then not made).
    ProgramManagerLink(platform::MessageLayer& layer,
                       std::function<void(bool accepted)> onComplete);
    /// Ends the conversation (as Terminate), frees a command block the
    /// partner never gave back and removes the window from the layer.
    ~ProgramManagerLink();
    ProgramManagerLink(const ProgramManagerLink&) = delete;
    ProgramManagerLink& operator=(const ProgramManagerLink&) = delete;

    /// Asks every window for the "progman" conversation. The first to answer
    /// becomes the partner, any later one is told to end; every atom is
    /// deleted. True when a partner answered.
    bool Initiate();

    /// Posts the group command for group and the installed program to the
    /// partner, unless there is no partner, a command is pending or a text
    /// holds a refused character. The command block stays the installer's;
    /// the acknowledgement brings it back to be freed.
    CommandOutcome SendGroupCommand(const std::string& group, const std::string& programPath);

    /// Ends the conversation: forgets the partner and, if its window still
    /// exists, tells it so.
    void Terminate();

    platform::WindowHandle Window() const { return window_; }
    platform::WindowHandle ServerWindow() const { return serverWindow_; }
    platform::MessageNumber PendingRequest() const { return pendingRequest_; }

private:
    std::uint32_t Handle(const platform::WindowMessage& message);
    void OnAck(const platform::WindowMessage& message);
    void OnTerminate(const platform::WindowMessage& message);
    void PostTerminate(platform::WindowHandle to);
    void FreeCommandBlock();

    platform::MessageLayer& layer_;
    std::function<void(bool accepted)> onComplete_;
    platform::WindowHandle window_ = 0;
    platform::WindowHandle serverWindow_ = 0;
    platform::MessageNumber pendingRequest_ = 0;
    // The block of the command in flight, until its acknowledgement.
    platform::BlockHandle commandBlock_ = 0;
};

} // namespace installer
