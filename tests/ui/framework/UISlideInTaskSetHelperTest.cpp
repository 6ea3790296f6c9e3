// UI framework tests: the task-set banner's multiplier table, x4 then x5 through the controller,
// the chest past the storyline, and the daily-challenge variants.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/SlideInsFixture.h"

namespace {

using slideintest::kSlotFrames;
using Type = UISliderInController::SlideInType;
using Request = UISliderInController::SlideIn;

class TaskSetBannerTest : public slideintest::SlideInsTest<testsupport::RuntimeTest> {
 protected:
  void SetUp() override {
    SlideInsTest::SetUp();
    view = banners->taskSetHelperSlide.get();
    ASSERT_NE(view, nullptr);
    // Nine storyline sets.
    view->_tasksInStoryLineSet = 10;
  }
  // The profile as the sets left it: the raw multiplier and the sets completed so far.
  static void Progress(int rawMultiplier, int setsCompleted) {
    GameDataInfo::Instance().InitCurrentTaskSet(rawMultiplier - 1, 3, true);
    GameDataInfo::Instance().taskCompletedSum(setsCompleted);
  }
  // What the banner shows: "x<n>" or "chest".
  std::string Reads() const {
    if (view->superChest->enabled()) return view->lineReward->enabled() ? "both" : "chest";
    return view->lineReward->enabled() ? view->lineReward->text() : "nothing";
  }

  UISlideInTaskSetHelper* view = nullptr;
};

TEST_F(TaskSetBannerTest, TheMultiplierCountsUpOverTheBannersBehindAndGivesWayToTheChest) {
  struct Case {
    int raw, setsCompleted, queuedBehind, displayedBefore;
    bool incrementingBefore;
    const char* reads;
    int displayedAfter;
  };
  const Case cases[] = {
      // Two sets in one run raised 3 to 5: the first banner reads 4, the next 5.
      {5, 4, 1, 0, false, "x4", 4},
      {5, 4, 0, 4, true, "x5", 5},
      // At the storyline's end, one step short of T, while counting up.
      {10, 11, 0, 9, true, "x10", 10},
      // Past the storyline and not counting up: a chest, the multiplier stays.
      {10, 12, 0, 0, false, "chest", 0},
      {10, 12, 0, 10, true, "chest", 10},
      // At the multiplier's top the banners behind come off T - 1.
      {10, 10, 0, 8, false, "x9", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reads + std::string(" from ") + std::to_string(c.raw));
    Progress(c.raw, c.setsCompleted);
    banners->queueSliderIn.assign(static_cast<std::size_t>(c.queuedBehind), Request(Type::TaskSet));
    view->_displayedMultiplier = c.displayedBefore;
    view->_multiplierIsIncrementing = c.incrementingBefore;
    view->SetupSlideInTaskSet(GameDataInfo::Instance().rawMultiplier());
    EXPECT_EQ(Reads(), c.reads);
    EXPECT_EQ(view->_displayedMultiplier, c.displayedAfter);
    EXPECT_EQ(view->line1->text(), "Task Set\ncomplete");
    EXPECT_EQ(view->background->width(), 390);
    EXPECT_FALSE(view->coinIcon->object().activeSelf());
  }
  EXPECT_FLOAT_EQ(view->superChest->transform().localPosition().x, -52);
}

TEST_F(TaskSetBannerTest, TwoSetsCompletedInOneRunReadFourThenFive) {
  Progress(5, 4);
  banners->QueueSlideIn(Request(Type::Task, "Jump 10 times"));
  banners->QueueSlideIn(Request(Type::TaskSet));
  banners->QueueSlideIn(Request(Type::Task, "Roll 10 times"));
  banners->QueueSlideIn(Request(Type::TaskSet));
  Tick(kSlotFrames);
  EXPECT_EQ(Showing(), "TaskSetHelper: x4");
  Tick(2 * kSlotFrames);
  EXPECT_EQ(Showing(), "TaskSetHelper: x5");
  EXPECT_EQ(banners->numOfTaskSetSlide, 0);
}

TEST_F(TaskSetBannerTest, TheDailyChallengeBannersShowTheChestOrTheCoins) {
  banners->QueueSlideIn(Request(Type::LettersCompleteChest));
  EXPECT_TRUE(view->superChest->enabled());
  EXPECT_FLOAT_EQ(view->superChest->transform().localPosition().x, -58);
  EXPECT_FALSE(view->lineReward->enabled());
  EXPECT_FALSE(view->lineRewardShadow->enabled());
  EXPECT_FALSE(view->coinLabel->object().activeSelf());
  EXPECT_EQ(view->line1->text(), "Daily Challenge\ncomplete");
  EXPECT_EQ(view->background->width(), 440);

  Tick(kSlotFrames);
  banners->QueueSlideIn(Request(Type::LettersCompleteCoins));
  EXPECT_FALSE(view->superChest->enabled());
  EXPECT_FALSE(view->lineReward->enabled());
  EXPECT_TRUE(view->coinIcon->object().activeSelf());
  EXPECT_TRUE(view->coinLabel->object().activeSelf());
  EXPECT_EQ(view->line1->text(), "Daily Challenge\ncomplete");
}

TEST_F(TaskSetBannerTest, NewAmountsChangeTheCoinPartsOfAViewOutOfSightWithoutShowingIt) {
  view->NewKeyAmount(7);
  EXPECT_EQ(view->coinLabel->text(), "7");
  EXPECT_EQ(view->coinIcon->spriteName(), "diamond");
  EXPECT_FALSE(view->object().activeSelf());
  view->NewCoinAmount(250);
  EXPECT_EQ(view->coinLabel->text(), "250");
  EXPECT_EQ(view->coinIcon->spriteName(), "coins2");
  EXPECT_FALSE(view->object().activeSelf());
}

TEST_F(TaskSetBannerTest, TheShadowOfTheMultiplierFollowsItsText) {
  Progress(3, 2);
  banners->QueueSlideIn(Request(Type::TaskSet));
  Tick();
  EXPECT_EQ(view->lineRewardShadow->text(), "x3");
  EXPECT_EQ(view->lineRewardShadow->depth(), view->lineReward->depth() - 1);
}

}  // namespace
