// Values read back from the key-value store may be anything an int holds (a
// hand-edited or damaged store): the puzzle's counters and the spawn range
// stay in range instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>

#include "game/model/ball/ball_level.h"
#include "game/model/item/item_count_model.h"
#include "game/model/random.h"
#include "game/model/score/score.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

TEST(StoredExtremes, CountersSaturateAndTheSpawnRangeStaysBelowTheLimit) {
  struct Case {
    const char* key;
    int stored;
    // The model is built inside the function, because it must read the store after the loop has
    // written the extreme value.
    std::function<int()> act;  // the value the game goes on with
    int expected;
  };
  GameConfig config;  // limit 49, range width 4
  Random random(3);
  // The expected bounds follow from the config: the top of the range is at most 49, so its minimum
  // is at most 49 - 4 = 45. Counters stop at INT_MAX instead of wrapping: INT_MAX - 3 plus 5 would
  // pass it by 2.
  const std::vector<Case> cases = {
      {"GameScore", INT_MAX,
       [] {
         Score s;
         s.Add(49);
         return s.Value();
       },
       INT_MAX},
      {"GameScore", INT_MAX - 3,
       [] {
         Score s;
         s.Add(5);
         return kit::PlayerPrefs::GetInt("GameScore");
       },
       INT_MAX},
      {"BallLevel", INT_MAX, [&] { return BallLevel(config, random).Max(); }, 49},
      {"BallLevel", INT_MIN, [&] { return BallLevel(config, random).Min(); }, 0},
      {"BallLevel", 45,
       [&] {
         BallLevel l(config, random);
         // The range already sits at 45 to 49, so a further raise has no room and leaves the
         // minimum alone.
         l.RaiseRange(52);
         return l.Min();
       },
       45},
      {"BallLevel", INT_MAX,
       [&] {
         BallLevel l(config, random);
         l.RaiseRange(13);
         return l.Min();
       },
       45},
      {"ItemRemainCount_Hammer", INT_MAX,
       [] {
         ItemCountModel m;
         m.AddCount(ItemType::Hammer, 1);
         return m.GetCount(ItemType::Hammer);
       },
       INT_MAX},
      {"ItemRemainCount_Hammer", INT_MIN,
       [] {
         ItemCountModel m;
         // Using an item from a negative stored count gives 0, not a value below INT_MIN.
         m.UseItem(ItemType::Hammer);
         return m.GetCount(ItemType::Hammer);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " stored as " + std::to_string(c.stored));
    // Each case starts from an empty store, so a value left by the case before cannot leak into
    // it.
    kit::PlayerPrefs::UseInMemory();
    kit::PlayerPrefs::SetInt(c.key, c.stored);
    EXPECT_EQ(c.act(), c.expected);
  }
}

TEST(StoredExtremes, SpawnsFromAnOutOfRangeMinimumAreLevelsOfTheGame) {
  kit::PlayerPrefs::UseInMemory();
  kit::PlayerPrefs::SetInt("BallLevel", INT_MAX);
  GameConfig config;
  Random random(11);
  BallLevel level(config, random);
  std::set<int> seen;
  // 300 draws over five levels with a fixed seed are enough to meet each one, so the set
  // comparison checks both that nothing lies outside 45 to 49 and that no level is left out.
  for (int i = 0; i < 300; ++i) seen.insert(level.GetRandom());
  EXPECT_EQ(seen, (std::set<int>{45, 46, 47, 48, 49}));
}

}  // namespace
}  // namespace zorbel
