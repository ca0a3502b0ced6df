// The start-up consent decision: the region check and its dialog, the
// consent platform, the stored decision, the URL switch and the settings
// controls, with tools and a region check of the test's own.
#include <gtest/gtest.h>

#include "support/hostile_answers.h"

#include "analytics/scene_fixture.h"
#include "consent/cmp/cmp_native_prefs.h"
#include "consent/cmp/cmp_service.h"
#include "consent/launcher.h"
#include "consent/privacy_tracking_consent.h"
#include "consent/privacy_tracking_consent_prefs.h"
#include "consent/settings/approve_tracking_button.h"
#include "consent/settings/cmp_button.h"
#include "consent/url_parameter_handler.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel {
namespace {

using Prefs = PrivacyTrackingConsentPrefs;

// A tool that records its switches (none for a start without a decision).
class FakeTool : public IPrivacyTrackingTool {
 public:
  explicit FakeTool(std::string name) : _name(std::move(name)) {}
  // Start-up calls go into inits, while OptIn and OptOut change only the current state, so a test
  // can tell how a tool was started from how it was switched later.
  kit::Task<> Init(bool isOptIn) override {
    inits.push_back(isOptIn);
    _optedIn = isOptIn;
    co_return;
  }
  // Leaves _optedIn unset, which lets a test tell an undecided tool from one that was opted out.
  kit::Task<> InitUndecided() override {
    inits.push_back(std::nullopt);
    co_return;
  }
  void OptIn() override { _optedIn = true; }
  void OptOut() override { _optedIn = false; }
  std::string Name() const override { return _name; }
  std::optional<bool> OptedIn() const override { return _optedIn; }
  // One entry for each start, so a tool started twice, or not at all, shows in the size.
  std::vector<std::optional<bool>> inits;

 private:
  std::string _name;
  std::optional<bool> _optedIn;
};

// A dialog that answers as the test says.
class FakeDialog : public IDialog {
 public:
  void SetText(const std::string& m, const std::string& d) override {
    message = m;
    developer = d;
  }
  kit::Task<bool> WaitConsent() override { co_return agree; }
  std::string message, developer;
  bool agree = true;
};

// Has no form to show: both calls finish at once, and the player's answer is whatever FakeStatus
// holds at that time.
class FakeCmp : public ICmp {
 public:
  kit::Task<> ShowCmp() override { co_return; }
  kit::Task<> ShowForExistingUser() override {
    ++shownForExistingUser;
    co_return;
  }
  int shownForExistingUser = 0;
};

// The status is read at each call, so a test changes the platform's answer by assigning the field.
class FakeStatus : public ICmpStatusChecker {
 public:
  CmpStatus GetStatus() override { return status; }
  CmpStatus status = CmpStatus::OutOfScope;
};

// Builds the real consent objects around the fakes. A test sets regionAnswer, dialog.agree,
// status, tcString or query first, then calls Launch and reads the tools' inits and the stored
// preferences. The callbacks capture the fixture and read its fields when they run, so changing a
// field between two launches is enough.
class ConsentTest : public ::testing::Test, public testing::SceneFixture {
 public:
  ConsentTest() {
    owner = scene->CreateObject("Owner");
    // The first list is started during the launch; attribution, in the second, waits for
    // LazyInitialize.
    consent = std::make_unique<PrivacyTrackingConsent>(PrivacyTrackingConsent::Parts{
        {&social, &analytics, &mediation},
        {&attribution},
        PrivacyTrackingDeveloperInfo("Studio", "example.com", "https://p.example", "https://t.example"),
        [this]() -> IDialog* {
          ++dialogsShown;
          return &dialog;
        },
        [this](const std::string& url, long timeoutMs, std::function<void(std::optional<std::string>)> done) {
          requested.push_back(url);
          EXPECT_EQ(timeoutMs, 3000);
          // Answers inside the request call itself; an empty optional plays the failed check.
          done(regionAnswer);
        },
        &owner->Routines()});
    cmpService = std::make_unique<CmpService>(cmp, status, owner->Routines());
    // Only the TC string comes from the fixture; a read of another key gets the caller's default.
    CmpNativePrefs::SetReader([this](const std::string& key, const std::string& def) {
      return key == CmpNativePrefs::kTcStringKey ? tcString : def;
    });
    UrlParameterHandler::SetQuerySource([this] { return query; });
  }
  ~ConsentTest() override {
    // Both hooks are static and capture this fixture, so they are cleared before it goes;
    // otherwise a later call would reach a destroyed object.
    CmpNativePrefs::SetReader(nullptr);
    UrlParameterHandler::SetQuerySource(nullptr);
  }

  // Runs the launch sequence to its end.
  void Launch() {
    // Kept, as the run keeps it: it listens for the platform's later answers.
    launcher = std::make_unique<Launcher>(att, *consent, *cmpService);
    bool done = false;
    launcher->Initialize(*owner, [&done] { done = true; });
    // The limit of 300 steps turns a launch that never finishes into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 300 && !done; ++i) Step();
    ASSERT_TRUE(done);
  }
  using Inits = std::vector<std::optional<bool>>;
  // Collects how the three launch-time tools were started, in list order. A tool that was not
  // started adds nothing, so the result is also too short for the caller's comparison with three
  // entries.
  Inits StartUpInits() const {
    Inits all;
    for (const FakeTool* t : {&social, &analytics, &mediation}) {
      EXPECT_EQ(t->inits.size(), 1u) << t->Name();
      if (!t->inits.empty()) all.push_back(t->inits[0]);
    }
    return all;
  }

  // Answers no at once. The default region answer still ends in an opt-in, so the tests' opt-ins
  // do not depend on this reply.
  class NoAtt : public IAtt {
    kit::Task<bool> ShowAtt() override { co_return false; }
  } att;
  FakeTool social{"social"}, analytics{"analytics"}, mediation{"mediation"}, attribution{"attribution"};
  FakeDialog dialog;
  FakeCmp cmp;
  FakeStatus status;
  kit::GameObject* owner = nullptr;
  // Declared after the fakes and therefore destroyed before them, since it holds pointers to the
  // tools. The launcher, built on the consent and the service, is declared last and goes first.
  std::unique_ptr<PrivacyTrackingConsent> consent;
  std::unique_ptr<CmpService> cmpService;
  std::unique_ptr<Launcher> launcher;
  // The empty message means that no dialog is needed: a launch that leaves this default opts the
  // tools in.
  std::optional<std::string> regionAnswer = std::string(R"({"country_code":"JP","message":""})");
  std::vector<std::string> requested;
  int dialogsShown = 0;
  std::string tcString;
  std::string query;
};

TEST_F(ConsentTest, RegionAnswersDecideTheFirstStart) {
  // In the first row the player refuses: one dialog, three tools started with false, 0 stored and
  // the dialog marked as shown. An empty message stores 1 but leaves that mark unset. The long
  // message has (4 << 10) + 1 = 4097 letters; it and the nested answer set agree to true, so a
  // dialog shown by mistake would appear as an opt-in.
  struct Case {
    const char* name;
    std::optional<std::string> answer;
    bool agree;
    int dialogs;
    std::optional<bool> optIn;  // none: every tool undecided
    int storedApproval;  // -1: nothing stored
    bool dialogShown;
  } cases[] = {
      {"a message, disagree", std::string(R"({"message":"%D_NAME% asks. %P_LINK%"})"), false, 1, false, 0, true},
      {"a message, agree", std::string(R"({"message":"Agree?"})"), true, 1, true, 1, true},
      {"an empty message", std::string(R"({"message":""})"), false, 0, true, 1, false},
      {"a blank message", std::string(R"({"message":" \t\n"})"), false, 0, true, 1, false},
      {"no message member", std::string(R"({"country_code":"FR"})"), false, 0, true, 1, false},
      {"a failed check", std::nullopt, false, 0, std::nullopt, -1, false},
      {"an answer that is not JSON", std::string("<html>captive portal</html>"), false, 0, std::nullopt, -1, false},
      // No dialog can show it, and a cut consent text asks agreement to
      // what the player did not read: a failed check.
      {"a message past the limit", R"({"message":")" + std::string((4u << 10) + 1, 'a') + R"("})", true, 0,
       std::nullopt, -1, false},
      {"an answer nested too deeply", kit::testing::NestedJson(100000, R"({"message":"Agree?"})"), true, 0,
       std::nullopt, -1, false},
  };
  for (const Case& c : cases) {
    // Without a fresh store the decision of the row before would be used and the region never
    // asked.
    kit::PlayerPrefs::UseInMemory();
    // The same fakes serve each row, and StartUpInits expects exactly one entry per tool.
    for (FakeTool* t : {&social, &analytics, &mediation, &attribution}) t->inits.clear();
    dialogsShown = 0;
    regionAnswer = c.answer;
    dialog.agree = c.agree;
    Launch();
    EXPECT_EQ(dialogsShown, c.dialogs) << c.name;
    // The parentheses matter: this is three copies of the expected value, one for each launch-time
    // tool.
    EXPECT_EQ(StartUpInits(), Inits(3, c.optIn)) << c.name;
    EXPECT_EQ(consent->Undecided(), !c.optIn.has_value()) << c.name;
    // The key is looked up first because a stored 0 is a refusal, while a missing key means no
    // decision; -1 keeps the two apart.
    EXPECT_EQ(kit::PlayerPrefs::HasKey(Prefs::kTrackingApprovedKey)
                  ? kit::PlayerPrefs::GetInt(Prefs::kTrackingApprovedKey)
                  : -1,
              c.storedApproval)
        << c.name;
    EXPECT_EQ(Prefs::ConsentDialogShown(), c.dialogShown) << c.name;
    EXPECT_TRUE(attribution.inits.empty()) << "the lazy tool waits for LazyInitialize";
  }
}

// A failed check is no consent: the run tracks nothing (the lazy tool too)
// and, with nothing stored, the next start asks the region again.
TEST_F(ConsentTest, AFailedRegionCheckLeavesTheRunUndecidedAndTheNextStartAsksAgain) {
  regionAnswer = std::nullopt;
  Launch();
  EXPECT_EQ(StartUpInits(), Inits(3, std::nullopt));
  owner->Routines().Start(consent->LazyInitialize());
  Step();
  EXPECT_EQ(attribution.inits, Inits({std::nullopt}));
  for (FakeTool* t : {&social, &analytics, &mediation, &attribution}) EXPECT_EQ(t->OptedIn(), std::nullopt);
  EXPECT_FALSE(kit::PlayerPrefs::HasKey(Prefs::kTrackingApprovedKey));

  // The tools' records are cleared but the preferences are kept, so the second launch asks again
  // only because the first stored nothing.
  for (FakeTool* t : {&social, &analytics, &mediation, &attribution}) t->inits.clear();
  regionAnswer = R"({"message":"Agree?"})";
  dialog.agree = false;
  Launch();
  // The list is not cleared between the launches: one request came from each.
  EXPECT_EQ(requested.size(), 2u);
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(StartUpInits(), Inits(3, false));
  EXPECT_FALSE(consent->Undecided());
}

TEST_F(ConsentTest, TheDialogGetsTheMessageWithTheDevelopersValuesAndTheLinks) {
  // The name appears twice to show that each occurrence is replaced, not just the first.
  regionAnswer = R"({"message":"%D_NAME%: %T_LINK% and %P_LINK%, %D_NAME%"})";
  Launch();
  EXPECT_EQ(dialog.message, "Studio: https://t.example and https://p.example, Studio");
  EXPECT_NE(dialog.developer.find("<link=https://t.example>"), std::string::npos);
  EXPECT_NE(dialog.developer.find("<b>Studio</b>"), std::string::npos);
  ASSERT_EQ(requested.size(), 1u);
  // rfind with position 0 tests for a prefix; the value after nocache= is left open.
  EXPECT_EQ(requested[0].rfind("https://example.com/apps/tracking/?nocache=", 0), 0u) << requested[0];
}

TEST_F(ConsentTest, AStoredDecisionIsUsedWithoutARegionCheck) {
  // The fixture's default region answer would opt the tools in, so starts with false can only come
  // from this stored refusal.
  Prefs::DisapproveTracking();
  Prefs::ActivateConsentDialogShown();
  Launch();
  EXPECT_TRUE(requested.empty());
  EXPECT_EQ(StartUpInits(), Inits(3, false));
}

TEST_F(ConsentTest, AConsentPlatformDecisionIsStoredBeforeTheConsentStep) {
  tcString = "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA";
  status.status = CmpStatus::Consent;
  // This answer would raise a dialog if the region were asked, so zero dialogs and no request show
  // that the platform's decision came first.
  regionAnswer = R"({"message":"Agree?"})";
  Launch();
  EXPECT_TRUE(Prefs::TrackingApproved());
  EXPECT_TRUE(Prefs::ConsentDialogShown());
  EXPECT_TRUE(requested.empty()) << "the stored value decides";
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(StartUpInits(), Inits(3, true));

  // Drops the approval stored by the first launch, so that the rejection is judged on its own.
  kit::PlayerPrefs::UseInMemory();
  for (FakeTool* t : {&social, &analytics, &mediation}) t->inits.clear();
  status.status = CmpStatus::Rejection;
  Launch();
  EXPECT_FALSE(Prefs::TrackingApproved());
  EXPECT_EQ(StartUpInits(), Inits(3, false));
}

TEST_F(ConsentTest, TheConsentPlatformsLaterAnswerSwitchesEveryTool) {
  Launch();
  owner->Routines().Start(consent->LazyInitialize());
  Step();
  EXPECT_EQ(attribution.inits, Inits{true});
  // Set before the form is opened, because the fake form closes at once and the status is then
  // read.
  status.status = CmpStatus::Rejection;
  cmpService->ShowForExistingUser();
  Step(2);
  EXPECT_EQ(cmp.shownForExistingUser, 1);
  EXPECT_FALSE(Prefs::TrackingApproved());
  // Includes attribution, which was started separately: a later answer reaches both lists of
  // tools.
  for (FakeTool* t : {&social, &analytics, &mediation, &attribution}) EXPECT_EQ(t->OptedIn(), false) << t->Name();
  status.status = CmpStatus::Consent;
  cmpService->ShowForExistingUser();
  Step(2);
  EXPECT_TRUE(Prefs::TrackingApproved());
  for (FakeTool* t : {&social, &analytics, &mediation, &attribution}) EXPECT_EQ(t->OptedIn(), true) << t->Name();
}

TEST_F(ConsentTest, TheOpeningUrlsOptoutSwitch) {
  // The switch is an opt-out, so optout=1 stores 0 and optout=0 stores 1. Just those exact values
  // count: 01 and yes store nothing. When the name is repeated the last one wins, so
  // optout=1&optout=0 stores 1.
  struct Case {
    const char* query;
    int approved;  // -1: nothing stored
  } cases[] = {{"a=1&optout=1", 0}, {"optout=0", 1},     {"optout=yes", -1},        {"optout=", -1},
               {"optout=01", -1},    {"optout=1%0A", -1}, {"optout=\x1b[2J1", -1}, {"optout", -1},
               {"optout=1=2", -1},   {"optout=1&optout=0", 1}, {"", -1}, {"   ", -1}, {"a=1", -1}};
  for (const Case& c : cases) {
    kit::PlayerPrefs::UseInMemory();
    query = c.query;
    auto* handler = scene->CreateObject("UrlParameterHandler")->AddComponent<UrlParameterHandler>();
    handler->CheckUrlParameter();
    EXPECT_EQ(kit::PlayerPrefs::HasKey(Prefs::kTrackingApprovedKey)
                  ? kit::PlayerPrefs::GetInt(Prefs::kTrackingApprovedKey)
                  : -1,
              c.approved)
        << c.query;
    EXPECT_EQ(Prefs::ConsentDialogShown(), c.approved != -1) << c.query;
    // Removes this row's handler, with a step for the removal to take effect, before the next row
    // creates its own.
    kit::SceneManager::Main().Destroy(&handler->gameObject());
    Step();
  }
}

TEST_F(ConsentTest, AnOptoutValueThatMeansNothingIsLoggedShortAndEscaped) {
  // The escape sequence is 4 bytes and the letters 200, which makes the 204 in the message. The
  // log keeps the first 32 bytes: those 4, written escaped, and 28 letters.
  query = "optout=" + std::string("\x1b[2J") + std::string(200, 'A');
  kit::log::ScopedCapture log;
  scene->CreateObject("UrlParameterHandler")->AddComponent<UrlParameterHandler>()->CheckUrlParameter();
  EXPECT_TRUE(log.Contains("optout=\\x1B[2J" + std::string(28, 'A') + "... (204 bytes) is neither 0 nor 1"));
  // A run of 29 letters would mean that the cut came later than 32 bytes.
  EXPECT_FALSE(log.Contains(std::string(29, 'A')));
  EXPECT_FALSE(Prefs::ConsentDialogShown());
}

TEST_F(ConsentTest, TheUrlIsCheckedAgainWhenTheAppComesBack) {
  scene->CreateObject("UrlParameterHandler")->AddComponent<UrlParameterHandler>();
  // Set after the component exists, so the switch can only be picked up by a later check.
  query = "optout=1";
  // Going into the pause does not read the URL: approval still has its default of true, and only
  // the return stores the refusal.
  kit::AppLifecycle::SetPaused(true);
  EXPECT_TRUE(Prefs::TrackingApproved());
  kit::AppLifecycle::SetPaused(false);
  EXPECT_FALSE(Prefs::TrackingApproved());
}

TEST_F(ConsentTest, TheSettingsToggleShowsOnlyAfterADecisionAndWithoutATcString) {
  kit::GameObject* toggle = scene->CreateObject("Toggle");
  kit::GameObject* on = toggle->CreateChild("On");
  kit::GameObject* off = toggle->CreateChild("Off");
  auto* button = toggle->AddComponent<kit::Button>();
  auto* control = toggle->AddComponent<ApproveTrackingButton>(*on, *off, *toggle, *button);
  Step();
  EXPECT_FALSE(toggle->ActiveSelf()) << "no decision yet";
  Prefs::ActivateConsentDialogShown();
  // The stored flag changed behind the control's back, so it has to be told to read it again.
  control->Redraw();
  EXPECT_TRUE(toggle->ActiveSelf());
  // No approval value has been stored, and the default counts as approved.
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());

  control->OnClick();
  EXPECT_FALSE(Prefs::TrackingApproved());
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  EXPECT_EQ(social.OptedIn(), false);
  // The click reaches the lazy tool as well, although LazyInitialize has not run here.
  EXPECT_EQ(attribution.OptedIn(), false);
  control->OnClick();
  EXPECT_TRUE(Prefs::TrackingApproved());
  EXPECT_EQ(social.OptedIn(), true);

  tcString = "CP";
  kit::AppLifecycle::SetPaused(true);
  EXPECT_FALSE(toggle->ActiveSelf()) << "a TC string hides it, seen at the next pause";
  // Ends the pause so that the app does not stay paused after the test.
  kit::AppLifecycle::SetPaused(false);
}

TEST_F(ConsentTest, TheConsentPlatformsButtonShowsOnlyWithATcStringAndOpensTheForm) {
  kit::GameObject* contents = scene->CreateObject("CmpContents");
  auto* button = contents->AddComponent<kit::Button>();
  auto* control = contents->AddComponent<CmpButton>(*contents, *button);
  Step();
  EXPECT_FALSE(contents->ActiveSelf());
  // The surrounding spaces do not make the string count as empty.
  tcString = " CPXx ";
  control->Refresh();
  EXPECT_TRUE(contents->ActiveSelf());
  control->OnClick();
  Step(2);
  EXPECT_EQ(cmp.shownForExistingUser, 1);
}

TEST_F(ConsentTest, SettingsControlsWithoutAControllerLogTheirErrorAndChangeNothing) {
  // The controls are built without being handed a service, so destroying both beforehand leaves
  // them none to find.
  cmpService.reset();
  consent.reset();
  kit::GameObject* obj = scene->CreateObject("Controls");
  auto* button = obj->AddComponent<kit::Button>();
  auto* cmpControl = obj->AddComponent<CmpButton>(*obj, *button);
  auto* toggle = obj->AddComponent<ApproveTrackingButton>(*obj, *obj, *obj, *button);
  kit::log::ScopedCapture log;
  cmpControl->OnClick();
  toggle->OnClick();
  EXPECT_TRUE(log.Contains("CmpService is null"));
  EXPECT_TRUE(log.Contains("PrivacyTrackingConsent is null"));
  // A working toggle would have turned the default approval into a refusal, so true shows that the
  // click stored nothing.
  EXPECT_TRUE(Prefs::TrackingApproved());
}

}  // namespace
}  // namespace zorbel
