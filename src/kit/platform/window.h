#pragma once
// The application window and its OpenGL ES 3.0 context (SDL2). In headless
// mode the same code path renders into an offscreen surface, so tests and
// machines without a display draw exactly what a player would see.
//
// Lifetime: one Window per process; it owns SDL's video subsystem and the GL
// context, and must outlive every renderer, texture and audio device made
// after it. All calls are main-thread only.
#include <memory>
#include <string>
#include <utility>

#include "kit/math/vec.h"

namespace kit {

class Pointer;

struct WindowConfig {
  int width = 540;  // drawable size in pixels
  int height = 960;
  bool headless = false;
  bool vsync = true;  // ignored in headless mode
  std::string title = "Zorbel";
};

class Window {
 public:
  // Opens the window and makes its GL context current. Returns nullptr and
  // fills *error (when given) if SDL or the GL context cannot start.
  static std::unique_ptr<Window> Create(const WindowConfig& config, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads every pending SDL event once per frame: pointer events go into
  // `pointer` (converted to drawable pixels), then pointer.NextFrame() takes
  // this frame's state change. Quit requests (window closed, SIGINT) are
  // remembered and reported by QuitRequested().
  void PumpEvents(Pointer& pointer);
  bool QuitRequested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }

  // Whether the system asked for the window to be drawn again (exposed,
  // shown, restored, resized) since the last call.
  bool TakeRedrawRequest() { return std::exchange(needs_redraw_, false); }

  // Presents the finished frame (no-op on the headless surface beyond a flush).
  void SwapBuffers();

  // Drawable size in pixels (the GL viewport and the pointer's space).
  int Width() const;
  int Height() const;
  Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  bool IsHeadless() const { return headless_; }
  // Name of the SDL video driver in use ("x11", "wayland", "offscreen", ...).
  std::string VideoDriver() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl, bool headless);
  void HandleEvent(const void* sdl_event, Pointer& pointer);

  std::unique_ptr<Impl> impl_;
  bool headless_ = false;
  bool quit_requested_ = false;
  bool needs_redraw_ = false;
};

}  // namespace kit
