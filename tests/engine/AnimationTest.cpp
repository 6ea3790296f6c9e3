// Animation player: playing, finishing, wrapping, cross-fades, the queue, layers, clip events,
// transform curves, held and paused states, copies and steady frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Frame times that add up exactly in binary, so ends land on the frame they should.
constexpr double kEighth = 0.125;

// Records the clip events its object hears, as "name" or "name:argument".
struct Listener : Component {
  std::vector<std::string> heard;
  void Listen(const std::string& name) {
    // The name is captured by value because the handler is called long after the caller's string
    // may be gone.
    OnMessage(name, [this, name](const std::any& arg) {
      std::string entry = name;
      // The pointer form of any_cast gives null when the type differs, so at most one of these
      // three checks adds an argument. An event without an argument is recorded by its name alone.
      if (const int* i = std::any_cast<int>(&arg)) entry += ":" + std::to_string(*i);
      // std::to_string writes six decimals, so 2.5 becomes "2.500000" and the first four
      // characters leave "2.50".
      if (const float* f = std::any_cast<float>(&arg)) entry += ":" + std::to_string(*f).substr(0, 4);
      if (const std::string* s = std::any_cast<std::string>(&arg)) entry += ":" + *s;
      heard.push_back(entry);
    });
  }
  // Compares whole entries: counting "Mid" does not find "Mid:7".
  int Count(const std::string& entry) const { return static_cast<int>(std::count(heard.begin(), heard.end(), entry)); }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode mode = WrapMode::Once) {
  return AnimationClip::Create(name, length, mode);
}

class AnimationTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before any object is created in the runtime.
    RuntimeTest::SetUp();
    rig = &SceneObject::Create("rig");
    anim = &rig->AddComponent<Animation>();
  }
  void Frames(int n, double dt = kEighth) { Step(n, dt); }
  // The lookup gives null for an unknown name and this dereferences it, so use it only for clips
  // that have been added. It looks the state up anew on each call, which matters after a clip has
  // been replaced or removed.
  AnimationState& S(std::string_view name) { return *(*anim)[name]; }

  SceneObject* rig = nullptr;
  Animation* anim = nullptr;
};

// ---- Clip management -------------------------------------------------------------------------

TEST_F(AnimationTest, ClipsAreKeptByNameInTheOrderAdded) {
  auto run = Clip("run", 1, WrapMode::Loop);
  anim->AddClip(run, "run");
  // Without a second argument the state takes the clip's own name.
  anim->AddClip(Clip("jump", 0.5f));
  anim->AddClip(Clip("roll", 0.8f), "roll");
  EXPECT_EQ(anim->clipCount(), 3u);
  EXPECT_TRUE(anim->HasClip("jump"));
  EXPECT_FALSE(anim->HasClip("fly"));
  EXPECT_EQ(anim->GetClip("run"), run);
  EXPECT_EQ(anim->GetClip("fly"), nullptr);
  std::vector<std::string> names;
  for (AnimationState& s : anim->states()) names.push_back(s.name());
  EXPECT_EQ(names, (std::vector<std::string>{"run", "jump", "roll"}));
  EXPECT_FLOAT_EQ(S("roll").length(), 0.8f);
  EXPECT_EQ(S("run").wrapMode(), WrapMode::Loop);

  // A different clip under a taken name replaces that state in place; the same clip keeps it.
  anim->Play("run");
  // Same clip, same name: the state is left alone, so it goes on playing.
  anim->AddClip(run, "run");
  EXPECT_TRUE(anim->IsPlaying("run"));
  // The name given to AddClip counts, not the clip's own "jump2". The new state keeps index 1.
  anim->AddClip(Clip("jump2", 0.7f), "jump");
  EXPECT_EQ(anim->clipCount(), 3u);
  EXPECT_FLOAT_EQ(S("jump").length(), 0.7f);
  EXPECT_EQ(anim->stateAt(1).name(), "jump");

  // Removing closes the gap, so "roll" moves from index 2 to 1. An index is therefore not a
  // lasting handle to a state.
  anim->RemoveClip("jump");
  EXPECT_FALSE(anim->HasClip("jump"));
  EXPECT_EQ(anim->clipCount(), 2u);
  EXPECT_EQ(anim->stateAt(1).name(), "roll");
}

// A board start adds its clips again every time; a clip already there under its long name
// costs no allocation.
TEST_F(AnimationTest, AddingAClipThatIsAlreadyThereAllocatesNothing) {
  // The names are too long for the usual small-string buffer, so even one temporary copy of them
  // would show up as an allocation.
  auto board = Clip("hoverboard_grind_landing_long", 1, WrapMode::Loop);
  anim->AddClip(board);
  // One clip may stand under two names, and each name has its own state.
  anim->AddClip(board, "board_alias_with_a_long_name");
  // Counting starts after the first adds, which may allocate. Only the repeated ones must not.
  testsupport::AllocationScope scope;
  anim->AddClip(board);
  anim->AddClip(board, "board_alias_with_a_long_name");
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(anim->clipCount(), 2u);
}

TEST_F(AnimationTest, UnknownNamesLogAndChangeNothing) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->Play("run");
  LogCapture log;
  log.Silence();
  // The calls report an unknown name in their own way: false from Play and CrossFade, null from
  // the queued forms and the lookup. The clip that was playing must not be stopped on the way.
  EXPECT_FALSE(anim->Play("fly"));
  EXPECT_FALSE(anim->CrossFade("fly"));
  EXPECT_EQ(anim->CrossFadeQueued("fly"), nullptr);
  EXPECT_EQ(anim->PlayQueued("fly"), nullptr);
  EXPECT_EQ((*anim)["fly"], nullptr);
  EXPECT_FALSE(anim->IsPlaying("fly"));
  EXPECT_TRUE(log.Contains("no clip named \"fly\"", LogLevel::Error));
  EXPECT_TRUE(anim->IsPlaying("run"));
  // A null clip is ignored even when a name is given.
  anim->AddClip(nullptr, "x");
  EXPECT_EQ(anim->clipCount(), 1u);
}

TEST_F(AnimationTest, DefaultClipPlaysOnPlayAndAutomaticallyWhenEnabled) {
  LogCapture log;
  log.Silence();
  // With no default clip there is nothing to play, and the call says so with false.
  EXPECT_FALSE(anim->Play());
  auto idle = Clip("idle", 1, WrapMode::Loop);
  // Setting the default clip also adds it under its own name, so no AddClip is needed.
  anim->setClip(idle);
  EXPECT_TRUE(anim->HasClip("idle"));
  EXPECT_TRUE(anim->Play());
  EXPECT_TRUE(anim->IsPlaying("idle"));

  SceneObject& other = SceneObject::Create("other");
  // The object is inactive while the player is set up, so it is the activation below, with the
  // clip and the flag already in place, that starts playback.
  other.SetActive(false);
  Animation& automatic = other.AddComponent<Animation>();
  automatic.setClip(idle);
  automatic.setPlayAutomatically(true);
  EXPECT_FALSE(automatic.isPlaying());
  other.SetActive(true);
  EXPECT_TRUE(automatic.IsPlaying("idle"));
}

// ---- Playback ------------------------------------------------------------------------------

TEST_F(AnimationTest, OnceClipPlaysToItsEndThenTurnsOff) {
  anim->AddClip(Clip("jump", 1));
  ASSERT_TRUE(anim->Play("jump"));
  EXPECT_TRUE(anim->IsPlaying("jump"));
  EXPECT_TRUE(anim->isPlaying());
  // Seven eighths are 0.875 of a 1 s clip. The next frame reaches 1.0, which turns the state off
  // and puts its time back to 0 in the same step.
  Frames(7);
  EXPECT_TRUE(S("jump").enabled());
  EXPECT_FLOAT_EQ(S("jump").time(), 0.875f);
  EXPECT_FLOAT_EQ(S("jump").normalizedTime(), 0.875f);
  Frames(1);
  EXPECT_FALSE(anim->IsPlaying("jump"));
  EXPECT_FALSE(S("jump").enabled());
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(S("jump").time(), 0);
  // Played again, it starts over.
  anim->Play("jump");
  Frames(2);
  EXPECT_FLOAT_EQ(S("jump").time(), 0.25f);
}

TEST_F(AnimationTest, OnceClipEndsOnTheFrameItsLengthOfGameTimeHasPassedAtSixtyFrames) {
  anim->AddClip(Clip("roll", 0.8f));
  anim->Play("roll");
  int frames = 0;
  // The limit of 100 keeps a clip that never ends from hanging the test.
  while (anim->IsPlaying("roll") && frames < 100) {
    Step();
    ++frames;
  }
  // 48 frames of 1/60 s make 0.8 s. Rounding in the float length or in the summed frame times must
  // not push the end to frame 49.
  EXPECT_EQ(frames, 48);
}

// Starts a clip from the frame notices, as game code does, and notes the frame its state ends.
struct RollStarter : Component {
  Animation* anim = nullptr;
  bool started = false;
  std::int64_t startFrame = -1;
  std::int64_t endFrame = -1;
  // The first call starts the fade. Later calls note the first frame in which the state is no
  // longer playing, and the check for a negative endFrame keeps that value from being overwritten.
  void OnFrame() override {
    if (!started) {
      started = true;
      startFrame = Time::frameCount();
      anim->CrossFade("roll", 0.25f);
    } else if (endFrame < 0 && !anim->IsPlaying("roll")) {
      endFrame = Time::frameCount();
    }
  }
};

TEST_F(AnimationTest, AClipStartedDuringAFrameBeginsAtThatFramesTime) {
  anim->AddClip(Clip("roll", 0.5f));
  RollStarter& starter = rig->AddComponent<RollStarter>();
  starter.anim = anim;
  // The clip is started inside this frame, before the animation step. That step must not count the
  // frame's 0.125 s, which passed before the start.
  Frames(1);
  ASSERT_TRUE(anim->IsPlaying("roll"));
  EXPECT_FLOAT_EQ(S("roll").time(), 0);  // no game time has passed since it started
  EXPECT_FLOAT_EQ(S("roll").weight(), 0);
  // The first frame that counts: 0.125 s of clip time, and 0.125 of the 0.25 s fade gives weight
  // 0.5. The fade runs up from 0 even though nothing else was playing.
  Frames(1);
  EXPECT_FLOAT_EQ(S("roll").time(), 0.125f);
  EXPECT_FLOAT_EQ(S("roll").weight(), 0.5f);
  Frames(10);
  // Off in the animation step of the frame its length after the start: seen in the next frame.
  EXPECT_EQ(starter.endFrame - starter.startFrame, 5);
}

TEST_F(AnimationTest, PlayStopsTheOthersOfItsLayerAndDoesNotRewindAPlayingState) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->AddClip(Clip("jump", 1));
  anim->Play("run");
  Frames(2);
  // Play on a state that is already on leaves its time at 0.25. Game code can call it again and
  // again without freezing the clip at its start.
  anim->Play("run");
  EXPECT_FLOAT_EQ(S("run").time(), 0.25f);
  anim->Play("jump");
  EXPECT_FALSE(anim->IsPlaying("run"));
  EXPECT_FLOAT_EQ(S("run").time(), 0);
  EXPECT_FLOAT_EQ(S("jump").weight(), 1);
}

TEST_F(AnimationTest, StopTurnsStatesOffAndRewindsThem) {
  anim->AddClip(Clip("a", 1, WrapMode::Loop));
  anim->AddClip(Clip("b", 1, WrapMode::Loop));
  // In separate layers the second Play does not stop the first state, so both are on when Stop is
  // tried by name and then for all.
  S("b").setLayer(1);
  anim->Play("a");
  anim->Play("b");
  Frames(2);
  anim->Stop("a");
  EXPECT_FALSE(anim->IsPlaying("a"));
  EXPECT_TRUE(anim->IsPlaying("b"));
  EXPECT_FLOAT_EQ(S("a").time(), 0);
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(S("b").time(), 0);
}

struct WrapCase {
  WrapMode mode;
  int frames;  // of 1/8 s, on a 1 s clip whose curve is x = time
  bool enabled;
  float x;
};

// Inherits the fixture for its rig and player and adds only the parameter, which is why it uses
// WithParamInterface and not TestWithParam.
class WrapModeTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, StateAndSampledPositionFollowTheWrapMode) {
  const WrapCase& c = GetParam();
  auto clip = Clip("c", 1, c.mode);
  // The empty path means the player's own object. As x equals the clip time, the position shows
  // which time was sampled.
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
  anim->AddClip(clip);
  anim->Play("c");
  Frames(c.frames);
  EXPECT_EQ(S("c").enabled(), c.enabled);
  EXPECT_NEAR(rig->transform().localPosition().x, c.x, 1e-5f);
}

// Times are frames times 1/8 s on a 1 s clip. Loop at 12 frames is 1.5 s, which wraps to 0.5.
// PingPong at 12 frames is 0.5 again but falling, and at 18 frames, 2.25 s, the second trip has
// begun and stands at 0.25. A Once state goes off at 8 frames, yet the object keeps the end
// position, so the last sample is taken at the full length and not at the rewound time.
INSTANTIATE_TEST_SUITE_P(Modes, WrapModeTest,
                         ::testing::Values(WrapCase{WrapMode::Once, 4, true, 0.5f},
                                           WrapCase{WrapMode::Once, 12, false, 1.0f},     // last frame stays
                                           WrapCase{WrapMode::Default, 8, false, 1.0f},
                                           WrapCase{WrapMode::Loop, 12, true, 0.5f},
                                           WrapCase{WrapMode::Loop, 20, true, 0.5f},
                                           WrapCase{WrapMode::PingPong, 6, true, 0.75f},
                                           WrapCase{WrapMode::PingPong, 12, true, 0.5f},  // on the way back
                                           WrapCase{WrapMode::PingPong, 18, true, 0.25f},
                                           WrapCase{WrapMode::ClampForever, 12, true, 1.0f},
                                           WrapCase{WrapMode::ClampForever, 40, true, 1.0f}));

TEST_F(AnimationTest, LoopWrapsItsTimeAndKeepsPlaying) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->Play("run");
  Frames(20);
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_FLOAT_EQ(S("run").time(), 0.5f);
  EXPECT_FLOAT_EQ(S("run").normalizedTime(), 0.5f);
  // A frame longer than several laps still lands in the clip.
  Step(1, 0.3);
  EXPECT_GE(S("run").time(), 0.0f);
  EXPECT_LT(S("run").time(), 1.0f);
}

TEST_F(AnimationTest, ClampForeverHoldsItsEndAndStaysOn) {
  anim->AddClip(Clip("pose", 0.5f, WrapMode::ClampForever));
  anim->Play("pose");
  // 1.25 s on a 0.5 s clip: the time stops at the length and does not run on, so normalizedTime
  // stays at 1.
  Frames(10);
  EXPECT_TRUE(anim->IsPlaying("pose"));
  EXPECT_FLOAT_EQ(S("pose").time(), 0.5f);
  EXPECT_FLOAT_EQ(S("pose").normalizedTime(), 1);
}

TEST_F(AnimationTest, SpeedScalesTimeAndZeroHoldsTheState) {
  anim->AddClip(Clip("run", 2, WrapMode::Loop));
  anim->AddClip(Clip("menuIdle", 3));
  S("run").setSpeed(2);
  anim->Play("run");
  // Two frames are 0.25 s of game time, doubled by the speed to 0.5 s of clip time.
  Frames(2);
  EXPECT_FLOAT_EQ(S("run").time(), 0.5f);

  anim->Play("menuIdle");
  S("menuIdle").setSpeed(0);
  // 6.25 s is more than twice the clip's length. At speed 0 a Once state neither advances nor
  // finishes, and it goes on from the same time when the speed returns.
  Frames(50);
  EXPECT_TRUE(anim->IsPlaying("menuIdle"));
  EXPECT_FLOAT_EQ(S("menuIdle").time(), 0);
  S("menuIdle").setSpeed(1);
  Frames(2);
  EXPECT_FLOAT_EQ(S("menuIdle").time(), 0.25f);
}

TEST_F(AnimationTest, NegativeSpeedRunsAOnceClipBackToItsStart) {
  anim->AddClip(Clip("open", 1));
  // The time is set to the end before playing, and Play keeps it. With a negative speed, standing
  // at the length does not count as finished; reaching 0 does.
  S("open").setTime(1);
  S("open").setSpeed(-1);
  anim->Play("open");
  Frames(4);
  EXPECT_FLOAT_EQ(S("open").time(), 0.5f);
  Frames(4);
  EXPECT_FALSE(anim->IsPlaying("open"));
}

TEST_F(AnimationTest, TimeAndNormalizedTimeSetByHandAreHonoured) {
  anim->AddClip(Clip("run", 2, WrapMode::Loop));
  anim->AddClip(Clip("jump", 1));
  anim->Play("run");
  S("run").setTime(1.5f);
  EXPECT_FLOAT_EQ(S("run").normalizedTime(), 0.75f);
  Frames(2);
  EXPECT_FLOAT_EQ(S("run").time(), 1.75f);
  // A quarter of the 2 s length is 0.5 s, and the next eighth leads on from there to 0.625.
  S("run").setNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(S("run").time(), 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").time(), 0.625f);

  // A stopped state starts from the time set on it; set near its end it finishes soon.
  S("jump").setTime(0.875f);
  anim->Play("jump");
  EXPECT_FLOAT_EQ(S("jump").time(), 0.875f);
  Frames(1);
  EXPECT_FALSE(anim->IsPlaying("jump"));
}

TEST_F(AnimationTest, EnablingAStateByHandPlaysItWithoutStoppingOthers) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->AddClip(Clip("catch", 1));
  anim->Play("run");
  // Enabling by hand skips what Play does for a layer: no other state is stopped, and the state's
  // time is not touched when it is disabled again.
  S("catch").setLayer(4);
  S("catch").setEnabled(true);
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_TRUE(anim->IsPlaying("catch"));
  Frames(2);
  S("catch").setEnabled(false);
  EXPECT_FALSE(anim->IsPlaying("catch"));
  EXPECT_FLOAT_EQ(S("catch").time(), 0.25f);  // disabling by hand keeps the time
}

// ---- Cross-fades and the queue ----------------------------------------------------------------

TEST_F(AnimationTest, CrossFadeMovesWeightsOverTheFadeAndTurnsTheFadedStateOff) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->AddClip(Clip("hangtime", 1, WrapMode::Loop));
  anim->Play("run");
  Frames(1);
  // A fade of 0.5 s moves the weights by a quarter in each 0.125 s frame. The new state starts at
  // 0 and the two weights add up to 1 throughout.
  ASSERT_TRUE(anim->CrossFade("hangtime", 0.5f));
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_FLOAT_EQ(S("hangtime").weight(), 0);
  const float runWeights[] = {0.75f, 0.5f, 0.25f};
  for (float w : runWeights) {
    Frames(1);
    EXPECT_FLOAT_EQ(S("run").weight(), w);
    EXPECT_FLOAT_EQ(S("hangtime").weight(), 1 - w);
    EXPECT_TRUE(anim->IsPlaying("run"));
  }
  // The fourth frame completes the fade. The old state reaches weight 0, is turned off and is
  // rewound, just as if it had been stopped.
  Frames(1);
  EXPECT_FALSE(anim->IsPlaying("run"));
  EXPECT_FLOAT_EQ(S("run").time(), 0);
  EXPECT_FLOAT_EQ(S("hangtime").weight(), 1);
  EXPECT_TRUE(anim->IsPlaying("hangtime"));
}

TEST_F(AnimationTest, CrossFadeWithoutATimeTakesPointThreeSecondsAndZeroActsAsPlay) {
  anim->AddClip(Clip("a", 1, WrapMode::Loop));
  anim->AddClip(Clip("b", 1, WrapMode::Loop));
  anim->Play("a");
  anim->CrossFade("b");
  // Half of the default 0.3 s has passed, so the old state stands at half weight.
  Step(1, 0.15);
  EXPECT_NEAR(S("a").weight(), 0.5f, 1e-5f);
  Step(1, 0.15);
  EXPECT_FALSE(anim->IsPlaying("a"));
  // With no fade time the switch is complete inside the call, before any frame.
  anim->CrossFade("a", 0);
  EXPECT_FALSE(anim->IsPlaying("b"));
  EXPECT_FLOAT_EQ(S("a").weight(), 1);
}

TEST_F(AnimationTest, CrossFadeToAFadingStateBringsItBackFromItsWeight) {
  anim->AddClip(Clip("a", 1, WrapMode::Loop));
  anim->AddClip(Clip("b", 1, WrapMode::Loop));
  anim->Play("a");
  anim->CrossFade("b", 1);
  Frames(4);  // a at 0.5
  // The way back starts at the weight reached and spreads the rest over the full fade: from 0.5 to
  // 1 in 1 s, so half a second later it is 0.75. The other state falls from 0.5 to 0.25 and is
  // still on.
  anim->CrossFade("a", 1);
  Frames(4);
  EXPECT_FLOAT_EQ(S("a").weight(), 0.75f);
  EXPECT_TRUE(anim->IsPlaying("b"));
  // The state was not rewound when it was brought back. Had it been, its time would be 0.5 here.
  EXPECT_FLOAT_EQ(S("a").time(), 0);  // one whole lap of eighths
}

TEST_F(AnimationTest, CrossFadeQueuedStartsWhenTheLayerCompletesAndKeepsTheSpeedSet) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->AddClip(Clip("dodgeLeft", 0.5f));
  anim->Play("run");
  anim->CrossFade("dodgeLeft", 0.125f);
  // The speed belongs to the state, which the queued start uses again, so a value set now still
  // holds when the clip begins.
  S("run").setSpeed(2);
  // The result is the very state that the lookup gives, not a copy made for the queue.
  AnimationState* queued = anim->CrossFadeQueued("run", 0.25f);
  ASSERT_EQ(queued, &S("run"));
  Frames(1);
  EXPECT_FALSE(anim->IsPlaying("run"));  // faded out; the dodge still plays
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("dodgeLeft"));
  EXPECT_FALSE(anim->IsPlaying("run"));
  Frames(1);  // the dodge completes: the queued run starts in the same frame
  EXPECT_FALSE(anim->IsPlaying("dodgeLeft"));
  ASSERT_TRUE(anim->IsPlaying("run"));
  EXPECT_FLOAT_EQ(S("run").time(), 0);
  EXPECT_FLOAT_EQ(S("run").weight(), 0);
  EXPECT_FLOAT_EQ(S("run").speed(), 2);
  // At speed 2 one eighth gives 0.25 s of clip time. The fade ignores the speed: 0.125 of 0.25 s
  // is weight 0.5.
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").time(), 0.25f);
  EXPECT_FLOAT_EQ(S("run").weight(), 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").weight(), 1);
}

TEST_F(AnimationTest, PlayQueuedWaitsForEveryPlayingStateOfItsLayer) {
  anim->AddClip(Clip("a", 0.25f));
  anim->AddClip(Clip("b", 0.5f));
  anim->AddClip(Clip("next", 1, WrapMode::Loop));
  anim->AddClip(Clip("upper", 0.25f));
  S("upper").setLayer(1);
  // Both states are enabled by hand because Play would stop the first one when the second starts.
  S("a").setEnabled(true);
  S("b").setEnabled(true);
  anim->PlayQueued("next");
  // The 0.25 s state is done, but the 0.5 s one still holds the layer, so the queued clip keeps
  // waiting.
  Frames(2);
  EXPECT_FALSE(anim->IsPlaying("a"));
  EXPECT_FALSE(anim->IsPlaying("next"));
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("next"));
  EXPECT_FLOAT_EQ(S("next").weight(), 1);
  // Nothing playing in its layer: a queued clip starts at once; other layers do not hold it.
  anim->PlayQueued("upper");
  EXPECT_TRUE(anim->IsPlaying("upper"));
}

TEST_F(AnimationTest, QueuedClipsChainAndStopForgetsThem) {
  anim->AddClip(Clip("a", 0.25f));
  anim->AddClip(Clip("b", 0.25f));
  anim->AddClip(Clip("c", 0.25f));
  anim->Play("a");
  anim->PlayQueued("b");
  anim->PlayQueued("c");
  // After 0.25 s the first clip ends and the next one starts. It then holds the layer itself, so
  // the last entry waits for another 0.25 s.
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("b"));
  EXPECT_FALSE(anim->IsPlaying("c"));
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("c"));

  anim->Play("a");
  anim->PlayQueued("b");
  // Stop empties the queue as well. Otherwise the free layer would let the queued clip start in
  // the next frame.
  anim->Stop();
  Frames(4);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, QueuingAQueuedClipAgainReplacesItsEntry) {
  anim->AddClip(Clip("dodge", 0.25f));
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->Play("dodge");
  anim->CrossFadeQueued("run", 0.4f);
  // The later call decides the fade. With 0.125 s the weight is full one frame after the start,
  // while 0.4 s would give only 0.3125.
  anim->CrossFadeQueued("run", 0.125f);
  Frames(2);
  ASSERT_TRUE(anim->IsPlaying("run"));
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").weight(), 1);
  // Only one entry was kept: once run is stopped nothing brings it back.
  anim->Play("dodge");
  // The clip takes two frames to end, and the third leaves room for a forgotten queue entry to
  // show itself.
  Frames(3);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, LayersDoNotStopFadeOrHoldEachOther) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->AddClip(Clip("jump", 1));
  anim->AddClip(Clip("wave", 0.5f));
  anim->AddClip(Clip("blink", 0.25f));
  S("wave").setLayer(1);
  S("blink").setLayer(1);
  anim->Play("run");
  anim->Play("wave");
  EXPECT_TRUE(anim->IsPlaying("run"));
  anim->CrossFade("jump", 0.25f);
  anim->PlayQueued("blink");  // waits for the wave, not for the run or jump
  // The 0.25 s fade is over in two frames. It turned the old state of layer 0 off and left the
  // weight in layer 1 alone.
  Frames(2);
  EXPECT_FLOAT_EQ(S("wave").weight(), 1);
  EXPECT_FALSE(anim->IsPlaying("run"));
  // At 0.5 s the wave ends and frees layer 1, although the jump is still playing in layer 0.
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("blink"));
  EXPECT_TRUE(anim->IsPlaying("jump"));
}

// ---- Clip events --------------------------------------------------------------------------

class AnimationEventTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // The listener sits on the same object as the player, because clip events are sent to that
    // object.
    listener = &rig->AddComponent<Listener>();
    for (const char* n : {"Begin", "Mid", "End", "Stop", "Other"}) listener->Listen(n);
  }
  Listener* listener = nullptr;
};

TEST_F(AnimationEventTest, EventsFireOncePerPassIncludingTimeZeroAndEachLap) {
  auto clip = Clip("run", 1, WrapMode::Loop);
  // The events are added out of time order on purpose; they still fire by time.
  clip->AddEvent({0.5f, "Mid", 7});
  clip->AddEvent({0, "Begin"});
  anim->AddClip(clip);
  anim->Play("run");
  // The first step covers the time from 0 to 0.125 and must include its start, or an event at time
  // 0 would be missed.
  Frames(1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin"}));
  // The fourth frame lands exactly on 0.5 and fires the event. The next frame starts from 0.5 and
  // must not fire it again, so a step counts its end but not its start, apart from the first step.
  Frames(3);
  EXPECT_EQ(listener->Count("Mid:7"), 1);
  Frames(1);
  EXPECT_EQ(listener->Count("Mid:7"), 1);
  Frames(11);  // to 2.0: two more starts of a lap, one more middle
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"Begin", "Mid:7", "Begin", "Mid:7", "Begin"}));
}

TEST_F(AnimationEventTest, EventsCarryTheirArgumentsAndEndEventsFireAsAOnceClipEnds) {
  auto clip = Clip("jump", 1);
  // The text is made a std::string explicitly, since the listener looks for that type and would
  // not recognise a plain character pointer.
  clip->AddEvent({1, "End", std::string("landed")});
  clip->AddEvent({0.25f, "Mid", 2.5f});
  // Two events at the same time fire in the order they were added.
  clip->AddEvent({0.25f, "Other"});
  anim->AddClip(clip);
  anim->Play("jump");
  // The state is turned off in the frame that reaches 1.0, and the event at the very end must
  // still go out. The twelve frames after it show that it goes out once.
  Frames(20);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Mid:2.50", "Other", "End:landed"}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationEventTest, AHeldStateFiresItsEventsOnceAndATimeSetByHandFiresItsOwn) {
  auto clip = Clip("menuIdle", 1);
  clip->AddEvent({0, "Begin"});
  clip->AddEvent({0.5f, "Mid"});
  anim->AddClip(clip);
  anim->Play("menuIdle");
  S("menuIdle").setSpeed(0);
  Frames(10);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin"}));
  // The new time falls exactly on the event, which fires in the next step and is not repeated
  // while the state stands there.
  S("menuIdle").setTime(0.5f);
  Frames(3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Mid"}));
}

TEST_F(AnimationEventTest, PingPongFiresOnTheWayBackAndAtTheTurns) {
  auto clip = Clip("swing", 1, WrapMode::PingPong);
  clip->AddEvent({0, "Begin"});
  clip->AddEvent({0.5f, "Mid"});
  clip->AddEvent({1, "End"});
  anim->AddClip(clip);
  anim->Play("swing");
  // Sixteen eighths are 2 s, one full trip. The event at the turn lies on both the way up and the
  // way back but fires once.
  Frames(16);  // up and back down to 0
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Mid", "End", "Mid", "Begin"}));
}

TEST_F(AnimationEventTest, AQueuedClipFiresItsStartEventInTheFrameItStarts) {
  auto next = Clip("next", 1);
  next->AddEvent({0, "Begin"});
  anim->AddClip(Clip("first", 0.25f));
  anim->AddClip(next);
  anim->Play("first");
  anim->CrossFadeQueued("next", 0.25f);
  // The first clip ends in the second frame, and the queued one starts and sends its event in that
  // same frame, while its weight is still 0.
  Frames(2);
  EXPECT_TRUE(anim->IsPlaying("next"));
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin"}));
}

TEST_F(AnimationEventTest, HandlersMayChangeThePlayerWhileEventsAreSent) {
  auto clip = Clip("roll", 0.25f);
  clip->AddEvent({0, "Begin"});
  clip->AddEvent({0, "Mid"});
  clip->AddEvent({0.25f, "End"});
  anim->AddClip(clip);
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  // This takes the place of the handler that SetUp registered for the name; with both in force
  // "Begin" would be recorded twice.
  listener->OnMessage("Begin", [this](const std::any&) {
    listener->heard.push_back("Begin");
    // The other event at time 0 is still delivered after this, while the one at 0.25 s never comes
    // because its state is gone. The local pointer keeps the clip itself alive, so what is removed
    // is the player's state.
    anim->RemoveClip("roll");  // the clip of the event being sent
    anim->Play("run");
  });
  anim->Play("roll");
  Frames(3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Mid"}));
  EXPECT_FALSE(anim->HasClip("roll"));
  EXPECT_TRUE(anim->IsPlaying("run"));
}

TEST_F(AnimationEventTest, EventsGoOnlyToThePlayersOwnObject) {
  // A child with a handler for the same name hears nothing, since events do not travel down the
  // hierarchy.
  SceneObject& child = SceneObject::Create("child", rig);
  Listener& childListener = child.AddComponent<Listener>();
  childListener.Listen("Begin");
  auto clip = Clip("c", 1);
  clip->AddEvent({0, "Begin"});
  anim->AddClip(clip);
  anim->Play("c");
  Frames(1);
  EXPECT_EQ(listener->Count("Begin"), 1);
  EXPECT_TRUE(childListener.heard.empty());
}

// ---- Transform curves --------------------------------------------------------------------

TEST_F(AnimationTest, TransformCurveMovesAChildByPath) {
  // The clip is made with length 0 and takes its length from its curves.
  auto pan = Clip("startPan", 0, WrapMode::Once);
  // The path is relative to the player's object, with a slash between child names.
  pan->SetCurve("Pivot/Camera", AnimatedProperty::LocalPositionZ, AnimationCurve::Linear(0, -10, 1, 0));
  pan->SetCurve("Pivot/Camera", AnimatedProperty::LocalEulerAnglesX, AnimationCurve::Linear(0, 0, 1, 30));
  EXPECT_FLOAT_EQ(pan->length(), 1);  // grown to the last key
  anim->AddClip(pan);
  // The child appears after the clip was added: it is found when the state starts.
  SceneObject& pivot = SceneObject::Create("Pivot", rig);
  SceneObject& camera = SceneObject::Create("Camera", &pivot);
  camera.transform().setLocalPosition({1, 2, 3});
  anim->Play("startPan");
  // Half a second in, z is halfway from -10 to 0 and the angle is halfway to 30.
  Frames(4);
  EXPECT_NEAR(camera.transform().localPosition().z, -5, 1e-4f);
  EXPECT_FLOAT_EQ(camera.transform().localPosition().x, 1);  // values not driven are kept
  EXPECT_FLOAT_EQ(camera.transform().localPosition().y, 2);
  EXPECT_NEAR(camera.transform().localEulerAngles().x, 15, 1e-3f);
  // The clip ended after eight frames. The remaining four must leave the end pose in place,
  // although the state's time is back at 0.
  Frames(8);
  EXPECT_FALSE(anim->IsPlaying("startPan"));
  EXPECT_NEAR(camera.transform().localPosition().z, 0, 1e-4f);
  EXPECT_NEAR(camera.transform().localEulerAngles().x, 30, 1e-3f);
  EXPECT_FLOAT_EQ(rig->transform().localPosition().z, 0);
}

TEST_F(AnimationTest, AHeldClipKeepsItsObjectOnTheFirstFrame) {
  auto idle = Clip("menuIdle", 2);
  idle->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 4, 2, 8));
  anim->AddClip(idle);
  anim->Play("menuIdle");
  S("menuIdle").setSpeed(0);
  Frames(1);
  EXPECT_FLOAT_EQ(rig->transform().localPosition().y, 4);
  // A held state still writes its values in each step, so a position set from outside lasts only
  // until the next one.
  rig->transform().setLocalPosition({0, 100, 0});
  Frames(5);
  EXPECT_FLOAT_EQ(rig->transform().localPosition().y, 4);
}

TEST_F(AnimationTest, CrossFadeBlendsTheSampledValuesByWeight) {
  auto a = Clip("a", 1, WrapMode::Loop);
  a->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 0));
  a->SetCurve("", AnimatedProperty::LocalEulerAnglesY, AnimationCurve::Constant(0, 1, 0));
  auto b = Clip("b", 1, WrapMode::Loop);
  b->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 10));
  b->SetCurve("", AnimatedProperty::LocalEulerAnglesY, AnimationCurve::Constant(0, 1, 40));
  anim->AddClip(a);
  anim->AddClip(b);
  anim->Play("a");
  Frames(1);
  EXPECT_FLOAT_EQ(rig->transform().localPosition().x, 0);
  anim->CrossFade("b", 0.5f);
  // A quarter of the fade gives weights 0.75 and 0.25: 0.25 of 10 is 2.5, and 0.25 of 40 degrees
  // is 10. The second frame evens the weights and gives 5.
  Frames(1);
  EXPECT_NEAR(rig->transform().localPosition().x, 2.5f, 1e-5f);
  EXPECT_NEAR(rig->transform().localEulerAngles().y, 10, 1e-3f);
  Frames(1);
  EXPECT_NEAR(rig->transform().localPosition().x, 5, 1e-5f);
  Frames(2);
  EXPECT_NEAR(rig->transform().localPosition().x, 10, 1e-5f);
  EXPECT_NEAR(rig->transform().localEulerAngles().y, 40, 1e-3f);
}

TEST_F(AnimationTest, AngleValuesNotDrivenKeepTheFormLastWritten) {
  // 120 degrees about x reads back from the rotation in another form; driving only y afterwards
  // must turn about y from the 120, not from that other form.
  auto tilt = Clip("tilt", 1, WrapMode::ClampForever);
  tilt->SetCurve("", AnimatedProperty::LocalEulerAnglesX, AnimationCurve::Constant(0, 1, 120));
  auto turn = Clip("turn", 1, WrapMode::Loop);
  turn->SetCurve("", AnimatedProperty::LocalEulerAnglesY, AnimationCurve::Linear(0, 0, 1, 90));
  anim->AddClip(tilt);
  anim->AddClip(turn);
  anim->Play("tilt");
  Frames(1);
  // The first clip stops here, yet its 120 degrees about x must stay under the y angle, which
  // reaches 45 after four frames.
  anim->Play("turn");
  Frames(4);
  const Quaternion expected = Quaternion::Euler(120, 45, 0);
  const Quaternion got = rig->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. A value of 1 means that both rotations agree.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(expected, got)), 1, 1e-4f);
}

TEST_F(AnimationTest, ACurveForAMissingObjectIsReportedOnceAndTheRestStillMoves) {
  LogCapture log;
  log.Silence();
  auto clip = Clip("c", 1);
  clip->SetCurve("Nowhere", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
  clip->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
  anim->AddClip(clip);
  // The path is looked up again for later starts, so three rounds check that the warning is not
  // repeated.
  for (int i = 0; i < 3; ++i) {
    anim->Play("c");
    Frames(4);
    anim->Stop();
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Half of the 1 s clip gives 1 on a line that ends at 2. Stop leaves the position as last
  // written.
  EXPECT_NEAR(rig->transform().localPosition().y, 1, 1e-5f);
}

TEST_F(AnimationTest, CurvesAddedToAPlayingClipAreBoundAtTheNextStep) {
  auto clip = Clip("c", 1, WrapMode::Loop);
  anim->AddClip(clip);
  anim->Play("c");
  Frames(2);
  // The clip is already playing when the curve arrives. The state's time has run on without it, so
  // the position joins at 0.5 after two more frames and does not start from 0.
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
  Frames(2);
  EXPECT_NEAR(rig->transform().localPosition().x, 0.5f, 1e-5f);
}

// ---- Standing still -------------------------------------------------------------------------

TEST_F(AnimationTest, TimeScaleZeroStandsEverythingStill) {
  auto clip = Clip("a", 1);
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
  anim->AddClip(clip);
  anim->AddClip(Clip("b", 1, WrapMode::Loop));
  anim->Play("b");
  anim->CrossFade("a", 0.5f);
  Frames(2);
  Time::setTimeScale(0);
  Frames(40);
  EXPECT_FLOAT_EQ(S("a").time(), 0.25f);
  EXPECT_FLOAT_EQ(S("a").weight(), 0.5f);
  EXPECT_TRUE(anim->IsPlaying("b"));
  // The weight is only 0.5, yet x has the full sampled value. The other playing clip has no curve
  // for x, so it takes no share in that blend; otherwise the result would be 0.125.
  EXPECT_NEAR(rig->transform().localPosition().x, 0.25f, 1e-5f);
  Time::setTimeScale(1);
  // The fade goes on from half and completes in two frames, as though the forty still frames had
  // not happened.
  Frames(2);
  EXPECT_FLOAT_EQ(S("a").time(), 0.5f);
  EXPECT_FALSE(anim->IsPlaying("b"));
}

TEST_F(AnimationTest, ADisabledPlayerOrAnInactiveObjectDoesNotAdvance) {
  anim->AddClip(Clip("run", 1, WrapMode::Loop));
  anim->Play("run");
  Frames(1);
  // Neither disabling the player nor deactivating its object stops the state. Its time is kept and
  // goes on by one eighth afterwards, with no jump for the frames missed.
  anim->setEnabled(false);
  Frames(3);
  EXPECT_FLOAT_EQ(S("run").time(), 0.125f);
  anim->setEnabled(true);
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").time(), 0.25f);
  rig->SetActive(false);
  Frames(3);
  EXPECT_FLOAT_EQ(S("run").time(), 0.25f);
  rig->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(S("run").time(), 0.375f);
}

// ---- Copies and lifetime -------------------------------------------------------------------

TEST_F(AnimationTest, ACopyOfTheObjectHasItsOwnPlayerWithTheSameClips) {
  auto clip = Clip("wave", 1, WrapMode::Loop);
  clip->SetCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
  SceneObject::Create("Arm", rig);
  anim->AddClip(clip);
  S("wave").setSpeed(2);
  anim->Play("wave");
  Frames(1);
  // The copy shares the clip and takes over the state's speed, but not the fact that it was
  // playing, so it has to be started itself.
  SceneObject& copy = Resources::Copy(*rig);
  Animation* copied = copy.GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, anim);
  EXPECT_EQ(copied->GetClip("wave"), clip);
  EXPECT_FLOAT_EQ((*copied)["wave"]->speed(), 2);
  EXPECT_FALSE(copied->isPlaying());
  copied->Play("wave");
  // The original has now run two frames at speed 2 and stands at 0.5; the copy has run one and
  // stands at 0.25. Equal values would mean that both players drive the same arm.
  Frames(1);
  // Each player drives its own object's arm.
  EXPECT_NEAR(copy.FindChild("Arm")->transform().localPosition().y, 0.25f, 1e-5f);
  EXPECT_NEAR(rig->FindChild("Arm")->transform().localPosition().y, 0.5f, 1e-5f);
}

TEST_F(AnimationTest, DestroyingPlayersMidRunIsSafe) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 5; ++i) {
    SceneObject& o = SceneObject::Create("o" + std::to_string(i));
    Animation& a = o.AddComponent<Animation>();
    a.AddClip(Clip("run", 1, WrapMode::Loop));
    a.Play("run");
    objects.push_back(&o);
  }
  Frames(1);
  // Players are taken out of the middle of the set, so the ones around them must still advance
  // exactly once per frame. Three frames give 0.375 for the last one; a skipped or doubled step
  // would change that.
  Destroy(*objects[1]);
  Destroy(*objects[3]);
  Frames(2);
  EXPECT_FLOAT_EQ((*objects[4]->GetComponent<Animation>())["run"]->time(), 0.375f);
  EXPECT_FALSE(objects[0]->GetComponent<Animation>() == nullptr);
}

// ---- Steady frames ---------------------------------------------------------------------------

TEST_F(AnimationTest, SteadyFramesAllocateNothing) {
  int steps = 0;
  Listener& listener = rig->AddComponent<Listener>();
  listener.OnMessage("Step", [&steps](const std::any&) { ++steps; });
  auto run = Clip("run", 0.5f, WrapMode::Loop);
  run->AddEvent({0, "Step"});
  // A text this long lives on the heap, so sending the event must hand over the stored argument
  // without copying it.
  run->AddEvent({0.25f, "Step", std::string("a text longer than the small-string buffer")});
  auto jump = Clip("jump", 0.375f);
  jump->AddEvent({0.125f, "Step", 3});
  auto dodge = Clip("dodge", 0.25f);
  auto pan = Clip("pan", 1, WrapMode::PingPong);
  pan->SetCurve("Camera", AnimatedProperty::LocalPositionZ, AnimationCurve::Linear(0, 0, 1, 5));
  pan->SetCurve("Camera", AnimatedProperty::LocalEulerAnglesX, AnimationCurve::Linear(0, 0, 1, 20));
  SceneObject::Create("Camera", rig);
  for (auto& c : {run, jump, dodge, pan}) anim->AddClip(c);
  // In its own layer this clip runs through all the switches below, so curves are sampled in the
  // measured frames too.
  S("pan").setLayer(1);
  anim->Play("pan");
  anim->Play("run");

  // Repeats a pattern of 40 frames: a fade with a queued return, a second fade that replaces the
  // waiting queue entry, and a plain restart at another speed.
  const auto cycle = [&](int i) {
    switch (i % 40) {
      case 0: anim->CrossFade("jump", 0.1f); anim->CrossFadeQueued("run", 0.1f); break;
      case 15: anim->CrossFade("dodge", 0.02f); anim->CrossFadeQueued("run", 0.4f); break;
      case 30: S("run").setSpeed(1.25f); anim->Play("run"); break;
      default: break;
    }
    Step();
  };
  // Three full patterns run before counting starts, so that buffers can grow to the size they
  // need. The measured part then repeats the same pattern ten times.
  for (int i = 0; i < 120; ++i) cycle(i);
  const int before = steps;
  testsupport::AllocationScope scope;
  for (int i = 0; i < 400; ++i) cycle(i);
  EXPECT_EQ(scope.Count(), 0u);
  // Shows that events really were sent while allocations were counted; otherwise a count of zero
  // would say nothing about them.
  EXPECT_GT(steps, before);
}

}  // namespace
