/*
 * Keeps the list of owed prizes as one JSON text in the player preferences. Nothing is cached: Owe
 * and Paid read the list through Owed, change it and write it back whole through Store, so entries
 * stay in the order they were drawn.
 */
#include "slot/slot_prize_book.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/util/uuid.h"

namespace zorbel {
namespace {

using nlohmann::json;

void Store(const std::vector<OwedSlotPrize>& prizes) {
  json list = json::array();
  for (const OwedSlotPrize& p : prizes)
    list.push_back({{"ticket", p.ticket}, {"mission_id", p.missionId}, {"result", static_cast<int>(p.result)}});
  kit::PlayerPrefs::SetString(SlotPrizeBook::kKey, list.dump());
  if (!kit::PlayerPrefs::Save()) kit::log::Error("slot: the unpaid prizes could not be saved");
}

}  // namespace

std::string SlotPrizeBook::Owe(int missionId, LotteryResult result) {
  std::vector<OwedSlotPrize> prizes = Owed();
  OwedSlotPrize prize{kit::NewUuid(), missionId, result};
  prizes.push_back(prize);
  Store(prizes);
  return prize.ticket;
}

void SlotPrizeBook::Paid(const std::string& ticket) {
  std::vector<OwedSlotPrize> prizes = Owed();
  auto paid = std::remove_if(prizes.begin(), prizes.end(), [&](const OwedSlotPrize& p) { return p.ticket == ticket; });
  // An unknown ticket writes nothing, which also leaves a book that could not be read untouched.
  if (paid == prizes.end()) return;
  prizes.erase(paid, prizes.end());
  Store(prizes);
}

std::vector<OwedSlotPrize> SlotPrizeBook::Owed() {
  std::vector<OwedSlotPrize> prizes;
  const std::string text = kit::PlayerPrefs::GetString(kKey, "");
  if (text.empty()) return prizes;
  try {
    for (const json& entry : json::parse(text)) {
      OwedSlotPrize p;
      p.ticket = entry.at("ticket").get<std::string>();
      p.missionId = entry.at("mission_id").get<int>();
      const int result = entry.at("result").get<int>();
      // A bad value skips only its own entry, which then vanishes at the next Store. NoPrize is
      // the excluded upper bound, as it is never owed.
      if (p.ticket.empty() || p.missionId <= 0 || result < 0 || result >= static_cast<int>(LotteryResult::NoPrize))
        continue;
      p.result = static_cast<LotteryResult>(result);
      prizes.push_back(std::move(p));
    }
  } catch (const json::exception& e) {
    kit::log::Error("slot: the unpaid prizes cannot be read (%s)", e.what());
    // A missing key or a wrong type throws, and the entries read before it are given up as well.
    prizes.clear();
  }
  return prizes;
}

}  // namespace zorbel
