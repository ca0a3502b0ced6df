/*
 * Follows a point exchange from a tap on the view to the published result, with a fake service
 * underneath. A tap starts a routine that asks for the offer's details, reads the exchange
 * history, sends the exchange and then registers again to refresh the balance; presenters publish
 * each outcome to the subscriptions made here. The fake's settings must be in place before Frames
 * runs, because answers are produced and routines advance only there. Smaller tests cover the
 * brand ids, the point threshold, the history rows and the copy message.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ingame_fakes.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/game_object.h"
#include "pointsystem/ingame/exchange/exchange_point.h"
#include "pointsystem/ingame/exchange/exchange_point_view.h"
#include "pointsystem/ingame/exchange/point_history_rows.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

using Qz::PointSystem::PointHistory::PointHistoryResult;
using testing::FakePointSystemClient;
using testing::ManualClock;
using testing::TempDir;

struct ExchangeFixture : ::testing::Test {
  TempDir dir;
  ManualClock clock;
  ConfigManager config;
  FakePointSystemClient client;
  // The installer is built on config, clock and client, so it is declared after them and destroyed
  // before them.
  std::unique_ptr<PointSystemInstaller> installer;
  kit::GameObject host{"ExchangePopup"};
  ExchangePointView* view = nullptr;
  std::vector<bool> enables;
  std::vector<std::size_t> results;
  // Declared last, so the subscriptions end first; their callbacks write into the members above.
  kit::SubscriptionBag subs;

  void SetUp() override {
    kit::PlayerPrefs::UseInMemory();
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.is_development = false;
    options.save_file = kit::SaveFileSettings{1000};
    // The one fake fills all three client roles, so requests and errors share a single queue.
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
    // The brand ids are empty until Init; with is_development false they become Amazon 2, PayPay 1
    // and Rakuten 3.
    installer->ExchangeIds().Init(installer->IsDevelopment());
    view = host.AddComponent<ExchangePointView>(installer->PointSystem(), installer->ExchangeInfo(),
                                                installer->ExchangeIds());
    subs +=
        installer->ExchangeInfo().ObservableEnableExchange().Subscribe([&](const bool& e) { enables.push_back(e); });
    // Only the size of each result is kept: 1 means a code was handed out, 0 that the exchange was
    // refused.
    subs += installer->ExchangeComplete().ObservableSuccess().Subscribe(
        [&](const ExchangeCompletePresenter::Results& r) { results.push_back(r.size()); });
  }
  void TearDown() override { host.Teardown(); }
  // Answers go out before the routines tick, so a routine sees its answer in the same frame. A
  // request sent during the tick waits for the next frame, which is why a chain of requests needs
  // several.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      client.DeliverAll();
      host.TickRoutines();
    }
  }
};

TEST(ExchangeIdTest, BrandIdsByBuildMode) {
  struct Case {
    bool development;
    int amazon, paypay, rakuten;
  };
  for (const Case& c : {Case{true, 4, 5, 6}, Case{false, 2, 1, 3}}) {
    ExchangeId ids;
    EXPECT_FALSE(ids.Of(ExchangeType::Amazon));
    ids.Init(c.development);
    EXPECT_EQ(ids.Of(ExchangeType::Amazon), c.amazon);
    EXPECT_EQ(ids.Of(ExchangeType::PayPay), c.paypay);
    EXPECT_EQ(ids.Of(ExchangeType::Rakuten), c.rakuten);
  }
}

TEST(ExchangePointTest, ButtonsNeedAHundredPoints) {
  EXPECT_FALSE(ExchangePoint::IsEnough(99));
  EXPECT_TRUE(ExchangePoint::IsEnough(100));
  EXPECT_EQ(ExchangePoint::Default, 100);
}

TEST_F(ExchangeFixture, DisabledOfferGetsNoExchangeCall) {
  // 150 points would be enough, so only the offer's enable value can stop the exchange.
  client.balance = 150;
  client.exchangeEnable = 0;
  view->ExchangeAmazon();
  Frames(5);
  EXPECT_EQ(client.Ops(), std::vector<std::string>{"exchange_detail"});
  EXPECT_EQ(client.calls[0].id, 2);
  EXPECT_EQ(enables, std::vector<bool>{false});
  EXPECT_FALSE(view->IsExchanging());
}

TEST_F(ExchangeFixture, OnlyEnableOneEnables) {
  // 2 is neither off nor 1: it shows that the check is for exactly 1, not for a nonzero value.
  client.exchangeEnable = 2;
  view->ExchangeRakuten();
  Frames(5);
  EXPECT_EQ(enables, std::vector<bool>{false});
  EXPECT_EQ(client.Count("exchange_point"), 0);
}

TEST_F(ExchangeFixture, EnabledOfferExchangesAHundredThenRefreshesTheBalance) {
  client.balance = 150;
  std::vector<int> balances;
  subs += installer->UserData().ObservableChangedPoint().Subscribe([&](const int& p) { balances.push_back(p); });
  view->ExchangePayPay();
  Frames(5);
  // The history is read before the exchange is sent, which gives a list to compare with if the
  // answer gets lost.
  EXPECT_EQ(client.Ops(),
            (std::vector<std::string>{"exchange_detail", "exchange_history", "exchange_point", "register"}));
  EXPECT_EQ(client.calls[2].id, 1);
  EXPECT_EQ(client.calls[2].point, 100);
  EXPECT_EQ(results, std::vector<std::size_t>{1});
  // The fake takes 100 from 150 when it answers the exchange, and the register answer then brings
  // the 50.
  EXPECT_EQ(balances, std::vector<int>{50});
}

TEST_F(ExchangeFixture, RefusedExchangeIsAnEmptyResultAndStillRefreshes) {
  client.balance = 150;
  // The service answers with an empty list and leaves the balance alone, so no request error is
  // involved.
  client.exchangeGivesCodes = false;
  view->ExchangeAmazon();
  Frames(5);
  EXPECT_EQ(results, std::vector<std::size_t>{0});
  EXPECT_EQ(client.Count("register"), 1);
}

TEST_F(ExchangeFixture, SecondTapWhileExchangingIsIgnored) {
  client.balance = 500;
  view->ExchangeAmazon();
  // No frame has run since the first tap, so the view must block from the tap itself, for the
  // other brand too.
  view->ExchangeAmazon();
  view->ExchangeRakuten();
  Frames(5);
  EXPECT_EQ(client.Count("exchange_detail"), 1);
  EXPECT_EQ(client.Count("exchange_point"), 1);
  view->ExchangeAmazon();  // finished: a new tap works
  Frames(5);
  EXPECT_EQ(client.Count("exchange_point"), 2);
}

// An exchange whose answer was lost is never sent again: the service's
// exchange history tells whether it went through.
struct LostExchange : ExchangeFixture {
  std::vector<std::string> codes;  // published as the answer
  std::vector<std::string> shown;  // texts of the failures shown
  // Tests set failing or dropping before calling this, since it plays the whole exchange through
  // and checks what the lost-answer cases share.
  void Run() {
    client.balance = 500;
    subs +=
        installer->ExchangeComplete().ObservableSuccess().Subscribe([&](const ExchangeCompletePresenter::Results& r) {
          for (const auto& result : r) codes.push_back(result.exchange_code);
        });
    subs += installer->RequestFailures().ObservableFailed().Subscribe(
        [&](const RequestFailure& f) { shown.push_back(f.Message()); });
    view->ExchangeAmazon();
    // More frames than usual, as the check after a lost answer needs further requests.
    Frames(10);
    EXPECT_EQ(client.Count("exchange_point"), 1);
    EXPECT_TRUE(client.retried.empty());
    EXPECT_FALSE(view->IsExchanging());
  }
};

TEST_F(LostExchange, ThatNeverReachedTheServiceSpentNothingAndSaysSo) {
  // A failing request is not carried out by the fake, so the history stays empty and no points are
  // taken.
  client.failing = {"exchange_point"};
  Run();
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(shown, std::vector<std::string>{ExchangePointUseCase::kNotExchangedText});
  EXPECT_EQ(client.Count("register"), 0);
}

TEST_F(LostExchange, ThatWentThroughShowsItsCodeAndTheServicesBalance) {
  // The fake does make the exchange but reports a request error, so the code can only come from
  // reading the service's records afterwards.
  client.dropping = {"exchange_point"};
  Run();
  EXPECT_EQ(codes, std::vector<std::string>{"CODE-1"});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(installer->User().GetUserPoint(), 400);
}

TEST_F(ExchangeFixture, ExchangeGivenUpWhileTheHistoryCannotBeReachedSpendsNothingMore) {
  client.balance = 500;
  client.failing = {"exchange_history"};
  std::vector<RequestFailure> shown;
  auto failSub =
      installer->RequestFailures().ObservableFailed().Subscribe([&](const RequestFailure& f) { shown.push_back(f); });
  view->ExchangeAmazon();
  Frames(5);
  // Stops the test here if no failure was shown, because shown[0] is used below.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].CanRetry()) << "a read may be sent again";
  // The exchange stays open while the failure is on screen; close() is what lets it end.
  EXPECT_TRUE(view->IsExchanging());
  shown[0].close();
  Frames(3);
  EXPECT_FALSE(view->IsExchanging());
  EXPECT_EQ(client.Count("exchange_point"), 0) << "nothing is exchanged without the history to compare";
  EXPECT_EQ(client.Count("register"), 0);
}

TEST_F(ExchangeFixture, ListsArePublishedAfterLoadingEnds) {
  std::vector<std::string> order;
  subs += installer->Loading().ObservableComplete().Subscribe([&](const kit::Unit&) { order.push_back("complete"); });
  subs += installer->PointHistory().ObservablePointHistory().Subscribe(
      [&](const PointHistoryPresenter::Results&) { order.push_back("history"); });
  subs += installer->ExchangeCodes().ObservableExchangeCode().Subscribe(
      [&](const ExchangeCodePresenter::Results&) { order.push_back("codes"); });
  subs += installer->ExchangeHistory().ObservableExchangeHistory().Subscribe(
      [&](const GetExchangeHistoryPresenter::Results&) { order.push_back("exchanges"); });
  host.Routines().Start(installer->PointSystem().PointHistory());
  host.Routines().Start(installer->PointSystem().ExchangeCode());
  host.Routines().Start(installer->PointSystem().ExchangeHistory());
  Frames(2);
  // The history and the codes each come after a "complete", while the exchanges come just before
  // the last one.
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "history", "complete", "codes", "exchanges", "complete"}));
}

TEST(PointHistoryRowsTest, OnlyApprovalsInServerOrder) {
  auto entry = [](const char* status, const char* date, int point) {
    PointHistoryResult r;
    r.status = status;
    r.action_date = date;
    r.point = point;
    return r;
  };
  // The status must match "approval" exactly, so "pending" and "Approval" are dropped; the rest
  // keep the order they came in.
  auto rows = PointHistoryRows::Of({entry("approval", "2024/05/01 10:00:00", 10), entry("pending", "x", 5),
                                    entry("approval", "2024/04/30 09:00:00", 20), entry("Approval", "y", 1)});
  EXPECT_EQ(rows,
            (std::vector<std::string>{"2024/05/01 10:00:00 獲得 10ポイント", "2024/04/30 09:00:00 獲得 20ポイント"}));
}

TEST(AnyMessageTest, CopyGiftCodeText) {
  AnyMessagePresenter presenter;
  AnyMessageController controller(presenter);
  std::string shown;
  auto sub = presenter.ObservableShowMessage().Subscribe([&](const std::string& t) { shown = t; });
  controller.ShowMessage(MessageType::CopyGiftCode);
  EXPECT_EQ(shown, "ギフトコードをコピーしました");
}

}  // namespace
}  // namespace zorbel
