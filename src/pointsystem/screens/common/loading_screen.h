#pragma once
// The screen-wide loading indicator: a canvas that covers (and blocks) the
// screen and the turning icon on it.
#include "kit/scene/component.h"
#include "pointsystem/screens/common/loading_icon.h"

namespace kit {
class GameObject;
}

namespace zorbel::screens {

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class LoadingScreen : public kit::Component, public ILoadingScreen {
 public:
  // Either may be null (then skipped).
  LoadingScreen(LoadingIcon* loadingIcon, kit::GameObject* parentCanvas)
      : _loadingIcon(loadingIcon), _parentCanvas(parentCanvas) {}
  void Show() override;
  void Hide() override;
  bool IsShown() const;

 private:
  LoadingIcon* _loadingIcon;
  kit::GameObject* _parentCanvas;
};

}  // namespace zorbel::screens
