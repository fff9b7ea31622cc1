#pragma once

namespace resources {

/// The program's reverse-DNS application id, the one name a desktop knows it
/// by: the package's launcher is <id>.desktop, its AppStream metainfo and
/// icons carry the id, a Wayland window announces it as its app_id, and the
/// installer names its launcher for grws after it. The build reads it from
/// this line, so it is written nowhere else.
inline constexpr const char* ApplicationId = "io.github.gramwise.gramwise";

} // namespace resources
