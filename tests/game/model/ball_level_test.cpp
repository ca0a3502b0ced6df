/*
 * Checks how a ball's level turns into spawn choices, printed numbers and colours. The spawn tests
 * drive BallLevel with a seeded Random and switch PlayerPrefs to memory before building it, since
 * a raise writes to that store. The number and colour tests work on literal lists and the built-in
 * palette. The last test reads the assets directory of the source tree, so an edit to the shipped
 * lists can fail it without any code change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_level.h"
#include "game/model/ball/ball_material.h"
#include "game/model/random.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

// If draws are even over five levels, 500 of them miss one with a chance of about 5 * 0.8^500, so
// the set can be compared with the whole range.
std::set<int> Draws(BallLevel& level) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(level.GetRandom());
  return seen;
}

TEST(BallLevel, SpawnRangeStartsAtZeroToFourAndShiftsWithEachRaise) {
  kit::PlayerPrefs::UseInMemory();
  GameConfig config;
  Random random(42);
  BallLevel level(config, random);
  EXPECT_EQ(level.Min(), 0);
  EXPECT_EQ(level.Max(), 4);
  EXPECT_EQ(Draws(level), (std::set<int>{0, 1, 2, 3, 4}));

  std::vector<int> published;
  auto sub = level.OnChangedMinimum().Subscribe([&](const int& m) { published.push_back(m); });
  // The argument is not the new minimum: 13 and 16 each shift both ends by one, from 0..4 to 1..5
  // and then 2..6.
  level.RaiseRange(13);
  level.RaiseRange(16);
  EXPECT_EQ(published, (std::vector<int>{1, 2}));
  EXPECT_EQ(kit::PlayerPrefs::GetInt("BallLevel"), 2);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("RaisedUpCurLevel"), 16);
  EXPECT_EQ(Draws(level), (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(BallLevel, SameSeedGivesSameSpawnLevels) {
  kit::PlayerPrefs::UseInMemory();
  GameConfig config;
  // Two generators with one seed, because a shared one would hand its draws to the two objects in
  // turn.
  Random a(7), b(7);
  BallLevel la(config, a), lb(config, b);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(la.GetRandom(), lb.GetRandom());
}

TEST(BallDisplayNumber, ListedTextWinsOverTheNumberUnlessEmpty) {
  BallDisplayNumberList list;
  // Without listed text a level shows 2^(level + 1): level 3 gives 16, level 10 gives 2048. Level
  // 4 is listed with an empty text and so still shows 32.
  list.DisplayNumbers = {{3, "x"}, {4, ""}, {30, "2G"}};
  BallDisplayNumber numbers(list);
  BallDisplayNumber plain(BallDisplayNumberList{});
  EXPECT_EQ(plain.GetStr(3), "16");
  EXPECT_EQ(numbers.GetStr(3), "x");
  EXPECT_EQ(numbers.GetStr(4), "32");
  EXPECT_EQ(numbers.GetStr(0), "2");
  EXPECT_EQ(numbers.GetStr(10), "2048");
  EXPECT_EQ(numbers.GetStr(30), "2G");
}

TEST(BallDisplayNumber, ValueSaturatesFromLevelThirty) {
  // Level 29 is 2^30. Level 30 would be 2^31, one more than an int holds, so the value stops at
  // 2147483647.
  EXPECT_EQ(BallDisplayNumber::GetInt(29), 1073741824);
  EXPECT_EQ(BallDisplayNumber::GetInt(30), 2147483647);
  EXPECT_EQ(BallDisplayNumber::GetInt(49), 2147483647);
}

TEST(BallMaterial, ColoursRepeatEveryListLength) {
  BallMaterial material(BallColors::BuiltIn());
  // The levels below rest on this length: with ten colours, levels 12 and 22 both land on index 2.
  ASSERT_EQ(BallColors::BuiltIn().colors.size(), 10u);
  EXPECT_EQ(material.GetColor(2), material.GetColor(12));
  EXPECT_EQ(material.GetColor(2), material.GetColor(22));
  EXPECT_NE(material.GetColor(2), material.GetColor(3));
  kit::Color c{};
  material.AdjustToLevel(12, c);
  EXPECT_EQ(c, material.GetColor(2));
}

TEST(BallColors, BrokenOrEmptyAssetFallsBackToBuiltInPalette) {
  BallColors parsed;
  std::string error;
  EXPECT_TRUE(BallColors::Parse(R"({"colors":[[1,0,0,1],[0,1,0,1]]})", parsed, &error));
  EXPECT_EQ(parsed.colors.size(), 2u);
  EXPECT_FALSE(BallColors::Parse(R"({"colors":[]})", parsed, &error));
  EXPECT_FALSE(BallColors::Parse("not json", parsed, &error));
  EXPECT_EQ(BallColors::Load("/nonexistent").colors.size(), 10u);
}

}  // namespace
}  // namespace zorbel

namespace zorbel {
namespace {

TEST(BallAssets, ShippedAssetsNameEveryLevelBeyondTheIntegerForm) {
  const std::string assets = std::string(ZORBEL_SOURCE_DIR) + "/assets";
  BallDisplayNumber numbers(BallDisplayNumberList::Load(assets));
  // Numbers too long for a ball are written with binary units from 16K on.
  EXPECT_EQ(numbers.GetStr(12), "8192");
  // Level 13 is 2^14 = 16384, shown as 16K; level 49 is 2^50, shown as 1P.
  EXPECT_EQ(numbers.GetStr(13), "16K");
  EXPECT_EQ(numbers.GetStr(19), "1M");
  EXPECT_EQ(numbers.GetStr(29), "1G");
  EXPECT_EQ(numbers.GetStr(30), "2G");
  EXPECT_EQ(numbers.GetStr(49), "1P");
  // Runs past 49 because a heart can raise a ball above the merge limit.
  for (int level = 0; level <= 60; ++level) EXPECT_LE(numbers.GetStr(level).size(), 4u) << level;

  // Every level a merge can make has its own colour, and neighbouring levels
  // (the ones a chain mixes) differ clearly.
  BallMaterial material(BallColors::Load(assets));
  // Sum of the channel differences; alpha is left out.
  auto difference = [&](int a, int b) {
    kit::Color x = material.GetColor(a), y = material.GetColor(b);
    return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
  };
  // Each pair is compared once. A palette shorter than 50 would repeat a colour and give a
  // difference of 0.
  for (int a = 0; a <= 49; ++a) {
    for (int b = a + 1; b <= 49; ++b) EXPECT_GT(difference(a, b), 0.05f) << a << " and " << b;
    if (a < 49) {
      EXPECT_GT(difference(a, a + 1), 0.3f) << a << " and " << a + 1;
    }
  }
}

}  // namespace
}  // namespace zorbel
