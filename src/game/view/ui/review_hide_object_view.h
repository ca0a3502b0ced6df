#pragma once
// Hides what a store reviewer must not see: in review mode, when it starts,
// it deactivates its own object and activates `subObject` (a stand-in), if set.
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class ReviewHideObjectView : public kit::Component {
 public:
  ReviewHideObjectView(bool reviewMode, kit::GameObject* subObject_ = nullptr)
      : subObject(subObject_), _reviewMode(reviewMode) {}
  void Start() override {
    if (!_reviewMode) return;
    gameObject().SetActive(false);
    if (subObject) subObject->SetActive(true);
  }

  kit::GameObject* subObject;

 private:
  bool _reviewMode;
};

}  // namespace zorbel
