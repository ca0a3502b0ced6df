/*
 * Runs the in-game view components in a bare scene and reads back the positions, scales, angles
 * and visibility they show after a counted number of frames. A fixture builds the scene, the
 * puzzle and the objects under test; a test then drags a chain, uses an item or changes a target,
 * steps the frames and compares. Time moves only through Step, so each check belongs to an exact
 * frame, and the waits are sums of the views' own duration constants. The clock, scene manager and
 * tween manager are shared by the whole process, so building a second fixture ends the first one's
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/view/effect/cyclone_effect.h"
#include "game/view/effect/praise_animation_view.h"
#include "game/view/effect/praise_motion.h"
#include "game/view/effect/switch_ball_effect.h"
#include "game/view/effect/text_animation.h"
#include "game/view/ui/level_rule_lesson.h"
#include "game/view/ui/review_hide_object_view.h"
#include "game/view/ui/tips_view.h"
#include "game/view/ui/tutorial_guide.h"
#include "kit/prefs/player_prefs.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "view_fixture.h"

namespace zorbel {
namespace {

using testing::ViewFixture;
// Must agree with the frame length that Step advances by (ViewFixture::kFrame), or every wait in
// seconds below lands on the wrong frame.
constexpr int kFps = 60;

// Rounds to the nearest frame, since a plain cast would drop one when the product falls just under
// a whole number. Example: 1.1 s gives 66 frames.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kFps)); }

// The praise object rests at height 0.5 and depth -1, and the hide test expects exactly that place
// again. The base class is built first, so the scene and the puzzle already exist when the
// constructor body uses them.
struct PraiseFixture : ViewFixture {
  PraiseAnimationView* view = nullptr;
  kit::GameObject* praise = nullptr;

  PraiseFixture() {
    praise = scene->CreateObject("Praise");
    praise->transform.localPosition = {0, 0.5f, -1};
    auto* label = praise->AddComponent<kit::WorldLabel>();
    view = praise->AddComponent<PraiseAnimationView>(puzzle.installer.GetBallConnectPresenter(), puzzle.random);
    view->spRenderer = label;
    // Three distinct texts, so a test that scripts the random pick can tell which entry was taken.
    view->spList = {{"A", {}}, {"B", {}}, {"C", {}}};
    puzzle.installer.GetInputPhaseManager().ChangePhase(InputPhase::Playing);
    Step();
  }
  // Draws a chain of `length` balls of level 0 and waits for its merge to finish.
  void MergeChain(int length) {
    // The wait grows with the chain: 0.2 s a ball plus 0.5 s, so 3 balls take 1.1 s or 66 frames.
    std::vector<int> levels(static_cast<std::size_t>(length), 0);
    puzzle.Drag(puzzle.AddRow(levels));
    Step(Frames(0.2 * length + 0.5));
  }
};

// The cases sit on both sides of the limit: 2 balls give no praise, 3 are the fewest that do. Each
// case has its own fixture, so no praise is carried over from the one before.
TEST(PraiseAnimationView, ShowsAfterAMergeOfMoreThanTwoBallsOnly) {
  struct Case {
    int chain;
    bool praised;
  };
  for (Case c : {Case{2, false}, Case{3, true}, Case{5, true}}) {
    PraiseFixture f;
    // Index 2 of the fixture's list is "C", the text checked below.
    f.puzzle.random.ints = {2};  // the praise picked
    bool seen = false;
    std::vector<int> levels(static_cast<std::size_t>(c.chain), 0);
    f.puzzle.Drag(f.puzzle.AddRow(levels));
    // Looks after every frame and remembers a hit, so the result does not depend on the praise
    // still being up when the wait ends.
    for (int i = 0; i < Frames(0.2 * c.chain + 0.5); ++i) {
      f.Step();
      seen = seen || f.view->IsShown();
    }
    EXPECT_EQ(seen, c.praised) << c.chain << " balls";
    if (c.praised) {
      EXPECT_EQ(f.view->ShownText(), "C");
    }
  }
}

TEST(PraiseAnimationView, FliesUpSpinningAndHidesAtRestTwoSecondsLater) {
  PraiseFixture f;
  f.puzzle.Drag(f.puzzle.AddRow({0, 0, 0}));
  // The show begins some frames after the drag, so the test steps up to it and counts its times
  // from there. The cap of 120 frames ends the loop if no praise comes, and the assertion then
  // stops the test.
  int frames = 0;
  while (!f.view->IsShown() && frames++ < 120) f.Step();
  ASSERT_TRUE(f.view->IsShown());

  f.Step(Frames(PraiseMotion::kFrontSeconds));
  EXPECT_NEAR(f.praise->transform.localPosition.z, PraiseMotion::kFrontZ, 0.05f);
  EXPECT_NEAR(f.praise->transform.localScale.x, PraiseMotion::kScale, 1e-4);
  // Subtracts the time already stepped, which puts this check at kRiseSeconds from the start of
  // the show rather than from the previous check.
  f.Step(Frames(PraiseMotion::kRiseSeconds - PraiseMotion::kFrontSeconds));
  EXPECT_NEAR(f.praise->transform.localPosition.y, PraiseMotion::kRiseY, 0.01f);
  EXPECT_NEAR(f.view->Spin(), PraiseMotion::kSpinDegrees, 1.0f) << "the spin goes past 360 degrees";
  // Front, hold and back together are the whole trip in depth. The rise ran alongside its first
  // part, so kRiseSeconds is taken off as already played.
  f.Step(Frames(PraiseMotion::kFrontSeconds + PraiseMotion::kHoldSeconds + PraiseMotion::kBackSeconds -
                PraiseMotion::kRiseSeconds));
  EXPECT_NEAR(f.praise->transform.localPosition.z, -1, 0.05f) << "back at its depth";
  // Counts 1.8 s of the show as played and steps the rest of kShowSeconds, with one frame more so
  // that the hide has run by the check.
  f.Step(Frames(PraiseAnimationView::kShowSeconds) - Frames(1.8) + 1);
  EXPECT_FALSE(f.view->IsShown());
  // Hiding puts the object back exactly, height included, so the next show starts from the same
  // place; hence an equality and not a tolerance.
  EXPECT_EQ(f.praise->transform.localPosition, (kit::Vec3{0, 0.5f, -1}));
}

TEST(PraiseAnimationView, ASecondLongChainRestartsTheShowAndItsTimer) {
  PraiseFixture f;
  f.MergeChain(3);
  ASSERT_TRUE(f.view->IsShown());
  f.Step(Frames(1.0));
  f.MergeChain(3);  // ends about 1.1 s into the second show
  ASSERT_TRUE(f.view->IsShown());
  // The last check comes 66 + 36 = 102 frames, or 1.7 s, after the second drag, but 228 frames
  // after the first. Only a timer counted from the second show leaves the praise up here.
  f.Step(Frames(0.6));
  EXPECT_TRUE(f.view->IsShown()) << "the first show's timer was cancelled";
}

// The same motion as the praise without its ending: the depth returns to the object's own start of
// 2, while the height and the scale keep their final values because nothing hides or resets the
// object.
TEST(TextAnimation, PlaysThePraiseMovementOnceFromWhereItStands) {
  ViewFixture f;
  kit::GameObject* text = f.scene->CreateObject("Text");
  text->transform.localPosition = {1, 0, 2};
  auto* animation = text->AddComponent<TextAnimation>();
  // The extra frame is the one in which the component starts.
  f.Step(1 + Frames(PraiseMotion::kFrontSeconds));
  EXPECT_NEAR(text->transform.localPosition.z, PraiseMotion::kFrontZ, 0.05f);
  f.Step(Frames(1.3));
  EXPECT_NEAR(text->transform.localPosition.z, 2, 0.01f);
  EXPECT_NEAR(text->transform.localPosition.y, PraiseMotion::kRiseY, 0.01f);
  EXPECT_NEAR(text->transform.localScale.x, PraiseMotion::kScale, 1e-4) << "no timer hides it";
  EXPECT_NEAR(animation->Spin(), PraiseMotion::kSpinDegrees, 1.0f);
}

TEST(TipsView, SlidesFromAToBThenStartsAgainHalfASecondAfterArriving) {
  ViewFixture f;
  kit::GameObject* root = f.scene->CreateObject("Tips");
  kit::GameObject* a = root->CreateChild("A");
  kit::GameObject* b = root->CreateChild("B");
  kit::GameObject* finger = root->CreateChild("Finger");
  a->Rect().anchoredPosition = {100, 200};
  b->Rect().anchoredPosition = {300, 200};
  root->AddComponent<TipsView>(a, b, finger);
  f.Step();  // starts at A and moves its first frame
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 100, 5);
  EXPECT_EQ(finger->Rect().anchoredPosition.y, 200);
  // With the first frame above this makes exactly half of the move, where x is (100 + 300) / 2 =
  // 200.
  f.Step(Frames(TipsView::kMoveSeconds / 2) - 1);
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 200, 5) << "linear";
  f.Step(Frames(TipsView::kMoveSeconds / 2));
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 300, 1e-3);
  b->Rect().anchoredPosition = {300, 600};  // a target that moves is read on the next pass
  // Stops two frames short of the end of the pause. The finger still has y 200 although B has
  // moved to 600, so a change of target does not disturb a finger at rest.
  f.Step(Frames(TipsView::kPauseSeconds) - 2);
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 300, 1e-3) << "waits at B";
  EXPECT_NEAR(finger->Rect().anchoredPosition.y, 200, 1e-3);
  // Goes one frame past the pause. The new pass has then already moved a little, which is why the
  // tolerance at A is 10.
  f.Step(3);
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 100, 10) << "back at A";
  f.Step(Frames(TipsView::kMoveSeconds));
  EXPECT_NEAR(finger->Rect().anchoredPosition.y, 600, 1e-3);
}

// The guide puts the targets on the balls as it shows the finger: a restart
// begins the pass there at once, not where the finger was while hidden.
TEST(TipsView, RestartBeginsThePassAtTheTargetsAsTheyAreNow) {
  ViewFixture f;
  kit::GameObject* root = f.scene->CreateObject("Tips");
  kit::GameObject* a = root->CreateChild("A");
  kit::GameObject* b = root->CreateChild("B");
  kit::GameObject* finger = root->CreateChild("Finger");
  auto* view = root->AddComponent<TipsView>(a, b, finger);
  // Leaves the finger halfway through a pass between the old places, so the check after the
  // restart cannot succeed by carrying on.
  f.Step(Frames(TipsView::kMoveSeconds / 2));
  a->Rect().anchoredPosition = {400, 900};
  b->Rect().anchoredPosition = {500, 900};
  view->Restart();
  // One frame after the restart x may be slightly past A, but y must be 900 at once since both
  // targets share it.
  f.Step();
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 400, 5);
  EXPECT_NEAR(finger->Rect().anchoredPosition.y, 900, 1e-3);
  f.Step(Frames(TipsView::kMoveSeconds));
  EXPECT_NEAR(finger->Rect().anchoredPosition.x, 500, 1e-3);
}

TEST(CycloneEffect, TurnsThePropellerEveryTimeItIsShown) {
  ViewFixture f;
  kit::GameObject* fan = f.scene->CreateObject("Fan");
  kit::GameObject* propeller = fan->CreateChild("Propeller");
  auto* cyclone = fan->AddComponent<CycloneEffect>(propeller);
  f.Step(1 + Frames(CycloneEffect::kTurnSeconds));
  EXPECT_NEAR(cyclone->Angle(), CycloneEffect::kTurnDegrees, 0.5f);
  f.Step(30);
  EXPECT_NEAR(cyclone->Angle(), CycloneEffect::kTurnDegrees, 0.5f) << "one turn per showing";

  // Hiding and showing the object again is what starts another turn; the 30 idle frames above
  // started none.
  fan->SetActive(false);
  f.Step(5);
  fan->SetActive(true);
  f.Step(1 + Frames(CycloneEffect::kTurnSeconds / 2));
  EXPECT_GT(cyclone->Angle(), CycloneEffect::kTurnDegrees / 2);
  f.Step(Frames(CycloneEffect::kTurnSeconds / 2));
  EXPECT_NEAR(cyclone->Angle(), CycloneEffect::kTurnDegrees, 0.5f);
}

// Follows three stages in order. The balls grow from the middle to their own depths, cross to
// kApartDepth on the opposite sides, then land on each other's starting depth: A goes from 0.7 to
// -0.7 and B the other way.
TEST(SwitchBallEffect, BallsGrowStepApartTradeDepthsAndSparkle) {
  ViewFixture f;
  kit::GameObject* picture = f.scene->CreateObject("Picture");
  kit::GameObject* body = picture->CreateChild("Body");
  kit::GameObject* a = body->CreateChild("BallA");
  kit::GameObject* b = body->CreateChild("BallB");
  a->transform.localPosition = {0, 0, 0.7f};
  b->transform.localPosition = {0, 0, -0.7f};
  kit::GameObject* effectA = a->CreateChild("effect");
  kit::GameObject* effectB = b->CreateChild("effect");
  auto* effect = picture->AddComponent<SwitchBall_effect>(body, a, b);
  f.Step();  // starts, and its tweens run their first frame
  EXPECT_EQ(effect->startA, (kit::Vec3{0, 0, 0.7f}));
  EXPECT_LT(a->transform.localScale.x, 0.3f) << "grows from nothing";
  EXPECT_LT(a->transform.localPosition.z, 0.3f) << "from the middle";
  // One frame of the growth was spent by the first Step, so this ends exactly at kGrowSeconds.
  f.Step(Frames(SwitchBall_effect::kGrowSeconds) - 1);
  EXPECT_NEAR(a->transform.localScale.x, 1, 1e-3);
  EXPECT_NEAR(a->transform.localPosition.z, 0.7f, 1e-3);
  EXPECT_NEAR(b->transform.localPosition.z, -0.7f, 1e-3);
  f.Step(Frames(SwitchBall_effect::kApartSeconds));
  EXPECT_NEAR(a->transform.localPosition.z, -SwitchBall_effect::kApartDepth, 1e-3);
  EXPECT_NEAR(b->transform.localPosition.z, SwitchBall_effect::kApartDepth, 1e-3);
  // Nothing may sparkle before the landing; the single child expected under each effect object
  // below appears only with it.
  EXPECT_TRUE(effectA->Children().empty());
  f.Step(Frames(SwitchBall_effect::kLandSeconds) + 1);
  EXPECT_NEAR(a->transform.localPosition.z, -0.7f, 1e-3);
  EXPECT_NEAR(b->transform.localPosition.z, 0.7f, 1e-3);
  EXPECT_EQ(effectA->Children().size(), 1u) << "each ball's effect plays";
  EXPECT_EQ(effectB->Children().size(), 1u);
}

struct GuideFixture : ViewFixture {
  kit::CameraComponent* camera = nullptr;
  kit::GameObject* tips = nullptr;
  kit::GameObject* targetA = nullptr;
  kit::GameObject* targetB = nullptr;
  TutorialGuide* guide = nullptr;

  // Only sets the phase. The guide is made later by Build, so a test can first place balls or add
  // score and the guide finds them when it starts.
  GuideFixture() { puzzle.installer.GetInputPhaseManager().ChangePhase(InputPhase::Playing); }
  void Build() {
    camera = scene->CreateObject("Camera")->AddComponent<kit::CameraComponent>();
    camera->camera.position = {0, 0, -10};
    camera->camera.target = {0, 0, 0};
    tips = scene->CreateObject("Tips");
    targetA = tips->CreateChild("A");
    targetB = tips->CreateChild("B");
    ZorbelInstaller& in = puzzle.installer;
    guide = scene->CreateObject("Guide")->AddComponent<TutorialGuide>(
        TutorialGuide::Deps{in.GetBallViewProvider(), in.GetBallModelProvider(), in.GetGameConfig(),
                            in.GetBallConnectPresenter(), in.GetScore(), *camera,
                            [] {
                              return kit::Vec2{540, 960};
                            },
                            &in.GetItemPresenter()},
        tips, targetA, targetB);
  }
};

TEST(TutorialGuide, PointsAtTwoTouchingBallsOfOneLevelUntilTheFirstMerge) {
  GuideFixture f;
  // A lone ball of another level, which the guide must pass over.
  f.AddBall(1, {-3, 0, 0});
  auto& left = f.AddBall(4, {0, 0, 0});
  auto& right = f.AddBall(4, {1, 0, 0});
  f.Build();
  f.Step();
  EXPECT_FALSE(f.tips->ActiveSelf()) << "the board settles first";
  f.Step(Frames(TutorialGuide::kSettleSeconds) + 1);
  ASSERT_TRUE(f.tips->ActiveSelf());
  // Compared as a set because either ball may be A.
  EXPECT_EQ((std::set<std::string>{f.guide->BallA(), f.guide->BallB()}),
            (std::set<std::string>{left.uuid, right.uuid}));
  // The targets are the balls' places in canvas units (1080 wide, y down).
  kit::Vec2 centre = f.camera->camera.WorldToScreen({0, 0, 0}, {540, 960});
  // Picks the target that stands for the left ball, the one at the world origin projected above.
  // The screen is 540 wide and the canvas 1080, hence the factor of 2.
  const kit::Vec2 a = (f.guide->BallA() == left.uuid ? f.targetA : f.targetB)->Rect().anchoredPosition;
  EXPECT_NEAR(a.x, centre.x * 2, 0.5f);
  EXPECT_NEAR(a.y, centre.y * 2, 0.5f);

  f.puzzle.installer.GetItemPresenter().Use(ItemType::Fan);  // an item in use hides it for its time
  f.Step();
  EXPECT_FALSE(f.tips->ActiveSelf());
  f.Step(Frames(2.0) + 1);
  EXPECT_TRUE(f.tips->ActiveSelf());

  f.puzzle.Drag({&left, &right});
  f.Step();
  EXPECT_FALSE(f.tips->ActiveSelf());
  EXPECT_TRUE(f.guide->Done());
  f.Step(Frames(3));
  EXPECT_FALSE(f.tips->ActiveSelf()) << "never again in this scene";
}

TEST(TutorialGuide, StaysHiddenForAPlayerWhoHasScoredOrWithoutAPair) {
  {
    GuideFixture f;
    f.puzzle.installer.GetScore().Add(3);
    f.AddBall(4, {0, 0, 0});
    f.AddBall(4, {1, 0, 0});
    f.Build();
    f.Step(Frames(TutorialGuide::kSettleSeconds) + 5);
    EXPECT_FALSE(f.tips->ActiveSelf());
    // A score ends the guide for good, while the case below only leaves it waiting: without a pair
    // it stays hidden but is not done, as one may still form.
    EXPECT_TRUE(f.guide->Done());
  }
  {
    GuideFixture f;
    f.AddBall(4, {0, 0, 0});
    f.AddBall(5, {1, 0, 0});  // may follow a 4, but a chain starts with two of one level
    f.Build();
    f.Step(Frames(TutorialGuide::kSettleSeconds) + 5);
    EXPECT_FALSE(f.tips->ActiveSelf());
    EXPECT_FALSE(f.guide->Done());
  }
}

// The tutorial's two steps: the finger's first chain hands over to the
// level-rule card, which closes with OK or after two more chains and stores
// the tutorial as done; skipping the first step stores it too. Either way a
// new scene shows neither.
TEST(TutorialGuide, HandsOverToTheLevelRuleAfterTheFirstChainAndIsStoredAsDoneWhenClosedOrSkipped) {
  enum class End { Ok, PlayOn, Skip };
  // Each ending runs the whole path in a fresh fixture. Done must read false again before the card
  // closes, so a new fixture has to start without the stored key.
  for (End end : {End::Ok, End::PlayOn, End::Skip}) {
    SCOPED_TRACE(static_cast<int>(end));
    GuideFixture f;
    f.AddBall(1, {-3, 0, 0});
    auto& a = f.AddBall(4, {0, 0, 0});
    auto& b = f.AddBall(4, {1, 0, 0});
    f.Build();
    kit::GameObject* card = f.scene->CreateObject("Card");
    auto* lesson = f.scene->CreateObject("Lesson")->AddComponent<LevelRuleLesson>(
        f.puzzle.installer.GetBallConnectPresenter(), card);
    // The guide knows nothing of the lesson; this callback is the only link between the two steps.
    f.guide->onFirstChain = [lesson] { lesson->Show(); };
    f.Step(Frames(TutorialGuide::kSettleSeconds) + 2);
    ASSERT_TRUE(f.tips->ActiveSelf());
    EXPECT_FALSE(card->ActiveSelf());
    if (end == End::Skip) {
      f.guide->Skip();
      f.Step();
      EXPECT_FALSE(f.tips->ActiveSelf());
    } else {
      f.puzzle.Drag({&a, &b});
      f.Step(Frames(1.0));
      EXPECT_TRUE(lesson->IsShown()) << "the rule follows the first chain";
      EXPECT_FALSE(LevelRuleLesson::TutorialDone());
      if (end == End::Ok) {
        lesson->Close();
      } else {
        // The card must still be up before each of these chains, so the chain that opened it does
        // not count towards closing it.
        for (int chain = 0; chain < LevelRuleLesson::kMergesToClose; ++chain) {
          EXPECT_TRUE(lesson->IsShown()) << "chain " << chain;
          auto& c = f.AddBall(6, {3, 0, 0});
          auto& d = f.AddBall(6, {4, 0, 0});
          f.puzzle.Drag({&c, &d});
          f.Step(Frames(1.0));
        }
      }
      EXPECT_FALSE(lesson->IsShown());
    }
    // Holds for the skipped run too, where the card was never shown.
    EXPECT_TRUE(LevelRuleLesson::TutorialDone());

    // The next scene of the same player (score 0 again, say after a reset).
    GuideFixture next;
    // Stored before Build, so the guide finds the tutorial done from its first frame. The score is
    // 0 and a matching pair is on the board, which leaves the key as the reason for staying
    // hidden.
    kit::PlayerPrefs::SetInt(LevelRuleLesson::kDoneKey, 1);
    next.AddBall(4, {0, 0, 0});
    next.AddBall(4, {1, 0, 0});
    next.Build();
    next.Step(Frames(TutorialGuide::kSettleSeconds) + 5);
    EXPECT_FALSE(next.tips->ActiveSelf());
    EXPECT_TRUE(next.guide->Done());
  }
}

TEST(ReviewHideObjectView, InReviewModeSwapsItsObjectForTheStandIn) {
  for (bool review : {false, true}) {
    ViewFixture f;
    kit::GameObject* shown = f.scene->CreateObject("Shown");
    kit::GameObject* standIn = f.scene->CreateObject("StandIn");
    standIn->SetActive(false);
    shown->AddComponent<ReviewHideObjectView>(review, standIn);
    f.Step();
    EXPECT_EQ(shown->ActiveSelf(), !review);
    EXPECT_EQ(standIn->ActiveSelf(), review);
  }
}

}  // namespace
}  // namespace zorbel
