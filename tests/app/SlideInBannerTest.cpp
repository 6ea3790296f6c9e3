// Runner tests: banners and toasts in the real game: a task done in a run slides its banner in
// below the banner ad, a popup hides the tutorial's toast, game over holds back the net error.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "core/Game.h"
#include "profile/GameDataInfo.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "presentation/SoundManager.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"

namespace {

// A new player's tutorial run, started a second after the menu shows (so a test can set the
// profile first): lanes, a jump over the barriers, a roll under the roll barriers, past the trains.
constexpr const char* kTutorialRun =
    "0 wait-screen FrontUI\n"
    "+1 start\n"
    "+1.5 swipe left\n"
    "+0.5 swipe right\n"
    "+0.5 swipe right\n"
    "+0.5 swipe left\n"
    "+0.28 swipe up     # over the jump barriers\n"
    "+3.67 swipe down   # under the roll barriers\n"
    "+1.05 swipe right  # past the trains\n"
    "+4 quit\n";

class SlideInBannerTest : public testsupport::SessionTest {
 protected:
  static UISliderInController& Banners() { return *UISliderInController::Instance(); }
  static UIScreenController& Screens() { return *UIScreenController::Instance(); }
  static bool FanfarePlays() {
    for (const auto& voice : SoundManager::Instance()->soundList())
      if (!voice->available && voice->name() == "SlideInFanfare") return true;
    return false;
  }

};

TEST_F(SlideInBannerTest, ATaskDoneInARunSlidesItsBannerInBelowTheBannerAd) {
  Boot(kTutorialRun);
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 60 * 10)) << session->failure();
  // The third storyline set, one barrier short of "Roll under 10 barriers".
  GameDataInfo::Instance().InitCurrentTaskSet(2, 3, true);
  GameDataInfo::Instance().SetCurrentTaskProgress(1, 9);
  ASSERT_TRUE(StepUntil([] { return Screens().GetTopScreenName() == "IngameUI"; }, 60 * 2)) << session->failure();
  UISliderInController& banners = Banners();
  engine::ui::Anchor* anchor = banners.GetComponent<engine::ui::Anchor>();
  ASSERT_NE(anchor, nullptr);
  EXPECT_GT(Screens().bannerHeight, 0);
  EXPECT_FLOAT_EQ(anchor->pixelOffset().y, -Screens().bannerHeight);

  UISlideInTaskHelper& view = *banners.taskHelperSlide;
  ASSERT_TRUE(StepUntil([&view] { return view.object().activeInHierarchy(); }, 60 * 9)) << session->failure();
  EXPECT_TRUE(Game::Instance()->IsInRunningMode()) << "the roll under the barriers did it";
  EXPECT_EQ(view.line1->text(), "Roll under 10 barriers");
  EXPECT_TRUE(FanfarePlays());
  EXPECT_TRUE(banners.slideInActive);
  // In view a second later, on the run's screen.
  for (int i = 0; i < 60 && session->Step();) ++i;
  EXPECT_NEAR(view.transform().localPosition().y, view.posOn.y, 0.5f);
  EXPECT_TRUE(view.isShowing());
  EXPECT_EQ(Screens().GetTopScreenName(), "IngameUI");
  EXPECT_EQ(FirstError(), "");
}

TEST_F(SlideInBannerTest, APopupHidesTheToastAtOnceWhileItsFadeRunsOnAndTheNextHintFollows) {
  Boot(kTutorialRun);
  ASSERT_TRUE(StepUntil([] { return UISliderInController::Instance() && Banners().messageIsShowing; }, 60 * 10))
      << session->failure();
  UISliderInController& banners = Banners();
  UIMessageHelper& toast = *banners.messageHelper;
  EXPECT_EQ(Screens().messageHelper.get(), &toast) << "the screen stack hides the same label";
  const engine::ui::Label& label = *toast._label;
  EXPECT_TRUE(label.enabled());
  EXPECT_EQ(label.text(), banners.currentMessage());
  const std::string first = banners.currentMessage();

  Screens().QueuePopup("NotEnoughPopup");
  EXPECT_FALSE(label.enabled());
  Screens().ClosePopup(nullptr);
  EXPECT_FALSE(label.enabled()) << "hidden until the next toast";
  // The fade has run on unseen: the next hint shows when its zone comes.
  ASSERT_TRUE(StepUntil([&banners, &first] { return banners.currentMessage() != first; }, 60 * 4))
      << session->failure();
  EXPECT_FALSE(banners.messageIsShowing);
  ASSERT_TRUE(StepUntil([&banners] { return !banners.currentMessage().empty(); }, 60 * 8)) << session->failure();
  EXPECT_TRUE(banners.messageIsShowing);
  EXPECT_TRUE(label.enabled());
  EXPECT_EQ(label.text(), banners.currentMessage());
}

TEST_F(SlideInBannerTest, OverTheGameOverScreenTheNetworkErrorIsNotQueued) {
  Boot("0 wait-screen FrontUI\n+1 quit\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 60 * 10)) << session->failure();
  UISliderInController& banners = Banners();
  engine::ui::Anchor* anchor = banners.GetComponent<engine::ui::Anchor>();
  ASSERT_NE(anchor, nullptr);
  EXPECT_FLOAT_EQ(anchor->pixelOffset().y, 0) << "on the menus the banners come in at the top edge";
  banners.Stop(true);
  banners.OnNetErrorPickedUp();
  EXPECT_EQ(banners.queueSliderIn.size(), 1u);
  Screens().PushScreen("EndlessGameoverUI");
  ASSERT_EQ(Screens().GetTopScreenName(), "EndlessGameoverUI");
  banners.queueSliderIn.clear();
  banners.OnNetErrorPickedUp();
  EXPECT_TRUE(banners.queueSliderIn.empty());
}

}  // namespace
