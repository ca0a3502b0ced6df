#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/root/root_entry_point.h"
#include "routine_runner.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::RoutineRunner;
namespace shared = Qz::PointSystem::Shared;

shared::PSRequestError RequestError(int status, const std::string& url = "api/user/info") {
  return shared::PSRequestError(std::make_shared<shared::PSServerRequest>("POST", shared::HeaderInfo{}, url, "{}"),
                                "failed", status);
}

// The popup with its three parts, the handler chain and the root's start-up.
struct ServerErrorTest : ::testing::Test {
  NetworkErrorPopup* MakePopup() {
    retry = popupObject->CreateChild("NetworkErrorRetryButton")->AddComponent<kit::Button>();
    background = popupObject->CreateChild("NetworkErrorQuitButton")->AddComponent<kit::Button>();
    message = popupObject->CreateChild("Message")->AddComponent<kit::UiText>();
    auto* made = popupObject->AddComponent<NetworkErrorPopup>(NetworkErrorPopup::Parts{retry, background, message},
                                                              client, [this] { ++quits; });
    made->Initialize();
    return made;
  }
  void StartRoot() {
    entry = std::make_unique<RootEntryPoint>(initializeController, missionController, client, controller);
    entry->Initialize();
  }

  struct RecordingInitialize : IInitializeController {
    explicit RecordingInitialize(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log;
    void Initialize() override { log->push_back("client"); }
  };
  struct RecordingMission : IPsMissionController {
    explicit RecordingMission(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log;
    void Initialize() override { log->push_back("missions"); }
    kit::Task<PsResult> StartMission(int, kit::CancellationToken) override { co_return PsResult::Ok; }
    kit::Task<PsResult> StartMissionSequence(std::string, kit::CancellationToken) override { co_return PsResult::Ok; }
    kit::Task<PsResult> SuccessMission(int, kit::CancellationToken) override { co_return PsResult::Ok; }
    kit::Task<PsResult> SuccessMissionSequence(std::string, kit::CancellationToken) override { co_return PsResult::Ok; }
    kit::Task<PsResult> FailMission(int, kit::CancellationToken) override { co_return PsResult::Ok; }
    kit::Task<PsResult> FailMissionSequence(std::string, kit::CancellationToken) override { co_return PsResult::Ok; }
    void ResetMissionSequenceAll() override {}
    void ResetMissionSequence(const std::string&) override {}
  };

  kit::log::ScopedCapture capture;
  FakePointSystem client;
  RoutineRunner runner;
  std::shared_ptr<kit::GameObject> popupObject = std::make_shared<kit::GameObject>("NetworkErrorPopup");
  int quits = 0;
  kit::Button* retry = nullptr;
  kit::Button* background = nullptr;
  kit::UiText* message = nullptr;
  NetworkErrorPopup* popup = MakePopup();
  GameServerErrorPresenter presenter{*popup};
  HandleGameServerError handle{presenter};
  GameServerErrorController controller{client, handle, runner.scheduler};
  std::vector<std::string> startOrder;
  RecordingInitialize initializeController{&startOrder};
  RecordingMission missionController{&startOrder};
  std::unique_ptr<RootEntryPoint> entry;
};

TEST_F(ServerErrorTest, StartsHidden) {
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(popupObject->transform.localScale.x, 0);
  EXPECT_FALSE(retry->interactable);
  EXPECT_FALSE(background->interactable);
}

TEST_F(ServerErrorTest, EveryRequestErrorOffersTheRetryOfExactlyItsRequest) {
  StartRoot();
  for (int status : {500, shared::PSRequestError::kNoResponse, 404}) {
    SCOPED_TRACE(status);
    shared::PSRequestError error = RequestError(status);
    client.requestErrors.OnNext(error);
    runner.Frames();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(message->text, "通信に失敗しました\n通信状態の良いところで\n再度お試しください");
    EXPECT_TRUE(retry->gameObject().ActiveSelf());
    EXPECT_TRUE(retry->interactable);
    retry->Click();
    ASSERT_FALSE(client.retried.empty());
    EXPECT_EQ(client.retried.back(), error.Request());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(retry->interactable);
    EXPECT_FALSE(background->interactable);
    runner.Frames();
    EXPECT_EQ(runner.scheduler.Count(), 0u);  // the handling ended
  }
  EXPECT_EQ(quits, 0);
}

TEST_F(ServerErrorTest, ASecondErrorReplacesTheFirstAndOneRetryReleasesBoth) {
  StartRoot();
  shared::PSRequestError first = RequestError(500, "api/a");
  shared::PSRequestError second = RequestError(500, "api/b");
  client.requestErrors.OnNext(first);
  client.requestErrors.OnNext(second);
  runner.Frames();
  EXPECT_EQ(runner.scheduler.Count(), 2u);
  retry->Click();
  ASSERT_EQ(client.retried.size(), 1u);
  EXPECT_EQ(client.retried[0], second.Request());
  runner.Frames();
  EXPECT_EQ(runner.scheduler.Count(), 0u);
}

TEST_F(ServerErrorTest, PointSystemErrorNamesItsCodeAndOnlyQuits) {
  StartRoot();
  client.pointSystemErrors.OnNext(shared::PointSystemError(shared::PointSystemErrorCode::RequestError));
  runner.Frames(10);
  EXPECT_EQ(message->text, "RequestError : 通信に失敗しました\nアプリケーションを\n終了します");
  EXPECT_FALSE(retry->gameObject().ActiveSelf());
  EXPECT_EQ(popup->StateName(), "quit");
  EXPECT_TRUE(popup->IsWaiting());
  background->Click();
  EXPECT_EQ(quits, 1);

  // A request error now brings the retry back; the background still quits.
  client.requestErrors.OnNext(RequestError(500));
  EXPECT_EQ(popup->StateName(), "retry");
  EXPECT_TRUE(retry->gameObject().ActiveSelf());
  background->Click();
  EXPECT_EQ(quits, 2);
}

TEST_F(ServerErrorTest, MessagesOfNamedAndUnnamedCodes) {
  using Code = shared::PointSystemErrorCode;
  EXPECT_EQ(GameServerErrorPresenter::PointSystemErrorText(Code::NotFoundData),
            "NotFoundData : 通信に失敗しました\nアプリケーションを\n終了します");
  EXPECT_EQ(GameServerErrorPresenter::PointSystemErrorText(static_cast<Code>(99)),
            "99 : 通信に失敗しました\nアプリケーションを\n終了します");
}

TEST_F(ServerErrorTest, RootStartsClientThenMissionsThenHandlersAndUnsubscribesAtDisposal) {
  client.requestErrors.OnNext(RequestError(500));  // before start-up: nobody listens
  EXPECT_FALSE(popup->IsShown());
  StartRoot();
  EXPECT_EQ(startOrder, (std::vector<std::string>{"client", "missions"}));
  EXPECT_EQ(client.requestErrors.ObserverCount(), 1u);
  EXPECT_EQ(client.pointSystemErrors.ObserverCount(), 1u);
  entry.reset();
  EXPECT_EQ(client.requestErrors.ObserverCount(), 0u);
  client.requestErrors.OnNext(RequestError(500));
  client.pointSystemErrors.OnNext(shared::PointSystemError(shared::PointSystemErrorCode::NotFoundData));
  EXPECT_FALSE(popup->IsShown());
}

}  // namespace
}  // namespace zorbel::screens
