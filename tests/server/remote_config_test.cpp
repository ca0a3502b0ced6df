// The remote configuration of the app and the region check's areas chosen
// by --country, from the real seed folder.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/server.h"

namespace zorbel::server {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each test calls Start itself, because country and remote configuration must be settled before
// the server starts. The server works on a private copy of the seed folder, so changing a file
// there leaves the checkout alone.
class RemoteConfigService : public ::testing::Test {
 protected:
  // `remote`: the seed's remoteconfig.json (null keeps the checkout's, a
  // false value removes it).
  void Start(const std::string& country = "", const json& remote = nullptr) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    // Anything left there by an earlier run is cleared next.
    dir_ = fs::temp_directory_path() / ("zorbel-remote-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(std::string(ZORBEL_SOURCE_DIR) + "/server/seed", dir_ / "seed", fs::copy_options::recursive);
    if (remote.is_boolean())
      fs::remove(dir_ / "seed/remoteconfig.json");
    else if (!remote.is_null())
      std::ofstream(dir_ / "seed/remoteconfig.json") << remote.dump();
    ServerOptions options;
    // Port 0 lets the system pick a free one; the client asks the running server which it got.
    options.port = 0;
    options.database_path = (dir_ / "server.db").string();
    options.seed_dir = (dir_ / "seed").string();
    options.country_code = country;
    options.log = [](const std::string&) {};
    server_ = std::make_unique<Server>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  }
  // The server goes before the folder, since its database file lies inside it.
  void TearDown() override {
    client_.reset();
    server_.reset();
    fs::remove_all(dir_);
  }
  // Parsing without exceptions turns a bad body into a discarded value, and a missing answer
  // becomes null, so the caller's comparison fails instead of the test program ending.
  json Get(const std::string& path) {
    auto res = client_->Get(path.c_str());
    EXPECT_TRUE(res && res->status == 200) << path;
    return res ? json::parse(res->body, nullptr, false) : json();
  }

  fs::path dir_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<httplib::Client> client_;
};

// Values are settled name by name: the request's own parameter comes first, then the device's
// entry, then the default. The tester entry sets only config_name, so its dev_config_name is still
// "def". The first check compares the whole object, which also shows that the additional "ignored"
// field is not passed on.
TEST_F(RemoteConfigService, TheSeedNamesTheSheetsAndADeviceOrARequestCanNameAnother) {
  Start("", {{"default", {{"config_name", "boxa1_a"}, {"dev_config_name", "def"}, {"ignored", 3}}},
             {"devices", {{"tester", {{"config_name", "boxb2_b"}}}}}});
  EXPECT_EQ(Get("/apps/remote_config/?device=someone"), json({{"config_name", "boxa1_a"}, {"dev_config_name", "def"}}));
  EXPECT_EQ(Get("/apps/remote_config/?device=tester")["config_name"], "boxb2_b");
  EXPECT_EQ(Get("/apps/remote_config/?device=tester")["dev_config_name"], "def");
  EXPECT_EQ(Get("/apps/remote_config/?dev_config_name=dev2")["dev_config_name"], "dev2");
}

// The false removes remoteconfig.json from the copied seed. The endpoint still answers with status
// 200, which Get checks, and an empty object.
TEST_F(RemoteConfigService, ASeedWithoutTheFileAnswersAnEmptyConfiguration) {
  Start("", false);
  EXPECT_EQ(Get("/apps/remote_config/"), json::object());
}

// Runs on the checkout's own seed files, so it depends on FR being an area there with a message
// that is not empty.
TEST_F(RemoteConfigService, ACountryThatIsAnAreaAnswersWithItsConsentMessage) {
  Start("FR");
  json answer = Get("/apps/tracking/?nocache=1");
  EXPECT_EQ(answer["country_code"], "FR");
  EXPECT_FALSE(answer["message"].get<std::string>().empty());
}

}  // namespace
}  // namespace zorbel::server
