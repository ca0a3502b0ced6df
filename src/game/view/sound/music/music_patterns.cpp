/*
 * Turns chord and root text into notes appended to the caller's track, so successive sections can
 * share one track. Pad and Groove start each bar at the beat AddNotes returned for the last. Bass
 * and Arpeggio step by kBeatsPerBar instead.
 */
#include "game/view/sound/music/music_patterns.h"

#include <sstream>

namespace zorbel::music {
namespace {

std::vector<int> Pitches(const std::string& chord) {
  std::vector<int> out;
  for (const kit::Note& n : kit::ParseNotes(chord + "/1").notes) out.push_back(n.pitch);
  return out;
}

// With no pitch parsed it falls back to 36 (C2), which leaves Bass's pattern unshifted.
int RootPitch(const std::string& root) {
  std::vector<int> p = Pitches(root);
  return p.empty() ? 36 : p.front();
}

}  // namespace

void Pad(kit::Track& track, const std::vector<Bar>& bars, float startBeat) {
  float beat = startBeat;
  for (const Bar& bar : bars) beat = kit::AddNotes(track, bar.chord + "/4", beat);
}

void Bass(kit::Track& track, const std::vector<Bar>& bars, const std::string& pattern, float startBeat) {
  // The pattern spelled on C (R = C2, O = C3, F = G2), then moved to each root.
  std::string onC;
  std::istringstream in(pattern);
  for (std::string token; in >> token;) {
    // Only the first letter is swapped: "R/1.5" becomes "C2/1.5", while a rest such as "r/1"
    // passes unchanged.
    const char* pitch = token[0] == 'R' ? "C2" : token[0] == 'O' ? "C3" : token[0] == 'F' ? "G2" : nullptr;
    onC += (pitch ? pitch + token.substr(1) : token) + " ";
  }
  float beat = startBeat;
  for (const Bar& bar : bars) {
    // Root F2 is 41, so the shift is 5 and the pattern's G2 (43) sounds as C3 (48).
    const int shift = RootPitch(bar.root) - 36;
    for (kit::Note n : kit::ParseNotes(onC, beat).notes) {
      n.pitch += shift;
      track.notes.push_back(n);
    }
    beat += kBeatsPerBar;
  }
}

void Arpeggio(kit::Track& track, const std::vector<Bar>& bars, int octaveUp, float startBeat) {
  static constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
  float beat = startBeat;
  for (const Bar& bar : bars) {
    std::vector<int> p = Pitches(bar.chord);
    if (p.empty()) continue;
    p.push_back(p.front() + 12);
    for (int i = 0; i < 8; ++i) {
      // The modulo keeps the index in range when a chord has fewer than three notes.
      int pitch = p[static_cast<std::size_t>(kOrder[i]) % p.size()] + 12 * octaveUp;
      track.notes.push_back({beat + 0.5f * static_cast<float>(i), 0.5f, pitch, i % 2 == 0 ? 0.8f : 0.6f});
    }
    beat += kBeatsPerBar;
  }
}

void Groove(kit::Track& track, int bars, const std::string& barText, float startBeat) {
  float beat = startBeat;
  for (int i = 0; i < bars; ++i) beat = kit::AddNotes(track, barText, beat);
}

}  // namespace zorbel::music
