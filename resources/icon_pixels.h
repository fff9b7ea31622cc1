#pragma once

#include <cstdint>

namespace resources {

/// Width and height of the program's icon, in pixels.
inline constexpr int ProgramIconSide = 32;

/// The program's icon (ProgramIcon) as premultiplied ARGB32 words, row by
/// row from the top: made from the XPM text at build time (tools/make_icon).
extern const std::uint32_t ProgramIconPixels[];

} // namespace resources
