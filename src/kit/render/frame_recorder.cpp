/*
 * Turns a frame's draws into a flat list of bytes, decides whether that list needs drawing, and
 * replays it into the target when it does. Draw methods append an op and its arguments to frame_;
 * Flush decodes from flushed_ onwards and makes the matching target calls. BeginFrame, BeginUi or
 * EndFrame may start the drawing, and from then on each draw is flushed as it is recorded. Drawn
 * makes the finished list the new shown_. The order of writes in a draw method and of reads in its
 * Flush case must stay the same.
 */
#include "kit/render/frame_recorder.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace kit {

// Every draw is its op followed by its arguments' bytes; spans and texts
// carry their length first. Padding bytes, if a struct had any, could only
// make two equal frames look different (a redraw), never the reverse.
enum class FrameRecorder::Op : std::uint8_t {
  kBegin,
  kCamera,
  kSphere,
  kPolyline,
  kParticles,
  kBeginUi,
  kUiScale,
  kPanel,
  kImage,
  kText,
};

namespace {

// Reads back what the recorder wrote, in the same order.
class Reader {
 public:
  Reader(const std::vector<std::byte>& bytes, std::size_t from)
      : at_(bytes.data() + from), end_(bytes.data() + bytes.size()) {}
  bool Done() const { return at_ >= end_; }
  template <class T>
  T Get() {
    static_assert(std::is_trivially_copyable_v<T>);
    // Ops are one byte wide, so the arguments after them can sit at any address; copying into a
    // local avoids a misaligned read.
    T value;
    std::memcpy(&value, at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  // The count is in elements, not bytes: 3 points move the reader on by 4 + 3 * sizeof(Vec3). The
  // elements are copied to `scratch` for their alignment, so the span holds until the next call
  // with the same vector.
  template <class T>
  std::span<const T> GetSpan(std::vector<T>& scratch) {
    auto n = Get<std::uint32_t>();
    scratch.resize(n);
    if (n) std::memcpy(scratch.data(), at_, n * sizeof(T));
    at_ += n * sizeof(T);
    return scratch;
  }
  // Characters need no alignment, so the view points straight into the recorded bytes and is valid
  // only while that buffer stays unchanged.
  std::string_view GetText() {
    auto n = Get<std::uint32_t>();
    std::string_view s(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    return s;
  }

 private:
  const std::byte* at_;
  const std::byte* end_;
};

}  // namespace

template <class T>
void FrameRecorder::Put(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  PutBytes(&value, sizeof(T));
}

void FrameRecorder::PutOp(Op op) { Put(op); }

void FrameRecorder::PutBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::byte*>(data);
  frame_.insert(frame_.end(), p, p + size);
}

void FrameRecorder::NoteCamera() {
  const Camera& now = GetCamera();
  // BeginFrame resets camera_noted_, so each frame's list names its own first camera and can be
  // replayed without the list before it.
  if (camera_noted_ && std::memcmp(&now, &noted_camera_, sizeof(Camera)) == 0) return;
  noted_camera_ = now;
  camera_noted_ = true;
  PutOp(Op::kCamera);
  Put(now);
}

void FrameRecorder::BeginFrame(Color clear) {
  // A frame left open is finished first, as clearing frame_ would lose its undrawn part.
  if (in_frame_) EndFrame();
  frame_.clear();
  frame_ambient_.clear();
  in_ambient_ = false;
  flushed_ = 0;
  camera_noted_ = false;
  in_frame_ = true;
  drew_ = false;
  drawing_ = false;
  waiting_ = false;
  ++frames_since_drawn_;
  PutOp(Op::kBegin);
  Put(clear);
  Put(ViewportSize());
  // Queued interface work is a new text or picture: this frame is drawn,
  // and the work runs beside its world drawing as it would without us.
  if (invalid_ || target_->UiWorkQueued()) StartDrawing();
}

void FrameRecorder::EndFrame() {
  if (!in_frame_) return;
  // Closes an open ambient range while in_frame_ is still true, as SetAmbientDraws does nothing
  // outside a frame. A camera written next then falls outside that range.
  SetAmbientDraws(false);
  NoteCamera();
  in_frame_ = false;
  if (!drawing_ && (invalid_ || frame_ != shown_)) {
    // The count is 0 after a drawn frame and BeginFrame adds one: with kAmbientEvery at 3, ambient
    // changes wait at 1 and 2 and are drawn at 3.
    if (!invalid_ && frames_since_drawn_ < kAmbientEvery && OnlyAmbientChanged()) {
      waiting_ = true;
    } else {
      StartDrawing();
    }
  }
  if (!drawing_) {
    ++skipped_;
    return;
  }
  Flush();
  target_->EndFrame();
  Drawn();
}

void FrameRecorder::Drawn() {
  drawing_ = false;
  drew_ = true;
  invalid_ = false;
  waiting_ = false;
  frames_since_drawn_ = 0;
  shown_.swap(frame_);
  shown_ambient_.swap(frame_ambient_);
  ++drawn_;
}

bool FrameRecorder::DrawWaitingFrame() {
  if (!waiting_ || in_frame_) return false;
  // Nothing of a waiting frame has reached the target, so the replay starts at its kBegin record.
  flushed_ = 0;
  Flush();
  target_->EndFrame();
  Drawn();
  --skipped_;  // it was counted as left undrawn
  return true;
}

void FrameRecorder::SetAmbientDraws(bool ambient) {
  if (!in_frame_ || ambient == in_ambient_) return;
  in_ambient_ = ambient;
  // The range opens empty and gets its end when the marking stops: draws recorded from byte 40 up
  // to byte 60 give {40, 60}.
  if (ambient)
    frame_ambient_.emplace_back(frame_.size(), frame_.size());
  else
    frame_ambient_.back().second = frame_.size();
}

bool FrameRecorder::OnlyAmbientChanged() const {
  // Equal sizes and equal ranges let one set of offsets serve both lists and keep memcmp in
  // bounds. With no range at all, a difference must lie in ordinary draws.
  if (frame_.size() != shown_.size() || frame_ambient_ != shown_ambient_ || frame_ambient_.empty()) return false;
  std::size_t at = 0;
  // Compares the gaps between ranges: for 100 bytes and the range {40, 60}, bytes 0 to 39 here and
  // 60 to 99 after the loop.
  for (const auto& [begin, end] : frame_ambient_) {
    if (std::memcmp(frame_.data() + at, shown_.data() + at, begin - at) != 0) return false;
    at = end;
  }
  return std::memcmp(frame_.data() + at, shown_.data() + at, frame_.size() - at) == 0;
}

void FrameRecorder::StartDrawing() {
  drawing_ = true;
  Flush();
}

void FrameRecorder::DrawSphere(Vec3 center, float radius, Color color, float alpha) {
  NoteCamera();
  PutOp(Op::kSphere);
  Put(center);
  Put(radius);
  Put(color);
  Put(alpha);
  if (drawing_) Flush();
}

void FrameRecorder::DrawPolyline(std::span<const Vec3> points, float width, Color color) {
  NoteCamera();
  PutOp(Op::kPolyline);
  Put(static_cast<std::uint32_t>(points.size()));
  PutBytes(points.data(), points.size_bytes());
  Put(width);
  Put(color);
  if (drawing_) Flush();
}

void FrameRecorder::DrawParticles(std::span<const Particle> particles) {
  NoteCamera();
  PutOp(Op::kParticles);
  Put(static_cast<std::uint32_t>(particles.size()));
  PutBytes(particles.data(), particles.size_bytes());
  if (drawing_) Flush();
}

// The list so far is compared with the same number of leading bytes of shown_; a shorter shown_
// counts as different, which also keeps memcmp inside it. After StartDrawing the last Flush finds
// nothing left to do.
void FrameRecorder::BeginUi() {
  NoteCamera();
  PutOp(Op::kBeginUi);
  // The 3D pass already differs from the picture shown: draw it now, so
  // that the interface's queued work overlaps it.
  if (!drawing_ && in_frame_ &&
      (frame_.size() > shown_.size() || std::memcmp(frame_.data(), shown_.data(), frame_.size()) != 0))
    StartDrawing();
  if (drawing_) Flush();
}

void FrameRecorder::SetUiScale(float window_pixels_per_unit) {
  Renderer::SetUiScale(window_pixels_per_unit);
  if (!in_frame_) {
    target_->SetUiScale(window_pixels_per_unit);
    return;
  }
  PutOp(Op::kUiScale);
  Put(window_pixels_per_unit);
  if (drawing_) {
    Flush();
  } else if (target_->UiScale() != window_pixels_per_unit) {
    target_->SetUiScale(window_pixels_per_unit);  // the target measures texts at it
  }
}

void FrameRecorder::DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline) {
  PutOp(Op::kPanel);
  Put(rect);
  Put(corner_radius);
  Put(fill);
  // The outline's bytes are written even when there is none, so the record has one fixed size and
  // Flush can read both fields before it looks at the flag.
  Put(outline.has_value());
  Put(outline.value_or(Outline{}));
  if (drawing_) Flush();
}

void FrameRecorder::DrawImage(Rect rect, TextureId texture, Color tint, float fill_amount) {
  PutOp(Op::kImage);
  Put(rect);
  Put(texture);
  Put(tint);
  Put(fill_amount);
  if (drawing_) Flush();
}

void FrameRecorder::DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) {
  PutOp(Op::kText);
  // The text is copied into the list, so the caller's buffer need not live until the target draws
  // it.
  Put(static_cast<std::uint32_t>(utf8.size()));
  PutBytes(utf8.data(), utf8.size());
  Put(pos);
  Put(style);
  if (drawing_) Flush();
}

// A texture made or destroyed may change what an id shows (GL hands a
// freed name out again), so the next frame is drawn whatever its list.
TextureId FrameRecorder::LoadTexture(const std::string& path) {
  invalid_ = true;
  return target_->LoadTexture(path);
}

TextureId FrameRecorder::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  invalid_ = true;
  return target_->CreateTexture(width, height, rgba);
}

void FrameRecorder::DestroyTexture(TextureId texture) {
  invalid_ = true;
  target_->DestroyTexture(texture);
}

void FrameRecorder::Flush() {
  Reader in(frame_, flushed_);
  // Draw methods flush only after their last Put, so this end is a record boundary and the next
  // Flush starts on an op.
  flushed_ = frame_.size();
  std::vector<Vec3>& points = scratch_points_;
  std::vector<Particle>& particles = scratch_particles_;
  while (!in.Done()) {
    switch (in.Get<Op>()) {
      case Op::kBegin: {
        auto clear = in.Get<Color>();
        in.Get<Vec2>();  // the viewport, there to compare
        target_->BeginFrame(clear);
        break;
      }
      case Op::kCamera:
        target_->SetCamera(in.Get<Camera>());
        break;
      case Op::kSphere: {
        // Arguments are read into locals one by one because C++ leaves the evaluation order of
        // call arguments open; only one read may stay inside the call.
        auto center = in.Get<Vec3>();
        auto radius = in.Get<float>();
        auto color = in.Get<Color>();
        target_->DrawSphere(center, radius, color, in.Get<float>());
        break;
      }
      case Op::kPolyline: {
        auto span = in.GetSpan(points);
        auto width = in.Get<float>();
        target_->DrawPolyline(span, width, in.Get<Color>());
        break;
      }
      case Op::kParticles:
        target_->DrawParticles(in.GetSpan(particles));
        break;
      case Op::kBeginUi:
        target_->BeginUi();
        break;
      case Op::kUiScale:
        target_->SetUiScale(in.Get<float>());
        break;
      case Op::kPanel: {
        auto rect = in.Get<Rect>();
        auto radius = in.Get<float>();
        auto fill = in.Get<Color>();
        bool has_outline = in.Get<bool>();
        auto outline = in.Get<Outline>();
        target_->DrawPanel(rect, radius, fill, has_outline ? std::optional<Outline>(outline) : std::nullopt);
        break;
      }
      case Op::kImage: {
        auto rect = in.Get<Rect>();
        auto texture = in.Get<TextureId>();
        auto tint = in.Get<Color>();
        target_->DrawImage(rect, texture, tint, in.Get<float>());
        break;
      }
      case Op::kText: {
        std::string_view text = in.GetText();
        auto pos = in.Get<Vec2>();
        target_->DrawText(text, pos, in.Get<TextStyle>());
        break;
      }
    }
  }
}

}  // namespace kit
