// The reminder's life: cleared at start, one scheduled on every way out,
// removed on the way back, never two at once; the development layer's lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/app_context.h"
#include "app/notification/local_notification_manager.h"
#include "app_fixture.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

class ReminderTest : public ::testing::Test, public testing::AppFixture {
 public:
  ReminderTest() {
    LocalNotificationManager::ResetForTests();
    dir = fs::temp_directory_path() / ("zorbel-reminder-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    savedDir = AppContext::Current().data_dir;
    AppContext::Current().data_dir = dir.string() + "/";
  }
  ~ReminderTest() override {
    kit::AppLifecycle::SetPaused(false);
    AppFixture::Reset();
    LocalNotificationManager::ResetForTests();
    AppContext::Current().data_dir = savedDir;
    fs::remove_all(dir);
  }
  nlohmann::json Scheduled() {
    std::ifstream in(dir / "notifications.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  fs::path dir;
  std::string savedDir;
};

TEST_F(ReminderTest, OneReminderFromEachDepartureUntilTheReturn) {
  // Left from an earlier run: the start clears it.
  std::ofstream(dir / "notifications.json") << R"([{"title":"old"}])";
  kit::log::ScopedCapture log(kit::log::Level::Debug);  // the desktop stand-in logs at debug level
  LocalNotificationManager::Instance();
  EXPECT_EQ(Scheduled(), nlohmann::json::array());

  kit::AppLifecycle::SetPaused(true);
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0]["title"], "Zorbel");
  EXPECT_EQ(Scheduled()[0]["small_icon"], "icon_small");
  EXPECT_TRUE(log.Contains("Local Notification Scheduled"));
  EXPECT_TRUE(log.Contains("Elapsed Time Sec : 86400"));
  EXPECT_TRUE(log.Contains("Badge Count : 1"));

  kit::AppLifecycle::Quit();  // killed in the background: still one
  EXPECT_EQ(Scheduled().size(), 1u);
  kit::AppLifecycle::SetPaused(false);
  EXPECT_EQ(Scheduled(), nlohmann::json::array());
  EXPECT_TRUE(log.Contains("Cancel scheduled notification"));
  EXPECT_TRUE(log.Contains("Clear delivered notification"));
}

}  // namespace
}  // namespace zorbel
