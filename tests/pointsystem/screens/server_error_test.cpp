/*
 * Follows a failed call from the client's error streams to the popup and back. The controller
 * passes an error to HandleGameServerError, which shows it through the presenter on a
 * NetworkErrorPopup; the button then pressed leads to a retry, a quit or a closed notice.
 * RootEntryPoint makes the subscription to the client, so tests that publish errors there call
 * StartRoot first. Handling runs as routines on the runner's scheduler, and a count of zero there
 * shows that nothing is still waiting.
 */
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

// Each call makes a new request object, so errors from two calls stand for two requests even with
// equal arguments. To report the same request twice, publish the same error again.
shared::PSRequestError RequestError(int status, const std::string& url = "api/user/info") {
  return shared::PSRequestError(std::make_shared<shared::PSServerRequest>("POST", shared::HeaderInfo{}, url, "{}"),
                                "failed", status);
}

// The popup with its three parts, the handler chain and the root's start-up.
struct ServerErrorTest : ::testing::Test {
  // Runs as the initialiser of popup and also fills retry, background and message, which the tests
  // click and read directly.
  NetworkErrorPopup* MakePopup() {
    retry = popupObject->CreateChild("NetworkErrorRetryButton")->AddComponent<kit::Button>();
    background = popupObject->CreateChild("NetworkErrorQuitButton")->AddComponent<kit::Button>();
    message = popupObject->CreateChild("Message")->AddComponent<kit::UiText>();
    auto* made = popupObject->AddComponent<NetworkErrorPopup>(NetworkErrorPopup::Parts{retry, background, message},
                                                              client, [this] { ++quits; });
    made->Initialize();
    return made;
  }
  // Kept out of the fixture's construction so that a test can publish an error, or set up its own
  // chain, while nothing is subscribed.
  void StartRoot() {
    entry = std::make_unique<RootEntryPoint>(initializeController, missionController, client, controller);
    entry->Initialize();
  }

  // This and RecordingMission write to the same vector, which is what makes the order between the
  // two visible.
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

  // Declared first, so it is destroyed last and outlives the other members.
  kit::log::ScopedCapture capture;
  FakePointSystem client;
  RoutineRunner runner;
  std::shared_ptr<kit::GameObject> popupObject = std::make_shared<kit::GameObject>("NetworkErrorPopup");
  int quits = 0;
  kit::Button* retry = nullptr;
  kit::Button* background = nullptr;
  kit::UiText* message = nullptr;
  // Must stay below the three pointers: their nullptr initialisers run in declaration order and
  // would wipe what MakePopup stored if they came later.
  NetworkErrorPopup* popup = MakePopup();
  // Each of the next three objects is given the one before it, so their order follows the chain
  // from popup to controller.
  GameServerErrorPresenter presenter{*popup};
  HandleGameServerError handle{presenter};
  GameServerErrorController controller{client, handle, runner.scheduler};
  std::vector<std::string> startOrder;
  RecordingInitialize initializeController{&startOrder};
  RecordingMission missionController{&startOrder};
  // Declared last and so destroyed first, while the client and the controllers it was given still
  // exist.
  std::unique_ptr<RootEntryPoint> entry;
};

TEST_F(ServerErrorTest, StartsHidden) {
  EXPECT_FALSE(popup->IsShown());
  // Hidden means a zero scale and two buttons that take no input, not just a flag.
  EXPECT_EQ(popupObject->transform.localScale.x, 0);
  EXPECT_FALSE(retry->interactable);
  EXPECT_FALSE(background->interactable);
}

TEST_F(ServerErrorTest, EveryRequestErrorOffersTheRetryOfExactlyItsRequest) {
  StartRoot();
  // A server failure, a missing answer and a 404 must all offer the same retry. The rounds share
  // one popup, so each also checks that it can be shown again after hiding.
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
    // The retry must send the request the error carries, not merely some request.
    EXPECT_EQ(client.retried.back(), error.Request());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(retry->interactable);
    EXPECT_FALSE(background->interactable);
    // The popup is already hidden by the click; this frame lets the routine that waited on it
    // finish.
    runner.Frames();
    EXPECT_EQ(runner.scheduler.Count(), 0u);  // the handling ended
  }
  EXPECT_EQ(quits, 0);
}

// A screen waiting for three answers gets all three again, each once.
TEST_F(ServerErrorTest, OneRetrySendsEveryFailedRequestAgainOnceAndReleasesThemAll) {
  StartRoot();
  shared::PSRequestError a = RequestError(500, "api/a");
  shared::PSRequestError b = RequestError(0, "api/b");
  shared::PSRequestError c = RequestError(500, "api/c");
  for (const auto& error : {a, b, c, a}) client.requestErrors.OnNext(error);
  runner.Frames();
  // Four errors give four waiting routines, but a was published twice, so the popup holds three
  // requests. One click sends a, b and c in the order they first failed and releases all four
  // routines.
  EXPECT_EQ(runner.scheduler.Count(), 4u);
  EXPECT_EQ(popup->RecordedRequests(), 3u);
  retry->Click();
  EXPECT_EQ(client.retried,
            (std::vector<shared::PSServerRequestPtr>{a.Request(), b.Request(), c.Request()}));
  runner.Frames();
  EXPECT_EQ(runner.scheduler.Count(), 0u);
  EXPECT_EQ(popup->RecordedRequests(), 0u);
}

TEST_F(ServerErrorTest, LeavingTheScreenTakesARetryAwayButNotAQuit) {
  StartRoot();
  client.requestErrors.OnNext(RequestError(500));
  runner.Frames();
  // Release drops the retry without sending anything, yet it must still wake the waiting routine,
  // or the count below would stay at 1.
  popup->Release();
  EXPECT_EQ(popup->StateName(), "hidden");
  EXPECT_TRUE(client.retried.empty());
  runner.Frames();
  EXPECT_EQ(runner.scheduler.Count(), 0u);

  client.pointSystemErrors.OnNext(shared::PointSystemError(shared::PointSystemErrorCode::NotFoundData));
  runner.Frames();
  // A quit outlasts the screen: leaving it must not let the player carry on after an error that
  // ends the application.
  popup->Release();
  EXPECT_EQ(popup->StateName(), "quit");
}

// Only an unusable service (11, 22) ends the application; a refusal the
// player can act on is a notice, and closing it ends the loading.
TEST_F(ServerErrorTest, ARefusalThePlayerCanActOnIsANoticeAndTheScreenGoesOn) {
  // Counts only End, because the check is that closing the notice ends the loading exactly once.
  struct Loading : IShowLoadingInputPort {
    int ends = 0;
    void Begin() override {}
    void End() override { ++ends; }
  } loading;
  controller.SetLoading(&loading);
  auto* close = popupObject->CreateChild("NetworkErrorCloseButton")->AddComponent<kit::Button>();
  auto* title = popupObject->CreateChild("Title")->AddComponent<kit::UiText>();
  NetworkErrorPopup::Parts parts{retry, background, message};
  parts.closeButton = close;
  parts.title = title;
  // The fixture's popup has no close button or title, so a second one is built with them. It
  // shares the retry, background and message objects with the first.
  auto* noticePopup = popupObject->CreateChild("Second")->AddComponent<NetworkErrorPopup>(parts, client, [this] {
    ++quits;
  });
  noticePopup->Initialize();
  GameServerErrorPresenter noticePresenter{*noticePopup};
  HandleGameServerError noticeHandle{noticePresenter};
  GameServerErrorController noticeController{client, noticeHandle, runner.scheduler};
  noticeController.SetLoading(&loading);
  // Passed straight to Handle, since StartRoot was not called and nothing listens to the client.
  // Code 31 gives a notice with its own text and a close button in place of the retry.
  noticeController.Handle(shared::PointSystemError(static_cast<shared::PointSystemErrorCode>(31)));
  runner.Frames();
  EXPECT_EQ(noticePopup->StateName(), "notice");
  EXPECT_EQ(title->text, "受け付けられませんでした");
  EXPECT_EQ(message->text, "このミッションは今の期間の受け取り上限に達しています。");
  EXPECT_FALSE(retry->gameObject().ActiveSelf());
  EXPECT_TRUE(close->interactable);
  // The background button quits in the retry and quit states, but in a notice it must do nothing.
  background->Click();
  EXPECT_EQ(quits, 0);
  close->Click();
  runner.Frames();
  EXPECT_EQ(noticePopup->StateName(), "hidden");
  EXPECT_EQ(loading.ends, 1);
  EXPECT_EQ(runner.scheduler.Count(), 0u);

  for (auto code : {shared::PointSystemErrorCode::RequestError, shared::PointSystemErrorCode::NotFoundData}) {
    EXPECT_TRUE(GameServerErrorPresenter::EndsTheApplication(code));
  }
  // In the server tests 41 answers an exchange amount that is not allowed, which the player can
  // change.
  EXPECT_FALSE(GameServerErrorPresenter::EndsTheApplication(static_cast<shared::PointSystemErrorCode>(41)));
}

TEST_F(ServerErrorTest, AClaimedRequestsFailureGoesToItsSenderNotToThePopup) {
  StartRoot();
  ClaimedRequests claims;
  controller.SetClaims(&claims);
  shared::PSRequestError lost = RequestError(0, "api/exchange/point");
  int settled = 0;
  // The claim belongs to this request object, so the error published next has to carry the same
  // one.
  claims.Claim(lost.Request(), {[&](const shared::PSRequestError&) { ++settled; }, nullptr});
  client.requestErrors.OnNext(lost);
  runner.Frames();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(popup->StateName(), "hidden");
  // Claimed once: a later failure of the same request is the popup's again.
  client.requestErrors.OnNext(lost);
  runner.Frames();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(popup->StateName(), "retry");
}

TEST_F(ServerErrorTest, PointSystemErrorNamesItsCodeAndOnlyQuits) {
  StartRoot();
  client.pointSystemErrors.OnNext(shared::PointSystemError(shared::PointSystemErrorCode::RequestError));
  // Ten frames show that the quit popup does not time out or close by itself; it waits for the
  // button.
  runner.Frames(10);
  EXPECT_EQ(message->text, "RequestError : 通信に失敗しました\nアプリケーションを\n終了します");
  EXPECT_FALSE(retry->gameObject().ActiveSelf());
  EXPECT_EQ(popup->StateName(), "quit");
  EXPECT_TRUE(popup->IsWaiting());
  background->Click();
  EXPECT_EQ(quits, 1);

  // A request error now brings the retry back; the background still quits.
  client.requestErrors.OnNext(RequestError(500));
  // No frame has run since the error was published, so the popup changes state during OnNext
  // itself.
  EXPECT_EQ(popup->StateName(), "retry");
  EXPECT_TRUE(retry->gameObject().ActiveSelf());
  background->Click();
  EXPECT_EQ(quits, 2);
}

TEST_F(ServerErrorTest, MessagesOfNamedAndUnnamedCodes) {
  using Code = shared::PointSystemErrorCode;
  EXPECT_EQ(GameServerErrorPresenter::PointSystemErrorText(Code::NotFoundData),
            "NotFoundData : 通信に失敗しました\nアプリケーションを\n終了します");
  // A code without a name falls back to its number, so the message still identifies it.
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
  // Destroying the entry point removes its subscriptions. The request stream is checked by its
  // count, both streams by publishing once more and finding the popup still hidden.
  entry.reset();
  EXPECT_EQ(client.requestErrors.ObserverCount(), 0u);
  client.requestErrors.OnNext(RequestError(500));
  client.pointSystemErrors.OnNext(shared::PointSystemError(shared::PointSystemErrorCode::NotFoundData));
  EXPECT_FALSE(popup->IsShown());
}

}  // namespace
}  // namespace zorbel::screens
