/*
 * Checks the popup that picks how many units to exchange, and the use cases that show the offers
 * and carry out an exchange. The popup is built from bare buttons and texts, clicked directly, and
 * what it emits is collected. The use cases run as routines against FakePointSystem: Start runs
 * one up to its first wait, a test answers the waiting callback, and Frames lets the routine go
 * on. An exchange asks for the detail, then the history, then the exchange itself; a lost answer
 * adds a second history and, if that has a new entry, the codes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_point_system.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/exchange/exchange_point.h"
#include "pointsystem/screens/exchange/select_exchange_count_popup.h"
#include "pointsystem/screens/exchange/show_exchange.h"
#include "routine_runner.h"
#include "ui/disabled_style.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::RoutineRunner;
namespace qz = Qz::PointSystem;

TEST(SelectExchangeCountTest, PlusStopsAtWhatTheBalancePaysForAndAtTen) {
  struct Case {
    int balance, faceValue, expectedMax;
  };
  for (const Case& c : {Case{350, 100, 3}, Case{5000, 100, 10}, Case{99, 100, 0}, Case{0, 100, 0}, Case{1000, 0, 0},
                        Case{1000, 500, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.balance << "/" << c.faceValue);
    int count = 0;
    // Twenty presses are more than the limit of ten, so the count ends at the ceiling: 350 / 100
    // gives 3, 5000 / 100 would give 50 but stops at 10, and a face value of 0 allows none.
    for (int i = 0; i < 20; ++i) count = SelectExchangeCountPopup::PlusCount(count, c.balance, c.faceValue);
    EXPECT_EQ(count, c.expectedMax);
  }
}

// Members are built from top to bottom, and that order matters: Make needs root, Init needs parts,
// and the subscription needs popup and emitted. Destruction runs the other way, so the
// subscription ends before the vector its callback writes to.
struct CountPopupFixture : ::testing::Test {
  std::shared_ptr<kit::GameObject> root = std::make_shared<kit::GameObject>("SelectExchangeCountPopup");
  SelectExchangeCountPopup::Parts parts{Make<kit::Button>("ExchangeButton"),
                                        Make<kit::Button>("ExchangeCloseButton"),
                                        Make<kit::Button>("ExchangePlusButton"),
                                        Make<kit::Button>("ExchangeMinusButton"),
                                        Make<kit::UiText>("Desc"),
                                        Make<kit::UiText>("Count"),
                                        Make<kit::UiText>("ExchangeHint")};
  SelectExchangeCountPopup* popup = Init();
  std::vector<std::pair<int, int>> emitted;
  kit::Subscription sub = popup->OnExchange().Subscribe([this](const std::pair<int, int>& p) { emitted.push_back(p); });

  template <class T>
  T* Make(const std::string& name) {
    return root->CreateChild(name)->AddComponent<T>();
  }
  SelectExchangeCountPopup* Init() {
    auto* p = root->AddComponent<SelectExchangeCountPopup>(parts);
    p->Initialize();
    return p;
  }
};

TEST_F(CountPopupFixture, TwoUnitsOfFiveHundredSendOneThousandAndHide) {
  popup->Show(7, "Amazonギフト", 500, 1200);
  EXPECT_EQ(parts.desc->text, "Amazonギフト");
  EXPECT_EQ(parts.count->text, "0");
  // 1200 / 500 pays for two units, so the third press changes nothing. Minus and plus then go to 1
  // and back to 2.
  for (int i = 0; i < 3; ++i) parts.plusButton->Click();
  EXPECT_EQ(parts.count->text, "2");
  parts.minusButton->Click();
  parts.plusButton->Click();
  parts.exChangeButton->Click();
  ASSERT_EQ(emitted.size(), 1u);
  // The id given to Show comes out with points, not units: 2 * 500 = 1000.
  EXPECT_EQ(emitted[0], std::make_pair(7, 1000));
  EXPECT_FALSE(popup->IsShown());
}

// At a count of 0 the exchange button takes no tap (it would close the
// popup with no word); the hint says why nothing can be exchanged.
TEST_F(CountPopupFixture, ZeroBalanceSaysWhyAndTheExchangeButtonTakesNoTap) {
  popup->Show(7, "x", 100, 0);
  parts.plusButton->Click();
  parts.minusButton->Click();
  EXPECT_EQ(parts.count->text, "0");
  EXPECT_EQ(parts.hint->text, "ポイントが足りません（1口 100pt・いま 0pt）");
  EXPECT_TRUE(ui::HasDisabledStyle(parts.exChangeButton->gameObject()));
  // Click is called straight on the button, so this shows that the disabled state blocks the
  // exchange and is more than a look.
  parts.exChangeButton->Click();
  EXPECT_TRUE(emitted.empty());
  EXPECT_TRUE(popup->IsShown());
  parts.closeButton->Click();
  EXPECT_FALSE(popup->IsShown());
}

TEST_F(CountPopupFixture, APlusThatCannotAddSaysWhy) {
  popup->Show(7, "x", 100, 250);
  EXPECT_EQ(parts.hint->text, "「＋」で口数を選んでください");
  parts.plusButton->Click();
  EXPECT_EQ(parts.hint->text, "");
  EXPECT_FALSE(ui::HasDisabledStyle(parts.exChangeButton->gameObject()));
  // 250 / 100 allows two: the first of these presses reaches 2 and the other two cannot add, which
  // brings up the hint.
  for (int i = 0; i < 3; ++i) parts.plusButton->Click();
  EXPECT_EQ(parts.count->text, "2");
  EXPECT_EQ(parts.hint->text, "いまのポイントでは2口までです");
  // 5000 points would pay for 50 units, so the limit to name here is the ten per exchange and not
  // the balance.
  EXPECT_EQ(SelectExchangeCountPopup::HintText(10, 5000, 100, true), "一度に交換できるのは10口までです");
}

// The use cases against a recording presenter.
struct RecordingPresenter : IPsExchangePresenter {
  std::vector<std::string> messages;
  std::vector<ExchangeInfoDto> shown;
  // The tests use no negative balance, so -1 tells a presenter that was not called from one shown
  // 0 points.
  int shownPoint = -1;
  void ShowExchange(const std::vector<ExchangeInfoDto>& dto, int currentPoint) override {
    shown = dto;
    shownPoint = currentPoint;
  }
  void ShowNoLottery(const std::string& message) override { messages.push_back("no:" + message); }
  void ShowExchanged(const std::string& message) override { messages.push_back("ok:" + message); }
};

struct ExchangeUseCaseTest : ::testing::Test {
  // The body runs after show and exchange have been built from settings, so these must read the
  // settings when driven, not when constructed. The texts all differ, so a message proves which
  // platform's setting was used.
  ExchangeUseCaseTest() {
    ExchangeSettingsSO so;
    so.amazonId = 4;
    so.rakutenId = 6;
    so.paypayId = 5;
    so.amazonOutOfStockText = "amazon切れ";
    so.rakutenOutOfStockText = "rakuten切れ";
    so.paypayOutOfStockText = "paypay切れ";
    so.standardOutOfStockText = "標準";
    so.exchangedMessage = "と交換しました";
    settings.Initialize(so);
  }
  static qz::ExchangeInfoDetail::ExchangeInfoDetailResult Detail(int id, const std::string& name, int enable) {
    qz::ExchangeInfoDetail::ExchangeInfoDetailResult r;
    r.exchange_info_id = id;
    r.exchange_info_name = name;
    r.gift_face_value = 100;
    r.exchange_enable = enable;
    return r;
  }
  // Just the id is filled in, since a completed exchange is recognised by an id that the earlier
  // history lacks.
  static std::vector<qz::ExchangeHistory::ExchangeHistoryResult> History(std::vector<int> ids) {
    std::vector<qz::ExchangeHistory::ExchangeHistoryResult> rows(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) rows[i].id = ids[i];
    return rows;
  }
  static qz::ExchangeCode::ExchangeCodeResult Code(int exchange, const std::string& code) {
    qz::ExchangeCode::ExchangeCodeResult r;
    r.exchange_id = exchange;
    r.exchange_code = code;
    return r;
  }
  // Up to the exchange's own request: the detail (enabled) and the history before.
  void AnswerUpToTheExchange(const std::string& name, std::vector<int> before) {
    // Answer calls the waiting callback, and Frames lets the routine send its next request;
    // without those frames there would be no history callback to answer yet.
    client.exchangeInfoDetail.Answer(Detail(4, name, 1));
    runner.Frames();
    ASSERT_EQ(client.calls.back(), "SendExchangeHistory");
    client.exchangeHistory.Answer(History(std::move(before)));
    runner.Frames();
  }
  // Declared before the use cases, which are constructed from it and the members between; moving
  // show or exchange up would hand them members not yet built.
  FakePointSystem client;
  RoutineRunner runner;
  ExchangeSettings settings;
  QzpsUserEntity user;
  RecordingPresenter presenter;
  ClaimedRequests claims;
  ShowExchange show{client, settings, user, presenter};
  ExchangePoint exchange{client, client, claims, settings, user, presenter};
};

TEST_F(ExchangeUseCaseTest, ShowSendsTheThreeDetailsAtOnceAndPresentsThemInOrder) {
  user.SetPoint(350);
  auto done = runner.Start(show.Drive({}));
  // Checked before an answer has come, so no request waits for another.
  EXPECT_EQ(client.calls, (std::vector<std::string>{"SendExchangeInfoDetail 4", "SendExchangeInfoDetail 6",
                                                    "SendExchangeInfoDetail 5"}));
  // Answers in any order: each lands on its platform.
  auto amazon = std::move(client.exchangeInfoDetail.callbacks[0]);
  // Callbacks are taken out by index because Answer would serve them oldest first.
  auto rakuten = std::move(client.exchangeInfoDetail.callbacks[1]);
  auto paypay = std::move(client.exchangeInfoDetail.callbacks[2]);
  paypay(Detail(5, "PayPay", 0));
  amazon(Detail(4, "Amazon", 1));
  runner.Frames();
  // Two of three answers are in. The offers are presented when the last one arrives, in the order
  // of the requests and not of the answers.
  EXPECT_FALSE(done->has_value());
  rakuten(Detail(6, "楽天", 1));
  runner.Frames();
  ASSERT_EQ(presenter.shown.size(), 3u);
  EXPECT_EQ(presenter.shown[0].ExchangeInfoName, "Amazon");
  EXPECT_EQ(presenter.shown[1].ExchangeInfoName, "楽天");
  EXPECT_FALSE(presenter.shown[2].ExchangeEnable);
  EXPECT_EQ(presenter.shownPoint, 350);
}

TEST_F(ExchangeUseCaseTest, OutOfStockTextsByPlatformAndStandard) {
  user.SetPoint(1000);
  // 5 and 6 are ids from the settings and 99 is none of them, so it falls back to the standard
  // text.
  for (auto [id, expected] :
       {std::pair{5, "no:paypay切れ"}, std::pair{6, "no:rakuten切れ"}, std::pair{99, "no:標準"}}) {
    auto done = runner.Start(exchange.Drive(id, 100, {}));
    client.exchangeInfoDetail.Answer(Detail(id, "x", 0));
    runner.Frames();
    // value_or gives true while the routine is unfinished, so this passes just when it has ended
    // with false.
    EXPECT_EQ(done->value_or(true), false);
    EXPECT_EQ(presenter.messages.back(), expected);
  }
  EXPECT_TRUE(client.exchangePoint.callbacks.empty());
}

TEST_F(ExchangeUseCaseTest, ExchangeSucceedsWithRecordsAndReportsTheNameAndMessage) {
  user.SetPoint(200);
  auto done = runner.Start(exchange.Drive(4, 200, {}));
  AnswerUpToTheExchange("Amazonギフト", {});
  EXPECT_EQ(client.calls.back(), "SendExchangePoint 4 200");
  // Two units of 100 bring two records. Their content is left at the defaults: a list that is not
  // empty counts as success, and the name comes from the detail.
  client.exchangePoint.Answer(std::vector<qz::ExchangePoint::ExchangePointResult>(2));
  runner.Frames();
  EXPECT_EQ(done->value_or(false), true);
  EXPECT_EQ(presenter.messages.back(), "ok:Amazonギフト\nと交換しました");
}

TEST_F(ExchangeUseCaseTest, NoRecordsIsOutOfStockAndTooLittleBalanceEndsSilently) {
  user.SetPoint(100);
  auto empty = runner.Start(exchange.Drive(4, 100, {}));
  AnswerUpToTheExchange("A", {});
  // An answer without records counts as out of stock, even though the detail said the offer was
  // enabled.
  client.exchangePoint.Answer(std::vector<qz::ExchangePoint::ExchangePointResult>{});
  runner.Frames();
  EXPECT_EQ(empty->value_or(true), false);
  EXPECT_EQ(presenter.messages.back(), "no:amazon切れ");

  presenter.messages.clear();
  auto poor = runner.Start(exchange.Drive(4, 200, {}));
  client.exchangeInfoDetail.Answer(Detail(4, "A", 1));
  runner.Frames();
  EXPECT_EQ(poor->value_or(true), false);
  EXPECT_TRUE(presenter.messages.empty());
  EXPECT_TRUE(client.exchangePoint.callbacks.empty());
}

// A lost answer: never sent again, never offered for a retry (claimed), and
// settled from the exchange history.
TEST_F(ExchangeUseCaseTest, ALostAnswerIsSettledFromTheHistoryNeverSentAgain) {
  struct Case {
    const char* name;
    std::vector<int> after;  // the history after the loss (before: {7})
    bool exchanged;
    const char* message;
  };
  const Case cases[] = {
      {"went through", {7, 9}, true, "ok:Amazonギフト\nと交換しました\nギフトコード CODE-9"},
      {"did not happen", {7}, false, "no:交換は完了していません（ポイントは使われていません）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.calls.clear();
    presenter.messages.clear();
    user.SetPoint(300);
    auto done = runner.Start(exchange.Drive(4, 100, {}));
    AnswerUpToTheExchange("Amazonギフト", {7});
    ASSERT_EQ(client.calls.back(), "SendExchangePoint 4 100");
    EXPECT_EQ(claims.Count(), 1u);
    client.exchangePoint.callbacks.clear();  // its answer never comes
    // The error is tied to the claim by its request, so LastRequest must still be the exchange's
    // here. True means that the claim took the error.
    EXPECT_TRUE(claims.Settle(qz::Shared::PSRequestError(client.LastRequest(), "Connection died", 0)));
    runner.Frames();
    ASSERT_EQ(client.calls.back(), "SendExchangeHistory");
    // The two histories are compared: {7} before and {7, 9} after leave 9 as the new exchange,
    // whose code is then fetched; {7} again means that nothing was exchanged.
    client.exchangeHistory.Answer(History(c.after));
    runner.Frames();
    if (c.exchanged) {
      ASSERT_EQ(client.calls.back(), "SendExchangeCode");
      client.exchangeCode.Answer(std::vector{Code(7, "CODE-7"), Code(9, "CODE-9")});
      runner.Frames();
    }
    // The fallback is the opposite of the expected result, so an unfinished routine fails the
    // check.
    EXPECT_EQ(done->value_or(!c.exchanged), c.exchanged);
    ASSERT_FALSE(presenter.messages.empty());
    EXPECT_EQ(presenter.messages.back(), c.message);
    EXPECT_EQ(std::count(client.calls.begin(), client.calls.end(), "SendExchangePoint 4 100"), 1);
    EXPECT_TRUE(client.retried.empty());
    EXPECT_EQ(claims.Count(), 0u);
  }
}

TEST_F(ExchangeUseCaseTest, ARefusedExchangeIsToldAndTheScreenGoesOn) {
  user.SetPoint(300);
  auto done = runner.Start(exchange.Drive(4, 100, {}));
  AnswerUpToTheExchange("A", {});
  EXPECT_TRUE(claims.Settle(qz::Shared::PointSystemError(static_cast<qz::Shared::PointSystemErrorCode>(41),
                                                          client.LastRequest())));
  runner.Frames();
  EXPECT_EQ(done->value_or(true), false);
  EXPECT_EQ(presenter.messages.back(), "no:交換の内容が正しくないため、交換できませんでした。");

  // An unknown user (22) is not the exchange's to tell: the popup quits.
  auto unknown = runner.Start(exchange.Drive(4, 100, {}));
  AnswerUpToTheExchange("A", {});
  // False leaves the error for others to handle, yet the claim is gone afterwards, as the count of
  // 0 shows.
  EXPECT_FALSE(claims.Settle(qz::Shared::PointSystemError(qz::Shared::PointSystemErrorCode::NotFoundData,
                                                           client.LastRequest())));
  EXPECT_EQ(claims.Count(), 0u);
}

}  // namespace
}  // namespace zorbel::screens
