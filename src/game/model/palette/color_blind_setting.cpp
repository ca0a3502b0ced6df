/*
 * Loads the switch on construction; a real change is stored and saved before listeners hear of it.
 */
#include "game/model/palette/color_blind_setting.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {

ColorBlindSetting::ColorBlindSetting() : _on(kit::PlayerPrefs::GetInt(kKey, 0) == 1) {}

void ColorBlindSetting::Set(bool on) {
  if (on == _on) return;
  _on = on;
  kit::PlayerPrefs::SetInt(kKey, on ? 1 : 0);
  kit::PlayerPrefs::Save();
  _onSwitched.OnNext(on);
}

}  // namespace zorbel
