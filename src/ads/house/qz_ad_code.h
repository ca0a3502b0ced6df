#pragma once
// The house advert's entry point in the scene (on the object "QzAdView"):
// the server settings, the start of a request, and the advert moved on or
// off screen when it is shown or closed.
#include <string>

#include "ads/house/qz_ad_manager.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"

namespace zorbel {

class QzAdCode : public kit::Component {
 public:
  QzADManager* mQzadManager = nullptr;
  std::string houseAdUrl;
  std::string houseAdId_ios;
  std::string houseAdId_and;  // the id in use

  void LoadQzAD();
  void ShowQzAD();
  void CloseQzAD();
  void ThroughQzAD() { CloseQzAD(); }

  const kit::Observable<kit::Unit>& OnStartLoad() const { return _onStartLoad; }
  const kit::Observable<kit::Unit>& OnShowed() const { return _onShowed; }
  const kit::Observable<kit::Unit>& OnFinish() const { return _onFinish; }

 private:
  kit::Subject<kit::Unit> _onStartLoad, _onShowed, _onFinish;
};

}  // namespace zorbel
