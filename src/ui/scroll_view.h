#pragma once
// A vertical scroll area, the one of every list of the game's screens (the
// in-game point lists and the point-system screens package): the content (a
// child of this object, see ContentRect) moves up and down with a drag that
// starts inside the area.
// Nothing clips the UI, so rows of the content that are not wholly inside
// the area are made invisible through a CanvasGroup the scroll view puts on
// each row (it owns that group's values): they neither draw over the rest
// of the popup nor catch taps, yet stay active, so their per-frame work
// goes on. Rows are the content's direct children. A drag scrolls
// when the press lands on the area or on something in it (give the area a
// transparent raycast target so the gaps between rows count too). A press
// that turns into a drag does not click the button it started on.
//
// The area's height is its rectangle's sizeDelta.y (build it with equal
// vertical anchors). Position: 1 shows the top of the content, 0 its bottom
// (the engine's y grows down; the content's anchored y is 0 at the top and
// negative when scrolled).
#include <memory>

#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace kit {
class Pointer;
class UiSystem;
}  // namespace kit

namespace zorbel {

class ScrollView : public kit::Component {
 public:
  // `content` must be a child of this object; its size is set through SetContentHeight.
  explicit ScrollView(kit::GameObject* content) : _content(content) {}

  // The content's placement: across the whole width of the area, its top
  // edge on the area's top edge, `height` tall.
  static kit::RectTransform ContentRect(float height);

  // Past this many canvas units a press is a drag, not a tap.
  static constexpr float kDragSlop = 16.0f;

  // Culls, places the thumb and follows the engine's pointer.
  void Update(float deltaSeconds) override;
  void OnDestroy() override { ReleaseHeldButton(); }
  // This frame's pointer, after `ui` has processed it.
  void HandlePointer(const kit::Pointer& pointer, kit::UiSystem& ui);

  kit::GameObject* Content() const { return _content; }
  float ContentHeight() const;
  // Keeps the width the content had.
  void SetContentHeight(float height);
  void SetVerticalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const;
  // Scrolls by `delta` canvas units (positive shows rows further down).
  void ScrollBy(float delta);
  // Canvas units scrolled: 0 at the top, positive when scrolled down.
  float Offset() const;
  // Scrolls to `offset` (see Offset), kept within the content.
  void ScrollTo(float offset);
  void ScrollToTop() { ScrollTo(0); }
  // While disabled a drag does not scroll (rows are still culled).
  void SetScrollEnabled(bool on);
  bool ScrollEnabled() const { return _scrollEnabled; }
  // Whether a row of the content is on show (not culled).
  static bool IsRowShown(const kit::GameObject& row);
  // A scroll bar's thumb in this object's tree (may be null): it is kept
  // along the area's right edge, as tall as the part of the content on show
  // and where that part is, and hidden while the content fits.
  void SetThumb(kit::GameObject* thumb) { _thumb = thumb; }

 private:
  bool StartsOnArea(const kit::GameObject* hit) const;
  void Drag(float pointerY, float canvasScale);
  void ReleaseHeldButton();
  float ViewportHeight() const;
  float MaxOffset() const;
  void Cull();
  void PlaceThumb();
  static void ShowRow(kit::GameObject& row, bool shown);

  kit::GameObject* _content;
  kit::GameObject* _thumb = nullptr;
  bool _scrollEnabled = true;
  bool _dragging = false;
  bool _dragged = false;
  float _pressPointerY = 0;
  float _lastPointerY = 0;
  // The button the drag started on, kept from clicking until the release.
  std::weak_ptr<kit::GameObject> _pressedButton;
  std::weak_ptr<kit::GameObject> _heldButton;
};

}  // namespace zorbel
