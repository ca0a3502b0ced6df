/*
 * Passes each request on to the use case bound for it and waits for that use case's Drive, so a
 * task here finishes only when Drive does and returns its result unchanged. No loading, failure or
 * retry handling is added at this level.
 */
#include "pointsystem/ingame/flow/point_system_controller.h"

namespace zorbel {

// False stops PointSystemView's start-up before the missions are fetched.
kit::Task<bool> PointSystemController::RegisterUser(kit::CancellationToken cancel) {
  co_return co_await _u.userRegister.Drive(std::move(cancel));
}

// Returns the missions themselves, which PointSystemView combines with the sheet rows.
kit::Task<PointSystemController::Missions> PointSystemController::GetMission(kit::CancellationToken cancel) {
  co_return co_await _u.getMission.Drive(std::move(cancel));
}

kit::Task<bool> PointSystemController::MissionAction(int missionId, int missionNumber, kit::CancellationToken cancel) {
  co_return co_await _u.missionAction.Drive(missionId, missionNumber, std::move(cancel));
}

kit::Task<bool> PointSystemController::MissionComplete(int missionId, int missionNumber,
                                                       kit::CancellationToken cancel) {
  co_return co_await _u.missionComplete.Drive(missionId, missionNumber, std::move(cancel));
}

// True also covers a mission without stored option data, for which nothing is sent; false makes
// the start-up failure pass stop before its remaining rows.
kit::Task<bool> PointSystemController::MissionFailed(int missionId, int missionNumber, kit::CancellationToken cancel) {
  co_return co_await _u.missionFailed.Drive(missionId, missionNumber, std::move(cancel));
}

kit::Task<bool> PointSystemController::GetExchangeInfoDetail(int exchangeId, kit::CancellationToken cancel) {
  co_return co_await _u.exchangeInfoDetail.Drive(exchangeId, std::move(cancel));
}

kit::Task<bool> PointSystemController::ExchangePoint(int exchangeInfoId, int point, kit::CancellationToken cancel) {
  co_return co_await _u.exchangePoint.Drive(exchangeInfoId, point, std::move(cancel));
}

kit::Task<bool> PointSystemController::ExchangeHistory(kit::CancellationToken cancel) {
  co_return co_await _u.exchangeHistory.Drive(std::move(cancel));
}

kit::Task<bool> PointSystemController::ExchangeCode(kit::CancellationToken cancel) {
  co_return co_await _u.exchangeCode.Drive(std::move(cancel));
}

kit::Task<bool> PointSystemController::PointHistory(kit::CancellationToken cancel) {
  co_return co_await _u.pointHistory.Drive(std::move(cancel));
}

}  // namespace zorbel
