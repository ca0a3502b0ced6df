#pragma once
// Small helpers that build the puzzle's interface nodes: rounded panels,
// texts, buttons with a label, and the shell of a popup. Every node is a
// child of `parent` and lives with it. Sizes and positions in canvas units.
#include <string>

#include "kit/math/vec.h"
#include "kit/scene/game_object.h"
#include "kit/scene/transform.h"

namespace kit {
class Button;
class UiImage;
class UiText;
}  // namespace kit

namespace zorbel::ui {

// A colour from 0xRRGGBB and an opacity.
inline kit::Color Hex(unsigned rgb, float alpha = 1.0f) { return kit::Color::FromHex(rgb, alpha); }

// The palette of the interface.
namespace palette {
inline constexpr unsigned kPanel = 0xFFF8EC;
inline constexpr unsigned kInk = 0x2B2F4A;
inline constexpr unsigned kAccent = 0xF2A93B;
inline constexpr unsigned kPositive = 0x4CBF7A;
inline constexpr unsigned kMuted = 0x9AA0B8;
inline constexpr unsigned kDanger = 0xE0605E;
inline constexpr unsigned kBand = 0x1E2747;
}  // namespace palette

kit::UiImage* AddPanel(kit::GameObject& obj, kit::Color color, float cornerRadius);
kit::GameObject* MakePanel(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                           kit::Color color, float cornerRadius);
kit::UiText* MakeText(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                      const std::string& text, float size, kit::Color color, bool bold = false);

struct ButtonParts {
  kit::GameObject* object = nullptr;
  kit::Button* button = nullptr;
  kit::UiImage* image = nullptr;
  kit::UiText* label = nullptr;
};
// `name` is the automation channel's name of the button: unique and telling.
ButtonParts MakeButton(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                       const std::string& label, float textSize, kit::Color color, kit::Color textColor);

// A node over the whole of `parent` fitted to the screen's safe area (the
// part no notch, rounded corner or home bar covers), refitted when the
// window's size changes: what is laid out in it keeps clear of them.
kit::GameObject* MakeSafeAreaPanel(kit::GameObject& parent, const std::string& name = "SafeArea");
// How far the safe area's top lies below the canvas's top in the running
// engine's window, in canvas units (0 without an engine or a notch): what a
// node parked above the safe area must add to clear the screen's edge.
float SafeAreaTopInset();
// The safe area's height within the canvas in canvas units (the reference
// height without an engine).
float SafeAreaHeight();

// The strip along the very bottom of the canvas where the footer banner
// advert sits, above everything the game draws (canvas units).
inline constexpr float kFooterBannerHeight = 150.0f;

// A popup's panel is centred in the safe area's space above the footer
// banner, so that neither a notch nor the banner covers its buttons.
struct PopupShell {
  kit::GameObject* root = nullptr;        // full screen, holds the popup component
  kit::GameObject* background = nullptr;  // the dimming layer that catches touches
  kit::GameObject* panel = nullptr;       // the card, centred, on a panel fitted to the safe area
};
PopupShell MakePopupShell(kit::GameObject& parent, const std::string& name, kit::Vec2 panelSize);

}  // namespace zorbel::ui
