#pragma once
// Counted "trap" adverts after rectangle-bearing popups.
namespace zorbel {

class ITrapAdManager {
 public:
  virtual ~ITrapAdManager() = default;
  // Counts one popup opening; true when a trap was scheduled.
  virtual bool ShowTrapWithCheck() = 0;
};

}  // namespace zorbel
