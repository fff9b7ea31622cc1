#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace printing {

/// A printing string resource read into a buffer of bufferSize bytes: at
/// most bufferSize - 1 bytes of it, nothing for a buffer of 0 or 1 bytes or
/// an unknown number.
std::string LoadString(int id, std::size_t bufferSize);

/// pattern with each "%s" replaced by the next of args (an empty text when
/// they run out) and "%%" by "%", cut to at most capacity bytes: a long
/// argument shortens the result, never overruns it.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args,
                       std::size_t capacity);

} // namespace printing
