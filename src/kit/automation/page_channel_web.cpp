#include <emscripten.h>

#include <string>

#include "kit/automation/page_channel.h"

namespace kit {
namespace {

AutomationChannel* g_channel = nullptr;
std::string g_answer;  // the last answer, read by the page before the next line

void IdleAnimationFrame(void*) {}

}  // namespace

bool InBrowserPage() { return true; }

// The page's window.zorbel.automation calls this with one line; the answer
// stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorbel_automation(const char* line) {
  g_answer = g_channel ? g_channel->Handle(line ? line : "")
                       : std::string(R"({"ok":false,"error":"the game has not started"})");
  return g_answer.c_str();
}

EM_JS(void, zorbel_page_ready, (), {
  if (Module.zorbelPageReady) Module.zorbelPageReady();
});

int RunPage(Engine& engine, AutomationChannel& channel, bool frames_on_demand) {
  g_channel = &channel;
  zorbel_page_ready();
  if (!frames_on_demand) engine.RunUntilQuit(-1);  // does not return
  // Frames come from "step" alone; the loop keeps the program (and this
  // frame's objects) alive without running any.
  emscripten_set_main_loop_arg(IdleAnimationFrame, nullptr, 0, 1);
  return 0;
}

}  // namespace kit
