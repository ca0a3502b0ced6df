// Draw on demand, through the real engine on its headless GL surface: a
// scene that has settled draws no frame, and one that changes (a tween, a
// falling ball, a press on a button) is drawn again; the picture and the
// logic are those of a frame drawn every time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/app/engine.h"
#include "kit/physics/physics_world.h"
#include "kit/physics/rigid_body.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/tweens.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"

namespace kit {
namespace {

class PhysicsStepper : public Component {
 public:
  explicit PhysicsStepper(std::shared_ptr<PhysicsWorld> world) : world_(std::move(world)) {}
  void Update(float dt) override { world_->Advance(dt); }

 private:
  std::shared_ptr<PhysicsWorld> world_;
};

// A camera, a sphere that can tween, a ball on a floor, a button.
class DrawOnDemand : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's first event pump leaves 128 bytes in a library it unloads at its
    // end, which LeakSanitizer reports (any Window that pumps events); the
    // frame recorder's own tests run there.
    GTEST_SKIP() << "SDL's event pump under LeakSanitizer";
#endif
    EngineConfig config;
    config.window.headless = true;
    std::string error;
    engine_ = Engine::Create(config, &error);
    ASSERT_TRUE(engine_) << error;
    world_ = std::make_shared<PhysicsWorld>();
    // The registration outlives the test: it holds no world of its own.
    SceneManager::Main().Register("Set", [weak = std::weak_ptr<PhysicsWorld>(world_)](Scene& scene) {
      std::shared_ptr<PhysicsWorld> world = weak.lock();
      scene.CreateObject("Camera")->AddComponent<CameraComponent>();
      scene.CreateObject("Physics")->AddComponent<PhysicsStepper>(world);
      scene.CreateObject("Still")->AddComponent<SphereRenderer>();
      world->AddStaticBox({{0, -3}, {5, 0.5f}});
      GameObject* ball = scene.CreateObject("Ball");
      ball->AddComponent<SphereRenderer>();
      CircleBodyDef def;
      def.position = {2, -2};  // resting on the floor's top at -2.5
      ball->SetWorldPosition({2, -2, 0});
      ball->AddComponent<RigidBody>(world, def);
      GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      GameObject* button = canvas->CreateChild("Press");
      button->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {400, 200});
      button->AddComponent<UiImage>();
      button->AddComponent<Button>();
    });
    SceneManager::Main().LoadScene("Set");
  }
  void TearDown() override { engine_.reset(); }

  // Frames drawn while `frames` frames run.
  std::uint64_t DrawnIn(int frames) {
    std::uint64_t before = engine_->DrawnFrames();
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
    return engine_->DrawnFrames() - before;
  }
  void Settle() {
    for (int i = 0; i < 600 && DrawnIn(30) > 0; ++i) {
    }
    ASSERT_EQ(DrawnIn(120), 0u) << "the scene never settled";
  }

  std::unique_ptr<Engine> engine_;
  std::shared_ptr<PhysicsWorld> world_;
};

TEST_F(DrawOnDemand, ASettledSceneDrawsNothingAndAChangeIsDrawnAgain) {
  Settle();
  // A tween runs: every frame of it moves the sphere.
  DoLocalMove(*SceneManager::Main().FindObject("Still"), {1, 1, 0}, 0.5);
  EXPECT_GE(DrawnIn(30), 29u);
  Settle();
  // A ball knocked off its rest falls and rolls until it sleeps again.
  GameObject* ball = SceneManager::Main().FindObject("Ball");
  ball->GetComponent<RigidBody>()->AddImpulse({0, 4});
  EXPECT_GE(DrawnIn(20), 19u);
  Settle();
  // A press on the button shrinks it; held still, nothing more is drawn.
  Rect r = *engine_->Ui().WindowRectOf("Press");
  engine_->GetPointer().Inject(PointerAction::Down, r.Center());
  EXPECT_GE(DrawnIn(2), 1u);
  EXPECT_TRUE(SceneManager::Main().FindObject("Press")->GetComponent<Button>()->IsPressed());
  Settle();
  engine_->GetPointer().Inject(PointerAction::Up, r.Center());
  EXPECT_GE(DrawnIn(2), 1u);
}

}  // namespace
}  // namespace kit
