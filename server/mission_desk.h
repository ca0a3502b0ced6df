#pragma once
// Missions and their attempts. An action opens an attempt ("occurrence") under
// its option data; a completion approves it and credits its points once; a
// failure rejects it. Completions are limited per cycle of the mission
// ("daily", "weekly", "monthly" or "total"; a limit of 0 means none). All calls
// run inside the caller's transaction; answers are the client's records.
#include <cstdint>
#include <optional>
#include <string>

#include "server/api_answer.h"

namespace zorbel::server {

class Database;

struct MissionCaller {
  std::int64_t app_id = 0;
  std::int64_t user_id = 0;
  std::int32_t expire_days = 0;  // the app's point_expired_days
  std::int64_t now = 0;
};

class MissionDesk {
 public:
  struct Mission {
    std::int32_t id = 0;
    std::string name;
    std::int32_t point = 0;
    std::string cycle_type;
    std::int64_t cycle_max = 0;
    bool enabled = false;
    std::optional<std::int64_t> from, to;

    bool AvailableAt(std::int64_t now) const { return enabled && (!from || *from <= now) && (!to || now <= *to); }
  };
  struct Attempt {
    std::int64_t id = 0;
    std::int64_t user_id = 0;
    std::string option_data;
    std::string status;
    std::int32_t point = 0;
    std::string comment;
    std::int64_t action_at = 0;
    std::optional<std::int64_t> completed_at;
  };
  // A completion taken in three steps, so that the writer's lock covers only
  // the two statements that must be atomic with the rest of the batch:
  // PrepareComplete on a read connection (the last committed state) finds the
  // mission and the attempt and answers at once what changes nothing; Approve
  // on the writer approves the attempt only if it is still open and credits
  // it; CompletionAnswer builds the answer after the lock.
  struct Completion {
    std::int32_t mission_id = 0;
    std::string option_data;  // as the caller sent it
    Mission mission;
    Attempt attempt;
    std::optional<ApiAnswer> answer;  // set once nothing is left to write
  };

  explicit MissionDesk(Database& db) : db_(db) {}

  // Missions of the app that are enabled and valid now, by id.
  Json List(std::int64_t app_id, std::int64_t now) const;
  // Empty option data gets a fresh UUID. Repeating an action with the same
  // option data answers the existing attempt instead of opening a second one.
  ApiAnswer Action(const MissionCaller& caller, std::int32_t mission_id, std::string option_data);
  // Empty option data closes the oldest open attempt of the mission.
  ApiAnswer Complete(const MissionCaller& caller, std::int32_t mission_id, const std::string& option_data);
  Completion PrepareComplete(const MissionCaller& caller, std::int32_t mission_id,
                             const std::string& option_data) const;
  // When the attempt was closed since it was read (or the mission has a limit
  // per cycle, which only the writer can count), this answers as Complete
  // does, in completion.answer. Returns false when that answer is a refusal.
  bool Approve(const MissionCaller& caller, Completion& completion);
  static ApiAnswer CompletionAnswer(const Completion& completion);
  ApiAnswer Fail(const MissionCaller& caller, std::int32_t mission_id, const std::string& option_data);
  // Attempts of the user, newest first; 0 and "" mean "any" for each filter.
  Json History(std::int64_t user_id, std::int32_t mission_id, const std::string& option_data,
               const std::string& status) const;

 private:
  bool FindMission(std::int64_t app_id, std::int32_t mission_id, Mission& out) const;
  bool FindAttempt(std::int64_t user_id, std::int32_t mission_id, const std::string& option_data, Attempt& out) const;
  std::int64_t ApprovalsInCycle(std::int64_t user_id, const Mission& mission, std::int64_t now) const;
  void Close(Attempt& attempt, const char* status, std::int64_t now);
  static Json AttemptRecord(const Mission& mission, const Attempt& attempt, const char* code);

  Database& db_;
};

}  // namespace zorbel::server
