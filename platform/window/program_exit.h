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
/// socket. It runs too when anything else ends the process through
/// std::exit, as Qt's X11 platform does when the display connection breaks.
/// Made and ended on the thread that may call EndProgram.
class ReleaseOnEnd {
public:
    explicit ReleaseOnEnd(std::function<void()> release);
    ~ReleaseOnEnd();
    ReleaseOnEnd(const ReleaseOnEnd&) = delete;
    ReleaseOnEnd& operator=(const ReleaseOnEnd&) = delete;

private:
    friend void EndProgram(int code);
    friend void RunExitHooks();
    std::function<void()> release_;
};

/// While it lives, its work runs when something other than EndProgram ends
/// the process through std::exit (a library that gives up, as Qt's X11
/// platform does when the display goes away), before any ReleaseOnEnd lets
/// go: for what a normal end would have done, such as writing the user's
/// data. The work runs during exit: it may use no window or display, and no
/// static object made after this one.
class WorkOnForeignExit {
public:
    explicit WorkOnForeignExit(std::function<void()> work);
    ~WorkOnForeignExit();
    WorkOnForeignExit(const WorkOnForeignExit&) = delete;
    WorkOnForeignExit& operator=(const WorkOnForeignExit&) = delete;

private:
    friend void RunExitHooks();
    std::function<void()> work_;
};

} // namespace platform
