/*
 * Copies the guideline text from the repository's asset into the run-time settings when Drive
 * runs.
 */
#pragma once
#include "pointsystem/screens/exchange/guideline_repository.h"
#include "pointsystem/screens/exchange/guideline_settings.h"

namespace zorbel::screens {

class IInitializeGuideline {
 public:
  virtual ~IInitializeGuideline() = default;
  virtual void Drive() = 0;
};

class InitializeGuideline : public IInitializeGuideline {
 public:
  InitializeGuideline(const GuidelineRepository& repository, GuidelineSettings& settings)
      : _repository(repository), _settings(settings) {}
  // A copy by value, so the settings keep their text independently of the repository's asset.
  void Drive() override { _settings.GuidelineText = _repository.GetSettings().guidelineText; }

 private:
  const GuidelineRepository& _repository;
  GuidelineSettings& _settings;
};

}  // namespace zorbel::screens
