#pragma once
// The OpenGL ES 3.0 renderer: instanced lit spheres, camera-facing polylines
// and particles, then a UI pass of rounded panels, images and SDL2_ttf text.
// Works the same on a desktop window and on the headless offscreen surface.
//
// Lifetime: made after its Window (whose GL context must be current) and
// destroyed before it. Main-thread only.
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "kit/platform/window.h"
#include "kit/render/image.h"
#include "kit/render/renderer.h"

namespace kit {

class TextRasterizer;

struct GlRendererConfig {
  // Noto Sans CJK collections; face 0 is the Japanese-first "JP" face.
#ifdef __EMSCRIPTEN__
  // Packed with the page (ZORBEL_WEB_FONTS): the collections, or the JP faces
  // cut down to what the game shows.
  std::string regular_font = "/fonts/regular";
  std::string bold_font = "/fonts/bold";
#else
  std::string regular_font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  std::string bold_font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
#endif
  int font_face_index = 0;
  // Bounds of the rendered-text cache (least recently used texts go first).
  std::size_t text_cache_entries = 128;
  std::size_t text_cache_bytes = 8u << 20;  // bytes of RGBA texture memory
  // Where linked programs are kept between runs (see GlProgramCache); empty:
  // every run compiles them.
  std::string program_cache_dir;
  // The fonts, when OpenFontsAhead began opening them already; otherwise
  // Create opens them itself.
  std::shared_future<std::shared_ptr<TextRasterizer>> fonts;
};

class GlRenderer final : public Renderer {
 public:
  // nullptr and *error (when given) if shaders or fonts cannot be set up.
  // Missing fonts are not fatal: text is then skipped with one log line.
  static std::unique_ptr<GlRenderer> Create(Window& window, const GlRendererConfig& config = {},
                                            std::string* error = nullptr);
  ~GlRenderer() override;
  // Opening the fonts needs no GL context: a start begins it on a thread of
  // its own before the window and its context are made (which take far
  // longer) and hands the result to Create in `fonts`.
  static std::shared_future<std::shared_ptr<TextRasterizer>> OpenFontsAhead(const GlRendererConfig& config);

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  Vec2 ViewportSize() const override;

  void DrawSphere(Vec3 center, float radius, Color color, float alpha = 1.0f) override;
  void DrawPolyline(std::span<const Vec3> points, float width, Color color) override;
  void DrawParticles(std::span<const Particle> particles) override;

  void BeginUi() override;
  void DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline = std::nullopt) override;
  void DrawImage(Rect rect, TextureId texture, Color tint = {}, float fill_amount = 1.0f) override;
  void DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  std::vector<TextLine> LayoutText(std::string_view utf8, const TextStyle& style) override;
  // Runs on a thread of its own from the next BeginFrame, beside the frame's
  // world drawing; BeginUi and the text functions wait for it.
  void QueueUiWork(std::function<void()> work) override;
  bool UiWorkQueued() const override;
  void PrepareText(std::string_view utf8, const TextStyle& style) override;
  void SetUiScale(float window_pixels_per_unit) override;

  TextureId LoadTexture(const std::string& path) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
  void DestroyTexture(TextureId texture) override;
  Vec2 TextureSize(TextureId texture) const override;

  bool Screenshot(const std::string& path) override;
  std::optional<std::string> ScreenshotPng() override;
  const FrameStats& LastFrameStats() const override;

  // Entries and bytes held by the text cache now.
  std::size_t CachedTexts() const;
  std::size_t CachedTextBytes() const;

 private:
  struct Impl;
  // The last finished frame read back, top row first; nullopt before one.
  std::optional<Image> LastFrame();
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
