#pragma once
// Stands in for the house-ad service until it exists: keeps the run's flag
// and logs each request on stderr.
#include "pointsystem/ingame/view/points/i_house_ad_loader.h"

namespace zorbel {

class ProvisionalHouseAdLoader : public IHouseAdLoader {
 public:
  bool HasShowedHouseAd() const override { return RunFlag(); }
  void SetHasShowedHouseAd() override { RunFlag() = true; }
  void LoadQzAD() override;

  int LoadCount() const { return _loadCount; }
  // Clears the run's flag (tests start a new "run").
  static void ResetForTests() { RunFlag() = false; }

 private:
  static bool& RunFlag() {
    static bool showed = false;
    return showed;
  }
  int _loadCount = 0;
};

}  // namespace zorbel
