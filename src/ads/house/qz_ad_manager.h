#pragma once
// The house advert for the run: asks the house-ad server for an advert,
// reads its answer, downloads the picture and shows it over a dimmed
// background with fades; a tap on the picture opens the advertised app's
// page, the close control closes it. Every failure ends in the close path
// with one log line. Nothing of it takes touches before the picture is in,
// and an advert whose picture is not in kReadySeconds after the request is
// given up for the run (it would otherwise come up in the middle of play).
//
// Its canvas: "AdCanvas" (the faded group) holding "AdBG" and "AdImage";
// the picture is the button "HouseAdImage" and the close control
// "HouseAdCloseButton".
#include <string>

#include "ads/house/net_status_id.h"
#include "ads/house/network_manager.h"
#include "kit/net/http_client.h"
#include "kit/render/image.h"
#include "kit/render/renderer.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subscription.h"
#include "ui/layers.h"

namespace kit {
class CanvasGroup;
class GameObject;
class UiImage;
}  // namespace kit

namespace zorbel {

class QzADManager : public kit::Singleton<QzADManager> {
 public:
  static constexpr const char* kAdViewObjectName = "QzAdView";
  static constexpr int kSortingOrder = ui::Order(ui::Layer::HouseAdvert);
  // Canvas units the ad is moved by to take it off screen.
  static constexpr float kOffScreenX = 4000;
  // Seconds of real time from the request to the picture on screen.
  static constexpr double kReadySeconds = 10.0;

  enum class State { None, Loading, Shown, Closed };

  void Awake() override;
  void Update(float delta_seconds) override;
  void OnDestroy() override;

  void SendAdRequest();
  void AdRequestCompletedCallback(NetStatusID errorID, const std::string& text);
  void OpenAdUrl();
  void CloseAd();
  void FadeIn();
  void FadeOut();

  // On screen at the origin, or moved off screen.
  void MoveOnScreen();
  void MoveOffScreen();

  std::string& AdBaseUrl() { return baseUrl; }
  std::string& AdRegistrationId() { return regId; }
  State GetState() const { return _state; }
  static const char* StateName(State state);
  const std::string& AppUrl() const { return interstitialAdAppUrl; }
  const std::string& ImageUrl() const { return interstitialAdImageUrl; }
  bool HasImage() const { return _hasImage; }
  float GroupAlpha() const;
  // The HTTP client of the picture (the frame loop's by default).
  void SetHttpClient(kit::HttpClient* client) { _http = client; }
  // The request queue of the advert's requests, stepped from Update.
  NetworkManager& Network() { return _network; }
  // The largest picture the advert decodes; a larger one closes it unseen.
  kit::ImageLimits imageLimits;

  std::string baseUrl;
  int funcId = 1;
  std::string regId;
  float fadeInSpeed = 1;
  float fadeOutSpeed = 1;

 private:
  enum class Fade { None, In, Out };
  void Build();
  void Show();
  void Close();
  void DownloadImage();
  void GiveUpWhenLate();
  void OnImage(const kit::HttpResponse& response);
  void ReleaseTexture();
  kit::HttpClient& Http() { return _http ? *_http : kit::HttpClient::Default(); }

  kit::GameObject* adCanvas = nullptr;
  kit::GameObject* adImageGO = nullptr;
  kit::GameObject* adBGGO = nullptr;
  kit::UiImage* adImage = nullptr;
  kit::UiImage* adBG = nullptr;
  kit::CanvasGroup* _group = nullptr;
  bool adClicked = false;
  std::string interstitialAdImageUrl;
  std::string interstitialAdAppUrl;

  State _state = State::None;
  Fade _fade = Fade::None;
  bool _hasImage = false;
  kit::TextureId _texture = kit::kNoTexture;
  kit::HttpClient* _http = nullptr;
  NetworkManager _network;
  kit::HttpRequestId _imageRequest = 0;
  double _requestedAt = 0;  // real time
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
