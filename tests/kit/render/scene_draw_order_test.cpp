// The draw order of the scene. The 3D pass: lines and particles marked behind
// the spheres, then the spheres, then the other lines and particles, each
// group in scene order. The UI pass: world panels, then world labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/render3d/renderers.h"
#include "kit/render3d/scene_renderer.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_system.h"

namespace kit {
namespace {

// Records the 3D draws by the colour's red channel (the test's tag).
class RecordingRenderer : public Renderer {
 public:
  std::vector<std::string> draws;
  std::vector<std::string> ui;  // panels and texts of the UI pass
  std::vector<Rect> panels;
  void BeginFrame(Color) override {}
  void EndFrame() override {}
  Vec2 ViewportSize() const override { return {540, 960}; }
  void DrawSphere(Vec3, float, Color color, float) override { draws.push_back("sphere" + Tag(color)); }
  void DrawPolyline(std::span<const Vec3>, float, Color color) override { draws.push_back("line" + Tag(color)); }
  void DrawParticles(std::span<const Particle> p) override { draws.push_back("particles" + Tag(p[0].color)); }
  void BeginUi() override {}
  void DrawPanel(Rect r, float, Color, std::optional<Outline> outline) override {
    panels.push_back(r);
    ui.push_back(outline ? "ring" + std::to_string(static_cast<int>(outline->width)) : "panel");
  }
  void DrawImage(Rect, TextureId, Color, float) override {}
  void DrawText(std::string_view text, Vec2, const TextStyle&) override { ui.push_back(std::string(text)); }
  Vec2 MeasureText(std::string_view, const TextStyle&) override { return {}; }
  TextureId LoadTexture(const std::string&) override { return kNoTexture; }
  TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return kNoTexture; }
  void DestroyTexture(TextureId) override {}
  Vec2 TextureSize(TextureId) const override { return {}; }
  bool Screenshot(const std::string&) override { return false; }
  const FrameStats& LastFrameStats() const override { return stats_; }

 private:
  static std::string Tag(Color c) { return std::to_string(static_cast<int>(c.r * 10 + 0.5f)); }
  FrameStats stats_;
};

TEST(SceneRenderer, DrawsWhatIsBehindTheSpheresFirst) {
  SceneManager scenes;
  scenes.Register("Set", [](Scene& scene) {
    auto line = [&](const char* name, float tag, bool behind) {
      auto* l = scene.CreateObject(name)->AddComponent<LineRenderer>();
      l->points = {{0, 0, 0}, {1, 0, 0}};
      l->color = {tag, 0, 0, 1};
      l->behindSpheres = behind;
    };
    line("Front", 0.1f, false);
    line("Backdrop", 0.2f, true);
    scene.CreateObject("Ball")->AddComponent<SphereRenderer>()->color = {0.3f, 0, 0, 1};
    auto* glow = scene.CreateObject("Glow")->AddComponent<ParticleCloud>();
    glow->particles = {{{0, 0, 0}, 1, {0.4f, 0, 0, 1}}};
    glow->behindSpheres = true;
    line("Floor", 0.5f, true);
  });
  scenes.LoadScene("Set");
  scenes.Update(0);
  UiSystem ui(scenes);
  RecordingRenderer renderer;
  SceneRenderer::Render(renderer, scenes, ui);
  EXPECT_EQ(renderer.draws, (std::vector<std::string>{"line2", "particles4", "line5", "sphere3", "line1"}));
}

// The marks around objects go under every label (a number stays on top of
// its own ball's mark and of a neighbour's), centred on the object's
// projected position and grown with its world scale.
TEST(SceneRenderer, DrawsEachObjectsPanelsUnderItsLabelFarthestFirstAndScalesThemWithTheObject) {
  SceneManager scenes;
  scenes.Register("Set", [](Scene& scene) {
    scene.CreateObject("Camera")->AddComponent<CameraComponent>();  // at z = -10, looking along +z
    // The near badge is made first; the two far balls at one depth keep their order.
    GameObject* badge = scene.CreateObject("Badge");
    badge->transform.localPosition = {0, 0, -1};
    badge->AddComponent<WorldLabel>()->text = "near";
    badge->AddComponent<WorldPanels>()->panels = {{{0, 0}, {20, 20}, 10, {}, Outline{{}, 1}}};
    for (float scale : {1.0f, 2.0f}) {
      GameObject* ball = scene.CreateObject("Ball");
      ball->transform.localScale = {scale, scale, scale};
      ball->AddComponent<WorldLabel>()->text = "n";
      ball->AddComponent<WorldPanels>()->panels = {{{10, 0}, {20, 20}, 10, {}, Outline{{}, 3}}};
    }
  });
  scenes.LoadScene("Set");
  scenes.Update(0);
  UiSystem ui(scenes);
  RecordingRenderer renderer;
  SceneRenderer::Render(renderer, scenes, ui);
  EXPECT_EQ(renderer.ui, (std::vector<std::string>{"ring3", "n", "ring6", "n", "ring1", "near"}));
  Vec2 centre = ui.WindowToCanvas(renderer.WorldToScreen({0, 0, 0}));
  ASSERT_EQ(renderer.panels.size(), 3u);
  const Rect& big = renderer.panels[1];
  EXPECT_FLOAT_EQ(big.w, 40);
  EXPECT_FLOAT_EQ(big.x + big.w / 2, centre.x + 20);
  EXPECT_FLOAT_EQ(big.y + big.h / 2, centre.y);
}

}  // namespace
}  // namespace kit
