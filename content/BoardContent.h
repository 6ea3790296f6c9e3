// The scene contract: the hover boards' clip sets. The runner stands on the board with clips of its
// own, and the board model plays a clip of the same name beside each of them.
#pragma once

#include "profile/Helmets.h"

namespace engine {
class SceneObject;
}

// Clip names of the board set; the grind's landing is the grind's name followed by "_land".
inline constexpr const char* kBoardRunClip = "hoverRun";
inline constexpr const char* kBoardLandClip = "hoverLand";
inline constexpr const char* kBoardJumpClips[] = {"hoverJump", "hoverJump2"};
inline constexpr const char* kBoardHangtimeClips[] = {"hoverHangtime", "hoverHangtime2"};
inline constexpr const char* kBoardRollClip = "hoverRoll";
inline constexpr const char* kBoardDodgeLeftClip = "hoverDodgeLeft";
inline constexpr const char* kBoardDodgeRightClip = "hoverDodgeRight";
inline constexpr const char* kBoardGrindClip = "hoverGrind";
inline constexpr const char* kBoardGrindLandClip = "hoverGrind_land";
inline constexpr const char* kBoardGetOnClip = "hoverGetOn";
// The board's own clip whenever it has none of the runner clip's name.
inline constexpr const char* kBoardIdleClip = "hoverIdle";
// The bouncing board's own high jump, which only it has.
inline constexpr const char* kBouncerJumpClip = "hoverJumpHigh";
inline constexpr const char* kBouncerHangtimeClip = "hoverHangtimeHigh";

// Gives a board model its animation player and, for the boards that have one, its clip set. The
// first board carries the full set that every board falls back on; the bouncer brings its own
// jumps; the others use the first board's set.
void AddBoardAnimations(engine::SceneObject& board, Helmets::HelmType type);
