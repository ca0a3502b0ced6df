#pragma once
// The scenes of the point-system screens.
namespace zorbel::screens {

struct SceneNames {
  static constexpr const char* Exchange = "Exchange";
  static constexpr const char* GiftCode = "GiftCode";
  static constexpr const char* PointHistory = "PointHistory";
  static constexpr const char* SettingMenu = "SettingMenu";
};

}  // namespace zorbel::screens
