// UI framework tests: the banner queue: order, views and sounds, duplicates, the hold on real time,
// requests without a view, the instance, and the task engine's banners with the reached set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "profile/TaskEngineFixture.h"
#include "support/AllocationCounter.h"
#include "ui/framework/SlideInsFixture.h"

namespace {

using slideintest::kSlotFrames;
using Type = UISliderInController::SlideInType;
using Request = UISliderInController::SlideIn;

using BannerTest = slideintest::SlideInsTest<testsupport::RuntimeTest>;

// The requests still queued, as "<type>:<payload>".
std::vector<std::string> Queued(const UISliderInController& banners) {
  std::vector<std::string> out;
  for (const Request& r : banners.queueSliderIn) out.push_back(std::to_string(static_cast<int>(r.type)) + ":" + r.payload);
  return out;
}

// The clip the newest voice plays.
std::string Playing(const SoundManager& sounds) {
  std::string playing;
  for (const auto& voice : sounds.soundList())
    if (!voice->available) playing = voice->name();
  return playing;
}

TEST_F(BannerTest, BannersShowOneAtATimeInTheOrderQueuedEachInItsViewWithItsSound) {
  struct Shown {
    Request request;
    const char* view;
    const char* sound;
  };
  const std::vector<Shown> table = {
      {Request(Type::Task, "Jump 3 times"), "TaskHelper: Jump 3 times", "SlideInFanfare"},
      {Request(Type::TopRunTip, "You rank 12th"), "TopRunTip: You rank 12th", "SlideIn"},
      {Request(Type::ErrorMessage, "Net Error."), "ErrorMessage: Net Error.", "SlideIn"},
      {Request(Type::Unlock, "Board unlocked"), "UnlockHelper: Board unlocked", "SlideInFanfare"},
      {Request(Type::OfferWall, "500"), "OfferPayoutHelper: 500", "SlideInFanfare"},
      {Request(Type::Task, "Jump 3 times"), "TaskHelper: Jump 3 times", "SlideInFanfare"},
  };
  for (const Shown& s : table) banners->QueueSlideIn(s.request);
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].view);
    EXPECT_EQ(Showing(), table[i].view);
    EXPECT_EQ(Playing(*sounds), table[i].sound);
    EXPECT_TRUE(banners->slideInActive);
    EXPECT_EQ(banners->queueSliderIn.size(), table.size() - 1 - i);
    // The slot is held for about four seconds: three in view, one sliding out.
    Tick(kSlotFrames - 1);
    EXPECT_EQ(Showing(), table[i].view);
    Tick();
  }
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(banners->slideInActive);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A task's banner in a run: its text goes into room the queue keeps, shown and given back.
TEST_F(BannerTest, ATextBannerQueuedAndShownAllocatesNothing) {
  const std::string text = "Collect 500 coins in a single run";
  banners->QueueSlideIn(Type::Task, text);
  Tick(kSlotFrames);
  testsupport::AllocationScope scope;
  banners->QueueSlideIn(Type::Task, text);
  const std::uint64_t made = scope.Count();
  EXPECT_EQ(made, 0u);
  EXPECT_EQ(Showing(), "TaskHelper: " + text);
  Tick(kSlotFrames);
  EXPECT_TRUE(banners->queueSliderIn.empty());
}

TEST_F(BannerTest, ATipOrErrorQueuedRightBehindTheSameIsDroppedWhileTasksAreAllKept) {
  banners->QueueSlideIn(Request(Type::Task, "Roll 5 times"));
  banners->OnNetErrorPickedUp();
  banners->OnNetErrorPickedUp();
  EXPECT_EQ(Queued(*banners), (std::vector<std::string>{"7:Net Error."}));

  // Once the first has left the queue for the screen, the same request queues again.
  Tick(kSlotFrames);
  ASSERT_EQ(Showing(), "ErrorMessage: Net Error.");
  banners->OnNetErrorPickedUp();
  banners->QueueSlideIn(Request(Type::Task, "Roll 5 times"));
  banners->QueueSlideIn(Request(Type::Task, "Roll 5 times"));
  banners->QueueSlideInTopRunTip("Connect Error.");
  banners->QueueSlideInTopRunTip("Connect Error.");
  // Texts are compared exactly: the rank screen's "Net Error" is another text.
  banners->QueueSlideIn(Request(Type::ErrorMessage, "Net Error"));
  banners->QueueSlideIn(Request(Type::ErrorMessage, "Net Error"));
  EXPECT_EQ(Queued(*banners), (std::vector<std::string>{"7:Net Error.", "1:Roll 5 times", "1:Roll 5 times",
                                                        "0:Connect Error.", "7:Net Error"}));
}

TEST_F(BannerTest, StopLetsTheShownBannerFinishOnRealTimeAndHoldsTheNextUntilItIsCleared) {
  banners->QueueSlideIn(Request(Type::Task, "First"));
  banners->Stop(true);
  banners->QueueSlideIn(Request(Type::Task, "Second"));
  // The pause screen stops game time; the banners count real time.
  engine::Time::setTimeScale(0);
  Tick(64);
  EXPECT_NEAR(banners->taskHelperSlide->transform().localPosition().y, banners->taskHelperSlide->posOn.y, 0.1f);
  Tick(kSlotFrames - 64);
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(banners->slideInActive);
  Tick(640);
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(Queued(*banners), std::vector<std::string>{"1:Second"});

  banners->Stop(false);
  EXPECT_EQ(Showing(), "TaskHelper: Second");
  EXPECT_TRUE(banners->slideInActive);
}

TEST_F(BannerTest, AToastQueuedDuringTheHoldStartsTheBannerWaitingBehindIt) {
  banners->QueueSlideIn(Request(Type::Task, "First"));
  banners->Stop(true);
  banners->QueueSlideIn(Request(Type::Task, "Second"));
  Tick(kSlotFrames);
  ASSERT_EQ(Showing(), "");
  banners->QueueMessage("Swipe up to jump");
  EXPECT_EQ(Showing(), "TaskHelper: Second");
  EXPECT_EQ(banners->currentMessage(), "Swipe up to jump");
}

TEST_F(BannerTest, ARequestWithoutAViewGivesTheSlotUpAtOnce) {
  // No view shows letters; a view missing from the scene is named.
  banners->QueueSlideIn(Request(Type::Letters));
  EXPECT_FALSE(banners->slideInActive);
  banners->unlockSlide.reset();
  banners->QueueSlideIn(Request(Type::Unlock, "Board unlocked"));
  EXPECT_FALSE(banners->slideInActive);
  EXPECT_EQ(Errors(), std::vector<std::string>{"UISliderInController: no banner view for a request of type 6"});

  banners->Stop(true);
  banners->QueueSlideIn(Request(Type::Letters));
  banners->QueueSlideIn(Request(Type::Task, "After the letters"));
  banners->Stop(false);
  EXPECT_EQ(Showing(), "TaskHelper: After the letters");
  EXPECT_TRUE(banners->queueSliderIn.empty());
}

TEST_F(BannerTest, TheInstanceGoesWithItsObjectAndTheNextControllerTakesOver) {
  UISliderInController& next = engine::SceneObject::Create("MoreBanners").AddComponent<UISliderInController>();
  Tick();
  EXPECT_EQ(UISliderInController::Instance(), banners);
  engine::Destroy(*holder);
  Tick();
  EXPECT_EQ(UISliderInController::Instance(), &next);
  engine::Destroy(next.object());
  Tick();
  EXPECT_EQ(UISliderInController::Instance(), nullptr);
}

TEST_F(BannerTest, TheTaskEnginesNoticesQueueTheirBanners) {
  TasksManager::Instance().onTaskComplete.Raise("Collect 500 coins");
  EXPECT_EQ(Showing(), "TaskHelper: Collect 500 coins");
  TasksManager::Instance().onTaskSetComplete.Raise();
  EXPECT_EQ(Queued(*banners), std::vector<std::string>{"2:"});
  // Gone with the controller: the engine's notices reach nobody.
  engine::Destroy(*holder);
  Tick();
  TasksManager::Instance().onTaskComplete.Raise("Roll once");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- The task engine's banners over real task tables -------------------------------------------

class BannerTaskTest : public slideintest::SlideInsTest<profiletest::TaskEngineTest> {
 protected:
  void BeforeBanners() override {
    Define(TaskType::Jump, TaskTarget::Jump);
    Define(TaskType::TaskSet, TaskTarget::ReachTaskSet);
    TasksData::singleuseTasks = {Set(T(TaskType::Jump, 1), T(TaskType::Jump, 1), T(TaskType::Jump, 2)),
                                 FillerSet()};
    TasksData::repeatableTasks = {FillerSet()};
    // The achievement for reaching task sets, and one for a second set reached.
    SetAchievement(0, T(TaskType::TaskSet, 1));
    SetAchievement(1, T(TaskType::TaskSet, 2));
  }
};

TEST_F(BannerTaskTest, ACompletedSetIsReportedAsReachedSoItsAchievementCompletes) {
  Report(TaskTarget::Jump);
  EXPECT_EQ(Showing(), "TaskHelper: Jump once");
  EXPECT_EQ(Queued(*banners), std::vector<std::string>{"1:Jump once"});
  EXPECT_FALSE(Done(3));
  Report(TaskTarget::Jump);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  EXPECT_TRUE(Done(3)) << "the reached set counts for the achievement";
  EXPECT_EQ(Stored(4), 1);
  EXPECT_EQ(Queued(*banners), (std::vector<std::string>{"1:Jump once", "1:Jump 2", "2:"}));
  Tick(3 * kSlotFrames);
  // Two storyline sets: T is 3, and the multiplier 2 shows.
  EXPECT_EQ(Showing(), "TaskSetHelper: x2");
}

}  // namespace
