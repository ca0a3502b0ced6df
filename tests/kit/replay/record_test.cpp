// The record's format (lines, bytes, the reader's handling of cut and
// damaged files) and the replay's seams without an engine: the HTTP client
// answered from the record, the wall clock's readings, the comparison of
// state checks and of platform results.
#include <gtest/gtest.h>

#include <string>

#include "kit/net/http_client.h"
#include "kit/replay/record_format.h"
#include "kit/replay/record_reader.h"
#include "kit/replay/record_writer.h"
#include "kit/replay/recorder.h"
#include "kit/replay/replayer.h"

namespace kit::replay {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Handed to ParseRecord as the default frame length: a frame mark without a dt of its own gets
// this as its real_seconds.
constexpr double kFrame = 1.0 / 60.0;

// The header is bare JSON with a newline. Unlike the lines made by Line below, it carries no
// checksum.
std::string Header(int version = kFormatVersion) {
  return ordered_json{{"format", kFormatName}, {"version", version}}.dump() + "\n";
}
std::string Line(const ordered_json& r) { return EncodeRecordLine(r); }
// A mark closes its frame: the records written since the previous mark belong to frame n.
std::string Mark(std::uint64_t n) { return Line({{"t", "f"}, {"n", n}}); }

TEST(RecordFormat, LinesCarryTheirChecksumAndADamagedOneIsNamed) {
  std::string line = Line({{"t", "p"}, {"a", "down"}, {"x", 12.5}, {"y", 3}});
  ASSERT_EQ(line.back(), '\n');
  std::string error;
  // DecodeRecordLine takes a line without its newline, so the last character is left off here and
  // for the damaged copy.
  auto r = DecodeRecordLine(std::string_view(line).substr(0, line.size() - 1), &error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ((*r)["x"], 12.5);
  std::string damaged = line.substr(0, line.size() - 1);
  // The replacement differs from whatever stands at this position, so the line is really changed
  // even if the encoder's output shifts.
  damaged[20] = damaged[20] == 'a' ? 'b' : 'a';
  EXPECT_FALSE(DecodeRecordLine(damaged, &error));
  EXPECT_NE(error.find("checksum does not match"), std::string::npos);
  EXPECT_FALSE(DecodeRecordLine("{\"t\":\"p\"}", &error));
}

TEST(RecordFormat, BytesRoundTripAsTextOrBase64) {
  // The last string of this row contains a zero byte, so its length of 10 is given; without it the
  // string would end before the zero.
  const std::string cases[] = {"", "a", "ab", "abc", "abcd", "日本語の本文", std::string("\x89PNG\r\n\x1a\n\0\xff", 10),
                               "\xc0\xaf", "\xed\xa0\x80", "\xe3\x81"};
  for (const std::string& bytes : cases) {
    ordered_json r = {{"t", "h"}};
    PutBytes(r, bytes);
    // JSON strings must be UTF-8, and nlohmann's dump() throws on anything else. So only valid
    // UTF-8 goes under "b" as text, and other bytes take the Base64 form.
    EXPECT_EQ(r.contains("b"), IsValidUtf8(bytes)) << bytes;
    // Going through dump() and parse() tests the written text, not just the object in memory.
    EXPECT_EQ(GetBytes(json::parse(r.dump())), bytes);
  }
  EXPECT_FALSE(IsValidUtf8("\xc0\xaf")) << "overlong";
  EXPECT_FALSE(IsValidUtf8("\xed\xa0\x80")) << "surrogate";
  EXPECT_FALSE(IsValidUtf8("\xe3\x81")) << "cut short";
  // Three characters are not a full group of four, and padding may not stand before data. "YQ=="
  // is a full group that holds one byte.
  EXPECT_FALSE(Base64Decode("abc"));
  EXPECT_FALSE(Base64Decode("a=bc"));
  EXPECT_EQ(Base64Decode("YQ=="), "a");
}

TEST(RecordReader, ReadsWholeFramesAndSaysWhereACutRecordEnds) {
  const std::string data = Line({{"t", "d"}, {"p", "prefs.sqlite"}, {"b", "x"}});
  // Frame 1 holds one pointer record and takes the default length. Frame 2 holds a clock reading,
  // and its mark sets its own length of 0.1 s.
  const std::string body = data + Line({{"t", "p"}, {"a", "down"}, {"x", 1}, {"y", 2}}) + Mark(1) +
                           Line({{"t", "c"}, {"k", "wall"}, {"v", 5}}) + Line({{"t", "f"}, {"n", 2}, {"dt", 0.1}});
  std::string error;
  auto whole = ParseRecord(Header() + body + Line({{"t", "end"}, {"frames", 2}}), kFrame, &error);
  ASSERT_TRUE(whole) << error;
  EXPECT_TRUE(whole->ended);
  ASSERT_EQ(whole->LastFrame(), 2u);
  EXPECT_EQ(whole->preamble.size(), 1u) << "the data folder's files come before the first frame's input";
  EXPECT_EQ(whole->frames[0].records.size(), 1u);
  EXPECT_DOUBLE_EQ(whole->frames[0].real_seconds, kFrame);
  EXPECT_DOUBLE_EQ(whole->frames[1].real_seconds, 0.1);

  // A cut record is still usable: parsing succeeds, ended stays false, cut gives the reason, and
  // LastFrame counts only frames closed by a mark. In the third case the "up" record follows mark
  // 2 with no mark 3 after it, so the last frame stays 2. In the fourth the last line breaks off
  // before its newline.
  struct Cut {
    std::string bytes;
    std::uint64_t last_frame;
    const char* says;
  } cuts[] = {
      {Header(), 0, "no end mark"},
      {Header() + body, 2, "no end mark"},
      {Header() + body + Line({{"t", "p"}, {"a", "up"}, {"x", 1}, {"y", 2}}), 2, "frame 3 are incomplete"},
      {Header() + body + "0badc0de {\"t\":", 2, "is cut off"},
  };
  for (const Cut& c : cuts) {
    auto r = ParseRecord(c.bytes, kFrame, &error);
    ASSERT_TRUE(r) << error;
    EXPECT_FALSE(r->ended);
    EXPECT_EQ(r->LastFrame(), c.last_frame);
    EXPECT_NE(r->cut.find(c.says), std::string::npos) << r->cut;
  }
}

TEST(RecordReader, RefusesWhatIsNoUsableRecord) {
  std::string damaged = Header() + Mark(1);
  // The line ends in "1}" and a newline, so the third character from the end is the frame number.
  // The mark now says 7 under the checksum made for 1. It is a whole line with its newline, so it
  // is refused as damage and not accepted as a cut.
  damaged[damaged.size() - 3] = '7';
  // These cases yield no record at all, only an error. The frame marks here must count up from 1
  // without gaps, and nothing may come after the end mark.
  struct Bad {
    std::string bytes;
    const char* says;
  } cases[] = {
      {"", "empty"},
      {"PK\x03\x04 zip", "no header line"},
      {"{\"format\":\"other\",\"version\":1}\n", "not a Zorbel record"},
      {Header(2), "newer than this build reads (1)"},
      {"{\"format\":\"zorbel-record\"}\n", "no format version"},
      {damaged, "line 2"},
      {Header() + Mark(2), "out of order (expected frame 1)"},
      {Header() + Mark(1) + Line({{"t", "end"}}) + Mark(2), "follows the end mark"},
  };
  for (const Bad& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseRecord(c.bytes, kFrame, &error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(RecordState, FirstDifferenceNamesThePlaceAndBothValues) {
  // nlohmann turns a list of pairs that each start with a string into an object, so "items" is an
  // object, while "balls", whose pairs start with numbers, stays an array of arrays.
  json a = {{"score", 10}, {"balls", {{1, 0.5}, {2, 0.25}}}, {"items", {{"Hammer", 1}}}};
  struct Case {
    json now;
    std::string says;
  } cases[] = {
      {a, ""},
      {{{"score", 11}, {"balls", a["balls"]}, {"items", a["items"]}}, "score: 10 recorded, 11 now"},
      {{{"score", 10}, {"balls", {{1, 0.5}, {2, 0.5}}}, {"items", a["items"]}}, "balls[1][1]: 0.25 recorded, 0.5 now"},
      {{{"score", 10}, {"balls", {{1, 0.5}}}, {"items", a["items"]}}, "balls: 2 entries recorded, 1 now"},
      {{{"score", 10}, {"balls", a["balls"]}}, "items: recorded, missing now"},
  };
  // An empty result means the states are equal. Otherwise the path names object keys and array
  // indexes from zero: balls[1][1] is the second value of the second ball, 0.25 against 0.5.
  for (const Case& c : cases) EXPECT_EQ(FirstDifference(a, c.now), c.says);
}

// A record of two frames: request #1 sent in frame 1, answered in frame 2,
// two wall-clock readings in frame 2, one advert result in frame 2.
Record TwoFrames() {
  std::string error;
  // The headers are a list of name and value pairs. The arrays are spelled out because a braced
  // {{"Date", "x"}} would become an object.
  ordered_json answer = {{"t", "h"}, {"i", 1}, {"r", "ok"}, {"st", 200}, {"hd", ordered_json::array({ordered_json::array({"Date", "x"})})}, {"b", "{\"a\":1}"}};
  // The position relative to the marks sets the frame: the request comes before mark 1, while the
  // answer, both readings and the advert result lie between marks 1 and 2.
  auto r = ParseRecord(Header() + Line({{"t", "s"}, {"i", 1}, {"m", "POST"}, {"u", "http://h/api/user/info"}}) +
                           Mark(1) + Line(answer) + Line({{"t", "c"}, {"k", "wall"}, {"v", 1000}}) +
                           Line({{"t", "c"}, {"k", "wall"}, {"v", 2000}}) +
                           Line({{"t", "a"}, {"k", "rewarded.loaded"}, {"v", {{"unit", "u"}}}}) + Mark(2),
                       kFrame, &error);
  EXPECT_TRUE(r) << error;
  return *r;
}

TEST(Replayer, AnswersComeFromTheRecordInTheirFrameAndTheClockGivesItsReadingsBack) {
  Replayer replayer(TwoFrames(), nullptr);
  HttpClient http;
  // With the hook set, the client's requests are answered by the replayer from the record, so the
  // test needs no server.
  http.SetHook(&replayer);
  double dt = kFrame;
  ASSERT_TRUE(replayer.BeforeFrame(1, dt));
  std::optional<HttpResponse> got;
  // The record has this address without a query, yet the request with nocache=5 still counts as
  // request #1.
  http.Send({"POST", "http://h/api/user/info?nocache=5", {}, "{}"}, [&](const HttpResponse& r) { got = r; });
  http.Poll();
  EXPECT_FALSE(got) << "the answer arrived in frame 2";
  EXPECT_EQ(http.Pending(), 1u);
  replayer.AfterFrame(1, dt);
  ASSERT_TRUE(replayer.BeforeFrame(2, dt));
  // The answer reaches the callback in a Poll after frame 2 has begun; the same Poll in frame 1
  // left the request pending.
  http.Poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "{\"a\":1}");
  // Recorded as "Date" and looked up as "date": the case of a header's name does not matter.
  EXPECT_EQ(got->Header("date"), "x");
  auto ns = [](auto t) { return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count(); };
  // Each call to Now uses up one recorded reading, so the order of these three calls matters.
  EXPECT_EQ(ns(replayer.Now()), 1000);
  EXPECT_EQ(ns(replayer.Now()), 2000);
  EXPECT_EQ(ns(replayer.Now()), 2000) << "more readings than recorded: the last one again";
  // The recorded advert result has to be reported before frame 2 is closed; otherwise the replay
  // ends as diverged, as in the last case of the next test.
  replayer.CheckResult("rewarded.loaded", {{"unit", "u"}});
  replayer.AfterFrame(2, dt);
  EXPECT_EQ(replayer.GetStatus(), Replayer::Status::Ended) << replayer.Message();
  EXPECT_FALSE(replayer.BeforeFrame(3, dt)) << "nothing runs past the record";
  http.SetHook(nullptr);
}

// Each case plays the same two-frame record but departs from it in one way. A null function means
// the game does nothing of its own in that frame. A missing advert result differs from a wrong one
// in that no call reveals it, so it can only show once frame 2 is over.
TEST(Replayer, StopsAtTheFirstDifferenceAndSaysWhatItIs) {
  struct Case {
    const char* name;
    std::function<void(Replayer&, HttpClient&)> frame1;
    std::function<void(Replayer&, HttpClient&)> frame2;
    const char* says;
  } cases[] = {
      {"another request",
       [](Replayer&, HttpClient& h) { h.Send({"GET", "http://h/other", {}, {}}, nullptr); }, nullptr,
       "frame 1: request #1 is GET http://h/other now, POST http://h/api/user/info recorded"},
      {"no request", nullptr, nullptr, "frame 2: the recorded answer to request #1 arrives, but the replay has no such"},
      {"another advert result",
       [](Replayer&, HttpClient& h) { h.Send({"POST", "http://h/api/user/info", {}, {}}, nullptr); },
       [](Replayer& r, HttpClient&) { r.CheckResult("rewarded.load_failed", {{"unit", "u"}}); },
       "frame 2: rewarded.loaded {\"unit\":\"u\"} recorded, rewarded.load_failed"},
      {"a missing advert result",
       [](Replayer&, HttpClient& h) { h.Send({"POST", "http://h/api/user/info", {}, {}}, nullptr); }, nullptr,
       "frame 2: rewarded.loaded {\"unit\":\"u\"} recorded, not now"},
  };
  for (const Case& c : cases) {
    Replayer replayer(TwoFrames(), nullptr);
    HttpClient http;
    http.SetHook(&replayer);
    double dt = kFrame;
    replayer.BeforeFrame(1, dt);
    if (c.frame1) c.frame1(replayer, http);
    http.Poll();
    replayer.AfterFrame(1, dt);
    // A replay that has already diverged may refuse the next frame, as the first case does its
    // damage in frame 1. The status and message are checked either way.
    if (replayer.BeforeFrame(2, dt)) {
      http.Poll();
      if (c.frame2) c.frame2(replayer, http);
      replayer.AfterFrame(2, dt);
    }
    EXPECT_EQ(replayer.GetStatus(), Replayer::Status::Diverged) << c.name;
    EXPECT_NE(replayer.Message().find(c.says), std::string::npos) << c.name << ": " << replayer.Message();
    http.SetHook(nullptr);
  }
}

TEST(RecordWriter, ABoundedRecordKeepsItsLastFramesAndTheTrafficPickedBeforeThem) {
  RecordWriter writer;
  // Keeps the last 2 frames whole. From frames that drop out, only records the function picks
  // survive, here the HTTP answers.
  writer.OpenBounded({{"format", kFormatName}, {"version", kFormatVersion}}, 2,
                     [](const ordered_json& r) { return r.value("t", "") == "h"; });
  writer.Add({{"t", "d"}, {"p", "prefs.sqlite"}, {"b", "x"}});
  writer.Flush();
  // Four frames against a bound of 2 leave frames 3 and 4 with both of their records. Frames 1 and
  // 2 lose their clock readings, but their answers move to earlier, so earlier[1] is the answer
  // with i = 2. The "d" record added before the first frame stays in the preamble.
  for (std::uint64_t n = 1; n <= 4; ++n) {
    writer.Add({{"t", "c"}, {"k", "wall"}, {"v", n}});
    writer.Add({{"t", "h"}, {"i", n}, {"r", "ok"}, {"st", 200}, {"b", ""}});
    writer.EndFrame(n, kFrame, kFrame);
  }
  std::string error;
  auto r = ParseRecord(writer.BoundedBytes(), kFrame, &error);
  ASSERT_TRUE(r) << error;
  EXPECT_TRUE(r->Partial());
  EXPECT_EQ(r->first_frame, 3u);
  EXPECT_EQ(r->LastFrame(), 4u);
  EXPECT_EQ(r->preamble.size(), 1u);
  ASSERT_EQ(r->earlier.size(), 2u) << "the answers of frames 1 and 2, not their clock readings";
  EXPECT_EQ(r->earlier[1]["i"], 2);
  EXPECT_EQ(r->frames[0].records.size(), 2u);
}

}  // namespace
}  // namespace kit::replay
