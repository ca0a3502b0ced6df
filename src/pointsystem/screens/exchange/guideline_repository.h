/*
 * Keeps its own guideline asset and lends it out by const reference, valid while the repository
 * lives.
 */
#pragma once
#include "pointsystem/screens/exchange/guideline_settings_so.h"

namespace zorbel::screens {

class GuidelineRepository {
 public:
  explicit GuidelineRepository(GuidelineSettingsSO settings) : _settings(std::move(settings)) {}
  const GuidelineSettingsSO& GetSettings() const { return _settings; }

 private:
  GuidelineSettingsSO _settings;
};

}  // namespace zorbel::screens
