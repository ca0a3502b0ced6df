/*
 * Looks preferences up through a replaceable reader and falls back to the player prefs while none
 * is set. The consent string counts as present only if it holds a character other than white
 * space.
 */
#include "consent/cmp/cmp_native_prefs.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

// The local static is built on first use, so the reader exists whenever it is asked for.
CmpNativePrefs::Reader& CurrentReader() {
  static CmpNativePrefs::Reader reader;
  return reader;
}

}  // namespace

std::string CmpNativePrefs::GetString(const std::string& key, const std::string& def) {
  if (CurrentReader()) return CurrentReader()(key, def);
  return kit::PlayerPrefs::HasKey(key) ? kit::PlayerPrefs::GetString(key, def) : def;
}

bool CmpNativePrefs::HasTCString() {
  return GetString(kTcStringKey, "").find_first_not_of(" \t\r\n\v\f") != std::string::npos;
}

void CmpNativePrefs::SetReader(Reader reader) { CurrentReader() = std::move(reader); }

}  // namespace zorbel
