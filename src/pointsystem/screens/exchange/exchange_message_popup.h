/*
 * Lets a popup built on GenericPopup be used through a small interface with just the two ways of
 * showing a message.
 */
#pragma once
// The exchange screen's message popup: a generic popup of its own class.
#include "pointsystem/screens/common/generic_popup.h"

namespace zorbel::screens {

class IExchangeMessagePopup {
 public:
  virtual ~IExchangeMessagePopup() = default;
  virtual void Show(const std::string& title, const std::string& message) = 0;
  virtual void Show(const std::string& title, const std::string& message, kit::Vec2 size) = 0;
};

class ExchangeMessagePopup : public GenericPopup, public IExchangeMessagePopup {
 public:
  using GenericPopup::GenericPopup;
  using PopupBase::Show;
  // The GenericPopup:: qualifier is needed: a plain Show(title, message) would pick this override
  // again and recurse without end.
  void Show(const std::string& title, const std::string& message) override { GenericPopup::Show(title, message); }
  void Show(const std::string& title, const std::string& message, kit::Vec2 size) override {
    GenericPopup::Show(title, message, size);
  }
};

}  // namespace zorbel::screens
