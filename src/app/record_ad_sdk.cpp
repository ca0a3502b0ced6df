/*
 * Wraps the mediation SDK so that its answers are reported to a sink on their way to the game.
 * Commands go straight to the inner SDK, ready checks report their answer, and the callbacks are
 * replaced by ones that report first and then call the game's own. DecorateAdSdk() wraps only when
 * a sink is already set, so SetAdResultSink() has to be called before it.
 */
#include "app/record_ad_sdk.h"

namespace zorbel {
namespace {

using nlohmann::ordered_json;

// Refers to the inner SDK without owning it. The callbacks it installs there capture this, so the
// wrapper must live for as long as the inner SDK can call them.
class ResultKeepingSdk : public ads::IMediationSdk {
 public:
  ResultKeepingSdk(ads::IMediationSdk& inner, AdResultSink sink) : inner_(inner), sink_(std::move(sink)) {}

  void SetSdkKey(const std::string& key) override { inner_.SetSdkKey(key); }
  void SetUserId(const std::string& userId) override { inner_.SetUserId(userId); }
  // Unlike the advert callbacks, this one is installed even when the game passes an empty
  // function, so initialisation is reported either way.
  void SetInitializedCallback(std::function<void()> callback) override {
    inner_.SetInitializedCallback([this, callback = std::move(callback)] {
      sink_("ads.initialized", true);
      if (callback) callback();
    });
  }
  void InitializeSdk() override { inner_.InitializeSdk(); }
  bool IsInitialized() const override { return inner_.IsInitialized(); }
  void ShowMediationDebugger() override { inner_.ShowMediationDebugger(); }
  void SetDoNotSell(bool doNotSell) override { inner_.SetDoNotSell(doNotSell); }
  void SetHasUserConsent(bool hasUserConsent) override { inner_.SetHasUserConsent(hasUserConsent); }

  void SetInterstitialCallbacks(ads::FullscreenAdCallbacks callbacks) override {
    inner_.SetInterstitialCallbacks(Wrap("interstitial", std::move(callbacks)));
  }
  void LoadInterstitial(const std::string& id) override { inner_.LoadInterstitial(id); }
  // The inner SDK is asked once, and that one answer is both reported and returned, so the sink
  // and the game cannot see different results.
  bool IsInterstitialReady(const std::string& id) const override {
    return Answer("interstitial.ready", id, inner_.IsInterstitialReady(id));
  }
  void ShowInterstitial(const std::string& id) override { inner_.ShowInterstitial(id); }

  void SetRewardedCallbacks(ads::FullscreenAdCallbacks callbacks) override {
    inner_.SetRewardedCallbacks(Wrap("rewarded", std::move(callbacks)));
  }
  void LoadRewardedAd(const std::string& id) override { inner_.LoadRewardedAd(id); }
  bool IsRewardedAdReady(const std::string& id) const override {
    return Answer("rewarded.ready", id, inner_.IsRewardedAdReady(id));
  }
  void ShowRewardedAd(const std::string& id) override { inner_.ShowRewardedAd(id); }

  void SetBannerCallbacks(ads::ViewAdCallbacks callbacks) override {
    inner_.SetBannerCallbacks(Wrap("banner", std::move(callbacks)));
  }
  void CreateBanner(const std::string& id, ads::AdViewPosition p) override { inner_.CreateBanner(id, p); }
  void SetBannerBackgroundColor(const std::string& id, kit::Color c) override {
    inner_.SetBannerBackgroundColor(id, c);
  }
  void ShowBanner(const std::string& id) override { inner_.ShowBanner(id); }
  void HideBanner(const std::string& id) override { inner_.HideBanner(id); }

  void SetMRecCallbacks(ads::ViewAdCallbacks callbacks) override {
    inner_.SetMRecCallbacks(Wrap("rectangle", std::move(callbacks)));
  }
  void CreateMRec(const std::string& id, ads::AdViewPosition p) override { inner_.CreateMRec(id, p); }
  void ShowMRec(const std::string& id) override { inner_.ShowMRec(id); }
  void HideMRec(const std::string& id) override { inner_.HideMRec(id); }
  void UpdateMRecPosition(const std::string& id, ads::AdViewPosition p) override { inner_.UpdateMRecPosition(id, p); }

 private:
  // Reports every check and not just changes: a caller that polls ten times while no advert is
  // ready sends the sink ten entries with "ready" false.
  bool Answer(const char* what, const std::string& id, bool ready) const {
    sink_(what, ordered_json{{"unit", id}, {"ready", ready}});
    return ready;
  }

  using Info = std::function<void(const std::string&, const ads::AdInfo&)>;
  Info Keep(std::string what, Info next) {
    // An empty handler stays empty, so the inner SDK sees which handlers the game left out. The
    // event then goes unreported as well.
    if (!next) return next;
    return [this, what = std::move(what), next = std::move(next)](const std::string& id, const ads::AdInfo& info) {
      // Reported before the game's handler runs, which keeps the order of cause and effect: if an
      // onHidden handler checks readiness, "interstitial.hidden" reaches the sink ahead of
      // "interstitial.ready".
      sink_(what, ordered_json{{"unit", id}, {"network", info.networkName}, {"revenue", info.revenue}});
      next(id, info);
    };
  }

  // Replaces the handlers in its own copy of the set and returns it. The format is the prefix of
  // each entry's name: "rewarded" with onRewardReceived gives "rewarded.reward".
  ads::FullscreenAdCallbacks Wrap(const std::string& format, ads::FullscreenAdCallbacks c) {
    c.onLoaded = Keep(format + ".loaded", std::move(c.onLoaded));
    c.onDisplayed = Keep(format + ".displayed", std::move(c.onDisplayed));
    c.onClicked = Keep(format + ".clicked", std::move(c.onClicked));
    c.onHidden = Keep(format + ".hidden", std::move(c.onHidden));
    c.onRevenuePaid = Keep(format + ".revenue", std::move(c.onRevenuePaid));
    c.onRewardReceived = Keep(format + ".reward", std::move(c.onRewardReceived));
    // The two failure handlers take other arguments than Keep() accepts, so they are wrapped by
    // hand under the same rules: an empty one is not wrapped, and the report comes first.
    if (auto failed = std::move(c.onLoadFailed)) {
      c.onLoadFailed = [this, format, failed](const std::string& id, const std::string& error) {
        sink_(format + ".load_failed", ordered_json{{"unit", id}, {"error", error}});
        failed(id, error);
      };
    }
    if (auto failed = std::move(c.onDisplayFailed)) {
      c.onDisplayFailed = [this, format, failed](const std::string& id, const std::string& error,
                                                 const ads::AdInfo& info) {
        // The entry holds the unit and the error only; the advert info still goes to the game's
        // handler.
        sink_(format + ".display_failed", ordered_json{{"unit", id}, {"error", error}});
        failed(id, error, info);
      };
    }
    return c;
  }

  // The overload for banners and rectangles wraps the loaded, clicked and revenue handlers;
  // anything else in the set is returned as it came.
  ads::ViewAdCallbacks Wrap(const std::string& format, ads::ViewAdCallbacks c) {
    c.onLoaded = Keep(format + ".loaded", std::move(c.onLoaded));
    c.onClicked = Keep(format + ".clicked", std::move(c.onClicked));
    c.onRevenuePaid = Keep(format + ".revenue", std::move(c.onRevenuePaid));
    return c;
  }

  ads::IMediationSdk& inner_;
  AdResultSink sink_;
};

AdResultSink g_sink;
// Owns the wrapper that DecorateAdSdk() hands out as a plain pointer. Another call with a sink set
// replaces it, and the pointer returned earlier is then no longer valid.
std::unique_ptr<ResultKeepingSdk> g_decorator;

}  // namespace

void SetAdResultSink(AdResultSink sink) { g_sink = std::move(sink); }

ads::IMediationSdk* DecorateAdSdk(ads::IMediationSdk& sdk) {
  // Without a sink the game gets the SDK itself, and setting one afterwards does not affect that
  // pointer.
  if (!g_sink) return &sdk;
  // The services are made once per run, so there is one decorator.
  g_decorator = std::make_unique<ResultKeepingSdk>(sdk, [](const std::string& what, const ordered_json& value) {
    // Reads the current sink at each report instead of keeping a copy. Replacing the sink
    // therefore redirects an existing wrapper, and clearing it stops the reports while calls and
    // callbacks still pass through.
    if (g_sink) g_sink(what, value);
  });
  return g_decorator.get();
}

}  // namespace zorbel
