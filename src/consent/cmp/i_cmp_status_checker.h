/*
 * Lets callers ask for the consent status without knowing where it comes from.
 */
#pragma once
#include "consent/cmp/cmp_status.h"

namespace zorbel {

class ICmpStatusChecker {
 public:
  virtual ~ICmpStatusChecker() = default;
  virtual CmpStatus GetStatus() = 0;
};

}  // namespace zorbel
