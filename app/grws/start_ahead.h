#pragma once

#include <thread>

namespace grws {

// Reading the font configuration, a wait of every Qt start that does not
// depend on the program, begun on a thread of its own: it runs while the
// application object is made instead of before it. The thread is empty when
// it could not be started; the work is then done when first needed, as it
// would be anyway.

/// Reads the system's font configuration. Start before the application
/// object; join before the first text is measured or drawn and before the
/// first session-bus connection (which may fork to launch a bus).
std::jthread ReadFontConfigurationAhead();

/// Lets every thread of the program allocate from the one malloc arena. A
/// thread that allocates would otherwise get an arena of its own, which
/// stays resident for the whole run; these few threads seldom allocate at
/// the same time. Call first thing, before any thread is started.
void ShareOneMallocArena();

} // namespace grws
