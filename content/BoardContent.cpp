// The scene contract: the hover boards' animation players and clip sets.
#include "content/BoardContent.h"

#include <memory>

#include "content/RunnerContent.h"
#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "presentation/HelmetRendering.h"

namespace {

using engine::AnimationClip;
using engine::WrapMode;

// The board set's clips last as long as the running clips they stand for, so a roll on the board
// takes as long as one off it.
const RunnerClipLengths kLengths;

HelmetRendering::AnimationPair Pair(const char* name, float length, WrapMode wrap = WrapMode::Once) {
  return {AnimationClip::Create(name, length, wrap), AnimationClip::Create(name, length, wrap)};
}

// Made once and shared by every board put on, so the runner's player is given each clip only once.
struct BoardSet {
  std::shared_ptr<AnimationClip> idle;
  HelmetRendering::PairList run, land, jump, hangtime, roll, dodgeLeft, dodgeRight, grind, grindLand, getOn;
  HelmetRendering::PairList bouncerJump, bouncerHangtime;
};

const BoardSet& Clips() {
  static const BoardSet set = [] {
    BoardSet s;
    s.idle = AnimationClip::Create(kBoardIdleClip, kLengths.run, WrapMode::Loop);
    s.run = {Pair(kBoardRunClip, kLengths.run, WrapMode::Loop)};
    s.land = {Pair(kBoardLandClip, kLengths.landing)};
    s.jump = {Pair(kBoardJumpClips[0], kLengths.jump), Pair(kBoardJumpClips[1], kLengths.jump)};
    s.hangtime = {Pair(kBoardHangtimeClips[0], kLengths.hangtime, WrapMode::Loop),
                  Pair(kBoardHangtimeClips[1], kLengths.hangtime, WrapMode::Loop)};
    s.roll = {Pair(kBoardRollClip, kLengths.roll)};
    s.dodgeLeft = {Pair(kBoardDodgeLeftClip, kLengths.dodge)};
    s.dodgeRight = {Pair(kBoardDodgeRightClip, kLengths.dodge)};
    s.grind = {Pair(kBoardGrindClip, kLengths.run, WrapMode::Loop)};
    s.grindLand = {Pair(kBoardGrindLandClip, kLengths.landing)};
    // The board's idle clip stands in while the runner steps on.
    s.getOn = {{AnimationClip::Create(kBoardGetOnClip, kLengths.landing), nullptr}};
    s.bouncerJump = {Pair(kBouncerJumpClip, kLengths.jump)};
    s.bouncerHangtime = {Pair(kBouncerHangtimeClip, kLengths.hangtime, WrapMode::Loop)};
    return s;
  }();
  return set;
}

void FullSet(HelmetRendering& rendering) {
  const BoardSet& s = Clips();
  rendering.defaultHelmetAnimation = s.idle;
  rendering.runAnimations = s.run;
  rendering.landAnimations = s.land;
  rendering.jumpAnimations = s.jump;
  rendering.hangtimeAnimations = s.hangtime;
  rendering.rollAnimations = s.roll;
  rendering.dodgeLeftAnimations = s.dodgeLeft;
  rendering.dodgeRightAnimations = s.dodgeRight;
  rendering.grindAnimations = s.grind;
  rendering.grindLandAnimations = s.grindLand;
  rendering.getOnHelmAnimations = s.getOn;
}

}  // namespace

void AddBoardAnimations(engine::SceneObject& board, Helmets::HelmType type) {
  board.AddComponent<engine::Animation>();
  if (type == Helmets::HelmType::normal) {
    FullSet(board.AddComponent<HelmetRendering>());
  } else if (type == Helmets::HelmType::bouncer) {
    HelmetRendering& set = board.AddComponent<HelmetRendering>();
    set.defaultHelmetAnimation = Clips().idle;
    set.jumpAnimations = Clips().bouncerJump;
    set.hangtimeAnimations = Clips().bouncerHangtime;
  }
}
