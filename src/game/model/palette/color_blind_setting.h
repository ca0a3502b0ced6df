#pragma once
// The player's colour-blind support switch, kept in the key-value store under
// "ColorBlindSupport" (int: 1 on, 0 off; off on a fresh store) and saved at
// once when it changes, so it holds from the next start on.
#include "kit/stream/observable.h"
#include "kit/stream/subject.h"

namespace zorbel {

class ColorBlindSetting {
 public:
  static constexpr const char* kKey = "ColorBlindSupport";

  // Reads the stored switch.
  ColorBlindSetting();

  bool IsOn() const { return _on; }
  void Set(bool on);
  void Switch() { Set(!_on); }
  // Publishes the new state after each change.
  const kit::Observable<bool>& OnSwitched() const { return _onSwitched; }

 private:
  bool _on = false;
  kit::Subject<bool> _onSwitched;
};

}  // namespace zorbel
