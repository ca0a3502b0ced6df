/*
 * Hands the stored guideline text to the presenter each time Drive is called.
 */
#pragma once
#include "pointsystem/screens/exchange/guideline_settings.h"
#include "pointsystem/screens/exchange/ps_guideline_presenter.h"

namespace zorbel::screens {

class IShowGuideline {
 public:
  virtual ~IShowGuideline() = default;
  virtual void Drive() = 0;
};

class ShowGuideline : public IShowGuideline {
 public:
  ShowGuideline(const GuidelineSettings& settings, IPsGuidelinePresenter& presenter)
      : _settings(settings), _presenter(presenter) {}
  void Drive() override { _presenter.Show(_settings.GuidelineText); }

 private:
  // Read at each call, so InitializeGuideline must have run before; until then the text is empty.
  const GuidelineSettings& _settings;
  IPsGuidelinePresenter& _presenter;
};

}  // namespace zorbel::screens
