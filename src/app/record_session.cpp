/*
 * Ties a run to a record: it writes one while the game plays, plays one back, or, when neither is
 * asked for, keeps a bounded one for a bug report. Prepare picks the mode and settles the options,
 * Open puts the header and the starting files into the writer, Attach hooks a recorder or a
 * replayer into the engine, the HTTP client and the advert results, and Finish unhooks them. The
 * calls must come in that order, as each uses what the one before left in the shared Impl.
 */
#include "app/record_session.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "app/record_ad_sdk.h"
#include "app/record_data_folder.h"
#include "app/record_masks.h"
#include "app/record_state.h"
#include "app/scene_registry.h"
#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"
#include "kit/replay/record_format.h"
#include "kit/replay/record_reader.h"
#include "kit/replay/record_writer.h"
#include "kit/replay/recorder.h"
#include "kit/replay/replayer.h"
#include "kit/time/clock.h"
#include "shared/config/build_settings.h"
#include "shared/report/bug_report_keeper.h"

namespace zorbel {
namespace {

using nlohmann::ordered_json;
namespace replay = kit::replay;

// Bounds the build settings and the adverts file; the data folder's files have a larger cap of
// their own.
constexpr std::size_t kMaxAssetBytes = std::size_t{1} << 20;
// A bug report keeps the last five minutes of play, and the three newest
// reports are kept.
constexpr std::uint64_t kBugReportFrames = 5 * 60 * 60;
constexpr std::size_t kBugReportsKept = 3;
constexpr const char* kBugReportFolder = "bug-report";

// The run's own options, as the header keeps them.
ordered_json OptionsOf(const AppOptions& o, const std::string& build_settings_path, const std::string& ads_bytes) {
  ordered_json j;
  // The seed must be set by now: Prepare draws one when the options carry none.
  j["seed"] = *o.seed;
  j["start_scene"] = o.start_scene;
  j["services"] = o.services;
  j["autoplay"] = o.autoplay;
  j["debug_window"] = o.debug_window;
  j["width"] = o.width;
  j["height"] = o.height;
  j["language"] = o.language;
  j["open_url"] = o.open_url;
  j["clock_offset_hours"] = o.clock_offset_hours;
  j["safe_area"] = o.safe_area ? ordered_json(*o.safe_area) : ordered_json();
  j["config"] = build_settings_path;
  // The adverts file is kept by its contents, not its path, so that a replay can write it out
  // again without the original file.
  j["ads"] = o.ads.empty() ? ordered_json() : ordered_json(ads_bytes);
  return j;
}

// Turns the header's options back into run options; a member that is missing takes the default
// given here. It leaves `config` and `data_dir` alone, because CheckBuildSettings and
// PrepareReplayData still need what the command line gave.
void ApplyOptions(const nlohmann::json& j, AppOptions& o) {
  o.seed = j.value("seed", std::uint64_t{0});
  o.start_scene = j.value("start_scene", "");
  o.services = j.value("services", "");
  o.autoplay = j.value("autoplay", false);
  o.debug_window = j.value("debug_window", false);
  o.width = j.value("width", 540);
  o.height = j.value("height", 960);
  o.language = j.value("language", "");
  o.open_url = j.value("open_url", "");
  o.clock_offset_hours = j.value("clock_offset_hours", 0L);
  // An unset area was recorded as null, which fails this test, as does an array of another length.
  if (auto a = j.find("safe_area"); a != j.end() && a->is_array() && a->size() == 4) {
    o.safe_area = a->get<std::array<float, 4>>();
  }
  // These two are not among the recorded options. A replay sets them itself, since RunReplay goes
  // on until the replayer stops and not for a number of frames.
  o.headless = true;
  o.frames = -1;
}

// Gives an empty string for a file that cannot be read; CheckBuildSettings tells by it whether to
// report a missing file or a different one.
std::string FileHash(const std::string& path) {
  kit::DataFileRead read = kit::DataFile::Read(path, kMaxAssetBytes);
  return read.status == kit::DataFileStatus::Read ? replay::Sha256Hex(read.bytes) : "";
}

// The result ends in "/" because callers append file names to it directly. An empty result means
// that the folder could not be made.
std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorbel-replay-XXXXXX";
  if (!::mkdtemp(pattern.data())) return "";
  return pattern + "/";
}

}  // namespace

// The state behind the session's methods. The recorder is handed the writer, so the writer is
// declared before it and is destroyed after it.
struct RecordSession::Impl {
  std::string record_path;
  std::string replay_path;
  bool bug_report = false;  // neither: the run keeps its last minutes for "不具合を報告"
  std::string data_dir;
  // Filled by the filter that Open gives the writer: the numbers of the requests whose entries
  // must outlive the frame limit.
  std::set<std::uint64_t> service_requests;  // point-service requests, kept whole in a bug report
  std::uint64_t check_every = 60;
  // recording
  replay::RecordWriter writer;
  std::unique_ptr<replay::Recorder> recorder;
  // replaying
  std::optional<replay::Record> record;
  std::unique_ptr<replay::Replayer> replayer;
  std::string temp_data_dir;  // removed at the end
  // the state checks read the game's state through a channel of their own
  std::unique_ptr<kit::AutomationChannel> state_channel;

  bool PrepareReplay(AppOptions& o);
  std::string KeepBugReport();
  bool CheckBuildSettings(AppOptions& o, const nlohmann::json& options);
  bool PrepareReplayData(AppOptions& o);
};

RecordSession::RecordSession() : impl_(std::make_unique<Impl>()) {}
// Also runs after a Prepare that failed halfway, so a temporary folder made by then is removed
// too. The error code keeps remove_all from throwing out of the destructor.
RecordSession::~RecordSession() {
  if (!impl_->temp_data_dir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(impl_->temp_data_dir, ec);
  }
}

// The mode follows from the stored paths alone, so neither answer is meaningful before Prepare.
bool RecordSession::Recording() const { return !impl_->record_path.empty(); }
bool RecordSession::Replaying() const { return !impl_->replay_path.empty(); }

bool RecordSession::Prepare(AppOptions& o) {
  impl_->record_path = o.record;
  impl_->replay_path = o.replay;
  // Zero and negative values become 60, while 10 stays 10. A replay overwrites this with the
  // record's own interval, so that its checks fall on the same frames.
  impl_->check_every = o.check_every > 0 ? static_cast<std::uint64_t>(o.check_every) : 60;
  // With both paths given the replay wins; Open and Attach test for it in the same way.
  if (Replaying()) return impl_->PrepareReplay(o);
  // A drawn seed is as random as none, and lets the run be replayed.
  if (!o.seed) o.seed = std::random_device{}();
  return true;
}

bool RecordSession::Impl::PrepareReplay(AppOptions& o) {
  std::string error;
  record = replay::ReadRecord(replay_path, kit::Clock::kFixedFrameSeconds, &error);
  if (!record) {
    kit::log::Error("zorbel: --replay %s: %s", replay_path.c_str(), error.c_str());
    return false;
  }
  const nlohmann::json options = record->header.value("options", nlohmann::json::object());
  ApplyOptions(options, o);
  check_every = record->header.value("check_every", std::uint64_t{60});
  if (!CheckBuildSettings(o, options)) return false;
  if (record->Partial()) {
    kit::log::Error("zorbel: --replay %s: the record holds only frames %llu to %llu (a bug report keeps the last "
                    "minutes of play), so it cannot be replayed from the start; it can be read (docs/record-format.md)",
                    replay_path.c_str(), static_cast<unsigned long long>(record->first_frame),
                    static_cast<unsigned long long>(record->LastFrame()));
    return false;
  }
  if (!record->ended)
    kit::log::Warning("zorbel: --replay %s: the record is cut short (%s); it replays to its last whole frame, %llu",
                      replay_path.c_str(), record->cut.c_str(), static_cast<unsigned long long>(record->LastFrame()));
  return PrepareReplayData(o);
}

// The build settings are the build's own file, kept in the record by its
// path and hash (they hold keys that a record does not carry).
bool RecordSession::Impl::CheckBuildSettings(AppOptions& o, const nlohmann::json& options) {
  const std::string recorded = options.value("config", "");
  const std::string expected = record->header.value("build_settings_sha256", "");
  // A path from the command line goes before the recorded one. Only the contents are compared, so
  // the same file may lie elsewhere on this machine.
  std::string path = o.config.empty() ? recorded : o.config;
  std::string hash = FileHash(path);
  if (hash != expected) {
    kit::log::Error("zorbel: --replay %s: the build settings %s %s the recorded run's (%s); give the recorded run's "
                    "file with --config",
                    replay_path.c_str(), path.c_str(), hash.empty() ? "cannot be read, so they cannot be shown to be"
                                                                    : "differ from",
                    recorded.c_str());
    return false;
  }
  o.config = path;
  return true;
}

bool RecordSession::Impl::PrepareReplayData(AppOptions& o) {
  std::string error;
  std::vector<DataFolderFile> files;
  // Picks out the entries that Open wrote, one for each file: "p" is the path and the bytes are
  // packed by PutBytes.
  for (const auto& r : record->preamble) {
    if (r.value("t", "") != "d") continue;
    files.push_back({r.value("p", ""), replay::GetBytes(r)});
  }
  // A replay starts from the record's files and never touches a player's folder.
  if (!o.data_dir.empty())
    kit::log::Info("zorbel: --replay runs in a temporary copy of the record's data folder; --data-dir %s is not used",
                   o.data_dir.c_str());
  // Stored in the session before anything is written there, so the destructor clears it away
  // whichever later step fails.
  temp_data_dir = TempFolder();
  if (temp_data_dir.empty()) {
    kit::log::Error("zorbel: --replay: cannot make a temporary data folder");
    return false;
  }
  o.data_dir = temp_data_dir;
  if (!RestoreDataFolder(o.data_dir, files, &error)) {
    kit::log::Error("zorbel: --replay: cannot set up the data folder %s: %s", o.data_dir.c_str(), error.c_str());
    return false;
  }
  const nlohmann::json options = record->header.value("options", nlohmann::json::object());
  // A string here is the adverts file's contents; null means that the recorded run had no such
  // file.
  if (auto ads = options.find("ads"); ads != options.end() && ads->is_string()) {
    // Beside the data folder's files; not one the game reads as its own.
    o.ads = o.data_dir + "replay-ads.json";
    if (!kit::DataFile::Replace(o.ads, ads->get<std::string>(), &error, kit::DataFile::Durability::None)) {
      kit::log::Error("zorbel: --replay: cannot write %s: %s", o.ads.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

bool RecordSession::Open(const AppOptions& o, const std::string& data_dir, const std::string& build_settings_path) {
  // A replay already got its data folder in Prepare and writes no record.
  if (Replaying()) return true;
  // From here on this flag tells a recording the player asked for from one kept just in case,
  // whose failed snapshot must not stop the game.
  impl_->bug_report = !Recording();
  impl_->data_dir = data_dir;
  std::string error;
  std::vector<DataFolderFile> files;
  if (!SnapshotDataFolder(data_dir, files, &error)) {
    if (impl_->bug_report) {
      kit::log::Warning("zorbel: the data folder cannot be copied for a bug report (%s); this run keeps none",
                        error.c_str());
      // With the flag cleared and no record path, Attach returns at once and the run goes on
      // unrecorded.
      impl_->bug_report = false;
      return true;
    }
    kit::log::Error("zorbel: --record: cannot copy the data folder: %s", error.c_str());
    return false;
  }
  // The step is taken inside the loop, because erase already returns the entry after the removed
  // one. A store that could not be masked still holds its token in `bytes`, so the whole entry
  // must go.
  for (auto it = files.begin(); it != files.end();) {
    if (it->path != "prefs.sqlite" || MaskPrefsFile(it->bytes, &error)) {
      ++it;
      continue;
    }
    kit::log::Warning("zorbel: the key-value store is left out of the record: its client token cannot be masked (%s)",
                      error.c_str());
    it = files.erase(it);
  }
  std::string ads_bytes;
  if (!o.ads.empty()) ads_bytes = kit::DataFile::Read(o.ads, kMaxAssetBytes).bytes;
  std::string all;
  std::uint64_t bytes = 0;
  for (const auto& f : files) {
    // The zero bytes keep neighbouring fields apart, so that "a" then "bc" cannot hash like "ab"
    // then "c". The files are sorted and already masked here, so the digest describes what the
    // record really holds.
    all += f.path + '\0' + replay::Sha256Hex(f.bytes) + '\0';
    bytes += f.bytes.size();
  }
  const BuildSettings& b = BuildSettings::Current();
  ordered_json header = {{"format", replay::kFormatName},
                         {"version", replay::kFormatVersion},
                         {"created", kit::DataFolder::UtcStamp()},
                         {"app", {{"product", b.product_name}, {"version", b.version}, {"development", b.is_development}}},
                         {"frame_seconds", kit::Clock::kFixedFrameSeconds},
                         {"check_every", impl_->check_every},
                         {"build_settings_sha256", FileHash(build_settings_path)},
                         {"options", OptionsOf(o, build_settings_path, ads_bytes)},
                         {"data_folder", {{"files", files.size()}, {"bytes", bytes}, {"sha256", replay::Sha256Hex(all)}}}};
  if (impl_->bug_report) {
    // Every answer of the point service stays; of the rest, the last minutes.
    impl_->writer.OpenBounded(header, kBugReportFrames, [impl = impl_.get()](const ordered_json& r) {
      const std::string type = r.value("t", "");
      const std::uint64_t number = r.value("i", std::uint64_t{0});
      // A request entry "s" whose address contains "/api/" puts its number in the set, and later
      // "h" entries with that number then match too. If "s" 7 goes to such an address, "h" 7 is
      // kept; "h" 8 is not unless its own "s" matched before. This relies on the request coming
      // before its answer.
      if (type == "s" && r.value("u", "").find("/api/") != std::string::npos) impl->service_requests.insert(number);
      return (type == "s" || type == "h") && impl->service_requests.count(number) > 0;
    });
  } else if (!impl_->writer.Open(impl_->record_path, header, &error)) {
    kit::log::Error("zorbel: --record %s: %s", impl_->record_path.c_str(), error.c_str());
    return false;
  }
  // These entries belong before the first frame: a replay looks for its starting files only in the
  // preamble.
  for (const auto& f : files) {
    ordered_json d = {{"t", "d"}, {"p", f.path}};
    replay::PutBytes(d, f.bytes);
    impl_->writer.Add(d);
  }
  impl_->writer.Flush();
  return true;
}

void RecordSession::Attach(kit::Engine& engine, const RunServices& services) {
  // Nothing to hook in: no record was asked for and the bug report's was given up in Open.
  if (!Recording() && !Replaying() && !impl_->bug_report) return;
  impl_->state_channel = std::make_unique<kit::AutomationChannel>(engine);
  AddGameStateProviders(*impl_->state_channel, services);
  // The summary holds a bare pointer to the channel, so the channel must live as long as a
  // recorder or replayer may call it.
  replay::StateSummary summary = [channel = impl_->state_channel.get()] { return RecordStateSummary(*channel); };
  if (!Replaying()) {
    impl_->recorder = std::make_unique<replay::Recorder>(impl_->writer, summary, impl_->check_every,
                                                         replay::RecordMasks{MaskAnswerBody});
    // Set only when no record file is being written. The callback holds a bare pointer to Impl,
    // and Finish takes it back.
    if (impl_->bug_report) BugReportKeeper::Set([impl = impl_.get()] { return impl->KeepBugReport(); });
    impl_->recorder->Attach(engine, kit::HttpClient::Default());
    SetAdResultSink([recorder = impl_->recorder.get()](const std::string& what, const ordered_json& value) {
      recorder->AddResult(what, value);
    });
    return;
  }
  // The record is moved out, so nothing may read it after this; the reset makes a later test of
  // the optional come out empty.
  impl_->replayer = std::make_unique<replay::Replayer>(std::move(*impl_->record), summary);
  impl_->record.reset();
  impl_->replayer->Attach(engine, kit::HttpClient::Default());
  SetAdResultSink([replayer = impl_->replayer.get()](const std::string& what, const ordered_json& value) {
    replayer->CheckResult(what, value);
  });
}

void RecordSession::Serve(kit::AutomationChannel& channel) {
  // Needs Attach to have run: until then there is no replayer, and a recording run never has one.
  if (!impl_->replayer) return;
  channel.RefuseInput("a replay takes its input from the record", {"pause", "resume"});
  // The report holds a bare pointer to the replayer, so the channel must not answer a step after
  // this session is gone.
  channel.SetStepReport([replayer = impl_->replayer.get()](nlohmann::ordered_json& answer) {
    answer["replay"] = replayer->Report();
    // A run that left its record turns the step's answer into an error, with the progress report
    // still in it.
    if (replayer->GetStatus() == replay::Replayer::Status::Diverged) {
      answer["ok"] = false;
      answer["error"] = replayer->Message();
    }
  });
}

// Needs a replayer from Attach. It returns 0 even after a divergence; Finish is what turns that
// into kReplayDiverged.
int RecordSession::RunReplay(kit::Engine& engine) {
  while (!impl_->replayer->Stopped() && !engine.QuitRequested()) engine.RunFrame();
  return 0;
}

// Writes what the bounded writer holds to a new file while the run goes on, and returns the file's
// absolute path, or an empty string on failure.
std::string RecordSession::Impl::KeepBugReport() {
  const std::filesystem::path dir = std::filesystem::path(data_dir) / kBugReportFolder;
  std::string error;
  // SnapshotDataFolder skips both this folder and the ".zrec" ending, so a later record does not
  // swallow earlier ones.
  const std::filesystem::path file = dir / ("record-" + kit::DataFolder::UtcStamp() + ".zrec");
  if (!kit::DataFolder::PrepareStoreFolder(dir, &error) || !kit::DataFile::Replace(file, writer.BoundedBytes(), &error)) {
    kit::log::Error("zorbel: cannot keep the record of this run for the bug report: %s", error.c_str());
    return "";
  }
  // The newest few stay (their names sort by time).
  std::vector<std::filesystem::path> kept;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".zrec") kept.push_back(entry.path());
  std::sort(kept.begin(), kept.end());
  // Adding on the left avoids an unsigned underflow when there are fewer than three files. With
  // five files, i = 0 and 1 pass and the two oldest go; with two, none does.
  for (std::size_t i = 0; i + kBugReportsKept < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
  const std::string shown = std::filesystem::absolute(file, ec).string();
  kit::log::Info("zorbel: the record of this run for the bug report is kept in %s", shown.c_str());
  return shown;
}

int RecordSession::Finish(int status) {
  // Both callbacks hold bare pointers into this session, so they are cleared before the recorder
  // they may reach is destroyed.
  BugReportKeeper::Set(nullptr);
  SetAdResultSink(nullptr);
  if (impl_->recorder) {
    impl_->recorder->Finish();
    impl_->recorder.reset();
  }
  if (impl_->replayer) {
    // The outcome is read while the replayer is still attached, then logged, and only then is it
    // unhooked.
    const std::string message = impl_->replayer->Message();
    const bool diverged = impl_->replayer->GetStatus() == replay::Replayer::Status::Diverged;
    if (diverged)
      kit::log::Error("%s", message.c_str());
    else
      kit::log::Info("%s", message.c_str());
    impl_->replayer->Detach();
    // A divergence overrides whatever status the run itself ended with.
    if (diverged) return kReplayDiverged;
  }
  return status;
}

}  // namespace zorbel
