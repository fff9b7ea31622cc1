#pragma once

// Pieces of the installer's tests: an installation folder holding the four
// files, and a Program Manager stand-in on the message layer whose answers
// each test chooses.

#include "nutrition_test_support.h"
#include "platform/desktop/message_layer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace installertest {

/// An installation folder with grws, gramwise.hlp, calorie.dbt and
/// sample.mnu of the given sizes (random bytes), and an empty place beside
/// it for destinations. Everything is removed when the object goes.
class InstallSources {
public:
    explicit InstallSources(std::vector<std::size_t> sizes = {20000, 3000, 13106, 12908});

    const std::filesystem::path& Folder() const { return folder_; }
    /// A path for a destination directory that does not exist yet.
    std::filesystem::path Destination(const std::string& name = "gramwise") const;
    /// The bytes of one installation file.
    std::vector<std::uint8_t> Bytes(const std::string& name) const;

private:
    nutrition::testing::TempDirectory root_;
    std::filesystem::path folder_;
};

/// The names of the entries of a folder, sorted.
std::vector<std::string> EntriesOf(const std::filesystem::path& folder);

/// A Program Manager stand-in: a window on the layer that answers the
/// initiation (or not), reads each command and acknowledges it (or not).
class TestPartner {
public:
    struct Behaviour {
        bool AnswersInitiate = true;
        bool AcknowledgesCommands = true;
        std::uint16_t AckStatus = platform::AckPositive;
    };

    TestPartner(platform::MessageLayer& layer, Behaviour behaviour);
    explicit TestPartner(platform::MessageLayer& layer) : TestPartner(layer, Behaviour{}) {}
    ~TestPartner();
    TestPartner(const TestPartner&) = delete;
    TestPartner& operator=(const TestPartner&) = delete;

    platform::WindowHandle Window() const { return window_; }
    /// The window that opened the conversation with it, 0 for none.
    platform::WindowHandle Client() const { return client_; }
    /// The command texts it received, in order.
    const std::vector<std::string>& Commands() const { return commands_; }
    /// How many terminate messages reached it.
    int Terminations() const { return terminations_; }
    /// Ends the conversation from its side.
    void Terminate();
    /// Acknowledges the last command now (for partners that hold it back).
    void AcknowledgeLastCommand();

private:
    std::uint32_t Handle(const platform::WindowMessage& message);

    platform::MessageLayer& layer_;
    Behaviour behaviour_;
    platform::WindowHandle window_ = 0;
    platform::WindowHandle client_ = 0;
    platform::BlockHandle lastBlock_ = 0;
    std::vector<std::string> commands_;
    int terminations_ = 0;
};

/// Delivers the messages posted so far (and those they post in turn).
void DeliverPosted();

} // namespace installertest
