#pragma once
// The reminder: one local notification 24 hours after the player leaves the
// app (pause or quit), removed when the player comes back and at start.
#include <memory>

#include "app/notification/i_local_notification.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class LocalNotificationManager : public kit::Singleton<LocalNotificationManager> {
 public:
  static constexpr const char* kMessage =
      "他のユーザーはあなたが休んでる間に稼いでいます💸 あなたも稼ごう🤑";
  static constexpr int kDaySeconds = 86400;

  void Awake() override;
  void OnDestroy() override;

  void SetDayNotification();
  void CancelNotification();
  // Replaces the platform layer (tests).
  void UseNotification(std::unique_ptr<ILocalNotification> notification) { _notification = std::move(notification); }

 private:
  std::unique_ptr<ILocalNotification> _notification;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
