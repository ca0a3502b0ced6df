/*
 * Splits the exchange screen into the streams it emits and the single call that fills it. The
 * guideline tap has an interface of its own, so its listener need not depend on the rest.
 */
#pragma once
#include <utility>
#include <vector>

#include "kit/stream/observable.h"
#include "pointsystem/screens/exchange/exchange_info_dto.h"

namespace zorbel::screens {

class IGuidelineTrigger {
 public:
  virtual ~IGuidelineTrigger() = default;
  virtual const kit::Observable<kit::Unit>& OnGuideline() const = 0;
};

class IPsExchangeView {
 public:
  virtual ~IPsExchangeView() = default;
  virtual const kit::Observable<kit::Unit>& OnBack() const = 0;
  virtual const kit::Observable<kit::Unit>& OnGiftCode() const = 0;
  // (exchange-item id, points)
  virtual const kit::Observable<std::pair<int, int>>& OnExchange() const = 0;
  virtual void Show(const std::vector<ExchangeInfoDto>& dto, int currentPoint) = 0;
};

}  // namespace zorbel::screens
