#include "pointsystem/ingame/view/mission_ui.h"

#include "kit/ui/canvas.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/view/check_completed_count_view.h"
#include "pointsystem/ingame/view/mission_ui_parts.h"
#include "ui/layers.h"

namespace zorbel {
namespace mission_ui {

MissionUiRoot::MissionUiRoot(const std::string& assetRoot)
    : displayNumber(std::make_unique<BallDisplayNumber>(BallDisplayNumberList::Load(assetRoot))) {}

}  // namespace mission_ui

namespace {

// Above the puzzle's popups (10), below the rewarded-video dialog (20) that
// the unlock button opens.
constexpr int kMissionPopupCanvasOrder = ui::Order(ui::Layer::MissionPopup);

}  // namespace

void BuildMissionUi(PointSystemUiContext& context) { BuildMissionUi(context, nullptr); }

void BuildMissionUi(PointSystemUiContext& context, ISlotEntry* slot) {
  PointSystemInstaller& installer = context.installer;

  // The interface's own object: ball texts and the
  // badge count's refresh on puzzle events and new balances.
  kit::GameObject* host = context.scene.CreateObject("MissionUi");
  auto* root = host->AddComponent<mission_ui::MissionUiRoot>(context.assetRoot);

  // Popups get a canvas of their own over the puzzle's.
  kit::GameObject* popups = context.scene.CreateObject("MissionPopupCanvas");
  popups->AddComponent<kit::Canvas>()->sortingOrder = kMissionPopupCanvasOrder;
  const mission_ui::Build build{context, *root, slot, *popups};

  // The mission popup first: its list registers the rows' records when it
  // starts, before the badges count them.
  MissionPopupView* missionPopup = mission_ui::BuildMissionPopup(build);

  // The game screen: side button, point menu, badges and balance.
  mission_ui::BuildPointMenu(build, *missionPopup);
  host->AddComponent<CheckCompletedCountView>(installer.CompletedMissionCount(), installer.AdvanceMissionEvents(),
                                              installer.UserData());

  // What a claim ends with: the gain or the lost-claim popup.
  mission_ui::BuildPointPopups(build);

  // Developer tools, only when asked for, and hidden outside development builds.
  if (context.debugWindow) mission_ui::BuildDebugWindow(build);
}

}  // namespace zorbel
