// The frame recorder in front of a target that writes down what reaches it:
// a frame equal to the one shown never reaches it, any difference does, in
// the same calls with the same arguments, and a change inside ambient draws
// alone reaches it at the lower rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/render/frame_recorder.h"

namespace kit {
namespace {

class CallLog : public Renderer {
 public:
  std::vector<std::string> calls;
  int frames = 0;
  bool queued = false;
  void BeginFrame(Color c) override { calls.push_back("begin " + std::to_string(c.r)); }
  void EndFrame() override {
    calls.push_back("end");
    ++frames;
  }
  Vec2 ViewportSize() const override { return {540, 960}; }
  void DrawSphere(Vec3 p, float r, Color, float) override {
    calls.push_back("sphere " + std::to_string(p.x) + " " + std::to_string(r) + " cam " +
                    std::to_string(GetCamera().position.z));
  }
  void DrawPolyline(std::span<const Vec3> pts, float, Color) override {
    calls.push_back("line " + std::to_string(pts.size()) + " " + std::to_string(pts.back().y));
  }
  void DrawParticles(std::span<const Particle> p) override { calls.push_back("particles " + std::to_string(p.size())); }
  void BeginUi() override { calls.push_back("ui"); }
  void DrawPanel(Rect r, float, Color, std::optional<Outline> o) override {
    calls.push_back("panel " + std::to_string(r.x) + (o ? " ring" : ""));
  }
  void DrawImage(Rect, TextureId t, Color, float) override { calls.push_back("image " + std::to_string(t)); }
  void DrawText(std::string_view text, Vec2, const TextStyle& st) override {
    calls.push_back("text " + std::string(text) + " " + std::to_string(st.pixel_size));
  }
  Vec2 MeasureText(std::string_view, const TextStyle&) override { return {}; }
  bool UiWorkQueued() const override { return queued; }
  TextureId LoadTexture(const std::string&) override { return 7; }
  TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return 7; }
  void DestroyTexture(TextureId) override {}
  Vec2 TextureSize(TextureId) const override { return {}; }
  bool Screenshot(const std::string&) override { return true; }
  const FrameStats& LastFrameStats() const override { return stats_; }

 private:
  FrameStats stats_;
};

// One frame of a small scene: `x` moves the sphere, `finger` the ambient panel.
void Frame(Renderer& r, float x, float finger = 0, const char* text = "score") {
  Camera cam;
  cam.position.z = -12;
  r.SetCamera(cam);
  r.BeginFrame({0.5f, 0, 0, 1});
  r.DrawSphere({x, 0, 0}, 0.5f, {1, 0, 0, 1});
  std::vector<Vec3> line = {{0, 0, 0}, {1, 2, 0}};
  r.DrawPolyline(line, 0.1f, {1, 1, 1, 1});
  r.DrawParticles(std::vector<Particle>(3));
  r.BeginUi();
  r.SetUiScale(0.5f);
  r.DrawPanel({10, 10, 100, 50}, 4, {1, 1, 1, 1}, Outline{{0, 0, 0, 1}, 2});
  r.SetAmbientDraws(true);
  r.DrawPanel({finger, 0, 10, 10}, 5, {1, 1, 1, 1});
  r.SetAmbientDraws(false);
  r.DrawImage({0, 0, 8, 8}, 3);
  TextStyle st;
  st.pixel_size = 40;
  r.DrawText(text, {5, 5}, st);
  r.EndFrame();
}

TEST(FrameRecorder, AFrameLikeTheShownOneIsNotDrawnAndAChangedOneIsDrawnAsRecorded) {
  CallLog direct, target;
  FrameRecorder recorder(target);
  Frame(recorder, 1);
  EXPECT_TRUE(recorder.DrewLastFrame());
  for (int i = 0; i < 5; ++i) Frame(recorder, 1);
  EXPECT_FALSE(recorder.DrewLastFrame());
  EXPECT_EQ(target.frames, 1);
  EXPECT_EQ(recorder.SkippedFrames(), 5u);
  // Each kind of change is drawn: the world, a text, a texture made.
  target.calls.clear();
  Frame(recorder, 2);
  Frame(recorder, 2, 0, "score 10");
  recorder.CreateTexture(1, 1, std::vector<std::uint8_t>(4));
  Frame(recorder, 2, 0, "score 10");
  EXPECT_EQ(target.frames, 4);
  // What reached the target is what a direct draw would have made.
  Frame(direct, 2);
  Frame(direct, 2, 0, "score 10");
  Frame(direct, 2, 0, "score 10");
  EXPECT_EQ(target.calls, direct.calls);
}

TEST(FrameRecorder, QueuedInterfaceWorkDrawsItsFrame) {
  CallLog target;
  FrameRecorder recorder(target);
  Frame(recorder, 1);
  target.queued = true;
  Frame(recorder, 1);
  EXPECT_TRUE(recorder.DrewLastFrame());
}

TEST(FrameRecorder, AChangeInAmbientDrawsAloneIsDrawnEveryThirdFrameAndOnAScreenshot) {
  CallLog target;
  FrameRecorder recorder(target);
  Frame(recorder, 1, 0);
  std::string drawn;
  for (int i = 1; i <= 9; ++i) {
    Frame(recorder, 1, static_cast<float>(i));
    drawn += recorder.DrewLastFrame() ? 'D' : '.';
  }
  EXPECT_EQ(drawn, "..D..D..D");
  // Anything else that changes is drawn at once.
  Frame(recorder, 2, 10);
  EXPECT_TRUE(recorder.DrewLastFrame());
  // A screenshot shows the frame left waiting.
  Frame(recorder, 2, 11);
  EXPECT_FALSE(recorder.DrewLastFrame());
  int frames = target.frames;
  EXPECT_TRUE(recorder.Screenshot("/dev/null"));
  EXPECT_EQ(target.frames, frames + 1);
  EXPECT_EQ(target.calls[target.calls.size() - 4], "panel 11.000000");
  Frame(recorder, 2, 11);
  EXPECT_FALSE(recorder.DrewLastFrame());
}

}  // namespace
}  // namespace kit
