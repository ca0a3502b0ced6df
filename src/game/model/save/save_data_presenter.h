#pragma once
// Collects the registered balls for the board save.
#include "game/model/ball/ball_model_provider.h"
#include "game/model/ball/ball_view_provider.h"
#include "game/model/save/i_save_data_presenter.h"
#include "game/model/save/save_data_model.h"

namespace zorbel {

class SaveDataPresenter : public ISaveDataPresenter {
 public:
  SaveDataPresenter(SaveDataModel& model, BallViewProvider& views, BallModelProvider& models)
      : _model(model), _views(views), _models(models) {}

  // In the view registry's order: the model's level and the object's world position.
  void Save() override;
  std::vector<BallSaveData> Load() override { return _model.Load(); }

 private:
  SaveDataModel& _model;
  BallViewProvider& _views;
  BallModelProvider& _models;
};

}  // namespace zorbel
