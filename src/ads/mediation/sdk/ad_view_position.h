#pragma once
// Where the SDK places a banner or a rectangle on the screen.
namespace zorbel::ads {

enum class AdViewPosition { BottomCenter, Centered, TopCenter };

const char* AdViewPositionName(AdViewPosition position);

}  // namespace zorbel::ads
