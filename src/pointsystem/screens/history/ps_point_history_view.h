#pragma once
// The point history as one text, laid out one row per line in a scroll area.
#include <string>

#include "kit/render/renderer.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "ui/scroll_view.h"
#include "pointsystem/screens/history/ps_point_history_presenter.h"

namespace kit {
class Button;
}

namespace zorbel::screens {

class PsPointHistoryView : public kit::Component, public IPsPointHistoryView {
 public:
  struct Parts {
    ScrollView* scroll = nullptr;
    kit::TextStyle textStyle;
    kit::Button* backButton = nullptr;
    kit::GameObject* emptyNotice = nullptr;  // shown while the text is empty; may be null
  };
  explicit PsPointHistoryView(Parts parts) : _parts(parts) {}
  void Awake() override;
  void Show(const std::string& message) override;
  const kit::Observable<kit::Unit>& OnBack() const override { return _onBack; }
  const std::string& Content() const { return _content; }

 private:
  Parts _parts;
  std::string _content;
  kit::Subject<kit::Unit> _onBack;
  kit::Subscription _back;
};

}  // namespace zorbel::screens
