/*
 * Reads the development flag from the current build settings at each call.
 */
#include "pointsystem/ingame/config/build_mode.h"

#include "app/build_settings.h"

namespace zorbel {

BuildMode BuildMode::Instance() { return BuildMode{BuildSettings::Current().is_development}; }

}  // namespace zorbel
