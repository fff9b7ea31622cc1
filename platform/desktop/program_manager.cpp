/*
 * Answers "progman" conversations on the message layer and turns their commands into menu files.
 * An initiate for the right application and topic makes the sender a partner, an execute from a
 * partner is read from its block, parsed and carried out, and a terminate ends the conversation.
 * The current group is remembered from one execute to the next and is shared by all partners.
 */
#include "platform/desktop/program_manager.h"

#include "platform/desktop/progman_commands.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

const QString ServiceName = QStringLiteral("progman");

// Letter case in the name is ignored, and both bounds on the number of parameters are inclusive.
bool IsCommand(const ProgmanCommand& command, const char* name, qsizetype least, qsizetype most) {
    return command.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 &&
           command.Parameters.size() >= least && command.Parameters.size() <= most;
}

} // namespace

ProgramManager::ProgramManager(MessageLayer& layer, DesktopMenu menu)
    : layer_(layer), menu_(std::move(menu)) {
    // The handler holds a bare pointer to this object, so the destructor has to take the window
    // away.
    handle_ = layer_.CreateWindow([this](const WindowMessage& m) { return HandleMessage(m); });
}

ProgramManager::~ProgramManager() {
    for (const WindowHandle partner : partners_) {
        // Queued posts need only the partner's window, so they still arrive after our own is
        // destroyed.
        layer_.Post(partner, {DdeTerminate, handle_, 0});
    }
    layer_.DestroyWindow(handle_);
}

std::uint32_t ProgramManager::HandleMessage(const WindowMessage& message) {
    switch (message.Number) {
    case DdeInitiate:
        Initiate(message);
        break;
    case DdeExecute:
        Execute(message);
        break;
    case DdeTerminate:
        Terminate(message);
        break;
    default:
        break;
    }
    return 0;
}

void ProgramManager::Initiate(const WindowMessage& message) {
    const QString application = layer_.AtomText(message.Low());
    const QString topic = layer_.AtomText(message.High());
    const bool ours = application.compare(ServiceName, Qt::CaseInsensitive) == 0 &&
                      topic.compare(ServiceName, Qt::CaseInsensitive) == 0;
    // The menu is checked before answering: when its folders cannot be written, no ack is sent and
    // no conversation starts.
    if (!ours || message.Sender == handle_ || !layer_.IsWindow(message.Sender) ||
        !menu_.CanWrite()) {
        return;
    }
    // Comes before the ack because Send runs the partner's handler at once, and an execute sent
    // from there must already find its sender among the partners.
    partners_.insert(message.Sender);
    // The initiator deletes the atoms of the answer, so they are our own.
    const AtomHandle ourApplication = layer_.AddAtom(ServiceName);
    // The same text gives the same atom again with a second reference, so the initiator's two
    // deletions come out even.
    const AtomHandle ourTopic = layer_.AddAtom(ServiceName);
    layer_.Send(message.Sender, {DdeAck, handle_, MakeParam(ourApplication, ourTopic)});
}

void ProgramManager::Execute(const WindowMessage& message) {
    if (!partners_.contains(message.Sender)) {
        return; // not a conversation of ours: the block is not ours to touch
    }
    const BlockHandle block = message.High();
    bool done = false;
    if (const std::span<char> bytes = layer_.LockBlock(block); !bytes.empty()) {
        // The text ends at its terminating zero or, lacking one, the block's end.
        const auto end = std::find(bytes.begin(), bytes.end(), '\0');
        const QString text = QString::fromUtf8(bytes.data(), end - bytes.begin());
        // The text is a copy by now, so the lock can end before the commands run.
        layer_.UnlockBlock(block);
        done = CarryOut(text);
    }
    // The block goes back in the high word on failure too, so its owner learns that it may free
    // it.
    layer_.Post(message.Sender,
                {DdeAck, handle_, MakeParam(done ? AckPositive : AckNegative, block)});
}

bool ProgramManager::CarryOut(const QString& text) {
    const auto commands = ParseProgmanCommands(text);
    // The whole text is parsed before anything runs, so a malformed command at the end keeps the
    // earlier ones from taking effect. A command that fails while running stops the rest but does
    // not undo those before it.
    if (!commands) {
        return false;
    }
    for (const ProgmanCommand& command : *commands) {
        if (IsCommand(command, "CreateGroup", 1, 2)) {
            if (!menu_.CreateGroup(command.Parameters[0])) {
                return false;
            }
            currentGroup_ = command.Parameters[0];
        } else if (IsCommand(command, "ShowGroup", 2, 2)) {
            // A menu folder is always shown; the show code only names the group.
            currentGroup_ = command.Parameters[0];
        } else if (IsCommand(command, "AddItem", 1, 10)) {
            const QString& program = command.Parameters[0];
            // Without a name the last part of the path serves: "[AddItem(/opt/tool/run)]" makes an
            // item called "run".
            const QString name = command.Parameters.size() > 1 && !command.Parameters[1].isEmpty()
                                     ? command.Parameters[1]
                                     : program.section(u'/', -1);
            if (currentGroup_.isEmpty() || !menu_.AddItem(currentGroup_, program, name)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

void ProgramManager::Terminate(const WindowMessage& message) {
    // Only a sender that was still a partner gets an answer, which keeps two sides from returning
    // terminates to each other without end.
    if (partners_.erase(message.Sender) == 1) {
        layer_.Post(message.Sender, {DdeTerminate, handle_, 0});
    }
}

} // namespace platform
