#pragma once
// The gift codes the player obtained, in the server's order.
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/exchange/exchange_code.h"

namespace zorbel {

class ExchangeCodePresenter {
 public:
  using Results = std::vector<Qz::PointSystem::ExchangeCode::ExchangeCodeResult>;
  void CodesLoadComplete(const Results& results) { _exchangeCode.OnNext(results); }
  const kit::Observable<Results>& ObservableExchangeCode() const { return _exchangeCode; }

 private:
  kit::Subject<Results> _exchangeCode;
};

}  // namespace zorbel
