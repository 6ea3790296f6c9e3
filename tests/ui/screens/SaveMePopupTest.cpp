// Screens tests: the save-me popup's clock on game time: it stands still while another popup
// covers it and ends the run when it runs out.
#include "core/FlowTestBase.h"

namespace testsupport {
namespace {

class SaveMePopupTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    LoseWithOffer();
  }
};

TEST_F(SaveMePopupTest, TheClockShowsItsDurationAndRunsOnGameTime) {
  SaveMePopup& popup = *Popup();
  EXPECT_FLOAT_EQ(popup.getAnimationDuration(), 10);
  EXPECT_GT(popup.getAnimationTimeLeft(), 9.9f);
  popup.LooseFocus();
  const float left = popup.getAnimationTimeLeft();
  Step(Frames(12));
  EXPECT_FLOAT_EQ(popup.getAnimationTimeLeft(), left);
  EXPECT_TRUE(OfferShown());
  popup.GainFocus();
  // Out at 0.2 s past zero.
  Step(Frames(left));
  EXPECT_TRUE(OfferShown());
  ASSERT_TRUE(StepUntil([this] { return !OfferShown(); }, Frames(0.3f)));
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 20));
}

TEST_F(SaveMePopupTest, TheKeyButtonShowsThePrice) {
  EXPECT_EQ(KeyButton().saveMePrice->text(), "1");
}

}  // namespace
}  // namespace testsupport
