#pragma once
// The frame loop and the platform pieces it drives: window and GL renderer
// (or an offscreen surface in headless runs), pointer, UI, audio, HTTP,
// scenes, routines and tweens. One Engine per process.
//
// A frame: events -> UI input -> HTTP poll -> clock -> scene update (Start,
// Update, routines, deferred destruction) -> tweens -> layout -> render.
// Headless runs advance a fixed 1/60 s per frame; a window runs at 60 fps on
// real time. The app's pause (AppLifecycle) pauses the audio with it.
//
// Draw on demand: every frame runs the whole logic and records what it would
// draw (kit/render/frame_recorder.h); only a frame whose picture differs from
// the one shown is drawn and presented. A still board costs the logic alone.
#include <memory>
#include <string>

#include "kit/audio/audio_device.h"
#include "kit/input/pointer.h"
#include "kit/platform/platform.h"
#include "kit/platform/window.h"
#include "kit/render/frame_recorder.h"
#include "kit/render/renderer.h"
#include "kit/stream/subscription.h"
#include "kit/ui/ui_system.h"

namespace kit {

struct EngineConfig {
  WindowConfig window;
  // false: frames run without drawing (soak runs); the simulation is the same.
  bool render = true;
  // Where the renderer keeps its linked programs between runs ("": nowhere).
  std::string program_cache_dir;
  // false: every frame is drawn, changed or not (benchmarks of the drawing).
  bool draw_on_demand = true;
};

// Sees each frame begin and end (a recording, a replay). Frames are counted
// from 1: `frame` is the number the frame gets, FrameNumber() once it ran.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  // Before anything of frame `frame` runs; may change its length. False:
  // the frame is not run at all (a replay that has come to its end).
  virtual bool BeforeFrame(std::uint64_t frame, double& real_seconds) = 0;
  virtual void AfterFrame(std::uint64_t frame, double real_seconds) = 0;
};

class Engine {
 public:
  static std::unique_ptr<Engine> Create(const EngineConfig& config, std::string* error);
  ~Engine();

  // One frame of `real_seconds` (the fixed frame in headless runs).
  void RunFrame(double real_seconds);
  void RunFrame() { RunFrame(FixedFrame()); }
  // Runs windowed frames on real time until a quit is requested or, with a
  // `frame_limit` of 0 or more, until that many frames have run.
  void RunUntilQuit(long frame_limit = -1);

  double FixedFrame() const;
  bool QuitRequested() const;
  void RequestQuit();

  Window& GetWindow() { return *window_; }
  // What the scenes draw with and make textures with (the recorder in front
  // of the GL renderer).
  Renderer& GetRenderer() { return *recorder_; }
  Pointer& GetPointer() { return pointer_; }
  UiSystem& Ui() { return ui_; }
  Platform& GetPlatform() { return *platform_; }
  AudioDevice& Audio() { return *audio_; }
  bool IsHeadless() const { return headless_; }
  std::uint64_t FrameNumber() const { return frames_; }
  // True while the scenes and tweens update: pointer events queued then are
  // the game's own (its autoplay), not input from outside.
  bool UpdatingScenes() const { return updating_scenes_; }
  // nullptr: none. The observer outlives its use.
  void SetFrameObserver(FrameObserver* observer) { frame_observer_ = observer; }
  // Frames drawn and presented so far (FrameNumber() counts every frame run).
  std::uint64_t DrawnFrames() const { return recorder_->DrawnFrames(); }

  // The engine of this process, or nullptr before Create / after its end.
  static Engine* Current();

 private:
  Engine() = default;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FrameRecorder> recorder_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<AudioDevice> audio_;
  Subscription pause_subscription_;  // the app's pause, passed to the audio
  Pointer pointer_;
  UiSystem ui_;
  bool headless_ = false;
  bool render_ = true;
  bool quit_ = false;
  bool draw_on_demand_ = true;
  std::uint64_t frames_ = 0;
  FrameObserver* frame_observer_ = nullptr;
  bool updating_scenes_ = false;
};

}  // namespace kit
