/*
 * Flattens the object trees under the canvases into one list of entries in draw order, and answers
 * drawing, hit tests and queries from that list. Layout must run first, as the rest sees the
 * rectangles of the last Layout. Drawing walks the list forwards and hit tests walk it backwards,
 * so what is drawn last is hit first. Entries can outlast their objects, so a walk checks Live
 * before it uses one.
 */
#include "kit/ui/ui_system.h"

#include <algorithm>

#include "kit/render/renderer.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_text.h"

namespace kit {

void UiSystem::Layout(Vec2 window) {
  window_ = {0, 0, window.x, window.y};
  scale_ = Canvas::Scale(window);
  // A 1920 x 1080 window has scale 0.5625, so it is 3413.33 units wide and this column starts at x
  // 1166.67.
  Rect full = Canvas::RootRect(window);
  canvas_size_ = {full.w, full.h};
  entries_.clear();
  struct Root {
    int order;
    int index;
    GameObject* obj;
  };
  std::vector<Root> roots;
  int index = 0;
  for (Scene* s : scenes_->AllScenes()) {
    for (auto& r : s->Roots()) {
      if (r->IsDestroyed() || !r->ActiveSelf()) continue;
      // Canvases are looked for on scene roots only; one deeper in a tree starts no root of its
      // own.
      if (auto* c = r->GetComponent<Canvas>(); c && c->enabled) roots.push_back({c->sortingOrder, index++, r.get()});
    }
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order < b.order; });
  for (auto& r : roots) {
    const std::size_t first = entries_.size();
    // The canvas object gets no entry itself; its children start unscaled in the full rectangle.
    for (auto& child : r.obj->Children()) Visit(*child, {0, 0}, {1, 1}, full, 1.0f, true, true);
    // Visit does not know the canvas, so the sorting order is filled in afterwards.
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].order = r.order;
  }
}

// `offset` and `scale` map the parent's unscaled layout space to canvas units.
void UiSystem::Visit(GameObject& obj, Vec2 offset, Vec2 scale, const Rect& parent_layout, float alpha, bool blocks,
                     bool interactable) {
  if (obj.IsDestroyed() || !obj.ActiveSelf()) return;
  // An object without a rectangle passes its parent's on, so its children are placed as if it were
  // not there.
  Rect layout = obj.HasRect() ? obj.RectOrNull()->Resolve(parent_layout) : parent_layout;
  Vec2 pivot = obj.HasRect() ? obj.RectOrNull()->pivot : Vec2{0.5f, 0.5f};
  Vec2 p{layout.x + layout.w * pivot.x, layout.y + layout.h * pivot.y};
  Vec3 k = obj.transform.localScale;
  // This node's scale about its pivot, composed with the parent's mapping.
  Vec2 child_scale{scale.x * k.x, scale.y * k.y};
  // Keeps the pivot fixed while scaling. With x 100, width 200, a centred pivot and scale 0.5
  // under an unscaled parent, p.x is 200 and the offset 100, so the node is drawn from 150 to 250,
  // still centred on 200.
  Vec2 child_offset{offset.x + scale.x * (p.x - k.x * p.x), offset.y + scale.y * (p.y - k.y * p.y)};
  Rect drawn{child_offset.x + child_scale.x * layout.x, child_offset.y + child_scale.y * layout.y,
             child_scale.x * layout.w, child_scale.y * layout.h};

  if (auto* g = obj.GetComponent<CanvasGroup>()) {
    alpha *= g->alpha;
    blocks = blocks && g->blocksRaycasts;
    interactable = interactable && g->interactable;
  }
  // Group alpha and the element's own alpha are kept apart: Draw multiplies each element's alpha
  // in itself, while children inherit the product. A group at 0.5 with an element at 0.5 stores
  // 0.5 and hands down 0.25.
  float own_alpha = alpha;
  UiElement* element = obj.GetComponent<UiElement>();
  if (element) own_alpha *= element->alpha;
  bool visible = own_alpha > 0.001f && drawn.w > 0.5f && drawn.h > 0.5f;
  bool hittable = element && element->enabled && element->raycastTarget && blocks && visible;
  std::weak_ptr<GameObject> ref = obj.weak_from_this();
  // Tells an object that never had a shared owner from one whose owner has since let it go; the
  // weak reference alone looks the same for both.
  bool owned = !ref.expired();
  entries_.push_back(
      {&obj, std::move(ref), owned, 0, drawn, own_alpha, alpha, child_scale.y, visible, hittable, interactable});
  // Children follow their parent's entry, which puts them above it in drawing and hit testing.
  for (auto& child : obj.Children()) Visit(*child, child_offset, child_scale, layout, own_alpha, blocks, interactable);
}

template <class Fn>
void UiSystem::ForEachDrawnElement(Fn visit) const {
  for (const auto& e : entries_) {
    if (!e.visible || !Live(e)) continue;
    for (auto& c : e.object->Components()) {
      auto* el = dynamic_cast<UiElement*>(c.get());
      if (el && el->enabled) visit(*el, e);
    }
  }
}

void UiSystem::Draw(Renderer& renderer) const {
  renderer.SetUiScale(scale_);
  ForEachDrawnElement([&](UiElement& el, const Entry& e) {
    if (el.ambient) renderer.SetAmbientDraws(true);
    el.DrawScaled(renderer, e.rect, e.group_alpha * el.alpha, e.scale);
    if (el.ambient) renderer.SetAmbientDraws(false);
  });
}

void UiSystem::Prepare(Renderer& renderer) const {
  renderer.SetUiScale(scale_);
  ForEachDrawnElement([&](UiElement& el, const Entry& e) { el.Prepare(renderer, e.rect, e.scale); });
}

GameObject* UiSystem::HitTest(Vec2 window_pixel) const {
  Vec2 p = WindowToCanvas(window_pixel);
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->hittable && it->rect.Contains(p) && Live(*it)) return it->object;
  }
  return nullptr;
}

// Skips `beneath` and its whole subtree by climbing from each hit towards the root, and so finds
// what would be hit without it.
GameObject* UiSystem::HitTestBeneath(Vec2 window_pixel, const GameObject& beneath) const {
  Vec2 p = WindowToCanvas(window_pixel);
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->hittable || !it->rect.Contains(p) || !Live(*it)) continue;
    bool under = false;
    for (const GameObject* o = it->object; o && !under; o = o->Parent()) under = o == &beneath;
    if (!under) return it->object;
  }
  return nullptr;
}

Button* UiSystem::ButtonAt(Vec2 window_pixel) const {
  GameObject* hit = HitTest(window_pixel);
  bool interactable = false;
  for (auto& e : entries_)
    if (e.object == hit) interactable = e.interactable;
  // The flag comes from the hit entry, so a CanvasGroup between the button and the hit child
  // counts too. With no hit it stays false.
  if (!interactable) return nullptr;
  for (GameObject* o = hit; o; o = o->Parent()) {
    // The nearest button decides: a disabled one ends the search instead of passing the tap to an
    // outer button.
    if (auto* b = o->GetComponent<Button>()) return b->enabled && b->interactable ? b : nullptr;
  }
  return nullptr;
}

void UiSystem::ProcessPointer(const Pointer& pointer) {
  if (pointer.WentDown()) {
    press_on_ui_ = HitTest(pointer.Position()) != nullptr;
    pressed_ = ButtonAt(pointer.Position());
    pressed_object_ = pressed_ ? pressed_->gameObject().weak_from_this() : std::weak_ptr<GameObject>();
    if (pressed_) pressed_->SetPressed(true);
  }
  // Must come before the release is handled, so that a button destroyed during the press is
  // dropped without being touched.
  if (pressed_) {
    auto held = pressed_object_.lock();
    if (!held || held->IsDestroyed()) {
      pressed_ = nullptr;
      pressed_object_.reset();
    }
  }
  if (pointer.WentUp()) {
    Button* released_on = ButtonAt(pointer.Position());
    Button* pressed = pressed_;
    // Cleared before Click, whose handlers may run any code, so they find no press still pending.
    pressed_ = nullptr;
    pressed_object_.reset();
    if (pressed) {
      pressed->SetPressed(false);
      if (released_on == pressed) pressed->Click();
    }
  }
  // Keeps its value through the frame of the release and falls in the next idle one.
  if (!pointer.IsHeld() && !pointer.WentUp()) press_on_ui_ = false;
}

std::string UiSystem::TextUnder(const GameObject& obj) {
  if (auto* t = obj.GetComponentInChildren<UiText>()) return t->text;
  return {};
}

namespace {

// The overlap of two rectangles, or nothing when they do not overlap.
std::optional<Rect> Intersection(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that only share an edge do not overlap, so a result has a positive size.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<UiNodeInfo> UiSystem::InteractiveNodes() const {
  std::vector<UiNodeInfo> out;
  for (const auto& e : entries_) {
    if (!Live(e)) continue;
    auto* b = e.object->GetComponent<Button>();
    if (!b || !b->enabled || !b->interactable || !e.visible || !e.interactable || !e.hittable) continue;
    // Only what the player can reach: the part inside the window (a tab
    // that runs off an edge is listed by its visible part; a panel parked
    // off-screen not at all).
    std::optional<Rect> r =
        Intersection({e.rect.x * scale_, e.rect.y * scale_, e.rect.w * scale_, e.rect.h * scale_}, window_);
    if (!r) continue;
    bool reachable = false;
    // Tests the centre of the visible part. The hit may be a label inside the button, hence the
    // climb through the parents. In a window 1080 wide at scale 1, a button from 1000 to 1200 is
    // tested at x 1040.
    for (GameObject* o = HitTest({r->x + r->w / 2, r->y + r->h / 2}); o && !reachable; o = o->Parent())
      reachable = o == e.object;
    out.push_back({e.object->Name(), *r, TextUnder(*e.object), b->looksDisabled, e.order, reachable});
  }
  return out;
}

std::vector<UiTextInfo> UiSystem::TextNodes(Renderer& renderer) const {
  std::vector<UiTextInfo> out;
  renderer.SetUiScale(scale_);
  for (const auto& e : entries_) {
    if (!e.visible || !Live(e)) continue;
    for (auto& c : e.object->Components()) {
      auto* t = dynamic_cast<UiText*>(c.get());
      // The entry's visibility does not cover the text's colour, so a text with colour alpha 0 is
      // left out here.
      if (!t || !t->enabled || t->text.empty() || e.group_alpha * t->alpha * t->style.color.a <= 0.001f) continue;
      Rect r{e.rect.x * scale_, e.rect.y * scale_, e.rect.w * scale_, e.rect.h * scale_};
      if (!Intersection(r, window_)) continue;  // off-screen: nobody reads it
      const UiText::Layout& layout = t->LayoutIn(renderer, e.rect, e.scale);
      // Layout sizes are in canvas units; the scale turns them into window pixels like the
      // rectangle.
      out.push_back({e.object->Name(), r, t->text, static_cast<int>(layout.lines.size()), layout.widest * scale_,
                     layout.height * scale_, layout.style.pixel_size * scale_, t->wrap});
    }
  }
  return out;
}

// Compares addresses without using the object, and answers for hidden entries too.
std::optional<Rect> UiSystem::WindowRectOf(const GameObject* obj) const {
  for (const auto& e : entries_)
    if (e.object == obj) return Rect{e.rect.x * scale_, e.rect.y * scale_, e.rect.w * scale_, e.rect.h * scale_};
  return std::nullopt;
}

// Takes the first live, visible entry of that name in draw order.
std::optional<Rect> UiSystem::WindowRectOf(const std::string& name) const {
  for (const auto& e : entries_)
    if (Live(e) && e.visible && e.object->Name() == name) return WindowRectOf(e.object);
  return std::nullopt;
}

}  // namespace kit
