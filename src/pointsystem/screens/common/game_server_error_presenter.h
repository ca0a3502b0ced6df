#pragma once
// Chooses the message of a point-service failure and shows the error popup.
#include <string>

#include "pointsystem/screens/common/network_error_popup.h"

namespace zorbel::screens {

class IHandleGameServerErrorOutputPort {
 public:
  virtual ~IHandleGameServerErrorOutputPort() = default;
  virtual kit::Task<void> Visualize(Qz::PointSystem::Shared::PSRequestError error, kit::CancellationToken token) = 0;
  virtual kit::Task<void> Visualize(Qz::PointSystem::Shared::PointSystemError error, kit::CancellationToken token) = 0;
};

class GameServerErrorPresenter : public IHandleGameServerErrorOutputPort {
 public:
  static constexpr const char* kRequestErrorMessage = "通信に失敗しました\n通信状態の良いところで\n再度お試しください";
  static constexpr const char* kPointSystemErrorMessage = "通信に失敗しました\nアプリケーションを\n終了します";

  explicit GameServerErrorPresenter(INetworkErrorPopup& popup) : _popup(popup) {}
  kit::Task<void> Visualize(Qz::PointSystem::Shared::PSRequestError error, kit::CancellationToken token) override;
  kit::Task<void> Visualize(Qz::PointSystem::Shared::PointSystemError error, kit::CancellationToken token) override;

  static constexpr const char* kRefusalTitle = "受け付けられませんでした";

  // "NotFoundData : " and the message for code 22; an unnamed code shows its number.
  static std::string PointSystemErrorText(Qz::PointSystem::Shared::PointSystemErrorCode code);
  // Whether a refusal leaves the service unusable, so that only quitting is
  // left: bad app credentials (11) or an unknown user or record (22). Any
  // other refusal (a mission's limit reached, an exchange the service does
  // not take ...) is a notice, and the screen goes on.
  static bool EndsTheApplication(Qz::PointSystem::Shared::PointSystemErrorCode code);
  // What the player reads for a refusal that does not end the application.
  static std::string RefusalText(Qz::PointSystem::Shared::PointSystemErrorCode code);

 private:
  INetworkErrorPopup& _popup;
};

}  // namespace zorbel::screens
