#include "kit/platform/window.h"

#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"

#include <SDL.h>

#include <cstdio>

#include "kit/input/pointer.h"

namespace kit {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Meaningful only while finger_down is true.
  SDL_FingerID primary_finger = 0;
  bool finger_down = false;

  // The context goes before its window, and both before the video subsystem they depend on. Either
  // may be null when Create stopped early.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

namespace {

// Must run before any clean-up, as later SDL calls may replace the error text it reads. Its false
// result is not used by Create, which returns null itself.
bool Fail(std::string* error, const char* what) {
  std::string text = std::string(what) + ": " + SDL_GetError();
  kit::log::Info("window: %s", text.c_str());
  if (error) *error = text;
  return false;
}

void RequestGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string* error) {
  // The offscreen driver draws through EGL and Mesa's software rasteriser,
  // so a headless run goes through the very same GL code as a windowed one.
  if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Fail(error, "SDL video");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  RequestGles3();
  int width = config.width > 0 ? config.width : 540;
  int height = config.height > 0 ? config.height : 960;
  Uint32 flags = SDL_WINDOW_OPENGL | (config.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
#ifdef __EMSCRIPTEN__
  // The page's canvas: sized in CSS pixels (the page passes its size), drawn
  // at the device's pixel ratio, and following the page when it resizes.
  flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  impl->window =
      SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!impl->window) {
    Fail(error, "create window");
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Fail(error, "create OpenGL ES 3.0 context");
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->window, impl->context);
  if (!config.headless && config.vsync && SDL_GL_SetSwapInterval(1) != 0) {
    kit::log::Info("window: vsync unavailable: %s", SDL_GetError());
  }
  return std::unique_ptr<Window>(new Window(std::move(impl), config.headless));
}

Window::Window(std::unique_ptr<Impl> impl, bool headless) : impl_(std::move(impl)), headless_(headless) {}

Window::~Window() = default;

int Window::Width() const {
  // The drawable size is in pixels and can exceed the window size on high-density displays.
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

std::string Window::VideoDriver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  // SDL returns null when no video driver is running, and a std::string must not be built from
  // null.
  return name ? name : "";
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void Window::PumpEvents(Pointer& pointer) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(&event, pointer);
  // Comes after the queue is empty, so everything injected for this frame precedes the call.
  pointer.NextFrame();
}

void Window::HandleEvent(const void* sdl_event, Pointer& pointer) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdl_event);
  // Mouse positions are in window coordinates; the game works in drawable pixels.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  Vec2 scale{static_cast<float>(Width()) / (ww > 0 ? ww : 1), static_cast<float>(Height()) / (wh > 0 ? wh : 1)};
  auto mouse = [&](int x, int y) { return Vec2{x * scale.x, y * scale.y}; };
  auto finger = [&](float x, float y) { return Vec2{x * Width(), y * Height()}; };
  switch (e.type) {
    case SDL_QUIT:
      quit_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      // A phone's background and foreground: minimised or hidden, then back.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        AppLifecycle::SetPaused(true);
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        AppLifecycle::SetPaused(false);
      // What the system shows of the window may be gone: the next frame is
      // drawn and presented even when nothing in it changed.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        needs_redraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as synthetic mouse events; the finger events below handle them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pointer.Inject(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                     mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer.Inject(PointerAction::Move, mouse(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (impl_->finger_down) break;  // only the first finger is the pointer
      impl_->finger_down = true;
      impl_->primary_finger = e.tfinger.fingerId;
      pointer.Inject(PointerAction::Down, finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!impl_->finger_down || e.tfinger.fingerId != impl_->primary_finger) break;
      if (e.type == SDL_FINGERUP) impl_->finger_down = false;
      pointer.Inject(e.type == SDL_FINGERUP ? PointerAction::Up : PointerAction::Move,
                     finger(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
}

}  // namespace kit
