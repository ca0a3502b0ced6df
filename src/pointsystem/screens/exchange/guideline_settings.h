/*
 * Holds the guideline text at run time, empty until it is assigned.
 */
#pragma once
#include <string>

namespace zorbel::screens {

struct GuidelineSettings {
  std::string GuidelineText;
};

}  // namespace zorbel::screens
