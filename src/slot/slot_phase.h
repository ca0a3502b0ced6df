#pragma once
// The phases of one slot play, in the order a play passes them.
namespace zorbel {

enum class SlotPhase {
  Standby = 0,
  WaitTapLever = 1,
  WaitCameraMoveForward = 2,
  WaitStop1st = 3,
  WaitStop2nd = 4,
  WaitStop3rd = 5,
  ShowResult = 6,
  ShowResultPopup = 7,
};

// "Standby", "WaitTapLever", ... (the automation state shows these).
const char* SlotPhaseName(SlotPhase phase);

}  // namespace zorbel
