#include "kit/util/float_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kit {
namespace detail {
namespace {

bool ReadsBackAs(const char* text, float value) {
  return std::strtof(text, nullptr) == value;
}

// Fixed notation of the digits d1 d2 ... dn times 10^(exponent - n + 1).
std::string FixedForm(const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (n <= exponent + 1) return digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string ScientificForm(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return out + tail;
}

}  // namespace

std::string PortableFloatText(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  // The fewest significant digits that read back as the same float; a float
  // needs at most 9.
  char buffer[48];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
    if (precision == 9 || ReadsBackAs(buffer, std::fabs(value))) break;
  }
  const char* e = std::strchr(buffer, 'e');
  std::string digits;
  for (const char* p = buffer; p != e; ++p) {
    if (*p != '.') digits += *p;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(e + 1);
  std::string fixed = FixedForm(digits, exponent), scientific = ScientificForm(digits, exponent);
  if (fixed.size() > scientific.size()) return sign + scientific;
  // A whole number past the shortest digits is written as its exact value
  // (90282311680, not 90282310000), as <charconv> writes it: the same length.
  if (static_cast<int>(digits.size()) <= exponent + 1) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
    fixed = buffer;
  }
  return sign + fixed;
}

bool PortableParseFloat(std::string_view text, float& out) {
  // strtof takes more than from_chars does: a leading '+' or spaces, and hex.
  if (text.empty() || text[0] == '+' || text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')) return false;
  if (text.find_first_of("xX") != std::string_view::npos) return false;
  const std::string copy(text);
  if (copy.find_first_of(" \t\n\v\f\r", 1) != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  // The browser build's C library reads numbers the same in every locale
  // (a '.' point); the desktop builds take the <charconv> path.
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = value;
  return true;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : detail::PortableFloatText(value);
}

bool ParseFloat(std::string_view text, float& out) {
  float value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
  out = value;
  return true;
}
#else
std::string FloatText(float value) { return detail::PortableFloatText(value); }
bool ParseFloat(std::string_view text, float& out) { return detail::PortableParseFloat(text, out); }
#endif

}  // namespace kit
