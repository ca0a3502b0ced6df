#pragma once
// Exchange analytics: the screens report nothing (a host may plug in its own sender).
namespace zorbel::screens {

class IExchangeAnalyticsEventSender {
 public:
  virtual ~IExchangeAnalyticsEventSender() = default;
  virtual void SendExchangeEvent(int exchangeInfoId, int prizeAmount) = 0;
  virtual void SendNoGiftEvent(int exchangeInfoId) = 0;
};

class ExchangeEventSenderForDummy : public IExchangeAnalyticsEventSender {
 public:
  void SendExchangeEvent(int, int) override {}
  void SendNoGiftEvent(int) override {}
};

}  // namespace zorbel::screens
