#pragma once
// The plays-left label, "残り" + count + "回". Adding to the count goes
// through it so the label follows. When it starts it grants today's daily
// chances (once per date; AddDailyChances may be called earlier, it does
// nothing the second time). While the last play of the day is in hand (a
// video's play, started at once) it reads "ラスト1回！", not "残り0回".
#include <string>

#include "kit/scene/component.h"

namespace kit {
class UiText;
}

namespace zorbel {

class SlotCounter : public kit::Component {
 public:
  // `label` (may be null) belongs to the counter's tree.
  SlotCounter(int dailyChance, kit::UiText* label) : _dailyChance(dailyChance), _label(label) {}

  void Start() override;
  void AddDailyChances();
  void AddCount(int add);
  void Use() { AddCount(-1); }
  // A play has been started and has not ended yet.
  void SetPlayInHand(bool inHand) {
    _inHand = inHand;
    ShowLabel();
  }
  void ShowLabel();

  static std::string LabelText(int count, bool playInHand = false);

 private:
  bool _inHand = false;
  int _dailyChance;
  kit::UiText* _label;
};

}  // namespace zorbel
