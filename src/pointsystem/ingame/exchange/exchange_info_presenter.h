#pragma once
// An exchange offer's face value and whether it can be exchanged now.
#include "kit/stream/subject.h"

namespace zorbel {

class ExchangeInfoPresenter {
 public:
  void GiftFaceValue(int value) { _giftFaceValue.OnNext(value); }
  void EnableExchange(bool enable) { _enableExchange.OnNext(enable); }
  const kit::Observable<int>& ObservableGiftFaceValue() const { return _giftFaceValue; }
  const kit::Observable<bool>& ObservableEnableExchange() const { return _enableExchange; }

 private:
  kit::Subject<int> _giftFaceValue;
  kit::Subject<bool> _enableExchange;
};

}  // namespace zorbel
