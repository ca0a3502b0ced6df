/*
 * Gives the game static calls that all act on one store held for the whole process. The store
 * starts in memory, and Open swaps it for one backed by the file, without merging in what was set
 * before. When the file is damaged, Open first reads the carried keys out of it, then sets it
 * aside, opens a fresh file and writes those keys there. The order matters, as after the move the
 * old path no longer holds the damaged data.
 */
#include "kit/prefs/player_prefs.h"
#include "kit/log/log.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "kit/platform/data_folder.h"
#include "kit/prefs/prefs_salvage.h"
#include "kit/prefs/prefs_store.h"

namespace kit {
namespace {

// Built on first use, so a call made during static initialisation elsewhere already finds a store.
// The pointer stays non-null, as each assignment in Open and UseInMemory gives it a live store.
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  return store;
}

}  // namespace

namespace {

// Moves the damaged store and its companions aside; the kept copy's name.
std::filesystem::path SetAsideStore(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path kept = DataFolder::SetAside(file, &error);
  if (kept.empty()) return kept;
  // The old log must not be replayed into the fresh file.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file.string() + suffix;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link at this path is moved aside too.
    if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ec))) continue;
    std::filesystem::rename(companion, kept.string() + suffix, ec);
    // When the rename fails, deleting is the fallback, since a log left here would sit beside the
    // fresh file.
    if (ec) std::filesystem::remove_all(companion, ec);
  }
  return kept;
}

std::string Names(const std::vector<PrefsEntry>& entries) {
  std::string names;
  for (const auto& e : entries) names += (names.empty() ? "" : ", ") + e.key;
  return names.empty() ? "nothing" : names;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& data_dir, const std::vector<std::string>& carried_keys) {
  std::string error;
  if (!DataFolder::Prepare(data_dir, &error)) {
    kit::log::Error("prefs: cannot use the data folder %s: %s; keeping values in memory only", data_dir.c_str(),
                    error.c_str());
    return false;
  }
  std::filesystem::path file = data_dir / kFileName;
  PrefsOpenFailure failure = PrefsOpenFailure::None;
  auto store = PrefsStore::Open(file, &error, &failure);
  // Only damage leads to a replacement. A file that is merely locked or not permitted stays where
  // it is.
  if (!store && failure == PrefsOpenFailure::Damaged) {
    std::vector<PrefsEntry> carried = PrefsSalvage::Read(file, carried_keys);
    std::string why;
    std::filesystem::path kept = SetAsideStore(file, why);
    if (!kept.empty()) {
      kit::log::Error("prefs: %s; kept as %s; starting from defaults, carried over: %s", error.c_str(), kept.c_str(),
                      Names(carried).c_str());
      store = PrefsStore::Open(file, &error, &failure);
    } else {
      error += "; it cannot be moved aside (" + why + ")";
    }
    // Without a file the carried values still serve this run.
    if (!store) Current() = PrefsStore::InMemory();
    PrefsStore& target = store ? *store : *Current();
    for (const auto& e : carried) target.SetFromText(e.key, e.value, e.type);
    // Saved at once, so the carried values are in the fresh file even if the game stops before its
    // own first Save.
    if (store) store->Save();
  }
  if (!store) {
    kit::log::Error("prefs: cannot open %s: %s; keeping values in memory only", file.c_str(), error.c_str());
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
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace kit
