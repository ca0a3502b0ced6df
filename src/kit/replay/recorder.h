#pragma once
// Records a run from its first frame (record_format.h): the pointer's
// events, the app's pause and resume, the window's size, every request the
// HTTP client sends and every answer it hands back, the wall-clock readings
// made during frames, and a state check every `check_every` frames.
//
// It hooks in at the engine's seams (frame observer, the pointer's event
// observer, the HTTP client's exchange hook, the wall clock's source) and
// changes nothing of what the run sees: answers and readings pass through.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/app/engine.h"
#include "kit/net/http_client.h"
#include "kit/replay/record_writer.h"
#include "kit/stream/subscription.h"
#include "kit/time/wall_clock.h"

namespace kit::replay {

// What the game's state is, for the state checks: a JSON object whose
// members compare one by one (balls, score, items, points, missions ...).
using StateSummary = std::function<nlohmann::ordered_json()>;

// Blanks out what must not be kept (tokens, codes) in a request's URL or in
// an answer's body before it is written; the run itself sees the real ones.
struct RecordMasks {
  std::function<std::string(std::string)> answer_body;
};

class Recorder : public FrameObserver, public HttpExchangeHook, public WallClockSource {
 public:
  Recorder(RecordWriter& writer, StateSummary summary, std::uint64_t check_every, RecordMasks masks = {});
  ~Recorder() override;

  // Hooks into the engine, its pointer, the HTTP client and the wall clock.
  void Attach(Engine& engine, HttpClient& http);
  void Detach();
  // The end mark; the record is complete.
  void Finish();
  // A platform layer's result (an advert SDK's callback or answer), kept
  // when it comes during a frame: {"k": what, "v": value}.
  void AddResult(const std::string& what, const nlohmann::ordered_json& value);

  // FrameObserver
  bool BeforeFrame(std::uint64_t frame, double& real_seconds) override;
  void AfterFrame(std::uint64_t frame, double real_seconds) override;
  // HttpExchangeHook
  HttpRequestId Send(HttpClient& client, HttpRequest request, HttpCallback done) override;
  void Cancel(HttpClient& client, HttpRequestId id) override { client.CancelDirect(id); }
  void Poll(HttpClient& client) override { client.PollDirect(); }
  std::size_t Pending(const HttpClient& client) const override { return client.PendingDirect(); }
  // WallClockSource
  std::chrono::system_clock::time_point Now() override;
  std::chrono::steady_clock::time_point SteadyNow() override;

 private:
  RecordWriter* writer_;
  StateSummary summary_;
  std::uint64_t check_every_;
  RecordMasks masks_;
  Engine* engine_ = nullptr;
  HttpClient* http_ = nullptr;
  Subscription pause_subscription_;
  std::uint64_t next_request_ = 1;
  std::uint64_t frames_ = 0;
  bool in_frame_ = false;
  Vec2 window_size_;
  // Answers still under way when the recorder goes pass through unseen.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};


// The summary's hash, as written in a state check.
std::string StateHash(const nlohmann::ordered_json& summary);
// "" when equal, else the first difference ("puzzle.score: 120 recorded, 118 now").
std::string FirstDifference(const nlohmann::json& recorded, const nlohmann::json& now, const std::string& path = "");

}  // namespace kit::replay
