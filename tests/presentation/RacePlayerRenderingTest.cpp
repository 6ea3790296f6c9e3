// Presentation tests: the runner renderer's clip table (random picks, the paired board jumps,
// clips added once), the roll lasting as long as its clip, the shadow, and empty clip lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "presentation/CharacterModel.h"
#include "tests/presentation/RunnerClipFixture.h"

namespace testsupport {
namespace {

using Table = RacePlayerRendering::Animations;

// With even picks from three names, the chance that 200 draws miss one is about 3 × (2/3)^200,
// which is practically nil, so the exact set can be compared.
TEST(RacePlayerRenderingTable, APickOfThreeNamesYieldsEachAndAPickOfOneAlwaysThatOne) {
  engine::Runtime runtime;
  Table table;
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(table.Jump());
  EXPECT_EQ(seen, (std::set<std::string>{"jump", "jump2", "jump_salto"}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(table.Roll(), "roll");
  // An empty list gives an empty name instead of indexing into nothing. The empty-list test
  // further down relies on the same result in jumpAnimation.
  EXPECT_EQ(Table::GetRandomAnimationName({}), "");
}

// The lists have three and two names, so only indices 0 and 1 are common. A draw gives j1 with h1
// or j2 with h2, while j3 never appears and names are never crossed. The uneven lengths are
// reported as a warning.
TEST(RacePlayerRenderingTable, BoardJumpsPairByIndexFromTheCommonPart) {
  engine::Runtime runtime;
  engine::LogCapture logs;
  logs.Silence();
  const Table::Names jumps{"j1", "j2", "j3"}, hangtimes{"h1", "h2"};
  std::set<std::pair<std::string, std::string>> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Table::GetRandomHoverJumps(jumps, hangtimes));
  EXPECT_EQ(seen, (std::set<std::pair<std::string, std::string>>{{"j1", "h1"}, {"j2", "h2"}}));
  EXPECT_TRUE(logs.Contains("helmetJump.Length (3) != (2) helmetHangtime.Length", engine::LogLevel::Warning));
}

class RacePlayerRenderingTest : public RunnerClipTest {};

TEST_F(RacePlayerRenderingTest, AClipListedTwiceOrForTwoActionsIsAddedOnce) {
  RunOnGround();
  CharacterRendering& r = rendering();
  const std::size_t before = clips().clipCount();
  const std::size_t added = r.addedAnimClipsNames.size();
  // The names come back one per list entry, so the doubled clip gives "run" twice. The renderer
  // already holds that clip, so neither the player's clip count nor the list of added names grows.
  const RacePlayerRendering::ClipList twice = {r.defaultAnimations.run[0], r.defaultAnimations.run[0]};
  EXPECT_EQ(r.InitializeClips(twice), (Table::Names{"run", "run"}));
  // The stumble and the mix stumble share their clip.
  r.InitializeClips(r.defaultAnimations.stumbleMix);
  EXPECT_EQ(clips().clipCount(), before);
  EXPECT_EQ(r.addedAnimClipsNames.size(), added);
}

TEST_F(RacePlayerRenderingTest, ARollLastsAsLongAsItsClip) {
  RunOnGround();
  const double start = rt().time.time;
  runner().Roll();
  ASSERT_TRUE(runner().IsRolling());
  // The limit of 120 frames is about two seconds, well past the 0.8 s roll, so running into it
  // means the roll never ended.
  ASSERT_TRUE(StepUntil([this] { return !runner().IsRolling(); }, 120));
  // 0.8 s of roll clip, ended on the first frame that reaches it.
  EXPECT_NEAR(rt().time.time - start, 0.8, kFrame + 1e-6);
  // The squeezed collider belongs to the roll and must be released with it.
  EXPECT_FALSE(runner().SqueezeCollider());
}

TEST_F(RacePlayerRenderingTest, ClearingTheRollFlagEndsTheRollAtTheNextFrame) {
  RunOnGround();
  runner().Roll();
  Step(5);
  ASSERT_TRUE(runner().IsRolling());
  // Five frames are far less than the 0.8 s clip, so only this flag can end the roll here. The
  // flag sits on the renderer and the runner follows it on its next frame, hence the single step
  // before the check.
  rendering().isRolling = false;
  Step();
  EXPECT_FALSE(runner().IsRolling());
}

TEST_F(RacePlayerRenderingTest, LeavingTheGroundHidesTheShadowAndLandingShowsIt) {
  RunOnGround();
  engine::Renderer& shadow = *model().shadow;
  ASSERT_TRUE(shadow.enabled());
  runner().Jump();
  // The shadow may go a few frames after the jump call, so the test waits for the change instead
  // of checking at once. The landing gets a longer limit because the whole flight lies before it.
  ASSERT_TRUE(StepUntil([&] { return !shadow.enabled(); }, 30));
  EXPECT_TRUE(StepUntil([&] { return shadow.enabled(); }, 300));
}

TEST_F(RacePlayerRenderingTest, AnEmptyClipListIsReportedOnceAndPlaysNothing) {
  RunOnGround();
  rendering().animations.JUMP.Keep(0);
  // Clearing here limits the error count to the two jumps below. The second jump meets the same
  // empty list, and the count must still be one.
  logs.Clear();
  runner().Jump();
  Step(60);
  runner().Jump();
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(rendering().jumpAnimation.empty());
  // The run goes on.
  EXPECT_TRUE(StepUntil([this] { return clips().IsPlaying("run"); }, 120));
}

}  // namespace
}  // namespace testsupport
