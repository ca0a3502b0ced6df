/*
 * Passes an exchange attempt that gave no gift on to the analytics sender, with the item id alone.
 */
#pragma once
#include "pointsystem/screens/exchange/exchange_event_sender_for_dummy.h"

namespace zorbel::screens {

class ISendNoGiftEvent {
 public:
  virtual ~ISendNoGiftEvent() = default;
  virtual void Drive(int exchangeInfoId) = 0;
};

class SendNoGiftEvent : public ISendNoGiftEvent {
 public:
  explicit SendNoGiftEvent(IExchangeAnalyticsEventSender& sender) : _sender(sender) {}
  void Drive(int exchangeInfoId) override { _sender.SendNoGiftEvent(exchangeInfoId); }

 private:
  // Held by reference, so the sender must outlive this object.
  IExchangeAnalyticsEventSender& _sender;
};

}  // namespace zorbel::screens
