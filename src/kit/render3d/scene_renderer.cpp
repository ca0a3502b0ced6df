/*
 * Draws a frame in a fixed order: flat shapes behind the spheres, the spheres, flat shapes in
 * front, then the overlays in canvas units and the interface on top. One list of live, active
 * objects, gathered at the start, feeds each of these passes. Its shared pointers keep the objects
 * alive until the frame ends, so the passes can hold plain pointers to them. World positions
 * become canvas positions only after the renderer has switched to its UI pass.
 */
#include "kit/render3d/scene_renderer.h"

#include <algorithm>
#include <optional>

#include "kit/render3d/renderers.h"
#include "kit/render3d/world_image.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"

namespace kit {
namespace {

// Gathers the objects of each scene first, then appends to `out` those that are neither destroyed
// nor inactive through a parent; `out` is not cleared.
void CollectActive(const SceneManager& scenes, std::vector<std::shared_ptr<GameObject>>& out) {
  std::vector<std::shared_ptr<GameObject>> all;
  for (Scene* s : scenes.AllScenes()) s->CollectObjects(all);
  for (auto& o : all)
    if (!o->IsDestroyed() && o->ActiveInHierarchy()) out.push_back(o);
}

// The largest axis by size, whatever its sign: a mirrored scale of (-2, 1, 1) gives 2.
float MaxScale(Vec3 s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }

}  // namespace

// Returns null when no active object has an enabled camera. The pointer belongs to the component,
// so it is good only while that object lives; in Render, `objs` sees to that.
const CameraComponent* SceneRenderer::FindCamera(const SceneManager& scenes) {
  std::vector<std::shared_ptr<GameObject>> objs;
  CollectActive(scenes, objs);
  const CameraComponent* best = nullptr;
  for (auto& o : objs) {
    auto* c = o->GetComponent<CameraComponent>();
    if (c && c->enabled && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

void SceneRenderer::Render(Renderer& renderer, const SceneManager& scenes, const UiSystem& ui) {
  std::vector<std::shared_ptr<GameObject>> objs;
  CollectActive(scenes, objs);
  const CameraComponent* cam = FindCamera(scenes);
  // A label's style at its object's scale; nullopt when it is not drawn.
  auto labelStyle = [](const GameObject& o, const WorldLabel* label) -> std::optional<TextStyle> {
    if (!label || !label->enabled || label->text.empty()) return std::nullopt;
    TextStyle st = label->style;
    st.h_align = HAlign::Center;
    st.v_align = VAlign::Middle;
    // A reference scale of zero or less counts as 1, which avoids dividing by zero. An object at
    // scale 3 with reference 2 gives k = 1.5, so 24 pixel text is drawn at 36.
    float k = MaxScale(o.WorldScale()) / (label->referenceScale > 0 ? label->referenceScale : 1);
    st.pixel_size *= k;
    if (st.pixel_size < 1) return std::nullopt;
    return st;
  };
  // When the interface has text work to do ahead (a new screen), the
  // labels' texts join it.
  if (renderer.UiWorkQueued()) {
    for (auto& o : objs) {
      auto* label = o->GetComponent<WorldLabel>();
      // Uses the same labelStyle as the drawing below, so the text is prepared at the size it will
      // be drawn. The job copies the text and style because it may outlive this loop; the renderer
      // is held by reference.
      if (std::optional<TextStyle> st = labelStyle(*o, label))
        renderer.QueueUiWork([&renderer, text = label->text, st = *st] { renderer.PrepareText(text, st); });
    }
  }
  renderer.BeginFrame(cam ? cam->clearColor : Color{0.1f, 0.1f, 0.15f, 1});
  if (cam) renderer.SetCamera(cam->camera);
  // Lines and particles in scene order: those behind the spheres first.
  auto drawFlat = [&](bool behind) {
    for (auto& o : objs) {
      if (auto* l = o->GetComponent<LineRenderer>();
          l && l->enabled && l->behindSpheres == behind && l->points.size() >= 2) {
        renderer.DrawPolyline(l->points, l->width, l->color);
      }
      if (auto* p = o->GetComponent<ParticleCloud>();
          p && p->enabled && p->behindSpheres == behind && !p->particles.empty()) {
        renderer.DrawParticles(p->particles);
      }
    }
  };
  drawFlat(true);
  for (auto& o : objs) {
    if (auto* s = o->GetComponent<SphereRenderer>(); s && s->enabled) {
      // One radius for the whole sphere, so an uneven scale keeps it round: radius 0.5 at scale
      // (2, 1, 1) draws radius 1.
      renderer.DrawSphere(o->WorldPosition(), s->radius * MaxScale(o->WorldScale()), s->color, s->alpha);
    }
  }
  drawFlat(false);
  renderer.BeginUi();
  renderer.SetUiScale(ui.CanvasScale());
  // What is drawn over the world around a projected position (panels, then
  // the label, then the picture), object by object from the farthest to the
  // nearest, so a nearer object's overlay covers a farther one's.
  struct Overlay {
    GameObject* object;
    WorldPanels* marks;
    WorldLabel* label;
    WorldImage* image;
    float distance;
  };
  std::vector<Overlay> overlays;
  // Without a camera: in scene order.
  Vec3 eye = cam ? cam->camera.position : Vec3{};
  for (auto& o : objs) {
    auto* marks = o->GetComponent<WorldPanels>();
    auto* label = o->GetComponent<WorldLabel>();
    auto* image = o->GetComponent<WorldImage>();
    if (!marks && !label && !image) continue;
    // Components are listed even when disabled; the drawing loop below checks that for each one.
    overlays.push_back({o.get(), marks, label, image, cam ? (o->WorldPosition() - eye).Length() : 0.0f});
  }
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const Overlay& a, const Overlay& b) { return a.distance > b.distance + 1e-4f; });
  for (const Overlay& ov : overlays) {
    GameObject& o = *ov.object;
    // The projection gives window coordinates, while the UI pass draws in canvas units, hence the
    // second conversion.
    Vec2 at = ui.WindowToCanvas(renderer.WorldToScreen(o.WorldPosition()));
    if (WorldPanels* marks = ov.marks; marks && marks->enabled && !marks->panels.empty()) {
      float k = MaxScale(o.WorldScale()) / (marks->referenceScale > 0 ? marks->referenceScale : 1);
      for (const WorldPanels::Panel& p : marks->panels) {
        // The offset names the panel's centre, so half the size is taken off before scaling. With
        // `at` (100, 100), offset (10, 0), size (20, 20) and k = 2 the corner is (100, 80) and the
        // side 40, centred on (120, 100).
        Rect r{at.x + (p.offset.x - p.size.x * 0.5f) * k, at.y + (p.offset.y - p.size.y * 0.5f) * k, p.size.x * k,
               p.size.y * k};
        // Scales a copy: changing the component's own outline would multiply its width again each
        // frame.
        std::optional<Outline> outline = p.outline;
        if (outline) outline->width *= k;
        renderer.DrawPanel(r, p.cornerRadius * k, p.fill, outline);
      }
    }
    if (std::optional<TextStyle> st = labelStyle(o, ov.label)) renderer.DrawText(ov.label->text, at, *st);
    // A picture faded to almost nothing is skipped altogether.
    if (WorldImage* image = ov.image;
        image && image->enabled && image->texture != kNoTexture && image->tint.a > 0.001f) {
      float k = MaxScale(o.WorldScale()) / (image->referenceScale > 0 ? image->referenceScale : 1);
      float side = image->size * k;
      if (side >= 1) renderer.DrawImage({at.x - side / 2, at.y - side / 2, side, side}, image->texture, image->tint);
    }
  }
  ui.Draw(renderer);
  renderer.EndFrame();
}

}  // namespace kit
