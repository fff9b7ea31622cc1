#pragma once

#include "platform/desktop/message_layer.h"

#include <vector>

namespace platform_test {

/// A window on a message layer that writes down every message reaching it
/// and answers each with a fixed value.
class RecorderWindow {
public:
    explicit RecorderWindow(platform::MessageLayer& layer, std::uint32_t answer = 0)
        : Handle(layer.CreateWindow([this, answer](const platform::WindowMessage& message) {
              Received.push_back(message);
              return answer;
          })) {}

    /// Every message received, oldest first.
    std::vector<platform::WindowMessage> Received;
    /// The window's handle.
    const platform::WindowHandle Handle;
};

} // namespace platform_test
