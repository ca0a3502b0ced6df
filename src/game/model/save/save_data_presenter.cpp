/*
 * Joins the view and model registries by uuid into one stored list, skipping a ball that lacks its
 * model or object.
 */
#include "game/model/save/save_data_presenter.h"

namespace zorbel {

void SaveDataPresenter::Save() {
  std::vector<BallSaveData> list;
  for (const auto& [uuid, view] : _views.BallViewDict()) {
    auto model = _models.Find(uuid);
    if (!model || !view->BallObject()) continue;
    list.push_back(BallSaveData{model->Level(), SaveVector3::From(view->BallObject()->WorldPosition())});
  }
  _model.Save(list);
}

}  // namespace zorbel
