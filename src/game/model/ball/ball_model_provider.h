#pragma once
// The registry of live ball models, in registration order. Lookups of
// unknown identifiers log an error line and answer nothing; they never throw.
#include <memory>
#include <string>
#include <vector>

#include "game/model/ball/i_ball_model.h"

namespace zorbel {

class BallModelProvider {
 public:
  static constexpr const char* kAlreadyAdded = "追加済みのボールです";
  static constexpr const char* kNotFound = "指定したUUIDを持つボールが存在しません";

  // The same model object twice is logged and ignored.
  void Register(std::shared_ptr<IBallModel> model);
  // Removes the first model with `uuid`; logs when there is none.
  void Remove(const std::string& uuid);
  // The first model with `uuid`, or null (logged).
  std::shared_ptr<IBallModel> Find(const std::string& uuid) const;

  const std::vector<std::shared_ptr<IBallModel>>& Models() const { return _models; }
  std::size_t Count() const { return _models.size(); }

 private:
  std::vector<std::shared_ptr<IBallModel>> _models;
};

}  // namespace zorbel
