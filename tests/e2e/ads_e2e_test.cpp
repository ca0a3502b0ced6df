// The adverts as a player meets them: the game headless against a
// zorbel-server, each run with the local SDK's settings of its case.
#include "e2e/point_system_e2e.h"
#include "support/fault_proxy.h"

namespace zorbel::e2e {
namespace {

class AdsE2e : public ::testing::Test {
 public:
  // Starts the server (its settings sheet patched by `sheet`) and the game
  // with the --ads file `ads` (none when null) and `extra` options.
  // `watch` sees every state on the way to "Main"; `proxied` puts a fault
  // proxy between the game and the server (`onProxy` sets its faults).
  void Start(const json& ads, std::vector<std::string> extra = {}, const json& sheet = json::object(),
             bool proxied = false) {
    fs::path seed = CopySeed(dir.path);
    UpdateSettingsSheets(seed, sheet);
    server = std::make_unique<ServerProcess>(dir.path / "server.sqlite", seed);
    ASSERT_TRUE(server->Ready());
    if (!ads.is_null()) {
      WriteJson(dir.path / "ads.json", ads);
      extra.insert(extra.end(), {"--ads", (dir.path / "ads.json").string()});
    }
    if (proxied) proxy = std::make_unique<kit::testing::FaultProxy>(server->Port());
    if (proxy && onProxy) onProxy(*proxy);
    game = std::make_unique<GameProcess>(dir.path / "data", proxy ? proxy->Url("/") : server->Url(), extra);
    ASSERT_TRUE(game->WaitFor([this](const json& s) {
      if (watch) watch(s);
      return s.value("scenes", json::array()) == json::array({"Main"});
    }));
    ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["mediation"] == "initialised"; }));
    game->Step(90);  // the adverts load
  }
  json Ads() { return game->State()["ads"]; }
  int Hammers() { return game->State()["puzzle"]["items"]["Hammer"].get<int>(); }
  bool ShopOpen() {
    json popups = game->State()["popups"];
    return std::find(popups.begin(), popups.end(), "ItemShopPopup") != popups.end();
  }
  // Opens the hammer's shop and asks for its video.
  void WatchShopVideo() {
    ASSERT_TRUE(game->Click("HammerShopButton"));
    game->Step(40);
    ASSERT_TRUE(game->Click("ItemShopRewardButton"));
    game->Step(2);
  }

  void NotTheFirstLaunch() {
    kit::testing::ChildProcess prefs({ZORBEL_EXE, "prefs", "set", "IsFirstLaunch", "1", "--type", "int", "--data-dir",
                                      (dir.path / "data").string()});
    ASSERT_EQ(prefs.Wait(), 0);
  }

  TestDir dir;
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<kit::testing::FaultProxy> proxy;
  std::unique_ptr<GameProcess> game;
  std::function<void(const json&)> watch;
  std::function<void(kit::testing::FaultProxy&)> onProxy;
};

TEST_F(AdsE2e, TheItemShopsVideoStopsTheGameAndGrantsTheItemAfterItsCountdown) {
  Start(nullptr);
  EXPECT_TRUE(Ads()["banner"]) << "the footer banner is up";
  const int before = Hammers();
  WatchShopVideo();
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["fullscreen"] == "rewarded"; }));
  EXPECT_EQ(Ads()["game_time_scale"], 0.0);
  EXPECT_FALSE(game->Node("AdCloseButton").is_null()) << "a rewarded video can be closed at any time";
  game->Step(5 * 60 + 10);
  EXPECT_EQ(Hammers(), before + 1);
  ASSERT_TRUE(game->Click("AdCloseButton"));
  ASSERT_TRUE(game->WaitFor([](const json& s) { return !s["ads"]["fullscreen_waiting"].get<bool>(); }));
  game->Step(30);
  EXPECT_EQ(Ads()["fullscreen"], "none");
  EXPECT_EQ(Ads()["game_time_scale"], 1.0);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(Hammers(), before + 1);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(AdsE2e, ClosingTheVideoEarlyForfeitsTheReward) {
  Start(nullptr);
  const int before = Hammers();
  WatchShopVideo();
  game->Step(60);
  ASSERT_TRUE(game->Click("AdCloseButton"));
  game->Step(40);
  EXPECT_EQ(Hammers(), before);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(game->Quit(), 0);
}

struct FailingAds {
  const char* name;
  json ads;
  bool noVideo = false;  // no rewarded video is ever ready
};

class AdsFailureE2e : public AdsE2e, public ::testing::WithParamInterface<FailingAds> {};

// With no video ready the shop stays open (it says so) and the player
// closes it; a video that was shown closes the shop when it ends.
TEST_P(AdsFailureE2e, TheShopsFlowGoesOnWithoutTheItem) {
  Start(GetParam().ads);
  const int before = Hammers();
  WatchShopVideo();
  game->Step(80);
  if (!game->Node("AdCloseButton").is_null()) game->Click("AdCloseButton");
  EXPECT_TRUE(game->WaitFor([](const json& s) { return !s["ads"]["fullscreen_waiting"].get<bool>(); },
                            std::chrono::seconds(60)));
  game->Step(30);
  EXPECT_EQ(ShopOpen(), GetParam().noVideo);
  if (ShopOpen()) {
    EXPECT_FALSE(game->Node("ItemShopRewardButton").is_null()) << "the shop stays usable";
    ASSERT_TRUE(game->Click("ItemShopCloseButton"));
    game->Step(30);
    EXPECT_FALSE(ShopOpen());
  }
  EXPECT_EQ(Ads()["game_time_scale"], 1.0);
  EXPECT_EQ(Hammers(), before) << "no reward without a watched video";
  // And the puzzle still plays: the board is whole and can be touched.
  EXPECT_EQ(game->Settled()["puzzle"]["balls"].size(), 40u);
  EXPECT_EQ(game->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AdsFailureE2e,
    ::testing::Values(FailingAds{"NeverFills", {{"interstitial", {{"fill", false}}}, {"rewarded", {{"fill", false}}}}, true},
                      FailingAds{"DisplayFails", {{"rewarded", {{"display_failure", true}}}}},
                      FailingAds{
                          "NeverCloses",
                          {{"rewarded", {{"missing_close", true}, {"reward_withheld", true}, {"countdown", 1}}}}}),
    [](const ::testing::TestParamInfo<FailingAds>& c) { return c.param.name; });

// With the game playing itself and big-ball popups as often as the sheet
// allows, the third popup's close asks for the first interstitial (and the
// third popup opening brings a trap over the popup and its rectangle);
// whether the interstitial shows, never fills or never reports its close,
// and whether the trap takes the rectangle into its middle (Japanese) or
// leaves it at the bottom (another language, review mode), the game goes on.
struct BigBallCase {
  const char* name;
  json ads;
  bool shows;  // the interstitial comes on screen
  const char* language = "ja";
  json sheet = json::object();
};

class AdsBigBallE2e : public AdsE2e, public ::testing::WithParamInterface<BigBallCase> {};

TEST_P(AdsBigBallE2e, TheThirdBigBallPopupsCloseAsksForAnInterstitialAndTheGameGoesOn) {
  std::vector<std::string> args = {"--autoplay", "--language", GetParam().language};
  json sheet = {{"popup_firsttime_d0", 0}, {"popup_time_d0", 0}, {"big_ball_difference", 3}};
  sheet.update(GetParam().sheet);
  Start(GetParam().ads, args, sheet);
  bool sawInterstitial = false, sawTrap = false;
  int popupCountAtInterstitial = -1, lastCount = 0;
  ASSERT_TRUE(game->WaitFor(
      [&](const json& s) {
        const json& a = s["ads"];
        if (a["trap"]["shown_count"].get<int>() > 0) sawTrap = true;
        if (a["fullscreen"] == "interstitial" && !sawInterstitial) {
          sawInterstitial = true;
          popupCountAtInterstitial = lastCount;
        }
        lastCount = a["show_popup_count"].get<int>();
        return a["has_show_ad"].get<bool>() && !a["fullscreen_waiting"].get<bool>() && s["popups"] == json::array();
      },
      std::chrono::seconds(240)))
      << Ads().dump();
  EXPECT_TRUE(sawTrap);
  EXPECT_EQ(sawInterstitial, GetParam().shows);
  if (GetParam().shows) {
    EXPECT_EQ(popupCountAtInterstitial, 3);
  }
  EXPECT_EQ(Ads()["game_time_scale"], 1.0);
  const int merges = game->State()["puzzle"]["autoplay"]["merges"].get<int>();
  game->Step(600);
  EXPECT_GT(game->State()["puzzle"]["autoplay"]["merges"].get<int>(), merges) << "the game goes on";
  EXPECT_EQ(game->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, AdsBigBallE2e,
                         ::testing::Values(BigBallCase{"Defaults", nullptr, true},
                                           BigBallCase{"NeverFills", {{"interstitial", {{"fill", false}}}}, false},
                                           BigBallCase{
                                               "NeverCloses", {{"interstitial", {{"missing_close", true}}}}, true},
                                           BigBallCase{"AnotherLanguage", nullptr, true, "en"},
                                           BigBallCase{"ReviewMode",
                                                       nullptr,
                                                       true,
                                                       "ja",
                                                       {{"review_mode_frag", true}, {"review_ad_time", 0}}}),
                         [](const ::testing::TestParamInfo<BigBallCase>& c) { return c.param.name; });

// "show_banner": false in the sheet: no banner at the launch, in "Load", in
// "Main", nor after a trap closes (which applies the setting again).
TEST_F(AdsE2e, ABannerSwitchedOffInTheSheetNeverShows) {
  bool bannerSeen = false;
  watch = [&](const json& s) { bannerSeen = bannerSeen || s.value("ads", json::object()).value("banner", false); };
  Start(nullptr, {"--autoplay"},
        {{"show_banner", false}, {"popup_firsttime_d0", 0}, {"popup_time_d0", 0}, {"big_ball_difference", 3},
         {"f_trap_popup", 1}});
  bool trapSeen = false;
  ASSERT_TRUE(game->WaitFor(
      [&](const json& s) {
        watch(s);
        trapSeen = trapSeen || s["ads"]["trap"]["shown"].get<bool>();
        return trapSeen && !s["ads"]["trap"]["shown"].get<bool>();
      },
      std::chrono::seconds(120)))
      << Ads().dump();
  game->Step(60);
  watch(game->State());
  EXPECT_FALSE(bannerSeen);
  EXPECT_TRUE(game->Node("AdBanner").is_null());
  EXPECT_EQ(Ads()["mediation"], "initialised") << "the other adverts are there";
  EXPECT_EQ(game->Quit(), 0);
}

// A house-ad server that takes the request and never answers: the player
// plays on meanwhile (nothing of the advert takes a touch), and 10 s later
// the advert is given up for the run, never to pop up in the middle of play.
TEST_F(AdsE2e, AStalledHouseAdServerNeverStopsPlay) {
  NotTheFirstLaunch();
  onProxy = [](kit::testing::FaultProxy& p) { p.Inject("/housead/", kit::testing::Fault::Hold); };
  Start(nullptr, {}, json::object(), true);
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["house_ad"] == "loading"; }));
  ASSERT_TRUE(game->Click("SettingsButton"));
  ASSERT_TRUE(game->StepUntil([&](const json&) { return !game->Node("SettingsCloseButton").is_null(); }, 60))
      << "a tap while the house advert loads reaches the game";
  EXPECT_EQ(Ads()["house_ad"], "loading");
  ASSERT_TRUE(game->Click("SettingsCloseButton"));
  ASSERT_TRUE(game->StepUntil([](const json& s) { return s["ads"]["house_ad"] == "closed"; }, 11 * 60));
  game->Step(60 * 60);
  EXPECT_TRUE(game->Node("HouseAdImage").is_null());
  EXPECT_EQ(proxy->Requests("/housead/"), 1);
  EXPECT_EQ(game->Settled()["puzzle"]["balls"].size(), 40u);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(AdsE2e, TheHouseAdvertShowsOnceOnALaterLaunchAndCloses) {
  NotTheFirstLaunch();
  Start(nullptr);
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["house_ad"] == "shown"; }));
  // "shown" comes with the request; the picture (and its close control)
  // appears once its download, which runs on the machine's clock, is in.
  ASSERT_TRUE(game->WaitFor([&](const json&) { return !game->Node("HouseAdImage").is_null(); }));
  ASSERT_TRUE(game->Click("HouseAdCloseButton"));
  game->Step(5);
  EXPECT_EQ(Ads()["house_ad"], "closed");
  EXPECT_TRUE(game->Node("HouseAdImage").is_null());
  EXPECT_EQ(game->Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
