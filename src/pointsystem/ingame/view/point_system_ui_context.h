#pragma once
// What the game scene hands to the code that builds the point system's
// interface (side button and its menu, mission popup and badges, balance,
// point-gain and lost-claim popups, exchange popup, gift-code and
// point-history lists, message banner, guideline popup, debug window).
//
// Every reference lives as long as the "Main" scene, except `installer` and
// `routines`, which live for the whole run (they belong to the point system
// made by the "Load" scene). The context itself is only valid during the
// build calls: keep the references, not the context.
//
// Layout, in canvas units (1080 wide, y down), shared with the puzzle's
// interface: the top band (300 high) holds the score in the middle and the
// settings button on the right; the left part of the top band is for the
// balance display and the point menu's side button. Popups may cover
// everything and sit above the puzzle's popups.
#include <functional>
#include <string>

#include "kit/routine/scheduler.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

class PointSystemInstaller;
class ConfigManager;
class IHouseAdLoader;

struct PointSystemUiContext {
  kit::Scene& scene;
  // The scene's Canvas object; add the point system's objects under it.
  kit::GameObject& canvas;
  PointSystemInstaller& installer;
  // Routines that must outlive the view that starts them (a claim sent from
  // a mission row that is rebuilt right after).
  kit::Scheduler& routines;
  const ConfigManager& config;
  // Rewarded video (unlocking a locked mission) and analytics events.
  IAdManager& adManager;
  IAnalyticsManager& analytics;
  // The build's assets folder (ball display texts for the mission rows).
  std::string assetRoot;

  // Entries of the point menu. BuildPointsUi fills these in (it runs first);
  // BuildMissionUi's side menu shows one button for each one that is set.
  struct MenuEntries {
    std::function<void()> openExchange;      // "ExchangeOpenButton"
    std::function<void()> openGiftCodes;     // "GiftCodeOpenButton"
    std::function<void()> openPointHistory;  // "PointHistoryOpenButton"
    std::function<void()> openGuideline;     // "GuideLineOpenButton"
  } menu;

  // The house advert, asked for once per run; none without a house-ad service.
  IHouseAdLoader* houseAd = nullptr;
  // The debug window ("ミッション達成") was asked for (--debug-window); it
  // still hides itself outside development builds.
  bool debugWindow = false;
};

// The exchange popup with its error and result popups, the gift-code list,
// the point-history list, the message banner, the guideline popup, the link
// buttons and the house-ad view. Fills in `context.menu`.
void BuildPointsUi(PointSystemUiContext& context);

// The side button ("PointMenuButton") and its menu, the mission popup
// ("MissionOpenButton") with its rows and badges, the balance display, the
// point-gain and lost-claim popups and, when asked for in a development
// build, the debug window.
void BuildMissionUi(PointSystemUiContext& context);

}  // namespace zorbel
