#include "kit/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "kit/input/pointer.h"
#include "kit/platform/window.h"
#include "kit/render/image.h"

namespace kit {
namespace {

const Color kClear = Color::FromHex(0x102030);

// Mesa unloads its GL driver when the context ends, orphaning the driver's
// process-wide start-up state, which LeakSanitizer then reports as leaked
// (from frames it cannot even name). Keeping the loaded drivers mapped keeps
// that state reachable, as it is in any process that never unloads them.
void PinGlDrivers() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::size_t path = line.find('/');
    if (path == std::string::npos || line.find("_dri.so") == std::string::npos) continue;
    dlopen(line.c_str() + path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::Create({240, 320, true}, &error);
    if (!window_) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    PinGlDrivers();
    renderer_ = GlRenderer::Create(*window_, {}, &error);
    ASSERT_NE(renderer_, nullptr) << error;
    Camera camera;
    camera.position = {0, 0, -10};
    renderer_->SetCamera(camera);
    shot_ = (std::filesystem::temp_directory_path() / ("kit_gl_" + std::to_string(::getpid()) + ".png")).string();
  }
  void TearDown() override { std::filesystem::remove(shot_); }

  static bool IsClear(const Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    auto near = [](std::uint8_t v, float f) { return std::abs(v - f * 255.0f) < 3; };
    return near(p[0], kClear.r) && near(p[1], kClear.g) && near(p[2], kClear.b);
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::string shot_;
};

TEST_F(GlRendererTest, ScreenshotShowsALitSphereAndJapaneseText) {
  EXPECT_EQ(window_->VideoDriver(), "offscreen");
  Pointer pointer;
  window_->PumpEvents(pointer);
  renderer_->BeginFrame(kClear);
  renderer_->DrawSphere({0, 1, 0}, 1.0f, Color::FromHex(0xE04040));
  renderer_->BeginUi();
  TextStyle style;
  style.pixel_size = 40;
  renderer_->DrawText("こんにちは", {10, 250}, style);
  renderer_->EndFrame();
  window_->SwapBuffers();
  ASSERT_TRUE(renderer_->Screenshot(shot_));

  std::optional<Image> image = Image::Load(shot_);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 240);
  ASSERT_EQ(image->height, 320);
  Vec2 centre = renderer_->WorldToScreen({0, 1, 0});
  EXPECT_LT(centre.y, 160) << "world y up is the upper half of the picture";
  EXPECT_FALSE(IsClear(*image, static_cast<int>(centre.x), static_cast<int>(centre.y)));
  EXPECT_TRUE(IsClear(*image, 5, 5));
  // The upper left of the sphere faces the light: brighter than its lower right.
  auto red = [&](Vec2 p) {
    return image->rgba[(static_cast<std::size_t>(p.y) * image->width + static_cast<int>(p.x)) * 4];
  };
  Vec2 lit = renderer_->WorldToScreen({-0.4f, 1.4f, -0.5f}), shade = renderer_->WorldToScreen({0.5f, 0.5f, -0.5f});
  EXPECT_GT(red(lit), red(shade));
  int text_pixels = 0;
  for (int y = 250; y < 310; ++y)
    for (int x = 10; x < 230; ++x) text_pixels += image->rgba[(static_cast<std::size_t>(y) * 240 + x) * 4 + 1] > 200;
  EXPECT_GT(text_pixels, 200) << "white glyph pixels of the text";
}

// Text work queued for a frame runs on another thread from BeginFrame, and
// the frame's texts wait for it: a paragraph laid out and rasterised ahead is
// drawn pixel for pixel as the same paragraph drawn cold, and work queued
// without a frame still runs before a text function answers.
TEST_F(GlRendererTest, TextWorkAheadRunsBesideTheFrameAndDrawsTheSamePicture) {
  TextStyle style;
  style.pixel_size = 22;
  style.max_width = 200;
  const std::string text = "・先に並べた文字も後の文字と同じに描かれる";
  auto frame = [&](bool ahead) {
    std::thread::id worker;
    if (ahead) {
      renderer_->QueueUiWork([&] {
        worker = std::this_thread::get_id();
        renderer_->PrepareText(text, style);
      });
      EXPECT_TRUE(renderer_->UiWorkQueued());
    }
    renderer_->BeginFrame(kClear);
    renderer_->BeginUi();
    renderer_->DrawText(text, {10, 40}, style);
    renderer_->EndFrame();
    EXPECT_FALSE(renderer_->UiWorkQueued());
    if (ahead) {
      EXPECT_NE(worker, std::this_thread::get_id());
    }
    EXPECT_TRUE(renderer_->Screenshot(shot_));
    return Image::Load(shot_);
  };
  std::optional<Image> cold = frame(false);
  // A fresh renderer, so nothing is cached from the cold frame.
  renderer_.reset();
  std::string error;
  renderer_ = GlRenderer::Create(*window_, {}, &error);
  ASSERT_NE(renderer_, nullptr) << error;
  std::optional<Image> ahead = frame(true);
  ASSERT_TRUE(cold && ahead);
  EXPECT_EQ(cold->rgba, ahead->rgba);

  bool ran = false;
  renderer_->QueueUiWork([&] { ran = true; });
  EXPECT_GT(renderer_->MeasureText(text, style).y, 0);
  EXPECT_TRUE(ran);
}

// A bulleted paragraph wrapped with the real font: the lines after the first
// start under the text after the bullet, and no ink lies outside the width.
TEST_F(GlRendererTest, WrappedLinesUnderABulletHangAndStayInsideTheirWidth) {
  TextStyle style;
  style.pixel_size = 20;
  style.max_width = 130;
  const std::string text = "・ポイントはミッションをクリアするともらえます";
  std::vector<TextLine> lines = renderer_->LayoutText(text, style);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].indent, 0);
  EXPECT_GT(lines[1].indent, 10);
  for (const TextLine& line : lines) EXPECT_LE(line.Right(), style.max_width) << line.text;

  Pointer pointer;
  window_->PumpEvents(pointer);
  renderer_->BeginFrame(kClear);
  renderer_->BeginUi();
  renderer_->DrawText(text, {20, 20}, style);
  renderer_->EndFrame();
  window_->SwapBuffers();
  ASSERT_TRUE(renderer_->Screenshot(shot_));
  std::optional<Image> image = Image::Load(shot_);
  ASSERT_TRUE(image);
  const float advance = style.pixel_size * style.line_spacing;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int left = image->width, right = -1;
    for (int y = static_cast<int>(20 + i * advance + 4); y < static_cast<int>(20 + (i + 1) * advance - 2); ++y)
      for (int x = 0; x < image->width; ++x)
        if (!IsClear(*image, x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, 0) << "line " << i << " has ink";
    EXPECT_GE(left, 20 + lines[i].indent - 1) << "line " << i;
    // The bullet's dot sits in the middle of its cell; kana start near theirs.
    if (i > 0) {
      EXPECT_LE(left, 20 + lines[i].indent + 5) << "line " << i;
    }
    EXPECT_LE(right, 20 + style.max_width + 1) << "line " << i;
  }
}

// Spheres are round to their edge and hide each other by the depth of their
// surfaces, under either projection.
TEST_F(GlRendererTest, SpheresAreRoundAndHideEachOtherByTheirSurfaces) {
  for (Camera::Projection projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
    SCOPED_TRACE(projection == Camera::Projection::Perspective ? "perspective" : "orthographic");
    Camera camera;
    camera.position = {0, 0, -10};
    camera.projection = projection;
    camera.half_height = 4.0f;
    renderer_->SetCamera(camera);
    renderer_->BeginFrame(kClear);
    // The red centre is nearer than the blue one, yet its front lies behind the blue surface.
    renderer_->DrawSphere({-1.2f, 1.5f, 0}, 1.6f, Color::FromHex(0x2040E0));
    renderer_->DrawSphere({-1.2f, 1.5f, -0.8f}, 0.6f, Color::FromHex(0xE04040));
    renderer_->DrawSphere({0, -2.2f, 0}, 1.0f, Color::FromHex(0x40E040));  // alone
    renderer_->EndFrame();
    ASSERT_TRUE(renderer_->Screenshot(shot_));
    std::optional<Image> image = Image::Load(shot_);
    ASSERT_TRUE(image);
    auto at = [&](Vec3 world) {
      Vec2 p = renderer_->WorldToScreen(world);
      return &image->rgba[(static_cast<std::size_t>(p.y) * image->width + static_cast<int>(p.x)) * 4];
    };
    const std::uint8_t* front = at({-1.2f, 1.5f, -0.8f});
    EXPECT_GT(front[2], front[0]) << "the blue surface is the nearer one";
    // Along the rim of the lone sphere: inside just within its outline, clear just beyond.
    for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{-0.7071f, -0.7071f, 0}}) {
      Vec2 inside = renderer_->WorldToScreen(Vec3{0, -2.2f, 0} + dir * 0.92f);
      Vec2 outside = renderer_->WorldToScreen(Vec3{0, -2.2f, 0} + dir * 1.12f);
      EXPECT_FALSE(IsClear(*image, static_cast<int>(inside.x), static_cast<int>(inside.y)));
      EXPECT_TRUE(IsClear(*image, static_cast<int>(outside.x), static_cast<int>(outside.y)));
    }
  }
}

// Interface textures are stored without a power-of-two side; what is drawn is
// the image itself, stretched, whatever its sides are: its own colours up to
// every edge of its rectangle, nothing of the stored extra column or row.
TEST_F(GlRendererTest, ImagesFillTheirRectangleToEveryEdgeWhateverTheirSides) {
  struct Case {
    int w, h;
  } cases[] = {{4, 2}, {6, 5}, {2, 8}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        bool left = 2 * x < c.w || c.w == 1;
        rgba.insert(rgba.end(), {std::uint8_t(left ? 230 : 20), 20, std::uint8_t(left ? 20 : 230), 255});
      }
    TextureId id = renderer_->CreateTexture(c.w, c.h, rgba);
    ASSERT_NE(id, kNoTexture);
    EXPECT_EQ(renderer_->TextureSize(id), (Vec2{float(c.w), float(c.h)}));
    renderer_->BeginFrame(kClear);
    renderer_->BeginUi();
    renderer_->DrawImage({20, 20, 200, 100}, id, Color{1, 1, 1, 1}, 1.0f);
    renderer_->EndFrame();
    ASSERT_TRUE(renderer_->Screenshot(shot_));
    std::optional<Image> image = Image::Load(shot_);
    ASSERT_TRUE(image);
    auto px = [&](int x, int y) { return &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4]; };
    for (int y : {21, 70, 118}) {
      const std::uint8_t* left = px(21, y);
      const std::uint8_t* right = px(218, y);
      EXPECT_GT(left[0], 200) << "left edge at row " << y;
      if (c.w > 1) {
        EXPECT_GT(right[2], 200) << "right edge at row " << y;
        EXPECT_LT(right[0], 60) << "right edge at row " << y;
        // The halves meet in the middle of the rectangle, not shifted.
        EXPECT_GT(px(106, y)[0], px(106, y)[2]) << "left of the middle at row " << y;
        EXPECT_LT(px(134, y)[0], px(134, y)[2]) << "right of the middle at row " << y;
      }
    }
    EXPECT_TRUE(IsClear(*image, 222, 70));
    EXPECT_TRUE(IsClear(*image, 100, 123));
    renderer_->DestroyTexture(id);
  }
}

TEST_F(GlRendererTest, ScoreChangingEveryFrameKeepsTheTextCacheBounded) {
  for (int frame = 0; frame < 400; ++frame) {
    renderer_->BeginFrame(kClear);
    renderer_->DrawText(std::to_string(frame * 37), {0, 0}, {});
    renderer_->EndFrame();
  }
  EXPECT_LE(renderer_->CachedTexts(), GlRendererConfig{}.text_cache_entries);
  EXPECT_EQ(renderer_->LastFrameStats().texts, 1);
}

// The two frame targets are made as frames first draw into them: every
// frame, the first, the one that makes the second target and those that
// reuse either, is the one a screenshot then shows.
TEST_F(GlRendererTest, EachFrameInTurnIsTheOneTheScreenshotShows) {
  const Color clears[] = {Color::FromHex(0xC02020), Color::FromHex(0x20C020), Color::FromHex(0x2020C0),
                          Color::FromHex(0xC0C020)};
  for (const Color& clear : clears) {
    renderer_->BeginFrame(clear);
    renderer_->EndFrame();
    ASSERT_TRUE(renderer_->Screenshot(shot_));
    std::optional<Image> image = Image::Load(shot_);
    ASSERT_TRUE(image);
    const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(160) * image->width + 120) * 4];
    EXPECT_NEAR(p[0], clear.r * 255, 3);
    EXPECT_NEAR(p[1], clear.g * 255, 3);
    EXPECT_NEAR(p[2], clear.b * 255, 3);
  }
}

TEST_F(GlRendererTest, MemoryTexturesAndScreenshotFailures) {
  EXPECT_FALSE(renderer_->Screenshot(shot_)) << "no finished frame yet";
  std::vector<std::uint8_t> rgba(4 * 2 * 4, 255);
  TextureId id = renderer_->CreateTexture(4, 2, rgba);
  EXPECT_EQ(renderer_->CreateTexture(4, 4, rgba), kNoTexture) << "too few bytes";
  EXPECT_EQ(renderer_->LoadTexture("/nonexistent.png"), kNoTexture);
  EXPECT_EQ(renderer_->TextureSize(id), (Vec2{4, 2}));
  renderer_->DestroyTexture(id);
  EXPECT_EQ(renderer_->TextureSize(id), (Vec2{0, 0}));
}

}  // namespace
}  // namespace kit
