/*
 * Packs a mission's description, number and goal into one notice value and moves it to the
 * presenter, whose stream carries it on to subscribers. The presenter is held by reference, so it
 * must outlive the controller.
 */
#pragma once
#include "pointsystem/ingame/mission/complete_mission_notice_presenter.h"
#include "pointsystem/ingame/mission/i_complete_mission_notice_controller.h"

namespace zorbel {

class CompleteMissionNoticeController : public ICompleteMissionNoticeController {
 public:
  explicit CompleteMissionNoticeController(CompleteMissionNoticePresenter& presenter) : _presenter(presenter) {}
  void Notice(const std::string& description, int missionNumber, int clearCondition) override {
    CompleteMissionNotice notice;
    notice.Description = description;
    notice.MissionNumber = missionNumber;
    notice.ClearCondition = clearCondition;
    _presenter.Notice(std::move(notice));
  }

 private:
  CompleteMissionNoticePresenter& _presenter;
};

}  // namespace zorbel
