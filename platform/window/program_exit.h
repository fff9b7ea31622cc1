#pragma once

#include <functional>

namespace platform {

/// Ends the program at once with code, without running the rest of the
/// command that failed. Callers return right after it, so a test handler
/// that records the code and returns leaves the program as the failure did.
void EndProgram(int code);

/// Tests catch EndProgram here; an empty function restores the real exit.
void SetEndProgramHandler(std::function<void(int)> handler);

} // namespace platform
