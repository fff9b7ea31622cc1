/*
 * Plays the Program Manager's end of a DDE conversation on a message layer. The constructor opens
 * a window whose messages run through Handle, which remembers the client at the initiation,
 * records each command and acknowledges it or holds the answer back, as the Behaviour says. The
 * initiation is answered with a sent message, while later answers and the terminate are posted, so
 * tests call DeliverPosted before they look at the effect.
 */
#include "installer_test_support.h"

#include "resources/installer_strings.h"

#include <QCoreApplication>

#include <cstring>

namespace installertest {

using namespace platform;

TestPartner::TestPartner(MessageLayer& layer, Behaviour behaviour)
    : layer_(layer), behaviour_(behaviour) {
    window_ = layer_.CreateWindow([this](const WindowMessage& message) { return Handle(message); });
}

TestPartner::~TestPartner() {
    layer_.DestroyWindow(window_);
}

void TestPartner::Terminate() {
    layer_.Post(client_, {DdeTerminate, window_, 0});
}

void TestPartner::AcknowledgeLastCommand() {
    layer_.Post(client_, {DdeAck, window_, MakeParam(behaviour_.AckStatus, lastBlock_)});
}

std::uint32_t TestPartner::Handle(const WindowMessage& message) {
    switch (message.Number) {
    case DdeInitiate: {
        const QString service = QString::fromLatin1(resources::ProgramManagerService);
        // Both atoms must name the service; otherwise nothing is answered and client_ keeps its
        // value.
        if (!behaviour_.AnswersInitiate || layer_.AtomText(message.Low()) != service ||
            layer_.AtomText(message.High()) != service) {
            break;
        }
        client_ = message.Sender;
        // The answer carries atoms of its own, which the receiver deletes.
        layer_.Send(message.Sender,
                    {DdeAck, window_, MakeParam(layer_.AddAtom(service), layer_.AddAtom(service))});
        break;
    }
    case DdeExecute: {
        lastBlock_ = message.High();
        const std::span<char> bytes = layer_.LockBlock(lastBlock_);
        // The length stops at the first zero byte or the block's end, so padding stays out of the
        // recorded text.
        commands_.emplace_back(bytes.data(), ::strnlen(bytes.data(), bytes.size()));
        layer_.UnlockBlock(lastBlock_);
        if (behaviour_.AcknowledgesCommands) {
            AcknowledgeLastCommand();
        }
        break;
    }
    case DdeTerminate:
        ++terminations_;
        break;
    default:
        break;
    }
    return 0;
}

void DeliverPosted() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace installertest
