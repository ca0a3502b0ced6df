/*
 * Turns pointer movement into a clamped offset of the content and hides the rows that do not fit.
 * The offset is not stored: it is read back from the content's anchored position, so ScrollTo is
 * the one place that moves the content. Changing the height goes through ScrollTo as well, which
 * clamps again and culls. Update culls on each frame, then follows the press from its start
 * through the drag to EndDrag.
 */
#include "pointsystem/screens/common/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "kit/app/engine.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_element.h"

namespace zorbel::screens {

// The content stretches over the area's width and hangs from its top edge, so sizeDelta.y is its
// real height, which ContentHeight relies on.
kit::RectTransform ScrollArea::ContentRect(float height) {
  kit::RectTransform r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  r.pivot = {0.5f, 0};
  r.anchoredPosition = {0, 0};
  r.sizeDelta = {0, height};
  return r;
}

// sizeDelta.y equals the height only while the area's own rect is not stretched vertically.
float ScrollArea::ViewportHeight() const { return gameObject().Rect().sizeDelta.y; }
float ScrollArea::ContentHeight() const { return _content->Rect().sizeDelta.y; }
float ScrollArea::Offset() const { return -_content->Rect().anchoredPosition.y; }

void ScrollArea::SetContentHeight(float height) {
  _content->Rect().sizeDelta.y = height;
  ScrollTo(Offset());
}

void ScrollArea::ScrollTo(float offset) {
  // Content of 2000 in an area of 1200 gives 800, so ScrollTo(900) stops at 800 and sets y to
  // -800. Content shorter than the area gives 0 and stays at the top.
  float maxOffset = std::max(0.0f, ContentHeight() - ViewportHeight());
  _content->Rect().anchoredPosition.y = -std::clamp(offset, 0.0f, maxOffset);
  Cull();
}

// A row without a group has not been culled yet and counts as shown.
bool ScrollArea::IsRowShown(const kit::GameObject& row) {
  auto* group = row.GetComponent<kit::CanvasGroup>();
  return !group || group->interactable;
}

void ScrollArea::Cull() {
  const float top = Offset();
  const float bottom = top + ViewportHeight();
  for (const auto& row : _content->Children()) {
    if (!row->HasRect()) continue;
    const kit::RectTransform& r = row->Rect();
    // Rows hang from the content's top edge (anchor y 0), y growing down.
    float rowTop = r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y;
    float rowBottom = rowTop + r.sizeDelta.y;
    // Half a unit of tolerance keeps rounding from hiding a row that fits exactly. At offset 0 in
    // an area of 1200, a row from 1150 to 1250 is hidden.
    bool shown = rowTop >= top - 0.5f && rowBottom <= bottom + 0.5f;
    auto* group = row->GetComponent<kit::CanvasGroup>();
    if (!group) group = row->AddComponent<kit::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

void ScrollArea::EndDrag() {
  // The weak pointer covers a button whose object was destroyed during the drag, for instance when
  // its row was rebuilt.
  if (auto held = _heldButton.lock()) {
    if (auto* button = held->GetComponent<kit::Button>()) button->interactable = true;
  }
  _heldButton.reset();
  _pressed = _dragging = false;
}

void ScrollArea::Update(float) {
  Cull();
  kit::Engine* engine = kit::Engine::Current();
  // Culling comes before this return, so a disabled area still hides the rows outside it.
  if (!engine || !_scrollEnabled) return;
  const kit::Pointer& pointer = engine->GetPointer();
  kit::UiSystem& ui = engine->Ui();
  const float scale = ui.CanvasScale();
  if (pointer.WentDown()) {
    auto area = ui.WindowRectOf(&gameObject());
    kit::Vec2 p = pointer.Position();
    if (area && p.x >= area->x && p.x <= area->x + area->w && p.y >= area->y && p.y <= area->y + area->h) {
      _pressed = true;
      _pressY = p.y / scale;
      _pressOffset = Offset();
    }
  }
  if (_pressed && pointer.IsHeld()) {
    float moved = pointer.Position().y / scale - _pressY;
    if (!_dragging && std::abs(moved) > kDragSlop) {
      _dragging = true;
      if (kit::Button* button = ui.ButtonAt(pointer.Position())) {
        button->interactable = false;  // no click at the release
        button->SetPressed(false);
        _heldButton = button->gameObject().weak_from_this();
      }
    }
    // The offset is computed from the start of the press, so errors do not add up. Moving up by 50
    // from offset 100 gives 100 - (-50) = 150.
    if (_dragging) ScrollTo(_pressOffset - moved);
  }
  if (_pressed && !pointer.IsHeld() && !pointer.WentDown()) EndDrag();
}

}  // namespace zorbel::screens
