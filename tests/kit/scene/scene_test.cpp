/*
 * Checks when scene changes take effect and in which order objects live and end. Loads, unloads
 * and Destroy calls are requests that the next SceneManager::Update carries out, so the tests make
 * a request, step a frame and then look. Probe components write their lifecycle calls to a shared
 * log, whose order is compared with the expected one. Further tests cover rectangle and transform
 * arithmetic, and the singleton component, which depends on the process-wide main scene manager
 * and needs it reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/routine/awaitables.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/singleton.h"

namespace kit {
namespace {

// Shared by all probes and by Dependent. Tests clear it midway to look at the events of one step
// alone.
std::vector<std::string> g_log;

struct Probe : Component {
  std::string name;
  explicit Probe(std::string n) : name(std::move(n)) {}
  void Awake() override { g_log.push_back(name + ":awake"); }
  void Start() override { g_log.push_back(name + ":start"); }
  void Update(float) override { g_log.push_back(name + ":update"); }
  void OnDestroy() override { g_log.push_back(name + ":destroy"); }
};

// Each test has its own manager. Clearing the log first drops lines that objects of an earlier
// test wrote as they ended.
struct SceneFixture : ::testing::Test {
  SceneManager sm;
  void SetUp() override {
    g_log.clear();
    sm.Register("A", [](Scene& s) { s.CreateObject("a")->AddComponent<Probe>("a"); });
    sm.Register("B", [](Scene& s) { s.CreateObject("b")->AddComponent<Probe>("b"); });
  }
};

TEST_F(SceneFixture, LoadsTakeEffectNextFrameAndSingleReplaces) {
  sm.LoadScene("A");
  EXPECT_TRUE(sm.LoadedSceneNames().empty());
  sm.Update(0.016f);
  EXPECT_EQ(sm.LoadedSceneNames(), std::vector<std::string>{"A"});
  // Awake, Start and the first Update all happen within the frame that performs the load.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:start", "a:update"}));
  sm.LoadScene("B", LoadSceneMode::Additive);
  sm.Update(0.016f);
  EXPECT_EQ(sm.LoadedSceneNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(sm.ActiveScene()->Name(), "B");
  g_log.clear();
  // The default mode replaces every loaded scene, even A by a new A: both old objects end, in load
  // order, before the new one awakes.
  sm.LoadScene("A");
  sm.Update(0.016f);
  EXPECT_EQ(sm.LoadedSceneNames(), std::vector<std::string>{"A"});
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:destroy", "b:destroy", "a:awake", "a:start", "a:update"}));
}

TEST_F(SceneFixture, UnloadAndUnknownScene) {
  sm.LoadScene("A");
  // An unregistered name is skipped without disturbing the load of A queued before it.
  sm.LoadScene("Nope", LoadSceneMode::Additive);
  sm.Update(0);
  EXPECT_EQ(sm.LoadedSceneNames(), std::vector<std::string>{"A"});
  sm.UnloadScene("A");
  sm.Update(0);
  EXPECT_TRUE(sm.LoadedSceneNames().empty());
  EXPECT_EQ(g_log.back(), "a:destroy");
}

TEST_F(SceneFixture, KeptObjectsSurviveSingleLoads) {
  sm.LoadScene("A");
  sm.Update(0);
  GameObject* kept = sm.ActiveScene()->CreateObject("kept");
  kept->AddComponent<Probe>("k");
  sm.DontDestroyOnLoad(kept);
  sm.LoadScene("B");
  sm.Update(0);
  EXPECT_EQ(sm.FindObject("kept"), kept);
  // Keeping an object moves it to the persistent scene; its address stays the same, so pointers to
  // it remain valid.
  EXPECT_EQ(kept->GetScene(), &sm.Persistent());
}

TEST_F(SceneFixture, DestroyIsDeferredAndEndsRoutinesAndChildren) {
  sm.LoadScene("A");
  sm.Update(0);
  GameObject* parent = sm.ActiveScene()->CreateObject("p");
  GameObject* child = parent->CreateChild("c");
  child->AddComponent<Probe>("c");
  int ticks = 0;
  auto* probe = child->GetComponent<Probe>();
  // A lambda coroutine reaches its captures through the lambda object, so `forever` must be a
  // named local that outlives the routine; a temporary would leave it dangling.
  auto forever = [&]() -> Routine {
    while (true) {
      co_await NextFrame{};
      ++ticks;
    }
  };
  probe->StartRoutine(forever());
  sm.Update(0);
  EXPECT_EQ(ticks, 1);
  sm.Destroy(parent);
  EXPECT_EQ(parent->Children().size(), 1u);  // still in the tree until the frame ends
  EXPECT_TRUE(child->IsDestroyed());         // but no longer found nor updated
  EXPECT_EQ(sm.FindObject("c"), nullptr);
  g_log.clear();
  sm.Update(0);
  EXPECT_EQ(sm.FindObject("p"), nullptr);
  // The parent has no probe and logs nothing. The child's end comes before the update of scene A's
  // own object in the same frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:destroy", "a:update"}));
  sm.Update(0);
  // A second frame after the destruction adds no tick, so the routine ended with its component.
  EXPECT_EQ(ticks, 1);
}

// A component that uses an earlier one in its own end must find it alive.
struct Dependent : Component {
  // Not owned. It stays valid up to this component's destructor because the earlier component is
  // freed later.
  Probe* earlier = nullptr;
  explicit Dependent(Probe* p) : earlier(p) {}
  void OnDestroy() override { g_log.push_back("dependent saw " + earlier->name); }
  ~Dependent() override { g_log.push_back("dependent freed, " + earlier->name + " still there"); }
};

TEST_F(SceneFixture, ComponentsEndInTheReverseOrderOfAdding) {
  sm.LoadScene("A");
  sm.Update(0);
  GameObject* obj = sm.ActiveScene()->CreateObject("o");
  auto* first = obj->AddComponent<Probe>("first");
  obj->AddComponent<Dependent>(first);
  g_log.clear();
  sm.Destroy(obj);
  sm.Update(0);
  std::vector<std::string> ends;
  // Keeps the lines about these two components and drops others, such as the update of scene A's
  // object.
  for (const auto& line : g_log)
    if (line.rfind("dependent", 0) == 0 || line == "first:destroy") ends.push_back(line);
  // Ending has two passes: OnDestroy runs for both components, last added first, and then they are
  // freed in that same reverse order. Freeing each right after its OnDestroy would put "dependent
  // freed" before "first:destroy".
  EXPECT_EQ(ends,
            (std::vector<std::string>{"dependent saw first", "first:destroy", "dependent freed, first still there"}));
}

// Position is anchor point plus offset minus pivot times size. Top right: x = 1080 - 20 - 200 =
// 860. Centred, with the default pivot in the middle: x = 540 - 50 = 490 and y = 960 - 25 = 935.
// Fill(10) takes 10 off each side, so 1080 becomes 1060.
TEST(RectTransform, AnchorsPivotAndStretch) {
  Rect parent{0, 0, 1080, 1920};
  auto top_right = RectTransform::At({1, 0}, {-20, 20}, {200, 100}, {1, 0});
  EXPECT_EQ(top_right.Resolve(parent), (Rect{860, 20, 200, 100}));
  EXPECT_EQ(RectTransform::Fill(10).Resolve(parent), (Rect{10, 10, 1060, 1900}));
  auto centred = RectTransform::At({0.5f, 0.5f}, {0, 0}, {100, 50});
  EXPECT_EQ(centred.Resolve(parent), (Rect{490, 935, 100, 50}));
}

TEST(GameObject, WorldTransformFollowsParent) {
  GameObject root("r");
  root.transform.localPosition = {1, 2, 0};
  root.transform.localScale = {2, 2, 2};
  GameObject* c = root.CreateChild("c");
  c->transform.localPosition = {1, 0, 0};
  // Parent position plus parent scale times local position: x = 1 + 2 * 1 = 3. Setting the world
  // position inverts it: (5 - 1) / 2 = 2.
  EXPECT_EQ(c->WorldPosition(), (Vec3{3, 2, 0}));
  c->SetWorldPosition({5, 2, 0});
  EXPECT_EQ(c->transform.localPosition, (Vec3{2, 0, 0}));
}

struct Service : Singleton<Service> {
  int value = 0;
};

// The main manager and Service's static state outlast a test. Clear comes before the reset because
// the end of a live instance marks the service as quitting, and the reset has to undo that.
struct SingletonFixture : ::testing::Test {
  void SetUp() override {
    SceneManager::Main().Clear();
    Service::ResetForTests();
    SceneManager::Main().Register("S", [](Scene&) {});
    SceneManager::Main().LoadScene("S");
    SceneManager::Main().Update(0);
  }
  void TearDown() override {
    SceneManager::Main().Clear();
    Service::ResetForTests();
  }
};

TEST_F(SingletonFixture, InstanceCreatesNamedObjectOnceAndKeepsIt) {
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().Name(), "Service(Singleton)");
  EXPECT_TRUE(Service::IsCreated());
  EXPECT_EQ(Service::Instance(), s);
  SceneManager::Main().LoadScene("S");
  SceneManager::Main().Update(0);
  EXPECT_EQ(Service::Instance(), s);  // survived the load
}

// Instance() adopts a component already placed in a scene instead of creating one. `dup` dangles
// after the update, so its object is looked up by name.
TEST_F(SingletonFixture, FindsExistingAndDestroysLaterDuplicates) {
  auto* placed = SceneManager::Main().ActiveScene()->CreateObject("placed")->AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), placed);
  GameObject* dup = SceneManager::Main().ActiveScene()->CreateObject("dup");
  dup->AddComponent<Service>();
  SceneManager::Main().Update(0);
  EXPECT_EQ(SceneManager::Main().FindObject("dup"), nullptr);
  // The duplicate's end must not switch the service off.
  EXPECT_FALSE(Service::IsQuitting());
  EXPECT_EQ(Service::Instance(), placed);
}

// Once the instance has been destroyed, Instance() returns null instead of creating another, so
// callers running late must expect null.
TEST_F(SingletonFixture, NoInstanceOnceDestroyed) {
  Service* s = Service::Instance();
  SceneManager::Main().Destroy(&s->gameObject());
  SceneManager::Main().Update(0);
  EXPECT_TRUE(Service::IsQuitting());
  EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace kit
