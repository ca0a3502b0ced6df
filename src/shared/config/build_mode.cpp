/*
 * Derives the mode afresh on each call, so it follows BuildSettings::SetCurrent.
 */
#include "shared/config/build_mode.h"

#include "shared/config/build_settings.h"

namespace zorbel {

BuildMode BuildMode::Instance() { return BuildMode{BuildSettings::Current().is_development}; }

}  // namespace zorbel
