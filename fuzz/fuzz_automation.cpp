// The automation channel's command line: any line, answered by a headless
// engine without drawing. Lines that would leave the harness's bounds are
// not handed on: "screenshot" (it writes where the line says), "quit" (the
// engine would stop for every later input) and "step" past 64 frames (a
// long run is what the command is for, and the harness would time out).
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "fuzz_support.h"
#include "kit/app/engine.h"
#include "kit/automation/automation_channel.h"
#include "kit_logs.h"

namespace {

// Both live to the process's end and are never destroyed: the engine's end
// needs the scene manager, a static whose own end may come first at exit.
kit::Engine* engine = nullptr;
kit::AutomationChannel* channel = nullptr;

bool WithinBounds(std::string_view line) {
  nlohmann::json cmd = nlohmann::json::parse(line, nullptr, false);
  if (!cmd.is_object()) return true;
  auto name = cmd.find("cmd");
  if (name == cmd.end() || !name->is_string()) return true;
  if (*name == "screenshot" || *name == "quit") return false;
  if (*name != "step") return true;
  auto frames = cmd.find("frames");
  return frames == cmd.end() || !frames->is_number() || frames->get<double>() <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  kit::EngineConfig config;
  config.window.headless = true;
  config.window.width = 64;
  config.window.height = 96;
  config.render = false;
  std::string error;
  engine = kit::Engine::Create(config, &error).release();
  if (!engine) {
    std::fprintf(stderr, "fuzz_automation: no headless engine: %s\n", error.c_str());
    std::abort();
  }
  channel = new kit::AutomationChannel(*engine);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (!WithinBounds(line)) return 0;
  const std::string answer = channel->Handle(line);
  if (answer.empty() || answer.front() != '{') zorbel::fuzz::Fail("an answer that is not a JSON object");
  return 0;
}
