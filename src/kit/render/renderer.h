#pragma once
// What the scene tree draws with. One frame is
//   BeginFrame(clear) -> 3D pass (spheres, polylines, particles)
//                     -> BeginUi() -> UI pass (panels, images, texts) -> EndFrame()
// Draws of the 3D pass are depth-tested against each other; the polyline and
// particles are drawn over whatever was drawn before them (a scene draws its
// backdrops, then the spheres, then lines and particles). The UI pass is drawn in call order
// over the whole 3D pass (painter's order), everything alpha-blended.
//
// Units: world units in the 3D pass; UI coordinates are window pixels times
// 1/UiScale() (set a scale of window_height / 1920 to lay out in reference
// pixels of a 1080x1920 canvas). Colours are 0..1 RGBA, alpha multiplies.
//
// Lifetime: a renderer lives inside its Window (GL) and is main-thread only.
// Texture ids stay valid until DestroyTexture or the renderer's end.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/math/vec.h"
#include "kit/render/camera.h"
#include "kit/render/text_layout.h"

namespace kit {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class FontWeight { Regular, Bold };

struct TextStyle {
  float pixel_size = 32.0f;  // UI units: the font's em height
  Color color{1, 1, 1, 1};
  HAlign h_align = HAlign::Left;  // of the text block relative to pos
  VAlign v_align = VAlign::Top;
  FontWeight weight = FontWeight::Regular;
  float max_width = 0.0f;      // UI units; > 0 wraps lines (kit/render/text_layout.h)
  float line_spacing = 1.25f;  // line advance as a multiple of pixel_size
};

struct Particle {
  Vec3 pos;
  float size = 0.1f;  // world units, diameter
  Color color;
  float edge = 1.0f;  // the soft rim's width as a share of the radius (1: fades from the centre)
};

struct Outline {
  Color color;
  float width = 2.0f;  // UI units, drawn inside the rectangle
};

// Counts of the last finished frame (EndFrame), for tests and benchmarks.
struct FrameStats {
  int draw_calls = 0;  // GL draw calls (batched spheres count once per batch)
  int spheres = 0;
  int polylines = 0;
  int particles = 0;
  int panels = 0;
  int images = 0;
  int texts = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;
  // Window size in pixels.
  virtual Vec2 ViewportSize() const = 0;

  // --- 3D pass ---------------------------------------------------------
  void SetCamera(const Camera& camera) { camera_ = camera; }
  const Camera& GetCamera() const { return camera_; }
  Vec2 WorldToScreen(Vec3 world) const { return camera_.WorldToScreen(world, ViewportSize()); }
  Ray ScreenRay(Vec2 pixel) const { return camera_.ScreenRay(pixel, ViewportSize()); }

  // Lit smooth sphere (one directional light, ambient, specular highlight).
  virtual void DrawSphere(Vec3 center, float radius, Color color, float alpha = 1.0f) = 0;
  // Thick line through the points, width in world units, facing the camera.
  virtual void DrawPolyline(std::span<const Vec3> points, float width, Color color) = 0;
  // Soft round dots facing the camera.
  virtual void DrawParticles(std::span<const Particle> particles) = 0;

  // --- UI pass ---------------------------------------------------------
  // Ends the 3D pass; later draws are UI. Called once per frame; EndFrame
  // ends the 3D pass by itself when it was not called.
  virtual void BeginUi() = 0;
  virtual void SetUiScale(float window_pixels_per_unit) {
    ui_scale_ = window_pixels_per_unit > 0 ? window_pixels_per_unit : 1.0f;
  }
  float UiScale() const { return ui_scale_; }

  // Rounded rectangle; corner_radius in UI units, clamped to half the shorter side.
  virtual void DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline = std::nullopt) = 0;
  // Texture stretched over rect, multiplied by tint. fill_amount 0..1 shows
  // only the left part (horizontal gauge fill). kNoTexture draws a plain rect.
  virtual void DrawImage(Rect rect, TextureId texture, Color tint = {}, float fill_amount = 1.0f) = 0;
  // UTF-8 text anchored at pos by the style's alignment; '\n' breaks lines.
  virtual void DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) = 0;
  // Size in UI units of the block DrawText would draw.
  virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
  // The lines DrawText would draw, indents and widths in UI units. Without a
  // font this estimates (half an em for ASCII, an em for everything else).
  virtual std::vector<TextLine> LayoutText(std::string_view utf8, const TextStyle& style) {
    float em = style.pixel_size;
    return LayoutLines(
        utf8, style.max_width, [em](std::string_view s) { return EstimateTextWidth(s, em); },
        style.h_align == HAlign::Left);
  }

  // Draws made between true and false belong to an animation meant to run
  // on a still picture (a tutorial finger, a slow glow): a renderer that
  // draws on demand shows a change of theirs alone at a lower rate
  // (kit/render/frame_recorder.h). Others ignore it.
  virtual void SetAmbientDraws(bool /*ambient*/) {}

  // --- resources -------------------------------------------------------
  // Interface work a coming frame will need (texts measured and their lines
  // rasterised, images painted), to run ahead on a thread while the frame
  // draws its world: queued work starts at the next BeginFrame and is done
  // when BeginUi returns; every text function waits for it too. The work may
  // call this renderer's text functions (MeasureText, LayoutText,
  // PrepareText) and nothing else of it. A renderer without such a thread
  // runs it at once.
  virtual void QueueUiWork(std::function<void()> work) { work(); }
  // Whether work is queued for the next frame (more may join it cheaply).
  virtual bool UiWorkQueued() const { return false; }
  // Rasterises the lines of a text as DrawText will draw them, ahead of it.
  virtual void PrepareText(std::string_view /*utf8*/, const TextStyle& /*style*/) {}

  // Loads a PNG (or any stb_image format). kNoTexture and a log line on failure.
  virtual TextureId LoadTexture(const std::string& path) = 0;
  // Texture from width*height*4 bytes of straight-alpha RGBA, top row first.
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // Size in pixels; {0, 0} for unknown ids.
  virtual Vec2 TextureSize(TextureId texture) const = 0;

  // Writes the last finished frame as a PNG. False (and a log line) on failure.
  virtual bool Screenshot(const std::string& path) = 0;
  // The last finished frame as PNG bytes, for a caller that writes them
  // itself; nullopt (and a log line) when there is none.
  virtual std::optional<std::string> ScreenshotPng() { return std::nullopt; }
  virtual const FrameStats& LastFrameStats() const = 0;

 private:
  Camera camera_;
  float ui_scale_ = 1.0f;
};

}  // namespace kit
