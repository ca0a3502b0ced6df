/*
 * Passes a point-service failure on to the output port that shows it, with one overload for each
 * error type. Drive awaits Visualize, so it ends only when the output is done.
 */
#pragma once
#include "pointsystem/screens/common/game_server_error_presenter.h"

namespace zorbel::screens {

class IHandleGameServerErrorInputPort {
 public:
  virtual ~IHandleGameServerErrorInputPort() = default;
  virtual kit::Task<void> Drive(Qz::PointSystem::Shared::PSRequestError error, kit::CancellationToken token) = 0;
  virtual kit::Task<void> Drive(Qz::PointSystem::Shared::PointSystemError error, kit::CancellationToken token) = 0;
};

class HandleGameServerError : public IHandleGameServerErrorInputPort {
 public:
  explicit HandleGameServerError(IHandleGameServerErrorOutputPort& output) : _output(output) {}
  // Error and token are taken by value, so they stay valid while the coroutine is suspended.
  kit::Task<void> Drive(Qz::PointSystem::Shared::PSRequestError error, kit::CancellationToken token) override {
    co_await _output.Visualize(std::move(error), std::move(token));
  }
  kit::Task<void> Drive(Qz::PointSystem::Shared::PointSystemError error, kit::CancellationToken token) override {
    co_await _output.Visualize(error, std::move(token));
  }

 private:
  // Must outlive this object and any Drive still running.
  IHandleGameServerErrorOutputPort& _output;
};

}  // namespace zorbel::screens
