/*
 * Shows a guideline text through a view interface, so the caller need not know the popup behind
 * it.
 */
#pragma once
#include <string>

namespace zorbel::screens {

class IGuidelineView {
 public:
  virtual ~IGuidelineView() = default;
  virtual void SetMessage(const std::string& text) = 0;
  virtual void Show() = 0;
};

class IPsGuidelinePresenter {
 public:
  virtual ~IPsGuidelinePresenter() = default;
  virtual void Show(const std::string& text) = 0;
};

class PsGuidelinePresenter : public IPsGuidelinePresenter {
 public:
  explicit PsGuidelinePresenter(IGuidelineView& view) : _view(view) {}
  void Show(const std::string& text) override {
    // The text is set first, so the view does not appear with the previous one.
    _view.SetMessage(text);
    _view.Show();
  }

 private:
  IGuidelineView& _view;
};

}  // namespace zorbel::screens
