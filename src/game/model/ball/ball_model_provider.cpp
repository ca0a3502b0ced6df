/*
 * Keeps shared references to ball models in a vector and searches it linearly by identifier.
 */
#include "game/model/ball/ball_model_provider.h"
#include "kit/log/log.h"

#include <algorithm>
#include <cstdio>

namespace zorbel {

namespace {
void LogError(const char* text) { kit::log::Error("Error: %s", text); }
}  // namespace

void BallModelProvider::Register(std::shared_ptr<IBallModel> model) {
  if (!model) return;
  // Compares pointers, not identifiers: two models with one uuid are both kept, and Find and
  // Remove then act on the earlier one.
  if (std::find(_models.begin(), _models.end(), model) != _models.end()) {
    LogError(kAlreadyAdded);
    return;
  }
  _models.push_back(std::move(model));
}

void BallModelProvider::Remove(const std::string& uuid) {
  auto it = std::find_if(_models.begin(), _models.end(), [&](const auto& m) { return m->Uuid() == uuid; });
  if (it == _models.end()) {
    LogError(kNotFound);
    return;
  }
  // Drops only the registry's share; a chain that holds the model keeps it alive.
  _models.erase(it);
}

std::shared_ptr<IBallModel> BallModelProvider::Find(const std::string& uuid) const {
  for (const auto& model : _models) {
    if (model->Uuid() == uuid) return model;
  }
  LogError(kNotFound);
  return nullptr;
}

}  // namespace zorbel
