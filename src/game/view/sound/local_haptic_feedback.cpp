/*
 * Turns each haptic request into one debug log line, with the kind's name chosen by an overload of
 * NameOf.
 */
#include "game/view/sound/local_haptic_feedback.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {
namespace {

const char* NameOf(NotificationFeedback kind) {
  switch (kind) {
    case NotificationFeedback::Success:
      return "success";
    case NotificationFeedback::Warning:
      return "warning";
    case NotificationFeedback::Error:
      return "error";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from another
  // integer; the name stays printable.
  return "unknown";
}

// The argument's enum type selects this overload, so equal numbers in the two enums never mix.
const char* NameOf(ImpactFeedback kind) {
  switch (kind) {
    case ImpactFeedback::Light:
      return "light";
    case ImpactFeedback::Midium:
      return "medium";
    case ImpactFeedback::Heavy:
      return "heavy";
  }
  return "unknown";
}

}  // namespace

void LocalHapticFeedback::Notification(NotificationFeedback kind) {
  kit::log::Debug("[haptic] notification %s", NameOf(kind));
}

void LocalHapticFeedback::Impact(ImpactFeedback kind) { kit::log::Debug("[haptic] impact %s", NameOf(kind)); }

void LocalHapticFeedback::Selection() { kit::log::Debug("[haptic] selection"); }

}  // namespace zorbel
