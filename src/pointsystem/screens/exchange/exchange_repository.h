/*
 * Keeps the loaded exchange asset and lends it by const reference, valid for as long as the
 * repository lives.
 */
#pragma once
#include "pointsystem/screens/exchange/exchange_settings_so.h"

namespace zorbel::screens {

class ExchangeRepository {
 public:
  explicit ExchangeRepository(ExchangeSettingsSO settings) : _settings(std::move(settings)) {}
  const ExchangeSettingsSO& GetSettings() const { return _settings; }

 private:
  ExchangeSettingsSO _settings;
};

}  // namespace zorbel::screens
