// Runner tests: the real game heard through the sound output over a recording shim table: the
// menu's music loop and the run's sounds reach the voices, and with the sound option off nothing
// audible is played.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/PlayedGame.h"
#include "core/Game.h"
#include "engine/Audio.h"
#include "engine/window/Sound.h"
#include "engine/window/ToneBank.h"
#include "presentation/Settings.h"
#include "support/FakeSoundShim.h"

namespace {

using autoplaytest::Played;
using engine::window::SoundOutput;
using engine::window::ToneBank;
using testsupport::FakeSoundShim;
using testsupport::ShimCall;

autoplaytest::Setup RunWithLaneChanges() {
  autoplaytest::Setup setup;
  setup.script =
      "0 wait-screen FrontUI\n"
      "+1 start\n"
      "+2 swipe left\n"
      "+0.6 swipe right\n";
  return setup;
}

// The sound the bank makes for a clip, as the shim was given it; -1 when never loaded.
int LoadedSound(const char* clip, float seconds, bool loop) {
  std::vector<std::int16_t> samples;
  ToneBank::Generate(clip, seconds, loop, ToneBank::UnitStep(), samples);
  const auto& sounds = FakeSoundShim::Get().sounds;
  for (std::size_t i = 0; i < sounds.size(); ++i)
    if (sounds[i] == samples) return static_cast<int>(i);
  return -1;
}

class SoundOutputGameTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeSoundShim::Get().Reset(); }
  void TearDown() override { FakeSoundShim::Get().Reset(); }

  // Into the run and four seconds of it, the output following every frame.
  void PlayIntoARun(Played& play, SoundOutput& out) {
    play.BeforeEachStep([&out] { out.Follow(engine::Audio()); });
    ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 60 * 10))
        << play.session().failure();
    play.StepFor(60 * 4);
    out.Follow(engine::Audio());
  }
};

TEST_F(SoundOutputGameTest, TheMenusMusicLoopsAndTheRunsSoundsPlay) {
  Played play(RunWithLaneChanges());
  ASSERT_TRUE(play.booted()) << play.session().failure();
  std::unique_ptr<SoundOutput> out = SoundOutput::OpenWith(FakeSoundShim::Get().table());
  ASSERT_TRUE(out);
  // The music was already on when the output came: it is started with the first frame.
  out->Follow(engine::Audio());
  const int music = LoadedSound("MusicEndless", 96, true);
  ASSERT_GE(music, 0);
  bool musicLoops = false;
  for (const ShimCall& c : FakeSoundShim::Get().calls)
    musicLoops |= c.kind == ShimCall::Play && c.sound == music && c.loops == -1 && c.volume > 0;
  EXPECT_TRUE(musicLoops);

  PlayIntoARun(play, *out);
  int heardOnce = 0;
  for (const ShimCall& c : FakeSoundShim::Get().calls) heardOnce += c.kind == ShimCall::Play && c.loops == 0 && c.volume > 0;
  EXPECT_GE(heardOnce, 3);  // the start jingle and both lane changes at least
  const int start = LoadedSound("StartEndless", 2, false);
  EXPECT_GE(start, 0);
  EXPECT_GT(out->soundBytes(), 0u);
}

TEST_F(SoundOutputGameTest, WithTheSoundOptionOffNothingIsHeard) {
  Played play(RunWithLaneChanges());
  ASSERT_TRUE(play.booted()) << play.session().failure();
  Settings::setOptionSound(false);
  std::unique_ptr<SoundOutput> out = SoundOutput::OpenWith(FakeSoundShim::Get().table());
  ASSERT_TRUE(out);
  PlayIntoARun(play, *out);
  ASSERT_GT(engine::Audio().totalPlays(), 0);
  int plays = 0;
  for (const ShimCall& c : FakeSoundShim::Get().calls) {
    if (c.kind == ShimCall::Play) {
      ++plays;
      EXPECT_EQ(c.volume, 0) << "voice " << c.voice;
    }
    if (c.kind == ShimCall::Volume) {
      EXPECT_EQ(c.volume, 0) << "voice " << c.voice;
    }
  }
  // The loops still run, silent, so that turning sound back on is heard at once.
  EXPECT_GT(plays, 0);
}

}  // namespace
