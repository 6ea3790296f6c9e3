// Window backend: the sound output following the audio sources over a recording shim table:
// starts, stops, pauses, volume and mute, loops that change pitch, one-shots on spare voices and
// the stealing of the oldest, the listener's pause, sources that go, and a device that fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/window/ShimApi.h"
#include "engine/window/Sound.h"
#include "engine/window/ToneBank.h"
#include "support/AllocationCounter.h"
#include "support/FakeSoundShim.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using engine::window::SoundOutput;
using testsupport::FakeSoundShim;
using testsupport::ShimCall;

namespace {

// Drives a SoundOutput over a fake shim that records the calls it gets, so a test can check what
// one frame of audio state makes the device do. A test changes sources or the listener fields of
// Audio(), then calls Frame(), which steps the runtime, lets the output follow and returns the
// calls made in that frame. Only() is the strict check on that list, CountOf() the loose one. The
// fake is a single shared object, so SetUp resets it before opening the output on its table. The
// last test stands outside the fixture and covers opens that fail.
class SoundOutputTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The reset comes before OpenWith, so counters left by an earlier test are gone and the open
    // itself is recorded; the first test expects opens to be exactly 1.
    fake().Reset();
    out = SoundOutput::OpenWith(fake().table());
    ASSERT_TRUE(out);
  }
  void TearDown() override {
    // The output goes first, while the runtime is still up, because letting it go makes a last
    // call to the shim that closes the device.
    out.reset();
    RuntimeTest::TearDown();
  }

  static FakeSoundShim& fake() { return FakeSoundShim::Get(); }

  // Puts the source on a scene object of its own, so a test can destroy or disable one speaker
  // without touching another. The scene keeps ownership; the reference ends with the object.
  AudioSource& Source(const char* clip, float seconds, bool loop = false) {
    AudioSource& s = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    s.setClip(AudioClip::Create(clip, seconds));
    s.setLoop(loop);
    return s;
  }
  // One frame, then the output follows it; returns the calls it made.
  std::vector<ShimCall> Frame() {
    // The recording grows through the whole test, so the start of this frame is kept as an index:
    // an iterator taken here could dangle once new calls are appended.
    const std::size_t from = fake().calls.size();
    // The step runs before Follow, so a source that reaches its clip's end in this frame is
    // already stopped when the output looks at it.
    Step();
    out->Follow(Audio());
    return {fake().calls.begin() + static_cast<std::ptrdiff_t>(from), fake().calls.end()};
  }
  // Gives nothing for a wrong kind as well as for zero or several calls, so a test that gets a
  // value also knows the output said nothing else in that frame.
  static std::optional<ShimCall> Only(const std::vector<ShimCall>& calls, ShimCall::Kind kind) {
    if (calls.size() != 1 || calls[0].kind != kind) return std::nullopt;
    return calls[0];
  }
  static int CountOf(const std::vector<ShimCall>& calls, ShimCall::Kind kind) {
    int n = 0;
    // The comparison counts as 0 or 1.
    for (const ShimCall& c : calls) n += c.kind == kind;
    return n;
  }

  std::unique_ptr<SoundOutput> out;
};

TEST_F(SoundOutputTest, OpensTheDeviceMonoWithItsVoicesAndClosesIt) {
  EXPECT_EQ(fake().opens, 1);
  EXPECT_TRUE(fake().openFrequency == 22050 || fake().openFrequency == 44100) << fake().openFrequency;
  EXPECT_EQ(fake().openVoices, SoundOutput::kVoices);
  // Letting go of the output is what closes the device; there is no separate close call.
  out.reset();
  EXPECT_EQ(fake().closes, 1);
}

TEST_F(SoundOutputTest, APlayStartsTheClipOnItsOwnVoiceWithItsLoopsAndVolume) {
  const struct {
    bool loop;
    float volume;
    float listener;
    // The loop count expected at the shim: -1 repeats without end, 0 plays the sound through once.
    int loops;
  } cases[] = {{false, 1, 1, 0}, {true, 0.5f, 0.8f, -1}, {false, 0.25f, 0.5f, 0}};
  // The cases share one output, so each ends by stopping its source; a voice left running would
  // add its own calls to the next case.
  for (const auto& c : cases) {
    AudioSource& s = Source("DodgeLeft", 0.4f, c.loop);
    s.setVolume(c.volume);
    Audio().listenerVolume = c.listener;
    s.Play();
    const auto play = Only(Frame(), ShimCall::Play);
    ASSERT_TRUE(play) << "loop " << c.loop;
    EXPECT_EQ(play->loops, c.loops);
    // The shim gets one volume, the product of both: in the second case 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(play->volume, c.volume * c.listener);
    EXPECT_GE(play->sound, 0);
    // Steady: nothing more is said.
    EXPECT_TRUE(Frame().empty());
    s.Stop();
    EXPECT_TRUE(Only(Frame(), ShimCall::Stop));
  }
}

TEST_F(SoundOutputTest, PauseResumeStopAndAnEndedSoundThatStaysEnded) {
  AudioSource& s = Source("MusicEndless", 96, true);
  s.Play();
  // Kept because the pause, the restart and the stop below must all reach this same voice.
  const int voice = Only(Frame(), ShimCall::Play)->voice;
  s.Pause();
  auto pause = Only(Frame(), ShimCall::Pause);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->voice, voice);
  EXPECT_EQ(pause->paused, 1);
  s.UnPause();
  pause = Only(Frame(), ShimCall::Pause);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->paused, 0);
  // Played again from the start: the voice starts over.
  s.Play();
  // The restart is a single Play on the voice in use. A Stop sent before it would make two calls,
  // and Only() would give nothing.
  auto again = Only(Frame(), ShimCall::Play);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->voice, voice);
  s.Stop();
  auto stop = Only(Frame(), ShimCall::Stop);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->voice, voice);

  // A one-shot clip whose tone ended before its source did is not started again.
  AudioSource& jingle = Source("StartEndless", 0.5f);
  jingle.Play();
  const int jingleVoice = Only(Frame(), ShimCall::Play)->voice;
  // Clearing the fake's flag stands for a tone that ran out on the device while its 0.5 second
  // source is still playing.
  fake().playing[jingleVoice] = false;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CountOf(Frame(), ShimCall::Play), 0);
  // At the clip's end the source stops, and so does the voice (once).
  int stops = 0;
  // The source's end must fall within these 30 frames, not the 20 before them, since just these
  // stops are counted. The stop is expected even though the tone was already silent.
  for (int i = 0; i < 30; ++i) stops += CountOf(Frame(), ShimCall::Stop);
  EXPECT_FALSE(jingle.isPlaying());
  EXPECT_EQ(stops, 1);
}

TEST_F(SoundOutputTest, VolumeMuteAndTheListenersVolumeReachTheVoice) {
  AudioSource& s = Source("MagnetLoop", 4, true);
  s.Play();
  const int voice = Only(Frame(), ShimCall::Play)->voice;
  const struct {
    float volume;
    bool mute;
    float listener;
    // The level the voice should get: volume times listener volume, or 0 while muted.
    float heard;
  } steps[] = {{0.5f, false, 1, 0.5f}, {0.5f, true, 1, 0}, {0.5f, false, 1, 0.5f}, {0.5f, false, 0, 0},
               {1, false, 0.5f, 0.5f}};
  // The heard level runs 0.5, 0, 0.5, 0, 0.5, so it changes at each step and each frame makes
  // exactly one Volume call. A new step that left the level as it was would fail here. The last
  // one reaches 0.5 the other way round, as 1 * 0.5.
  for (const auto& step : steps) {
    s.setVolume(step.volume);
    s.setMute(step.mute);
    Audio().listenerVolume = step.listener;
    const auto volume = Only(Frame(), ShimCall::Volume);
    ASSERT_TRUE(volume) << step.volume << " " << step.mute << " " << step.listener;
    EXPECT_EQ(volume->voice, voice);
    EXPECT_FLOAT_EQ(volume->volume, step.heard);
  }
}

TEST_F(SoundOutputTest, ALoopThatChangesPitchSwitchesToThatPitchsSound) {
  AudioSource& s = Source("MagnetLoop", 4, true);
  s.Play();
  const ShimCall first = *Only(Frame(), ShimCall::Play);
  s.setPitch(2);
  // Another pitch is another generated sound, so the change arrives as a new Play on the same
  // voice.
  const auto higher = Only(Frame(), ShimCall::Play);
  ASSERT_TRUE(higher);
  EXPECT_EQ(higher->voice, first.voice);
  EXPECT_EQ(higher->loops, -1);
  ASSERT_NE(higher->sound, first.sound);
  // Twice the pitch takes half as many samples, so the sizes should stand at 0.5, give or take
  // rounding.
  const double ratio = static_cast<double>(fake().sounds[higher->sound].size()) / fake().sounds[first.sound].size();
  EXPECT_NEAR(ratio, 0.5, 0.01);
  // A change smaller than a pitch step, and going back, make no new sound.
  s.setPitch(2.01f);
  EXPECT_TRUE(Frame().empty());
  // Counted before going back to pitch 1, to show that the first sound is reused and not loaded a
  // second time.
  const std::size_t made = fake().sounds.size();
  s.setPitch(1);
  EXPECT_EQ(Only(Frame(), ShimCall::Play)->sound, first.sound);
  EXPECT_EQ(fake().sounds.size(), made);
}

TEST_F(SoundOutputTest, ALoopAlreadyPlayingWhenTheOutputCameIsStarted) {
  AudioSource& s = Source("MusicEndless", 96, true);
  s.Play();
  // These frames pass without Follow, so the output never sees the moment of Play and has to start
  // the loop from the source's state alone.
  Step(30);
  const auto play = Only(Frame(), ShimCall::Play);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->loops, -1);
}

TEST_F(SoundOutputTest, AOneShotTakesAFreeVoiceAtItsVolume) {
  AudioSource& music = Source("MusicEndless", 96, true);
  music.setVolume(0.5f);
  music.Play();
  const int musicVoice = Only(Frame(), ShimCall::Play)->voice;
  music.PlayOneShot(AudioClip::Create("CoinPickup", 0.4f), 0.8f);
  const auto shot = Only(Frame(), ShimCall::Play);
  ASSERT_TRUE(shot);
  EXPECT_NE(shot->voice, musicVoice);
  EXPECT_EQ(shot->loops, 0);
  // The source's volume scales the one-shot's own: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(shot->volume, 0.4f);
  // Two in one frame take two voices.
  music.PlayOneShot(AudioClip::Create("CoinPickup", 0.4f));
  music.PlayOneShot(AudioClip::Create("Powerup", 1));
  const std::vector<ShimCall> two = Frame();
  ASSERT_EQ(CountOf(two, ShimCall::Play), 2);
  EXPECT_NE(two[0].voice, two[1].voice);
  EXPECT_NE(two[0].voice, musicVoice);
  EXPECT_NE(two[1].voice, musicVoice);
  // A muted source's one-shot, or one at no volume, takes no voice.
  music.setMute(true);
  music.PlayOneShot(AudioClip::Create("CoinPickup", 0.4f));
  // Muting also sends a volume call for the music's voice, so the frame is not empty and just its
  // Play calls are counted.
  EXPECT_EQ(CountOf(Frame(), ShimCall::Play), 0);
}

TEST_F(SoundOutputTest, OpenedMidGameItPlaysTheLatestOneShotsNotTheRecordsPast) {
  AudioSource& s = Source("MagnetLoop", 4);
  s.PlayOneShot(AudioClip::Create("Powerup", 1));
  s.PlayOneShot(AudioClip::Create("Powerup", 1));
  // No Follow runs here, so the first output never hears of the two Powerup shots, though the
  // audio has them on record.
  Step(10);
  out.reset();
  out = SoundOutput::OpenWith(fake().table());
  s.PlayOneShot(AudioClip::Create("CoinPickup", 0.4f));
  // Only() would give nothing if either earlier Powerup were played along with the coin.
  EXPECT_TRUE(Only(Frame(), ShimCall::Play));
}

TEST_F(SoundOutputTest, WhenEveryVoiceIsBusyTheOldestOneShotIsTakenNeverASourcesVoice) {
  AudioSource& music = Source("MusicEndless", 96, true);
  music.Play();
  const int musicVoice = Only(Frame(), ShimCall::Play)->voice;
  std::vector<int> order;
  auto coin = AudioClip::Create("CoinPickup", 0.4f);
  // The music holds one voice, so kVoices - 1 shots fill the rest. One shot per frame gives them
  // distinct ages, and order lists their voices from oldest to newest.
  for (int i = 0; i < SoundOutput::kVoices - 1; ++i) {
    music.PlayOneShot(coin);
    const auto shot = Only(Frame(), ShimCall::Play);
    ASSERT_TRUE(shot) << i;
    order.push_back(shot->voice);
  }
  music.PlayOneShot(coin);
  // Stealing takes two calls in this order: a stop for the oldest shot, then the new Play on the
  // same voice.
  const std::vector<ShimCall> steal = Frame();
  ASSERT_EQ(steal.size(), 2u);
  EXPECT_EQ(steal[0].kind, ShimCall::Stop);
  EXPECT_EQ(steal[0].voice, order[0]);
  EXPECT_EQ(steal[1].kind, ShimCall::Play);
  EXPECT_EQ(steal[1].voice, order[0]);
  // The next goes to the next oldest; a one-shot that ended is reused without a stop.
  music.PlayOneShot(coin);
  EXPECT_EQ(Frame()[0].voice, order[1]);
  // After two steals the oldest shot is on order[2], yet the voice that fell silent is the one
  // expected: a free voice goes before a steal. The index needs kVoices to be at least 7.
  fake().playing[order[5]] = false;
  music.PlayOneShot(coin);
  const auto reused = Only(Frame(), ShimCall::Play);
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused->voice, order[5]);
  for (int v : order) EXPECT_NE(v, musicVoice);
}

TEST_F(SoundOutputTest, TheListenersPauseHoldsEveryVoiceButThoseThatIgnoreIt) {
  AudioSource& music = Source("MusicEndless", 96, true);
  AudioSource& menu = Source("MagnetLoop", 4, true);
  menu.setIgnoreListenerPause(true);
  music.Play();
  menu.Play();
  const std::vector<ShimCall> started = Frame();
  ASSERT_EQ(started.size(), 2u);
  // The music was created and played first, so its Play is the first of the two.
  const int musicVoice = started[0].voice;
  music.PlayOneShot(AudioClip::Create("CoinPickup", 0.4f));
  const int shotVoice = Only(Frame(), ShimCall::Play)->voice;

  Audio().listenerPaused = true;
  std::vector<ShimCall> paused = Frame();
  // Two calls, for the music and for its one-shot, which follows its source's setting. The menu
  // loop gets none.
  ASSERT_EQ(paused.size(), 2u);
  for (const ShimCall& c : paused) {
    EXPECT_EQ(c.kind, ShimCall::Pause);
    EXPECT_EQ(c.paused, 1);
    EXPECT_TRUE(c.voice == musicVoice || c.voice == shotVoice) << c.voice;
  }
  // The pause is sent when it changes, not again in each frame that it lasts.
  EXPECT_TRUE(Frame().empty());
  // A one-shot of a source that ignores the pause sounds through it.
  menu.PlayOneShot(AudioClip::Create("Unlock", 0.5f));
  EXPECT_TRUE(Only(Frame(), ShimCall::Play));

  Audio().listenerPaused = false;
  const std::vector<ShimCall> resumed = Frame();
  // Still two: the Unlock shot was never paused, so there is nothing to resume for it.
  ASSERT_EQ(resumed.size(), 2u);
  for (const ShimCall& c : resumed) {
    EXPECT_EQ(c.kind, ShimCall::Pause);
    EXPECT_EQ(c.paused, 0);
  }
}

TEST_F(SoundOutputTest, ASourceThatGoesStopsItsVoice) {
  AudioSource& destroyed = Source("FlypackLoop", 4, true);
  AudioSource& disabled = Source("MagnetLoop", 4, true);
  AudioSource& stays = Source("MusicEndless", 96, true);
  destroyed.Play();
  disabled.Play();
  stays.Play();
  const std::vector<ShimCall> started = Frame();
  ASSERT_EQ(started.size(), 3u);
  // The object is gone at once, so the reference must not be used after this line, and the output
  // has to free the voice of a source that no longer exists.
  DestroyImmediate(destroyed.object());
  auto stop = Only(Frame(), ShimCall::Stop);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->voice, started[0].voice);
  // This source stays alive but disabled, which must free its voice just the same.
  disabled.setEnabled(false);
  stop = Only(Frame(), ShimCall::Stop);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->voice, started[1].voice);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(stays.isPlaying());
}

TEST_F(SoundOutputTest, FollowingAllocatesNothingAfterWarmUp) {
  std::vector<AudioSource*> sources;
  const char* names[] = {"MusicEndless", "MagnetLoop", "FlypackLoop", "TrainPass", "GuardProximityLoop"};
  for (const char* name : names) {
    AudioSource* s = &Source(name, 4, true);
    s->Play();
    sources.push_back(s);
  }
  // Two clips made once and used in turn, so after the warm-up no one-shot asks for a sound that
  // is new to the output.
  auto coin = AudioClip::Create("CoinPickup", 0.4f);
  auto dodge = AudioClip::Create("DodgeLeft", 0.4f);
  // Mixes changes of different periods so that they meet in many combinations: a one-shot each
  // frame, volumes of 0.5, 0.75 and 1, two pitches, a pause from frame 0 to 3 of each seven, and
  // the listener's pause in one frame of eleven.
  auto frame = [&](int i) {
    sources[0]->PlayOneShot(i % 2 ? coin : dodge);
    sources[1]->setVolume(0.5f + 0.5f * static_cast<float>(i % 3) / 2);
    sources[2]->setPitch(i % 2 ? 1.0f : 1.5f);
    if (i % 7 == 0) sources[3]->Pause();
    if (i % 7 == 3) sources[3]->UnPause();
    Audio().listenerPaused = i % 11 == 5;
    Step();
  };
  // Forty frames go through each kind of change at least once, the listener's pause at 5, 16, 27
  // and 38, so sounds are loaded and buffers have grown before counting starts.
  for (int i = 0; i < 40; ++i) {
    frame(i);
    out->Follow(Audio());
  }
  std::uint64_t allocations = 0;
  for (int i = 0; i < 200; ++i) {
    frame(i);
    // Opened after frame(i), so what the sources and the runtime allocate is left out and just
    // Follow is measured.
    testsupport::AllocationScope scope;
    out->Follow(Audio());
    allocations += scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
}

// The warning is once per process, so this is the one test here that lets it out. It holds with
// or without the window backend in the build (without one, the reason is the missing backend).
TEST(SoundOutputOpenTest, WithoutADeviceItIsNoneAndSaysSoOnce) {
  const char* had = std::getenv("SDL_AUDIODRIVER");
  // Copied because the text getenv points to may change with setenv; after this, had just tells an
  // unset variable from an empty one.
  const std::string previous = had ? had : "";
  // The variable belongs to the whole process, so it is put back below for the tests that follow.
  setenv("SDL_AUDIODRIVER", "none", 1);
  LogCapture logs;
  logs.Silence();
  auto said = [&] {
    int n = 0;
    for (const LogEntry& e : logs.Entries()) n += e.level == LogLevel::Warning && e.message.find("sound is off") != std::string::npos;
    return n;
  };
  EXPECT_FALSE(SoundOutput::Open());
  EXPECT_FALSE(SoundOutput::Open());
  FakeSoundShim::Get().Reset();
  // Set after Reset, which would clear it; the Reset after the open then leaves the shared fake
  // working for other tests.
  FakeSoundShim::Get().openFails = true;
  EXPECT_FALSE(SoundOutput::OpenWith(FakeSoundShim::Get().table()));
  FakeSoundShim::Get().Reset();
  if (had)
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  // Three opens failed for two different reasons, and they share one warning.
  EXPECT_EQ(said(), 1);
}

}  // namespace
