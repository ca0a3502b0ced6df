/*
 * Holds the touch modes that item use switches between during play.
 */
#pragma once
namespace zorbel {

enum class InputPhase : int { Disabled = 0, Playing = 1, UseHammer = 2, UseHeart = 3, UseChange = 4 };

}  // namespace zorbel
