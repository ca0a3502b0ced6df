/*
 * Checks how the user's id and balance get into the local entity. The controller's routines run on
 * a virtual clock, send a request through the fake client and write to the entity once the answer
 * is in. Registration has to come first, as it sets the id that a later sync leaves alone.
 */
#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "pointsystem/screens/user/ps_user_controller.h"
#include "routine_runner.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::RoutineRunner;
namespace qz = Qz::PointSystem;

struct UserSyncTest : ::testing::Test {
  FakePointSystem client;
  RoutineRunner runner;
  QzpsUserEntity entity;
  ReadyQzpsUser ready{entity, client, client};
  SyncQzpsUser sync{entity, client, client};
  PsUserController controller{ready, sync};
};

TEST_F(UserSyncTest, RegistrationSetsIdAndBalanceAndSyncOnlyTheBalance) {
  auto done = runner.Start(controller.Ready({}));
  EXPECT_EQ(client.calls.back(), "SendUserRegister ");
  runner.Frames(3);
  EXPECT_FALSE(done->has_value());  // waits for the answer
  qz::UserRegister::UserRegisterResult registered;
  registered.user_id = 12345;
  registered.point = 80;
  client.userRegister.Answer(registered);
  runner.Frames();
  EXPECT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);
  EXPECT_EQ(entity.UserId(), "12345");
  EXPECT_EQ(entity.Point(), 80);

  auto synced = runner.Start(controller.SyncData({}));
  qz::UserInfo::UserInfoResult info;
  // Differs from the registered 12345 on purpose: a sync that took over the id would show up
  // below.
  info.user_id = 999;
  info.point = 40;
  client.userInfo.Answer(info);
  runner.Frames();
  EXPECT_EQ(synced->value_or(PsResult::Failed), PsResult::Ok);
  EXPECT_EQ(entity.UserId(), "12345");
  EXPECT_EQ(entity.Point(), 40);
  // The limit is inclusive: a balance of 40 covers a price of 40 but not 41.
  EXPECT_TRUE(entity.HaveEnoughPoint(40));
  EXPECT_FALSE(entity.HaveEnoughPoint(41));
}

TEST_F(UserSyncTest, SyncWithoutTokenWaitsUntilCancelledAndKeepsTheEntity) {
  client.hasToken = false;
  entity.SetPoint(7);
  kit::CancellationSource source;
  auto done = runner.Start(controller.SyncData(source.Token()));
  runner.Frames(120);
  EXPECT_FALSE(done->has_value());
  source.Cancel();
  runner.Frames();
  // The fallback is Ok, so a routine that never ended would fail here as well.
  EXPECT_EQ(done->value_or(PsResult::Ok), PsResult::Cancelled);
  EXPECT_EQ(entity.Point(), 7);
}

}  // namespace
}  // namespace zorbel::screens
