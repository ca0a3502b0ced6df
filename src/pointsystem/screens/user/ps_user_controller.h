/*
 * Thin forwarding layer: each call awaits its use case's Drive with the caller's token and returns
 * the PsResult unchanged, so a cancellation passes straight through.
 */
#pragma once
// The user sync for hosts: Ready registers, SyncData refreshes the balance.
#include "pointsystem/screens/user/sync_qzps_user.h"

namespace zorbel::screens {

class IPsUserController {
 public:
  virtual ~IPsUserController() = default;
  virtual kit::Task<PsResult> Ready(kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> SyncData(kit::CancellationToken token) = 0;
};

class PsUserController : public IPsUserController {
 public:
  PsUserController(IReadyQzpsUser& ready, ISyncQzpsUser& sync) : _ready(ready), _sync(sync) {}
  kit::Task<PsResult> Ready(kit::CancellationToken token) override { co_return co_await _ready.Drive(token); }
  kit::Task<PsResult> SyncData(kit::CancellationToken token) override { co_return co_await _sync.Drive(token); }

 private:
  // Held by reference: both use cases must outlive this controller and any task still running from
  // it.
  IReadyQzpsUser& _ready;
  ISyncQzpsUser& _sync;
};

}  // namespace zorbel::screens
