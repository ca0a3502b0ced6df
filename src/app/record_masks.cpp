/*
 * Replaces secret strings by a short tag made from their hash, both in JSON text and in the bytes
 * of a key-value store's file. JSON is parsed, walked recursively and written out again only when
 * something was masked. The store can only be edited as a file, so its bytes go to a temporary
 * folder, are opened, changed and saved there, and are then read back. Both ways share one tag
 * function, so equal secrets get equal tags.
 */
#include "app/record_masks.h"

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kit/platform/data_file.h"
#include "kit/prefs/prefs_store.h"
#include "kit/replay/record_format.h"
#include "pointsystem/client/facade/client_token_domain.h"

namespace zorbel {
namespace {

constexpr std::array<std::string_view, 6> kSecretMembers = {"client_token", "app_token",     "app_secret",
                                                            "app_key",      "exchange_code", "gift_code"};

bool IsSecretMember(const std::string& key) {
  for (std::string_view s : kSecretMembers)
    if (key == s) return true;
  return false;
}

bool MaskIn(nlohmann::ordered_json& value) {
  bool masked = false;
  if (value.is_array()) {
    // The recursive call stands first so that `||` cannot skip it once something was masked;
    // otherwise later elements would stay in the clear.
    for (auto& v : value) masked = MaskIn(v) || masked;
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Only a non-empty string is replaced; an object or array under a secret name is searched
      // like any other value.
      if (IsSecretMember(it.key()) && it->is_string() && !it->get<std::string>().empty()) {
        *it = MaskSecret(it->get<std::string>());
        masked = true;
      } else {
        masked = MaskIn(*it) || masked;
      }
    }
  }
  return masked;
}

}  // namespace

std::string MaskSecret(const std::string& value) { return "masked-" + kit::replay::Sha256Hex(value).substr(0, 12); }

std::string MaskAnswerBody(std::string body) {
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (json.is_discarded() || !MaskIn(json)) return body;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool MaskPrefsFile(std::string& bytes, std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorbel-mask-XXXXXX";
  // mkdtemp writes the final name over the X's in place, so `dir` is the real folder from here on.
  if (!::mkdtemp(dir.data())) {
    *error = "cannot make a temporary folder";
    return false;
  }
  const std::filesystem::path file = std::filesystem::path(dir) / "prefs.sqlite";
  bool ok = kit::DataFile::Replace(file, bytes, error, kit::DataFile::Durability::None);
  if (ok) {
    std::unique_ptr<kit::PrefsStore> store = kit::PrefsStore::Open(file, error);
    ok = store != nullptr;
    if (ok) {
      const char* key = Qz::PointSystem::ClientTokenRepository::kKey;
      std::string token = store->GetString(key);
      if (!token.empty()) store->SetString(key, MaskSecret(token));
      ok = store->Save();
      if (!ok) *error = "the masked copy could not be saved";
    }
  }
  std::error_code ec;
  // The store is closed by now. Only the main file is read back, so changes still sitting in a
  // "-wal" journal would be missing from `bytes`.
  if (ok && std::filesystem::exists(file.string() + "-wal", ec) && std::filesystem::file_size(file.string() + "-wal", ec) > 0) {
    ok = false;
    *error = "the masked copy kept its changes in its journal";
  }
  if (ok) {
    kit::DataFileRead read = kit::DataFile::Read(file, std::size_t{64} << 20);
    ok = read.status == kit::DataFileStatus::Read;
    if (ok) bytes = std::move(read.bytes);
    else *error = read.error;
  }
  std::filesystem::remove_all(dir, ec);
  return ok;
}

}  // namespace zorbel
