/*
 * Keeps a user's points as rows in point_credits and derives the balance from them instead of
 * storing a total. Credit inserts a row, Spend lowers remaining on as many rows as it needs, and
 * Balance and NextExpiry only read. The queries that look for usable points count a row only while
 * expires_at is later than now, so calls given the same now agree with each other.
 */
#include "server/point_ledger.h"

#include <algorithm>
#include <limits>

#include "server/database.h"
#include "server/service_clock.h"

namespace zorbel::server {

namespace {

// Sums are 64-bit but the answers are 32-bit: 3,000,000,000 becomes 2,147,483,647, and a negative
// sum becomes 0.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t PointLedger::Balance(std::int64_t user_id, std::int64_t now) const {
  Statement q(db_,
              "SELECT COALESCE(SUM(remaining), 0) FROM point_credits "
              "WHERE user_id = ? AND expires_at > ?");
  q.Bind(1, user_id).Bind(2, now);
  return q.Step() ? Clamp32(q.Int(0)) : 0;
}

void PointLedger::Credit(std::int64_t user_id, std::int64_t occurrence_id, std::int32_t amount, std::int64_t now,
                         std::int32_t expire_days) {
  if (amount <= 0) return;
  Statement q(db_,
              "INSERT INTO point_credits (user_id, occurrence_id, amount, remaining, earned_at, "
              "expires_at) VALUES (?, ?, ?, ?, ?, ?)");
  q.Bind(1, user_id).Bind(2, occurrence_id).Bind(3, std::int64_t{amount});
  q.Bind(4, std::int64_t{amount}).Bind(5, now);
  // Widened to 64 bits before the multiplication by the seconds of a day, so a long period does
  // not overflow.
  q.Bind(6, now + std::int64_t{expire_days} * 86400);
  q.Run();
}

bool PointLedger::Spend(std::int64_t user_id, std::int32_t amount, std::int64_t now) {
  if (amount <= 0) return true;
  // Checked before the first update, so a refusal leaves the rows untouched.
  if (Balance(user_id, now) < amount) return false;
  std::int64_t left = amount;
  Statement credits(db_,
                    "SELECT occurrence_id, remaining FROM point_credits "
                    "WHERE user_id = ? AND expires_at > ? AND remaining > 0 "
                    "ORDER BY expires_at, occurrence_id");
  credits.Bind(1, user_id).Bind(2, now);
  while (left > 0 && credits.Step()) {
    // With 30 and 50 remaining, spending 40 takes 30 from the first row and 10 from the second.
    std::int64_t take = std::min(left, credits.Int(1));
    Statement update(db_,
                     "UPDATE point_credits SET remaining = remaining - ? "
                     "WHERE user_id = ? AND occurrence_id = ?");
    update.Bind(1, take).Bind(2, user_id).Bind(3, credits.Int(0)).Run();
    left -= take;
  }
  return left == 0;
}

ExpiryDue PointLedger::NextExpiry(std::int64_t user_id, std::int64_t now) const {
  Statement first(db_,
                  "SELECT MIN(expires_at) FROM point_credits "
                  "WHERE user_id = ? AND expires_at > ? AND remaining > 0");
  first.Bind(1, user_id).Bind(2, now);
  if (!first.Step() || first.IsNull(0)) return {};
  std::int64_t due = first.Int(0);
  std::int64_t day_start = ServiceClock::CycleStart("daily", due).value_or(due);
  // 36 hours past a day's start lies inside the next day whether the day lasts 23, 24 or 25 hours.
  std::int64_t day_end = ServiceClock::CycleStart("daily", day_start + 36 * 3600).value_or(due);
  Statement sum(db_,
                "SELECT COALESCE(SUM(remaining), 0) FROM point_credits "
                "WHERE user_id = ? AND expires_at > ? AND remaining > 0 "
                "AND expires_at >= ? AND expires_at < ?");
  sum.Bind(1, user_id).Bind(2, now).Bind(3, day_start).Bind(4, day_end);
  if (!sum.Step()) return {};
  return {Clamp32(sum.Int(0)), due};
}

}  // namespace zorbel::server
