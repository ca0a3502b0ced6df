#pragma once
// Runs a record (record_reader.h) again: each frame gets its recorded
// length, input and pause, the HTTP client sends nothing and hands back the
// recorded answers in the frames they arrived in, and the wall clock gives
// back the recorded readings of the frame in order. At every recorded state
// check the state is compared; the replay stops at the first difference,
// and at the record's last whole frame.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/app/engine.h"
#include "kit/net/http_client.h"
#include "kit/replay/record_reader.h"
#include "kit/replay/recorder.h"
#include "kit/time/wall_clock.h"

namespace kit::replay {

class Replayer : public FrameObserver, public HttpExchangeHook, public WallClockSource {
 public:
  enum class Status { Playing, Ended, Diverged };

  Replayer(Record record, StateSummary summary);
  ~Replayer() override;

  void Attach(Engine& engine, HttpClient& http);
  void Detach();

  Status GetStatus() const { return status_; }
  bool Stopped() const { return status_ != Status::Playing; }
  std::uint64_t FramesRun() const { return frames_run_; }
  std::uint64_t LastFrame() const { return record_.LastFrame(); }
  std::uint64_t ChecksPassed() const { return checks_passed_; }
  // One line on where the replay stands ("... frame 600 ...", the difference).
  std::string Message() const;
  nlohmann::ordered_json Report() const;
  const Record& GetRecord() const { return record_; }

  // A platform layer's result made again by the replay: compared with the
  // frame's next recorded one; a different or a missing one is a difference.
  void CheckResult(const std::string& what, const nlohmann::ordered_json& value);

  // FrameObserver
  bool BeforeFrame(std::uint64_t frame, double& real_seconds) override;
  void AfterFrame(std::uint64_t frame, double real_seconds) override;
  // HttpExchangeHook: nothing goes to the network.
  HttpRequestId Send(HttpClient& client, HttpRequest request, HttpCallback done) override;
  void Cancel(HttpClient& client, HttpRequestId id) override;
  void Poll(HttpClient& client) override;
  std::size_t Pending(const HttpClient&) const override { return waiting_.size(); }
  // WallClockSource
  std::chrono::system_clock::time_point Now() override;
  std::chrono::steady_clock::time_point SteadyNow() override;

 private:
  struct Waiting {
    std::uint64_t number;
    HttpCallback done;
  };
  void Diverge(std::uint64_t frame, std::string what);
  void ApplyInput(const nlohmann::json& r);
  std::int64_t NextReading(const char* kind, std::int64_t& last);
  const RecordedFrame* Current() const;

  Record record_;
  StateSummary summary_;
  std::vector<nlohmann::json> sends_;  // every request of the record, in order
  std::size_t next_send_ = 0;
  Engine* engine_ = nullptr;
  HttpClient* http_ = nullptr;
  Status status_ = Status::Playing;
  std::string divergence_;
  std::uint64_t frames_run_ = 0;
  std::uint64_t checks_passed_ = 0;
  std::uint64_t frame_ = 0;  // the frame under way, 0 between frames
  std::size_t next_reading_ = 0;
  std::size_t next_result_ = 0;
  std::map<HttpRequestId, Waiting> waiting_;
  HttpRequestId next_id_ = 1;
  std::int64_t last_wall_ = 0;
  std::int64_t last_steady_ = 0;
};

}  // namespace kit::replay
