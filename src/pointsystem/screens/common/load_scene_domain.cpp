/*
 * Loads scenes by name and keeps a stack of names for going back.
 */
#include "pointsystem/screens/common/load_scene_domain.h"

#include "kit/log/log.h"

namespace zorbel::screens {

void LoadSceneDomain::Go(const std::string& sceneName, bool isStack) {
  if (isStack) _sceneNameStack.push_back(sceneName);
  _load(sceneName);
}

void LoadSceneDomain::Back() {
  if (_sceneNameStack.empty()) {
    LoadReturnScene();
    return;
  }
  // The top is the screen being left: with A and B stacked, B goes and A is loaded.
  _sceneNameStack.pop_back();
  if (_sceneNameStack.empty()) {
    LoadReturnScene();
    return;
  }
  _load(_sceneNameStack.back());
}

void LoadSceneDomain::LoadReturnScene() {
  // Without a return scene nothing is loaded.
  if (_returnSceneName.empty()) {
    kit::log::Error("point screens: back with an empty stack and no return scene");
    return;
  }
  _load(_returnSceneName);
}

}  // namespace zorbel::screens
