#pragma once
// The tutorial's second step: after a new player's first chain, a card over
// the top of the board says how a chain grows its number (a level at runs
// of 2, 3, 5, 9, 15 … of one number, and one more at each step up to the
// next number), with examples. "OK" closes it, or playing on does (it goes
// after the second chain merged while it shows). Closing it, like skipping
// the first step, stores the tutorial as done: it never shows again.
#include "game/model/chain/i_ball_connect_presenter.h"
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class LevelRuleLesson : public kit::Component {
 public:
  // The key-value store's key of a finished (or skipped) tutorial.
  static constexpr const char* kDoneKey = "TutorialDone";
  static constexpr int kMergesToClose = 2;
  static constexpr float kPopSeconds = 0.25f;

  // `card` is the object shown (hidden until Show); both outlive the lesson.
  LevelRuleLesson(const IBallConnectPresenter& connect, kit::GameObject* card) : _connect(connect), _card(card) {}

  void Start() override;
  void Update(float) override;
  // Shows the card (once), from the next frame: the chain that asks for it
  // does not count towards closing it.
  void Show();
  // Hides the card and stores the tutorial as done.
  void Close();
  bool IsShown() const { return _card && _card->ActiveSelf(); }

  static bool TutorialDone();
  static void StoreDone();

 private:
  const IBallConnectPresenter& _connect;
  kit::GameObject* _card;
  int _mergesSeen = 0;
  bool _shown = false;
  bool _pending = false;
  kit::Subscription _subscription;
};

}  // namespace zorbel
