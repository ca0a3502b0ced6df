/*
 * Passes the view's load request to the scene's QzAdCode, whose full type the header leaves out.
 */
#include "app/house_ad_loader.h"

#include "ads/house/qz_ad_code.h"

namespace zorbel {

void HouseAdLoader::LoadQzAD() { _code.LoadQzAD(); }

}  // namespace zorbel
