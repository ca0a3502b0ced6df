#pragma once
// One point-service request as an awaitable step: sends it with a callback
// that keeps the answer, then waits, checking once per frame, until the answer
// is there or the token is cancelled (then nullopt). A failed request never
// calls back: the wait goes on until a retry is answered.
#include <functional>
#include <memory>
#include <optional>

#include "kit/routine/awaitables.h"
#include "kit/routine/task.h"

namespace zorbel::screens {

template <class Result, class Send>
kit::Task<std::optional<Result>> AwaitAnswer(Send send, kit::CancellationToken token) {
  auto answer = std::make_shared<std::optional<Result>>();
  send([answer](const Result& result) {
    if (!answer->has_value()) *answer = result;
  });
  // Named, not a temporary of the co_await expression (g++ 12 destroys
  // those twice, which would drop the answer's last owner).
  std::function<bool()> arrived = [answer] { return answer->has_value(); };
  if (!co_await kit::WaitUntil(arrived, token)) co_return std::nullopt;
  co_return std::move(*answer);
}

}  // namespace zorbel::screens
