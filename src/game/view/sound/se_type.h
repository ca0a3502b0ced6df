#pragma once

namespace zorbel {

// Index into SoundManager's effect clips.
enum class SeType : int { Connect = 0, Merge = 1, ItemUse = 2, BigBall = 3, ReelStop = 4, SlotWin = 5 };
inline constexpr int kSeTypeCount = 6;

// Which piece of music plays.
enum class MusicTheme : int { Board = 0, Slot = 1 };

}  // namespace zorbel
