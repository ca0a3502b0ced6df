#pragma once
// The pieces BuildMissionUi puts together: the mission popup with its list,
// the point menu with the side button, badges and balance, the point-gain
// and lost-claim popups, and the debug window. Shared by mission_ui*.cpp only.
#include <memory>
#include <string>

#include "game/model/ball/ball_display_number.h"
#include "kit/render/renderer.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "pointsystem/ingame/view/point_system_ui_context.h"
#include "ui/ui_builder.h"

namespace zorbel {

class ISlotEntry;
class MissionPopupView;
class BasePopupView;

namespace mission_ui {

using ui::Hex;

// What the mission interface keeps for the scene: the ball texts of the
// make-ball rows.
class MissionUiRoot : public kit::Component {
 public:
  explicit MissionUiRoot(const std::string& assetRoot);
  void OnDestroy() override { _subscriptions.Clear(); }

  std::unique_ptr<BallDisplayNumber> displayNumber;

 private:
  kit::SubscriptionBag _subscriptions;
};

struct Build {
  // A copy: the context itself ends with the build call, the references in it do not.
  PointSystemUiContext context;
  MissionUiRoot& root;
  ISlotEntry* slot;              // null: no slot
  kit::GameObject& popupCanvas;  // above the puzzle's popups, below the video dialog
};

// The mission popup (hidden) with its list.
MissionPopupView* BuildMissionPopup(const Build& b);
// The side button, its menu, the mission badges and the balance display.
void BuildPointMenu(const Build& b, MissionPopupView& missionPopup);
// The point-gain and lost-claim popups (hidden until a balance tells).
void BuildPointPopups(const Build& b);
// The developer window (hidden in other builds).
void BuildDebugWindow(const Build& b);

}  // namespace mission_ui
}  // namespace zorbel
