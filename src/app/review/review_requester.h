#pragma once
// Asks the platform's in-app store review for its prompt: review
// information first, then the review flow with it; any error ends silently.
#include <memory>

#include "app/review/local_review_service.h"
#include "kit/scene/component.h"

namespace zorbel {

class ReviewRequester : public kit::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  // Starts the review routine on the run's requester (made on first use).
  static void RequestReview();
  static ReviewRequester* Instance() { return instance_; }
  LocalReviewService& Service() { return *_service; }

 private:
  kit::Routine Run();
  std::unique_ptr<LocalReviewService> _service;
  inline static ReviewRequester* instance_ = nullptr;
};

}  // namespace zorbel
