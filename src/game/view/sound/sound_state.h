#pragma once
// The sound's part of the automation "state": null before the sound service
// exists, else {"bgm_on", "se_on", "haptic_on" (the stored switches),
// "clips_ready", "bgm_playing", "music_heard" (the current theme's piece
// is rendered and sent to the output; a piece renders for a moment after it
// is first wanted), "effects_played" (effects sent to the audio
// output so far), "haptic_requests" (requests passed to the platform's
// haptics so far), "output_open", "output_rate" (samples per second, null
// while closed), "output_frames" (frames the mixer has produced: the place
// in the output stream where a sound asked for now begins, within one
// buffer), "paused" (the app is in the background: the output is silent)}.
#include <nlohmann/json.hpp>

namespace zorbel {

void AddSoundState(nlohmann::ordered_json& state);

}  // namespace zorbel
