/*
 * Plays a record back by taking the place of the engine's frame observer, the HTTP exchange and
 * the clock. BeforeFrame selects the recorded frame and injects its input; while the frame runs,
 * Poll, NextReading and CheckResult draw on that frame's records; AfterFrame looks for results
 * left over and compares the state checks. frame_ is 0 between frames, when Poll and CheckResult
 * do nothing and clock readings repeat. The first mismatch goes through Diverge, after which
 * BeforeFrame refuses further frames.
 */
#include "kit/replay/replayer.h"

#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/replay/record_format.h"

namespace kit::replay {
namespace {

HttpResult ResultNamed(const std::string& name) {
  if (name == "ok") return HttpResult::Success;
  if (name == "protocol") return HttpResult::ProtocolError;
  return HttpResult::ConnectionError;
}

// Absent fields take defaults, and header entries that are not a pair of strings are skipped.
HttpResponse ResponseOf(const nlohmann::json& r) {
  HttpResponse response;
  response.result = ResultNamed(r.value("r", ""));
  response.status = r.value("st", 0L);
  response.error = r.value("e", "");
  if (auto hd = r.find("hd"); hd != r.end() && hd->is_array()) {
    for (const auto& h : *hd)
      if (h.is_array() && h.size() == 2 && h[0].is_string() && h[1].is_string())
        response.headers.emplace_back(h[0].get<std::string>(), h[1].get<std::string>());
  }
  response.body = GetBytes(r);
  return response;
}

}  // namespace

// Copies the request records of the whole run into one list, so that Send can match them by order
// alone, whichever frame they fall in. A record without frames starts out as Ended.
Replayer::Replayer(Record record, StateSummary summary) : record_(std::move(record)), summary_(std::move(summary)) {
  for (const auto& frame : record_.frames)
    for (const auto& r : frame.records)
      if (r.value("t", "") == "s") sends_.push_back(r);
  if (record_.frames.empty()) status_ = Status::Ended;
}

Replayer::~Replayer() { Detach(); }

void Replayer::Attach(Engine& engine, HttpClient& http) {
  engine_ = &engine;
  http_ = &http;
  engine.SetFrameObserver(this);
  http.SetHook(this);
  WallClock::SetSource(this);
}

void Replayer::Detach() {
  if (!engine_) return;
  engine_->SetFrameObserver(nullptr);
  http_->SetHook(nullptr);
  WallClock::SetSource(nullptr);
  engine_ = nullptr;
}

// Frames count from 1 and the vector from 0: frame 3 is frames[2].
const RecordedFrame* Replayer::Current() const {
  if (frame_ == 0 || frame_ > record_.frames.size()) return nullptr;
  return &record_.frames[frame_ - 1];
}

bool Replayer::BeforeFrame(std::uint64_t frame, double& real_seconds) {
  if (status_ != Status::Playing) return false;
  if (frame > record_.LastFrame()) {
    status_ = Status::Ended;
    return false;
  }
  frame_ = frame;
  next_reading_ = 0;
  next_result_ = 0;
  const RecordedFrame& f = record_.frames[frame - 1];
  real_seconds = f.real_seconds;
  // Input goes in before the frame runs; record types ApplyInput does not know are left for Poll,
  // NextReading, CheckResult and AfterFrame.
  for (const auto& r : f.records) ApplyInput(r);
  return true;
}

void Replayer::ApplyInput(const nlohmann::json& r) {
  const std::string type = r.value("t", "");
  if (type == "p") {
    const std::string a = r.value("a", "");
    PointerAction action = a == "down" ? PointerAction::Down : a == "up" ? PointerAction::Up : PointerAction::Move;
    engine_->GetPointer().Inject(action, {r.value("x", 0.0f), r.value("y", 0.0f)});
  } else if (type == "l") {
    AppLifecycle::SetPaused(r.value("paused", false));
  } else if (type == "w") {
    Vec2 size = engine_->GetWindow().Size();
    if (size.x != r.value("w", 0.0f) || size.y != r.value("h", 0.0f))
      Diverge(frame_, "the recorded window was resized to " + std::to_string(r.value("w", 0)) + "x" +
                          std::to_string(r.value("h", 0)) + "; a replay keeps the starting size");
  }
}

// Results must come in recorded order: the cursor moves to the next "a" record and then past it,
// even on a mismatch. Values are compared as plain json, where the order of members does not
// matter.
void Replayer::CheckResult(const std::string& what, const nlohmann::ordered_json& value) {
  const RecordedFrame* f = Current();
  if (!f || status_ != Status::Playing) return;
  while (next_result_ < f->records.size() && f->records[next_result_].value("t", "") != "a") ++next_result_;
  if (next_result_ >= f->records.size()) {
    Diverge(frame_, what + " " + value.dump() + " now, nothing recorded");
    return;
  }
  const nlohmann::json& r = f->records[next_result_++];
  if (r.value("k", "") != what || r.value("v", nlohmann::json()) != nlohmann::json(value))
    Diverge(frame_, r.value("k", "") + " " + r.value("v", nlohmann::json()).dump() + " recorded, " + what + " " +
                        value.dump() + " now");
}

void Replayer::AfterFrame(std::uint64_t frame, double) {
  // Fetched before frame_ is cleared, as Current depends on it. With frame_ at 0, clock readings
  // made by summary_ below repeat the last value and use up no record.
  const RecordedFrame* f = Current();
  frame_ = 0;
  frames_run_ = frame;
  if (!f || status_ != Status::Playing) return;
  for (std::size_t i = next_result_; i < f->records.size(); ++i) {
    if (f->records[i].value("t", "") != "a") continue;
    Diverge(frame, f->records[i].value("k", "") + " " + f->records[i].value("v", nlohmann::json()).dump() +
                       " recorded, not now");
    return;
  }
  for (const auto& r : f->records) {
    if (r.value("t", "") != "x" || !summary_) continue;
    nlohmann::ordered_json now = summary_();
    if (StateHash(now) == r.value("h", "")) {
      ++checks_passed_;
      continue;
    }
    // Members in another order change the hash but not this comparison, hence the fallback text.
    std::string what = FirstDifference(r.value("v", nlohmann::json::object()), nlohmann::json(now));
    Diverge(frame, what.empty() ? "the state hash differs" : what);
    return;
  }
  // Set after the checks, so that a difference in the last frame is reported as Diverged.
  if (frame == record_.LastFrame()) status_ = Status::Ended;
}

void Replayer::Diverge(std::uint64_t frame, std::string what) {
  if (status_ == Status::Diverged) return;
  status_ = Status::Diverged;
  divergence_ = "frame " + std::to_string(frame) + ": " + what;
}

// Matches requests strictly by order, on method and URL without the query. A mismatch still
// returns a fresh id, but nothing is put in waiting_, so its callback never runs.
HttpRequestId Replayer::Send(HttpClient&, HttpRequest request, HttpCallback done) {
  HttpRequestId id = next_id_++;
  const std::string url = request.url.substr(0, request.url.find('?'));
  if (next_send_ >= sends_.size()) {
    // Between frames the request counts towards the next one: after 12 frames run it is reported
    // at frame 13, just as the recorder queues it with that frame's records.
    Diverge(frame_ ? frame_ : frames_run_ + 1, "the replay sends " + request.method + " " + url +
                                                   ", a request the recorded run did not send");
    return id;
  }
  const nlohmann::json& recorded = sends_[next_send_++];
  if (recorded.value("m", "") != request.method || recorded.value("u", "") != url) {
    Diverge(frame_ ? frame_ : frames_run_ + 1, "request #" + std::to_string(next_send_) + " is " + request.method +
                                                   " " + url + " now, " + recorded.value("m", "") + " " +
                                                   recorded.value("u", "") + " recorded");
    return id;
  }
  // Holds the recorded number beside the callback, because ids are counted anew here and Poll
  // finds the request by that number.
  waiting_[id] = {recorded.value("i", std::uint64_t{0}), std::move(done)};
  return id;
}

void Replayer::Cancel(HttpClient&, HttpRequestId id) { waiting_.erase(id); }

void Replayer::Poll(HttpClient&) {
  const RecordedFrame* f = Current();
  if (!f) return;
  for (const auto& r : f->records) {
    // The status is looked at again for each record, since a callback may have led to a
    // difference.
    if (r.value("t", "") != "h" || status_ != Status::Playing) continue;
    const std::uint64_t number = r.value("i", std::uint64_t{0});
    auto it = waiting_.begin();
    while (it != waiting_.end() && it->second.number != number) ++it;
    if (it == waiting_.end()) {
      Diverge(frame_, "the recorded answer to request #" + std::to_string(number) +
                          " arrives, but the replay has no such request waiting");
      return;
    }
    // Taken out and erased first, because done may call Send or Cancel and change waiting_ while
    // it runs.
    HttpCallback done = std::move(it->second.done);
    waiting_.erase(it);
    if (done) done(ResponseOf(r));
  }
}

// One cursor serves both clocks, so readings must be asked for in recorded order. With wall 5 and
// then steady 7 recorded, asking for steady first passes over the 5, and a wall reading after it
// repeats the earlier wall value.
std::int64_t Replayer::NextReading(const char* kind, std::int64_t& last) {
  const RecordedFrame* f = Current();
  if (!f) return last;
  while (next_reading_ < f->records.size()) {
    const nlohmann::json& r = f->records[next_reading_++];
    if (r.value("t", "") == "c" && r.value("k", "") == kind) {
      last = r.value("v", last);
      return last;
    }
  }
  return last;  // more readings than recorded: the last one again
}

std::chrono::system_clock::time_point Replayer::Now() {
  std::int64_t v = NextReading("wall", last_wall_);
  if (v == 0) return std::chrono::system_clock::now();  // before any recorded reading
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(v)));
}

std::chrono::steady_clock::time_point Replayer::SteadyNow() {
  std::int64_t v = NextReading("steady", last_steady_);
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(v)));
}

std::string Replayer::Message() const {
  const std::string checks = std::to_string(checks_passed_) + " state check" + (checks_passed_ == 1 ? "" : "s");
  switch (status_) {
    case Status::Diverged:
      return "replay: the run differs from the record at " + divergence_ + " (" + checks + " equal before it)";
    case Status::Ended:
      // When ended is false the text carries the reason from cut, so that a truncated record is
      // not taken for a complete one.
      if (!record_.ended)
        return "replay: the record is cut short (" + record_.cut + "): replayed to its last whole frame, " +
               std::to_string(record_.LastFrame()) + "; " + checks + " equal";
      return "replay: reached the end of the record at frame " + std::to_string(record_.LastFrame()) + "; " +
             checks + " equal";
    case Status::Playing:
      break;
  }
  return "replay: at frame " + std::to_string(frames_run_) + " of " + std::to_string(record_.LastFrame()) + "; " +
         checks + " equal so far";
}

nlohmann::ordered_json Replayer::Report() const {
  const char* status = status_ == Status::Playing ? "playing" : status_ == Status::Diverged ? "diverged" : "ended";
  nlohmann::ordered_json report = {{"status", status},
                                   {"frame", frames_run_},
                                   {"last_frame", record_.LastFrame()},
                                   {"complete", record_.ended},
                                   {"checks_passed", checks_passed_},
                                   {"message", Message()}};
  if (!record_.ended) report["cut"] = record_.cut;
  return report;
}

}  // namespace kit::replay
