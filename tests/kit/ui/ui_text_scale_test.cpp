#include <gtest/gtest.h>

#include <vector>

#include "kit/render/renderer.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_system.h"
#include "kit/ui/ui_text.h"

namespace kit {
namespace {

// Keeps the size of every text drawn; draws nothing. Texts are measured by
// the renderer's estimate, their line boxes 1.45 em high.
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
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
    float lines = static_cast<float>(LayoutText(utf8, style).size());
    return {0, style.pixel_size * (1.45f + (lines - 1) * style.line_spacing)};
  }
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

// Measured by the renderer's estimate (half an em for ASCII, an em otherwise).
TEST(UiText, NoLineIsLaidOutWiderThanItsBox) {
  SceneManager scenes;
  scenes.Register("Ui", [](Scene&) {});
  scenes.LoadScene("Ui");
  scenes.Update(0);
  GameObject* canvas = scenes.ActiveScene()->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto add = [&](const char* name, const char* text, bool wrap) {
    GameObject* node = canvas->CreateChild(name);
    node->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 300});
    node->AddComponent<UiText>(text, 40.0f, Color{1, 1, 1, 1})->wrap = wrap;
  };
  add("Short", "OK", false);
  add("Label", "a label too long", false);                     // 320 wide
  add("Sentence", "a label far too long for its box", false);  // 640 wide
  add("Message", "※通信エラーが発生しました。電波の良いところで、もう一度お試しください。", true);

  UiSystem ui(scenes);
  ui.Layout({1080, 1920});
  TextSizeRenderer renderer;
  ui.Draw(renderer);
  std::vector<UiTextInfo> texts = ui.TextNodes(renderer);
  ASSERT_EQ(texts.size(), 4u);
  for (const UiTextInfo& t : texts) EXPECT_LE(t.widest, t.rect.w) << t.name;
  // A text that fits keeps its size and is drawn at the size it was laid out at.
  EXPECT_EQ(texts[0].size, 40.0f);
  EXPECT_EQ(renderer.sizes, (std::vector<float>{texts[0].size, texts[1].size, texts[2].size, texts[3].size}));
  // Too wide: drawn smaller on one line, just fitting.
  EXPECT_EQ(texts[1].lines, 1);
  EXPECT_GT(texts[1].widest, 0.9f * texts[1].rect.w);
  // Far too wide: wrapped at the smallest size.
  EXPECT_FLOAT_EQ(texts[2].size, 40.0f * UiText::kMinFitScale);
  EXPECT_GT(texts[2].lines, 1);
  // Wrapped beyond the box's height (eight lines, 408 high at 40): drawn smaller until it fits.
  EXPECT_LT(texts[3].size, 40.0f);
  EXPECT_LE(texts[3].height, texts[3].rect.h);
}

}  // namespace
}  // namespace kit
