// Presentation tests: the board's clip set: which ability list a board uses, the fall-back on the
// default board's lists, clips added once, and a pair without a runner clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterRendering.h"
#include "presentation/HelmetRendering.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {
namespace {

using Ability = Helmet::HelmAbility;
using Names = std::vector<std::string>;

// Puts a board on a runner and reads back which clip names the runner's table ends up with. PutOn
// calls Initialize with both animation players, the default board's lists and the runner's record
// of added clips; the outcome is then read from the renderer's animations. A chosen ability list
// comes before the board's own lists, and those come before the defaults. Both clips of a pair get
// the same name here, so one string identifies the pair on either player.
HelmetRendering::AnimationPair Pair(const std::string& name) {
  return {engine::AnimationClip::Create(name, 0.5f), engine::AnimationClip::Create(name, 0.5f)};
}

// Fills the run list alone, which is the one the selection tests read.
HelmetRendering::AbilityAnimationList List(Ability ability, bool priority, const std::string& run) {
  HelmetRendering::AbilityAnimationList list;
  list.ability = ability;
  list.priority = priority;
  list.runAnimations = {Pair(run)};
  return list;
}

// The runner and the board are separate objects with a player each, because a pair holds one clip
// for each of them. The default lists cover run, jump and hangtime.
class HelmetRenderingTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    engine::SceneObject& runner = engine::SceneObject::Create("Runner");
    runnerClips = &runner.AddComponent<engine::Animation>();
    renderer = &runner.AddComponent<CharacterRendering>();
    renderer->characterAnimation.reset(runnerClips);
    engine::SceneObject& boardModel = engine::SceneObject::Create("Board");
    boardClips = &boardModel.AddComponent<engine::Animation>();
    board = &boardModel.AddComponent<HelmetRendering>();
    board->defaultHelmetAnimation = engine::AnimationClip::Create("boardIdle", 1);
    defaults.runAnimations = {Pair("defaultRun")};
    defaults.jumpAnimations = {Pair("defaultJump")};
    defaults.hangtimeAnimations = {Pair("defaultHangtime")};
  }
  // The record of added clips belongs to the renderer and is passed in again on each call, which
  // is how a second call can know what the runner already has.
  void PutOn(Ability ability) {
    board->Initialize(runnerClips, boardClips, defaults, renderer->addedAnimClipsNames, ability);
  }
  const ClipNames& Run() const { return renderer->animations.RUN; }

  engine::LogCapture logs;
  engine::Animation* runnerClips = nullptr;
  engine::Animation* boardClips = nullptr;
  CharacterRendering* renderer = nullptr;
  HelmetRendering* board = nullptr;
  HelmetRendering::AbilityAnimationList defaults;
};

// One row of the selection table: the rule is printed when the row fails, and run holds the names
// expected in the runner's table.
struct AbilityCase {
  const char* rule;
  std::vector<HelmetRendering::AbilityAnimationList> lists;
  Ability ability;
  Names run;
};

TEST_F(HelmetRenderingTest, TheAbilityListIsChosenByAbilityAndPriority) {
  // With several lists, a list for no ability is taken, and so is one for the board's ability if
  // it has priority; a later match replaces an earlier one. So magnet with priority followed by
  // none gives noneRun. With a single list the ability alone decides, and priority does not
  // matter.
  const std::vector<AbilityCase> cases = {
      {"no list: the board's own", {}, Ability::Magent, {"defaultRun"}},
      {"none, then the ability with priority: the second",
       {List(Ability::None, false, "noneRun"), List(Ability::Magent, true, "magnetRun")}, Ability::Magent,
       {"magnetRun"}},
      {"the ability with priority, then none: the last taken",
       {List(Ability::Magent, true, "magnetRun"), List(Ability::None, false, "noneRun")}, Ability::Magent,
       {"noneRun"}},
      {"the ability without priority is passed over",
       {List(Ability::Magent, false, "magnetRun"), List(Ability::Glider, true, "gliderRun")}, Ability::Magent,
       {"defaultRun"}},
      {"a single list for another ability is ignored", {List(Ability::Glider, false, "gliderRun")}, Ability::Magent,
       {"defaultRun"}},
      {"a single list for this ability is used", {List(Ability::Glider, false, "gliderRun")}, Ability::Glider,
       {"gliderRun"}},
  };
  for (const AbilityCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // One board serves all rows, so each call must replace the names left by the row before: the
    // fourth row has to get from noneRun back to defaultRun.
    board->abilityAnimationLists = c.lists;
    PutOn(c.ability);
    EXPECT_EQ(Run(), c.run);
  }
}

TEST_F(HelmetRenderingTest, OwnListsWinOverTheDefaultsAndAChosenListWinsOverBoth) {
  // Two own clips against one default clip show that the list is replaced as a whole, not merged.
  board->runAnimations = {Pair("ownRun1"), Pair("ownRun2")};
  PutOn(Ability::None);
  EXPECT_EQ(Run(), (Names{"ownRun1", "ownRun2"}));
  // The board's jumps are empty: the default board's.
  EXPECT_EQ(renderer->animations.JUMP, Names{"defaultJump"});

  // This list has no priority and is still chosen, because it is the only one.
  HelmetRendering::AbilityAnimationList magnet = List(Ability::Magent, false, "magnetRun1");
  magnet.runAnimations.push_back(Pair("magnetRun2"));
  board->abilityAnimationLists = {magnet};
  PutOn(Ability::Magent);
  EXPECT_EQ(Run(), (Names{"magnetRun1", "magnetRun2"}));
  EXPECT_EQ(renderer->animations.DEFAULT_HELMET_ANIMATION, "boardIdle");
  EXPECT_TRUE(boardClips->HasClip("boardIdle"));
  // The second clip of the pair goes to the board's own player, under the same name as the
  // runner's.
  EXPECT_TRUE(boardClips->HasClip("magnetRun1"));
}

TEST_F(HelmetRenderingTest, PuttingTheSameBoardOnTwiceAddsEachRunnerClipOnce) {
  PutOn(Ability::None);
  // The first call sets the baseline. Both the name record and the player's clip count must stay
  // there, since either could grow without the other.
  const std::size_t added = renderer->addedAnimClipsNames.size();
  const std::size_t held = runnerClips->clipCount();
  PutOn(Ability::None);
  EXPECT_EQ(renderer->addedAnimClipsNames.size(), added);
  EXPECT_EQ(runnerClips->clipCount(), held);
}

TEST_F(HelmetRenderingTest, APairWithoutARunnerClipStopsTheSetUpThere) {
  board->landAnimations = {Pair("ownLand")};
  // The first clip of a pair is the runner's, and here it is null. Land is set up before jump, so
  // it shows how far the work got before it stopped.
  board->jumpAnimations = {{nullptr, engine::AnimationClip::Create("orphan", 1)}};
  board->hangtimeAnimations = {Pair("ownHangtime")};
  PutOn(Ability::None);
  EXPECT_EQ(renderer->animations.LAND, Names{"ownLand"});
  // The jump and everything after it keep what they held.
  EXPECT_EQ(renderer->animations.JUMP, (Names{"jump", "jump2", "jump_salto"}));
  EXPECT_EQ(renderer->animations.HANGTIME, Names{"hangtime"});
  EXPECT_TRUE(renderer->animations.DEFAULT_HELMET_ANIMATION.empty());
  EXPECT_TRUE(logs.Contains("player cannot be null."));
}

TEST_F(HelmetRenderingTest, UnequalJumpAndHangtimeListsAreReportedAndTheSetUpGoesOn) {
  // Two jumps against one hangtime clip. The mismatch is only logged: both jumps are stored, and
  // the board's idle clip, which is set after the lists, still arrives.
  board->jumpAnimations = {Pair("j1"), Pair("j2")};
  board->hangtimeAnimations = {Pair("h1")};
  PutOn(Ability::None);
  EXPECT_TRUE(logs.Contains("Lists of helmet jumps and helmet hangtime animations does not have the same length"));
  EXPECT_EQ(renderer->animations.JUMP, (Names{"j1", "j2"}));
  EXPECT_EQ(renderer->animations.DEFAULT_HELMET_ANIMATION, "boardIdle");
}

}  // namespace
}  // namespace testsupport
