#pragma once
// The prizes the slot owes: every prize drawn, from its draw until the
// service has paid it, in the key-value store under "SlotUnpaidPrizes" (a
// JSON list), saved at once. A play killed or closed before its prize was
// paid, or whose request the player gave up, is still in the book, and the
// next opening of the slot pays it. Each prize carries its ticket: the name
// under which its server mission's attempt is opened and completed, so the
// prize is paid once however often it is tried.
#include <string>
#include <vector>

#include "slot/lottery_result.h"

namespace zorbel {

struct OwedSlotPrize {
  std::string ticket;
  int missionId = -1;
  LotteryResult result = LotteryResult::NoPrize;
};

class SlotPrizeBook {
 public:
  static constexpr const char* kKey = "SlotUnpaidPrizes";

  // Enters a prize drawn now; its new ticket.
  static std::string Owe(int missionId, LotteryResult result);
  // The prize of `ticket` has been paid: out of the book.
  static void Paid(const std::string& ticket);
  // Oldest first. A book that cannot be read is logged and read as empty
  // (and kept as it is until a prize is entered).
  static std::vector<OwedSlotPrize> Owed();
};

}  // namespace zorbel
