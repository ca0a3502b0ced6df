#include "kit/prefs/player_prefs.h"
#include "kit/log/log.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "kit/prefs/prefs_store.h"

namespace kit {
namespace {

std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  return store;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& data_dir) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  std::string error;
  auto store = PrefsStore::Open(data_dir / kFileName, &error);
  if (!store) {
    kit::log::Error("prefs: cannot open %s: %s; keeping values in memory only",
                 (data_dir / kFileName).c_str(), error.c_str());
    return false;
  }
  if (Current()->HasUnsavedChanges()) {
    kit::log::Info("prefs: values set before the store was opened are replaced");
  }
  Current() = std::move(store);
  return true;
}

void PlayerPrefs::UseInMemory() { Current() = PrefsStore::InMemory(); }

PrefsStore& PlayerPrefs::Store() { return *Current(); }

int PlayerPrefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Store().GetString(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace kit
