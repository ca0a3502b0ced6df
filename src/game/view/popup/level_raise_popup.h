#pragma once
// Tells the player that the lowest ball on the board went up: the merged
// ball, the old lowest ball turning into the new one, and a line saying so.
#include "game/model/score/i_level_raise_popup_view.h"
#include "ui/base_popup_view.h"

namespace kit {
class UiText;
class UiImage;
}  // namespace kit

namespace zorbel {

class BallMarkImage;

class LevelRaisePopup : public BasePopupView, public ILevelRaisePopupView {
 public:
  // Parts of this popup; any may be null.
  kit::UiText* newBallLevelText = nullptr;
  kit::UiText* oldMinLevelText = nullptr;
  kit::UiText* newMinLevelText = nullptr;
  kit::UiText* description = nullptr;
  kit::UiImage* newBallImage = nullptr;
  kit::UiImage* oldMinImage = nullptr;
  kit::UiImage* newMinImage = nullptr;
  BallMarkImage* newBallMark = nullptr;
  BallMarkImage* oldMinMark = nullptr;
  BallMarkImage* newMinMark = nullptr;

  void SetLevels(const LevelRaisePopupContent& content) override;
  void ShowPopup() override { Show(); }
  void HidePopup(float seconds) override { Hide(nullptr, seconds); }
};

}  // namespace zorbel
