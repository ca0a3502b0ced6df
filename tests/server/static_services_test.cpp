// The data host, region check and house ads of the real seed folder.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "server/server.h"
#include "server/static_reply.h"
#include "tests/server/raw_connection.h"

namespace zorbel::server {
namespace {

using nlohmann::json;

// Uses the seed folder of the source tree, so a test here can fail through an edited seed file as
// well as through server code. Only the database is temporary.
class StaticServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name holds no test name, so tests in one process reuse this path one after another; each
    // starts by removing what is there.
    db_ = std::filesystem::temp_directory_path() / ("zorbel-static-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(db_);
    ServerOptions options;
    options.port = 0;
    options.database_path = db_.string();
    options.seed_dir = std::string(ZORBEL_SOURCE_DIR) + "/server/seed";
    // Read once, before the start: a derived fixture has to set country_ before it calls this
    // SetUp.
    options.country_code = country_;
    options.log = [](const std::string&) {};
    server_ = std::make_unique<Server>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  }
  void TearDown() override {
    server_.reset();
    // SQLite in WAL mode keeps -wal and -shm files beside the database. Removing a file that does
    // not exist is no error, so the list may name all three.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_.string() + suffix);
  }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. Without a response
  // the result is null JSON, and a body that is not JSON gives a discarded value, so callers see
  // the failure in their own checks.
  json GetJson(const std::string& path, int expected_status = 200) {
    auto res = client_->Get(path.c_str());
    EXPECT_TRUE(res) << path;
    if (!res) return json();
    EXPECT_EQ(res->status, expected_status) << path;
    return json::parse(res->body, nullptr, false);
  }

  std::string country_;
  std::filesystem::path db_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(StaticServices, ServesSheetsAtTheAddressesTheGameBuilds) {
  json config = GetJson("/comexamplezorbel/config_boxa1_a.json?nocache=417");
  EXPECT_EQ(config["sheet_name"], "prd_and");
  // The slot is only active when all four prize missions are real server missions.
  json missions = GetJson("/comexamplezorbel/mission_prd_and_1.0.0.json?nocache=3")["MissionList"];
  ASSERT_FALSE(missions.empty());
  for (const char* key :
       {"lottery50_mission_id", "lottery10_mission_id", "lottery5_mission_id", "lottery1_mission_id"}) {
    EXPECT_GT(config[key].get<int>(), 0) << key;
  }
  EXPECT_EQ(GetJson("/comexamplezorbel/config_def.json")["sheet_name"], "prd_and");
  // Fetched directly because GetJson returns only the body and hides the headers.
  auto res = client_->Get("/comexamplezorbel/config_boxa1_a.json");
  ASSERT_TRUE(res);
  EXPECT_TRUE(res->has_header("Date"));
}

// Compares two sources that are edited apart: the missions the API offers to a user, and the ids
// written in the static sheet and the slot config. Each static id must be among the offered ones;
// extra offered missions are allowed.
TEST_F(StaticServices, SeedMissionsCoverTheSheetAndTheSlot) {
  httplib::Client api("127.0.0.1", server_->Port());
  json reg = {{"app_id", 1}, {"app_token", "zorbel-local-app-token"}, {"client_token", "t"}, {"player_id", ""}};
  // The answer is not checked here; a failed registration would show in the mission request that
  // uses the same client token.
  api.Post("/api/user/register", reg.dump(), "application/json");
  json body = {{"app_id", 1}, {"app_token", "zorbel-local-app-token"}, {"client_token", "t"}};
  auto res = api.Post("/api/mission/get", body.dump(), "application/json");
  ASSERT_TRUE(res);
  json answer = json::parse(res->body);
  std::set<int> offered;
  for (const auto& m : answer["data"]) offered.insert(m["mission_id"].get<int>());
  json sheet = GetJson("/comexamplezorbel/mission_prd_and_1.0.0.json");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(sheet["MissionList"].empty());
  for (const auto& row : sheet["MissionList"]) {
    EXPECT_TRUE(offered.count(row["MissionID"].get<int>())) << row.dump();
  }
  json config = GetJson("/comexamplezorbel/config_boxa1_a.json");
  for (const char* key :
       {"lottery50_mission_id", "lottery10_mission_id", "lottery5_mission_id", "lottery1_mission_id"}) {
    EXPECT_TRUE(offered.count(config[key].get<int>())) << key;
  }
}

TEST_F(StaticServices, RefusesPathsOutsideTheSheets) {
  // Decoded, %2f is a slash, so ..%2fpointservice.json means one folder up and the image path
  // climbs two. config_..json has the dots but no slash. Each path must get a real 404 answer, not
  // a dropped connection.
  for (const char* path : {"/comexamplezorbel/missing.json", "/comexamplezorbel/config_x.json", "/pointservice.json",
                           "/comexamplezorbel/..%2fpointservice.json", "/comexamplezorbel/config_..json",
                           "/housead/images/..%2f..%2fseed.png"}) {
    auto res = client_->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
  }
}

TEST_F(StaticServices, RegionCheckAnswersTheFiveFields) {
  json answer = GetJson("/apps/tracking/?nocache=5");
  EXPECT_EQ(answer["country_code"], "JP");
  for (const char* key : {"state_name", "city_name", "postal_code", "message"}) {
    EXPECT_TRUE(answer[key].is_string()) << key;
  }
  // Without debug_area the message only has to be a string and may be empty; with FR it must hold
  // text.
  EXPECT_FALSE(GetJson("/apps/tracking/?nocache=5&debug_area=FR")["message"].get<std::string>().empty());
}

class StaticServicesAbroad : public StaticServices {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which copies country_ into the options and starts the
    // server.
    country_ = "US";
    StaticServices::SetUp();
  }
};

TEST_F(StaticServicesAbroad, CountryIsConfigurable) {
  EXPECT_EQ(GetJson("/apps/tracking/?nocache=1")["country_code"], "US");
}

TEST_F(StaticServices, HouseAdAnswersAndServesItsImage) {
  json ad = GetJson("/housead/?func_id=1&interstitial_registration_id=zorbel_and_interstitial");
  ASSERT_TRUE(ad["app_url"].is_string());
  std::string image_url = ad["image_url"];
  std::string prefix = server_->BaseUrl();
  // rfind from position 0 can match only at the start, so this tests that the image URL begins
  // with the server's own base URL.
  ASSERT_EQ(image_url.rfind(prefix, 0), 0u) << image_url;
  // client_ already knows host and port, so the base URL is cut off and only the path is
  // requested.
  auto res = client_->Get(("/" + image_url.substr(prefix.size())).c_str());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // A PNG file starts with the byte 0x89 followed by these three letters.
  EXPECT_EQ(res->body.substr(1, 3), "PNG");
  // An unaccepted func_id and a missing registration id are both answered with 400.
  GetJson("/housead/?func_id=2&interstitial_registration_id=zorbel_and_interstitial", 400);
  GetJson("/housead/?func_id=1", 400);
}

// Range is ignored (every answer is the whole file with 200), so that many
// ranges of one file cannot multiply it; two Content-Length headers are
// refused and end the connection.
TEST_F(StaticServices, IgnoresRangesAndRefusesTwoLengths) {
  const std::string sheet = "/comexamplezorbel/mission_prd_and_1.0.0.json";
  const std::string image = "/housead/images/zorbel_house_ad.png";
  std::string sheet_bytes, image_bytes;
  ASSERT_TRUE(ReadWholeFile(
      std::string(ZORBEL_SOURCE_DIR) + "/server/seed/datahost/comexamplezorbel/" + "mission_prd_and_1.0.0.json",
      sheet_bytes));
  ASSERT_TRUE(ReadWholeFile(std::string(ZORBEL_SOURCE_DIR) + "/server/seed/housead/zorbel_house_ad.png", image_bytes));
  std::string many_ranges = "bytes=0-";
  // Gives 501 ranges in a header value of 8 + 500 * 3 = 1508 characters. Each asks for the file
  // from byte 0 to its end, so honouring them would send 501 copies.
  for (int i = 0; i < 500; ++i) many_ranges += ",0-";
  const std::string body = R"({"app_id":1})";
  // `lengths` holds complete header lines, each with its line end, so one more line end closes the
  // head. The body has 12 bytes, so `length` reads "Content-Length: 12" and a case can repeat it
  // or add a differing one.
  auto post = [&](const std::string& lengths) {
    return "POST /api/site_info/list HTTP/1.1\r\nHost: x\r\n" + lengths + "\r\n" + body;
  };
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  struct Case {
    const char* name;
    std::string request;  // sent with keep-alive
    int status;
    const std::string* whole;  // the expected body, or null
    bool closes;
  } cases[] = {
      {"many ranges of a sheet", "GET " + sheet + " HTTP/1.1\r\nRange: " + many_ranges + "\r\n\r\n", 200, &sheet_bytes,
       false},
      {"one range of the image", "GET " + image + " HTTP/1.1\r\nRange: bytes=8-15\r\n\r\n", 200, &image_bytes, false},
      {"two ranges of the image", "GET " + image + " HTTP/1.1\r\nRange: bytes=0-3,8-15\r\n\r\n", 200, &image_bytes,
       false},
      {"one length", post(length), 200, nullptr, false},
      {"two equal lengths", post(length + length), 400, nullptr, true},
      {"two different lengths", post(length + "Content-Length: 2\r\n"), 400, nullptr, true},
  };
  for (const Case& c : cases) {
    testing::RawConnection conn(server_->Port());
    ASSERT_TRUE(conn.Send(c.request)) << c.name;
    std::vector<testing::RawAnswer> answers = conn.ReadAnswers(1);
    ASSERT_EQ(answers.size(), 1u) << c.name;
    EXPECT_EQ(answers[0].status, c.status) << c.name;
    EXPECT_EQ(answers[0].headers.count("content-range"), 0u) << c.name;
    if (c.whole) {
      // A plain comparison under EXPECT_TRUE keeps a mismatch from printing the binary image; the
      // size is shown instead.
      EXPECT_TRUE(answers[0].body == *c.whole) << c.name << ": " << answers[0].body.size() << " bytes";
    }
    // Picks out the "one length" case, which proves that the same request is accepted when its
    // length is given once.
    if (c.status == 200 && !c.whole) {
      EXPECT_EQ(json::parse(answers[0].body, nullptr, false).value("error_code", -1), 0) << c.name;
    }
    // An absent Connection header reads as an empty string here, which counts as staying open.
    EXPECT_EQ(answers[0].headers["connection"] == "close", c.closes) << c.name;
    if (c.closes) {
      // The header only announces the end; reading on until the close shows that the server really
      // ends the connection.
      conn.ReadUntilClosed();
      EXPECT_TRUE(conn.ClosedByServer()) << c.name;
    }
  }
}

}  // namespace
}  // namespace zorbel::server
