#pragma once

// Pieces of the installer's window tests: a Program Manager stand-in on the
// message layer whose answers each test chooses, beside the installation
// folder of install_sources.h.

#include "install_sources.h"
#include "platform/desktop/message_layer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace installertest {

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
