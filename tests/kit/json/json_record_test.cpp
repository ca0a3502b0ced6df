/*
 * Checks the mapping between C++ structs and JSON text that is driven by each struct's kJsonFields
 * tuple. ToJson writes the listed members, and FromJson parses text and fills a record that
 * already exists, so members it cannot fill keep what they held. ParseJson is tested directly for
 * its nesting limit, which FromJson is expected to apply as well.
 */
#include "kit/json/json_record.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

struct Item {
  std::string name;
  int count = 0;
  static constexpr auto kJsonFields = std::make_tuple(JsonField("name", &Item::name), JsonField("count", &Item::count));
};

// Holds one member of each supported kind, including a nested record, a list of records, both
// sorts of optional, a map and raw JSON, so one value exercises them all.
struct Envelope {
  std::string client_token;
  int app_id = 0;
  std::int64_t big = 0;
  bool enabled = false;
  float ratio = 0;
  double share = 0;
  std::vector<Item> items;
  std::optional<int> maybe;
  std::optional<Item> extra;
  std::map<std::string, int> counts;
  nlohmann::json data;
  static constexpr auto kJsonFields = std::make_tuple(
      JsonField("client_token", &Envelope::client_token), JsonField("app_id", &Envelope::app_id),
      JsonField("big", &Envelope::big), JsonField("enabled", &Envelope::enabled), JsonField("ratio", &Envelope::ratio),
      JsonField("share", &Envelope::share), JsonField("items", &Envelope::items), JsonField("maybe", &Envelope::maybe),
      JsonField("extra", &Envelope::extra), JsonField("counts", &Envelope::counts), JsonField("data", &Envelope::data));
};

TEST(JsonRecord, WritesCompactInDeclaredOrder) {
  Envelope e;
  e.client_token = "tok";
  e.app_id = 7;
  // Five billion does not fit in 32 bits, so this fails if the value passes through an int.
  e.big = 5'000'000'000;
  // A float widened to double would print as 0.10000000149011612; the expected text needs the
  // short form 0.1.
  e.ratio = 0.1f;
  e.items = {{"hammer", 2}};
  // Given as b then a, but std::map keeps its keys sorted, so a is written first.
  e.counts = {{"b", 2}, {"a", 1}};
  e.data = nlohmann::json::parse(R"({"x":[1,2]})");
  EXPECT_EQ(ToJson(e), R"({"client_token":"tok","app_id":7,"big":5000000000,"enabled":false,"ratio":0.1,)"
                       R"("share":0.0,"items":[{"name":"hammer","count":2}],"maybe":null,"extra":null,)"
                       R"("counts":{"a":1,"b":2},"data":{"x":[1,2]}})");
}

TEST(JsonRecord, RoundTripsNestedRecordsListsAndOptionals) {
  Envelope e;
  e.client_token = "日本語";
  e.items = {{"a", 1}, {"b", -3}};
  e.maybe = 42;
  e.extra = Item{"fan", 9};
  e.share = 0.125;
  e.enabled = true;
  Envelope back;
  ASSERT_TRUE(FromJson(ToJson(e), back));
  EXPECT_EQ(ToJson(back), ToJson(e));
  EXPECT_EQ(back.extra->name, "fan");
  EXPECT_EQ(back.items[1].count, -3);
}

TEST(JsonRecord, ReadsLenientlyKeepingDefaults) {
  Envelope e;
  // These members start with non-default values so that a kept value can be told from one reset to
  // its default.
  e.app_id = 5;
  e.client_token = "keep";
  e.maybe = 3;
  std::string error;
  // Unknown keys are ignored, wrong types keep the current value, a float is
  // no integer, out-of-range integers are refused, a null clears an optional,
  // bad list and map elements are skipped.
  ASSERT_TRUE(FromJson(R"({"unknown":1,"client_token":12,"app_id":1.5,"big":"9",)"
                       R"("enabled":1,"ratio":2,"items":[{"name":"ok","count":"x"},7,{"count":3}],)"
                       R"("maybe":null,"counts":{"a":1,"b":"no","c":4294967296}})",
                       e, &error))
      << error;
  EXPECT_EQ(e.client_token, "keep");
  EXPECT_EQ(e.app_id, 5);
  EXPECT_EQ(e.big, 0);
  EXPECT_FALSE(e.enabled);
  EXPECT_FLOAT_EQ(e.ratio, 2.0f);
  // Three elements go in and two come out: the 7 is no object and is skipped, while the first
  // element stays with its name and a default count, because only its count has the wrong type.
  ASSERT_EQ(e.items.size(), 2u);
  EXPECT_EQ(e.items[0].name, "ok");
  EXPECT_EQ(e.items[0].count, 0);
  EXPECT_EQ(e.items[1].count, 3);
  EXPECT_FALSE(e.maybe);
  // The value for c is 4294967296, or 2^32, which would wrap to 0 in a 32-bit int; the entry is
  // left out instead.
  EXPECT_EQ(e.counts, (std::map<std::string, int>{{"a", 1}}));
}

TEST(JsonRecord, RejectsBadTextAndNonObjectTopLevel) {
  struct Case {
    const char* text;
    const char* reason_part;
  };
  for (const Case& c : {Case{"{\"app_id\":", "parse"}, Case{"[1,2]", "not an object"}, Case{"17", "not an object"},
                        Case{"", "parse"}}) {
    Envelope e;
    e.app_id = 9;
    std::string error;
    EXPECT_FALSE(FromJson(c.text, e, &error)) << c.text;
    EXPECT_NE(error.find(c.reason_part), std::string::npos) << c.text << ": " << error;
    // A failed read leaves the record as it was.
    EXPECT_EQ(e.app_id, 9);
  }
}

TEST(JsonRecord, RefusesDeepNestingWithoutRecursing) {
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string error;
  EXPECT_FALSE(ParseJson(deep, &error));
  EXPECT_NE(error.find("deeper"), std::string::npos) << error;

  // The braces are never closed, so this text is refused whether the depth or the syntax is
  // noticed first; only the refusal is checked.
  std::string hostile = R"({"data":)" + std::string(100000, '{');
  Envelope e;
  EXPECT_FALSE(FromJson(hostile, e, &error));

  // Brackets inside strings are text, not nesting.
  std::string in_string = "{\"s\":\"" + std::string(1000, '[') + "\\\"\"}";
  // The text also holds an escaped quote after the brackets, which must not be taken for the end
  // of the string when nesting is counted.
  EXPECT_TRUE(ParseJson(in_string, &error)) << error;
  // Sixty-four levels are accepted, and wrapping the same text in one more pair makes 65, which is
  // refused.
  std::string at_limit = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(ParseJson(at_limit));
  EXPECT_FALSE(ParseJson("[" + at_limit + "]"));
}

TEST(JsonRecord, InvalidUtf8IsReplacedNotThrown) {
  // The explicit length covers three letters and the byte 0xFF, which can never occur in UTF-8. It
  // comes out as EF BF BD, the encoding of the replacement character U+FFFD.
  Item item{std::string("bad\xff", 4), 1};
  EXPECT_EQ(ToJson(item), "{\"name\":\"bad\xEF\xBF\xBD\",\"count\":1}");
}

}  // namespace
}  // namespace kit
