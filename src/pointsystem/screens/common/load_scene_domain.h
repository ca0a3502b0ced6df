#pragma once
// The screens' back stack and the scene the package returns to when it is
// left. Loads go through `load` (a single-scene load by name).
#include <functional>
#include <string>
#include <vector>

namespace zorbel::screens {

class ILoadSceneDomain {
 public:
  virtual ~ILoadSceneDomain() = default;
  // Pushes `sceneName` when `isStack`, then loads it.
  virtual void Go(const std::string& sceneName, bool isStack) = 0;
  virtual void Back() = 0;
  virtual void ClearStack() = 0;
  virtual void SetReturnScene(const std::string& sceneName) = 0;
};

class LoadSceneDomain : public ILoadSceneDomain {
 public:
  using Loader = std::function<void(const std::string& sceneName)>;
  explicit LoadSceneDomain(Loader load) : _load(std::move(load)) {}

  void Go(const std::string& sceneName, bool isStack) override;
  // Empty stack: the return scene. Otherwise the top goes; the new top, if
  // any, is loaded (it stays on the stack once). When the last entry goes,
  // the return scene is loaded as well, so the player is never left on a
  // screen that is no longer on the stack.
  void Back() override;
  void ClearStack() override { _sceneNameStack.clear(); }
  void SetReturnScene(const std::string& sceneName) override { _returnSceneName = sceneName; }

  const std::vector<std::string>& Stack() const { return _sceneNameStack; }
  const std::string& ReturnSceneName() const { return _returnSceneName; }

 private:
  void LoadReturnScene();

  Loader _load;
  std::vector<std::string> _sceneNameStack;
  std::string _returnSceneName;
};

}  // namespace zorbel::screens
