/*
 * Gives each view position a fixed text name; a value outside the enum falls back to
 * "bottom_center".
 */
#include "ads/mediation/sdk/ad_view_position.h"

namespace zorbel::ads {

const char* AdViewPositionName(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::BottomCenter:
      return "bottom_center";
    case AdViewPosition::Centered:
      return "centered";
    case AdViewPosition::TopCenter:
      return "top_center";
  }
  return "bottom_center";
}

}  // namespace zorbel::ads
