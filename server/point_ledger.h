#pragma once
// A user's points as a ledger of credits. Each approved attempt adds a credit
// that expires point_expired_days after it was earned; spending takes from the
// credits that expire first. The balance is what remains of unexpired credits.
// All calls run inside the caller's transaction.
#include <cstdint>
#include <optional>

namespace zorbel::server {

class Database;

struct ExpiryDue {
  std::int32_t point = 0;              // points that expire at the next due time
  std::optional<std::int64_t> due_at;  // that time; absent when nothing expires
};

class PointLedger {
 public:
  explicit PointLedger(Database& db) : db_(db) {}

  std::int32_t Balance(std::int64_t user_id, std::int64_t now) const;
  // Records points earned by one attempt; occurrence_id makes it happen once.
  void Credit(std::int64_t user_id, std::int64_t occurrence_id, std::int32_t amount, std::int64_t now,
              std::int32_t expire_days);
  // Takes amount from the unexpired credits, soonest expiry first. Returns false
  // and changes nothing when the balance is smaller.
  bool Spend(std::int64_t user_id, std::int32_t amount, std::int64_t now);
  // The next expiry: the earliest expiry time among unexpired credits and the
  // points that expire on that same calendar day (the earliest time is reported,
  // so the answer never promises more time than there is).
  ExpiryDue NextExpiry(std::int64_t user_id, std::int64_t now) const;

 private:
  Database& db_;
};

}  // namespace zorbel::server
