#pragma once
// Lays out, draws and hit-tests every Canvas of the loaded scenes, and turns
// pointer presses into button clicks. A press that starts on a raycast
// target belongs to the UI for its whole duration: IsPointerOverUi() tells
// the board to ignore it.
#include <memory>
#include <string>
#include <vector>

#include "kit/input/pointer.h"
#include "kit/math/vec.h"
#include "kit/scene/scene_manager.h"

namespace kit {

class Renderer;
class UiElement;
class Button;

struct UiNodeInfo {
  std::string name;
  Rect rect;  // window pixels
  std::string text;
  bool disabled = false;  // the button looks disabled (Button::looksDisabled)
  int order = 0;          // sortingOrder of its canvas
  bool reachable = true;  // a tap at its centre reaches it (nothing drawn over it takes the tap)
};

// A visible text node as laid out now (for automation and tests).
struct UiTextInfo {
  std::string name;
  Rect rect;  // window pixels
  std::string text;
  int lines = 0;
  float widest = 0;  // window pixels, the widest line with its indent
  float height = 0;  // window pixels, of the text block
  float size = 0;    // window pixels, the em height it is drawn at
  bool wrap = false;
};

class UiSystem {
 public:
  explicit UiSystem(SceneManager& scenes = SceneManager::Main()) : scenes_(&scenes) {}

  // Recomputes every element's rectangle for a window of `window` pixels.
  void Layout(Vec2 window);
  void Draw(Renderer& renderer) const;
  // Lets every visible element start what its next draw needs (after Layout).
  void Prepare(Renderer& renderer) const;
  // Feeds this frame's pointer state (after Layout).
  void ProcessPointer(const Pointer& pointer);

  bool IsPointerOverUi() const { return press_on_ui_; }
  // The topmost raycast target at a window pixel, or nullptr.
  GameObject* HitTest(Vec2 window_pixel) const;
  // The same, looking through everything under `beneath` (an overlay that
  // asks what lies under it).
  GameObject* HitTestBeneath(Vec2 window_pixel, const GameObject& beneath) const;
  Button* ButtonAt(Vec2 window_pixel) const;

  // Visible, interactable buttons with their texts, in draw order.
  std::vector<UiNodeInfo> InteractiveNodes() const;
  // Every visible text with its layout, in draw order.
  std::vector<UiTextInfo> TextNodes(Renderer& renderer) const;
  // Window-pixel rectangle of a laid-out object, if it was drawn this frame.
  std::optional<Rect> WindowRectOf(const GameObject* obj) const;
  std::optional<Rect> WindowRectOf(const std::string& name) const;

  float CanvasScale() const { return scale_; }  // window pixels per canvas unit
  Vec2 CanvasSize() const { return canvas_size_; }
  Vec2 CanvasToWindow(Vec2 p) const { return p * scale_; }
  Vec2 WindowToCanvas(Vec2 p) const { return p * (1.0f / scale_); }

 private:
  // Entries live from one layout to the next; objects may be destroyed in
  // between (a scene unloaded, a popup removed), so every use checks `ref`.
  struct Entry {
    GameObject* object;
    std::weak_ptr<GameObject> ref;  // empty for an object no shared_ptr owns (tests)
    bool owned;
    int order;          // sortingOrder of its canvas
    Rect rect;          // canvas units, after scaling
    float alpha;        // with the element's own alpha
    float group_alpha;  // of the groups and elements above only
    float scale;        // of the node and its parents (vertical)
    bool visible;
    bool hittable;      // raycast target under groups that block raycasts
    bool interactable;  // no group above turned interaction off
  };
  void Visit(GameObject& obj, Vec2 offset, Vec2 scale, const Rect& parent_layout, float alpha, bool blocks,
             bool interactable);
  static std::string TextUnder(const GameObject& obj);
  // Every enabled element of the visible, live entries, in draw order.
  template <class Fn>
  void ForEachDrawnElement(Fn visit) const;
  static bool Live(const Entry& e) { return (!e.owned || !e.ref.expired()) && !e.object->IsDestroyed(); }
  SceneManager* scenes_;
  std::vector<Entry> entries_;
  float scale_ = 1.0f;
  Vec2 canvas_size_{1080.0f, 1920.0f};
  Rect window_{0, 0, 1080.0f, 1920.0f};  // in window pixels, as of the last layout
  Button* pressed_ = nullptr;
  std::weak_ptr<GameObject> pressed_object_;
  bool press_on_ui_ = false;
};

}  // namespace kit
