#pragma once
// Plays `theme` while its object lives (a scene's music): set at Start, the
// board's theme again when the object goes.
#include "game/view/sound/sound_manager.h"
#include "kit/scene/component.h"

namespace zorbel {

class MusicThemeScope : public kit::Component {
 public:
  // `sound` may be null (no sound service): nothing happens.
  MusicThemeScope(SoundManager* sound, MusicTheme theme) : _sound(sound), _theme(theme) {}
  void Start() override {
    if (_sound) _sound->SetTheme(_theme);
  }
  void OnDestroy() override {
    if (_sound) _sound->SetTheme(MusicTheme::Board);
  }

 private:
  SoundManager* _sound;
  MusicTheme _theme;
};

}  // namespace zorbel
