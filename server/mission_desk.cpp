/*
 * Opens, approves and rejects users' mission attempts in the database and turns them into JSON
 * records. A request loads the mission by app and id, then the attempt by user, mission and option
 * data, and the attempt's status decides whether anything is written. Only an approval reaches
 * PointLedger. Completion has two routes: Complete does everything in one call, while
 * PrepareComplete, Approve and CompletionAnswer must run in that order on one Completion, whose
 * answer field tells the later steps whether work is left.
 */
#include "server/mission_desk.h"

#include "server/database.h"
#include "server/hashing.h"
#include "server/point_ledger.h"
#include "server/service_clock.h"

namespace zorbel::server {

namespace {

// These strings are the values stored in occurrences.status. The SQL below spells the same words
// out as literals, so a change here must also be made there and in the rows already stored.
constexpr const char* kOccurrence = "occurrence";
constexpr const char* kApproval = "approval";
constexpr const char* kRejection = "rejection";

// Keeps a NULL time apart from time 0: nullopt means no bound, or not completed yet, while 0 would
// be a real instant.
std::optional<std::int64_t> OptionalTime(const Statement& q, int column) {
  if (q.IsNull(column)) return std::nullopt;
  return q.Int(column);
}

}  // namespace

// Looks the mission up within the app, so another app's mission id is simply not found. Disabled
// or expired missions are still returned; callers test AvailableAt themselves and can answer "not
// available" instead of "unknown". On false, out is left untouched.
bool MissionDesk::FindMission(std::int64_t app_id, std::int32_t mission_id, Mission& out) const {
  Statement q(db_,
              "SELECT mission_id, mission_name, point, cycle_type, cycle_max_completes, enabled, "
              "from_time, to_time FROM missions WHERE app_id = ? AND mission_id = ?");
  q.Bind(1, app_id).Bind(2, std::int64_t{mission_id});
  if (!q.Step()) return false;
  out.id = static_cast<std::int32_t>(q.Int(0));
  out.name = q.Text(1);
  out.point = static_cast<std::int32_t>(q.Int(2));
  out.cycle_type = q.Text(3);
  out.cycle_max = q.Int(4);
  out.enabled = q.Int(5) != 0;
  out.from = OptionalTime(q, 6);
  out.to = OptionalTime(q, 7);
  return true;
}

// With a key this returns the attempt in whatever status it has, so callers must check for closed
// ones; without a key it can only return an open one.
bool MissionDesk::FindAttempt(std::int64_t user_id, std::int32_t mission_id, const std::string& option_data,
                              Attempt& out) const {
  // An empty key means the oldest attempt that is still open.
  const char* by_key =
      "SELECT occurrence_id, option_data, status, point, comment, action_at, completed_at "
      "FROM occurrences WHERE user_id = ? AND mission_id = ? AND option_data = ?";
  // The id breaks ties between attempts opened at the same time: if 7 and 9 share an action_at, 7
  // is taken first and 9 only once 7 is closed.
  const char* oldest_open =
      "SELECT occurrence_id, option_data, status, point, comment, action_at, completed_at "
      "FROM occurrences WHERE user_id = ? AND mission_id = ? AND status = 'occurrence' "
      "ORDER BY action_at, occurrence_id LIMIT 1";
  Statement q(db_, option_data.empty() ? oldest_open : by_key);
  q.Bind(1, user_id).Bind(2, std::int64_t{mission_id});
  // Only by_key has a third placeholder, so this bind follows the same test that chose the SQL.
  if (!option_data.empty()) q.Bind(3, option_data);
  if (!q.Step()) return false;
  out.id = q.Int(0);
  out.user_id = user_id;
  out.option_data = q.Text(1);
  out.status = q.Text(2);
  out.point = static_cast<std::int32_t>(q.Int(3));
  out.comment = q.Text(4);
  out.action_at = q.Int(5);
  out.completed_at = OptionalTime(q, 6);
  return true;
}

// Counts approvals from the start of the cycle that holds now, the start included. Rejections get
// a completed_at too, hence the test on status.
std::int64_t MissionDesk::ApprovalsInCycle(std::int64_t user_id, const Mission& mission, std::int64_t now) const {
  // When CycleStart gives no start, the count begins at time 0 and so takes in the user's earlier
  // approvals of any age.
  std::int64_t since = ServiceClock::CycleStart(mission.cycle_type, now).value_or(0);
  Statement q(db_,
              "SELECT COUNT(*) FROM occurrences WHERE user_id = ? AND mission_id = ? "
              "AND status = 'approval' AND completed_at >= ?");
  q.Bind(1, user_id).Bind(2, std::int64_t{mission.id}).Bind(3, since);
  return q.Step() ? q.Int(0) : 0;
}

// Updates by id without looking at the old status, so callers must first have ruled out a closed
// attempt. The struct is changed along with the row because callers build their answer from it
// without reading again.
void MissionDesk::Close(Attempt& attempt, const char* status, std::int64_t now) {
  Statement q(db_,
              "UPDATE occurrences SET status = ?, updated_at = ?, completed_at = ? "
              "WHERE occurrence_id = ?");
  q.Bind(1, std::string_view(status)).Bind(2, now).Bind(3, now).Bind(4, attempt.id).Run();
  attempt.status = status;
  attempt.completed_at = now;
}

// The point comes from the attempt, not the mission: if the attempt was opened at 50 points and
// the mission now gives 80, the record shows 50. A null code leaves the key out altogether.
Json MissionDesk::AttemptRecord(const Mission& mission, const Attempt& attempt, const char* code) {
  Json record = Json::object();
  record["user_id"] = attempt.user_id;
  record["mission_id"] = mission.id;
  record["mission_name"] = mission.name;
  record["point"] = attempt.point;
  if (code) record["code"] = code;
  record["option_data"] = attempt.option_data;
  record["status"] = attempt.status;
  record["comment"] = attempt.comment;
  record["action_time"] = ServiceClock::Format(attempt.action_at);
  record["complete_time"] = ServiceClock::Format(attempt.completed_at);
  return record;
}

// The time test is AvailableAt written in SQL, with both ends inclusive: a mission from 100 to 200
// is listed at 100 and at 200, but not at 201. Change the two together, or the list will offer
// missions that Action refuses.
Json MissionDesk::List(std::int64_t app_id, std::int64_t now) const {
  Statement q(db_,
              "SELECT mission_id, mission_name, point, cycle_type, cycle_max_completes, "
              "image_path, remarks, approval_period, approval_method, from_time, to_time "
              "FROM missions WHERE app_id = ? AND enabled = 1 "
              "AND (from_time IS NULL OR from_time <= ?) AND (to_time IS NULL OR ? <= to_time) "
              "ORDER BY mission_id");
  q.Bind(1, app_id).Bind(2, now).Bind(3, now);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"mission_id", q.Int(0)},
                    {"mission_name", q.Text(1)},
                    {"point", q.Int(2)},
                    {"cycle_type", q.Text(3)},
                    {"cycle_max_completes", q.Int(4)},
                    {"image_path", q.Text(5)},
                    {"remarks", q.Text(6)},
                    {"approval_period", q.Text(7)},
                    {"approval_method", q.Text(8)},
                    {"from_date", ServiceClock::Format(OptionalTime(q, 9))},
                    {"to_date", ServiceClock::Format(OptionalTime(q, 10))}});
  }
  return list;
}

ApiAnswer MissionDesk::Action(const MissionCaller& caller, std::int32_t mission_id, std::string option_data) {
  Mission mission;
  if (!FindMission(caller.app_id, mission_id, mission)) {
    return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown mission");
  }
  if (!mission.AvailableAt(caller.now)) {
    return ApiAnswer::Fail(ApiError::kMissionNotAvailable, "mission not available now");
  }
  // The new key is fixed before the insert so that the answer carries it and the client can name
  // this attempt later.
  if (option_data.empty()) option_data = Hashing::RandomUuid();
  Attempt attempt;
  if (FindAttempt(caller.user_id, mission_id, option_data, attempt)) {
    return ApiAnswer::Ok(AttemptRecord(mission, attempt, nullptr), "attempt already open");
  }
  // The mission's point is copied into the row here and credited from there on approval, so a
  // later change of the mission does not alter attempts already open. RETURNING hands back the new
  // id, which is why the insert is run with Step.
  Statement insert(db_,
                   "INSERT INTO occurrences (user_id, mission_id, option_data, status, point, "
                   "comment, action_at, updated_at) VALUES (?, ?, ?, 'occurrence', ?, '', ?, ?) "
                   "RETURNING occurrence_id");
  insert.Bind(1, caller.user_id).Bind(2, std::int64_t{mission_id}).Bind(3, option_data);
  insert.Bind(4, std::int64_t{mission.point}).Bind(5, caller.now).Bind(6, caller.now);
  if (!insert.Step()) throw DatabaseError{"the new attempt got no id"};
  attempt = {insert.Int(0), caller.user_id, option_data, kOccurrence, mission.point, "", caller.now, std::nullopt};
  return ApiAnswer::Ok(AttemptRecord(mission, attempt, nullptr));
}

// An unset answer means the attempt was open when read and Approve has work to do; the cycle limit
// is not judged here. Closed attempts are tested before availability, so a re-sent completion
// still gets its approval after the mission has ended.
MissionDesk::Completion MissionDesk::PrepareComplete(const MissionCaller& caller, std::int32_t mission_id,
                                                     const std::string& option_data) const {
  Completion c;
  c.mission_id = mission_id;
  c.option_data = option_data;
  if (!FindMission(caller.app_id, mission_id, c.mission)) {
    c.answer = ApiAnswer::Fail(ApiError::kNotFoundData, "unknown mission");
  } else if (!FindAttempt(caller.user_id, mission_id, option_data, c.attempt)) {
    c.answer = ApiAnswer::Fail(ApiError::kNotFoundData, "no such attempt");
  } else if (c.attempt.status == kApproval) {
    // A repeated completion (a client re-send) answers the same approval and
    // credits nothing more. An approval is final, so the committed state
    // answers it.
    c.answer = ApiAnswer::Ok(AttemptRecord(c.mission, c.attempt, "already_approved"));
  } else if (c.attempt.status == kRejection) {
    c.answer = ApiAnswer::Fail(ApiError::kAttemptAlreadyClosed, "attempt was rejected");
  } else if (!c.mission.AvailableAt(caller.now)) {
    c.answer = ApiAnswer::Fail(ApiError::kMissionNotAvailable, "mission not available now");
  }
  return c;
}

// An answer set earlier is final: already_approved gives true without a write, a refusal gives
// false. In the fallback, empty option data is looked up afresh: if two requests both read attempt
// 7 and the first closes it, the second goes on to the next open one, say 8.
bool MissionDesk::Approve(const MissionCaller& caller, Completion& c) {
  if (c.answer) return c.answer->error == ApiError::kNone;
  if (c.mission.cycle_max == 0) {
    // Status test and update are one statement, so a row comes back only if this call closed the
    // attempt, and only then are points credited. The answer stays unset on this path, which
    // CompletionAnswer reads as a new approval.
    Statement approve(db_,
                      "UPDATE occurrences SET status = 'approval', updated_at = ?, completed_at = ? "
                      "WHERE occurrence_id = ? AND status = 'occurrence' RETURNING occurrence_id");
    approve.Bind(1, caller.now).Bind(2, caller.now).Bind(3, c.attempt.id);
    if (approve.Step()) {
      c.attempt.status = kApproval;
      c.attempt.completed_at = caller.now;
      PointLedger(db_).Credit(caller.user_id, c.attempt.id, c.attempt.point, caller.now, caller.expire_days);
      return true;
    }
  }
  // Closed meanwhile (another request of this batch or a batch committed since
  // the read), or a limit to count: the whole check, on the writer.
  c.answer = Complete(caller, c.mission_id, c.option_data);
  return c.answer->error == ApiError::kNone;
}

// Must follow Approve: before it, an unset answer would be reported as approved although nothing
// was written.
ApiAnswer MissionDesk::CompletionAnswer(const Completion& c) {
  if (c.answer) return *c.answer;
  return ApiAnswer::Ok(AttemptRecord(c.mission, c.attempt, "approved"));
}

// Repeats the checks of PrepareComplete in the same order, then adds the limit and the writes.
// Keep the two alike, since Approve falls back on this method for the same request.
ApiAnswer MissionDesk::Complete(const MissionCaller& caller, std::int32_t mission_id, const std::string& option_data) {
  Mission mission;
  if (!FindMission(caller.app_id, mission_id, mission)) {
    return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown mission");
  }
  Attempt attempt;
  if (!FindAttempt(caller.user_id, mission_id, option_data, attempt)) {
    return ApiAnswer::Fail(ApiError::kNotFoundData, "no such attempt");
  }
  // A repeated completion (a client re-send) answers the same approval and
  // credits nothing more.
  if (attempt.status == kApproval) {
    return ApiAnswer::Ok(AttemptRecord(mission, attempt, "already_approved"));
  }
  if (attempt.status == kRejection) {
    return ApiAnswer::Fail(ApiError::kAttemptAlreadyClosed, "attempt was rejected");
  }
  if (!mission.AvailableAt(caller.now)) {
    return ApiAnswer::Fail(ApiError::kMissionNotAvailable, "mission not available now");
  }
  // The attempt itself is still open and so not counted: with cycle_max 3, two earlier approvals
  // let this one through and three refuse it.
  if (mission.cycle_max > 0 && ApprovalsInCycle(caller.user_id, mission, caller.now) >= mission.cycle_max) {
    return ApiAnswer::Fail(ApiError::kMissionLimitReached, "completions of this cycle used up");
  }
  // Both writes rely on the caller's transaction. Committed apart, a failure between them would
  // leave an approved attempt without points, and a repeat would not credit it.
  Close(attempt, kApproval, caller.now);
  PointLedger(db_).Credit(caller.user_id, attempt.id, attempt.point, caller.now, caller.expire_days);
  return ApiAnswer::Ok(AttemptRecord(mission, attempt, "approved"));
}

// Tests neither availability nor the limit, so an open attempt can still be rejected after its
// mission has ended. No points need taking back, because they are credited only on approval and an
// approved attempt is refused here.
ApiAnswer MissionDesk::Fail(const MissionCaller& caller, std::int32_t mission_id, const std::string& option_data) {
  Mission mission;
  if (!FindMission(caller.app_id, mission_id, mission)) {
    return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown mission");
  }
  Attempt attempt;
  if (!FindAttempt(caller.user_id, mission_id, option_data, attempt)) {
    return ApiAnswer::Fail(ApiError::kNotFoundData, "no such attempt");
  }
  if (attempt.status == kRejection) {
    return ApiAnswer::Ok(AttemptRecord(mission, attempt, "already_rejected"));
  }
  if (attempt.status == kApproval) {
    return ApiAnswer::Fail(ApiError::kAttemptAlreadyClosed, "attempt was approved");
  }
  Close(attempt, kRejection, caller.now);
  return ApiAnswer::Ok(AttemptRecord(mission, attempt, "rejected"));
}

Json MissionDesk::History(std::int64_t user_id, std::int32_t mission_id, const std::string& option_data,
                          const std::string& status) const {
  // Each optional filter binds its value twice, first to see whether it is switched off, then to
  // compare. A mission_id of 0 makes the first test true and lets every mission through; 5 makes
  // it false and leaves o.mission_id = 5.
  Statement q(db_,
              "SELECT o.mission_id, m.mission_name, o.point, o.option_data, o.status, o.comment, "
              "o.action_at, o.updated_at FROM occurrences o "
              "JOIN missions m ON m.mission_id = o.mission_id WHERE o.user_id = ? "
              "AND (? = 0 OR o.mission_id = ?) AND (? = '' OR o.option_data = ?) "
              "AND (? = '' OR o.status = ?) ORDER BY o.action_at DESC, o.occurrence_id DESC");
  q.Bind(1, user_id).Bind(2, std::int64_t{mission_id}).Bind(3, std::int64_t{mission_id});
  q.Bind(4, option_data).Bind(5, option_data).Bind(6, status).Bind(7, status);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"user_id", user_id},
                    {"mission_id", q.Int(0)},
                    {"mission_name", q.Text(1)},
                    {"point", q.Int(2)},
                    {"option_data", q.Text(3)},
                    {"status", q.Text(4)},
                    {"comment", q.Text(5)},
                    {"action_date", ServiceClock::Format(q.Int(6))},
                    {"updated_date", ServiceClock::Format(q.Int(7))}});
  }
  return list;
}

}  // namespace zorbel::server
