#pragma once
// --record FILE and --replay FILE (README, "Record and replay"; the file's
// format: docs/record-format.md). A recording keeps what the run depends on
// from outside; a replay runs the record's frames again headless, with no
// network and no real clock, and checks the state the record kept.
#include <cstdint>
#include <memory>
#include <string>

#include "app/app_options.h"
#include "kit/app/engine.h"
#include "kit/automation/automation_channel.h"

namespace zorbel {

class RunServices;

// Exit status of a replay whose run differs from its record.
inline constexpr int kReplayDiverged = 3;

class RecordSession {
 public:
  RecordSession();
  ~RecordSession();

  bool Recording() const;
  bool Replaying() const;

  // Before anything else of the run: a replay reads its record and turns
  // `o` into the recorded run's options (and a data folder of the record's
  // starting files); a recording fixes the seed. False after logging why.
  bool Prepare(AppOptions& o);
  // Once the data folder is prepared and before anything reads it: a
  // recording copies it into the record and starts the file.
  bool Open(const AppOptions& o, const std::string& data_dir, const std::string& build_settings_path);
  // Once the engine and the run's services exist, before the first scene is
  // asked for: hooks in.
  void Attach(kit::Engine& engine, const RunServices& services);
  // With --automation: a replay's channel refuses input and reports its progress on "step".
  void Serve(kit::AutomationChannel& channel);
  // A replay without --automation: every frame of the record. The status.
  int RunReplay(kit::Engine& engine);
  // The end of the run: the record's end mark, or the replay's last word.
  // Returns `status`, or kReplayDiverged.
  int Finish(int status);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zorbel
