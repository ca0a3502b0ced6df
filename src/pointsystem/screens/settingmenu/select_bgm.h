/*
 * Stores the chosen index in the shared BgmEntity, from which ShowSettingMenu fills the next
 * signal; -1 for off is stored like a track.
 */
#pragma once
#include "pointsystem/screens/settingmenu/bgm_entity.h"

namespace zorbel::screens {

class ISelectBgm {
 public:
  virtual ~ISelectBgm() = default;
  virtual void Drive(int index) = 0;
};

class SelectBgm : public ISelectBgm {
 public:
  explicit SelectBgm(BgmEntity& entity) : _entity(entity) {}
  void Drive(int index) override { _entity.CurrentBgmIndex = index; }

 private:
  BgmEntity& _entity;
};

}  // namespace zorbel::screens
