#pragma once
// The level-raise popup as its trigger drives it.
#include <string>

#include "game/model/palette/ball_mark.h"
#include "kit/math/vec.h"

namespace zorbel {

// What the popup shows after a raise: the merged level, the old and the new
// lowest level, each as text, colour and mark, and the description line.
struct LevelRaisePopupContent {
  std::string newBallLevelText, oldMinLevelText, newMinLevelText, description;
  kit::Color newBallColor, oldMinColor, newMinColor;
  BallMark newBallMark = BallMark::None, oldMinMark = BallMark::None, newMinMark = BallMark::None;
};

class ILevelRaisePopupView {
 public:
  virtual ~ILevelRaisePopupView() = default;
  virtual void SetLevels(const LevelRaisePopupContent& content) = 0;
  virtual void ShowPopup() = 0;
  // Fades out over `seconds`.
  virtual void HidePopup(float seconds) = 0;
};

}  // namespace zorbel
