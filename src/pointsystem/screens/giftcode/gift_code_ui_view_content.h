#pragma once
// One row of the gift-code list: name, code, date (yyyy/MM/dd) and a copy
// button that emits the row's code.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/giftcode/gift_code.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class GiftCodeUIViewContent : public kit::Component {
 public:
  GiftCodeUIViewContent(kit::UiText* nameLabel, kit::UiText* codeLabel, kit::UiText* dateLabel, kit::Button* copy)
      : exchangeName(nameLabel), giftCode(codeLabel), date(dateLabel), copyButton(copy) {}
  void Awake() override;
  void Initialize(const GiftCode& data);
  const GiftCode& ContentData() const { return contentData; }
  const kit::Observable<std::string>& OnCopyGiftCode() const { return _onCopyGiftCode; }

  // "2024/03/05" for a date-time of that day; the text itself when unreadable.
  static std::string DateText(const std::string& dateTime);

 private:
  kit::UiText* exchangeName;
  kit::UiText* giftCode;
  kit::UiText* date;
  kit::Button* copyButton;
  GiftCode contentData;
  kit::Subject<std::string> _onCopyGiftCode;
  kit::Subscription _copy;
};

}  // namespace zorbel::screens
