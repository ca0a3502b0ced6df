#pragma once
// How a feature pays points through a server mission that is not a row of
// the mission sheet (the slot's prizes), without knowing the point system.
//
// A prize is named by a ticket of the caller's (a UUID it keeps, stored,
// until the prize is paid): the mission's attempt is opened and completed
// under that ticket, so every step may go out again and the service credits
// the attempt once. An answer lost on the way is settled from the service's
// point history. Meanwhile the point system shows its loading popup and
// reports what fails in its error popup (with "リトライ" where a re-send is
// safe); a paid prize refreshes the balance shown.
#include <string>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"

namespace zorbel {

class IMissionPrizeController {
 public:
  virtual ~IMissionPrizeController() = default;

  // Ends true once the service has approved the ticket's attempt of
  // `missionId`, false when the player gave the request up or `cancel` fired
  // first: the prize is then still owed and may be paid later with the same
  // ticket. `triedBefore`: an earlier try may have reached the service (a
  // prize owed from an earlier opening, a kill), so the point history is
  // asked first and an approval there is the payment.
  virtual kit::Task<bool> PayPrize(int missionId, std::string ticket, bool triedBefore,
                                   kit::CancellationToken cancel) = 0;
  // Reports the mission's open attempt as abandoned.
  virtual kit::Task<bool> ReportPrizeFailed(int missionId, kit::CancellationToken cancel) = 0;
};

}  // namespace zorbel
