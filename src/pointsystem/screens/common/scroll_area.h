#pragma once
// A vertical scroll area of the screens: its content (a child, top-anchored)
// follows a drag that starts inside the area, within the content's height.
// The UI pass does not clip, so rows of the content (its direct children)
// that are not wholly inside the area are faded out and made untouchable.
// A press that turns into a drag does not click the button it began on.
#include <memory>

#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace kit {
class Button;
}

namespace zorbel::screens {

class ScrollArea : public kit::Component {
 public:
  static constexpr float kDragSlop = 16.0f;  // canvas units

  explicit ScrollArea(kit::GameObject* content) : _content(content) {}
  // Placement of a content of `height` at the area's top.
  static kit::RectTransform ContentRect(float height);

  void Update(float deltaSeconds) override;
  void SetContentHeight(float height);
  float ContentHeight() const;
  float Offset() const;  // 0 at the top, positive when scrolled down
  void ScrollTo(float offset);
  void ScrollToTop() { ScrollTo(0); }
  void SetScrollEnabled(bool on) { _scrollEnabled = on; }
  bool ScrollEnabled() const { return _scrollEnabled; }
  kit::GameObject* Content() const { return _content; }
  // Whether a row is inside the area (not faded out).
  static bool IsRowShown(const kit::GameObject& row);

 private:
  float ViewportHeight() const;
  void Cull();
  void EndDrag();

  kit::GameObject* _content;
  bool _scrollEnabled = true;
  bool _pressed = false;
  bool _dragging = false;
  float _pressY = 0;
  float _pressOffset = 0;
  std::weak_ptr<kit::GameObject> _heldButton;
};

}  // namespace zorbel::screens
