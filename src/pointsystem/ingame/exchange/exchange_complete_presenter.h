#pragma once
// The answer of an exchange: one record per gift code handed out; empty when
// the server refused it.
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/exchange/exchange_point.h"

namespace zorbel {

class ExchangeCompletePresenter {
 public:
  using Results = std::vector<Qz::PointSystem::ExchangePoint::ExchangePointResult>;
  void Success(const Results& results) { _success.OnNext(results); }
  const kit::Observable<Results>& ObservableSuccess() const { return _success; }

 private:
  kit::Subject<Results> _success;
};

}  // namespace zorbel
