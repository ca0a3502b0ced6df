#pragma once
// The point service's answer envelope and its error codes. Every answer is
// {"error_code": N, "data": ...}; data is an object for single-record endpoints
// and an array for list endpoints, also when error_code is not 0. An extra
// "message" key explains a refusal in English; clients ignore it.
#include <nlohmann/json.hpp>
#include <string>

namespace zorbel::server {

// Answers keep their keys in the order of the client's records.
using Json = nlohmann::ordered_json;

enum class ApiError : int {
  kNone = 0,
  kRequestError = 11,           // malformed body or bad app credentials
  kNotFoundData = 22,           // unknown user or record
  kMissionLimitReached = 31,    // completions allowed in this cycle are used up
  kMissionNotAvailable = 32,    // mission disabled or outside its validity period
  kAttemptAlreadyClosed = 33,   // completing a rejected attempt / failing an approved one
  kExchangeInvalidAmount = 41,  // points not a whole number of units, or too many units
  kInternalError = 90,          // the database failed; answered with HTTP 503
};

struct ApiAnswer {
  ApiError error = ApiError::kNone;
  Json data;            // object or array, the endpoint's shape
  std::string message;  // optional reason, never containing caller secrets

  static ApiAnswer Ok(Json payload, std::string why = {}) {
    return {ApiError::kNone, std::move(payload), std::move(why)};
  }
  static ApiAnswer Fail(ApiError code, std::string why) { return {code, Json(), std::move(why)}; }
};

}  // namespace zorbel::server
