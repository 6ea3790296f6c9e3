// UI framework tests: the toast queue.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UISliderInController.h"

namespace {

TEST(UISliderInControllerTest, ToastsShowOneAtATimeInTheOrderQueued) {
  UISliderInController toasts;
  toasts.QueueMessage("one");
  toasts.QueueMessage("two");
  toasts.QueueMessage("three");
  EXPECT_EQ(toasts.currentMessage(), "one");
  for (const char* next : {"two", "three"}) {
    toasts.ReadyForNextMessage();
    EXPECT_EQ(toasts.currentMessage(), next);
  }
  toasts.ReadyForNextMessage();
  EXPECT_FALSE(toasts.messageIsShowing);
  EXPECT_EQ(toasts.currentMessage(), "");
}

class ToastTimingTest : public testsupport::RuntimeTest {};

TEST_F(ToastTimingTest, EachToastGoesAfterItsTimeAndTheNextFollows) {
  UISliderInController& toasts = engine::SceneObject::Create("SlideIns").AddComponent<UISliderInController>();
  EXPECT_EQ(UISliderInController::Instance(), &toasts);
  toasts.QueueMessage("Swipe up to jump");
  toasts.QueueMessage("Well done!");
  const int frames = static_cast<int>(UISliderInController::kToastSeconds / kFrame);
  Step(frames - 2);
  EXPECT_EQ(toasts.currentMessage(), "Swipe up to jump");
  Step(4);
  EXPECT_EQ(toasts.currentMessage(), "Well done!");
  Step(frames + 4);
  EXPECT_FALSE(toasts.messageIsShowing);
}

}  // namespace
