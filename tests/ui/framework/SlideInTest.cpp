// UI framework tests: the two-position slide: reversal half way, a slide asked for where it
// stands, the last update past 1 before the end, the immediate moves and the off-screen test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/SlideIn.h"

namespace {

using State = SlideIn::AnimatingState;

// Slides a child banner between y = 0 on screen and y = 100 off screen in frames of 0.1 s, and
// compares its position, its state and the callbacks that ran. The slide's default length works
// out at 0.5 s, so one frame moves the banner by 20. Each test begins off screen, placed there by
// OUTImmediately. Most callbacks write into one shared list, heard, which shows both whether they
// ran and in which order.
class SlideInTest : public testsupport::RuntimeTest {
 protected:
  static constexpr double kTenth = 0.1;

  void SetUp() override {
    RuntimeTest::SetUp();
    engine::SceneObject& holder = engine::SceneObject::Create("BestScore");
    target = &engine::SceneObject::Create("Banner", &holder);
    slide = &holder.AddComponent<SlideIn>();
    slide->target.reset(target);
    slide->onScreen = {0, 0, 0};
    slide->offScreen = {0, 100, 0};
    slide->OUTImmediately();
    Frames(1);
  }
  void Frames(int n) { rt().StepFrames(n, kTenth); }
  float Y() const { return target->transform().localPosition().y; }

  engine::SceneObject* target = nullptr;
  SlideIn* slide = nullptr;
  std::vector<std::string> heard;
};

TEST_F(SlideInTest, ASlideTurnedBackHalfWayReachesItsStartAsLongAfterAsItHadRun) {
  slide->AnimatingIN().OnOUTFinished([this] { heard.push_back("out finished"); });
  Frames(2);
  EXPECT_FLOAT_EQ(Y(), 60);
  slide->AnimatingOUT();
  EXPECT_EQ(slide->state, State::AnimatingOut);
  // Two frames in have used 0.2 of 0.5 s, so the way back starts with 0.3 s counted as done and
  // has 0.2 s, two more frames, to go.
  EXPECT_FLOAT_EQ(slide->_current, 0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 80);
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 100);
  EXPECT_EQ(slide->state, State::OffScreen);
  EXPECT_EQ(heard, std::vector<std::string>{"out finished"});
  Frames(5);
  EXPECT_EQ(heard.size(), 1u) << "a finished callback runs once";
}

TEST_F(SlideInTest, ASlideAskedForWhereItStandsChangesNothingAndKeepsItsCallbacks) {
  slide->INImmediately();
  EXPECT_FLOAT_EQ(Y(), 0);
  slide->OnINFinished([this] { heard.push_back("in finished"); });
  // A value put in by hand: a slide that started over would reset or advance it, so finding it
  // unchanged shows that the call had no effect.
  slide->_current = 0.25f;
  slide->AnimatingIN();
  EXPECT_EQ(slide->state, State::OnScreen);
  EXPECT_FLOAT_EQ(slide->_current, 0.25f);
  EXPECT_TRUE(slide->AnimatingINFinished);
  Frames(3);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_TRUE(heard.empty());

  slide->OUTImmediately();
  slide->AnimatingOUT();
  EXPECT_EQ(slide->state, State::OffScreen);
}

TEST_F(SlideInTest, TheLastUpdateMayPassOneAndTheEndComesAfterIt) {
  slide->_duration = 0.25f;
  slide->OnINUpdate([this](float p) { heard.push_back("update " + std::to_string(p).substr(0, 3)); })
      .OnINFinished([this] { heard.push_back("finished"); })
      .AnimatingIN();
  Frames(4);
  // 0.1 s steps over 0.25 s give 0.4, 0.8 and 1.2: the progress reaches the update callback
  // without a cap at 1.
  EXPECT_EQ(heard, (std::vector<std::string>{"update 0.4", "update 0.8", "update 1.2", "finished"}));
  EXPECT_EQ(slide->state, State::OnScreen);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FALSE(slide->AnimationINUpdate) << "both in-callbacks go with the end";
  EXPECT_FALSE(slide->AnimatingINFinished);
}

TEST_F(SlideInTest, AFinishedCallbackMayStartTheSlideBack) {
  // The out-callback is registered and the slide back started from inside the in-callback, so the
  // clean-up at the end of a slide must leave both the new callback and the new state alone.
  slide->OnINFinished([this] { slide->OnOUTFinished([this] { heard.push_back("back out"); }).AnimatingOUT(); })
      .AnimatingIN();
  Frames(5);
  EXPECT_EQ(slide->state, State::AnimatingOut);
  Frames(5);
  EXPECT_EQ(heard, std::vector<std::string>{"back out"});
  EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(SlideInTest, ASlideOfNoLengthArrivesAtOnce) {
  slide->_duration = 0;
  // Starts at -1 so that a missing update shows; the expected 1 rules out a progress made by
  // dividing 0.1 by 0.
  float last = -1;
  slide->OnINUpdate([&last](float p) { last = p; }).AnimatingIN();
  Frames(1);
  EXPECT_EQ(slide->state, State::OnScreen);
  EXPECT_FLOAT_EQ(last, 1);
}

TEST_F(SlideInTest, OffScreenMeansOutOnTheWayOutOrNeverPlaced) {
  const std::pair<State, bool> table[] = {{State::_notset, true},     {State::OnScreen, false},
                                          {State::OffScreen, true},   {State::AnimatingIn, false},
                                          {State::AnimatingOut, true}};
  for (const auto& [state, off] : table) {
    // The state is written directly and no frame is stepped, so the banner stays where the fixture
    // put it: the answer comes from the state, not from the position.
    slide->state = state;
    EXPECT_EQ(slide->IsOffScreen(), off) << static_cast<int>(state);
  }
}

}  // namespace
