#pragma once
#include "kit/routine/task.h"

namespace zorbel {

// A consent-management platform.
class ICmp {
 public:
  virtual ~ICmp() = default;
  virtual kit::Task<> ShowCmp() = 0;
  virtual kit::Task<> ShowForExistingUser() = 0;
};

// The CMP of builds without one: both operations end at once.
class EmptyCmp : public ICmp {
 public:
  kit::Task<> ShowCmp() override { co_return; }
  kit::Task<> ShowForExistingUser() override { co_return; }
};

}  // namespace zorbel
