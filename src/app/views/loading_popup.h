#pragma once
// The popup shown while the point system talks to its server. Nested loads
// keep one popup up until the last one completes; a load that starts within
// 0.3 s of the end cancels the hiding. The text cycles its dots every 0.3 s
// of real time.
#include <string>

#include "kit/routine/scheduler.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/core/loading_presenter.h"
#include "ui/base_popup_view.h"

namespace kit {
class UiText;
}

namespace zorbel {

class LoadingPopup : public BasePopupView {
 public:
  static constexpr const char* BASE_TEXT = "ポイント情報を読み込んでいます";
  static constexpr float kStepSeconds = 0.3f;

  // `presenter` must outlive the popup; `loadingText` is a part of its panel.
  LoadingPopup(const LoadingPresenter& presenter, kit::UiText* loadingText)
      : _presenter(presenter), _loadingText(loadingText) {}

  void Awake() override;
  void Start() override;
  void Show() override;
  void Close();

  int LoadingCount() const { return _loadingCount; }
  static std::string TextOf(int dotIndex);

 private:
  void ShowNow();
  void RestartText();
  kit::Routine TextRoutine();
  kit::Routine HideRoutine();

  const LoadingPresenter& _presenter;
  kit::UiText* _loadingText;
  int curCount = 0;
  int _loadingCount = 0;
  bool _started = false;
  kit::RoutineHandle _textRoutine;
  kit::RoutineHandle _hideRoutine;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
