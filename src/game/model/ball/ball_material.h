#pragma once
// The colour of each level; colours repeat every n levels for n colours.
// With the colour-blind support switched on, the colours come from the
// colour-blind-safe palette instead, and each level has its mark.
#include "game/model/palette/ball_colors.h"
#include "game/model/palette/ball_mark.h"
#include "game/model/palette/color_blind_setting.h"
#include "kit/math/vec.h"

namespace zorbel {

class BallMaterial {
 public:
  // An empty list is replaced by the built-in palette. `colorBlind`, when
  // given, must outlive the material; without it the look never changes.
  explicit BallMaterial(BallColors colors, const ColorBlindSetting* colorBlind = nullptr);

  kit::Color GetColor(int level) const;
  // Sets a ball material's colour to GetColor(level).
  void AdjustToLevel(int level, kit::Color& material_color) const { material_color = GetColor(level); }

  bool IsColorBlindSafe() const { return _colorBlind && _colorBlind->IsOn(); }
  // The mark a ball of `level` carries: none unless colour-blind safe.
  BallMark MarkOf(int level) const;
  // Publishes when the look changes (null without a setting).
  const kit::Observable<bool>* OnChangedLook() const { return _colorBlind ? &_colorBlind->OnSwitched() : nullptr; }

 private:
  static kit::Color Pick(const BallColors& palette, int level);

  BallColors _colors;
  BallColors _colorBlindColors;
  const ColorBlindSetting* _colorBlind;
};

}  // namespace zorbel
