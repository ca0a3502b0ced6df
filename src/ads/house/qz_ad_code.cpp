/*
 * Forwards load, show and close to the advert manager and announces each to listeners; a load
 * without a manager or registration id announces nothing.
 */
#include "ads/house/qz_ad_code.h"

namespace zorbel {

void QzAdCode::LoadQzAD() {
  if (!mQzadManager) return;
  mQzadManager->baseUrl = houseAdUrl;
  mQzadManager->regId = houseAdId_and;
  if (mQzadManager->regId.empty()) return;
  mQzadManager->SendAdRequest();
  _onStartLoad.OnNext({});
}

void QzAdCode::ShowQzAD() {
  if (mQzadManager) mQzadManager->MoveOnScreen();
  _onShowed.OnNext({});
}

void QzAdCode::CloseQzAD() {
  if (mQzadManager) mQzadManager->MoveOffScreen();
  _onFinish.OnNext({});
}

}  // namespace zorbel
