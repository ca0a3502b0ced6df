#pragma once
// The engine's log in a fuzz target: lines are still formatted (they quote
// outside text), then dropped; a finding is a crash or a sanitizer report,
// and a failed check aborts in this build.
#include <string_view>

#include "kit/log/log.h"

namespace zorbel::fuzz {

inline void QuietLogs() {
  kit::log::SetMinLevel(kit::log::Level::Debug);
  kit::log::SetSink([](kit::log::Level, std::string_view) {});
}

}  // namespace zorbel::fuzz
