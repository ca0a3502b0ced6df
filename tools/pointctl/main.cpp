// pointctl: sends one point-service request by hand over the development
// settings and prints the answer's text form.
//
//   pointctl [--server-url URL] [--data-dir DIR] MissionAction --mission-id 3
//
// Answers go to stdout, one text form per record; diagnostics to stderr.
// Exit status: 0 answered, 1 the service or the transport reported a failure,
// 2 bad input or settings, 3 no outcome within the time-out.
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/platform/platform.h"
#include "kit/prefs/player_prefs.h"
#include "kit/time/clock.h"
#include "pointsystem/client/facade/qz_point_system.h"
#include "pointsystem/client/sample/sample_driver.h"

namespace {

namespace fs = std::filesystem;
namespace sample = Qz::PointSystem::Sample;
using Qz::PointSystem::PointSystemPlatform;
using Qz::PointSystem::QzPointSystemSettings;

// CLI11 keeps references to these fields and fills them in during parsing, so the object must stay
// where it is until then. `type` is empty until a subcommand's callback sets it.
struct Options {
  std::string serverUrl;
  std::string dataDir;
  std::string settingsDir;
  std::string platform = "android";
  double timeoutSeconds = 30;
  sample::SampleInputs inputs;
  std::optional<sample::SampleRequestTypes> type;
};

// The assets folder the build links next to the program.
std::string DefaultSettingsDir() {
  std::error_code ec;
  // Resolving the program's own link makes the default independent of the working directory:
  // /opt/b/pointctl gives /opt/b/assets/pointsystem. Only if that fails is the path a relative
  // one.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets/pointsystem";
  return (exe.parent_path() / "assets" / "pointsystem").string();
}

void AddRequest(CLI::App& app, Options& o, sample::SampleRequestTypes type, const char* help) {
  auto* sub = app.add_subcommand(std::string(sample::DisplayedName(type)), help);
  // `type` is captured by value because the parameter is gone by the time parsing runs this, while
  // `o` refers to an object in main that is still there. The callback runs only for the subcommand
  // that was given.
  sub->callback([&o, type] { o.type = type; });
  using T = sample::SampleRequestTypes;
  auto mission = [&](bool required) {
    auto* opt = sub->add_option("--mission-id", o.inputs.missionId, "mission id (decimal integer)");
    if (required) opt->required();
  };
  switch (type) {
    case T::UserRegister:
      sub->add_option("--player-id", o.inputs.registerPlayerId, "player id (default empty)");
      break;
    case T::MissionAction:
    case T::MissionComplete:
    case T::MissionFailed:
      mission(true);
      sub->add_option("--option-data", o.inputs.optionData, "attempt key (default empty)");
      break;
    case T::PointHistory:
      mission(false);
      sub->add_option("--option-data", o.inputs.optionData, "attempt filter (default empty)");
      sub->add_option("--mission-status", o.inputs.missionStatus, "occurrence, approval or rejection (default empty)");
      break;
    case T::ExchangeInfoDetail:
      sub->add_option("--exchange-info-id", o.inputs.exchangeInfoId, "offer id")->required();
      break;
    case T::ExchangePoint:
      sub->add_option("--exchange-info-id", o.inputs.exchangeInfoId, "offer id")->required();
      sub->add_option("--point", o.inputs.point, "points to spend")->required();
      break;
    default:
      break;
  }
}

// Only requests listed here can be sent. A new request type needs a line here, and a case in
// AddRequest if it takes input.
void AddRequests(CLI::App& app, Options& o) {
  using T = sample::SampleRequestTypes;
  AddRequest(app, o, T::AppInfo, "the app's name, id and point expiry");
  AddRequest(app, o, T::UserRegister, "register (makes and stores a client token if none)");
  AddRequest(app, o, T::UserInfo, "the registered user");
  AddRequest(app, o, T::MissionGet, "missions offered");
  AddRequest(app, o, T::MissionAction, "open an attempt of a mission");
  AddRequest(app, o, T::MissionComplete, "close an attempt with approval");
  AddRequest(app, o, T::MissionFailed, "close an attempt with rejection");
  AddRequest(app, o, T::PointHistory, "mission attempts, optionally filtered");
  AddRequest(app, o, T::ExchangeHistory, "past exchanges");
  AddRequest(app, o, T::ExchangeInfoList, "exchange offers");
  AddRequest(app, o, T::ExchangeInfoDetail, "one exchange offer");
  AddRequest(app, o, T::ExchangePoint, "spend points on an offer");
  AddRequest(app, o, T::ExchangeCode, "gift codes obtained");
  AddRequest(app, o, T::ExpiredDueDate, "points about to expire");
  AddRequest(app, o, T::MessageList, "the app's messages");
}

std::optional<QzPointSystemSettings> LoadSettings(const Options& o, PointSystemPlatform platform) {
  const fs::path path = fs::path(o.settingsDir) / QzPointSystemSettings::AssetFileName(platform);
  std::string error;
  auto settings = QzPointSystemSettings::LoadFile(path, &error);
  if (!settings) kit::log::Error("pointctl: %s", error.c_str());
  return settings;
}

// Set by the callbacks in Run and watched by RunFrames, which goes on while it is Pending. It is
// held in a plain variable, so whatever changes it during the loop has to run on the same thread,
// from within Poll or Update.
enum class Ending { Pending, Answered, Failed };

// Polls HTTP and ticks the client until an outcome or the wall-clock bound.
bool RunFrames(kit::HttpClient& http, Qz::PointSystem::QzPointSystem& ps, kit::Clock& clock, const Ending& ending,
               double timeoutSeconds) {
  using Steady = std::chrono::steady_clock;
  // Steady time, so a change of the system's date neither cuts the wait short nor stretches it.
  // `start` measures the whole wait, `last` the step of one frame.
  const auto start = Steady::now();
  auto last = start;
  while (ending == Ending::Pending) {
    const auto now = Steady::now();
    // Looked at only while the outcome is pending: an answer that arrives in the last frame still
    // counts, even if the limit has passed by then.
    if (std::chrono::duration<double>(now - start).count() > timeoutSeconds) return false;
    // The client's clock moves by the real time since the previous pass: almost 0 on the first,
    // then about 2 ms plus the work done.
    clock.Advance(std::chrono::duration<double>(now - last).count());
    last = now;
    http.Poll();
    ps.Update(clock.DeltaTime());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The order matters: the server URL is overridden before the client is given the settings, and the
// error handlers are in place before the request goes out.
int Run(Options& o) {
  const PointSystemPlatform platform = o.platform == "ios" ? PointSystemPlatform::IOS : PointSystemPlatform::Android;
  auto settings = LoadSettings(o, platform);
  if (!settings) return 2;
  if (!o.serverUrl.empty()) settings->OverrideServerUrl(o.serverUrl);
  if (!kit::PlayerPrefs::Open(o.dataDir)) {
    kit::log::Error("pointctl: cannot open the key-value store in %s", o.dataDir.c_str());
    return 2;
  }

  kit::Clock clock;
  kit::HttpClient http;
  QzPointSystemSettings other;
  // The first settings argument is for iOS and the second for Android. The loaded one goes into
  // the chosen platform's place, and the default-made `other` fills the one not in use.
  Qz::PointSystem::QzPointSystem ps(platform == PointSystemPlatform::IOS ? *settings : other,
                                    platform == PointSystemPlatform::IOS ? other : *settings, platform, http, clock);
  ps.Initialize(true);

  // Declared ahead of the subscriptions and the driver, whose lambdas hold a reference to it. A
  // failure reported during Send is not lost: RunFrames finds the value no longer Pending and
  // returns at once.
  Ending ending = Ending::Pending;
  // Failures end the run with a line on stderr instead of leaving it waiting.
  auto requestErrors = ps.OnRequestError().Subscribe([&](const Qz::PointSystem::Shared::PSRequestError& e) {
    kit::log::Error("request error: status %d: %s", e.ErrorCode(), e.ErrorMessage().c_str());
    ending = Ending::Failed;
  });
  auto psErrors = ps.OnPointSystemError().Subscribe([&](const Qz::PointSystem::Shared::PointSystemError& e) {
    kit::log::Error("point system error: error_code %d", static_cast<int>(e.ErrorCode()));
    ending = Ending::Failed;
  });

  sample::SampleDriver driver(
      ps, [](const std::string& line) { std::cout << line << '\n'
                                                  << std::flush; },
      [](const std::string& line) { kit::log::Info("%s", line.c_str()); });
  // `type` holds a value here because main demands a subcommand. A false return ends the run as
  // bad input, before any waiting.
  if (!driver.Send(*o.type, o.inputs, [&ending] { ending = Ending::Answered; })) return 2;
  if (!RunFrames(http, ps, clock, ending, o.timeoutSeconds)) {
    kit::log::Error("pointctl: no answer within %.0f s", o.timeoutSeconds);
    return 3;
  }
  return ending == Ending::Answered ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  // Defaults go in before the options are declared, because capture_default_str copies the present
  // values into the help text.
  o.dataDir = kit::Platform::DefaultDataFolder() + "pointctl";
  o.settingsDir = DefaultSettingsDir();
  CLI::App app{"Sends one point-service request over the development settings and prints the answer."};
  app.add_option("--server-url", o.serverUrl, "base URL of the service, ending with '/' (overrides the settings)");
  app.add_option("--data-dir", o.dataDir, "folder of the key-value store holding the client token")
      ->capture_default_str();
  app.add_option("--settings-dir", o.settingsDir, "folder of settings_android.json and settings_ios.json")
      ->capture_default_str();
  app.add_option("--platform", o.platform, "whose settings asset to use")
      ->check(CLI::IsMember({"android", "ios"}))
      ->capture_default_str();
  app.add_option("--timeout", o.timeoutSeconds, "seconds to wait for the answer")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  AddRequests(app, o);
  app.require_subcommand(1);
  // The macro returns from main itself after --help or a parse error, so Run is reached only when
  // one subcommand has set `type`.
  CLI11_PARSE(app, argc, argv);
  return Run(o);
}
