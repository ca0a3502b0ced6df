/*
 * Runs the point exchange from the brand buttons to the popup with the result. A test opens the
 * panel through the menu callback, taps a brand, steps frames until the scripted client has
 * answered, then checks the calls made and which popup is shown. Some tests publish an answer
 * directly through ExchangeInfo, to reach states that a tap cannot produce. The rule of at least
 * 100 points is checked both on the buttons and on the error popup.
 */
#include <gtest/gtest.h>

#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "points_ui_fixture.h"
#include "pointsystem/ingame/view/points/exchange_popup_check_view.h"
#include "pointsystem/ingame/view/points/point_change_popup_view.h"

namespace zorbel {
namespace {

using testing::PointsUiFixture;

constexpr const char* kBrandButtons[] = {"ExchangeButton_Amazon", "ExchangeButton_PayPay", "ExchangeButton_Rakuten"};

// Gives false if the object has no popup component. The object itself must exist, as Find's result
// is used unchecked.
bool Shown(PointsUiFixture& f, const std::string& popup) {
  auto* view = f.Find(popup)->GetComponent<BasePopupView>();
  return view && view->IsShown();
}

void OpenExchange(PointsUiFixture& f) {
  f.menu.openExchange();
  f.Seconds(1.2);  // panel, header and close button are in place
}

TEST(PointChangePopupView, BrandButtonsNeedAHundredPointsWhenMadeAndEachTimeShown) {
  struct Case {
    int balance;
    bool enabled;
  };
  // The two balances on either side of the limit: 99 is refused, 100 is enough.
  for (Case c : {Case{99, false}, Case{100, true}}) {
    PointsUiFixture f(c.balance);
    auto* popup = f.View<PointChangePopupView>();
    EXPECT_EQ(popup->ExchangeButtonsEnabled(), c.enabled) << c.balance << " when made";
    OpenExchange(f);
    for (const char* name : kBrandButtons) {
      // Checks the button's own flag and also the list of tappable nodes, since a tap goes by that
      // list.
      EXPECT_EQ(f.Find(name)->GetComponent<kit::Button>()->interactable, c.enabled) << name << " at " << c.balance;
      EXPECT_EQ(f.Node(name) != nullptr, c.enabled) << name << " at " << c.balance;
    }
  }

  // A new balance counts from the next opening.
  PointsUiFixture f(99);
  OpenExchange(f);
  // The panel stays open here, so its buttons keep the state they were given at 99 points.
  f.SetBalance(100);
  EXPECT_FALSE(f.View<PointChangePopupView>()->ExchangeButtonsEnabled());
  ASSERT_TRUE(f.Tap("PointChangePopupCloseButton"));
  f.Seconds(0.5);
  EXPECT_FALSE(Shown(f, "PointChangePopup"));
  // Opening again evaluates the balance of 100, and the tap now finds its button.
  OpenExchange(f);
  EXPECT_TRUE(f.Tap("ExchangeButton_Amazon"));
}

TEST(PointChangePopupView, HeaderAndCloseButtonArriveAfterThePanelAndLeaveWithIt) {
  PointsUiFixture f(100);
  kit::GameObject* header = f.Find("PointChangeHeader");
  f.menu.openExchange();
  // Still before the 0.8 s at which header and close button appear; the next wait brings the total
  // to 1.2 s.
  f.Seconds(0.5);
  EXPECT_EQ(header->transform.localScale.x, 0.0f);
  EXPECT_EQ(f.Node("PointChangePopupCloseButton"), nullptr) << "not before 0.8 s";
  f.Seconds(0.7);
  EXPECT_EQ(header->transform.localScale.x, 1.0f);
  EXPECT_NEAR(header->Rect().anchoredPosition.y, PointChangePopupView::kHeaderShownY, 0.01);
  EXPECT_NE(f.Node("PointChangePopupCloseButton"), nullptr);

  f.View<PointChangePopupView>()->Close();
  // The header has to be back at its hidden position and scaled to zero, or part of it would
  // remain visible after the panel has gone.
  f.Seconds(0.4);
  EXPECT_FALSE(Shown(f, "PointChangePopup"));
  EXPECT_NEAR(header->Rect().anchoredPosition.y, PointChangePopupView::kHeaderHiddenY, 0.01);
  EXPECT_EQ(header->transform.localScale.x, 0.0f) << "nothing of the header stays on the board";
}

TEST(PointChangePopupView, ExchangeShowsTheGiftCodeThatCanBeCopied) {
  PointsUiFixture f(150);
  OpenExchange(f);
  ASSERT_TRUE(f.Tap("ExchangeButton_Amazon"));
  f.Step(3);
  // The order matters: the offer and the history are read before the exchange is sent, and the
  // second "register" fetches the balance afterwards. The first one belongs to the start-up, which
  // puts exchange_detail at index 1.
  EXPECT_EQ(f.client.Ops(), (std::vector<std::string>{"register", "exchange_detail", "exchange_history",
                                                      "exchange_point", "register"}));
  EXPECT_EQ(f.client.calls[1].id, 2) << "production id of Amazon";
  f.Seconds(0.7);
  EXPECT_TRUE(Shown(f, "ExchangeSuccessPopup"));
  EXPECT_FALSE(Shown(f, "ExchangeFailedPopup"));
  EXPECT_FALSE(Shown(f, "ExchangeErrorPopup"));
  EXPECT_EQ(f.Find("CodeText")->GetComponent<kit::UiText>()->text, "CODE-1");

  ASSERT_TRUE(f.Tap("ExchangeSuccessCopyButton"));
  EXPECT_EQ(f.platform.ClipboardText(), "CODE-1");
  // 150 points less the 100 exchanged.
  EXPECT_EQ(f.Find("BalanceText")->GetComponent<kit::UiText>()->text, "50pt") << "balance refreshed";
}

TEST(PointChangePopupView, RefusedExchangeShowsTheFailurePopup) {
  PointsUiFixture f(150);
  // The exchange request is still answered, but without a code, which has to lead to the failure
  // popup.
  f.client.exchangeGivesCodes = false;
  OpenExchange(f);
  ASSERT_TRUE(f.Tap("ExchangeButton_Rakuten"));
  f.Seconds(0.7);
  EXPECT_TRUE(Shown(f, "ExchangeFailedPopup"));
  EXPECT_FALSE(Shown(f, "ExchangeSuccessPopup"));
  // One registration from the start-up and one after the refused exchange.
  EXPECT_EQ(f.client.Count("register"), 2) << "the balance is refreshed all the same";
}

TEST(PointChangePopupView, UnavailableOfferOpensTheErrorPopupOnlyForAHundredPointsOrMore) {
  PointsUiFixture f(150);
  // The offer itself is reported as unavailable, so the flow ends before exchange_point is sent
  // and the panel stays open beneath the error.
  f.client.exchangeEnable = 0;
  OpenExchange(f);
  ASSERT_TRUE(f.Tap("ExchangeButton_Amazon"));
  f.Seconds(0.7);
  EXPECT_EQ(f.client.Count("exchange_point"), 0);
  EXPECT_TRUE(Shown(f, "ExchangeErrorPopup"));
  EXPECT_TRUE(Shown(f, "PointChangePopup"));

  PointsUiFixture poor(50);
  OpenExchange(poor);
  // Published directly, because with 50 points no brand button can be tapped.
  poor.installer->ExchangeInfo().EnableExchange(false);
  poor.Seconds(0.7);
  EXPECT_FALSE(Shown(poor, "ExchangeErrorPopup"));
}

TEST(PointChangePopupView, LateAnswerAfterClosingDoesNotReopenThePopup) {
  PointsUiFixture f(150);
  OpenExchange(f);
  f.View<PointChangePopupView>()->Close();
  f.Seconds(0.5);
  // Plays the part of an answer that arrives after the player has closed the panel.
  f.installer->ExchangeInfo().EnableExchange(true);
  f.Seconds(0.7);
  EXPECT_FALSE(Shown(f, "PointChangePopup"));
}

TEST(PointChangePopupView, HiddenPayPayLeavesTheOtherBrandsWorking) {
  PointsUiFixture f(150, R"({"hide_paypay": true})");
  OpenExchange(f);
  EXPECT_FALSE(f.Find("ExchangeFrame_PayPay")->ActiveSelf());
  EXPECT_EQ(f.Node("ExchangeButton_PayPay"), nullptr);
  ASSERT_TRUE(f.Tap("ExchangeButton_Rakuten"));
  f.Step(3);
  // Rakuten keeps its own id with PayPay hidden; the ids do not shift with the visible buttons.
  EXPECT_EQ(f.client.calls[1].id, 3) << "production id of Rakuten";
  EXPECT_EQ(f.client.Count("exchange_point"), 1);

  PointsUiFixture shown(150);
  EXPECT_TRUE(shown.Find("ExchangeFrame_PayPay")->ActiveSelf());
}

}  // namespace
}  // namespace zorbel
