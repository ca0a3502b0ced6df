#pragma once
// The kinds of haptic feedback the game asks for, and the platform service
// that produces them.
namespace zorbel {

enum class NotificationFeedback : int { Success = 0, Warning = 1, Error = 2 };
enum class ImpactFeedback : int { Light = 0, Midium = 1, Heavy = 2 };

class IHapticFeedback {
 public:
  virtual ~IHapticFeedback() = default;
  virtual bool IsSupported() const = 0;
  virtual void Notification(NotificationFeedback kind) = 0;
  virtual void Impact(ImpactFeedback kind) = 0;
  virtual void Selection() = 0;
};

}  // namespace zorbel
