#pragma once
// Draw on demand: a renderer that writes down a frame's draws instead of
// drawing them, so the frame loop can tell whether the picture would differ
// from the one shown and skip drawing and presenting it when it would not.
//
// The picture a frame makes is a function of its draws and their arguments
// (the clear colour, the camera, the viewport, every sphere, line, particle,
// panel, image and text in order) and of the textures they name. So a frame
// whose list equals the last drawn frame's byte for byte, with no texture
// made or destroyed since, shows the same picture: whatever made it so (a
// sleeping physics body, a finished tween, an element whose Draw reads the
// clock) needs no flag of its own. Texts are measured, laid out and prepared
// by the target at once (they draw nothing); textures are made by it too.
//
// Draws marked ambient (SetAmbientDraws: a tutorial finger over a still
// board) are slow, small motions: a frame that differs from the shown one in
// their bytes alone is drawn only every kAmbientEvery-th frame (20 a second
// at 60), a third of the cost, while anything else that changes is drawn at
// once. A screenshot draws a frame left waiting first, so it always shows
// the current picture.
//
// A frame: BeginFrame .. EndFrame record. A frame that will be drawn anyway
// (the first, one after a texture changed, one with interface work queued)
// and one whose 3D pass already differs when its interface begins are drawn
// into the target as they go, so the target's interface work still runs
// beside its world drawing; any other is compared at EndFrame and drawn there
// when it differs. An undrawn frame leaves the target's last frame (its
// screenshot and stats) as it is: the same picture.
//
// Lifetime: wraps a target that outlives it. Main-thread only, as the target;
// the text functions may be called from queued interface work, as the
// target's.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kit/render/renderer.h"

namespace kit {

class FrameRecorder final : public Renderer {
 public:
  explicit FrameRecorder(Renderer& target) : target_(&target) {}

  static constexpr int kAmbientEvery = 3;

  // Whether the last frame (up to its EndFrame) was drawn into the target.
  bool DrewLastFrame() const { return drew_; }
  // The next frame is drawn whatever it holds (a lost surface).
  void Invalidate() { invalid_ = true; }
  // Frames drawn into the target, and frames recorded and left undrawn.
  std::uint64_t DrawnFrames() const { return drawn_; }
  std::uint64_t SkippedFrames() const { return skipped_; }

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  Vec2 ViewportSize() const override { return target_->ViewportSize(); }

  void DrawSphere(Vec3 center, float radius, Color color, float alpha = 1.0f) override;
  void DrawPolyline(std::span<const Vec3> points, float width, Color color) override;
  void DrawParticles(std::span<const Particle> particles) override;

  void BeginUi() override;
  void SetUiScale(float window_pixels_per_unit) override;
  void DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline = std::nullopt) override;
  void DrawImage(Rect rect, TextureId texture, Color tint = {}, float fill_amount = 1.0f) override;
  void DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override { return target_->MeasureText(utf8, style); }
  std::vector<TextLine> LayoutText(std::string_view utf8, const TextStyle& style) override {
    return target_->LayoutText(utf8, style);
  }

  void QueueUiWork(std::function<void()> work) override { target_->QueueUiWork(std::move(work)); }
  bool UiWorkQueued() const override { return target_->UiWorkQueued(); }
  void PrepareText(std::string_view utf8, const TextStyle& style) override { target_->PrepareText(utf8, style); }

  TextureId LoadTexture(const std::string& path) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
  void DestroyTexture(TextureId texture) override;
  Vec2 TextureSize(TextureId texture) const override { return target_->TextureSize(texture); }

  void SetAmbientDraws(bool ambient) override;

  // Draws the last recorded frame when it was left waiting (ambient changes
  // only); true when it drew.
  bool DrawWaitingFrame();
  bool Screenshot(const std::string& path) override {
    DrawWaitingFrame();
    return target_->Screenshot(path);
  }
  std::optional<std::string> ScreenshotPng() override {
    DrawWaitingFrame();
    return target_->ScreenshotPng();
  }
  const FrameStats& LastFrameStats() const override { return target_->LastFrameStats(); }

 private:
  enum class Op : std::uint8_t;
  template <class T>
  void Put(const T& value);
  void PutOp(Op op);
  void PutBytes(const void* data, std::size_t size);
  // Writes the camera down when a 3D draw or the 3D pass's end would see a
  // different one than the last written.
  void NoteCamera();
  // From now on this frame goes to the target: what was recorded so far, and
  // each draw as it comes.
  void StartDrawing();
  // Hands the target what was recorded since the last hand-over.
  void Flush();
  // The frame differs from the shown one only inside ambient draws.
  bool OnlyAmbientChanged() const;
  void Drawn();

  Renderer* target_;
  std::vector<std::byte> frame_;  // this frame's draws
  std::vector<std::byte> shown_;  // the last drawn frame's
  std::vector<Vec3> scratch_points_;  // Flush's copies, kept for their capacity
  std::vector<Particle> scratch_particles_;
  Camera noted_camera_;
  bool camera_noted_ = false;
  using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;  // [begin, end) of frame bytes
  Ranges frame_ambient_;
  Ranges shown_ambient_;
  bool in_ambient_ = false;
  bool waiting_ = false;  // the last recorded frame differs and was not drawn
  int frames_since_drawn_ = 0;
  std::size_t flushed_ = 0;  // bytes of frame_ handed to the target
  bool in_frame_ = false;
  bool drawing_ = false;  // this frame goes to the target
  bool drew_ = false;
  bool invalid_ = true;  // nothing drawn yet
  std::uint64_t drawn_ = 0;
  std::uint64_t skipped_ = 0;
};

}  // namespace kit
