#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "kit/app/engine.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_system.h"

namespace zorbel {

kit::RectTransform ScrollView::ContentRect(float height) {
  kit::RectTransform r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  r.pivot = {0.5f, 0};
  r.anchoredPosition = {0, 0};
  r.sizeDelta = {0, height};
  return r;
}

float ScrollView::ContentHeight() const { return _content ? _content->Rect().sizeDelta.y : 0; }

void ScrollView::SetContentHeight(float height) {
  if (!_content) return;
  _content->Rect().sizeDelta.y = height;
  ScrollBy(0);
}

float ScrollView::ViewportHeight() const {
  if (!gameObject().HasRect()) return 0;
  // Our own height in canvas units: the size when the anchors meet, which
  // is how the scroll areas of the point-system views are built.
  const kit::RectTransform& r = *gameObject().RectOrNull();
  return r.sizeDelta.y;
}

float ScrollView::MaxOffset() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

void ScrollView::SetVerticalNormalizedPosition(float position) {
  if (!_content) return;
  position = std::clamp(position, 0.0f, 1.0f);
  _content->Rect().anchoredPosition.y = -(1.0f - position) * MaxOffset();
  Cull();
}

float ScrollView::VerticalNormalizedPosition() const {
  float max = MaxOffset();
  if (!_content || max <= 0) return 1.0f;
  return 1.0f + _content->Rect().anchoredPosition.y / max;
}

void ScrollView::ScrollBy(float delta) {
  if (!_content) return;
  float y = std::clamp(_content->Rect().anchoredPosition.y - delta, -MaxOffset(), 0.0f);
  _content->Rect().anchoredPosition.y = y;
  Cull();
}

float ScrollView::Offset() const { return _content ? -_content->Rect().anchoredPosition.y : 0; }

void ScrollView::ScrollTo(float offset) { ScrollBy(offset - Offset()); }

void ScrollView::SetScrollEnabled(bool on) {
  _scrollEnabled = on;
  if (on) return;
  _dragging = false;
  ReleaseHeldButton();
}

bool ScrollView::StartsOnArea(const kit::GameObject* hit) const {
  // A press on a popup shown over the list belongs to that popup.
  for (const kit::GameObject* o = hit; o; o = o->Parent()) {
    if (o == &gameObject()) return true;
  }
  return false;
}

void ScrollView::Update(float) {
  if (!_content) return;
  // Rows may have been added or moved since the last scroll.
  Cull();
  PlaceThumb();
  if (kit::Engine* engine = kit::Engine::Current()) HandlePointer(engine->GetPointer(), engine->Ui());
}

void ScrollView::HandlePointer(const kit::Pointer& pointer, kit::UiSystem& ui) {
  if (!_content || !_scrollEnabled) return;
  if (pointer.WentDown()) {
    kit::GameObject* hit = ui.HitTest(pointer.Position());
    _dragging = StartsOnArea(hit);
    _dragged = false;
    _pressPointerY = _lastPointerY = pointer.Position().y;
    kit::Button* button = _dragging ? ui.ButtonAt(pointer.Position()) : nullptr;
    _pressedButton = button ? button->gameObject().weak_from_this() : std::weak_ptr<kit::GameObject>();
  }
  if (_dragging && pointer.IsHeld()) Drag(pointer.Position().y, ui.CanvasScale());
  if (!pointer.IsHeld()) {
    _dragging = false;
    ReleaseHeldButton();
  }
}

void ScrollView::Drag(float pointerY, float canvasScale) {
  ScrollBy((_lastPointerY - pointerY) / canvasScale);
  _lastPointerY = pointerY;
  if (_dragged || std::abs(pointerY - _pressPointerY) / canvasScale < kDragSlop) return;
  _dragged = true;
  // The content moves with the finger, so the release would land on the
  // same button and click it: keep it from clicking until then.
  if (auto obj = _pressedButton.lock()) {
    if (auto* button = obj->GetComponent<kit::Button>(); button && button->interactable) {
      button->interactable = false;
      _heldButton = obj;
    }
  }
}

void ScrollView::ReleaseHeldButton() {
  if (auto obj = _heldButton.lock()) {
    if (auto* button = obj->GetComponent<kit::Button>()) button->interactable = true;
  }
  _heldButton.reset();
}

void ScrollView::Cull() {
  // Nothing clips the UI, so a row that does not fit wholly inside the area
  // is made invisible rather than drawn over the popup around it. It stays
  // active: its per-frame work (a locked row's timer) goes on out of sight.
  // The area shows content y in [offset, offset + height].
  if (ViewportHeight() <= 0) return;
  constexpr float kTolerance = 1.0f;
  const float top = -_content->Rect().anchoredPosition.y - kTolerance;
  const float bottom = top + ViewportHeight() + 2 * kTolerance;
  const kit::Rect content{0, 0, _content->Rect().sizeDelta.x, ContentHeight()};
  for (const auto& child : _content->Children()) {
    if (!child->HasRect() || child->IsDestroyed()) continue;
    const kit::Rect r = child->Rect().Resolve(content);
    // The row's extent as drawn: scaled about its pivot.
    const float pivotY = child->Rect().pivot.y;
    const float h = r.h * child->transform.localScale.y;
    const float rowTop = r.y + r.h * pivotY - h * pivotY;
    ShowRow(*child, rowTop >= top && rowTop + h <= bottom);
  }
}

void ScrollView::PlaceThumb() {
  if (!_thumb) return;
  const float viewport = ViewportHeight();
  const float content = ContentHeight();
  _thumb->SetActive(viewport > 0 && content > viewport);
  if (!_thumb->ActiveSelf()) return;
  const float height = viewport * viewport / content;
  kit::RectTransform& r = _thumb->Rect();
  r.anchorMin = r.anchorMax = {1, 0};
  r.pivot = {1, 0};
  r.sizeDelta.y = height;
  r.anchoredPosition.y = (1.0f - VerticalNormalizedPosition()) * (viewport - height);
}

void ScrollView::ShowRow(kit::GameObject& row, bool shown) {
  auto* group = row.GetComponent<kit::CanvasGroup>();
  if (!group) group = row.AddComponent<kit::CanvasGroup>();
  group->alpha = shown ? 1.0f : 0.0f;
  group->blocksRaycasts = shown;
  group->interactable = shown;
}

bool ScrollView::IsRowShown(const kit::GameObject& row) {
  const auto* group = row.GetComponent<kit::CanvasGroup>();
  return !group || group->alpha > 0;
}

}  // namespace zorbel
