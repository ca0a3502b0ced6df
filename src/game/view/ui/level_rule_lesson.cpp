/*
 * Opens the rule card once and closes it by button or by play. Show only raises a flag; the next
 * Update zeroes the merge count and opens the card, and from then on the merge subscription counts
 * towards Close.
 */
#include "game/view/ui/level_rule_lesson.h"

#include "kit/prefs/player_prefs.h"
#include "kit/scene/tweens.h"

namespace zorbel {

bool LevelRuleLesson::TutorialDone() { return kit::PlayerPrefs::GetInt(kDoneKey, 0) == 1; }

void LevelRuleLesson::StoreDone() {
  kit::PlayerPrefs::SetInt(kDoneKey, 1);
  kit::PlayerPrefs::Save();
}

void LevelRuleLesson::Start() {
  // If Show came before Start, the card is left as it is.
  if (_card && !_shown) _card->SetActive(false);
  _subscription = _connect.ObservableMergeFinish().Subscribe([this](const kit::Unit&) {
    if (IsShown() && ++_mergesSeen >= kMergesToClose) Close();
  });
}

void LevelRuleLesson::Show() {
  if (_shown || !_card) return;
  _shown = true;
  _pending = true;
}

void LevelRuleLesson::Update(float) {
  if (!_pending) return;
  _pending = false;
  _mergesSeen = 0;
  _card->SetActive(true);
  _card->transform.localScale = {0.6f, 0.6f, 1};
  kit::DoScale(*_card, 1.0f, kPopSeconds).SetEase(kit::Ease::OutBack).SetUnscaled();
}

void LevelRuleLesson::Close() {
  // Without this test, closing a hidden card would store the tutorial as done.
  if (!IsShown()) return;
  kit::TweenManager::Main().KillTarget(_card);
  _card->SetActive(false);
  StoreDone();
}

}  // namespace zorbel
