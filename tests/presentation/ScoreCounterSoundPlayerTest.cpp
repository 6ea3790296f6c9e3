// Presentation tests: the game-over count-up's ticker (its pitch from the count-up's progress, its
// step, its one last tick) and the layered ambience that must never hang looking for a free clip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "presentation/DynamicBgMusic.h"
#include "presentation/ScoreCounterSoundPlayer.h"
#include "support/RuntimeFixture.h"

namespace {

// The ticker's clip is assigned inside the batch, so it is in place when the batch closes. The
// tests then read only the engine's record of plays: how many there were and the pitch of the last
// one.
class ScoreCounterSoundPlayerTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt().world.BeginBatch();
    ticker = &engine::SceneObject::Create("EndlessGameoverUI").AddComponent<ScoreCounterSoundPlayer>();
    ticker->scoreSound = engine::AudioClip::Create("ScoreTick", 0.05f);
    rt().world.EndBatch();
  }
  // This counts every recorded play of the runtime's audio, not just the ticker's. It works as a
  // tick count because nothing else sounds in these tests.
  static std::size_t Ticks() { return engine::Audio().recordedCount(); }
  // There must have been at least one play, since the last one is dereferenced.
  static float LastPitch() { return engine::Audio().lastPlay()->pitch; }

  ScoreCounterSoundPlayer* ticker = nullptr;
};

TEST_F(ScoreCounterSoundPlayerTest, TicksRiseWithTheCountUpAndOneLastTickFollowsTheStop) {
  ASSERT_NE(ticker->scoreSource.get(), nullptr);
  EXPECT_FLOAT_EQ(ticker->scoreSource->volume(), 0.3f);
  EXPECT_EQ(ticker->scoreSource->spatialBlend(), 0);
  ticker->PlayCoinSound(0.5f);
  // The first tick sounds at once.
  ASSERT_EQ(Ticks(), 1u);
  // The expected pitches fit two to the power of the progress: 0.5 gives the square root of 2,
  // about 1.414, and 1 gives 2.
  EXPECT_NEAR(LastPitch(), std::sqrt(2.0f), 1e-4f);
  // Calls every frame do not start a second ticker: a tick every 0.0625 s, 16 in a second.
  for (int frame = 0; frame < 60; ++frame) {
    ticker->PlayCoinSound(0.5f);
    Step();
  }
  // A step of 0.0625 s is 3.75 frames, so ticks fall on uneven frames and the count may be off by
  // one.
  EXPECT_NEAR(static_cast<double>(Ticks()), 16.0, 1.0);
  const std::size_t before = Ticks();
  ticker->StopScoreSound();
  // Ten frames are about 0.17 s, more than two tick steps. A ticker that kept running would
  // already show more than the one closing tick, and the 30 frames after that confirm the silence.
  Step(10);
  EXPECT_EQ(Ticks(), before + 1);
  EXPECT_FLOAT_EQ(LastPitch(), 2);
  Step(30);
  EXPECT_EQ(Ticks(), before + 1);
}

TEST_F(ScoreCounterSoundPlayerTest, ACountUpStartedAgainBeforeTheLastTickKeepsOneTicker) {
  ticker->PlayCoinSound(0);
  ticker->StopScoreSound();
  // The restart comes in the same frame as the stop, before the closing tick. The expected 17 are
  // the immediate tick plus 16 in the second that follows; two tickers side by side would give
  // about twice that.
  ticker->PlayCoinSound(1);
  Step(60);
  EXPECT_NEAR(static_cast<double>(Ticks()), 17.0, 1.0);
  EXPECT_FLOAT_EQ(LastPitch(), 2);
}

class DynamicBgMusicTest : public testsupport::RuntimeTest {
 protected:
  // The number of layer clips is what the tests vary: six leave a free one for every turn, three
  // do not, and zero leaves the master alone.
  DynamicBgMusic& Make(int clips) {
    rt().world.BeginBatch();
    DynamicBgMusic& ambience = engine::SceneObject::Create("Ambience").AddComponent<DynamicBgMusic>();
    // The clips last 30 s, longer than the 20 s of the longest test, so no clip reaches its end
    // during a test.
    ambience.masterClip = engine::AudioClip::Create("Master", 30);
    for (int i = 0; i < clips; ++i) ambience.audioClips.push_back(engine::AudioClip::Create("Layer" + std::to_string(i), 30));
    // Short turns, so that many go by.
    ambience.minFadeTime = 0.2f;
    ambience.maxFadeTime = 0.5f;
    ambience.minPlayingTime = ambience.maxPlayingTime = 0.3f;
    ambience.minPauseTime = 0;
    ambience.maxPauseTime = 0.2f;
    rt().world.EndBatch();
    return ambience;
  }
};

TEST_F(DynamicBgMusicTest, LayersHoldDistinctClipsWhenThereAreEnough) {
  DynamicBgMusic& ambience = Make(6);
  ASSERT_TRUE(ambience.masterSource->isPlaying());
  EXPECT_FLOAT_EQ(ambience.masterSource->volume(), 0.2f);
  for (int second = 0; second < 20; ++second) {
    Step(60);
    std::set<const engine::AudioClip*> held;
    for (const auto& layer : ambience.audioSources) {
      ASSERT_NE(layer->clip(), nullptr);
      EXPECT_LE(layer->volume(), ambience.maxPlayingVolume + 1e-4f);
      held.insert(layer->clip().get());
    }
    // The set merges equal pointers, so its size matches the number of layers only while no two of
    // them hold the same clip.
    EXPECT_EQ(held.size(), ambience.audioSources.size()) << "a turn draws a clip no layer holds";
  }
}

TEST_F(DynamicBgMusicTest, TooFewClipsForAFreeOneNeitherHangsNorLeavesALayerWithout) {
  DynamicBgMusic& ambience = Make(3);
  // A search that insisted on a free clip would never return from these steps, so reaching the
  // checks is part of the test.
  Step(60 * 10);
  for (const auto& layer : ambience.audioSources) {
    ASSERT_NE(layer->clip(), nullptr);
    EXPECT_TRUE(layer->isPlaying());
  }
  // With no clip free, the draw still returns one, so a layer may share its clip with another.
  EXPECT_NE(ambience.DrawFreeClip(), nullptr);
}

TEST_F(DynamicBgMusicTest, NoLayerClipsLeavesOnlyTheMasterAndSaysSo) {
  // The capture is set up before the component is made, so a warning raised during creation is
  // caught as well.
  engine::LogCapture logs;
  logs.Silence();
  DynamicBgMusic& ambience = Make(0);
  Step(60);
  EXPECT_TRUE(ambience.masterSource->isPlaying());
  EXPECT_EQ(ambience.DrawFreeClip(), nullptr);
  bool warned = false;
  for (const engine::LogEntry& e : logs.Entries()) warned |= e.level == engine::LogLevel::Warning;
  EXPECT_TRUE(warned);
}

}  // namespace
