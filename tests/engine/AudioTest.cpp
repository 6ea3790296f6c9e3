// Audio: sources' play position on real time, the end of a clip, loops, pause, one-shots, the
// play record, the listener and the low-pass filter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Each test builds its sources with MakeSource, drives them through Play, Pause and Stop, and
// moves real time forward with Seconds. The expected positions are then plain sums of elapsed
// seconds times pitch.
class AudioTest : public testsupport::RuntimeTest {
 protected:
  // One step is 20 ms, so half a second is 25 steps. The durations used in the tests are whole
  // multiples of it.
  static constexpr double kDt = 0.02;
  // The clip is set after the component has joined an active object, so the source does not start
  // by itself and a test must call Play. The reference stays useful only as long as the new scene
  // object lives.
  AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto& s = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    s.setClip(std::move(clip));
    s.setLoop(loop);
    return s;
  }
  // The added 0.5 rounds to the nearest step. Without it a quotient such as 0.48 / 0.02 could land
  // just under 24 and the cast would drop a whole step.
  void Seconds(double s) { Step(static_cast<int>(s / kDt + 0.5), kDt); }
};

TEST_F(AudioTest, ThePlayPositionAdvancesByRealTimeTimesPitch) {
  AudioSource& s = MakeSource(AudioClip::Create("music", 10, 44100));
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  Seconds(0.5);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  // Half a second at 44100 samples per second is 22050; the margin of 2 absorbs rounding of the
  // summed steps.
  EXPECT_NEAR(s.timeSamples(), 22050, 2);
  s.setPitch(2);
  // At pitch 2 half a real second adds a full second of clip: 0.5 + 1.0 = 1.5.
  Seconds(0.5);
  EXPECT_NEAR(s.time(), 1.5f, 1e-4f);
  // Audio goes on while the game is frozen.
  Time::setTimeScale(0);
  Seconds(0.5);
  EXPECT_NEAR(s.time(), 2.5f, 1e-4f);
  s.setTimeSamples(44100 * 7);
  EXPECT_NEAR(s.time(), 7.0f, 1e-4f);
  s.setTime(99);
  EXPECT_NEAR(s.time(), 10.0f, 1e-4f);  // clamped into the clip
}

TEST_F(AudioTest, ANonLoopingSourceStopsAtTheClipsEndAndALoopWraps) {
  AudioSource& once = MakeSource(AudioClip::Create("jingle", 0.5f));
  AudioSource& loop = MakeSource(AudioClip::Create("engine", 0.5f), true);
  once.Play();
  loop.Play();
  Seconds(0.48);
  EXPECT_TRUE(once.isPlaying());
  // Two more steps bring both sources to 0.52, past the 0.5 s clip. The first stops and goes back
  // to 0, while the loop carries the excess over and stands at 0.02.
  Seconds(0.04);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0);
  EXPECT_TRUE(loop.isPlaying());
  // Nine steps from 0.02 give 0.2, which shows that the excess at the wrap was not lost.
  Seconds(0.18);
  EXPECT_NEAR(loop.time(), 0.2f, 1e-4f);
  // Backwards, a loop wraps to the end.
  loop.setPitch(-1);
  // 0.2 - 0.3 = -0.1, and one clip length added gives 0.4.
  Seconds(0.3);
  EXPECT_NEAR(loop.time(), 0.4f, 1e-4f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndPlayOrUnPauseGoOn) {
  AudioSource& s = MakeSource(AudioClip::Create("music", 5));
  s.Play();
  Seconds(1);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  Seconds(1);
  EXPECT_NEAR(s.time(), 1.0f, 1e-4f);
  s.UnPause();
  Seconds(1);
  EXPECT_NEAR(s.time(), 2.0f, 1e-4f);
  s.Pause();
  s.Play();  // resumes
  EXPECT_NEAR(s.time(), 2.0f, 1e-4f);
  s.Play();  // restarts
  EXPECT_EQ(s.time(), 0);
  // Two starts count, the first Play and the restart; the Play that resumed a pause does not.
  EXPECT_EQ(s.playCount(), 2);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  // UnPause revives a paused source only, so after Stop it has no effect.
  s.UnPause();
  EXPECT_FALSE(s.isPlaying());
  // A position set while stopped is where Play starts.
  s.setTime(3);
  s.Play();
  EXPECT_NEAR(s.time(), 3.0f, 1e-4f);
}

TEST_F(AudioTest, TheListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  AudioSource& music = MakeSource(AudioClip::Create("music", 5));
  AudioSource& ui = MakeSource(AudioClip::Create("click", 5));
  ui.setIgnoreListenerPause(true);
  music.Play();
  ui.Play();
  // The pause belongs to the listener as a whole, not to one source, so it must be lifted again
  // before music can move.
  AudioListener::setPause(true);
  Seconds(1);
  EXPECT_EQ(music.time(), 0);
  EXPECT_NEAR(ui.time(), 1.0f, 1e-4f);
  AudioListener::setPause(false);
  // Music goes on from 0 where it was held, with no catching up for the paused second.
  Seconds(1);
  EXPECT_NEAR(music.time(), 1.0f, 1e-4f);
  // The listener's volume is capped at 1.
  AudioListener::setVolume(3);
  EXPECT_EQ(AudioListener::volume(), 1);
  AudioListener::setVolume(0);
  EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioTest, OneShotsAreRecordedWithoutTouchingTheSourcesClip) {
  auto loopClip = AudioClip::Create("run loop", 2);
  auto coin = AudioClip::Create("coin", 0.2f);
  AudioSource& s = MakeSource(loopClip, true);
  s.setVolume(0.8f);
  s.setPitch(1.25f);
  // The recorded volume is the source's times the shot's, 0.8 * 0.5 = 0.4, while the pitch is the
  // source's own.
  s.PlayOneShot(coin, 0.5f);
  s.PlayOneShot(coin);
  EXPECT_EQ(s.clip(), loopClip);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotCount(), 2);
  AudioSystem& audio = Audio();
  ASSERT_EQ(audio.recordedCount(), 2u);
  const AudioPlay& first = audio.recorded(0);
  EXPECT_EQ(first.clipName(), "coin");
  EXPECT_FLOAT_EQ(first.volume, 0.4f);
  EXPECT_FLOAT_EQ(first.pitch, 1.25f);
  EXPECT_TRUE(first.oneShot);
  s.setMute(true);
  // A muted start is still recorded, with its muted flag set, so the record tells what was asked
  // for and not what was heard.
  s.Play();
  ASSERT_NE(audio.lastPlay(), nullptr);
  EXPECT_EQ(audio.lastPlay()->clipName(), "run loop");
  EXPECT_FALSE(audio.lastPlay()->oneShot);
  EXPECT_TRUE(audio.lastPlay()->muted);
  // The count goes by clip name: the two one-shots match, the start of the loop clip does not.
  EXPECT_EQ(audio.CountPlays("coin"), 2);
}

TEST_F(AudioTest, TheRecordKeepsTheLastPlays) {
  auto clip = AudioClip::Create("step", 0.1f);
  AudioSource& s = MakeSource(clip);
  for (int i = 0; i < 70; ++i) {
    // Each play carries its index as its volume, so the entries that survive can be told apart.
    s.setVolume(i / 100.0f);
    s.PlayOneShot(clip);
  }
  AudioSystem& audio = Audio();
  EXPECT_EQ(audio.totalPlays(), 70);
  ASSERT_EQ(audio.recordedCount(), AudioSystem::RecordCapacity);
  // Index 0 is the oldest entry kept. The first six of the 70 plays, 0.00 to 0.05, have been
  // pushed out, so it holds 0.06.
  EXPECT_FLOAT_EQ(audio.recorded(0).volume, 0.06f);
  EXPECT_FLOAT_EQ(audio.lastPlay()->volume, 0.69f);
  audio.ClearRecord();
  EXPECT_EQ(audio.recordedCount(), 0u);
  EXPECT_EQ(audio.lastPlay(), nullptr);
}

TEST_F(AudioTest, PlayOnCreationPlaysAtTheFirstEnableOnly) {
  SceneObject& o = SceneObject::Create("Voice");
  // The object is inactive before the source is added, so the clip is already in place when the
  // first enable comes.
  o.SetActive(false);
  auto& s = o.AddComponent<AudioSource>();
  s.setClip(AudioClip::Create("hello", 3));
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  o.SetActive(false);
  EXPECT_FALSE(s.isPlaying());  // an inactive source is stopped
  o.SetActive(true);
  EXPECT_FALSE(s.isPlaying());

  SceneObject& quiet = SceneObject::Create("Quiet");
  quiet.SetActive(false);
  auto& q = quiet.AddComponent<AudioSource>();
  q.setClip(AudioClip::Create("hello", 3));
  q.setPlayOnCreation(false);
  quiet.SetActive(true);
  EXPECT_FALSE(q.isPlaying());
}

TEST_F(AudioTest, ADisabledSourceOrOneWithoutAClipDoesNotPlay) {
  LogCapture log;
  log.Silence();
  AudioSource& s = MakeSource(nullptr);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  s.setClip(AudioClip::Create("music", 3));
  s.setEnabled(false);
  s.Play();
  s.PlayOneShot(s.clip());
  EXPECT_FALSE(s.isPlaying());
  // One warning for Play without a clip, then one each for Play and PlayOneShot on the disabled
  // source.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_EQ(Audio().recordedCount(), 0u);
  // A new clip stops what plays.
  s.setEnabled(true);
  s.Play();
  Seconds(0.5);
  s.setClip(AudioClip::Create("other", 3));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

TEST_F(AudioTest, SettingsAreKeptInTheirRanges) {
  AudioSource& s = MakeSource(AudioClip::Create("a", 1));
  s.setVolume(1.5f);
  s.setPitch(10);
  s.setSpatialBlend(-1);
  s.setRolloffMode(AudioRolloffMode::Linear);
  s.setMinDistance(2);
  s.setMaxDistance(40);
  EXPECT_EQ(s.volume(), 1);
  EXPECT_EQ(s.pitch(), 3);
  EXPECT_EQ(s.spatialBlend(), 0);
  EXPECT_EQ(s.rolloffMode(), AudioRolloffMode::Linear);
  auto& filter = s.object().AddComponent<AudioLowPassFilter>();
  EXPECT_EQ(filter.cutoffFrequency(), 5000);
  filter.setCutoffFrequency(1);
  filter.setLowpassResonanceQ(50);
  EXPECT_EQ(filter.cutoffFrequency(), 10);
  EXPECT_EQ(filter.lowpassResonanceQ(), 10);
  // A negative length becomes 0 and a frequency of 0 falls back to 44100.
  auto clip = AudioClip::Create("bad", -2, 0);
  EXPECT_EQ(clip->length(), 0);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(AudioClip::Create("b", 1.5f, 22050)->samples(), 33075);
}

TEST_F(AudioTest, TheTallyCountsEveryStartOfEachClipBeyondTheRecordsReach) {
  auto tick = AudioClip::Create("tick", 0.1f);
  auto music = AudioClip::Create("music", 10);
  AudioSource& a = MakeSource(tick);
  AudioSource& b = MakeSource(music, true);
  b.Play();
  // Play on a source that is already playing restarts it, and each restart counts. Ten more than
  // the record holds push music's first start out of it, so only the tally still knows that one.
  for (std::size_t i = 0; i < AudioSystem::RecordCapacity + 10; ++i) a.Play();
  a.PlayOneShot(music);
  // A resume is not a start.
  b.Pause();
  b.Play();
  const auto& tally = Audio().tally();
  ASSERT_EQ(tally.size(), 2u);
  EXPECT_EQ(tally[0].clip, music);
  // One start by b and one one-shot by a: the tally is kept per clip, whichever source plays it.
  EXPECT_EQ(tally[0].plays, 2);
  EXPECT_EQ(tally[1].clip, tick);
  EXPECT_EQ(tally[1].plays, static_cast<std::int64_t>(AudioSystem::RecordCapacity + 10));
  // Clearing the record leaves the tally as it was.
  Audio().ClearRecord();
  EXPECT_EQ(Audio().tally().size(), 2u);
}

TEST_F(AudioTest, RenamingAnObjectInPlaceKeepsTheRoomOfItsName) {
  std::string name;
  // The reserved buffer has to travel with the string, so the name is moved into Create and not
  // copied.
  name.reserve(64);
  name = "empty";
  SceneObject& voice = SceneObject::Create(std::move(name));
  const std::size_t room = voice.name().capacity();
  ASSERT_GE(room, 64u);
  // The new name has 54 characters, so it fits in the 64 reserved. An unchanged capacity shows
  // that the text was written into the existing buffer.
  voice.assignName("a clip name long enough to leave the short-string room");
  EXPECT_EQ(voice.name(), "a clip name long enough to leave the short-string room");
  EXPECT_EQ(voice.name().capacity(), room);
}

}  // namespace
