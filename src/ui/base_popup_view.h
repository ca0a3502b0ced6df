#pragma once
// Base of the game's popups: a full-screen background that dims the scene and
// catches every touch, and the popup's panel above it. Every popup starts
// hidden: when it starts it calls Init() and then Hide(nothing, 0).
//
// Show: the background appears and fades to 92 % opacity over 0.3 s, then
// the panel grows to full size over 0.3 s (out-back).
// Hide(callback, seconds): the panel shrinks to nothing (in-back) while the
// background fades out, both over `seconds`; then both are deactivated and
// `callback` runs. Hide with 0 seconds is immediate.
//
// The animations count real time, so popups work while a rewarded video has
// stopped game time. They belong to the popup's objects and end with them.
#include <functional>
#include <string>
#include <vector>

#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class BasePopupView : public kit::Component {
 public:
  static constexpr float kBackgroundAlpha = 0.92f;
  static constexpr float kShowFadeSeconds = 0.3f;
  static constexpr float kShowScaleSeconds = 0.3f;

  BasePopupView();
  ~BasePopupView() override;
  BasePopupView(const BasePopupView&) = delete;
  BasePopupView& operator=(const BasePopupView&) = delete;

  // The object names of every popup now shown, oldest popup first (for the
  // automation channel's state).
  static std::vector<std::string> ShownPopupNames();

  // Both objects must belong to this popup's tree (usually its children).
  void SetParts(kit::GameObject* background, kit::GameObject* panel) {
    _background = background;
    _panel = panel;
  }

  void Start() override;

  virtual void Init() {}
  virtual void Show();
  virtual void Hide(std::function<void()> callback, float seconds);

  // Shown from the start of Show until a Hide completes.
  bool IsShown() const { return _shown; }
  kit::GameObject* Background() const { return _background; }
  kit::GameObject* Panel() const { return _panel; }

 private:
  float& BackgroundAlpha();
  void KillTweens();

  kit::GameObject* _background = nullptr;
  kit::GameObject* _panel = nullptr;
  bool _shown = false;
};

}  // namespace zorbel
