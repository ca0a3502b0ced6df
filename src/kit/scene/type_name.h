#pragma once
// The unqualified name of a type ("TimeManager" for app::TimeManager).
#include <string>
#include <string_view>

namespace kit {

template <class T>
std::string TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  auto start = f.find("T = ");
  if (start == std::string_view::npos) return "Object";
  start += 4;
  auto end = f.find_first_of(";]", start);
  std::string_view full = f.substr(start, end - start);
  auto colon = full.rfind("::");
  return std::string(colon == std::string_view::npos ? full : full.substr(colon + 2));
}

}  // namespace kit
