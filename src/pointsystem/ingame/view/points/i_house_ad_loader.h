#pragma once
// What the house-ad view needs from the house-ad service: the run's "already
// requested" flag and the request itself.
namespace zorbel {

class IHouseAdLoader {
 public:
  virtual ~IHouseAdLoader() = default;
  // Whether a house ad was requested during this run.
  virtual bool HasShowedHouseAd() const = 0;
  virtual void SetHasShowedHouseAd() = 0;
  // Starts loading the house ad; it shows itself when it arrives.
  virtual void LoadQzAD() = 0;
};

}  // namespace zorbel
