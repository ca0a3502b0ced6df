/*
 * Takes the house advert from its request line to its close. The fixture puts the view, the
 * spinner and the manager into the scene and gives them a real HTTP client, which talks to a
 * loopback server inside the test. Two clocks run side by side: the network keeps wall time, while
 * the advert's own limits pass only as the tests step frames. RunUntil joins the two by polling
 * the client and stepping until a condition holds; plain stepping does not poll the client itself.
 * Outcomes are read from the manager's state, the recorded events and the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "ads/ads_fixture.h"
#include "ads/house/house_ad_loading_trigger.h"
#include "ads/house/network_manager.h"
#include "ads/house/qz_ad_code.h"
#include "ads/house/qz_ad_manager.h"
#include "kit/log/log.h"
#include "kit/render/image.h"
#include "support/hostile_answers.h"
#include "support/loopback_server.h"

namespace zorbel {
namespace {

TEST(HouseAdRequestTest, TheRequestLineJoinsBaseFunctionAndEncodedRegistrationId) {
  WWWParam p;
  p.baseUrl = "http://127.0.0.1:8765/housead/";
  p.funcId = 1;
  p.regId = "zorbel_and_interstitial";
  EXPECT_EQ(NetworkManager::RequestUrl(p),
            "http://127.0.0.1:8765/housead/?func_id=1&interstitial_registration_id=zorbel_and_interstitial");
  // An unescaped & would end the value and begin another parameter. The é is two bytes in UTF-8,
  // C3 and A9, and so becomes two escapes.
  p.regId = "a b&c=d/é";
  EXPECT_EQ(NetworkManager::RequestUrl(p),
            "http://127.0.0.1:8765/housead/?func_id=1&interstitial_registration_id=a%20b%26c%3Dd%2F%C3%A9");
}

// The house advert's scene: QzAdView with its spinner, and the manager.
class HouseAdFixture : public testing::AdsFixture {
 public:
  // The base constructor has already run Restart, so a scene is loaded and Build can put its
  // objects into it.
  HouseAdFixture() { Build(); }
  // The services go before the HTTP client they use.
  ~HouseAdFixture() override { Reset(); }
  // Must be called again after each Restart, since manager, code and spinner would otherwise still
  // point at objects of the former run. The manager and its network get the same client, so one
  // Poll serves both.
  void Build() {
    manager = QzADManager::Instance();
    manager->SetHttpClient(&http);
    manager->Network().SetHttpClient(&http);
    kit::GameObject* view = scene->CreateObject(QzADManager::kAdViewObjectName);
    code = view->AddComponent<QzAdCode>();
    code->mQzadManager = manager;
    // The space is there on purpose: it must reach the server as %20, which the picture test
    // checks in the received query.
    code->houseAdId_and = "zorbel and";
    kit::GameObject* bg = view->CreateChild("SpinnerBackground");
    kit::GameObject* ring = view->CreateChild("Spinner");
    spinner = view->AddComponent<HouseAdLoadingTrigger>(*code, *bg, *ring);
    subs += code->OnShowed().Subscribe([this](const kit::Unit&) { events.push_back("showed"); });
    subs += code->OnFinish().Subscribe([this](const kit::Unit&) { events.push_back("finish"); });
    Step();
  }
  // Frames until `done` holds, polling the HTTP client; false after 5 s of wall time.
  bool RunUntil(const std::function<bool()>& done) {
    // Wall time, because the answers come from a real socket whose pace the virtual clock does not
    // govern. The condition is asked first, so one that already holds costs no frame.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Waiting, polling and stepping in this order gives whatever a poll delivers one frame to
      // take effect before the condition is asked again.
      http.Wait(20);
      http.Poll();
      Step();
    }
    return true;
  }

  // The manager and its network are given the address of this member, so it has to outlive their
  // use of it. That is why the destructor resets the services in its body: members are destroyed
  // after the body but before the base class destructor runs its own Reset.
  kit::HttpClient http{kit::HttpSettings{2000, 120000, true}};
  QzADManager* manager = nullptr;
  QzAdCode* code = nullptr;
  HouseAdLoadingTrigger* spinner = nullptr;
  // Tests compare the whole list, so a second "finish" fails them just as a missing one does.
  std::vector<std::string> events;
  kit::SubscriptionBag subs;
};

struct AnswerCase {
  // Becomes part of the test's name, for which gtest wants unique, non-empty names of letters and
  // digits.
  const char* name;
  NetStatusID id;
  const char* text;
  const char* log;  // nullptr: shown
};

class HouseAdAnswerFixture : public HouseAdFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Hands the answer straight to the manager, with no request, server or frame in between, so the
// events and the state must have changed by the time the call returns. A refused answer gives
// "finish" without a "showed" before it.
TEST_P(HouseAdAnswerFixture, EveryAnswerEndsShownOrClosedWithItsLogLine) {
  kit::log::ScopedCapture log;
  manager->AdRequestCompletedCallback(GetParam().id, GetParam().text);
  if (GetParam().log) {
    EXPECT_TRUE(log.Contains(GetParam().log)) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(events, std::vector<std::string>{"finish"});
    EXPECT_EQ(manager->GetState(), QzADManager::State::Closed);
  } else {
    EXPECT_EQ(events, std::vector<std::string>{"showed"});
    EXPECT_EQ(manager->GetState(), QzADManager::State::Shown);
    EXPECT_EQ(manager->AppUrl(), "https://example.com/app");
  }
}

// CONNECT appears twice because its text decides the log line: empty text is logged as connecting,
// while "HTTP/1.1 500" is quoted as a server error. An app_url of 5 counts as absent, with the
// same line as an answer that has none. In the last case the state is Shown although no picture
// has been fetched.
INSTANTIATE_TEST_SUITE_P(
    Answers, HouseAdAnswerFixture,
    ::testing::Values(
        AnswerCase{"TimeOut", NetStatusID::TIME_OUT, "", "AdRequestCompletedCallback: Connection time out!"},
        AnswerCase{"ConnectEmpty", NetStatusID::CONNECT, "", "connecting....."},
        AnswerCase{"ServerError", NetStatusID::CONNECT, "HTTP/1.1 500",
                   "AdRequestCompletedCallback: Server error code =[HTTP/1.1 500]"},
        AnswerCase{"EmptyBody", NetStatusID::SUCCESS, "", "AdRequestCompletedCallback: Empty response from server"},
        AnswerCase{"NotJson", NetStatusID::SUCCESS, "<html>",
                   "AdRequestCompletedCallback: JSON Decode Failed text =[<html>]"},
        AnswerCase{"NoAppUrl", NetStatusID::SUCCESS, R"({"image_url":"http://x/i.png"})",
                   "AdRequestCompletedCallback app url not found"},
        AnswerCase{"AppUrlNotText", NetStatusID::SUCCESS, R"({"app_url":5,"image_url":"http://x/i.png"})",
                   "AdRequestCompletedCallback app url not found"},
        AnswerCase{"NoImageUrl", NetStatusID::SUCCESS, R"({"app_url":"https://example.com/app"})",
                   "AdRequestCompletedCallback image url not found"},
        AnswerCase{"Both", NetStatusID::SUCCESS,
                   R"({"app_url":"https://example.com/app","image_url":"http://127.0.0.1:1/i.png"})", nullptr}),
    [](const ::testing::TestParamInfo<AnswerCase>& c) { return c.param.name; });

// The state stays None instead of going to Closed: without an id the advert is not begun, so there
// is nothing to close.
TEST_F(HouseAdFixture, WithoutARegistrationIdNothingIsAskedAndNoSpinnerTurns) {
  code->houseAdId_and.clear();
  code->LoadQzAD();
  Step(3);
  EXPECT_EQ(manager->Network().Queued(), 0u);
  EXPECT_FALSE(spinner->IsShowing());
  EXPECT_EQ(manager->GetState(), QzADManager::State::None);
}

// The spinner turns while the server keeps quiet; 10 s of real time after
// the request the advert is given up for the run (it would otherwise come up
// in the middle of play), and the request's own time-out at 60 s changes
// nothing any more.
TEST_F(HouseAdFixture, AServerThatNeverAnswersIsGivenUpAfterTenSecondsOfRealTime) {
  kit::testing::LoopbackServer server;
  std::promise<void> release;
  // A shared_future can be copied, so the handler keeps its own and any number of requests can
  // wait on it.
  std::shared_future<void> released = release.get_future().share();
  server.On("GET", "/housead/", [released](const kit::testing::LoopbackServer::Request&) {
    // Bounded in wall time, so that a handler cannot wait for ever if the release does not come.
    released.wait_for(std::chrono::seconds(10));
    return kit::testing::LoopbackServer::Reply{500, "late", "text/plain", {}};
  });
  code->houseAdUrl = server.Url("/housead/");
  kit::log::ScopedCapture log;
  code->LoadQzAD();
  Step(2);
  EXPECT_TRUE(spinner->IsShowing());
  const float angle = spinner->Angle();
  Step();
  EXPECT_FLOAT_EQ(spinner->Angle(), angle + HouseAdLoadingTrigger::kDegreesPerFrame);
  // With the scale at 0 game time stands still, so a limit counted in game time would not be
  // reached below.
  kit::Clock::Main().SetTimeScale(0);  // real time, not game time
  // At 60 frames to the second this is 594 frames, which with the three stepped since the request
  // makes 597, or 9.95 s. The 0.2 s further down adds 12 and brings it to 609 frames, 10.15 s,
  // just past the limit.
  StepSeconds(9.9);
  EXPECT_TRUE(spinner->IsShowing());
  EXPECT_FALSE(log.Contains("not ready"));
  StepSeconds(0.2);
  EXPECT_TRUE(log.Contains("house ad: not ready 10 s after its request; not shown in this run"));
  EXPECT_FALSE(spinner->IsShowing());
  EXPECT_EQ(manager->GetState(), QzADManager::State::Closed);
  EXPECT_EQ(events, std::vector<std::string>{"finish"});
  // Another 3006 frames bring the total to 3615, or 60.25 s, so the request's own limit has passed
  // too.
  StepSeconds(50.1);
  EXPECT_EQ(manager->Network().Queued(), 0u) << "the request timed out";
  EXPECT_FALSE(log.Contains("Connection time out!")) << "its answer comes too late to count";
  EXPECT_EQ(events, std::vector<std::string>{"finish"});
  // Lets a waiting handler return before the server is destroyed at the end of the scope.
  release.set_value();
}

// The answer is in but its picture is slow: nothing of the advert is up to
// take a touch meanwhile, and a picture still missing at 10 s gives it up.
TEST_F(HouseAdFixture, WhileThePictureDownloadsNothingOfTheAdvertIsUp) {
  kit::testing::LoopbackServer server;
  // Declared after the server and so destroyed before it. If an assertion leaves the test early,
  // the abandoned promise still makes the future ready and the handler returns.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  server.On("GET", "/housead/", [&](const kit::testing::LoopbackServer::Request&) {
    return kit::testing::LoopbackServer::Reply{
        200,
        R"({"app_url":"https://example.com/app","image_url":")" + server.Url("/img.png") + "\"}",
        "application/json",
        {}};
  });
  server.On("GET", "/img.png", [released](const kit::testing::LoopbackServer::Request&) {
    released.wait_for(std::chrono::seconds(10));
    return kit::testing::LoopbackServer::Reply{404, "late", "text/plain", {}};
  });
  code->houseAdUrl = server.Url("/housead/");
  code->LoadQzAD();
  // Shown means that the answer was accepted, not that anything is visible: the picture request is
  // still held back by its handler at this point.
  ASSERT_TRUE(RunUntil([&] { return manager->GetState() == QzADManager::State::Shown; }));
  kit::GameObject* canvas = manager->gameObject().FindChild("AdCanvas");
  ASSERT_NE(canvas, nullptr);
  for (const char* part : {"AdBG", "AdImage"}) EXPECT_FALSE(canvas->FindChild(part)->ActiveSelf()) << part;
  kit::log::ScopedCapture log;
  // The frames stepped inside RunUntil already count towards the limit, so stepping the bare limit
  // from here is enough to pass it.
  StepSeconds(QzADManager::kReadySeconds);
  EXPECT_TRUE(log.Contains("not shown in this run"));
  EXPECT_EQ(manager->GetState(), QzADManager::State::Closed);
  for (const char* part : {"AdBG", "AdImage"}) EXPECT_FALSE(canvas->FindChild(part)->ActiveSelf()) << part;
  release.set_value();
}

TEST_F(HouseAdFixture, AnAnswerWithBothAddressesShowsThePictureAndTheCloseControlClosesIt) {
  std::filesystem::path png = std::filesystem::temp_directory_path() / "zorbel_house_ad_test.png";
  // Four bytes for each of the 40 x 20 pixels, 3200 in all. The picture is written and read back
  // so that the server sends a real PNG, which the manager must be able to decode.
  std::vector<std::uint8_t> pixels(40 * 20 * 4, 200);
  ASSERT_TRUE(kit::Image::WritePng(png.string(), 40, 20, pixels));
  std::ifstream in(png, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(png);

  kit::testing::LoopbackServer server;
  server.On("GET", "/housead/", [&](const kit::testing::LoopbackServer::Request&) {
    return kit::testing::LoopbackServer::Reply{
        200,
        R"({"app_url":"https://example.com/app","image_url":")" + server.Url("/img.png") + "\"}",
        "application/json",
        {}};
  });
  std::string image = bytes.str();
  server.On("GET", "/img.png", [image](const kit::testing::LoopbackServer::Request&) {
    return kit::testing::LoopbackServer::Reply{200, image, "image/png", {}};
  });
  code->houseAdUrl = server.Url("/housead/");
  code->LoadQzAD();
  // Waits for the picture and not for the Shown state, which is reached before the download is
  // done.
  ASSERT_TRUE(RunUntil([&] { return manager->HasImage(); }));
  EXPECT_EQ(server.Received()[0].query, "func_id=1&interstitial_registration_id=zorbel%20and");
  EXPECT_EQ(events, std::vector<std::string>{"showed"});
  EXPECT_FALSE(spinner->IsShowing());
  Step();
  EXPECT_FLOAT_EQ(manager->GroupAlpha(), 1.0f) << "the fade completes in its first frame";

  manager->CloseAd();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"showed", "finish"}));
  EXPECT_FLOAT_EQ(manager->GroupAlpha(), 0.0f);
  EXPECT_EQ(manager->GetState(), QzADManager::State::Closed);
}

// Hostile answers from the house-ad server or a party on its plain-http
// path: each closes the advert, nothing is decoded or kept beyond its limit,
// and every log line stays short.
TEST_F(HouseAdFixture, AHostileAnswerOrPictureClosesTheAdvertWithShortLogLines) {
  using Reply = kit::testing::LoopbackServer::Reply;
  // Returns true every time, so the body has no end and only the client's own limit can stop the
  // download.
  auto endless = [](std::string& chunk) {
    chunk.assign(64 * 1024, '[');
    return true;
  };
  struct Case {
    const char* name;
    Reply answer;  // the image address is added as "%IMAGE%"
    Reply picture;
    const char* log;
  };
  // The server, and with it the picture's address, is made anew for each case, so the address can
  // only be filled in inside the loop.
  const std::string ok = R"({"app_url":"https://example.com/app","image_url":"%IMAGE%"})";
  // The log text of each case names the check that has to stop it, so a case refused for some
  // other reason fails. The PNG claims 16384 x 16384 pixels, which at four bytes each would take 1
  // GiB once decoded, though the file itself is small.
  const std::vector<Case> cases = {
      {"NestedDeepWithoutAppUrl", {200, kit::testing::DeepHouseAdAnswer(100000), "application/json", {}}, {},
       "AdRequestCompletedCallback: JSON Decode Failed"},
      {"LongLineWithoutImageUrl",
       {200, R"({"app_url":"https://example.com/app","x":")" + std::string(40 * 1024, 'x') + R"("})", "application/json",
        {}},
       {},
       "AdRequestCompletedCallback image url not found"},
      {"EndlessAnswer", {200, "", "application/json", {}, endless}, {}, "is larger than its limit"},
      {"HugePictureFromAFewKilobytes", {200, ok, "application/json", {}},
       {200, kit::testing::PngClaiming(16384, 16384), "image/png", {}}, "beyond the limit"},
      {"EndlessPicture", {200, ok, "application/json", {}}, {200, "", "image/png", {}, endless},
       "is larger than its limit"},
  };
  kit::HttpSettings limits = http.Settings();
  // Room for the deep answer (200 KB), so that its nesting is what stops it.
  limits.answer_limits["house_ad"] = {1u << 20, 1u << 20};
  // 1 MiB, which sixteen chunks of the endless body fill. The limits are set once before the loop,
  // as the client belongs to the fixture and Restart does not make it anew.
  limits.answer_limits["house_ad_image"] = {1u << 20, 1u << 20};
  http.SetSettings(limits);
  for (const Case& c : cases) {
    // Keep this order: the subscriptions to the old objects go before Restart replaces them, and
    // the list is emptied before Build subscribes to the new ones, so no event of one case is
    // counted in the next.
    subs.Clear();
    Restart();
    events.clear();
    Build();
    kit::testing::LoopbackServer server;
    Reply answer = c.answer;
    // 7 is the length of "%IMAGE%". Answers without the placeholder are sent as they stand.
    if (auto at = answer.body.find("%IMAGE%"); at != std::string::npos) answer.body.replace(at, 7, server.Url("/i.png"));
    server.On("GET", "/housead/", [answer](const kit::testing::LoopbackServer::Request&) { return answer; });
    server.On("GET", "/i.png", [&c](const kit::testing::LoopbackServer::Request&) { return c.picture; });
    code->houseAdUrl = server.Url("/housead/");
    kit::log::ScopedCapture log;
    code->LoadQzAD();
    ASSERT_TRUE(RunUntil([&] { return manager->GetState() == QzADManager::State::Closed; })) << c.name;
    EXPECT_FALSE(manager->HasImage()) << c.name;
    EXPECT_TRUE(log.Contains(c.log)) << c.name;
    // The 40 KiB value and the 200 KB of nesting would break this bound if a log line quoted the
    // answer in full.
    for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 600u) << c.name << ": " << line.substr(0, 80);
  }
}

}  // namespace
}  // namespace zorbel
