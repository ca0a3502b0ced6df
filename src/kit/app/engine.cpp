/*
 * Owns the window, renderer, frame recorder and audio, and runs one frame of the program at a
 * time. Create builds them in order of dependence, and the destructor takes them down in reverse.
 * RunFrame passes input to the interface, advances the clock, updates scenes and tweens, then lays
 * out and draws the result.
 */
#include "kit/app/engine.h"

#include <SDL.h>

#include "kit/platform/app_lifecycle.h"
#include "kit/net/http_client.h"
#include "kit/render/gl_renderer.h"
#include "kit/render3d/scene_renderer.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"

namespace kit {
namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

std::unique_ptr<Engine> Engine::Create(const EngineConfig& config, std::string* error) {
  // An early return below destroys this object, so the destructor must cope with members that are
  // still null.
  std::unique_ptr<Engine> e(new Engine());
  e->headless_ = config.window.headless;
  e->render_ = config.render;
  GlRendererConfig render_config;
  render_config.program_cache_dir = config.program_cache_dir;
  // The fonts open while SDL makes the window and its GL context.
  render_config.fonts = GlRenderer::OpenFontsAhead(render_config);
  e->window_ = Window::Create(config.window, error);
  if (!e->window_) return nullptr;
  std::string gl_error;
  e->renderer_ = GlRenderer::Create(*e->window_, render_config, &gl_error);
  if (!e->renderer_) {
    if (error) *error = "renderer: " + gl_error;
    return nullptr;
  }
  e->recorder_ = std::make_unique<FrameRecorder>(*e->renderer_);
  e->draw_on_demand_ = config.draw_on_demand;
  e->platform_ = std::make_unique<Platform>(e->headless_);
  e->audio_ = std::make_unique<AudioDevice>(e->headless_);
  // In the background the sound pauses with the app.
  e->audio_->SetPaused(AppLifecycle::IsPaused());
  e->pause_subscription_ = AppLifecycle::ObservablePause().Subscribe(
      [audio = e->audio_.get()](const bool& paused) { audio->SetPaused(paused); });
  e->ui_.Layout(e->window_->Size());
  g_current = e.get();
  return e;
}

Engine::~Engine() {
  // Scenes and tweens go first, while audio, renderer and window still exist.
  SceneManager::Main().Clear();
  TweenManager::Main().KillAll();
  if (g_current == this) g_current = nullptr;
  // The callback holds a bare pointer to the audio device, so it must be gone before the device
  // is.
  pause_subscription_.Dispose();
  audio_.reset();
  recorder_.reset();
  renderer_.reset();
  window_.reset();
}

double Engine::FixedFrame() const { return Clock::kFixedFrameSeconds; }

bool Engine::QuitRequested() const { return quit_ || window_->QuitRequested(); }

void Engine::RequestQuit() { quit_ = true; }

void Engine::RunFrame(double real_seconds) {
  // A refusal skips the whole frame, clock included, and leaves frames_ alone, so the same number
  // is offered next time.
  if (frame_observer_ && !frame_observer_->BeforeFrame(frames_ + 1, real_seconds)) return;
  window_->PumpEvents(pointer_);
  // Uses the layout of the previous frame, or the one from Create on the first.
  ui_.ProcessPointer(pointer_);
  HttpClient::Default().Poll();
  Clock& clock = Clock::Main();
  clock.Advance(real_seconds);
  updating_scenes_ = true;
  SceneManager::Main().Update(clock.DeltaTime());
  TweenManager::Main().Update(clock.UnscaledDeltaTime(), clock.DeltaTime());
  updating_scenes_ = false;
  ui_.Layout(window_->Size());
  if (render_) {
    // Without draw on demand every rendered frame is invalidated, and the redraw request is not
    // taken.
    if (!draw_on_demand_ || window_->TakeRedrawRequest()) recorder_->Invalidate();
    ui_.Prepare(*recorder_);
    SceneRenderer::Render(*recorder_, SceneManager::Main(), ui_);
    // No swap when nothing was drawn, as the back buffer would not hold a new picture.
    if (recorder_->DrewLastFrame()) window_->SwapBuffers();
  }
  ++frames_;
  if (frame_observer_) frame_observer_->AfterFrame(frames_, real_seconds);
}

}  // namespace kit
