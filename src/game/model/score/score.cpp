/*
 * Starts from the stored total, or zero, and writes the saturated sum back to the store on every
 * addition.
 */
#include "game/model/score/score.h"

#include "game/model/saturating_add.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {

Score::Score() : _reactiveScore(kit::PlayerPrefs::GetInt(kScoreKey, 0)) {}

void Score::Add(int add) {
  _reactiveScore.SetValue(SaturatingAdd(_reactiveScore.Value(), add));
  kit::PlayerPrefs::SetInt(kScoreKey, _reactiveScore.Value());
}

}  // namespace zorbel
