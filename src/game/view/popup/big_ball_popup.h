#pragma once
// Congratulates the player on a big ball and offers one item for a rewarded
// video; the no-thanks button appears after a while. Driven by
// BigBallPopupPresenter.
#include <functional>
#include <vector>

#include "game/model/bigball/i_big_ball_popup_view.h"
#include "ui/base_popup_view.h"

namespace kit {
class UiText;
class UiImage;
}  // namespace kit

namespace zorbel {

class BallMarkImage;

class BigBallPopup : public BasePopupView, public IBigBallPopupView {
 public:
  // Parts of this popup; any may be null. Icons are indexed by the ItemType value.
  kit::UiImage* ballImage = nullptr;
  kit::UiText* balLLevelText = nullptr;
  BallMarkImage* ballMark = nullptr;
  std::vector<kit::GameObject*> itemIcons;
  kit::UiText* rewardNameText = nullptr;
  kit::GameObject* closeBtnObj = nullptr;
  // The word that no video is ready, in place of the reward's name.
  kit::GameObject* noAdvertObj = nullptr;

  void SetBall(kit::Color color, BallMark mark, const std::string& levelText) override;
  void ShowRewardIcon(ItemType reward) override;
  void SetCloseButtonActive(bool active) override {
    if (closeBtnObj) closeBtnObj->SetActive(active);
  }
  void ShowPopup() override;
  // Called each time the popup opens (its fanfare).
  std::function<void()> onShown;
  void HidePopup(float seconds) override { Hide(nullptr, seconds); }
  void ShowNoAdvertNotice() override;
};

}  // namespace zorbel
