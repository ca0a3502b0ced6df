#pragma once
// Floats as text and back, independent of the C locale.
//
// FloatText gives the shortest text that reads back as the same float, in
// the shorter of fixed and scientific form ("0.1" for 0.1f, "100" for 100f,
// "1e+30" for 1e30f), as std::to_chars does. ParseFloat accepts what
// std::from_chars accepts in its general format (no leading '+' or spaces,
// no hex), and only when the whole text is one number in range. Where the
// standard library has the float overloads of <charconv> they are used;
// libc++ 13 (the browser build's) lacks them, and the portable forms below
// give the same text and the same answers.
#include <string>
#include <string_view>

namespace kit {

std::string FloatText(float value);

// False (and `out` untouched) unless the whole of `text` is a float in range.
bool ParseFloat(std::string_view text, float& out);

namespace detail {
// The forms used where <charconv> has no float overloads; built everywhere
// so that they are checked against the library's.
std::string PortableFloatText(float value);
bool PortableParseFloat(std::string_view text, float& out);
}  // namespace detail

}  // namespace kit
