#pragma once
// The common shape of a point-service use case: publish the loading start,
// send, and wait (one check per frame) until the answer came, the request was
// given up or the token was cancelled.
//
// The client calls back on success only and reports failures through its
// events; each event names the request, so a use case recognises its own.
// A failure of its request ends the loading and is published for the player
// (RequestFailurePresenter) with the ways on: closing gives the request up
// (the wait ends, false); where a re-send is safe, "retry" sends the same
// request again through the client's Retry, and its answer reaches this call
// once. A use case may settle some failures itself instead (a refusal that
// means "already done", an answer lost on the way).
//
// Only the first answer of a call does the use case's work. Callbacks that
// arrive after the use case is gone do nothing.
#include "kit/util/coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/routine/awaitables.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/core/loading_presenter.h"
#include "pointsystem/ingame/core/point_system_client.h"
#include "pointsystem/ingame/core/request_failure_presenter.h"

namespace zorbel {

// How a failure of a use case's request is met.
struct FailurePolicy {
  // A re-send is safe (the service refuses a repeat, or the request changes
  // nothing): the player is offered "retry" after a transport failure.
  bool retry = false;
  // A refusal the use case settles itself; true when it did (it then ends
  // the call, now or later).
  std::function<bool(std::int32_t code)> settleRefusal;
  // A transport failure the use case settles itself, as above.
  std::function<bool(const RequestFailure& failure)> settleLost;

  static FailurePolicy Resendable() {
    FailurePolicy policy;
    policy.retry = true;
    return policy;
  }
};

class PointSystemUseCase {
 public:
  PointSystemUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures)
      : _client(client), _request(client.request), _loading(loading), _failures(failures) {}
  PointSystemUseCase(const PointSystemUseCase&) = delete;
  PointSystemUseCase& operator=(const PointSystemUseCase&) = delete;

 protected:
  // One request on its way.
  struct Call {
    bool answered = false;
    bool givenUp = false;
    kit::SubscriptionBag watch;
    // Calls that wait on this one: giving it up gives them up too.
    std::vector<std::weak_ptr<Call>> dependents;
    bool Ended() const { return answered || givenUp; }
  };
  using CallPtr = std::shared_ptr<Call>;
  static CallPtr NewCall() { return std::make_shared<Call>(); }

  // Wraps the use case's work on a result: the first answer of the call only.
  template <class Result, class Work>
  std::function<void(const Result&)> OnResult(CallPtr call, Work work) const {
    std::weak_ptr<bool> alive = _alive;
    return [alive, call, work = std::move(work)](const Result& result) {
      if (alive.expired() || call->Ended()) return;
      call->answered = true;
      call->watch.Clear();
      work(result);
    };
  }

  // Right after the send: watches the request it made for failures.
  void Watch(const CallPtr& call, FailurePolicy policy = {});
  // co_await: true once answered, false when given up or cancelled first.
  // (An awaiter rather than a coroutine: g++ 12 destroys a coroutine's
  // copied arguments twice inside a co_await expression.)
  class WaitFor {
   public:
    WaitFor(CallPtr call, kit::CancellationToken cancel)
        : _call(std::move(call)), _wait([call = _call] { return call->Ended(); }, std::move(cancel)) {}
    bool await_ready() { return _wait.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      _wait.await_suspend(h);
    }
    bool await_resume() const noexcept { return _call->answered; }

   private:
    CallPtr _call;
    kit::WaitUntil _wait;
  };
  static void Answer(const CallPtr& call) {
    call->answered = true;
    call->watch.Clear();
  }
  static void GiveUp(const CallPtr& call) {
    call->givenUp = true;
    call->watch.Clear();
    for (const auto& weak : call->dependents) {
      if (CallPtr d = weak.lock(); d && !d->Ended()) GiveUp(d);
    }
  }
  // Publishes a failure for the player; closing it gives `call` up.
  void PublishFailure(const CallPtr& call, RequestFailure failure);
  // What "retry" does for `call`: sends `request` again through the client,
  // unless the call has ended meanwhile.
  std::function<void()> ResendOf(const CallPtr& call, Qz::PointSystem::Shared::PSServerRequestPtr request);

  PointSystemClient _client;
  Qz::PointSystem::IQzPointSystemRequest& _request;
  LoadingPresenter& _loading;
  RequestFailurePresenter& _failures;

 private:
  void OnFailed(const CallPtr& call, const Qz::PointSystem::Shared::PSServerRequestPtr& request,
                const FailurePolicy& policy, RequestFailure failure);

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace zorbel
