/*
 * Keeps a list popup's rows and its request in step with opening and closing. Show starts the
 * subclass's Request under a new cancellation source; subclasses place rows with AddRow and size
 * the scroll area with SetContentHeight.
 */
#include "pointsystem/ingame/view/points/point_list_popup_view.h"

#include <algorithm>

#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "pointsystem/ingame/view/points/points_platform.h"
#include "ui/scroll_view.h"

namespace zorbel {

void PointListPopupView::Show() {
  BasePopupView::Show();
  if (emptyNotice) emptyNotice->SetActive(false);
  _loading.Cancel();
  // A cancelled source stays cancelled, so each opening needs its own; reopening also drops the
  // request of the previous opening.
  _loading = kit::CancellationSource();
  StartRoutine(Load(_loading.Token()));
}

kit::Routine PointListPopupView::Load(kit::CancellationToken cancel) { co_await Request(std::move(cancel)); }

void PointListPopupView::Close() {
  _loading.Cancel();
  // Rows are destroyed when the hide ends, so the list does not empty while still on screen.
  Hide([this] { ClearRows(); }, kCloseSeconds);
}

float PointListPopupView::ContentHeightFor(int rowCount) const {
  float screen = screenHeight ? screenHeight() : PointsCanvasHeight();
  // With the default layout and a screen of 1920, ten rows need 80 + 1300 = 1380, so the minimum
  // of 1420 wins; eleven need 1510 and the content grows.
  return std::max(screen - (scrollTopMargin + scrollUnderMargin),
                  startY + giftCodeHeight * static_cast<float>(rowCount));
}

void PointListPopupView::ClearRows() {
  for (kit::GameObject* row : _rows) kit::SceneManager::Main().Destroy(row);
  _rows.clear();
}

kit::GameObject* PointListPopupView::Content() const { return scroll ? scroll->Content() : nullptr; }

void PointListPopupView::SetContentHeight(int rowCount) {
  if (emptyNotice) emptyNotice->SetActive(rowCount == 0);
  if (scroll) scroll->SetContentHeight(ContentHeightFor(rowCount));
}

void PointListPopupView::AddRow(kit::GameObject& row, int index, float scale) {
  kit::RectTransform& rect = row.Rect();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0, startY + giftCodeHeight * static_cast<float>(index)};
  row.transform.localScale = {scale, scale, 1};
  _rows.push_back(&row);
}

void PointListPopupView::ScrollToTop() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace zorbel
