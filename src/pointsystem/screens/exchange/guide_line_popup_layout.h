#pragma once
// The guideline popup's layout (exchange screen and setting menu).
#include <functional>
#include <string>

#include "kit/scene/game_object.h"
#include "pointsystem/screens/exchange/guide_line_popup.h"

namespace zorbel::screens {

GuideLinePopup* BuildGuideLinePopup(kit::GameObject& canvas, std::function<void(const std::string&)> openUrl);

}  // namespace zorbel::screens
