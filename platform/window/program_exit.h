#pragma once

#include <functional>

namespace platform {

/// Ends the program at once with code, without running the rest of the
/// command that failed: nothing on the stack is unwound, but whatever a
/// ReleaseOnEnd holds is let go first. Callers return right after it, so a
/// test handler that records the code and returns leaves the program as the
/// failure did.
void EndProgram(int code);

/// Tests catch EndProgram here; an empty function restores the real exit.
/// While a handler is set, EndProgram releases nothing.
void SetEndProgramHandler(std::function<void(int)> handler);

/// While it lives, its release runs when EndProgram ends the program (the
/// newest first), for what must not outlive the process: a lock file, a
/// socket. Made and ended on the thread that may call EndProgram.
class ReleaseOnEnd {
public:
    explicit ReleaseOnEnd(std::function<void()> release);
    ~ReleaseOnEnd();
    ReleaseOnEnd(const ReleaseOnEnd&) = delete;
    ReleaseOnEnd& operator=(const ReleaseOnEnd&) = delete;

private:
    friend void EndProgram(int code);
    std::function<void()> release_;
};

} // namespace platform
