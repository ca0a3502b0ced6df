/*
 * Supplies the ball colours, from the JSON asset when it parses and from a fixed list otherwise.
 * Load reads the file and hands its text to Parse, and any failure there ends in a logged error
 * and BuiltIn.
 */
#include "game/model/palette/ball_colors.h"
#include "kit/log/log.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "kit/json/json_record.h"

namespace zorbel {

BallColors BallColors::BuiltIn() {
  BallColors palette;
  for (unsigned rgb :
       {0xE53935u, 0xFB8C00u, 0xFDD835u, 0x7CB342u, 0x00ACC1u, 0x1E88E5u, 0x5E35B1u, 0xD81B60u, 0x6D4C41u, 0x546E7Au}) {
    palette.colors.push_back(kit::Color::FromHex(rgb));
  }
  return palette;
}

bool BallColors::Parse(const std::string& text, BallColors& out, std::string* error) {
  auto json = kit::ParseJson(text, error);
  if (!json) return false;
  // Looks up the key only on an object; other JSON values take end() and are turned down by the
  // next check.
  auto list = json->is_object() ? json->find("colors") : json->end();
  if (!json->is_object() || list == json->end() || !list->is_array()) {
    if (error) *error = "no \"colors\" list";
    return false;
  }
  BallColors parsed;
  for (const auto& c : *list) {
    // A malformed entry is skipped without a gap, so later colours move down: if the second of
    // three is bad, the third takes index 1.
    if (!c.is_array() || c.size() != 4) continue;
    bool numbers = true;
    for (const auto& part : c) numbers = numbers && part.is_number();
    if (!numbers) continue;
    parsed.colors.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
  }
  if (parsed.colors.empty()) {
    if (error) *error = "the colour list is empty";
    return false;
  }
  // Written only on success, so a failed parse leaves the caller's palette as it was.
  out = std::move(parsed);
  return true;
}

BallColors BallColors::Load(const std::string& assets_dir) {
  std::string path = assets_dir + "/game/" + kAssetName + ".json";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  BallColors loaded;
  // Stands when the file cannot be opened; a missing or empty list puts its own reason here.
  std::string error = "not found at " + path;
  if (in && Parse(text.str(), loaded, &error)) return loaded;
  kit::log::Error("Error: settings asset %s: %s; using the built-in colours", kAssetName, error.c_str());
  return BuiltIn();
}

}  // namespace zorbel
