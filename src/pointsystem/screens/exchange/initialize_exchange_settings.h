/*
 * Hands the repository's exchange settings to the ExchangeSettings object when Drive runs; until
 * then this class leaves that object untouched.
 */
#pragma once
#include "pointsystem/screens/exchange/exchange_repository.h"
#include "pointsystem/screens/exchange/exchange_settings.h"

namespace zorbel::screens {

class IInitializeExchangeSettings {
 public:
  virtual ~IInitializeExchangeSettings() = default;
  virtual void Drive() = 0;
};

class InitializeExchangeSettings : public IInitializeExchangeSettings {
 public:
  InitializeExchangeSettings(const ExchangeRepository& repository, ExchangeSettings& settings)
      : _repository(repository), _settings(settings) {}
  void Drive() override { _settings.Initialize(_repository.GetSettings()); }

 private:
  // Both objects are held by reference and must outlive this one.
  const ExchangeRepository& _repository;
  ExchangeSettings& _settings;
};

}  // namespace zorbel::screens
