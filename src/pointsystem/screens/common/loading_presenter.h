/*
 * Turns the start and end of a loading phase into Show and Hide on the screen it holds by
 * reference, which must outlive it.
 */
#pragma once
#include "pointsystem/screens/common/loading_screen.h"

namespace zorbel::screens {

class IShowLoadingOutputPort {
 public:
  virtual ~IShowLoadingOutputPort() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

class LoadingPresenter : public IShowLoadingOutputPort {
 public:
  explicit LoadingPresenter(ILoadingScreen& screen) : _screen(screen) {}
  void Begin() override { _screen.Show(); }
  void End() override { _screen.Hide(); }

 private:
  ILoadingScreen& _screen;
};

}  // namespace zorbel::screens
