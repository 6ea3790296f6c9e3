// UI framework tests: the toasts one at a time on game time (frozen in a pause), and hidden at once
// while the fade runs on and the next toast follows.
#include <gtest/gtest.h>

#include <string>

#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "ui/framework/SlideInsFixture.h"

namespace {

using slideintest::kTick;

// Drives the toast helper through the banners' queue and checks what a player would see, frame by
// frame. QueueMessage shows the first text at once and keeps the rest waiting; the helper then
// runs its view, squash and gone phases, and the queue moves on when they are over. Tick counts
// frames of fixed length, so the phase lengths below can be added up exactly, and a test stops
// just before or just after a change.
class ToastTest : public slideintest::SlideInsTest<testsupport::RuntimeTest> {
 protected:
  void SetUp() override {
    SlideInsTest::SetUp();
    toast = banners->messageHelper.get();
    ASSERT_NE(toast, nullptr);
  }
  const engine::ui::Label& Label() const { return *toast->_label; }
  // All of these are needed, because hiding may work through the object, the label or its alpha.
  // The squash is not covered: a toast flattened to height 0 can still count as seen, so Height is
  // checked separately.
  bool Seen() const { return toast->object().activeInHierarchy() && Label().enabled() && Label().alpha() > 0; }
  float Height() const { return toast->transform().localScale().y; }

  UIMessageHelper* toast = nullptr;
};

// Two seconds in view, the squash in 0.2 s (13 frames of 1/64 s), half a second more.
constexpr int kShownFrames = 128;
// 0.2 s is 12.8 frames, so the squash ends in the 13th.
constexpr int kSquashFrames = 13;
constexpr int kGoneFrames = 32;

TEST_F(ToastTest, AToastShowsTwoSecondsSquashesToALineAndTheNextFollows) {
  EXPECT_FALSE(toast->object().activeSelf()) << "the label waits out of sight";
  banners->QueueMessage("Swipe up to jump");
  banners->QueueMessage("Swipe down to roll");
  EXPECT_TRUE(Seen());
  EXPECT_EQ(Label().text(), "Swipe up to jump");
  EXPECT_EQ(Label().fontSize(), 40);
  // The message on show has already left the queue, so just the second one is waiting.
  EXPECT_EQ(banners->queueMessage.size(), 1u);

  // The squash starts in the frame the two seconds are over.
  Tick(kShownFrames - 1);
  EXPECT_FLOAT_EQ(Height(), 1);
  Tick(kSquashFrames / 2);
  EXPECT_GT(Height(), 0.0f);
  EXPECT_LT(Height(), 1.0f);
  Tick(kSquashFrames - kSquashFrames / 2);
  EXPECT_FLOAT_EQ(Height(), 0);
  Tick(kGoneFrames);
  EXPECT_EQ(banners->currentMessage(), "Swipe up to jump");
  // Up to here 127 + 13 + 32 = 172 frames have run and the first toast is still current. The 173rd
  // makes the change.
  Tick();
  EXPECT_EQ(banners->currentMessage(), "Swipe down to roll");
  EXPECT_EQ(Label().text(), "Swipe down to roll");
  EXPECT_FLOAT_EQ(Height(), 1) << "the scale is back for the next toast";
  EXPECT_TRUE(Seen());

  Tick(kShownFrames + kSquashFrames + kGoneFrames);
  EXPECT_FALSE(banners->messageIsShowing);
  EXPECT_EQ(banners->currentMessage(), "");
  EXPECT_FALSE(toast->object().activeSelf());
  EXPECT_EQ(Label().text(), "");
}

TEST_F(ToastTest, TheFadeCountsGameTimeSoAPauseHoldsTheToast) {
  banners->QueueMessage("Swipe up to jump");
  // A scale of 0 stops game time while frames go on. Ten times the view length would have ended
  // the toast if frames or real time were counted.
  engine::Time::setTimeScale(0);
  Tick(10 * kShownFrames);
  EXPECT_TRUE(Seen());
  EXPECT_FLOAT_EQ(Height(), 1);
  engine::Time::setTimeScale(1);
  Tick(kShownFrames + kSquashFrames + kGoneFrames);
  EXPECT_FALSE(banners->messageIsShowing);
}

TEST_F(ToastTest, AHiddenToastRunsItsFadeUnseenAndTheNextToastShows) {
  banners->QueueMessage("Swipe up to jump");
  banners->QueueMessage("Well done!");
  Tick(20);
  toast->DisableShowLabel();
  EXPECT_FALSE(Seen());
  EXPECT_TRUE(toast->_wasPermanentlyHidden);
  toast->SetTemporaryHidden(false);
  EXPECT_FALSE(Seen()) << "a label hidden for good stays hidden";
  // These 173 frames come on top of the 20 already run, so the hidden toast's fade is over and the
  // next one is 20 frames into its view, well before its squash.
  Tick(kShownFrames + kSquashFrames + kGoneFrames);
  EXPECT_EQ(banners->currentMessage(), "Well done!");
  EXPECT_TRUE(Seen());
  EXPECT_FALSE(toast->_wasPermanentlyHidden);
  toast->SetTemporaryHidden(true);
  EXPECT_FALSE(Seen());
  toast->SetTemporaryHidden(false);
  EXPECT_TRUE(Seen());
}

TEST_F(ToastTest, HidingAnEmptyLabelIsNotForGood) {
  // No text is on the label yet, so there is no toast to hide for good, and the next message must
  // be visible.
  toast->DisableShowLabel();
  EXPECT_FALSE(toast->_wasPermanentlyHidden);
  banners->QueueMessage("Swipe up to jump");
  // Goes straight to the helper, past the queue, and replaces the text on show. The flag gives
  // size 50 instead of the usual 40.
  toast->ShowMessage("Big news", true);
  EXPECT_EQ(Label().fontSize(), 50);
  EXPECT_TRUE(Seen());
}

}  // namespace
