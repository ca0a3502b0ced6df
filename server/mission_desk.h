#pragma once
// Missions and their attempts. An action opens an attempt ("occurrence") under
// its option data; a completion approves it and credits its points once; a
// failure rejects it. Completions are limited per cycle of the mission
// ("daily", "weekly", "monthly" or "total"; a limit of 0 means none). All calls
// run inside the caller's transaction; answers are the client's records.
#include <cstdint>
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
  explicit MissionDesk(Database& db) : db_(db) {}

  // Missions of the app that are enabled and valid now, by id.
  Json List(std::int64_t app_id, std::int64_t now) const;
  // Empty option data gets a fresh UUID. Repeating an action with the same
  // option data answers the existing attempt instead of opening a second one.
  ApiAnswer Action(const MissionCaller& caller, std::int32_t mission_id, std::string option_data);
  // Empty option data closes the oldest open attempt of the mission.
  ApiAnswer Complete(const MissionCaller& caller, std::int32_t mission_id,
                     const std::string& option_data);
  ApiAnswer Fail(const MissionCaller& caller, std::int32_t mission_id,
                 const std::string& option_data);
  // Attempts of the user, newest first; 0 and "" mean "any" for each filter.
  Json History(std::int64_t user_id, std::int32_t mission_id,
                         const std::string& option_data, const std::string& status) const;

 private:
  struct Mission;
  struct Attempt;
  bool FindMission(std::int64_t app_id, std::int32_t mission_id, Mission& out) const;
  bool FindAttempt(std::int64_t user_id, std::int32_t mission_id, const std::string& option_data,
                   Attempt& out) const;
  std::int64_t ApprovalsInCycle(std::int64_t user_id, const Mission& mission,
                                std::int64_t now) const;
  void Close(Attempt& attempt, const char* status, std::int64_t now);
  Json AttemptRecord(const Mission& mission, const Attempt& attempt,
                               const char* code) const;

  Database& db_;
};

}  // namespace zorbel::server
