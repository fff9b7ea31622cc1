#include "installer/program_manager_link.h"

#include "installer/group_command.h"
#include "resources/installer_strings.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace installer {

using namespace platform;

namespace {

// The command block's usual size; a longer command gets a block to fit.
constexpr std::size_t CommandBlockSize = 200;

} // namespace

ProgramManagerLink::ProgramManagerLink(MessageLayer& layer,
                                       std::function<void(bool accepted)> onComplete)
    : layer_(layer), onComplete_(std::move(onComplete)) {
    window_ = layer_.CreateWindow([this](const WindowMessage& message) { return Handle(message); });
}

ProgramManagerLink::~ProgramManagerLink() {
    Terminate();
    // The partner is gone from the conversation and will not give the block
    // back.
    FreeCommandBlock();
    layer_.DestroyWindow(window_);
}

bool ProgramManagerLink::Initiate() {
    serverWindow_ = 0;
    pendingRequest_ = DdeInitiate;
    const QString service = QString::fromLatin1(resources::ProgramManagerService);
    const AtomHandle application = layer_.AddAtom(service);
    const AtomHandle topic = layer_.AddAtom(service);
    layer_.Send(BroadcastWindow, {DdeInitiate, window_, MakeParam(application, topic)});
    layer_.DeleteAtom(application);
    layer_.DeleteAtom(topic);
    pendingRequest_ = 0;
    return serverWindow_ != 0;
}

CommandOutcome ProgramManagerLink::SendGroupCommand(const std::string& group,
                                                    const std::string& programPath) {
    if (serverWindow_ == 0) {
        return CommandOutcome::NoPartner;
    }
    if (pendingRequest_ != 0) {
        return CommandOutcome::StillPending;
    }
    if (HasRefusedCharacter(group) || HasRefusedCharacter(programPath)) {
        return CommandOutcome::RefusedCharacter;
    }
    const std::string command = GroupCommandText(group, programPath);
    const BlockHandle block =
        layer_.AllocBlock(window_, std::max(CommandBlockSize, command.size() + 1));
    if (block == 0) {
        return CommandOutcome::NoMemory;
    }
    // The block comes zero-filled, so the command ends with a zero byte.
    const std::span<char> bytes = layer_.LockBlock(block);
    std::memcpy(bytes.data(), command.data(), command.size());
    layer_.UnlockBlock(block);
    if (!layer_.Post(serverWindow_, {DdeExecute, window_, MakeParam(0, block)})) {
        layer_.FreeBlock(window_, block);
        return CommandOutcome::PostFailed;
    }
    commandBlock_ = block;
    pendingRequest_ = DdeExecute;
    return CommandOutcome::Sent;
}

void ProgramManagerLink::Terminate() {
    const WindowHandle partner = std::exchange(serverWindow_, 0);
    if (partner != 0 && layer_.IsWindow(partner)) {
        PostTerminate(partner);
    }
}

std::uint32_t ProgramManagerLink::Handle(const WindowMessage& message) {
    switch (message.Number) {
    case DdeAck:
        OnAck(message);
        break;
    case DdeTerminate:
        OnTerminate(message);
        break;
    default:
        // Our own initiation reaches us too, as every broadcast does.
        break;
    }
    return 0;
}

void ProgramManagerLink::OnAck(const WindowMessage& message) {
    if (pendingRequest_ == DdeInitiate) {
        if (serverWindow_ == 0) {
            serverWindow_ = message.Sender;
        } else {
            PostTerminate(message.Sender);
        }
        layer_.DeleteAtom(message.Low());
        layer_.DeleteAtom(message.High());
        return;
    }
    if (pendingRequest_ == DdeExecute && message.Sender == serverWindow_ && serverWindow_ != 0) {
        // A refused command still ends the install, whose files are in
        // place; the window says that the menu entry is missing.
        const bool accepted = (message.Low() & AckPositive) != 0;
        if (message.High() == commandBlock_) {
            FreeCommandBlock();
        }
        pendingRequest_ = 0;
        if (onComplete_) {
            onComplete_(accepted);
        }
    }
}

void ProgramManagerLink::OnTerminate(const WindowMessage& message) {
    if (serverWindow_ == 0 || message.Sender != serverWindow_) {
        return;
    }
    Terminate();
    // No acknowledgement will come now: the command is over and its block
    // is ours again.
    FreeCommandBlock();
    pendingRequest_ = 0;
}

void ProgramManagerLink::PostTerminate(WindowHandle to) {
    layer_.Post(to, {DdeTerminate, window_, 0});
}

void ProgramManagerLink::FreeCommandBlock() {
    if (commandBlock_ != 0) {
        layer_.FreeBlock(window_, std::exchange(commandBlock_, 0));
    }
}

} // namespace installer
