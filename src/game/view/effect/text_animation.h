#pragma once
// Plays the praise movement once, when its object starts (a text that
// flies up on its own, without a choice of words or a hide timer).
#include "kit/scene/component.h"

namespace zorbel {

class TextAnimation : public kit::Component {
 public:
  void Start() override;
  float Spin() const { return _spin; }

 private:
  float _spin = 0;
};

}  // namespace zorbel
