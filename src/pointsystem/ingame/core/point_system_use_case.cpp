/*
 * Ties a sent request to its failure events and decides what follows a failure. Watch subscribes
 * for one call, OnFailed lets the policy settle the failure first, and PublishFailure hands the
 * rest to the player with a close action and perhaps a retry.
 */
#include "pointsystem/ingame/core/point_system_use_case.h"

#include "kit/log/log.h"

namespace zorbel {

using Qz::PointSystem::Shared::PointSystemError;
using Qz::PointSystem::Shared::PSRequestError;
using Qz::PointSystem::Shared::PSServerRequestPtr;

void PointSystemUseCase::Watch(const CallPtr& call, FailurePolicy policy) {
  // The request is known only as the client's last one, so Watch must run before anything else is
  // sent.
  PSServerRequestPtr request = _client.system.LastRequest();
  // Nothing was sent (the client is not initialised): no answer will come.
  if (!request || call->Ended()) return;
  std::weak_ptr<Call> weak = call;
  std::weak_ptr<bool> alive = _alive;
  // Returns the call only if the event names this request and the call is still open. The call
  // holds these subscriptions in its watch, so a strong pointer here would form a cycle; the alive
  // check comes before any use of this.
  auto own = [alive, weak, request](const PSServerRequestPtr& failed) -> CallPtr {
    if (alive.expired() || failed != request) return nullptr;
    CallPtr c = weak.lock();
    return c && !c->Ended() ? c : nullptr;
  };
  call->watch += _client.errors.OnRequestError().Subscribe([this, own, request, policy](const PSRequestError& e) {
    if (CallPtr c = own(e.Request())) {
      OnFailed(c, request, policy,
               RequestFailure::Of(RequestFailure::Kind::Transport, e.ErrorCode(), e.ErrorMessage()));
    }
  });
  call->watch += _client.errors.OnPointSystemError().Subscribe([this, own, request, policy](const PointSystemError& e) {
    if (CallPtr c = own(e.Request())) {
      const auto code = static_cast<std::int32_t>(e.ErrorCode());
      OnFailed(c, request, policy,
               RequestFailure::Of(RequestFailure::Kind::Refusal, code, RequestFailure::CodeText(code)));
    }
  });
}

void PointSystemUseCase::OnFailed(const CallPtr& call, const PSServerRequestPtr& request, const FailurePolicy& policy,
                                  RequestFailure failure) {
  // The failure ends this request's loading whatever happens next.
  _loading.Complete();
  const bool transport = failure.kind == RequestFailure::Kind::Transport;
  // A settled failure is not published, and the call stays open until the use case ends it.
  if (!transport && policy.settleRefusal && policy.settleRefusal(failure.code)) return;
  if (transport && policy.settleLost && policy.settleLost(failure)) return;
  // Only a transport failure can get a retry; a refusal leaves the player just close.
  if (transport && policy.retry) failure.retry = ResendOf(call, request);
  PublishFailure(call, std::move(failure));
}

std::function<void()> PointSystemUseCase::ResendOf(const CallPtr& call, PSServerRequestPtr request) {
  std::weak_ptr<Call> weak = call;
  std::weak_ptr<bool> alive = _alive;
  return [this, alive, weak, request] {
    CallPtr c = weak.lock();
    if (alive.expired() || !c || c->Ended()) return;
    kit::log::Info("point system: sending %s again", request->Url().c_str());
    // OnFailed has already ended the loading, so the re-send opens a new one.
    _loading.LoadStart();
    // The same request object goes out again, so the existing subscriptions still recognise its
    // next failure.
    _client.system.Retry(request);
  };
}

void PointSystemUseCase::PublishFailure(const CallPtr& call, RequestFailure failure) {
  std::weak_ptr<Call> weak = call;
  // Closing after the call has ended does nothing.
  failure.close = [weak] {
    if (CallPtr c = weak.lock(); c && !c->Ended()) GiveUp(c);
  };
  _failures.Failed(failure);
}

}  // namespace zorbel
