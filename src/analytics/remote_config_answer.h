#pragma once
// The analytics service's answer with this app's remote configuration: a flat
// JSON object whose string members are the values.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// The string members of the answer (others are skipped); nothing, with the
// reason in `error`, when the text is not a JSON object or is nested too
// deeply to read.
std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(std::string_view text,
                                                                          std::string* error = nullptr);

}  // namespace zorbel
