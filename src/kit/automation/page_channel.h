#pragma once
// The automation channel of the browser build. The page offers
// `window.zorbel.automation(line)`: it takes the same JSON lines as the
// desktop's standard input and resolves to the same answer lines (a Promise
// of a string). With `frames_on_demand` (the desktop's --automation) frames
// run only through "step" and "run", as on the desktop; without it the game
// plays on the page's animation frames and the lines act on the live game.
#include "kit/app/engine.h"
#include "kit/automation/automation_channel.h"

namespace kit {

// True in the browser build, where RunPage is how the program runs.
bool InBrowserPage();

// Serves the page until it is closed; does not return in the browser (the
// caller's objects stay alive for the page's life). On the desktop it
// refuses, returning 1.
int RunPage(Engine& engine, AutomationChannel& channel, bool frames_on_demand);

}  // namespace kit
