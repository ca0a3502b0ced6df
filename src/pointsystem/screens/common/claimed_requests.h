#pragma once
// Requests whose failures their sender settles itself, so the error popup
// does not offer them again: an exchange whose answer was lost must not be
// sent a second time, and a refusal of it is the exchange's own news. The
// sender claims its request right after sending it; the first failure of a
// claimed request goes to the sender's handler (once) instead of the popup.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "pointsystem/client/shared/point_system_error.h"
#include "pointsystem/client/shared/ps_request_error.h"

namespace zorbel::screens {

class ClaimedRequests {
 public:
  struct Handlers {
    std::function<void(const Qz::PointSystem::Shared::PSRequestError&)> lost;
    // False: the refusal is the popup's after all (the claim is gone).
    std::function<bool(Qz::PointSystem::Shared::PointSystemErrorCode)> refused;
  };

  // A null request (nothing was sent) is ignored.
  void Claim(const Qz::PointSystem::Shared::PSServerRequestPtr& request, Handlers handlers);
  void Release(const Qz::PointSystem::Shared::PSServerRequestPtr& request);
  // True when the failed request was claimed and its handler took the
  // failure; the claim is gone either way.
  bool Settle(const Qz::PointSystem::Shared::PSRequestError& error);
  bool Settle(const Qz::PointSystem::Shared::PointSystemError& error);
  std::size_t Count() const { return _claims.size(); }

 private:
  // The claim of `request`, taken out of the list; none when unclaimed.
  std::optional<Handlers> Take(const Qz::PointSystem::Shared::PSServerRequestPtr& request);

  std::vector<std::pair<std::weak_ptr<Qz::PointSystem::Shared::PSServerRequest>, Handlers>> _claims;
};

}  // namespace zorbel::screens
