#pragma once

namespace resources {

/// "ICON_1": the program's 32 x 32 picture (an apple) in the 16-colour
/// palette, as XPM text: a header row, the colour rows, then 32 pixel rows.
extern const char* const ProgramIcon[];

} // namespace resources
