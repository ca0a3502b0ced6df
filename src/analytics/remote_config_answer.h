#pragma once
// The analytics service's answer with the remote configuration: a JSON
// object whose string members are the values by name. Members of other
// types are left out.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// The values, or nothing (with a log line) when the text is not a JSON object.
std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(std::string_view text);

}  // namespace zorbel
