#pragma once
// Base of every popup of the screens. A shown popup has local scale 1 and
// its canvas (an object of its tree, the popup's own object unless set)
// active; a hidden one scale 0 and the canvas inactive. Each Hide publishes
// one OnHide. Lock/Unlock stop and restore touches on the canvas.
//
// The builder sets the parts, then calls Initialize() once (the popup hides
// itself there).
#include "kit/scene/component.h"
#include "kit/stream/subject.h"

namespace kit {
class Button;
class GameObject;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class PopupBase : public kit::Component {
 public:
  void SetCanvas(kit::GameObject* canvas) { _canvas = canvas; }
  virtual void Initialize();
  void Start() override;

  virtual void Show();
  virtual void Hide();
  void Lock();
  void Unlock();

  const kit::Observable<kit::Unit>& OnHide() const { return _onHide; }
  bool IsShown() const { return _shown; }
  kit::GameObject* Canvas() const { return _canvas; }

 private:
  void SetHitTesting(bool on);

  kit::GameObject* _canvas = nullptr;
  kit::Subject<kit::Unit> _onHide;
  bool _shown = false;
};

}  // namespace zorbel::screens
