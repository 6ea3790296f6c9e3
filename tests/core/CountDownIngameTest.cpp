// Run core tests: the race display's resume countdown: counted fast on real time while the game is
// paused, frozen without focus, and lifting the pause when it reaches 0.
#include <string>
#include <vector>

#include "core/CountDownIngame.h"
#include "core/RunTestBase.h"
#include "engine/Time.h"
#include "ui/framework/UIScreenController.h"

namespace testsupport {
namespace {

class CountDownIngameTest : public RunTest {
 protected:
  void BeforeScene() override {
    screens = &engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
    engine::SceneObject& holder = engine::SceneObject::Create("Countdown");
    countdown = &holder.AddComponent<CountDownIngame>();
    countdown->numLbl.reset(&engine::SceneObject::Create("Number", &holder).AddComponent<engine::ui::Label>());
    countdown->startLbl.reset(&engine::SceneObject::Create("Caption", &holder).AddComponent<engine::ui::Label>());
    // The component waits switched off; a start switches it on and reaching 0 switches it off
    // again, so tests take enabled() turning false as the end of the count.
    countdown->setEnabled(false);
  }
  void SetUp() override {
    RunTest::SetUp();
    LaunchIntoRun();
    game().TriggerPause(true, false);
  }

  UIScreenController* screens = nullptr;
  CountDownIngame* countdown = nullptr;
};

TEST_F(CountDownIngameTest, CountsThreeSecondsFastOnRealTimeAndLiftsThePauseAtZero) {
  EXPECT_FALSE(countdown->numLbl->enabled());
  countdown->BegainCountDown(3);
  EXPECT_TRUE(countdown->numLbl->enabled());
  EXPECT_TRUE(countdown->startLbl->enabled());
  const double realStart = rt().time.realtimeSinceStartup;
  std::vector<std::string> shown;
  ASSERT_TRUE(StepUntil(
      [&] {
        const std::string& text = countdown->numLbl->text();
        // A number stands for many frames, so only a change of text is recorded; empty text is
        // passed over.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        return !countdown->enabled();
      },
      200));
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  // The count runs at 1.75 times real speed, so three counted seconds last 3 / 1.75, about 1.71
  // real seconds.
  EXPECT_NEAR(rt().time.realtimeSinceStartup - realStart, 3 / 1.75, 0.03);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game().isPaused());
  // The lane time stamp is moved up to the present game time when the pause lifts.
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, rt().time.time);
  EXPECT_FALSE(countdown->numLbl->enabled());
  EXPECT_FALSE(countdown->countingdown);
}

TEST_F(CountDownIngameTest, AStartHandsOutNoTimeInItsFirstFrameAndARestartBeginsAgain) {
  countdown->BegainCountDown(3);
  Step();
  EXPECT_FLOAT_EQ(countdown->countTime, 3);
  Step(30);
  EXPECT_LT(countdown->countTime, 3);
  // Starting during a count replaces what is left of it instead of adding to it, and the first
  // frame is again free of charge.
  countdown->BegainCountDown(2);
  Step();
  EXPECT_FLOAT_EQ(countdown->countTime, 2);
  Step();
  EXPECT_LT(countdown->countTime, 2);
}

TEST_F(CountDownIngameTest, WithoutFocusTheCountStandsStill) {
  countdown->BegainCountDown(3);
  Step(10);
  screens->GameIsFocused = false;
  const float left = countdown->countTime;
  // The whole count fits in 200 steps, so 300 would have finished it if it were still running.
  Step(300);
  EXPECT_FLOAT_EQ(countdown->countTime, left);
  EXPECT_TRUE(game().isPaused());
  screens->GameIsFocused = true;
  ASSERT_TRUE(StepUntil([&] { return !countdown->enabled(); }, 200));
}

TEST_F(CountDownIngameTest, TheNumberGrowsWithinEachCountedSecond) {
  countdown->numLbl->transform().setLocalScale({2, 2, 2});
  countdown->BegainCountDown(3);
  Step();
  // At 3.0 exactly the fraction is 0: twice the size at rest.
  EXPECT_FLOAT_EQ(countdown->numLbl->transform().localScale().x, 4);
  Step(10);
  // At 2.75 left the fraction is 0.75 and the scale 2 * (2 - 0.375) = 3.25. Within a second the
  // size goes from just over 3 up to 4, then drops back as the next number begins.
  const float fraction = countdown->countTime - std::floor(countdown->countTime);
  EXPECT_NEAR(countdown->numLbl->transform().localScale().x, 2 * (2 - 0.5f * fraction), 1e-4f);
}

}  // namespace
}  // namespace testsupport
