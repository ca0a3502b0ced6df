/*
 * Reduces the game's full state to the few values that a record's checks compare. The state comes
 * from the automation channel, makes a round trip through text and is then picked apart member by
 * member, with null or a default for what is missing.
 */
#include "app/record_state.h"

namespace zorbel {
namespace {

// Each ball becomes an array in fixed order, so a ball with only level 2 and x 0.5 gives [2, 0.5,
// 0.0, 0.0, false].
nlohmann::ordered_json Balls(const nlohmann::json& puzzle) {
  nlohmann::ordered_json balls = nlohmann::ordered_json::array();
  for (const auto& b : puzzle.value("balls", nlohmann::json::array())) {
    balls.push_back({b.value("level", 0), b.value("x", 0.0), b.value("y", 0.0), b.value("z", 0.0),
                     b.value("frozen", false)});
  }
  return balls;
}

}  // namespace

nlohmann::ordered_json RecordStateSummary(kit::AutomationChannel& channel) {
  // Through text, as the channel answers, so that numbers compare as they would read back.
  nlohmann::json state =
      nlohmann::json::parse(channel.StateWithoutTexts().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                            nullptr, false);
  // Unusable state gives a fixed marker instead of an exception, so it can be compared like any
  // other summary.
  if (state.is_discarded() || !state.is_object()) return {{"error", "no state"}};
  nlohmann::ordered_json s;
  s["scenes"] = state.value("scenes", nlohmann::json::array());
  const nlohmann::json puzzle = state.value("puzzle", nlohmann::json::object());
  // A missing puzzle counts as an empty object and still writes null values and an empty ball
  // list; one that is present but not an object writes none of these members.
  if (puzzle.is_object()) {
    s["score"] = puzzle.value("score", nlohmann::json());
    s["lowest_spawn_level"] = puzzle.value("lowest_spawn_level", nlohmann::json());
    s["items"] = puzzle.value("items", nlohmann::json());
    s["balls"] = Balls(puzzle);
  }
  s["point_balance"] = state.value("point_balance", nlohmann::json());
  s["mission_counters"] = state.value("mission_counters", nlohmann::json());
  const nlohmann::json slot = state.value("slot", nlohmann::json());
  s["slot"] = slot.is_object() ? nlohmann::json{{"phase", slot.value("phase", nlohmann::json())},
                                                {"count", slot.value("count", nlohmann::json())}}
                               : nlohmann::json();
  return s;
}

}  // namespace zorbel
