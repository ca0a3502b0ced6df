#pragma once
// What the HTTP clients of every platform share (kit/net/http_client.h).
#include <string_view>

namespace kit {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace kit
