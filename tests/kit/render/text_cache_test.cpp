/*
 * Drives a text cache with made-up texture ids and records what its eviction callback hands back.
 * Small limits on entries and bytes make each eviction predictable.
 */
#include "kit/render/text_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit {
namespace {

// The callback captures this, so a Fixture must stay where it was built. The evicted list is
// declared before the cache so that it outlives it: the cache's destructor calls back too.
struct Fixture {
  std::vector<TextureId> evicted;
  TextCache cache{3, 10'000, [this](const TextCache::Entry& e) { evicted.push_back(e.texture); }};
  void Put(const std::string& text, TextureId id, int w = 10, int h = 10) {
    cache.Insert({text, 32, FontWeight::Regular, 0}, {id, w, h});
  }
  // A lookup counts as a use, so asking also makes the entry the newest.
  bool Has(const std::string& text) { return cache.Find({text, 32, FontWeight::Regular, 0}) != nullptr; }
};

TEST(TextCache, ChangingTextEveryFrameStaysWithinBounds) {
  Fixture f;
  for (int score = 0; score < 1000; ++score) f.Put(std::to_string(score), static_cast<TextureId>(score + 1));
  EXPECT_EQ(f.cache.Size(), 3u);
  // Of 1000 texts 3 stay, so 997 go; each 10 by 10 texture counts 400 bytes, four per pixel.
  EXPECT_EQ(f.evicted.size(), 997u);
  EXPECT_EQ(f.cache.Bytes(), 3u * 400);
}

TEST(TextCache, EvictsTheLeastRecentlyUsed) {
  Fixture f;
  f.Put("a", 1);
  f.Put("b", 2);
  f.Put("c", 3);
  ASSERT_TRUE(f.Has("a"));  // a is now the newest use
  f.Put("d", 4);
  EXPECT_EQ(f.evicted, std::vector<TextureId>{2});
  EXPECT_TRUE(f.Has("a"));
  EXPECT_FALSE(f.Has("b"));
}

TEST(TextCache, ByteBoundEvictsButKeepsTheNewestEntry) {
  Fixture f;
  f.Put("small", 1);
  f.Put("huge", 2, 100, 100);  // 40,000 bytes alone exceeds the bound
  EXPECT_EQ(f.evicted, std::vector<TextureId>{1});
  EXPECT_TRUE(f.Has("huge"));
}

TEST(TextCache, KeyIncludesSizeAndWeightAndReplacingFreesTheOldTexture) {
  Fixture f;
  f.cache.Insert({"x", 32, FontWeight::Regular, 0}, {1, 1, 1});
  f.cache.Insert({"x", 32, FontWeight::Bold, 0}, {2, 1, 1});
  f.cache.Insert({"x", 40, FontWeight::Regular, 0}, {3, 1, 1});
  EXPECT_EQ(f.cache.Size(), 3u);
  // Same key as texture 2, so that one is handed back and the count stays at 3.
  f.cache.Insert({"x", 32, FontWeight::Bold, 0}, {4, 1, 1});
  EXPECT_EQ(f.evicted, std::vector<TextureId>{2});
  EXPECT_EQ(f.cache.Size(), 3u);
}

TEST(TextCache, DestructionFreesEveryTexture) {
  std::vector<TextureId> evicted;
  {
    TextCache cache(8, 1 << 20, [&](const TextCache::Entry& e) { evicted.push_back(e.texture); });
    cache.Insert({"a", 1, FontWeight::Regular, 0}, {7, 1, 1});
    cache.Insert({"b", 1, FontWeight::Regular, 0}, {8, 1, 1});
  }
  EXPECT_EQ(evicted.size(), 2u);
}

}  // namespace
}  // namespace kit
