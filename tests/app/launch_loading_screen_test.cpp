// The launch gauge: 5 s to full, kept across the change to "Load", then the
// rest in 0.3 s once the remote configuration's wait has ended, after which
// it goes with the scene it moved into.
#include <gtest/gtest.h>

#include "app/launch/launch_loading_screen.h"
#include "app_fixture.h"
#include "kit/scene/game_object.h"
#include "kit/ui/ui_image.h"

namespace zorbel {
namespace {

class LaunchGaugeTest : public ::testing::Test, public testing::AppFixture {
 public:
  LaunchLoadingScreen* Make() {
    kit::GameObject* root = scene->CreateObject("LaunchLoadingScreen");
    auto* image = root->CreateChild("Gauge")->AddComponent<kit::UiImage>();
    image->fillAmount = 0;
    return root->AddComponent<LaunchLoadingScreen>(*image, [this] { return configEnded; });
  }
  bool configEnded = false;
};

TEST_F(LaunchGaugeTest, FillsInFiveSecondsAcrossSceneChangesAndFinishesFastOnceConfigured) {
  LaunchLoadingScreen* gauge = Make();
  StepSeconds(2.5);
  EXPECT_NEAR(gauge->Value(), 0.5f, 0.02f);
  kit::SceneManager::Main().Register("Next", [](kit::Scene&) {});
  kit::SceneManager::Main().LoadScene("Next");
  Step();
  ASSERT_EQ(LaunchLoadingScreen::Find(), gauge) << "kept across the change";
  configEnded = true;
  StepSeconds(0.15);
  EXPECT_NEAR(gauge->Value(), 0.75f, 0.05f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(gauge->Value(), 1.0f);
  kit::SceneManager::Main().Register("Main", [](kit::Scene&) {});
  kit::SceneManager::Main().LoadScene("Main");
  Step(2);
  EXPECT_EQ(LaunchLoadingScreen::Find(), nullptr) << "it went with the scene it moved into";
}

TEST_F(LaunchGaugeTest, AFullGaugeStaysFull) {
  LaunchLoadingScreen* gauge = Make();
  StepSeconds(8);
  EXPECT_FLOAT_EQ(gauge->Value(), 1.0f);
}

}  // namespace
}  // namespace zorbel
