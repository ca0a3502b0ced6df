#include "ads/house/qz_ad_view.h"

#include "ads/house/house_ad_loading_trigger.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"

namespace zorbel {

QzAdCode* MakeQzAdView(kit::Scene& scene, QzADManager& manager, const HouseAdSettings& settings) {
  kit::GameObject* view = scene.CreateObject(QzADManager::kAdViewObjectName);
  view->AddComponent<kit::Canvas>()->sortingOrder = kHouseAdSpinnerSortingOrder;
  auto* code = view->AddComponent<QzAdCode>();
  code->mQzadManager = &manager;
  manager.imageLimits = settings.image;
  code->houseAdUrl = settings.url;
  code->houseAdId_ios = settings.idIos;
  code->houseAdId_and = settings.idAndroid;

  kit::GameObject* background = view->CreateChild("HouseAdSpinnerBackground");
  background->Rect() = kit::RectTransform::Fill();
  background->AddComponent<kit::UiImage>()->color = kit::Color{0, 0, 0, 0.5f};
  kit::GameObject* spinner = view->CreateChild("HouseAdSpinner");
  spinner->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200});
  view->AddComponent<HouseAdLoadingTrigger>(*code, *background, *spinner);
  return code;
}

}  // namespace zorbel
