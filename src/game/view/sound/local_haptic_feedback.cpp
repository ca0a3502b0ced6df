#include "game/view/sound/local_haptic_feedback.h"

#include <cstdio>

namespace zorbel {
namespace {

const char* NameOf(NotificationFeedback kind) {
  switch (kind) {
    case NotificationFeedback::Success: return "success";
    case NotificationFeedback::Warning: return "warning";
    case NotificationFeedback::Error: return "error";
  }
  return "unknown";
}

const char* NameOf(ImpactFeedback kind) {
  switch (kind) {
    case ImpactFeedback::Light: return "light";
    case ImpactFeedback::Midium: return "medium";
    case ImpactFeedback::Heavy: return "heavy";
  }
  return "unknown";
}

}  // namespace

void LocalHapticFeedback::Notification(NotificationFeedback kind) {
  std::fprintf(stderr, "[haptic] notification %s\n", NameOf(kind));
}

void LocalHapticFeedback::Impact(ImpactFeedback kind) { std::fprintf(stderr, "[haptic] impact %s\n", NameOf(kind)); }

void LocalHapticFeedback::Selection() { std::fprintf(stderr, "[haptic] selection\n"); }

}  // namespace zorbel
