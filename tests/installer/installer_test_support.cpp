#include "installer_test_support.h"

#include "resources/installer_strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace installertest {

using namespace platform;
namespace fs = std::filesystem;

InstallSources::InstallSources(std::vector<std::size_t> sizes) : folder_(root_ / "disk") {
    fs::create_directory(folder_);
    // Readable by everyone, so that tests that drop root can still read it.
    ::chmod(root_.Path().c_str(), 0755);
    ::chmod(folder_.c_str(), 0755);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < resources::InstallFiles.size(); ++i) {
        const fs::path path = folder_ / resources::InstallFiles[i].Name;
        nutrition::testing::WriteFileBytes(path, nutrition::testing::RandomBytes(sizes[i], seed++));
        ::chmod(path.c_str(), 0644);
    }
    ::chmod((folder_ / "grws").c_str(), 0755);
}

fs::path InstallSources::Destination(const std::string& name) const {
    return root_ / name;
}

std::vector<std::uint8_t> InstallSources::Bytes(const std::string& name) const {
    return nutrition::testing::ReadFileBytes(folder_ / name);
}

std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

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
