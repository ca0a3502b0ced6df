#pragma once
// Self-contained work handed to a helper thread, where the platform has
// threads. The browser build runs without them: there the work runs on the
// calling thread when its result is first asked for (get() or wait()), so a
// caller that only ever asks through the future behaves the same on both.
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace kit {

template <class F>
std::future<std::invoke_result_t<std::decay_t<F>>> StartBackground(F&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return std::async(std::launch::deferred, std::forward<F>(work));
#else
  return std::async(std::launch::async, std::forward<F>(work));
#endif
}

// Whether the result can be had without waiting for a helper: the work has
// finished, or (without threads) it runs when get() asks for it.
template <class Future>
bool BackgroundReady(const Future& result) {
  if (!result.valid()) return false;
  std::future_status status = result.wait_for(std::chrono::seconds(0));
  return status == std::future_status::ready || status == std::future_status::deferred;
}

}  // namespace kit
