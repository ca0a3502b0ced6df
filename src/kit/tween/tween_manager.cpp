/*
 * Advances tweens by frame deltas and hands eased progress to their apply callbacks. A handle
 * holds an id and looks the tween up on each call, so calls on a finished tween do nothing.
 * Finishing or killing only marks a tween dead; Update erases the dead ones after its loop, so
 * callbacks can create or kill tweens without shifting the entries being walked.
 */
#include "kit/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

namespace kit {

TweenHandle& TweenHandle::SetDelay(double s) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->delay = s;
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease e) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->ease = e;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
    // Zero is stored as one play. A negative count never meets the end test in Step, so a tween
    // with a positive duration repeats until killed.
    t->loops = loops == 0 ? 1 : loops;
    t->loop_type = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool u) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->unscaled = u;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->on_complete = std::move(done);
  return *this;
}
void TweenHandle::Kill(bool complete) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) manager_->Finish(*t, complete);
}
bool TweenHandle::IsActive() const { return manager_ && manager_->Find(id_) != nullptr; }

TweenHandle TweenManager::Create(const void* target, double duration, std::function<void()> on_start,
                                 std::function<void(float)> apply) {
  auto t = std::make_unique<Tween>();
  t->id = next_id_++;
  t->target = target;
  t->duration = duration < 0 ? 0 : duration;
  t->on_start = std::move(on_start);
  t->apply = std::move(apply);
  std::uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  return TweenHandle(this, id);
}

TweenManager::Tween* TweenManager::Find(std::uint64_t id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) return t.get();
  return nullptr;
}
const TweenManager::Tween* TweenManager::Find(std::uint64_t id) const {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) return t.get();
  return nullptr;
}

void TweenManager::Finish(Tween& t, bool run_complete) {
  if (t.dead) return;
  // Set before the callbacks run, so a Kill from inside one of them cannot complete the tween a
  // second time.
  t.dead = true;
  if (!run_complete) return;
  // A tween completed during its delay has not captured its start values yet, and apply may need
  // them.
  if (!t.started && t.on_start) t.on_start();
  // An even Yoyo count ends on a backward play: 2 loops finish at 0, 3 loops at 1.
  bool ends_backwards = t.loop_type == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
  if (t.apply) t.apply(ends_backwards ? 0.0f : 1.0f);
  if (t.on_complete) t.on_complete();
}

void TweenManager::Step(Tween& t, double delta) {
  t.elapsed += delta;
  double local = t.elapsed - t.delay;
  if (local < 0) return;
  if (!t.started) {
    t.started = true;
    if (t.on_start) t.on_start();
  }
  // Finishing here also keeps a zero duration out of the divisions below.
  if (t.duration <= 0) {
    Finish(t, true);
    return;
  }
  double loop_index = std::floor(local / t.duration);
  if (t.loops > 0 && loop_index >= t.loops) {
    Finish(t, true);
    return;
  }
  // With duration 2, delay 1 and elapsed 3.5, local is 2.5, loop_index 1 and within 0.25. Yoyo
  // turns that into p = 0.75 before easing, so the backward play retraces the same curve.
  double within = (local - loop_index * t.duration) / t.duration;
  bool backwards = t.loop_type == LoopType::Yoyo && static_cast<long long>(loop_index) % 2 == 1;
  float p = static_cast<float>(backwards ? 1.0 - within : within);
  if (t.apply) t.apply(Evaluate(t.ease, p));
}

void TweenManager::Update(double real_delta, double scaled_delta) {
  // Tweens created during the update begin on the next one.
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference survives a callback that creates a tween, since growing the vector moves only
    // the owning pointers.
    Tween& t = *tweens_[i];
    if (!t.dead) Step(t, t.unscaled ? real_delta : scaled_delta);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead; }), tweens_.end());
}

void TweenManager::KillTarget(const void* target, bool complete) {
  // The size is read again on each pass because completion callbacks may append tweens; those with
  // the same target are ended too.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->target == target) Finish(*tweens_[i], complete);
  }
}

void TweenManager::KillAll() {
  // Unlike KillTarget with complete set, this runs no callbacks.
  for (auto& t : tweens_) t->dead = true;
}

std::size_t TweenManager::Count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead; }));
}
std::size_t TweenManager::CountFor(const void* target) const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [target](auto& t) { return !t->dead && t->target == target; }));
}

TweenManager& TweenManager::Main() {
  static TweenManager m;
  return m;
}

}  // namespace kit
