/*
 * Turns each line of JSON text into one JSON answer: Run reads the lines, Handle parses them, and
 * Dispatch picks the command by name, trying the built-in ones before the game's own. Mistakes in
 * a command come back as ordinary answers made by AutomationError, so the loop carries on after
 * them. Of the built-in commands, only step, run and a screenshot at frame 0 run frames. Pointer
 * and click just queue events, whose effect shows once a later frame has taken them.
 */
#include "kit/automation/automation_channel.h"

#include <iostream>

#include "kit/json/json_record.h"
#include "kit/scene/scene_manager.h"

namespace kit {

nlohmann::ordered_json AutomationError(std::string message) { return {{"ok", false}, {"error", std::move(message)}}; }

std::string AutomationChannel::Handle(std::string_view line) {
  std::string error;
  auto cmd = ParseJson(line, &error);
  nlohmann::ordered_json answer;
  if (!cmd || !cmd->is_object()) {
    // The error is still empty when the text parsed well but was something like [1], so that case
    // gets its own reason.
    answer = AutomationError("malformed line: " + (error.empty() ? std::string("not a JSON object") : error));
  } else {
    answer = Dispatch(*cmd);
  }
  // An indent of -1 keeps the answer on one line, as the protocol needs, and the replace handler
  // turns invalid UTF-8 into U+FFFD where dump would otherwise throw.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json AutomationChannel::Dispatch(const nlohmann::json& cmd) {
  auto it = cmd.find("cmd");
  if (it == cmd.end() || !it->is_string()) return AutomationError("missing \"cmd\"");
  const std::string name = it->get<std::string>();
  // Tested before any command is matched, so a name in refused_commands_ is refused whether it is
  // built in or the game's own. An empty reason switches refusal off, list included.
  if (!input_refusal_.empty()) {
    bool refused = name == "pointer" || name == "click";
    for (const auto& r : refused_commands_) refused = refused || r == name;
    if (refused) return AutomationError(name + ": " + input_refusal_);
  }
  if (name == "step") return Step(cmd);
  if (name == "run") return RunRealTime(cmd);
  if (name == "state") return State();
  if (name == "pointer") return PointerEvent(cmd);
  if (name == "nodes") return Nodes();
  if (name == "click") return Click(cmd);
  if (name == "screenshot") return Screenshot(cmd);
  if (name == "quit") {
    // The flag ends Run's loop once this answer is written; the request tells the engine itself.
    quit_ = true;
    engine_->RequestQuit();
    return {{"ok", true}};
  }
  // Searched in the order of AddCommand calls, so the first of two handlers with the same name
  // wins.
  for (auto& [command, handler] : commands_)
    if (command == name) return handler(cmd);
  return AutomationError("unknown command: " + name);
}

nlohmann::ordered_json AutomationChannel::Step(const nlohmann::json& cmd) {
  long long frames = 1;
  if (auto f = cmd.find("frames"); f != cmd.end()) {
    if (!f->is_number_integer()) return AutomationError("\"frames\" must be an integer");
    frames = f->get<long long>();
  }
  if (frames < 0 || frames > kMaxStepFrames)
    return AutomationError("\"frames\" must be between 0 and " + std::to_string(kMaxStepFrames));
  // Quit is tested before each frame, so the answer can report fewer frames than asked: with 10
  // asked and a quit during the third, the loop stops after 3. Zero runs none and still answers.
  for (long long i = 0; i < frames && !engine_->QuitRequested(); ++i) engine_->RunFrame();
  nlohmann::ordered_json answer = {{"ok", true}, {"frame", engine_->FrameNumber()}};
  if (step_report_) step_report_(answer);
  return answer;
}

// Frames on the real clock, paced at 60 a second, as a windowed run plays
// them: for measuring what a second of play costs (the virtual `step` runs
// frames as fast as it can).
nlohmann::ordered_json AutomationChannel::RunRealTime(const nlohmann::json& cmd) {
  auto f = cmd.find("frames");
  if (f == cmd.end() || !f->is_number_integer()) return AutomationError("\"frames\" must be an integer");
  long long frames = f->get<long long>();
  // Checked before the cast because long may be 32 bits wide. The lower bound also keeps out -1,
  // which RunPage passes to play without a frame limit.
  if (frames < 0 || frames > kMaxRunFrames)
    return AutomationError("\"frames\" must be between 0 and " + std::to_string(kMaxRunFrames));
  engine_->RunUntilQuit(static_cast<long>(frames));
  return {{"ok", true}, {"frame", engine_->FrameNumber()}, {"drawn_frames", engine_->DrawnFrames()}};
}

nlohmann::ordered_json AutomationChannel::State() {
  nlohmann::ordered_json state = {
      {"ok", true}, {"frame", engine_->FrameNumber()}, {"drawn_frames", engine_->DrawnFrames()}};
  state["scenes"] = SceneManager::Main().LoadedSceneNames();
  state["texts"] = Texts();
  // Providers share one object and run in the order they were added, so a later one can overwrite
  // a key set earlier.
  for (auto& p : providers_) p(state);
  return state;
}

// Leaves out drawn_frames as well as the texts, so its keys are not just those of State minus one.
nlohmann::ordered_json AutomationChannel::StateWithoutTexts() {
  nlohmann::ordered_json state = {{"ok", true}, {"frame", engine_->FrameNumber()}};
  state["scenes"] = SceneManager::Main().LoadedSceneNames();
  for (auto& p : providers_) p(state);
  return state;
}

nlohmann::ordered_json AutomationChannel::PointerEvent(const nlohmann::json& cmd) {
  auto action = cmd.find("action");
  auto x = cmd.find("x");
  auto y = cmd.find("y");
  if (action == cmd.end() || !action->is_string()) return AutomationError("\"action\" must be down, move or up");
  if (x == cmd.end() || !x->is_number() || y == cmd.end() || !y->is_number())
    return AutomationError("\"x\" and \"y\" must be numbers");
  PointerAction a;
  const std::string s = action->get<std::string>();
  if (s == "down")
    a = PointerAction::Down;
  else if (s == "move")
    a = PointerAction::Move;
  else if (s == "up")
    a = PointerAction::Up;
  else
    return AutomationError("\"action\" must be down, move or up");
  // Reached only after action, x and y have all passed their checks, so a rejected command leaves
  // the queue as it was.
  engine_->GetPointer().Inject(a, {x->get<float>(), y->get<float>()});
  return {{"ok", true}};
}

nlohmann::ordered_json AutomationChannel::Nodes() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& n : engine_->Ui().InteractiveNodes()) {
    list.push_back({{"name", n.name},
                    {"x", n.rect.x},
                    {"y", n.rect.y},
                    {"w", n.rect.w},
                    {"h", n.rect.h},
                    {"text", n.text},
                    {"disabled", n.disabled},
                    {"order", n.order},
                    {"reachable", n.reachable}});
  }
  return {{"ok", true}, {"nodes", list}};
}

nlohmann::ordered_json AutomationChannel::Texts() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& t : engine_->Ui().TextNodes(engine_->GetRenderer())) {
    list.push_back({{"name", t.name},
                    {"text", t.text},
                    {"x", t.rect.x},
                    {"y", t.rect.y},
                    {"w", t.rect.w},
                    {"h", t.rect.h},
                    {"wrap", t.wrap},
                    {"lines", t.lines},
                    {"line_width", t.widest},
                    {"text_height", t.height},
                    {"font_size", t.size}});
  }
  return list;
}

nlohmann::ordered_json AutomationChannel::Click(const nlohmann::json& cmd) {
  auto node = cmd.find("node");
  if (node == cmd.end() || !node->is_string()) return AutomationError("\"node\" must be a node name");
  const std::string name = node->get<std::string>();
  // The first node with the name is tapped, whatever its disabled and reachable flags say; Nodes
  // reports both.
  for (const auto& n : engine_->Ui().InteractiveNodes()) {
    if (n.name != name) continue;
    // A real tap at the node's centre: down now, up on the following frame.
    Vec2 c = n.rect.Center();
    engine_->GetPointer().Inject(PointerAction::Down, c);
    // Both events are queued at once, but Pointer takes one press or release per frame. With the
    // pointer up and the queue empty, a step of 2 frames plays the whole tap.
    engine_->GetPointer().Inject(PointerAction::Up, c);
    return {{"ok", true}, {"x", c.x}, {"y", c.y}};
  }
  return AutomationError("no visible interactive node named \"" + name + "\"");
}

nlohmann::ordered_json AutomationChannel::Screenshot(const nlohmann::json& cmd) {
  auto path = cmd.find("path");
  if (path == cmd.end() || !path->is_string() || path->get<std::string>().empty())
    return AutomationError("\"path\" must be a file path");
  // A screenshot sent as the very first command therefore runs one frame of the game.
  if (engine_->FrameNumber() == 0) engine_->RunFrame();
  if (!engine_->GetRenderer().Screenshot(path->get<std::string>()))
    return AutomationError("could not write " + path->get<std::string>());
  return {{"ok", true}, {"path", path->get<std::string>()}};
}

int AutomationChannel::Run(std::istream& in, std::ostream& out) {
  std::string line;
  // The program itself may ask to end (a quit button): the channel ends with it.
  while (!quit_ && !engine_->QuitRequested() && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines get no answer, so a caller that counts answers must not expect one for them.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    // The flush matters when a caller on a pipe waits for this answer before sending its next
    // line.
    out << Handle(line) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace kit
