/*
 * Turns a phase into a fixed string literal, which the caller may keep and must not free.
 */
#include "slot/slot_phase.h"

namespace zorbel {

const char* SlotPhaseName(SlotPhase phase) {
  // There is no default case, so a compiler that warns about unhandled enum values can point out a
  // newly added phase.
  switch (phase) {
    case SlotPhase::Standby:
      return "Standby";
    case SlotPhase::WaitTapLever:
      return "WaitTapLever";
    case SlotPhase::WaitCameraMoveForward:
      return "WaitCameraMoveForward";
    case SlotPhase::WaitStop1st:
      return "WaitStop1st";
    case SlotPhase::WaitStop2nd:
      return "WaitStop2nd";
    case SlotPhase::WaitStop3rd:
      return "WaitStop3rd";
    case SlotPhase::ShowResult:
      return "ShowResult";
    case SlotPhase::ShowResultPopup:
      return "ShowResultPopup";
  }
  // Reached only by a value outside the enum's 0 to 7, such as one made by a cast.
  return "Unknown";
}

}  // namespace zorbel
