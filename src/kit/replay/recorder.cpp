/*
 * Turns the events of a run into small JSON records, queued on the writer as they happen and
 * closed off by AfterFrame. Attach puts the recorder on the hooks of the engine, the HTTP client
 * and the clock, and Detach takes it off again. BeforeFrame and AfterFrame flip in_frame_, which
 * decides whether clock readings and platform results are kept. The replayer reads the same keys
 * and shares StateHash, so both sides must change together.
 */
#include "kit/replay/recorder.h"

#include "kit/platform/app_lifecycle.h"
#include "kit/replay/record_format.h"

namespace kit::replay {
namespace {

const char* ActionName(PointerAction a) {
  switch (a) {
    case PointerAction::Down:
      return "down";
    case PointerAction::Move:
      return "move";
    case PointerAction::Up:
      return "up";
  }
  return "move";
}

const char* ResultName(HttpResult r) {
  switch (r) {
    case HttpResult::Success:
      return "ok";
    case HttpResult::ConnectionError:
      return "connection";
    case HttpResult::ProtocolError:
      return "protocol";
  }
  return "connection";
}

template <typename Clock>
std::int64_t Ticks(typename Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Cuts by bytes to at most 120: a text of 121 becomes its first 117 and three dots. Invalid UTF-8
// is replaced, as dump would otherwise throw.
std::string Shorten(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

}  // namespace

// Keeps 16 hex digits, 64 bits, of the digest. The order of the members counts, since ordered_json
// dumps them as inserted.
std::string StateHash(const nlohmann::ordered_json& summary) {
  return Sha256Hex(summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).substr(0, 16);
}

// Walks both values depth first and stops at the first mismatch: {"a":[1,2]} against {"a":[1,5]}
// gives "a[1]: 2 recorded, 5 now".
std::string FirstDifference(const nlohmann::json& recorded, const nlohmann::json& now, const std::string& path) {
  const std::string where = path.empty() ? "state" : path;
  // Differing types alone are no difference: an integer 3 and a float 3.0 still compare equal
  // here.
  if (recorded.type() != now.type() || (!recorded.is_object() && !recorded.is_array())) {
    if (recorded == now) return "";
    return where + ": " + Shorten(recorded) + " recorded, " + Shorten(now) + " now";
  }
  if (recorded.is_array()) {
    if (recorded.size() != now.size())
      return where + ": " + std::to_string(recorded.size()) + " entries recorded, " + std::to_string(now.size()) +
             " now";
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      std::string d = FirstDifference(recorded[i], now[i], where + "[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
    return "";
  }
  for (auto it = recorded.begin(); it != recorded.end(); ++it) {
    const std::string key = path.empty() ? it.key() : path + "." + it.key();
    if (!now.contains(it.key())) return key + ": recorded, missing now";
    std::string d = FirstDifference(*it, now[it.key()], key);
    if (!d.empty()) return d;
  }
  for (auto it = now.begin(); it != now.end(); ++it)
    if (!recorded.contains(it.key())) return (path.empty() ? it.key() : path + "." + it.key()) + ": new now";
  return "";
}

// A check_every of 0 becomes 60, which also keeps the modulo in AfterFrame from dividing by zero.
Recorder::Recorder(RecordWriter& writer, StateSummary summary, std::uint64_t check_every, RecordMasks masks)
    : writer_(&writer), summary_(std::move(summary)), check_every_(check_every ? check_every : 60),
      masks_(std::move(masks)) {}

// Clears the shared flag, so that answer callbacks still held by the HTTP client skip the
// recorder's members.
Recorder::~Recorder() {
  *alive_ = false;
  Detach();
}

void Recorder::Attach(Engine& engine, HttpClient& http) {
  engine_ = &engine;
  http_ = &http;
  window_size_ = engine.GetWindow().Size();
  engine.SetFrameObserver(this);
  http.SetHook(this);
  WallClock::SetSource(this);
  engine.GetPointer().SetInjectObserver([this](PointerAction action, Vec2 p) {
    if (engine_->UpdatingScenes()) return;  // the game's own, made again by the replay
    writer_->Add({{"t", "p"}, {"a", ActionName(action)}, {"x", p.x}, {"y", p.y}});
  });
  pause_subscription_ = AppLifecycle::ObservablePause().Subscribe(
      [this](const bool& paused) { writer_->Add({{"t", "l"}, {"paused", paused}}); });
}

void Recorder::Detach() {
  if (!engine_) return;
  engine_->SetFrameObserver(nullptr);
  engine_->GetPointer().SetInjectObserver(nullptr);
  http_->SetHook(nullptr);
  WallClock::SetSource(nullptr);
  pause_subscription_.Dispose();
  engine_ = nullptr;
}

void Recorder::Finish() {
  Detach();
  writer_->Finish(frames_);
}

void Recorder::AddResult(const std::string& what, const nlohmann::ordered_json& value) {
  if (in_frame_) writer_->Add({{"t", "a"}, {"k", what}, {"v", value}});
}

bool Recorder::BeforeFrame(std::uint64_t, double&) {
  in_frame_ = true;
  return true;
}

void Recorder::AfterFrame(std::uint64_t frame, double real_seconds) {
  // Cleared before summary_ runs, so that clock readings the summary makes are not recorded.
  in_frame_ = false;
  frames_ = frame;
  Vec2 size = engine_->GetWindow().Size();
  if (size.x != window_size_.x || size.y != window_size_.y) {
    window_size_ = size;
    writer_->Add({{"t", "w"}, {"w", size.x}, {"h", size.y}});
  }
  // With check_every_ at 60, frames 60, 120 and so on are checked. The hash decides equality in
  // the replay; the full summary is there to name the difference.
  if (summary_ && frame % check_every_ == 0) {
    nlohmann::ordered_json summary = summary_();
    writer_->Add({{"t", "x"}, {"n", frame}, {"h", StateHash(summary)}, {"v", summary}});
  }
  writer_->EndFrame(frame, real_seconds, engine_->FixedFrame());
}

HttpRequestId Recorder::Send(HttpClient& client, HttpRequest request, HttpCallback done) {
  const std::uint64_t number = next_request_++;
  // The number ties this record to its answer's, in whatever order answers come. The query is cut
  // off, so "/top?n=5" is kept as "/top"; this must be read before the request is moved away
  // below.
  writer_->Add({{"t", "s"}, {"i", number}, {"m", request.method}, {"u", request.url.substr(0, request.url.find('?'))}});
  return client.SendDirect(std::move(request), [this, alive = alive_, number, done = std::move(done)](const HttpResponse& r) {
    if (!*alive) {
      if (done) done(r);
      return;
    }
    nlohmann::ordered_json answer = {{"t", "h"}, {"i", number}, {"r", ResultName(r.result)}, {"st", r.status}};
    if (!r.error.empty()) answer["e"] = r.error;
    nlohmann::ordered_json headers = nlohmann::ordered_json::array();
    for (const auto& [name, value] : r.headers) headers.push_back({name, value});
    answer["hd"] = std::move(headers);
    PutBytes(answer, masks_.answer_body ? masks_.answer_body(r.body) : r.body);
    // Queued before done runs, so that requests the callback sends stand after the answer that
    // caused them.
    writer_->Add(answer);
    if (done) done(r);
  });
}

std::chrono::system_clock::time_point Recorder::Now() {
  auto now = std::chrono::system_clock::now();
  if (in_frame_) writer_->Add({{"t", "c"}, {"k", "wall"}, {"v", Ticks<std::chrono::system_clock>(now)}});
  return now;
}

std::chrono::steady_clock::time_point Recorder::SteadyNow() {
  auto now = std::chrono::steady_clock::now();
  if (in_frame_) writer_->Add({{"t", "c"}, {"k", "steady"}, {"v", Ticks<std::chrono::steady_clock>(now)}});
  return now;
}

}  // namespace kit::replay
