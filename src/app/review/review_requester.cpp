/*
 * Runs the two review steps as one routine on a single object that outlives scenes. RequestReview
 * makes that object when there is none and relies on its Awake to set instance_ before the routine
 * starts. Each step's callback fills a Completion that the routine awaits.
 */
#include "app/review/review_requester.h"

#include <memory>
#include <optional>
#include <string>

#include "app/app_context.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

void ReviewRequester::Awake() {
  // The first one is the run's; it survives scene changes.
  if (instance_) return;
  instance_ = this;
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  _service = std::make_unique<LocalReviewService>(AppContext::Current().data_dir);
}

void ReviewRequester::OnDestroy() {
  // A duplicate that is destroyed must not clear the pointer to the one in use.
  if (instance_ == this) instance_ = nullptr;
}

void ReviewRequester::RequestReview() {
  if (!instance_) {
    kit::Scene* scene = kit::SceneManager::Main().ActiveScene();
    // Without an active scene the request is dropped.
    if (!scene) return;
    scene->CreateObject("ReviewRequester")->AddComponent<ReviewRequester>();
  }
  if (instance_) instance_->StartRoutine(instance_->Run());
}

kit::Routine ReviewRequester::Run() {
  kit::Completion<std::string> info;
  _service->RequestReviewFlow([info](const std::string& error) { info.Set(error); });
  std::string error = co_await info;
  if (!error.empty()) co_return;
  kit::Completion<bool> ended;
  _service->LaunchReviewFlow([ended] { ended.Set(true); });
  co_await ended;
}

}  // namespace zorbel
