#pragma once
// Screens bracket their server calls with Begin() and End().
#include "pointsystem/screens/common/loading_presenter.h"

namespace zorbel::screens {

class IShowLoadingInputPort {
 public:
  virtual ~IShowLoadingInputPort() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

class ShowLoading : public IShowLoadingInputPort {
 public:
  explicit ShowLoading(IShowLoadingOutputPort& output) : _output(output) {}
  void Begin() override { _output.Begin(); }
  void End() override { _output.End(); }

 private:
  IShowLoadingOutputPort& _output;
};

}  // namespace zorbel::screens
