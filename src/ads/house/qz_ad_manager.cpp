/*
 * Runs one house advert from request to close. SendAdRequest queues the request, Update steps the
 * queue, and the answer must name an app page and a picture before Show starts the download;
 * OnImage then decodes the picture, sizes it and starts the fade. _state follows the advert's
 * life, while _hasImage tells whether a Shown advert really has its picture, and late callbacks
 * check _state before they act. Moving the canvas on or off screen goes through the scene's
 * QzAdCode when there is one, and is done here otherwise.
 */
#include "ads/house/qz_ad_manager.h"

#include <algorithm>
#include <limits>
#include <span>

#include <nlohmann/json.hpp>

#include "kit/json/json_record.h"

#include "ads/house/qz_ad_code.h"
#include "kit/app/engine.h"
#include "kit/log/log.h"
#include "kit/platform/platform.h"
#include "kit/render/image.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {
namespace {

using kit::RectTransform;

constexpr float kMargin = 60;  // canvas units kept free around the picture
constexpr float kCloseSize = 110;

kit::UiImage* AddImage(kit::GameObject& obj, kit::Color color, float radius) {
  auto* image = obj.AddComponent<kit::UiImage>();
  image->color = color;
  image->cornerRadius = radius;
  return image;
}

// One fade step: the frame time over (1 - speed); a speed of 1 or more
// completes the fade at once.
float FadeStep(float dt, float speed) {
  // Infinity replaces the division by zero at speed 1, and the min and max in Update turn it into
  // an alpha of 1 or 0. At speed 0.5 a frame of 0.02 s gives 0.02 / 0.5 = 0.04, so the whole fade
  // takes 25 frames, or half a second.
  return speed >= 1.0f ? std::numeric_limits<float>::infinity() : dt / (1.0f - speed);
}

// The parsed answer as it is logged: its compact text, shortened.
std::string ExcerptOf(const nlohmann::json& answer) {
  // With the replace handler, invalid UTF-8 in the answer becomes replacement characters; the
  // library's default would throw while logging.
  return kit::log::Excerpt(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Looked up afresh at each use, since the view belongs to a scene and this manager outlives scene
// loads. Null when the object or its component is absent.
QzAdCode* AdView() {
  kit::GameObject* obj = kit::SceneManager::Main().FindObject(QzADManager::kAdViewObjectName);
  return obj ? obj->GetComponent<QzAdCode>() : nullptr;
}

}  // namespace

const char* QzADManager::StateName(State state) {
  switch (state) {
    case State::None:
      return "none";
    case State::Loading:
      return "loading";
    case State::Shown:
      return "shown";
    case State::Closed:
      return "closed";
  }
  return "none";
}

void QzADManager::Awake() {
  Singleton::Awake();
  // A duplicate builds no canvas and its pointers stay null, which is why Update and GroupAlpha
  // test _group.
  if (IsDuplicate()) return;
  gameObject().AddComponent<kit::Canvas>()->sortingOrder = kSortingOrder;
  Build();
  MoveOffScreen();
}

void QzADManager::Build() {
  adCanvas = gameObject().CreateChild("AdCanvas");
  adCanvas->Rect() = RectTransform::Fill();
  // One group above both the backdrop and the picture, so a single alpha fades them together.
  _group = adCanvas->AddComponent<kit::CanvasGroup>();
  _group->alpha = 0;

  adBGGO = adCanvas->CreateChild("AdBG");
  adBGGO->Rect() = RectTransform::Fill();
  adBG = AddImage(*adBGGO, kit::Color{0, 0, 0, 0.75f}, 0);

  adImageGO = adCanvas->CreateChild("AdImage");
  adImageGO->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {100, 100});
  kit::GameObject* picture = adImageGO->CreateChild("HouseAdImage");
  picture->Rect() = RectTransform::Fill();
  adImage = AddImage(*picture, kit::Color{1, 1, 1, 1}, 0);
  _subscriptions +=
      picture->AddComponent<kit::Button>()->OnClick().Subscribe([this](const kit::Unit&) { OpenAdUrl(); });

  kit::GameObject* close = adImageGO->CreateChild("HouseAdCloseButton");
  // Anchored to the picture's top right corner, so it follows when OnImage resizes the picture.
  // The offset is 110 * 0.2 = 22 units to the left and down.
  close->Rect() = RectTransform::At({1, 0}, {-kCloseSize * 0.2f, kCloseSize * 0.2f}, {kCloseSize, kCloseSize});
  AddImage(*close, kit::Color{0.1f, 0.1f, 0.12f, 0.85f}, kCloseSize / 2);
  kit::GameObject* cross = close->CreateChild("Label");
  cross->Rect() = RectTransform::Fill();
  cross->AddComponent<kit::UiText>("×", 80, kit::Color{1, 1, 1, 1})->style.weight = kit::FontWeight::Bold;
  _subscriptions += close->AddComponent<kit::Button>()->OnClick().Subscribe([this](const kit::Unit&) { CloseAd(); });

  adImageGO->SetActive(false);
  adBGGO->SetActive(false);
}

void QzADManager::OnDestroy() {
  Singleton::OnDestroy();
  _subscriptions.Clear();
  // The handlers of the picture request and of the queued requests capture this object, so both
  // are dropped before it goes away.
  if (_imageRequest) Http().Cancel(_imageRequest);
  _imageRequest = 0;
  _network.Reset();
  ReleaseTexture();
}

void QzADManager::ReleaseTexture() {
  if (_texture == kit::kNoTexture) return;
  if (kit::Engine* engine = kit::Engine::Current()) engine->GetRenderer().DestroyTexture(_texture);
  _texture = kit::kNoTexture;
  // The image must not go on naming a texture that has been destroyed.
  if (adImage) adImage->texture = kit::kNoTexture;
}

void QzADManager::Update(float) {
  _network.update();
  GiveUpWhenLate();
  if (!_group || _fade == Fade::None) return;
  // Unscaled time lets the fade run on while the game's time scale is 0.
  const float dt = kit::Clock::Main().UnscaledDeltaTime();
  // OpenAdUrl has already hidden everything, so a fade still under way is dropped.
  if (adClicked) {
    _fade = Fade::None;
    return;
  }
  if (_fade == Fade::In) {
    _group->alpha = std::min(1.0f, _group->alpha + FadeStep(dt, fadeInSpeed));
    if (_group->alpha >= 1.0f) _fade = Fade::None;
  } else {
    _group->alpha = std::max(0.0f, _group->alpha - FadeStep(dt, fadeOutSpeed));
    if (_group->alpha <= 0.0f) {
      _fade = Fade::None;
      // The objects are switched off only when the alpha has reached 0; CloseAd relies on this
      // step to do it.
      adImageGO->SetActive(false);
      adBGGO->SetActive(false);
    }
  }
}

void QzADManager::GiveUpWhenLate() {
  // One limit covers both the server's answer and the download: a request made at 100 s is given
  // up from 110 s on, well before the queue's own 60 s time-out. Once the picture is in, the limit
  // no longer applies.
  const bool waiting = _state == State::Loading || (_state == State::Shown && !_hasImage);
  if (!waiting || kit::Clock::Main().RealTime() < _requestedAt + kReadySeconds) return;
  // Later it would come up in the middle of play: not this run.
  kit::log::Warning("house ad: not ready %.0f s after its request; not shown in this run", kReadySeconds);
  if (_imageRequest) Http().Cancel(_imageRequest);
  _imageRequest = 0;
  adImageGO->SetActive(false);
  adBGGO->SetActive(false);
  Close();
}

// --- the request and its answer ---

void QzADManager::SendAdRequest() {
  WWWParam param;
  param.baseUrl = baseUrl;
  param.funcId = funcId;
  param.regId = regId;
  // The queue drops a request whose parameter list is empty, without calling back, so this filler
  // entry is needed.
  param.pList.push_back({"none", "none", KeyValue::VALUE_TYPE_STRING});
  param.callback = [this](NetStatusID id, const std::string& text) {
    // An answer after the advert was given up (see Update) is too late.
    if (_state != State::Loading) {
      kit::log::Debug("house ad: an answer came after the advert was given up; ignored");
      return;
    }
    AdRequestCompletedCallback(id, text);
  };
  _network.connect(std::move(param));
  // Setting the state after connect is early enough: connect only queues, and the callback runs
  // from a later update().
  _state = State::Loading;
  _requestedAt = kit::Clock::Main().RealTime();
}

// Each path ends in Close or Show, so the advert does not stay in Loading once an answer has been
// handled.
void QzADManager::AdRequestCompletedCallback(NetStatusID errorID, const std::string& text) {
  if (errorID == NetStatusID::TIME_OUT) {
    kit::log::Warning("AdRequestCompletedCallback: Connection time out!");
    return Close();
  }
  if (errorID == NetStatusID::CONNECT) {
    // An OK response with an empty body also arrives as CONNECT, carrying whatever error text the
    // response had.
    if (text.empty()) {
      kit::log::Info("connecting.....");
    } else {
      kit::log::Warning("AdRequestCompletedCallback: Server error code =[%s]", kit::log::Excerpt(text).c_str());
    }
    return Close();
  }
  if (text.empty()) {
    kit::log::Warning("AdRequestCompletedCallback: Empty response from server");
    return Close();
  }
  // Nesting is bounded before parsing, so a hostile answer can neither
  // exhaust the stack nor make the logged object large: only an excerpt of
  // either is ever logged.
  std::optional<nlohmann::json> parsed = kit::ParseJson(text);
  if (!parsed || !parsed->is_object()) {
    kit::log::Warning("AdRequestCompletedCallback: JSON Decode Failed text =[%s]", kit::log::Excerpt(text).c_str());
    return Close();
  }
  const nlohmann::json& answer = *parsed;
  auto app = answer.find("app_url");
  // The type is checked as well as the presence, because get<std::string>() throws on a value that
  // is not a string.
  if (app == answer.end() || !app->is_string()) {
    kit::log::Warning("AdRequestCompletedCallback app url not found");
    kit::log::Warning("%s", ExcerptOf(answer).c_str());
    return Close();
  }
  auto image = answer.find("image_url");
  if (image == answer.end() || !image->is_string()) {
    kit::log::Warning("AdRequestCompletedCallback image url not found");
    kit::log::Warning("%s", ExcerptOf(answer).c_str());
    return Close();
  }
  // Stored only after both fields have passed, so a rejected answer leaves the earlier addresses
  // untouched.
  interstitialAdAppUrl = app->get<std::string>();
  interstitialAdImageUrl = image->get<std::string>();
  Show();
}

// Records the end and has the canvas moved, but neither cancels a download nor switches the
// objects off; callers do that where they need it.
void QzADManager::Close() {
  _state = State::Closed;
  if (QzAdCode* view = AdView()) {
    view->CloseQzAD();
  } else {
    MoveOffScreen();
  }
}

void QzADManager::Show() {
  // Set before the download starts, because OnImage discards a picture that arrives in another
  // state. Shown here does not yet mean visible.
  _state = State::Shown;
  // The picture and its backdrop come up once the picture is in: nothing
  // takes the player's touches while it downloads.
  DownloadImage();
  if (QzAdCode* view = AdView()) {
    view->ShowQzAD();
  } else {
    MoveOnScreen();
  }
}

// --- the picture ---

void QzADManager::DownloadImage() {
  // Must be cleared for a new advert, since Update cancels every fade while it is set.
  adClicked = false;
  _hasImage = false;
  _group->alpha = 0;
  kit::HttpRequest request;
  request.url = interstitialAdImageUrl;
  request.kind = "house_ad_image";
  _imageRequest = Http().Send(std::move(request), [this](const kit::HttpResponse& r) {
    // Zero means that no download is running, so later cleanup will not cancel a finished one.
    _imageRequest = 0;
    OnImage(r);
  });
}

void QzADManager::OnImage(const kit::HttpResponse& response) {
  if (_state != State::Shown) return;  // closed meanwhile
  std::optional<kit::Image> image;
  if (response.Ok()) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    image = kit::Image::Decode(std::span<const std::uint8_t>(bytes, response.body.size()), imageLimits);
  }
  if (!image) {
    // Without its picture the advert could not be closed: take it away.
    kit::log::Warning("AdRequestCompletedCallback: image download failed [%s]",
                      response.error.empty() ? "not an image" : kit::log::Excerpt(response.error).c_str());
    adImageGO->SetActive(false);
    adBGGO->SetActive(false);
    return Close();
  }
  // Frees the previous picture's texture before its id is overwritten below.
  ReleaseTexture();
  if (kit::Engine* engine = kit::Engine::Current()) {
    _texture = engine->GetRenderer().CreateTexture(image->width, image->height, image->rgba);
  }
  adImage->texture = _texture;
  adImageGO->SetActive(true);
  adBGGO->SetActive(true);
  // Its native size, scaled down only to fit the screen.
  kit::Vec2 canvas{kit::Canvas::kReferenceWidth, kit::Canvas::kReferenceHeight};
  if (kit::Engine* engine = kit::Engine::Current()) canvas = engine->Ui().CanvasSize();
  float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
  // The smallest ratio wins, and the 1 prevents enlarging. On a canvas of 1000 by 2000, a picture
  // of 1760 by 900 gets min(1, 880 / 1760, 1880 / 900) = 0.5 and is shown at 880 by 450.
  const float fit = std::min({1.0f, (canvas.x - 2 * kMargin) / w, (canvas.y - 2 * kMargin) / h});
  adImageGO->Rect().sizeDelta = {w * fit, h * fit};
  // From here GiveUpWhenLate leaves the advert alone and CloseAd accepts the close button.
  _hasImage = true;
  FadeIn();
}

// Only picks the direction; Update changes the alpha frame by frame from wherever it stands.
void QzADManager::FadeIn() { _fade = Fade::In; }
void QzADManager::FadeOut() { _fade = Fade::Out; }

float QzADManager::GroupAlpha() const { return _group ? _group->alpha : 0.0f; }

// --- the player's taps ---

void QzADManager::OpenAdUrl() {
  adClicked = true;
  if (kit::Engine* engine = kit::Engine::Current()) {
    // The address comes from the server's answer, so its scheme is checked before the platform
    // gets it. The advert closes whether or not the page was opened.
    if (kit::Platform::IsOpenableUrl(interstitialAdAppUrl)) {
      engine->GetPlatform().OpenUrl(interstitialAdAppUrl);
    } else {
      kit::log::Warning("AdRequestCompletedCallback: app url is not http or https; not opened");
    }
  }
  _group->alpha = 0;
  adImageGO->SetActive(false);
  adBGGO->SetActive(false);
  Close();
}

void QzADManager::CloseAd() {
  if (!_hasImage) return;
  Close();
  // Close does not touch the fade, so it is started here and Update switches the objects off at
  // its end.
  FadeOut();
}

void QzADManager::MoveOnScreen() {
  if (adCanvas) adCanvas->Rect().anchoredPosition = {0, 0};
}

void QzADManager::MoveOffScreen() {
  // Only the position changes; the alpha and the active flags are left as they are.
  if (adCanvas) adCanvas->Rect().anchoredPosition = {kOffScreenX, 0};
}

}  // namespace zorbel
