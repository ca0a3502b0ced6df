#pragma once
// Keeps its object (a root object) across scene loads from its creation on.
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel::screens {

class DontDestoryObject : public kit::Component {
 public:
  void Awake() override { kit::SceneManager::Main().DontDestroyOnLoad(&gameObject()); }
};

}  // namespace zorbel::screens
