#pragma once
// Claims a mission at the server and publishes the accepted claim.
//
// A claim the service refuses as "not found" (22) or "already closed" (33)
// is settled by asking the service about the attempt (its point history for
// the stored option data): an approval there is the claim whose answer was
// lost, published as accepted; without one the attempt is gone, its option
// data is forgotten and ClaimNotApproved is published (the mission is then
// actioned again). A transport failure may be re-sent: a completion of the
// same attempt is refused by the service once it was approved.
//
// A completion of an attempt outside the sheet (DriveAttempt, the slot's
// prizes) settles a lost answer the same way before anything goes out again:
// an approval in the point history is the answer; without one "retry"
// re-sends the completion.
#include <optional>
#include <string>
#include <vector>

#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/core/mission_complete_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class MissionCompleteUseCase : public PointSystemUseCase {
 public:
  MissionCompleteUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                         MissionCompletePresenter& presenter, MissionActionRepository& actions)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter), _actions(actions) {}

  kit::Task<bool> Drive(int missionId, int missionNumber, kit::CancellationToken cancel);
  // Completes the attempt of `optionData` (the action's answer); "" closes
  // the mission's oldest open attempt.
  kit::Task<bool> Drive(int missionId, int missionNumber, std::string optionData, kit::CancellationToken cancel);

  // Completes the attempt of `optionData` as above; a lost answer is settled
  // from the point history.
  kit::Task<bool> DriveAttempt(int missionId, int missionNumber, std::string optionData,
                               kit::CancellationToken cancel);
  // Whether the service has approved the attempt of `optionData` (its point
  // history); nullopt when the question was given up or cancelled.
  kit::Task<std::optional<bool>> WasApproved(int missionId, std::string optionData, kit::CancellationToken cancel);

  // The text shown when a refused claim has no approval at the service.
  static constexpr const char* kNotApprovedText =
      "このミッションの受け取りを確認できませんでした。もう一度「受取」を押してください。";

 private:
  void Send(const CallPtr& call, int missionId, int missionNumber, std::string optionData);
  FailurePolicy ClaimPolicy(const CallPtr& call, int missionId, int missionNumber);
  // Asks the point history about the attempt of `optionData`; `then(approved)`
  // runs on the answer. Giving the question up gives `owner` up.
  void AskApproval(const CallPtr& owner, int missionId, const std::string& optionData,
                   std::function<void(bool approved)> then);
  void Settle(const CallPtr& claim, int missionId, int missionNumber);
  void NotApproved(const CallPtr& claim, int missionId, int missionNumber);

  MissionCompletePresenter& _presenter;
  MissionActionRepository& _actions;
};

}  // namespace zorbel
