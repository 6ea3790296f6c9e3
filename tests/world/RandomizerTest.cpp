// Random variants: one child, one target, the variant of the current or coming theme, the random
// lane offset, and the environment blocks the themes come from.
#include <gtest/gtest.h>

#include <map>

#include "TrackScene.h"
#include "world/EnvironmentSet.h"
#include "world/RandomizerHold.h"
#include "world/RandomizerOne.h"
#include "world/RandomizerSelector.h"
#include "world/RandomizerTarget.h"
#include "world/SelectorOffset.h"

namespace {

// Builds small scenes between Begin and End, runs PerformRandomizer and reads from the queue
// passed in which objects were kept; a name such as e2 stands for the entry index. The theme tests
// steer the choice through the static indices of EnvironmentSet, so they set those just before the
// call. A hold writes the theme it chose onto its piece, and a selector on that piece follows the
// stored theme from then on.
class RandomizerTest : public tracktest::TrackSceneTest {
 protected:
  void SetUp() override {
    TrackSceneTest::SetUp();
    // The indices are static and outlive a test, so a value set by one test could otherwise choose
    // the theme in the next.
    EnvironmentSet::Initialize();
  }
  template <class R>
  R& WithEntries(engine::SceneObject& parent, int n, std::vector<engine::Handle<engine::SceneObject>>& entries) {
    // The entries are created as children but not wired in: hold and selector keep them in
    // different fields, so the caller must assign the filled list itself.
    R& r = parent.AddComponent<R>();
    for (int i = 0; i < n; ++i) entries.emplace_back(&Child(parent, "e" + std::to_string(i)));
    return r;
  }
  static std::vector<std::string> Kept(const std::vector<engine::SceneObject*>& queue) {
    std::vector<std::string> out;
    for (auto* o : queue) out.push_back(o->name());
    return out;
  }
  static int ActiveCount(engine::SceneObject& parent) {
    int n = 0;
    for (std::size_t i = 0; i < parent.childCount(); ++i) n += parent.child(i).activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(RandomizerTest, RandomizerOneKeepsOneChildUniformlyAndSwitchesTheOthersOff) {
  Begin();
  engine::SceneObject& root = engine::SceneObject::Create("root");
  auto& one = root.AddComponent<RandomizerOne>();
  for (int i = 0; i < 3; ++i) Child(root, "c" + std::to_string(i));
  End();
  std::map<std::string, int> counts;
  for (int i = 0; i < 3000; ++i) {
    // The pass leaves the kept child's switch alone, so children switched off by the last draw
    // must be on again; otherwise drawing c0 and then c1 would leave none active.
    for (std::size_t k = 0; k < 3; ++k) root.child(k).SetActive(true);
    std::vector<engine::SceneObject*> queue;
    one.PerformRandomizer(queue);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(ActiveCount(root), 1);  // the kept one is left as it was; the pass switches it on
    ++counts[queue[0]->name()];
  }
  // Over 3000 even draws the standard deviation is about 26, so 100 is nearly four of them. A
  // child never drawn has no entry here, but another one would then reach at least 1500 and fail.
  for (const auto& [name, n] : counts) EXPECT_NEAR(n, 1000, 100) << name;
  one.InitializeRandomizer();
  EXPECT_EQ(ActiveCount(root), 0);
}

TEST_F(RandomizerTest, RandomizerOneAndTargetWithoutEntriesKeepNothing) {
  Begin();
  auto& one = engine::SceneObject::Create("one").AddComponent<RandomizerOne>();
  auto& target = engine::SceneObject::Create("target").AddComponent<RandomizerTarget>();
  End();
  std::vector<engine::SceneObject*> queue;
  one.PerformRandomizer(queue);
  target.PerformRandomizer(queue);
  EXPECT_TRUE(queue.empty());
}

TEST_F(RandomizerTest, HoldShowsTheThemeOfTheBlockAndAnIndexBeyondItsEntriesShowsTheFirst) {
  Begin();
  TrackPiece& piece = MakePiece("piece");
  TrackPiece& jet = MakePiece("jet", {.zMinimum = 1000000, .zMaximum = -1});
  std::vector<engine::Handle<engine::SceneObject>> four, five;
  auto& holdOnJet = WithEntries<RandomizerHold>(Child(jet.object(), "h4"), 4, four);
  holdOnJet.children = four;
  holdOnJet.tp = &jet;
  auto& fiveOnJet = WithEntries<RandomizerHold>(Child(jet.object(), "h5"), 5, five);
  fiveOnJet.children = five;
  fiveOnJet.tp = &jet;
  std::vector<engine::Handle<engine::SceneObject>> themes;
  auto& hold = WithEntries<RandomizerHold>(Child(piece.object(), "h"), 4, themes);
  hold.children = themes;
  hold.tp = &piece;
  End();
  EnvironmentSet::startIndex = 1;  // blocks read 2, 3, 0, 4 ...
  EnvironmentSet::nextIndex = 4;
  std::vector<engine::SceneObject*> queue;
  holdOnJet.PerformRandomizer(queue);
  fiveOnJet.PerformRandomizer(queue);
  // The theme is 4 for both holds. Five entries include e4; four end at e3, so the first one is
  // shown instead.
  EXPECT_EQ(Kept(queue), (std::vector<std::string>{"e0", "e4"}));
  // On an ordinary piece: the theme of the block the object stands in.
  queue.clear();
  // With all three indices at 2, the expected e2 does not depend on which block the position falls
  // in.
  EnvironmentSet::curIndex = EnvironmentSet::preIndex = EnvironmentSet::nextIndex = 2;
  piece.transform().setPosition({0, 0, 100});
  hold.PerformRandomizer(queue);
  EXPECT_EQ(Kept(queue), (std::vector<std::string>{"e2"}));
  EXPECT_EQ(piece.RandomizeHoldExcuseNumber(), 2);
}

TEST_F(RandomizerTest, SelectorShowsTheComingThemeUntilTheHoldOfItsPieceDecided) {
  Begin();
  TrackPiece& piece = MakePiece("piece");
  std::vector<engine::Handle<engine::SceneObject>> entries, two;
  auto& selector = WithEntries<RandomizerSelector>(Child(piece.object(), "s"), 4, entries);
  selector.selected = entries;
  selector.tp = &piece;
  auto& shortOne = WithEntries<RandomizerSelector>(Child(piece.object(), "short"), 2, two);
  shortOne.selected = two;
  End();
  EnvironmentSet::curIndex = 1;
  EnvironmentSet::nextIndex = 3;
  std::vector<engine::SceneObject*> queue;
  selector.PerformRandomizer(queue);
  // nextIndex, 3, decides here and not curIndex, 1, because the piece has no theme of its own yet.
  EXPECT_EQ(Kept(queue), (std::vector<std::string>{"e3"}));
  queue.clear();
  piece.RandomizeHoldExcuseNumber(1);
  selector.PerformRandomizer(queue);
  EXPECT_EQ(Kept(queue), (std::vector<std::string>{"e1"}));
  // Fewer entries than the theme: every entry off.
  queue.clear();
  // nextIndex is still 3, so both indices lie past e0 and e1. Unlike the hold, the selector does
  // not fall back to its first entry.
  EnvironmentSet::curIndex = 3;
  shortOne.PerformRandomizer(queue);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(ActiveCount(shortOne.object()), 0);
}

TEST_F(RandomizerTest, SelectorOffsetMovesToAnAllowedLaneOnly) {
  Begin();
  auto& offset = engine::SceneObject::Create("o").AddComponent<SelectorOffset>();
  End();
  offset.transform().setLocalPosition({5, 3, 7});
  offset.randomOffsets = {false, false, true};
  for (int i = 0; i < 20; ++i) {
    offset.ChooseRandomOffset();
    // x is set, not added to: from 5 it becomes 20 and stays 20 through twenty choices.
    EXPECT_FLOAT_EQ(offset.transform().localPosition().x, 20);
  }
  EXPECT_FLOAT_EQ(offset.transform().localPosition().y, 3);
  EXPECT_FLOAT_EQ(offset.transform().localPosition().z, 7);
  // With no lane allowed there is nothing to draw from, and the old x of 5 stays.
  offset.randomOffsets = {false, false, false};
  offset.transform().setLocalPosition({5, 3, 7});
  offset.ChooseRandomOffset();
  EXPECT_FLOAT_EQ(offset.transform().localPosition().x, 5);
  offset.randomOffsets = {true, false, true};
  std::map<float, int> seen;
  for (int i = 0; i < 200; ++i) {
    offset.ChooseRandomOffset();
    ++seen[offset.transform().localPosition().x];
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen.count(0.0f), 0u);
}

TEST_F(RandomizerTest, EnvironmentBlocksStartAtAnEvenTablePositionAndSkipJetpackLength) {
  EnvironmentSet::Initialize();
  EXPECT_EQ(EnvironmentSet::preIndex, -1);
  EXPECT_EQ(EnvironmentSet::curIndex, 0);
  EnvironmentSet::startIndex = 5;
  const int expected[] = {4, 3, 2, 0, 1, 0, 3, 4, 2, 3, 0, 1};
  // Blocks are 5000 long; the probe lies 10 inside each one, clear of the boundary.
  for (int block = 0; block < 12; ++block)
    EXPECT_EQ(EnvironmentSet::IndexAt(5000.0f * block + 10), expected[block]) << "block " << block;
  EnvironmentSet::offset = 900;  // a flight of 900 moves the boundary back
  // 5500 less 900 is 4600, still block 0; 6000 less 900 is 5100, block 1. Without the offset both
  // would lie in block 1.
  EXPECT_EQ(EnvironmentSet::IndexAt(5500), 4);
  EXPECT_EQ(EnvironmentSet::IndexAt(6000), 3);
  EXPECT_EQ(EnvironmentSet::CalcIndex(4), 0);
}

}  // namespace
