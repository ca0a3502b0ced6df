#pragma once
// User, mission, point and exchange requests. Each returns at once; the
// callback runs later on the main thread, on success only (failures go to
// the events of IQzPointSystemErrorTrigger). A callback must be given.
#include <functional>
#include <string>
#include <vector>

#include "pointsystem/client/exchange/exchange_code.h"
#include "pointsystem/client/exchange/exchange_history.h"
#include "pointsystem/client/exchange/exchange_info_detail.h"
#include "pointsystem/client/exchange/exchange_info_list.h"
#include "pointsystem/client/exchange/exchange_point.h"
#include "pointsystem/client/message/message_list.h"
#include "pointsystem/client/mission/mission_action.h"
#include "pointsystem/client/mission/mission_complete.h"
#include "pointsystem/client/mission/mission_failed.h"
#include "pointsystem/client/mission/mission_get.h"
#include "pointsystem/client/point/expired_due_date.h"
#include "pointsystem/client/point/point_history.h"
#include "pointsystem/client/user/app_info.h"
#include "pointsystem/client/user/user_info.h"
#include "pointsystem/client/user/user_register.h"

namespace Qz::PointSystem {

using AppInfoCallback = AppInfo::SendAppInfo::Gateway::SuccessCallback;
using UserInfoCallback = UserInfo::SendUserInfo::Gateway::SuccessCallback;
using UserRegisterCallback = UserRegister::SendUserRegister::Gateway::SuccessCallback;
using MissionGetCallback = MissionGet::SendMissionGet::Gateway::SuccessCallback;
using MissionActionCallback = MissionAction::SendMissionAction::Gateway::SuccessCallback;
using MissionCompleteCallback = MissionComplete::SendMissionComplete::Gateway::SuccessCallback;
using MissionFailedCallback = MissionFailed::SendMissionFailed::Gateway::SuccessCallback;
using PointHistoryCallback = PointHistory::SendPointHistory::Gateway::SuccessCallback;
using ExchangeHistoryCallback = ExchangeHistory::SendExchangeHistory::Gateway::SuccessCallback;
using ExchangeInfoListCallback = ExchangeInfoList::SendExchangeInfoList::Gateway::SuccessCallback;
using ExchangeInfoDetailCallback = ExchangeInfoDetail::SendExchangeInfoDetail::Gateway::SuccessCallback;
using ExchangePointCallback = ExchangePoint::SendExchangePoint::Gateway::SuccessCallback;
using ExchangeCodeCallback = ExchangeCode::SendExchangeCode::Gateway::SuccessCallback;
using ExpiredDueDateCallback = ExpiredDueDate::SendExpiredDueDate::Gateway::SuccessCallback;
using MessageListCallback = MessageList::SendMessageList::Gateway::SuccessCallback;

class IQzPointSystemRequest {
 public:
  virtual ~IQzPointSystemRequest() = default;

  // Sends the app key and secret of the current settings.
  virtual void SendAppInfo(AppInfoCallback callback) = 0;
  // Sends nothing, and calls nothing back, without a client token.
  virtual void SendUserInfo(UserInfoCallback callback) = 0;
  // Registers with player id "". Makes and stores a client token first if none.
  virtual void SendUserRegister(UserRegisterCallback callback) = 0;
  virtual void SendUserRegister(std::string playerId, UserRegisterCallback callback) = 0;
  virtual void SendMissionGet(MissionGetCallback callback) = 0;
  // Opens an attempt with a fresh UUID as its option data.
  virtual void SendMissionAction(int missionId, MissionActionCallback callback) = 0;
  virtual void SendMissionAction(int missionId, std::string optionData, MissionActionCallback callback) = 0;
  virtual void SendMissionComplete(int missionId, std::string optionData, MissionCompleteCallback callback) = 0;
  virtual void SendMissionFailed(int missionId, std::string optionData, MissionFailedCallback callback) = 0;
  // Unfiltered: mission id 0, option data "" and status "".
  virtual void SendPointHistory(PointHistoryCallback callback) = 0;
  virtual void SendPointHistory(int missionId, std::string missionStatus, PointHistoryCallback callback) = 0;
  virtual void SendPointHistory(int missionId, std::string optionData, std::string missionStatus,
                                PointHistoryCallback callback) = 0;
  virtual void SendExchangeHistory(ExchangeHistoryCallback callback) = 0;
  virtual void SendExchangeInfoList(ExchangeInfoListCallback callback) = 0;
  virtual void SendExchangeInfoDetail(int exchangeInfoId, ExchangeInfoDetailCallback callback) = 0;
  virtual void SendExchangePoint(int exchangeInfoId, int point, ExchangePointCallback callback) = 0;
  virtual void SendExchangeCode(ExchangeCodeCallback callback) = 0;
  virtual void SendExpiredDueDate(ExpiredDueDateCallback callback) = 0;
  // Sends the app id only.
  virtual void SendMessageList(MessageListCallback callback) = 0;
};

}  // namespace Qz::PointSystem
