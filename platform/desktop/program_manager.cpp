#include "platform/desktop/program_manager.h"

#include "platform/desktop/progman_commands.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

const QString ServiceName = QStringLiteral("progman");

bool IsCommand(const ProgmanCommand& command, const char* name, qsizetype least, qsizetype most) {
    return command.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 &&
           command.Parameters.size() >= least && command.Parameters.size() <= most;
}

} // namespace

ProgramManager::ProgramManager(MessageLayer& layer, DesktopMenu menu)
    : Layer(layer), Menu(std::move(menu)) {
    Handle = Layer.CreateWindow([this](const WindowMessage& m) { return HandleMessage(m); });
}

ProgramManager::~ProgramManager() {
    for (const WindowHandle partner : Partners) {
        Layer.Post(partner, {DdeTerminate, Handle, 0});
    }
    Layer.DestroyWindow(Handle);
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
    const QString application = Layer.AtomText(message.Low());
    const QString topic = Layer.AtomText(message.High());
    const bool ours = application.compare(ServiceName, Qt::CaseInsensitive) == 0 &&
                      topic.compare(ServiceName, Qt::CaseInsensitive) == 0;
    if (!ours || message.Sender == Handle || !Layer.IsWindow(message.Sender) || !Menu.CanWrite()) {
        return;
    }
    Partners.insert(message.Sender);
    // The initiator deletes the atoms of the answer, so they are our own.
    const AtomHandle ourApplication = Layer.AddAtom(ServiceName);
    const AtomHandle ourTopic = Layer.AddAtom(ServiceName);
    Layer.Send(message.Sender, {DdeAck, Handle, MakeParam(ourApplication, ourTopic)});
}

void ProgramManager::Execute(const WindowMessage& message) {
    if (!Partners.contains(message.Sender)) {
        return; // not a conversation of ours: the block is not ours to touch
    }
    const BlockHandle block = message.High();
    bool done = false;
    if (const std::span<char> bytes = Layer.LockBlock(block); !bytes.empty()) {
        // The text ends at its terminating zero or, lacking one, the block's end.
        const auto end = std::find(bytes.begin(), bytes.end(), '\0');
        const QString text = QString::fromUtf8(bytes.data(), end - bytes.begin());
        Layer.UnlockBlock(block);
        done = CarryOut(text);
    }
    Layer.Post(message.Sender,
               {DdeAck, Handle, MakeParam(done ? AckPositive : AckNegative, block)});
}

bool ProgramManager::CarryOut(const QString& text) {
    const auto commands = ParseProgmanCommands(text);
    if (!commands) {
        return false;
    }
    for (const ProgmanCommand& command : *commands) {
        if (IsCommand(command, "CreateGroup", 1, 2)) {
            if (!Menu.CreateGroup(command.Parameters[0])) {
                return false;
            }
            CurrentGroup = command.Parameters[0];
        } else if (IsCommand(command, "ShowGroup", 2, 2)) {
            // A menu folder is always shown; the show code only names the group.
            CurrentGroup = command.Parameters[0];
        } else if (IsCommand(command, "AddItem", 1, 10)) {
            const QString& program = command.Parameters[0];
            const QString name = command.Parameters.size() > 1 && !command.Parameters[1].isEmpty()
                                     ? command.Parameters[1]
                                     : program.section(u'/', -1);
            if (CurrentGroup.isEmpty() || !Menu.AddItem(CurrentGroup, program, name)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

void ProgramManager::Terminate(const WindowMessage& message) {
    if (Partners.erase(message.Sender) == 1) {
        Layer.Post(message.Sender, {DdeTerminate, Handle, 0});
    }
}

} // namespace platform
