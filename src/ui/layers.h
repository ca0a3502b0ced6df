#pragma once
// What is drawn over what, for every screen of the game: one row per layer,
// lowest first. Each canvas takes its sortingOrder from here (Order), never
// from a number of its own. The board itself (balls, chain line, their marks
// and the 3D effects) is the 3D pass, drawn under every canvas.
//
// The rules the rows keep:
// - a notice (the mission-complete banner) never covers a modal popup: it
//   lies under every popup and under the item window;
// - an effect lies over the panel it belongs to: an item's picture (the
//   change's two balls, the fan's propeller) over the item window;
// - a close button belongs to its own layer: a screen's way out is not live
//   over a popup of that screen (the slot hides its close while the prize
//   popup is up);
// - the loading popup lies over every popup it waits for, and the error
//   popups (system dialogs) over it; the loading popup steps aside while one
//   is up, so nothing of it shows around the error;
// - adverts lie over everything, as the SDK's own views do on a phone; the
//   game keeps them off each other and off its controls (the rectangle moves
//   above the footer banner and away from the popup's buttons).
#include <array>
#include <string_view>

namespace zorbel::ui {

enum class Layer {
  Hud,            // the puzzle's own screen: top band, box frame, item bar, tutorial
  SceneScreen,    // a scene's screen over the game's (disabled) canvases: the slot machine, the launch gauge
  Notices,        // banners that slide in over the screen: the mission-complete banner
  ItemWindow,     // the item window over the top band while an item is in use
  ItemEffects,    // the picture of the item in use, over its window (it takes no taps)
  Popups,         // the game's modal popups: settings, shops, level raise, big and max ball, slot prize
  PointPopups,    // the point system's popups: gain, lost claim, exchange and its results, lists
  PopupMessages,  // a popup's own short answer ("ギフトコードをコピーしました"), over the popup it answers
  MissionPopup,   // the mission list (it opens the slot and the point popups' flows)
  Loading,        // the loading popup, over whatever waits for the server
  ScreenClose,    // the slot's way out, live over the loading popup (a payment that hangs)
  SystemDialogs,  // error popups, the consent dialog
  PointScreens,   // the point screens package, a screen of its own over the game
  TrapAdvert,     // the trap advert's canvas
  HouseAdSpinner, // the house advert's loading spinner
  HouseAdvert,    // the house advert
  Adverts,        // the mediated adverts: footer banner, rectangle, full-screen adverts
};

struct LayerRow {
  Layer layer;
  int sortingOrder;
  std::string_view name;
};

// Lowest first; the orders rise with the rows.
inline constexpr std::array<LayerRow, 17> kLayers = {{
    {Layer::Hud, 0, "hud"},
    {Layer::SceneScreen, 5, "scene_screen"},
    {Layer::Notices, 20, "notices"},
    {Layer::ItemWindow, 30, "item_window"},
    {Layer::ItemEffects, 35, "item_effects"},
    {Layer::Popups, 40, "popups"},
    {Layer::PointPopups, 42, "point_popups"},
    {Layer::PopupMessages, 43, "popup_messages"},
    {Layer::MissionPopup, 45, "mission_popup"},
    {Layer::Loading, 60, "loading"},
    {Layer::ScreenClose, 65, "screen_close"},
    {Layer::SystemDialogs, 70, "system_dialogs"},
    {Layer::PointScreens, 100, "point_screens"},
    {Layer::TrapAdvert, 500, "trap_advert"},
    {Layer::HouseAdSpinner, 890, "house_ad_spinner"},
    {Layer::HouseAdvert, 900, "house_advert"},
    {Layer::Adverts, 1000, "adverts"},
}};

constexpr int Order(Layer layer) {
  for (const LayerRow& row : kLayers)
    if (row.layer == layer) return row.sortingOrder;
  return 0;
}

// The layer a canvas of `sortingOrder` belongs to (the highest row at or below it).
constexpr Layer LayerOf(int sortingOrder) {
  Layer found = Layer::Hud;
  for (const LayerRow& row : kLayers)
    if (row.sortingOrder <= sortingOrder) found = row.layer;
  return found;
}

}  // namespace zorbel::ui
