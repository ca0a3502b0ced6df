/*
 * Builds the slot scene's set from panels, line shapes, particles and labels, and returns pointers
 * to the parts that other code drives. The camera is created first because the cabinet's labels
 * and the reels are handed its pointer. The helpers fill the shared SlotMachineSet or the view's
 * Parts, which move into SlotMachineView once bulbs and lever are complete. Cabinet pieces use
 * machine-local coordinates so that the machine can drop as a whole, while the shadow, the
 * spotlight and the camera shots add kSlotWorldOrigin themselves.
 */
#include "slot/slot_machine_builder.h"

#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/scene/game_object.h"
#include "slot/label_distance_scale.h"
#include "slot/reel_view.h"
#include "slot/slot_camera_rig.h"
#include "slot/slot_machine_view.h"
#include "slot/slot_phase.h"
#include "slot/slot_shape.h"
#include "slot/smoke_effect.h"
#include "slot/sparkle_effect.h"

namespace zorbel {
namespace {

using kit::Color;
using kit::Vec2;
using kit::Vec3;

Color Hex(unsigned rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

constexpr float kDropHeight = 3.2f;  // the machine starts above the floor
// Height of the reel centres. Window, drums, dividers and pay line use it in machine space; the
// sparkles use it from floor level.
constexpr float kReelY = 3.0f;
// Distance from centre to centre, not the free space: drums 1.06 wide leave 0.14 between them.
constexpr float kReelGap = 1.2f;
constexpr float kReelRadius = 1.0f;
constexpr float kSymbolPixels = 92.0f;
constexpr float kShotDistance = 14.5f;  // the wide shot's distance, where symbols have their size

constexpr unsigned kCabinet = 0xC81D3A;
constexpr unsigned kCabinetDark = 0x7E0C22;
constexpr unsigned kGold = 0xF2C14E;

void BuildFloor(kit::Scene& scene, SlotMachineSet& set) {
  kit::GameObject* floor = scene.CreateObject("SlotFloor");
  floor->transform.localPosition = kSlotWorldOrigin;
  set.floor = floor->AddComponent<SlotFloorView>();
  // Strips running away from the camera lie flat; broken into tiles they
  // make a checkerboard that narrows into the distance.
  int index = 0;
  // 11 columns by 8 rows give 88 tiles. Rows are 1.6 deep and start at z -4, so the floor ends at
  // z 8.8.
  for (int column = -5; column <= 5; ++column) {
    for (int row = 0; row < 8; ++row) {
      const float z0 = -4.0f + static_cast<float>(row) * 1.6f;
      auto* tile =
          floor->CreateChild("FloorTile_" + std::to_string(index++))
              ->AddComponent<SlotShape>(std::vector<Vec3>{{column * 1.0f, 0, z0}, {column * 1.0f, 0, z0 + 1.6f}}, 0.96f,
                                        Hex(0x3A1F5C));
      // The phase picks one of four colours by array index, so it must not be negative. Adding 20
      // ensures that: column -5, row 0 gives 15 % 4 = 3, where -5 % 4 would be -1.
      set.floor->AddTile(tile, (column + row + 20) % 4);
    }
  }
  // The machine's shadow on the floor.
  auto* shadow = floor->CreateChild("Shadow")->AddComponent<kit::ParticleCloud>();
  // Particle positions are in world space, so the origin is added although the parent object
  // already stands there. The small y lifts the shadow off the floor.
  shadow->particles = {{kSlotWorldOrigin + Vec3{0, 0.02f, -0.2f}, 6.5f, Hex(0x07030D, 0.75f)}};
  shadow->behindSpheres = true;
}

void BuildBackdrop(kit::Scene& scene, SlotMachineSet& set) {
  kit::GameObject* back = scene.CreateObject("SlotBackdrop");
  back->transform.localPosition = kSlotWorldOrigin;
  // Alpha 0 hides the wall at first; the manager fades its background up from whatever alpha it
  // finds.
  SlotShape* wall = AddPanel(*back, "Wall", {0, 6}, {60, 24}, Hex(0x2A1248, 0), 14);
  set.backdrop = wall;
  // A soft spotlight behind the machine.
  auto* glow = back->CreateChild("Spotlight")->AddComponent<kit::ParticleCloud>();
  glow->particles = {{kSlotWorldOrigin + Vec3{0, 3.2f, 3}, 11.0f, Hex(0xFF5FA2, 0.22f)},
                     {kSlotWorldOrigin + Vec3{0, 3.0f, 2}, 6.5f, Hex(0xFFD36E, 0.18f)}};
  glow->behindSpheres = true;
}

// Bulbs along a rectangle's edges, `step` apart.
void AddBulbRow(std::vector<Vec3>& spots, Vec3 from, Vec3 to, int count) {
  // Both ends get a bulb, so `count` bulbs leave count - 1 gaps: 14 bulbs from x -2.05 to 2.05
  // stand 4.1 / 13, about 0.32, apart. A single bulb sits at `from`, which also avoids dividing by
  // zero.
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    spots.push_back(kit::Lerp(from, to, t));
  }
}

void BuildCabinet(kit::GameObject& m, const SlotMachineSet& set) {
  // Painter's order: what is drawn later covers what came before.
  AddPanel(m, "CabinetSide", {-0.24f, 2.45f}, {4.4f, 4.7f}, Hex(kCabinetDark), 0.5f);
  // Centre 2.3 and height 4.6 put the foot at local y 0, so the cabinet stands on the floor once
  // the machine's own y reaches 0.
  AddPanel(m, "Cabinet", {0, 2.3f}, {4.4f, 4.6f}, Hex(kCabinet));
  AddPanel(m, "CabinetLower", {0, 0.95f}, {4.0f, 1.5f}, Hex(0xA3132F));
  AddFrame(m, "CabinetTrim", {0, 2.3f}, {4.4f, 4.6f}, 0.14f, Hex(kGold));
  AddFrame(m, "LowerTrim", {0, 0.95f}, {4.0f, 1.5f}, 0.07f, Hex(0xE0A93A));
  // Marquee with the machine's name.
  AddPanel(m, "MarqueeBack", {0, 5.1f}, {4.3f, 1.1f}, Hex(0xB8860B));
  AddPanel(m, "Marquee", {0, 5.1f}, {4.0f, 0.86f}, Hex(0xFFD54A));
  kit::GameObject* title = m.CreateChild("MarqueeTitle");
  // The camera looks from negative z, so -0.05 brings the title in front of the marquee panel.
  title->transform.localPosition = {0, 5.1f, -0.05f};
  auto* label = title->AddComponent<kit::WorldLabel>();
  label->text = "ZORBEL SLOT";
  label->style.pixel_size = 52;
  label->style.weight = kit::FontWeight::Bold;
  label->style.color = Hex(kCabinet);
  // The camera pointer is passed on here, so set.camera has to be filled before the cabinet is
  // built.
  title->AddComponent<LabelDistanceScale>(set.camera, kShotDistance);
  // The reel window.
  AddPanel(m, "WindowBack", {0, kReelY}, {3.95f, 2.3f}, Hex(0x1A1028));
  AddFrame(m, "WindowFrame", {0, kReelY}, {3.95f, 2.3f}, 0.12f, Hex(kGold));
  // The pay table on the lower panel.
  struct Pay {
    const char* text;
    float x, y;
  };
  // Fixed text in two columns and two rows. What a win pays is decided by the mission configured
  // for it, so a changed reward needs a matching edit here.
  for (const Pay& pay : {Pay{"7 7 7  50pt", -0.95f, 1.12f}, Pay{"BAR×3  10pt", 0.95f, 1.12f},
                         Pay{"★★★  5pt", -0.95f, 0.8f}, Pay{"♥♥♥  1pt", 0.95f, 0.8f}}) {
    kit::GameObject* line = m.CreateChild(std::string("PayTable_") + pay.text);
    line->transform.localPosition = {pay.x, pay.y, -0.05f};
    auto* text = line->AddComponent<kit::WorldLabel>();
    text->text = pay.text;
    text->style.pixel_size = 34;
    text->style.weight = kit::FontWeight::Bold;
    text->style.color = Hex(0xFFE9A8);
    line->AddComponent<LabelDistanceScale>(set.camera, kShotDistance);
  }
  // Coin tray.
  AddPanel(m, "CoinTray", {0, 0.38f}, {2.6f, 0.3f}, Hex(0x3B0A16));
  AddFrame(m, "CoinTrayTrim", {0, 0.38f}, {2.6f, 0.3f}, 0.05f, Hex(kGold));
}

void BuildReels(kit::GameObject& m, SlotMachineSet& set, const kit::CameraComponent* camera) {
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -1.2, 0 and 1.2, left to right; set.reels keeps that order, while the object
    // names count from 1.
    const float x = (static_cast<float>(i) - 1) * kReelGap;
    const std::string n = std::to_string(i + 1);
    // The drum: bright in the middle, shaded towards its top and bottom.
    AddPanel(m, ("ReelDrum" + n).c_str(), {x, kReelY}, {1.06f, 2.0f}, Hex(0xFFFDF5));
    // The dark bands cover 0.72 to 1.0 from the centre, ending at the drum's edge, and the lighter
    // ones join them from 0.52 to 0.72. Changing the drum's height of 2.0 means moving all four.
    AddPanel(m, ("ReelShadeTop" + n).c_str(), {x, kReelY + 0.86f}, {1.06f, 0.28f}, Hex(0xB9B2C9, 0.95f));
    AddPanel(m, ("ReelShadeBottom" + n).c_str(), {x, kReelY - 0.86f}, {1.06f, 0.28f}, Hex(0xB9B2C9, 0.95f));
    AddPanel(m, ("ReelShadeTop2" + n).c_str(), {x, kReelY + 0.62f}, {1.06f, 0.2f}, Hex(0xE6E1EE, 0.9f));
    AddPanel(m, ("ReelShadeBottom2" + n).c_str(), {x, kReelY - 0.62f}, {1.06f, 0.2f}, Hex(0xE6E1EE, 0.9f));
    kit::GameObject* reel = m.CreateChild("Reel" + n);
    // The drum's axis behind the window: the middle symbol lies in its plane.
    reel->transform.localPosition = {x, kReelY, kReelRadius};
    auto* view = reel->AddComponent<ReelView>(kReelRadius, kSymbolPixels);
    // Rates of 1, 1.08 and 1.16 times the base keep the reels from turning in step.
    view->spinRate = ReelView::kSpinDegreesPerSecond * (1.0f + 0.08f * static_cast<float>(i));
    view->SetCamera(camera, kShotDistance);
    // Its stop button under the window.
    SlotShape* lamp = AddPanel(m, ("ReelStopButton" + n).c_str(), {x, 1.6f}, {0.72f, 0.26f}, Hex(0x7A1020));
    AddFrame(m, ("ReelStopButtonTrim" + n).c_str(), {x, 1.6f}, {0.72f, 0.26f}, 0.05f, Hex(kGold));
    // The component sits on the lamp's own object because it moves that object when pressed. Its
    // idle colour repeats the panel's, since every update overwrites the colour and a different
    // one would show as a jump.
    auto* stop = lamp->gameObject().AddComponent<ReelStopLamp>(lamp, Hex(0x7A1020), Hex(0xFF5C7A));
    set.reels.push_back({view, stop});
  }
  // Dividers between the reels and the pay line over them.
  for (int i = 0; i < 2; ++i) {
    // Centres at -0.6 and 0.6 lie midway between the reels; a width of 0.12 fits into the 0.14 gap
    // without covering a drum.
    const float x = (static_cast<float>(i) - 0.5f) * kReelGap;
    AddPanel(m, ("ReelDivider" + std::to_string(i + 1)).c_str(), {x, kReelY}, {0.12f, 2.0f}, Hex(0x1A1028));
  }
  // Runs at the height of the reel centres, and slightly negative z keeps it in front of the
  // symbols in the window's plane.
  m.CreateChild("PayLine")->AddComponent<SlotShape>(std::vector<Vec3>{{-1.9f, kReelY, -0.02f}, {1.9f, kReelY, -0.02f}},
                                                    0.035f, Hex(0xFF2D55, 0.75f));
}

void BuildLights(kit::GameObject& m, SlotMachineView::Parts& parts) {
  kit::GameObject* bulbs = m.CreateChild("Bulbs");
  parts.bulbs = bulbs->AddComponent<kit::ParticleCloud>();
  auto& s = parts.bulbSpots;
  // The order of rows and their directions matter, because the chase runs by index. The 52 spots
  // form one path: along the marquee's top, back along its bottom, down the left side and up the
  // right.
  AddBulbRow(s, {-2.05f, 5.62f, -0.05f}, {2.05f, 5.62f, -0.05f}, 14);
  AddBulbRow(s, {2.05f, 4.58f, -0.05f}, {-2.05f, 4.58f, -0.05f}, 14);
  AddBulbRow(s, {-2.15f, 4.3f, -0.05f}, {-2.15f, 0.3f, -0.05f}, 12);
  AddBulbRow(s, {2.15f, 0.3f, -0.05f}, {2.15f, 4.3f, -0.05f}, 12);
}

void BuildLever(kit::GameObject& m, SlotMachineView::Parts& parts, SlotMachineSet& set) {
  // The base starts at x 2.25, just outside the cabinet's edge at 2.2.
  AddPanel(m, "LeverBase", {2.42f, 2.55f}, {0.34f, 0.95f}, Hex(0x8C8FA3));
  AddFrame(m, "LeverBaseTrim", {2.42f, 2.55f}, {0.34f, 0.95f}, 0.04f, Hex(0x5B5E70));
  parts.leverPivot = {2.6f, 2.55f, -0.1f};
  parts.leverLength = 1.45f;
  parts.knobRadius = 0.27f;
  // Created without points; SlotMachineView::Place sets both ends, first in Awake and then every
  // update.
  parts.stick = m.CreateChild("LeverStick")->AddComponent<SlotShape>(std::vector<Vec3>{}, 0.11f, Hex(0xD9DCE6));
  parts.stick->behindSpheres = false;  // over the knob's foot
  kit::GameObject* knob = m.CreateChild("LeverKnob");
  auto* sphere = knob->AddComponent<kit::SphereRenderer>();
  // Taken from the same value the view uses to end the stick inside the knob, so the two cannot
  // drift apart.
  sphere->radius = parts.knobRadius;
  sphere->color = Hex(0xE0242B);
  parts.knob = knob;
  // The view moves this same object; the set only hands it to the caller as well.
  set.leverKnob = knob;
}

void BuildShots(kit::Scene& scene, SlotMachineSet& set) {
  struct Shot {
    SlotPhase phase;
    Vec3 position, target;
  };
  // Wide frames the whole machine and close the reel window. The four phases from the camera's
  // move to the third stop share the close values, so switching between their objects does not
  // move the picture.
  const Vec3 wide{0.35f, 3.6f, -kShotDistance}, wideTarget{0.35f, 2.45f, 0};
  const Vec3 close{0, 3.4f, -9.2f}, closeTarget{0, 2.75f, 0};
  const Shot shots[] = {
      {SlotPhase::Standby, wide, wideTarget},
      {SlotPhase::WaitTapLever, {1.2f, 3.3f, -13.0f}, {0.8f, 2.5f, 0}},
      {SlotPhase::WaitCameraMoveForward, close, closeTarget},
      {SlotPhase::WaitStop1st, close, closeTarget},
      {SlotPhase::WaitStop2nd, close, closeTarget},
      {SlotPhase::WaitStop3rd, close, closeTarget},
      {SlotPhase::ShowResult, {0, 3.4f, -10.0f}, closeTarget},
      {SlotPhase::ShowResultPopup, wide, wideTarget},
  };
  // Created in the order of the table, which callers rely on to match shots with phases by
  // position. Adding a phase means adding its shot at the matching place.
  for (const Shot& shot : shots) {
    kit::GameObject* obj = scene.CreateObject(std::string("SlotShot_") + SlotPhaseName(shot.phase));
    // Only the Standby shot starts active, so the rig's first Follow lands on the wide view.
    obj->SetActive(shot.phase == SlotPhase::Standby);
    // Stored in world space, since the rig writes these values straight into the camera.
    set.shots.push_back(
        obj->AddComponent<SlotVirtualCamera>(kSlotWorldOrigin + shot.position, kSlotWorldOrigin + shot.target));
  }
}

}  // namespace

SlotMachineSet BuildSlotMachine(kit::Scene& scene) {
  SlotMachineSet set;
  kit::GameObject* cameraObj = scene.CreateObject("SlotCamera");
  set.camera = cameraObj->AddComponent<kit::CameraComponent>();
  set.camera->depth = 1;  // over the game's camera
  set.camera->clearColor = Hex(0x0B0614);
  set.camera->camera.fov_y_degrees = 50;
  set.camera->camera.far_plane = 60;
  // Same place as the wide shot, so the view is already right before the rig has started.
  set.camera->camera.position = kSlotWorldOrigin + Vec3{0.35f, 3.6f, -kShotDistance};
  set.camera->camera.target = kSlotWorldOrigin + Vec3{0.35f, 2.45f, 0};
  BuildShots(scene, set);
  // The rig receives its own copy of the list, so BuildShots has to run first; shots added to the
  // set later would not reach it.
  cameraObj->AddComponent<SlotCameraRig>(*set.camera, set.shots);

  BuildBackdrop(scene, set);
  BuildFloor(scene, set);

  kit::GameObject* machine = scene.CreateObject("SlotMachine");
  machine->transform.localPosition = kSlotWorldOrigin + Vec3{0, kDropHeight, 0};
  set.machine = machine;
  BuildCabinet(*machine, set);
  BuildReels(*machine, set, set.camera);
  SlotMachineView::Parts parts;
  BuildLights(*machine, parts);
  BuildLever(*machine, parts, set);
  // Parts are moved into the view, so bulbs and lever must be in place before this line and
  // `parts` must not be read after it.
  set.machineView = machine->AddComponent<SlotMachineView>(std::move(parts));

  kit::GameObject* smoke = scene.CreateObject("SlotSmoke");
  // Smoke and sparkles are separate scene objects, not children of the machine, so they stay at
  // floor and reel height while it drops.
  smoke->transform.localPosition = kSlotWorldOrigin + Vec3{0, 0, -0.3f};
  set.smoke = smoke->AddComponent<SmokeEffect>();

  kit::GameObject* sparkles = scene.CreateObject("SlotSparkles");
  sparkles->transform.localPosition = kSlotWorldOrigin + Vec3{0, kReelY, 0};
  set.sparkles = sparkles->AddComponent<SparkleEffect>();
  return set;
}

}  // namespace zorbel
