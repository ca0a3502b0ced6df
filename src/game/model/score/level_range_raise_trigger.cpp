/*
 * Turns a fixed final merge level into a raise of the spawn range. NeedRaiseUp filters the level
 * and marks it done in the key-value store, so the mark outlasts the run; only then do the range,
 * the popup, the adverts and the mission info follow. Close takes down the rectangle and the popup
 * together.
 */
#include "game/model/score/level_range_raise_trigger.h"

#include "shared/mission/mission_key.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {

namespace {
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // placeholder cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}
}  // namespace

LevelRangeRaiseTrigger::LevelRangeRaiseTrigger(const LevelRangeRaiseDeps& deps) : _deps(deps) {
  _subscription = _deps.levelPresenter.ObservableFixedFinalMergeLevel().Subscribe(
      [this](const int& level) { RaiseRangeWithCheck(level); });
}

bool LevelRangeRaiseTrigger::NeedRaiseUp(int level) {
  const GameConfig& c = _deps.config;
  if (level < c.FirstRaiseUpLevel) return false;
  // With a first level of 13 and a step of 3, level 16 gives 3 % 3 = 0 and passes, while 17 gives
  // 1 and stops.
  if ((level - c.FirstRaiseUpLevel) % c.BetweenRaiseUpLevel != 0) return false;
  std::string key = kDoneKeyPrefix + std::to_string(level);
  if (kit::PlayerPrefs::GetInt(key, 0) != 0) return false;
  // Asking uses the level up: a second call with it returns false.
  kit::PlayerPrefs::SetInt(key, 1);
  kit::PlayerPrefs::Save();
  return true;
}

void LevelRangeRaiseTrigger::RaiseRangeWithCheck(int level) {
  if (!NeedRaiseUp(level)) return;
  _deps.ballLevel.RaiseRange(level);
  int newMin = _deps.ballLevel.Min();
  // Min is read after RaiseRange, so it is the new lowest level; the old one is taken as one below
  // it.
  _deps.popup.SetLevels(MakeContent(_deps.displayNumber, _deps.material, level, newMin - 1, newMin));
  _deps.ads.ShowRectangle();
  _deps.traps.ShowTrapWithCheck();
  ShowPopup();
  _deps.missionPresenter.UpdateInfo(MissionKey::MAKE_BALL);
}

void LevelRangeRaiseTrigger::Close() {
  _deps.ads.HideRectangle();
  _deps.popup.HidePopup(kHideSeconds);
}

LevelRaisePopupContent LevelRangeRaiseTrigger::MakeContent(const BallDisplayNumber& numbers,
                                                           const BallMaterial& material, int newLevel, int oldMinLevel,
                                                           int newMinLevel) {
  LevelRaisePopupContent content;
  content.newBallLevelText = numbers.GetStr(newLevel);
  content.oldMinLevelText = numbers.GetStr(oldMinLevel);
  content.newMinLevelText = numbers.GetStr(newMinLevel);
  content.newBallColor = material.GetColor(newLevel);
  content.oldMinColor = material.GetColor(oldMinLevel);
  content.newMinColor = material.GetColor(newMinLevel);
  content.newBallMark = material.MarkOf(newLevel);
  content.oldMinMark = material.MarkOf(oldMinLevel);
  content.newMinMark = material.MarkOf(newMinLevel);
  std::string text = ReplaceAll(TEXT_FORMAT, "{0}", content.oldMinLevelText);
  content.description = ReplaceAll(text, "{1}", content.newMinLevelText);
  return content;
}

}  // namespace zorbel
