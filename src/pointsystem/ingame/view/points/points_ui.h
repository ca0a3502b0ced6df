#pragma once
// BuildPointsUi with its system services given (tests, tools); the
// context-only form in point_system_ui_context.h uses the engine's platform
// and the context's house-ad loader.
#include "pointsystem/ingame/view/point_system_ui_context.h"
#include "ui/layers.h"

namespace kit {
class Platform;
}

namespace zorbel {

class IHouseAdLoader;

inline constexpr int kPointsPopupCanvasOrder = ui::Order(ui::Layer::PointPopups);  // above the puzzle's popups
inline constexpr int kMessageCanvasOrder = ui::Order(ui::Layer::PopupMessages);  // the banner, above the point popups

struct PointsUiServices {
  kit::Platform& platform;  // clipboard and browser
  IHouseAdLoader* houseAd;  // nullptr: no house advert
};

// The services must outlive the "Main" scene.
void BuildPointsUi(PointSystemUiContext& context, PointsUiServices services);

}  // namespace zorbel
