#pragma once
// The app's passage to and from the background, and its end: a phone's
// pause, resume and quit. The window reports them (minimised or hidden,
// restored or shown, closed), the automation channel can send pause and
// resume, and the program reports the quit before it ends. Main thread only.
#include "kit/stream/subject.h"

namespace kit {

class AppLifecycle {
 public:
  // true: sent to the background; false: back in front. A repeat of the
  // current state is not published again.
  static void SetPaused(bool paused);
  static bool IsPaused() { return paused_; }
  static void Quit();

  static const Observable<bool>& ObservablePause() { return pause_; }
  static const Observable<Unit>& ObservableQuit() { return quit_; }

 private:
  inline static bool paused_ = false;
  inline static Subject<bool> pause_;
  inline static Subject<Unit> quit_;
};

}  // namespace kit
