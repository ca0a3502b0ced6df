#include <gtest/gtest.h>

#include <vector>

#include "kit/render/renderer.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_system.h"
#include "kit/ui/ui_text.h"

namespace kit {
namespace {

// Keeps the size of every text drawn; draws nothing.
class TextSizeRenderer : public Renderer {
 public:
  std::vector<float> sizes;
  void DrawText(std::string_view, Vec2, const TextStyle& style) override { sizes.push_back(style.pixel_size); }

  void BeginFrame(Color) override {}
  void EndFrame() override {}
  Vec2 ViewportSize() const override { return {1080, 1920}; }
  void DrawSphere(Vec3, float, Color, float) override {}
  void DrawPolyline(std::span<const Vec3>, float, Color) override {}
  void DrawParticles(std::span<const Particle>) override {}
  void BeginUi() override {}
  void DrawPanel(Rect, float, Color, std::optional<Outline>) override {}
  void DrawImage(Rect, TextureId, Color, float) override {}
  Vec2 MeasureText(std::string_view, const TextStyle&) override { return {}; }
  TextureId LoadTexture(const std::string&) override { return kNoTexture; }
  TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return kNoTexture; }
  void DestroyTexture(TextureId) override {}
  Vec2 TextureSize(TextureId) const override { return {}; }
  bool Screenshot(const std::string&) override { return false; }
  const FrameStats& LastFrameStats() const override { return stats_; }

 private:
  FrameStats stats_;
};

TEST(UiText, SizeFollowsTheScaleOfItsNodeAndParents) {
  SceneManager scenes;
  scenes.Register("Ui", [](Scene&) {});
  scenes.LoadScene("Ui");
  scenes.Update(0);
  GameObject* canvas = scenes.ActiveScene()->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* row = canvas->CreateChild("Row");
  row->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {400, 100});
  row->transform.localScale = {0.5f, 0.5f, 1};
  GameObject* label = row->CreateChild("Label");
  label->Rect() = RectTransform::Fill();
  label->AddComponent<UiText>("abc", 40.0f, Color{1, 1, 1, 1});
  label->transform.localScale = {0.8f, 0.8f, 1};

  UiSystem ui(scenes);
  ui.Layout({1080, 1920});
  TextSizeRenderer renderer;
  ui.Draw(renderer);
  EXPECT_EQ(renderer.sizes, std::vector<float>{40.0f * 0.5f * 0.8f});
}

}  // namespace
}  // namespace kit
