/*
 * Passes an exchange on to the analytics sender with its item id and prize amount, behind an
 * interface that keeps the sender out of the caller's sight.
 */
#pragma once
#include "pointsystem/screens/exchange/exchange_event_sender_for_dummy.h"

namespace zorbel::screens {

class ISendExchangeEvent {
 public:
  virtual ~ISendExchangeEvent() = default;
  virtual void Drive(int exchangeInfoId, int prizeAmount) = 0;
};

class SendExchangeEvent : public ISendExchangeEvent {
 public:
  explicit SendExchangeEvent(IExchangeAnalyticsEventSender& sender) : _sender(sender) {}
  void Drive(int exchangeInfoId, int prizeAmount) override { _sender.SendExchangeEvent(exchangeInfoId, prizeAmount); }

 private:
  // Held by reference, so the sender must outlive this object.
  IExchangeAnalyticsEventSender& _sender;
};

}  // namespace zorbel::screens
