#pragma once
// The slot's interface over the machine: the plays-left label, the start and
// video buttons (Standby), the lever button with its guide (WaitTapLever),
// the result images (ShowResult), the prize popup and the close button.
#include <functional>

#include "kit/scene/scene.h"

namespace kit {
class CameraComponent;
class UiText;
}  // namespace kit

namespace zorbel {

class SlotManager;

struct SlotUiParts {
  kit::GameObject* canvas = nullptr;
  kit::UiText* counterLabel = nullptr;
};

// The canvas and the counter label, before the manager exists.
SlotUiParts BuildSlotCanvas(kit::Scene& scene);

struct SlotUiActions {
  std::function<void()> showVideo;  // the video button: a rewarded advert, then ShowVideo
};

// Everything else; `leverKnob` is followed by the lever button on screen.
void BuildSlotUi(kit::Scene& scene, const SlotUiParts& parts, SlotManager& manager, const SlotUiActions& actions,
                 kit::GameObject* leverKnob, const kit::CameraComponent& camera);

}  // namespace zorbel
