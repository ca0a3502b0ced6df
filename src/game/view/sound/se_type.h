#pragma once

namespace zorbel {

// Index into SoundManager's effect clips.
enum class SeType : int { Connect = 0, Merge = 1 };

}  // namespace zorbel
