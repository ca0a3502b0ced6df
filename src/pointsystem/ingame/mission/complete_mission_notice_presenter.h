/*
 * Carries a notice value from Notice to the stream's subscribers; outside code gets a const view
 * of the subject, so publishing goes through Notice.
 */
#pragma once
#include <string>

#include "kit/stream/subject.h"

namespace zorbel {

struct CompleteMissionNotice {
  std::string Description;
  int MissionNumber = 0;
  int ClearCondition = 0;
};

class CompleteMissionNoticePresenter {
 public:
  void Notice(CompleteMissionNotice notice) { _notice.OnNext(notice); }
  const kit::Observable<CompleteMissionNotice>& ObservableNotice() const { return _notice; }

 private:
  kit::Subject<CompleteMissionNotice> _notice;
};

}  // namespace zorbel
