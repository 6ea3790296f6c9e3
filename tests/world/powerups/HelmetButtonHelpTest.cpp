// Power-up tests: the hover-board button of the heads-up display: its showing, its label, its
// states through a board's ride and cool-down, and its press.
#include <gtest/gtest.h>

#include "core/EndlessManager.h"
#include "engine/ui/Label.h"
#include "world/powerups/HelmetButtonHelp.h"
#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

using State = HelmetButtonHelp::State;
using Slide = HelmetButtonHelp::SlideIn::AnimatingState;

// Checks a hover-board button, built by hand from a holder object and a label, against the real
// board of the power-up scene. SetUp finishes the tutorial, wires the label and calls Init, and
// the tests then call Show and OnClick and step the game. What the board does comes back through
// the button's state, slide, cool-down sprite and label, so a test that wants a ride has to call
// LaunchIntoRun before it presses.
class HelmetButtonHelpTest : public PowerupTest {
 protected:
  void SetUp() override {
    PowerupTest::SetUp();
    profile().tutorialCompleted(true);
    engine::SceneObject& holder = engine::SceneObject::Create("HelmetButton");
    label = &engine::SceneObject::Create("Amount", &holder).AddComponent<engine::ui::Label>();
    // The holder stays inactive until amountLbl is set, so the button is first active with its
    // label already in place.
    holder.SetActive(false);
    button = &holder.AddComponent<HelmetButtonHelp>();
    button->amountLbl.reset(label);
    holder.SetActive(true);
    button->Init();
  }
  // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 179.99 gives 180, where
  // a plain cast would give 179.
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  HelmetButtonHelp* button = nullptr;
  engine::ui::Label* label = nullptr;
};

TEST_F(HelmetButtonHelpTest, ShownAfterTheTutorialItSlidesInWhileABoardUseIsOwned) {
  EXPECT_EQ(button->state, State::None);
  EXPECT_EQ(button->slideIn.state, Slide::OffScreen);
  EXPECT_EQ(label->text(), std::to_string(kBoardUses));
  button->Show();
  EXPECT_TRUE(button->object().activeSelf());
  EXPECT_TRUE(button->isActive);
  EXPECT_EQ(button->slideIn.state, Slide::AnimatingIn);
  EXPECT_EQ(button->state, State::Normal);

  // No use owned: shown, but it stays off screen.
  button->Init();
  profile().SetUpgradeAmount(PropType::helmet, 0);
  button->Show();
  EXPECT_TRUE(button->object().activeSelf());
  EXPECT_EQ(button->slideIn.state, Slide::OffScreen);

  // An unfinished tutorial switches the whole object off, while a lack of uses leaves it active
  // and just keeps it off screen.
  profile().tutorialCompleted(false);
  button->Show();
  EXPECT_FALSE(button->object().activeSelf());
  EXPECT_FALSE(button->isActive);
}

TEST_F(HelmetButtonHelpTest, ItSpinsThroughARideFillsThroughTheCoolDownAndIsReadyAfter) {
  LaunchIntoRun();
  button->Show();
  // A delay of 1 s makes the cool-down 1 + 5 = 6 s, the divisor of the fill expected below.
  board().WaitForParticlesDelay = 1;
  button->OnClick();
  Step();
  ASSERT_TRUE(board().isActive);
  EXPECT_EQ(button->state, State::Using);
  EXPECT_TRUE(button->tr.enabled);
  EXPECT_TRUE(button->tr.playingForward);
  EXPECT_TRUE(button->coldDownSprite.enabled);
  EXPECT_EQ(label->text(), std::to_string(kBoardUses - 1));

  // The crash is what brings on the cool-down; a board that merely runs out of time has none.
  runner().NotifyOnCriticalHit(BasePlayer::CriticalHitType::HitObstacle);
  Step();
  EXPECT_EQ(button->state, State::ColdDown);
  EXPECT_FALSE(button->tr.enabled);
  Step(Frames(3));
  // The fill falls from 1 to 0 over the 6 s, so 3 s and one frame after the crash it is just under
  // 0.5.
  EXPECT_NEAR(button->coldDownSprite.fillAmount, 1 - (3 + 1 * kFrame) / 6.0f, 0.01f);
  // The reports fall to a frame's share of the cool-down, short of the ready mark.
  ASSERT_TRUE(StepUntil([&] { return !board().isInCooldown; }, Frames(6)));
  EXPECT_LT(button->coldDownSprite.fillAmount, 0.005f);
  // Hands the button a last report by itself, small enough to count as ready.
  button->OnHelmetInCooling(0.0005f);
  EXPECT_EQ(button->state, State::Normal);
  EXPECT_FALSE(button->coldDownSprite.enabled);
  EXPECT_FALSE(button->tr.enabled);
}

TEST_F(HelmetButtonHelpTest, APressStartsABoardOnlyWhileRunningWithAUseAndNoBoardUp) {
  button->OnClick();
  Step();
  EXPECT_FALSE(IsRunning(board()));
  LaunchIntoRun();
  profile().SetUpgradeAmount(PropType::helmet, 0);
  button->OnClick();
  EXPECT_FALSE(IsRunning(board()));
  profile().SetUpgradeAmount(PropType::helmet, 1);
  button->Show();
  ASSERT_EQ(button->slideIn.state, Slide::AnimatingIn);
  button->OnClick();
  EXPECT_TRUE(IsRunning(board()));
  Step();
  // The last use is spent: the button slides out, and a second press starts nothing.
  EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(button->slideIn.state, Slide::AnimatingOut);
  button->OnClick();
  Step();
  EXPECT_EQ(BoardUses(), 0);
  scene.endless->isDead = true;
  // Uses are owned again, so the refusal below comes from being in the menu and not from an empty
  // stock.
  profile().SetUpgradeAmount(PropType::helmet, 3);
  game().StartTopMenu();
  Step();
  button->OnClick();
  EXPECT_FALSE(IsRunning(board()));
}

}  // namespace
}  // namespace testsupport
