#pragma once
// A renderer that draws nothing: for unit tests and runs without GL. It
// counts the calls of each frame (LastFrameStats) and measures text with a
// fixed estimate: half an em for ASCII characters, a full em for others.
#include <map>

#include "kit/render/renderer.h"

namespace kit {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(Vec2 viewport = {540, 960}) : viewport_(viewport) {}

  void SetViewportSize(Vec2 viewport) { viewport_ = viewport; }
  void BeginFrame(Color clear) override;
  void EndFrame() override;
  Vec2 ViewportSize() const override { return viewport_; }

  void DrawSphere(Vec3 center, float radius, Color color, float alpha = 1.0f) override;
  void DrawPolyline(std::span<const Vec3> points, float width, Color color) override;
  void DrawParticles(std::span<const Particle> particles) override;

  void BeginUi() override {}
  void DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline = std::nullopt) override;
  void DrawImage(Rect rect, TextureId texture, Color tint = {}, float fill_amount = 1.0f) override;
  void DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;

  TextureId LoadTexture(const std::string& path) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
  void DestroyTexture(TextureId texture) override { textures_.erase(texture); }
  Vec2 TextureSize(TextureId texture) const override;

  // No pixels to write: always false.
  bool Screenshot(const std::string& path) override;
  const FrameStats& LastFrameStats() const override { return last_; }

 private:
  Vec2 viewport_;
  FrameStats current_;
  FrameStats last_;
  std::map<TextureId, Vec2> textures_;
  TextureId next_texture_ = 1;
};

}  // namespace kit
