#pragma once

#include "nutrition/real48.h"

#include <string>

namespace exchange {

/// The shortest decimal text, of at most 12 significant digits, that
/// TextToReal reads back as exactly the six bytes of fat: plain digits with a
/// point where that is short ("12.5", "0.001"), else an exponent ("1.5E-30").
/// A zero, stray bytes and all, is "0". The rare value that no text of 12
/// digits gives back is written with its nearest 12 digits.
std::string FatText(nutrition::Real48 fat);

} // namespace exchange
