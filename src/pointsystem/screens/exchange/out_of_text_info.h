#pragma once
// One out-of-stock message, for one platform's item id or (no id) standard.
#include <optional>
#include <string>

namespace zorbel::screens {

struct OutOfTextInfo {
  std::optional<int> PlatformId;
  std::string Message;
};

}  // namespace zorbel::screens
