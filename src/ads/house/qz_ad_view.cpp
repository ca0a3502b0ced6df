#include "ads/house/qz_ad_view.h"

#include "ads/house/house_ad_loading_trigger.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

constexpr float kSpinnerDisc = 220;
constexpr float kSpinnerScale = 0.5f;
constexpr kit::Vec2 kSpinnerAt{-120, 300};  // from the safe area's top right

}  // namespace

QzAdCode* MakeQzAdView(kit::Scene& scene, QzADManager& manager, const HouseAdSettings& settings) {
  kit::GameObject* view = scene.CreateObject(QzADManager::kAdViewObjectName);
  view->AddComponent<kit::Canvas>()->sortingOrder = kHouseAdSpinnerSortingOrder;
  auto* code = view->AddComponent<QzAdCode>();
  code->mQzadManager = &manager;
  manager.imageLimits = settings.image;
  code->houseAdUrl = settings.url;
  code->houseAdId_ios = settings.idIos;
  code->houseAdId_and = settings.idAndroid;

  // A small disc with the turning dots in the top band, under the settings
  // button: it says that something is on its way without covering the board
  // or taking a touch.
  kit::GameObject* holder = ui::MakeSafeAreaPanel(*view)->CreateChild("HouseAdLoading");
  holder->Rect() = kit::RectTransform::At({1, 0}, kSpinnerAt, {kSpinnerDisc, kSpinnerDisc});
  holder->transform.localScale = {kSpinnerScale, kSpinnerScale, 1};
  kit::GameObject* background = holder->CreateChild("HouseAdSpinnerBackground");
  background->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {kSpinnerDisc, kSpinnerDisc});
  auto* disc = background->AddComponent<kit::UiImage>();
  disc->color = kit::Color{0, 0, 0, 0.45f};
  disc->cornerRadius = kSpinnerDisc / 2;
  disc->raycastTarget = false;
  kit::GameObject* spinner = holder->CreateChild("HouseAdSpinner");
  spinner->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200});
  view->AddComponent<HouseAdLoadingTrigger>(*code, *background, *spinner);
  return code;
}

}  // namespace zorbel
