/*
 * Checks how going forward and back through scenes changes the stack, using a callback that
 * records scene names in place of real loading.
 */
#include <gtest/gtest.h>

#include "kit/log/log.h"
#include "pointsystem/screens/common/ps_load_scene_controller.h"

namespace zorbel::screens {
namespace {

struct LoadSceneDomainTest : ::testing::Test {
  std::vector<std::string> loads;
  LoadSceneDomain domain{[this](const std::string& name) { loads.push_back(name); }};
};

TEST_F(LoadSceneDomainTest, BackLoadsTheNewTopOnceAndTheReturnSceneWhenTheStackEmpties) {
  domain.SetReturnScene("Host");
  domain.Go("SettingMenu", true);
  domain.Go("PointHistory", true);
  domain.Back();
  EXPECT_EQ(loads.back(), "SettingMenu");
  EXPECT_EQ(domain.Stack(), std::vector<std::string>{"SettingMenu"});
  domain.Back();
  EXPECT_TRUE(domain.Stack().empty());
  EXPECT_EQ(loads.back(), "Host");
  // Each of the four calls loads once: SettingMenu, PointHistory, SettingMenu again, then Host.
  EXPECT_EQ(loads.size(), 4u);
}

TEST_F(LoadSceneDomainTest, HostEntryKeepsTheStackAndBackReturnsToTheHost) {
  PsLoadSceneController controller(domain);
  domain.Go("SettingMenu", true);
  domain.ClearStack();
  EXPECT_TRUE(domain.Stack().empty());
  // Entering from a host names the scene to return to but pushes nothing, so a single Back leads
  // straight to Host.
  controller.LoadScene("Exchange", "Host");
  EXPECT_TRUE(domain.Stack().empty());
  EXPECT_EQ(loads.back(), "Exchange");
  domain.Back();
  EXPECT_EQ(loads.back(), "Host");
}

TEST_F(LoadSceneDomainTest, BackWithNothingToGoToLoadsNothing) {
  kit::log::ScopedCapture capture;
  domain.Back();
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(capture.Contains("no return scene"));
}

}  // namespace
}  // namespace zorbel::screens
