/*
 * Builds the point history scene and runs its controller and binder. BuildScene makes sure the
 * shared root exists, lays out the view and adds the scope that joins the two. StartEntryPoints
 * later creates the controller and binder, and DisposeEntryPoints ends them.
 */
#include "pointsystem/screens/history/point_history_life_time_scope.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/screen_frame.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

void PointHistoryLifeTimeScope::StartEntryPoints() {
  // The binder is constructed from the controller, so the controller has to exist first.
  _controller = std::make_unique<PsPointHistoryController>(_show, _root.ShowLoadingPort(), _root.Scenes(),
                                                           gameObject().Routines());
  _binder = std::make_unique<PointHistoryBinder>(_view, *_controller);
  _binder->Start();
  _controller->Start();
}

void PointHistoryLifeTimeScope::DisposeEntryPoints() {
  // The binder is disposed before the controller it was built on; the null checks cover a scope
  // that was never started.
  if (_binder) _binder->Dispose();
  if (_controller) _controller->Dispose();
}

void PointHistoryLifeTimeScope::BuildScene(kit::Scene& scene, const ScreensEnvironment& environment) {
  RootLifetimeScope* root = RootLifetimeScope::Ensure(environment);
  ScreenFrame frame = ScreenFrame::Build(scene, "ポイント履歴");
  kit::GameObject& body = *frame.body;
  ui::MakeText(body, "Lead", RectTransform::At({0.5f, 0}, {0, 80}, {980, 70}), "獲得したポイントと交換の記録", 38,
               Hex(ui::palette::kInk));
  kit::GameObject* area = body.CreateChild("PointHistoryList");
  // Positions refer to the centre and y grows downwards, so 160 plus half of the 1400 height puts
  // the top edge at 160.
  area->Rect() = RectTransform::At({0.5f, 0}, {0, 160 + 700}, {1000, 1400});
  ui::AddPanel(*area, Hex(0xFFFFFF, 0.0f), 0);
  kit::GameObject* content = area->CreateChild("Content");
  content->Rect() = ScrollView::ContentRect(0);
  PsPointHistoryView::Parts parts;
  parts.scroll = area->AddComponent<ScrollView>(content);
  parts.textStyle.pixel_size = 36;
  parts.textStyle.color = Hex(ui::palette::kInk);
  parts.backButton = frame.backButton;
  parts.emptyNotice = &ui::MakeText(body, "PointHistoryEmpty", RectTransform::At({0.5f, 0}, {0, 500}, {900, 80}),
                                    "履歴はまだありません", 40, Hex(ui::palette::kMuted))
                           ->gameObject();
  parts.emptyNotice->SetActive(false);
  auto* view = frame.canvas->AddComponent<PsPointHistoryView>(parts);
  // Ensure gives null when the environment is incomplete; the layout then stays without a scope,
  // so no history is requested.
  if (!root) return;
  scene.CreateObject("PointHistoryLifeTimeScope")->AddComponent<PointHistoryLifeTimeScope>(*root, *view);
}

}  // namespace zorbel::screens
