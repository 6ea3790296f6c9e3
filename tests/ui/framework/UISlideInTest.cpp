// UI framework tests: a banner view's life on real time, the views' preparation, and a banner set
// up before its view's first frame.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Spring.h"
#include "ui/framework/SlideInsFixture.h"

namespace {

using slideintest::kInViewFrames;
using slideintest::kSlotFrames;
using slideintest::kTick;

using ViewTest = slideintest::SlideInsTest<testsupport::RuntimeTest>;

// The local y is what the tests compare with posOff and posOn, the resting heights out of view and
// in view.
float Height(const UISlideIn& view) { return view.transform().localPosition().y; }

TEST_F(ViewTest, AViewSpringsInStaysThreeSecondsAndSpringsOutOnRealTime) {
  UISlideInTaskHelper& view = *banners->taskHelperSlide;
  // With game time stopped, the view can only move if its springs and waits count real time.
  engine::Time::setTimeScale(0);
  // The callback captures both variables by reference, so calledAt records the loop's frame at the
  // moment it fires. The -1 stands for "not called yet".
  int calledAt = -1, frame = 0;
  view.object().SetActive(true);
  view.SlideIn([&] { calledAt = frame; });
  EXPECT_FLOAT_EQ(Height(view), view.posOff.y);
  for (frame = 1; frame <= kSlotFrames; ++frame) {
    Tick();
    SCOPED_TRACE(frame);
    if (frame == 32) {
      EXPECT_EQ(calledAt, 32) << "the callback comes half a second after the slide-in";
    }
    // 32 ticks make half a second, so this is one second in: the spring may still be settling,
    // hence the tolerance. By the last frame before the slide out the height must match exactly.
    if (frame == 64) {
      EXPECT_NEAR(Height(view), view.posOn.y, 0.1f);
    }
    if (frame == kInViewFrames - 1) {
      EXPECT_FLOAT_EQ(Height(view), view.posOn.y);
    }
    if (frame == kInViewFrames) {
      EXPECT_TRUE(view._triggerReadyForNext) << "the slide out starts at three seconds";
    }
    // Checked halfway out as well, so a view that merely jumps away at the end of its slot does
    // not pass.
    if (frame == kInViewFrames + 32) {
      EXPECT_GT(Height(view), 90.0f);
    }
    // The view must stay active through the last frame but one and go inactive within the final
    // tick, which the checks after the loop read.
    if (frame == kSlotFrames - 1) {
      EXPECT_TRUE(view.object().activeSelf());
    }
  }
  EXPECT_FALSE(view.object().activeSelf());
  EXPECT_FALSE(view.isShowing());
  EXPECT_NEAR(Height(view), view.posOff.y, 0.1f);
}

TEST_F(ViewTest, APreparedViewWaitsOutOfSightAndInactive) {
  // The casts bring the different view types to their common base so that one list can hold them.
  for (const UISlideIn* view :
       {static_cast<UISlideIn*>(banners->taskHelperSlide.get()), static_cast<UISlideIn*>(banners->taskSetHelperSlide.get()),
        static_cast<UISlideIn*>(banners->unlockSlide.get()), static_cast<UISlideIn*>(banners->errorMessageSlide.get()),
        static_cast<UISlideIn*>(banners->offerPayoutHelperSlide.get()),
        static_cast<UISlideIn*>(banners->topRunTipSlide.get())}) {
    SCOPED_TRACE(view->object().name());
    EXPECT_FALSE(view->object().activeSelf());
    EXPECT_FLOAT_EQ(Height(*view), view->posOff.y);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ViewTest, ABannerSetUpBeforeItsViewsFirstFrameIsNotCutShort) {
  rt().world.BeginBatch();
  engine::SceneObject* fresh = engine::Resources::Instantiate("Prefabs/DynamicLoad/SlideIns");
  rt().world.EndBatch();
  // The fixture's controller has to go first, since a second one becomes the instance only once
  // the first is destroyed. The root check below proves that the new prefab's controller took
  // over.
  engine::Destroy(*holder);
  Tick();
  UISliderInController* second = UISliderInController::Instance();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(&second->object().root(), fresh);
  // The first real banner comes before the preparation has reached its view.
  second->QueueSlideIn(UISliderInController::SlideIn(UISliderInController::SlideInType::TopRunTip, "Connect Error."));
  Tick(64);
  // A preparation that ran late and put the view away again would fail here, one second into the
  // banner.
  EXPECT_TRUE(second->topRunTipSlide->object().activeSelf());
  EXPECT_NEAR(Height(*second->topRunTipSlide), second->topRunTipSlide->posOn.y, 0.1f);
  Tick(kSlotFrames - 64);
  EXPECT_FALSE(second->topRunTipSlide->object().activeSelf());
  // The preparation still has to finish, even though a real banner came in ahead of it.
  EXPECT_TRUE(second->hasPreloadAllSlide);
}

TEST_F(ViewTest, AViewShownAgainWhileItSlidesOutStartsItsStayAfresh) {
  UISlideInTaskHelper& view = *banners->taskHelperSlide;
  view.SetupSlideInTask("First");
  // Ten ticks into the slide out, so the view is already leaving when the second text arrives.
  Tick(kInViewFrames + 10);
  ASSERT_TRUE(view._triggerReadyForNext);
  view.SetupSlideInTask("Again");
  // This is the last frame of a full stay counted from the second setup. A wait or slide out left
  // over from the first showing would have moved or hidden the view by now.
  Tick(kInViewFrames - 1);
  EXPECT_TRUE(view.object().activeSelf());
  EXPECT_FLOAT_EQ(Height(view), view.posOn.y);
}

}  // namespace
