#pragma once
// The platform's default preferences where a CMP stores its TCF decision.
// On this desktop build they are the key-value store of the data folder
// (`zorbel prefs set IABTCF_TCString ... --type string` writes one).
#include <functional>
#include <string>

namespace zorbel {

class CmpNativePrefs {
 public:
  static constexpr const char* kTcStringKey = "IABTCF_TCString";
  using Reader = std::function<std::string(const std::string& key, const std::string& def)>;

  // The stored string, or `def`.
  static std::string GetString(const std::string& key, const std::string& def);
  // "IABTCF_TCString", trimmed, is not empty.
  static bool HasTCString();
  // Replaces where the preferences are read (tests); null restores the store.
  static void SetReader(Reader reader);
};

}  // namespace zorbel
