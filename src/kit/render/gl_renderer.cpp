#include "kit/render/gl_renderer.h"
#include "kit/log/log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "kit/platform/background_work.h"
#include "kit/render/gl_program_cache.h"
#include "kit/render/gl_shaders.h"
#include "kit/render/image.h"
#include "kit/render/text_cache.h"
#include "kit/render/text_layout.h"
#include "kit/render/text_rasterizer.h"

namespace kit {
namespace {

// Attribute layout of float vertices: sizes of consecutive attributes 0, 1, 2...
void SetLayout(std::initializer_list<int> sizes, GLuint divisor = 0, GLuint first_location = 0) {
  int stride = 0;
  for (int s : sizes) stride += s;
  int offset = 0;
  GLuint location = first_location;
  for (int s : sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, s, GL_FLOAT, GL_FALSE, stride * 4,
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * 4)));
    glVertexAttribDivisor(location, divisor);
    offset += s;
    ++location;
  }
}

// The software rasteriser compiles a fragment shader per kind of texture it
// samples, and a side that is a power of two is a kind of its own: a text
// texture 32 pixels high cost the interface a second compile of its shader
// (about half a second of a cold start). Interface textures therefore never
// have such a side: the last column or row is repeated once where needed
// (what clamping to the edge would sample there anyway), and the quads'
// texture rectangles leave it out.
int UiTextureSide(int n) { return (n & (n - 1)) == 0 ? n + 1 : n; }

struct FrameTarget {
  GLuint fbo = 0, color = 0, depth = 0;
};

}  // namespace

struct GlRenderer::Impl {
  Window* window = nullptr;
  GLuint sphere_program = 0, world_program = 0, ui_program = 0;
  GLuint sphere_vao = 0, sphere_corners = 0, sphere_instances = 0;
  GLuint world_vao = 0, world_buffer = 0, ui_vao = 0, ui_buffer = 0;
  GLuint white = 0;
  FrameTarget targets[2];
  int target_w = 0, target_h = 0;
  int current = 0, last = -1;  // target being drawn; last finished one
  // One fence per target, set when its frame was handed to the driver.
  GLsync frame_done[2] = {nullptr, nullptr};
  bool in_frame = false, in_ui = false;
  std::vector<float> instances;  // pending spheres: center, radius, rgba
  std::unordered_map<TextureId, Vec2> textures;
  FrameStats stats, last_stats;
  std::shared_ptr<TextRasterizer> text;
  std::unique_ptr<TextCache> text_cache;
  bool warned_no_font = false;
  // Interface work queued for the next frame, and the thread running it.
  // While it runs, the text objects (rasteriser, ready_lines) are its alone:
  // every text function and BeginUi wait for it first.
  std::vector<std::function<void()>> ui_work_queued;
  std::future<void> ui_work;
  // Lines the text work rasterised, by (text, pixel size, weight), until the
  // frame's draw uploads them; the rest are dropped at the frame's end.
  std::map<std::tuple<std::string, int, FontWeight>, Image> ready_lines;
  void StartUiWork();
  void WaitUiWork();

  ~Impl();
  bool Init(const GlRendererConfig& config, std::string& log);
  void EnsureTargets(int w, int h);
  void FreeTargets();
  void SetViewProjection(GLuint program, const Camera& camera);
  void FlushSpheres(const Camera& camera);
  // World vertices: kWorldFloats each (position, projective uv, colour, shape).
  static constexpr int kWorldFloats = 14;
  void DrawWorld(const std::vector<float>& vertices, GLenum mode, int shader_mode, const Camera& camera);
  // Interface vertices: kUiFloats each (position, projective uv, colour, shape).
  static constexpr int kUiFloats = 13;
  void DrawUi(const float* vertices, int count, GLuint texture);
  // shape: a panel's half size, corner radius and outline width (pixels).
  void QuadUi(Rect r, Rect uv, Color c, GLuint texture, const float (&shape)[4] = kNoShape);
  static constexpr float kNoShape[4] = {0, 0, 0, 0};
  GLuint Upload(int w, int h, const std::uint8_t* rgba);
  // An interface texture of w x h pixels, stored UiTextureSide(w) x
  // UiTextureSide(h).
  GLuint UploadUi(int w, int h, const std::uint8_t* rgba);
  const TextCache::Entry* LineTexture(const std::string& line, int px, FontWeight weight);
  // The lines of a text in window pixels, at px pixels per em and s pixels per UI unit.
  std::vector<TextLine> LayoutPixels(std::string_view utf8, const TextStyle& style, float s, int px) {
    auto measure = [&](std::string_view line) { return static_cast<float>(text->Width(line, px, style.weight)); };
    return LayoutLines(utf8, style.max_width * s, measure, style.h_align == HAlign::Left);
  }
};

namespace {
thread_local bool t_in_ui_work = false;

// The pixel size a text is rasterised at, for drawing, measuring and
// rasterising ahead alike (the lines prepared must be the lines drawn).
int TextPixels(const TextStyle& style, float ui_scale) {
  return std::clamp(static_cast<int>(std::lround(style.pixel_size * ui_scale)), 1, 512);
}

void RunUiWork(const std::vector<std::function<void()>>& jobs) {
  t_in_ui_work = true;
  for (const auto& job : jobs) job();
  t_in_ui_work = false;
}
}  // namespace

void GlRenderer::Impl::StartUiWork() {
  if (ui_work_queued.empty() || ui_work.valid()) return;
  ui_work = StartBackground([jobs = std::move(ui_work_queued)] { RunUiWork(jobs); });
  ui_work_queued.clear();
}

void GlRenderer::Impl::WaitUiWork() {
  if (t_in_ui_work) return;  // the work itself measuring and rasterising
  if (ui_work.valid()) ui_work.get();
  if (!ui_work_queued.empty()) {  // queued but no frame began: done here
    std::vector<std::function<void()>> jobs = std::move(ui_work_queued);
    ui_work_queued.clear();
    RunUiWork(jobs);
  }
}

GlRenderer::Impl::~Impl() {
  WaitUiWork();
  text_cache.reset();  // frees its textures while the context lives
  FreeTargets();
  for (auto& [id, size] : textures) glDeleteTextures(1, &id);
  GLuint buffers[] = {sphere_corners, sphere_instances, world_buffer, ui_buffer};
  glDeleteBuffers(4, buffers);
  GLuint vaos[] = {sphere_vao, world_vao, ui_vao};
  glDeleteVertexArrays(3, vaos);
  glDeleteTextures(1, &white);
  glDeleteProgram(sphere_program);
  glDeleteProgram(world_program);
  glDeleteProgram(ui_program);
}

bool GlRenderer::Impl::Init(const GlRendererConfig& config, std::string& log) {
  // Fonts not opened ahead open beside the shader compilation.
  std::shared_future<std::shared_ptr<TextRasterizer>> fonts =
      config.fonts.valid() ? config.fonts : GlRenderer::OpenFontsAhead(config);
  GlProgramCache programs(config.program_cache_dir);
  sphere_program = programs.Link("sphere", gl_shaders::kSphereVertex, gl_shaders::kSphereFragment, log);
  world_program = programs.Link("world", gl_shaders::kWorldVertex, gl_shaders::kWorldFragment, log);
  ui_program = programs.Link("ui", gl_shaders::kUiVertex, gl_shaders::kUiFragment, log);
  text = fonts.get();
  if (!sphere_program || !world_program || !ui_program) return false;

  // One quad (a triangle strip) per sphere instance.
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &sphere_vao);
  glBindVertexArray(sphere_vao);
  glGenBuffers(1, &sphere_corners);
  glBindBuffer(GL_ARRAY_BUFFER, sphere_corners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  SetLayout({2});
  glGenBuffers(1, &sphere_instances);
  glBindBuffer(GL_ARRAY_BUFFER, sphere_instances);
  SetLayout({4, 4}, 1, 1);

  glGenVertexArrays(1, &world_vao);
  glBindVertexArray(world_vao);
  glGenBuffers(1, &world_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, world_buffer);
  SetLayout({3, 3, 4, 4});  // position, projective uv, colour, shape

  glGenVertexArrays(1, &ui_vao);
  glBindVertexArray(ui_vao);
  glGenBuffers(1, &ui_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, ui_buffer);
  SetLayout({2, 3, 4, 4});  // position, projective uv, colour, shape
  glBindVertexArray(0);

  const std::vector<std::uint8_t> white_pixels(3 * 3 * 4, 255);  // 3x3: see UiTextureSide
  white = Upload(3, 3, white_pixels.data());
  text_cache = std::make_unique<TextCache>(config.text_cache_entries, config.text_cache_bytes,
                                           [](const TextCache::Entry& e) { glDeleteTextures(1, &e.texture); });
  return glGetError() == GL_NO_ERROR;
}

GLuint GlRenderer::Impl::Upload(int w, int h, const std::uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GLuint GlRenderer::Impl::UploadUi(int w, int h, const std::uint8_t* rgba) {
  int pw = UiTextureSide(w), ph = UiTextureSide(h);
  if (pw == w && ph == h) return Upload(w, h, rgba);
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(pw) * ph * 4);
  std::size_t row = static_cast<std::size_t>(w) * 4, padded_row = static_cast<std::size_t>(pw) * 4;
  for (int y = 0; y < ph; ++y) {
    const std::uint8_t* from = rgba + static_cast<std::size_t>(std::min(y, h - 1)) * row;
    std::uint8_t* to = padded.data() + static_cast<std::size_t>(y) * padded_row;
    std::copy_n(from, row, to);
    if (pw > w) std::copy_n(from + row - 4, 4, to + row);
  }
  return Upload(pw, ph, padded.data());
}

void GlRenderer::Impl::FreeTargets() {
  for (GLsync& fence : frame_done) {
    if (fence) glDeleteSync(fence);
    fence = nullptr;
  }
  for (FrameTarget& t : targets) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = {};
  }
  last = -1;
}

// Frames are drawn into one of two offscreen targets and blitted to the
// window, so the last finished frame stays readable for screenshots. A
// target is made when a frame first draws into it: the first frame, which a
// start waits for, makes one, the second frame the other.
void GlRenderer::Impl::EnsureTargets(int w, int h) {
  if (w != target_w || h != target_h) {
    FreeTargets();
    target_w = w;
    target_h = h;
  }
  FrameTarget& t = targets[current];
  if (t.fbo) return;
  t.color = Upload(w, h, nullptr);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    kit::log::Error("render: offscreen frame target incomplete");
}

void GlRenderer::Impl::SetViewProjection(GLuint program, const Camera& camera) {
  float m[16];
  camera.ViewProjection(target_h > 0 ? static_cast<float>(target_w) / target_h : 1.0f, m);
  glUniformMatrix4fv(glGetUniformLocation(program, "u_view_proj"), 1, GL_FALSE, m);
}

void GlRenderer::Impl::FlushSpheres(const Camera& camera) {
  if (instances.empty()) return;
  glUseProgram(sphere_program);
  SetViewProjection(sphere_program, camera);
  Vec3 light = Vec3{-0.45f, 0.65f, -0.6f}.Normalized();  // towards the light: upper left, in front
  glUniform3f(glGetUniformLocation(sphere_program, "u_light_dir"), light.x, light.y, light.z);
  glUniform3f(glGetUniformLocation(sphere_program, "u_eye"), camera.position.x, camera.position.y, camera.position.z);
  CameraAxes axes = camera.Axes();
  glUniform3f(glGetUniformLocation(sphere_program, "u_right"), axes.right.x, axes.right.y, axes.right.z);
  glUniform3f(glGetUniformLocation(sphere_program, "u_up"), axes.up.x, axes.up.y, axes.up.z);
  glUniform3f(glGetUniformLocation(sphere_program, "u_forward"), axes.forward.x, axes.forward.y, axes.forward.z);
  glUniform1i(glGetUniformLocation(sphere_program, "u_ortho"),
              camera.projection == Camera::Projection::Orthographic ? 1 : 0);
  glBindVertexArray(sphere_vao);
  glBindBuffer(GL_ARRAY_BUFFER, sphere_instances);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * 4), instances.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances.size() / 8));
  glEnable(GL_CULL_FACE);
  ++stats.draw_calls;
  instances.clear();
}

void GlRenderer::Impl::DrawWorld(const std::vector<float>& vertices, GLenum mode, int shader_mode,
                                 const Camera& camera) {
  if (vertices.empty()) return;
  glUseProgram(world_program);
  SetViewProjection(world_program, camera);
  glUniform1i(glGetUniformLocation(world_program, "u_mode"), shader_mode);
  glBindVertexArray(world_vao);
  glBindBuffer(GL_ARRAY_BUFFER, world_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);  // drawn over the spheres
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / kWorldFloats));
  glEnable(GL_DEPTH_TEST);
  ++stats.draw_calls;
}

void GlRenderer::Impl::DrawUi(const float* vertices, int count, GLuint texture) {
  glBindVertexArray(ui_vao);
  glBindBuffer(GL_ARRAY_BUFFER, ui_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * kUiFloats * 4, vertices, GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
  glDrawArrays(GL_TRIANGLES, 0, count);
  ++stats.draw_calls;
}

// r in window pixels; uv is the texture rectangle (or, for panels, local coordinates).
void GlRenderer::Impl::QuadUi(Rect r, Rect uv, Color c, GLuint texture, const float (&shape)[4]) {
  float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
  const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                               {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
  float v[6][kUiFloats];
  for (int i = 0; i < 6; ++i) {
    const float* k = corners[i];
    const float vertex[kUiFloats] = {k[0], k[1], k[2],     k[3],     1.0f,     c.r,     c.g,
                                     c.b,  c.a,  shape[0], shape[1], shape[2], shape[3]};
    std::copy(std::begin(vertex), std::end(vertex), v[i]);
  }
  DrawUi(&v[0][0], 6, texture);
}

const TextCache::Entry* GlRenderer::Impl::LineTexture(const std::string& line, int px, FontWeight weight) {
  TextCache::Key key{line, px, weight, 0};
  if (const TextCache::Entry* hit = text_cache->Find(key)) return hit;
  std::optional<Image> image;
  if (auto ready = ready_lines.find({line, px, weight}); ready != ready_lines.end()) {
    image = std::move(ready->second);
    ready_lines.erase(ready);
  } else {
    image = text->Render(line, px, weight);
  }
  if (!image) return nullptr;
  GLuint texture = UploadUi(image->width, image->height, image->rgba.data());
  TextCache::Entry entry{texture, image->width, image->height};
  text_cache->Insert(key, entry);
  return text_cache->Find(key);
}

// --- GlRenderer -------------------------------------------------------------

std::shared_future<std::shared_ptr<TextRasterizer>> GlRenderer::OpenFontsAhead(const GlRendererConfig& config) {
  return StartBackground([regular = config.regular_font, bold = config.bold_font, face = config.font_face_index] {
           auto text = std::make_shared<TextRasterizer>(regular, bold, face);
           text->LoadGlyphsAhead();
           return text;
         })
      .share();
}

std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, const GlRendererConfig& config, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->window = &window;
  std::string log;
  if (!impl->Init(config, log)) {
    kit::log::Error("render: cannot set up OpenGL ES: %s", log.c_str());
    if (error) *error = log.empty() ? "OpenGL ES set-up failed" : log;
    return nullptr;
  }
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderer::~GlRenderer() = default;

Vec2 GlRenderer::ViewportSize() const { return impl_->window->Size(); }

void GlRenderer::BeginFrame(Color clear) {
  Impl& m = *impl_;
  if (m.in_frame) EndFrame();  // a frame left open is finished, not lost
  m.EnsureTargets(std::max(1, m.window->Width()), std::max(1, m.window->Height()));
  glBindFramebuffer(GL_FRAMEBUFFER, m.targets[m.current].fbo);
  glViewport(0, 0, m.target_w, m.target_h);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  // Straight alpha; the target's alpha stays 1 so screenshots are opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_CULL_FACE);
  m.stats = {};
  m.in_frame = true;
  m.in_ui = false;
  m.StartUiWork();
}

void GlRenderer::EndFrame() {
  Impl& m = *impl_;
  m.WaitUiWork();
  m.ready_lines.clear();
  if (!m.in_frame) return;
  if (!m.in_ui) BeginUi();
  // Nobody sees a headless surface: its frames stay in the targets, where
  // screenshots read them, and the copy (a whole-frame pass, and a wait for
  // the frame to be finished first under a software rasteriser) is skipped.
  if (!m.window->IsHeadless()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.targets[m.current].fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m.target_w, m.target_h, 0, 0, m.target_w, m.target_h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // At most two frames in the driver's hands: before the next frame draws
  // into the other target, the frame that used it last must be finished. A
  // window's buffer swap paces frames like this; a headless surface does not,
  // and a software rasteriser then queues frame after frame, each with its
  // own binned scene (over 100 MB, more the busier the machine).
  // A page's frames are paced by the browser, and WebGL refuses to block on
  // a fence at all.
#ifndef __EMSCRIPTEN__
  m.frame_done[m.current] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
#endif
  glFlush();
  m.last = m.current;
  m.current ^= 1;
  if (GLsync& older = m.frame_done[m.current]) {
    glClientWaitSync(older, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(older);
    older = nullptr;
  }
  m.last_stats = m.stats;
  m.in_frame = false;
}

void GlRenderer::DrawSphere(Vec3 c, float radius, Color color, float alpha) {
  if (!impl_->in_frame || impl_->in_ui || radius <= 0) return;
  impl_->instances.insert(impl_->instances.end(), {c.x, c.y, c.z, radius, color.r, color.g, color.b, color.a * alpha});
  ++impl_->stats.spheres;
}

void GlRenderer::DrawPolyline(std::span<const Vec3> points, float width, Color color) {
  Impl& m = *impl_;
  if (!m.in_frame || m.in_ui || points.size() < 2 || width <= 0) return;
  m.FlushSpheres(GetCamera());
  const Camera& cam = GetCamera();
  Vec3 forward = (cam.target - cam.position).Normalized();
  std::vector<float> strip;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
    Vec3 tangent = (next - prev).Normalized();
    Vec3 view = cam.projection == Camera::Projection::Perspective ? (points[i] - cam.position).Normalized() : forward;
    Vec3 side = tangent.Cross(view).Normalized();
    // Miter: widen at corners so the band keeps its width, capped at twice.
    Vec3 seg = (points[i + 1 < points.size() ? i + 1 : i] - points[i > 0 ? i - 1 : 0]).Normalized();
    float miter = 1.0f;
    if (i > 0 && i + 1 < points.size()) {
      Vec3 in = (points[i] - points[i - 1]).Normalized();
      float cosine = std::fabs(in.Dot(seg));
      miter = cosine > 0.5f ? 1.0f / cosine : 2.0f;
    }
    Vec3 offset = side * (width * 0.5f * miter);
    for (Vec3 p : {points[i] + offset, points[i] - offset})
      strip.insert(strip.end(), {p.x, p.y, p.z, 0, 0, 1, color.r, color.g, color.b, color.a, 0, 0, 0, 1});
  }
  glDisable(GL_CULL_FACE);
  m.DrawWorld(strip, GL_TRIANGLE_STRIP, 0, cam);
  glEnable(GL_CULL_FACE);
  ++m.stats.polylines;
}

void GlRenderer::DrawParticles(std::span<const Particle> particles) {
  Impl& m = *impl_;
  if (!m.in_frame || m.in_ui || particles.empty()) return;
  m.FlushSpheres(GetCamera());
  const Camera& cam = GetCamera();
  Vec3 forward = (cam.target - cam.position).Normalized();
  Vec3 right = cam.up.Cross(forward).Normalized(), up = forward.Cross(right);
  std::vector<float> tris;
  tris.reserve(particles.size() * 6 * Impl::kWorldFloats);
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const Particle& p : particles) {
    for (const auto& c : kCorners) {
      Vec3 q = p.pos + right * (c[0] * p.size * 0.5f) + up * (c[1] * p.size * 0.5f);
      // A disc fading from its centre (see the world program's mode 1).
      float fade = 1.0f / std::max(p.edge, 0.01f);
      tris.insert(tris.end(), {q.x, q.y, q.z, c[0], c[1], 1, p.color.r, p.color.g, p.color.b, p.color.a, 1, 1, 1, fade});
    }
  }
  glDisable(GL_CULL_FACE);
  m.DrawWorld(tris, GL_TRIANGLES, 1, cam);
  glEnable(GL_CULL_FACE);
  m.stats.particles += static_cast<int>(particles.size());
}

void GlRenderer::BeginUi() {
  Impl& m = *impl_;
  if (!m.in_frame || m.in_ui) return;
  m.WaitUiWork();  // what the interface's draws take from it is ready
  m.FlushSpheres(GetCamera());
  m.in_ui = true;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(m.ui_program);
  glUniform2f(glGetUniformLocation(m.ui_program, "u_screen"), static_cast<float>(m.target_w),
              static_cast<float>(m.target_h));
  glUniform1i(glGetUniformLocation(m.ui_program, "u_tex"), 0);
  glUniform1i(glGetUniformLocation(m.ui_program, "u_mode"), 0);
}

void GlRenderer::DrawPanel(Rect rect, float corner_radius, Color fill, std::optional<Outline> outline) {
  Impl& m = *impl_;
  if (!m.in_frame) return;
  if (!m.in_ui) BeginUi();
  float s = UiScale();
  Rect px{rect.x * s, rect.y * s, rect.w * s, rect.h * s};
  if (px.w <= 0 || px.h <= 0) return;
  float radius = std::clamp(corner_radius * s, 0.0f, std::min(px.w, px.h) * 0.5f);
  GLuint p = m.ui_program;
  glUniform1i(glGetUniformLocation(p, "u_mode"), 1);
  Color oc = outline ? outline->color : Color{};
  glUniform4f(glGetUniformLocation(p, "u_outline_color"), oc.r, oc.g, oc.b, oc.a);
  const float shape[4] = {px.w * 0.5f, px.h * 0.5f, radius, outline ? outline->width * s : 0.0f};
  m.QuadUi(px, {-px.w * 0.5f, -px.h * 0.5f, px.w, px.h}, fill, 0, shape);
  glUniform1i(glGetUniformLocation(p, "u_mode"), 0);
  ++m.stats.panels;
}

void GlRenderer::DrawImage(Rect rect, TextureId texture, Color tint, float fill_amount) {
  Impl& m = *impl_;
  if (!m.in_frame) return;
  if (!m.in_ui) BeginUi();
  float fill = std::clamp(fill_amount, 0.0f, 1.0f);
  float s = UiScale();
  Rect px{rect.x * s, rect.y * s, rect.w * s * fill, rect.h * s};
  if (px.w <= 0 || px.h <= 0) return;
  GLuint id = m.textures.count(texture) ? texture : 0;
  Rect uv{0, 0, fill, 1};
  if (id) {
    Vec2 size = m.textures[id];
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    uv = {0, 0, fill * w / UiTextureSide(w), h / static_cast<float>(UiTextureSide(h))};
  }
  m.QuadUi(px, uv, tint, id);
  ++m.stats.images;
}

void GlRenderer::DrawText(std::string_view utf8, Vec2 pos, const TextStyle& style) {
  Impl& m = *impl_;
  if (!m.in_frame || utf8.empty()) return;
  m.WaitUiWork();
  if (!m.text->Ready()) {
    if (!m.warned_no_font) kit::log::Info("render: no font, texts are not drawn");
    m.warned_no_font = true;
    return;
  }
  if (!m.in_ui) BeginUi();
  float s = UiScale();
  int px = TextPixels(style, s);
  std::vector<TextLine> lines = m.LayoutPixels(utf8, style, s, px);
  float advance = style.pixel_size * s * style.line_spacing;
  Vec2 size = MeasureText(utf8, style) * s;
  float top = pos.y * s - (style.v_align == VAlign::Middle   ? size.y * 0.5f
                           : style.v_align == VAlign::Bottom ? size.y
                                                             : 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextCache::Entry* e = m.LineTexture(lines[i].text, px, style.weight);
    if (!e) continue;
    float w = static_cast<float>(e->width);
    // Lines under a bullet hang from the text after it (left-aligned blocks only).
    float left = pos.x * s - (style.h_align == HAlign::Center  ? w * 0.5f
                              : style.h_align == HAlign::Right ? w
                                                               : -lines[i].indent);
    // Whole pixels keep the glyphs sharp.
    Rect r{std::round(left), std::round(top + i * advance), w, static_cast<float>(e->height)};
    Rect uv{0, 0, w / UiTextureSide(e->width), e->height / static_cast<float>(UiTextureSide(e->height))};
    m.QuadUi(r, uv, style.color, e->texture);
  }
  ++m.stats.texts;
}

Vec2 GlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  Impl& m = *impl_;
  m.WaitUiWork();
  if (utf8.empty() || !m.text->Ready()) return {};
  float s = UiScale();
  int px = TextPixels(style, s);
  std::vector<TextLine> lines = m.LayoutPixels(utf8, style, s, px);
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.Right());
  float height = m.text->LineHeight(px, style.weight) + (lines.size() - 1) * style.pixel_size * s * style.line_spacing;
  return {width / s, height / s};
}

std::vector<TextLine> GlRenderer::LayoutText(std::string_view utf8, const TextStyle& style) {
  Impl& m = *impl_;
  m.WaitUiWork();
  if (utf8.empty() || !m.text->Ready()) return {};
  float s = UiScale();
  int px = TextPixels(style, s);
  std::vector<TextLine> lines = m.LayoutPixels(utf8, style, s, px);
  for (TextLine& line : lines) {
    line.indent /= s;
    line.width /= s;
  }
  return lines;
}

void GlRenderer::QueueUiWork(std::function<void()> work) { impl_->ui_work_queued.push_back(std::move(work)); }

bool GlRenderer::UiWorkQueued() const { return !impl_->ui_work_queued.empty(); }

void GlRenderer::PrepareText(std::string_view utf8, const TextStyle& style) {
  Impl& m = *impl_;
  m.WaitUiWork();
  if (utf8.empty() || !m.text->Ready()) return;
  float s = UiScale();
  int px = TextPixels(style, s);
  for (const TextLine& line : m.LayoutPixels(utf8, style, s, px)) {
    if (line.text.empty() || m.text_cache->Contains({line.text, px, style.weight, 0})) continue;
    auto key = std::make_tuple(line.text, px, style.weight);
    if (m.ready_lines.count(key)) continue;
    if (std::optional<Image> image = m.text->Render(line.text, px, style.weight))
      m.ready_lines.emplace(std::move(key), std::move(*image));
  }
}

void GlRenderer::SetUiScale(float window_pixels_per_unit) {
  impl_->WaitUiWork();  // the interface work reads the scale
  Renderer::SetUiScale(window_pixels_per_unit);
}

TextureId GlRenderer::LoadTexture(const std::string& path) {
  std::optional<Image> image = Image::Load(path);
  if (!image) return kNoTexture;
  return CreateTexture(image->width, image->height, image->rgba);
}

TextureId GlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    kit::log::Error("render: texture data does not match %dx%d", width, height);
    return kNoTexture;
  }
  GLuint id = impl_->UploadUi(width, height, rgba.data());
  impl_->textures[id] = {static_cast<float>(width), static_cast<float>(height)};
  return id;
}

void GlRenderer::DestroyTexture(TextureId texture) {
  if (impl_->textures.erase(texture)) glDeleteTextures(1, &texture);
}

Vec2 GlRenderer::TextureSize(TextureId texture) const {
  auto it = impl_->textures.find(texture);
  return it == impl_->textures.end() ? Vec2{} : it->second;
}

std::optional<Image> GlRenderer::LastFrame() {
  Impl& m = *impl_;
  if (m.last < 0) return std::nullopt;
  int w = m.target_w, h = m.target_h;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m.targets[m.last].fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // GL rows run bottom-up; PNG rows top-down.
  Image frame{w, h, std::vector<std::uint8_t>(pixels.size())};
  std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row), row,
                frame.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  return frame;
}

bool GlRenderer::Screenshot(const std::string& path) {
  std::optional<Image> frame = LastFrame();
  if (!frame) {
    kit::log::Error("render: no finished frame to save to %s", path.c_str());
    return false;
  }
  return Image::WritePng(path, frame->width, frame->height, frame->rgba);
}

std::optional<std::string> GlRenderer::ScreenshotPng() {
  std::optional<Image> frame = LastFrame();
  if (!frame) {
    kit::log::Error("render: no finished frame to take");
    return std::nullopt;
  }
  return Image::EncodePng(frame->width, frame->height, frame->rgba);
}

const FrameStats& GlRenderer::LastFrameStats() const { return impl_->last_stats; }

std::size_t GlRenderer::CachedTexts() const { return impl_->text_cache->Size(); }

std::size_t GlRenderer::CachedTextBytes() const { return impl_->text_cache->Bytes(); }

}  // namespace kit
