#pragma once

#include <thread>

namespace grws {

// Two waits of every Qt start that do not depend on the program: reading the
// font configuration and connecting to the session bus (which may first have
// to start a bus). Begun on threads of their own, they run while the program
// reads its data file and builds its window, instead of one after another on
// the way to it. Either thread is empty when it could not be started; the
// work is then done when first needed, as it would be anyway.

/// Reads the system's font configuration. Start before the application
/// object; join before the first text is measured or drawn.
std::jthread ReadFontConfigurationAhead();

/// Connects to the session bus, which the menu bar and the accessibility
/// bridge then find open. Start once the application object exists.
std::jthread ConnectSessionBusAhead();

/// Lets every thread of the program allocate from the one malloc arena. A
/// thread that allocates would otherwise get an arena of its own, which
/// stays resident for the whole run; these few threads seldom allocate at
/// the same time. Call first thing, before any thread is started.
void ShareOneMallocArena();

} // namespace grws
