// Presentation tests: the music's states (first menu, run, menu after a run, pause, sound off),
// the duck under a jingle and the jet pack's halving, as timelines of the volume the music has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "presentation/IngameLoop.h"
#include "presentation/Settings.h"
#include "presentation/SoundManager.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

namespace {

class MusicTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt().world.BeginBatch();
    BuildSoundManager(scene);
    rt().world.EndBatch();
    manager = scene.sound;
    music = manager->ingame.get();
    ASSERT_NE(music, nullptr);
    // Menu and run volumes apart, so that each state shows which one it took.
    music->menuMusicVolume = 0.2f;
  }
  void Select(LoopType type, bool stop) {
    manager->SetLoopState(type);
    manager->BackgroundSoundChange(stop);
  }
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  float Volume() const { return music->backgroundMusic->volume(); }

  // Seconds from a start and the volume the music has then.
  struct Point {
    double at;
    float volume;
  };
  void ExpectTimeline(const std::vector<Point>& points, const std::string& what) {
    double now = 0;
    for (const Point& p : points) {
      Seconds(p.at - now);
      now = p.at;
      EXPECT_NEAR(Volume(), p.volume, 0.02f) << what << " at " << p.at << " s";
    }
  }

  GameScene scene;
  SoundManager* manager = nullptr;
  IngameLoop* music = nullptr;
};

TEST_F(MusicTest, TheMusicStateFollowsTheMenusAndTheRuns) {
  struct Row {
    const char* moment;
    LoopType type;
    bool stop;
    bool filtered;
    float volume;
    bool fromTheStart;
  };
  const std::vector<Row> rows = {
      {"the menu before any run", LoopType::ingame, true, false, 0.3f, false},
      {"the first run's intro", LoopType::ingame, false, false, 0.3f, false},
      {"the menu after a run", LoopType::ingame, true, true, 0.2f, false},
      {"a later run's intro", LoopType::ingame, false, false, 0.3f, true},
      // A change of track starts the new one from its beginning.
      {"the race's menu", LoopType::race, true, true, 0.2f, true},
      {"a race's intro", LoopType::race, false, false, 0.3f, true},
  };
  ASSERT_TRUE(music->backgroundMusic->isPlaying()) << "the music plays from the scene's start";
  EXPECT_TRUE(music->backgroundMusic->loop());
  EXPECT_EQ(music->backgroundMusic->spatialBlend(), 0);
  for (const Row& row : rows) {
    Seconds(2);
    const float before = music->backgroundMusic->time();
    Select(row.type, row.stop);
    EXPECT_TRUE(music->backgroundMusic->isPlaying()) << row.moment;
    EXPECT_EQ(music->filtered(), row.filtered) << row.moment;
    EXPECT_FLOAT_EQ(Volume(), row.volume) << row.moment;
    if (row.fromTheStart)
      EXPECT_EQ(music->backgroundMusic->timeSamples(), 0) << row.moment;
    else
      EXPECT_GT(music->backgroundMusic->time(), 1.0f) << row.moment << ", was at " << before;
  }
  EXPECT_EQ(music->backgroundMusic->clip(), music->raceBgClip);
  EXPECT_EQ(music->backgroundMusic->playCount(), 2) << "started at creation and at the change to the race track";
}

TEST_F(MusicTest, AJingleDucksTheMusicDownThroughSilenceAndBackUp) {
  Select(LoopType::ingame, false);
  Select(LoopType::revive, false);
  EXPECT_TRUE(manager->revive->reviveSource->isPlaying());
  // Defaults: 0.5 s down, 1 s of silence, 2 s up.
  ExpectTimeline({{0.25, 0.15f}, {0.6, 0}, {1.4, 0}, {2.5, 0.15f}, {3.6, 0.3f}, {5, 0.3f}}, "revive");
}

TEST_F(MusicTest, AJingleDuringADuckStartsItsOwnFromTheVolumeOfThatMoment) {
  Select(LoopType::endlessStart, false);
  EXPECT_EQ(manager->start->startSource->clip(), manager->start->endlessSound);
  Seconds(2.5);  // the start jingle's duck is rising: 1.5 s silence done, half a second of 2 up
  const float rising = Volume();
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, 0.3f);
  Select(LoopType::unlock, false);
  // The unlock's duck (0.5 s down, 3 s of silence, 4 s up) starts from 0.15 and writes after the
  // start's each frame. Ducks are not merged: while the unlock's waits silent, the start's rises
  // on to its end at full volume, until the unlock's rise takes over from silence.
  ExpectTimeline({{0.25, 0.075f}, {1.1, 0.3f}, {3.6, 0}, {5.5, 0.15f}, {7.6, 0.3f}}, "unlock over start");
}

TEST_F(MusicTest, AFlightSilencesTheMusicThenHoldsItAtHalfAndTheLandingBringsItBack) {
  Select(LoopType::ingame, false);
  Select(LoopType::flypack, false);
  EXPECT_TRUE(manager->flyback->flypackSource->isPlaying());
  EXPECT_TRUE(manager->flyback->flypackSource->loop());
  EXPECT_FLOAT_EQ(music->ingameMusicVolume, 0.15f);
  ExpectTimeline({{0.6, 0}, {2.4, 0}, {5.6, 0.15f}, {10, 0.15f}}, "flight");
  Select(LoopType::flypack, true);
  EXPECT_FALSE(manager->flyback->flypackSource->isPlaying());
  EXPECT_FLOAT_EQ(music->ingameMusicVolume, 0.3f);
  ExpectTimeline({{3.1, 0.3f}}, "landing");
}

TEST_F(MusicTest, ASecondFlightMidFlightDoesNotHalveTheMusicAgain) {
  Select(LoopType::ingame, false);
  Select(LoopType::flypack, false);
  Seconds(3);
  Select(LoopType::flypack, false);
  EXPECT_FLOAT_EQ(music->ingameMusicVolume, 0.15f);
  EXPECT_TRUE(manager->flyback->flypackSource->isPlaying());
  EXPECT_EQ(manager->flyback->flypackSource->playCount(), 1) << "the loop goes on through the second start";
  Select(LoopType::flypack, true);
  EXPECT_FLOAT_EQ(music->ingameMusicVolume, 0.3f);
  // A stop with no flight going restores nothing twice.
  Select(LoopType::flypack, true);
  EXPECT_FLOAT_EQ(music->ingameMusicVolume, 0.3f);
}

TEST_F(MusicTest, WhilePausedTheDuckHoldsAndTheVoicesStayTaken) {
  Select(LoopType::ingame, false);
  AudioClipInfo coin;
  coin.Clip = engine::AudioClip::Create("coin", 0.3f);
  SoundInfo* voice = manager->PlayAudioClip(coin);
  Select(LoopType::revive, false);
  Seconds(0.25);
  engine::Time::setTimeScale(0);
  Step();
  const float held = Volume();
  EXPECT_GT(held, 0.0f);
  Seconds(5);
  EXPECT_FLOAT_EQ(Volume(), held);
  EXPECT_FALSE(voice->available);
  EXPECT_TRUE(music->backgroundMusic->isPlaying());
  engine::Time::setTimeScale(1);
  Seconds(4);
  EXPECT_FLOAT_EQ(Volume(), 0.3f);
  EXPECT_TRUE(voice->available);
}

TEST_F(MusicTest, WithTheSoundOffEverythingRunsSilentlyUnderAMutedListener) {
  Settings::setOptionSound(false);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  Select(LoopType::ingame, false);
  Select(LoopType::revive, false);
  EXPECT_TRUE(manager->revive->reviveSource->isPlaying());
  ExpectTimeline({{0.6, 0}, {3.6, 0.3f}}, "silent duck");
  // A music player made now applies the option too.
  engine::AudioListener::setVolume(1);
  IngameLoop::SetGameSoundVolume();
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  Settings::setOptionSound(true);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(MusicTest, APlayerWithoutAClipPlaysNothingAndStillDucks) {
  manager->unlock->unlockSound = nullptr;
  manager->unlock->unlockSource->setClip(nullptr);
  Select(LoopType::ingame, false);
  Select(LoopType::unlock, false);
  EXPECT_FALSE(manager->unlock->unlockSource->isPlaying());
  ExpectTimeline({{1, 0}}, "clipless unlock");
}

TEST(SmoothStepTest, EasesBetweenItsEndsAndClampsOutside) {
  EXPECT_FLOAT_EQ(IngameLoop::SmoothStep(0, 1, 0), 0);
  EXPECT_FLOAT_EQ(IngameLoop::SmoothStep(0, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(IngameLoop::SmoothStep(0, 1, 0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(IngameLoop::SmoothStep(0.3f, 0, 2), 0);
  EXPECT_FLOAT_EQ(IngameLoop::SmoothStep(0.3f, 0, -1), 0.3f);
}

TEST_F(MusicTest, OnceWarmAFlightAJingleAndVoicesAllocateNothing) {
  AudioClipInfo coin;
  coin.Clip = engine::AudioClip::Create("CoinPickup", 0.3f);
  auto round = [&] {
    Select(LoopType::ingame, false);
    Select(LoopType::flypack, false);
    manager->PlayAudioClip(coin);
    Seconds(1);
    Select(LoopType::flypack, true);
    Select(LoopType::revive, false);
    Seconds(8);
  };
  round();
  testsupport::AllocationScope scope;
  round();
  EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
