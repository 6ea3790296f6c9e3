// Popup tests: the no-network notice on its real template: fade in, self-close by its own name,
// fade out, all on real time; and a new push during the fade-out that must stay up.
#include <gtest/gtest.h>

#include <string>

#include "engine/Time.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/popups/NoNetworkPopup.h"

namespace {

// Steps the no-network popup through its life at 60 frames per second and reads the queue, the
// tween and the background alpha between steps. Leaving the queue and going inactive are separate
// moments: the popup leaves the queue when it closes, yet its object stays active until the
// fade-out ends. The checks sit a little before or after each of these edges, not on them. The
// tests keep using the reference from the first push after a second push or a close.
class NoNetworkPopupTest : public testsupport::MainMenuTest {
 protected:
  NoNetworkPopup& Push() {
    screens->PushPopup("NoNetworkPopup");
    auto* popup = dynamic_cast<NoNetworkPopup*>(screens->GetScreenFromCache("NoNetworkPopup"));
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Whole frames of real time.
  void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  bool Queued() const { return screens->IsPopupAlreadyQueued("NoNetworkPopup"); }
  static float BackgroundAlpha(const NoNetworkPopup& popup) { return popup.background->alpha(); }
};

TEST_F(NoNetworkPopupTest, ItFadesInClosesItselfAfterItsTimeAndThenFadesOut) {
  NoNetworkPopup& popup = Push();
  ASSERT_TRUE(popup.tween && popup.background);
  ASSERT_FLOAT_EQ(popup.tween->duration, 0.3f);
  ASSERT_FLOAT_EQ(popup.duration, 1.5f);
  Seconds(0.35);
  EXPECT_FLOAT_EQ(BackgroundAlpha(popup), NoNetworkPopup::kBackgroundShown);
  EXPECT_NEAR(popup.tween->value(), 1.0f, 1e-4);
  Seconds(1.0);
  EXPECT_TRUE(Queued()) << "still up 1.35 s after the show";
  // Brings the total to 1.6 s, past the close at 1.5 s but inside the 0.3 s fade that follows, so
  // the popup is out of the queue and still active.
  Seconds(0.25);
  EXPECT_FALSE(Queued()) << "closed 1.5 s after the show";
  EXPECT_TRUE(popup.object().activeSelf()) << "fading out";
  EXPECT_LT(BackgroundAlpha(popup), NoNetworkPopup::kBackgroundShown);
  Seconds(0.35);
  EXPECT_FALSE(popup.object().activeSelf());
  EXPECT_FLOAT_EQ(BackgroundAlpha(popup), NoNetworkPopup::kBackgroundHidden);
}

TEST_F(NoNetworkPopupTest, WhileTheGameIsPausedItStillFadesAndClosesOnTime) {
  // Scaled time stands still at zero, so the steps below pass only if the fade and the close run
  // on real time.
  engine::Time::setTimeScale(0);
  NoNetworkPopup& popup = Push();
  Seconds(0.35);
  EXPECT_FLOAT_EQ(BackgroundAlpha(popup), NoNetworkPopup::kBackgroundShown);
  Seconds(1.25);
  EXPECT_FALSE(Queued());
  Seconds(0.35);
  EXPECT_FALSE(popup.object().activeSelf());
  engine::Time::setTimeScale(1);
}

TEST_F(NoNetworkPopupTest, AShowTimeShorterThanTheFadeClosesRightAfterTheFadeIn) {
  NoNetworkPopup& popup = Push();
  // Set after the push, so it counts only if the popup reads it while running. The 0.3 s fade-in
  // outlasts 0.1 s: still queued at 0.25 s, closed by 0.35 s.
  popup.duration = 0.1f;
  Seconds(0.25);
  EXPECT_TRUE(Queued());
  Seconds(0.1);
  EXPECT_FALSE(Queued());
}

TEST_F(NoNetworkPopupTest, PushedAgainDuringItsFadeOutItStaysUpForAWholeShow) {
  NoNetworkPopup& popup = Push();
  Seconds(1.6);
  ASSERT_FALSE(Queued());
  ASSERT_TRUE(popup.fadingOut());
  Push();
  EXPECT_TRUE(Queued());
  EXPECT_FALSE(popup.fadingOut());
  // Past the end the old fade-out would have had: the notice is up and fading in again.
  Seconds(0.5);
  EXPECT_TRUE(popup.object().activeSelf());
  EXPECT_TRUE(popup.isActive());
  EXPECT_FLOAT_EQ(BackgroundAlpha(popup), NoNetworkPopup::kBackgroundShown);
  EXPECT_TRUE(Queued());
  // 1.6 s after the second push, so the show time has started afresh.
  Seconds(1.1);
  EXPECT_FALSE(Queued()) << "closes 1.5 s after the second show";
  Seconds(0.35);
  EXPECT_FALSE(popup.object().activeSelf());
}

TEST_F(NoNetworkPopupTest, ItClosesItselfByNameAndLeavesAPopupPushedOverIt) {
  Push();
  screens->PushPopup("RatingPopup");
  ASSERT_EQ(screens->GetCurrentPopupName(), "RatingPopup");
  // The rating popup is now the current one, so a close of whatever is on top would remove the
  // wrong popup.
  Seconds(1.6);
  EXPECT_FALSE(Queued());
  EXPECT_EQ(screens->GetCurrentPopupName(), "RatingPopup");
}

}  // namespace
