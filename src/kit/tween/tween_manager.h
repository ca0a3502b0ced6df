#pragma once
// Tweens: a value animated from a start to an end over a duration, after a
// delay, with an ease and optional loops. A tween belongs to a target (any
// address, usually a scene object) and is killed with it. Tweens run on scaled
// game time unless made unscaled.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/tween/ease.h"

namespace kit {

enum class LoopType { Restart, Yoyo };

class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle& SetDelay(double seconds);
  TweenHandle& SetEase(Ease ease);
  // `loops` plays in all (-1: forever); Yoyo plays every second one backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetUnscaled(bool unscaled = true);
  TweenHandle& OnComplete(std::function<void()> done);
  // Ends the tween; with `complete` it jumps to its end value and runs OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;
  std::uint64_t Id() const { return id_; }

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* m, std::uint64_t id) : manager_(m), id_(id) {}
  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

class TweenManager {
 public:
  // `on_start` runs once when the delay is over (to capture start values);
  // `apply` receives the eased progress.
  TweenHandle Create(const void* target, double duration, std::function<void()> on_start,
                     std::function<void(float)> apply);
  void Update(double real_delta, double scaled_delta);
  void KillTarget(const void* target, bool complete = false);
  void KillAll();
  std::size_t Count() const;
  std::size_t CountFor(const void* target) const;

  static TweenManager& Main();

 private:
  friend class TweenHandle;
  struct Tween {
    std::uint64_t id;
    const void* target;
    double duration;
    double delay = 0;
    double elapsed = 0;  // time since creation
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loop_type = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool dead = false;
    std::function<void()> on_start;
    std::function<void(float)> apply;
    std::function<void()> on_complete;
  };
  Tween* Find(std::uint64_t id);
  const Tween* Find(std::uint64_t id) const;
  void Finish(Tween& t, bool run_complete);
  void Step(Tween& t, double delta);
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t next_id_ = 1;
};

}  // namespace kit
