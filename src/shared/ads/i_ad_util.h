#pragma once
// The run's counter of ad-bearing popups, which decides when closing one of
// them shows an interstitial.
namespace zorbel {

class IAdUtil {
 public:
  virtual ~IAdUtil() = default;
  virtual int ShowPopupCount() const = 0;
  virtual void SetShowPopupCount(int count) = 0;
  virtual void SetHasShowAd(bool value) = 0;
  // True when the counter reached the popups-per-interstitial setting.
  virtual bool HasOveredPopupCount() = 0;
};

}  // namespace zorbel
