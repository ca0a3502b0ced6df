#pragma once
// The automation channel: one JSON command per line in, one JSON answer per
// line out. End-to-end tests, benchmarks and bug reproductions drive the
// real program through it. Commands: step, run, state, pointer, nodes,
// click, screenshot, quit. A malformed line or an unknown command is answered with
// {"ok":false,"error":...} and the program goes on.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/app/engine.h"

namespace kit {

class AutomationChannel {
 public:
  // Adds the game's part of the "state" answer.
  using StateProvider = std::function<void(nlohmann::ordered_json& state)>;

  explicit AutomationChannel(Engine& engine) : engine_(&engine) {}
  void AddStateProvider(StateProvider provider) { providers_.push_back(std::move(provider)); }
  // A command of the game's own ("pause", "resume"); its answer is the
  // handler's. Built-in commands cannot be replaced.
  using CommandHandler = std::function<nlohmann::ordered_json(const nlohmann::json& cmd)>;
  void AddCommand(std::string name, CommandHandler handler) {
    commands_.emplace_back(std::move(name), std::move(handler));
  }

  // Input commands (pointer, click and the game's commands named in
  // `also`) are answered with `reason` as their error from now on: a replay
  // takes its input from the record.
  void RefuseInput(std::string reason, std::vector<std::string> also = {}) {
    input_refusal_ = std::move(reason);
    refused_commands_ = std::move(also);
  }
  // Adds to each "step" answer, after its frames ran (a replay's progress).
  using StepReport = std::function<void(nlohmann::ordered_json& answer)>;
  void SetStepReport(StepReport report) { step_report_ = std::move(report); }

  // The "state" answer without its laid-out texts (cheap enough for a
  // recording's state checks).
  nlohmann::ordered_json StateWithoutTexts();

  // Answers one line (without its newline).
  std::string Handle(std::string_view line);
  // Serves lines until end of input or "quit". Returns the exit status.
  int Run(std::istream& in, std::ostream& out);
  bool QuitRequested() const { return quit_; }

  static constexpr int kMaxStepFrames = 1'000'000;
  static constexpr int kMaxRunFrames = 60 * 600;  // ten minutes

 private:
  nlohmann::ordered_json Dispatch(const nlohmann::json& cmd);
  nlohmann::ordered_json Step(const nlohmann::json& cmd);
  nlohmann::ordered_json RunRealTime(const nlohmann::json& cmd);
  nlohmann::ordered_json State();
  nlohmann::ordered_json PointerEvent(const nlohmann::json& cmd);
  nlohmann::ordered_json Nodes();
  nlohmann::ordered_json Texts();
  nlohmann::ordered_json Click(const nlohmann::json& cmd);
  nlohmann::ordered_json Screenshot(const nlohmann::json& cmd);

  Engine* engine_;
  std::vector<StateProvider> providers_;
  std::vector<std::pair<std::string, CommandHandler>> commands_;
  bool quit_ = false;
  std::string input_refusal_;  // empty: input is taken
  std::vector<std::string> refused_commands_;
  StepReport step_report_;
};

nlohmann::ordered_json AutomationError(std::string message);

}  // namespace kit
