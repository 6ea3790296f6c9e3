// The window shim's voices, on the library's silent stand-in device so no sound card is needed:
// sounds load from copied samples, voices play, pause, stop, and bad numbers are ignored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/ShimApi.h"

using namespace engine::window;

namespace {

// Calls the shim's audio functions directly, with SDL's dummy driver in place of a sound card.
// SetUp chooses the driver, then opens audio at 22050 Hz with four voices, numbered 0 to 3;
// TearDown closes it and puts the environment variable back. A sound has to be loaded before a
// voice can play it, and the id from loadSound ties the two together. The flag `opened` follows
// the device through a test that closes and reopens it, so TearDown closes only what is open.
class ShimAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shim = LoadShim();
    // The skip leaves SetUp, but TearDown still runs. `opened` is false then, which keeps it from
    // calling through the null shim.
    if (!shim) GTEST_SKIP() << "this build has no window shim";
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved = v;
    // Has to come before openAudio, as SDL reads the driver's name when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char error[256] = {};
    opened = shim->openAudio(22050, 4, error, sizeof error) != 0;
    ASSERT_TRUE(opened) << error;
  }
  void TearDown() override {
    if (opened) shim->closeAudio();
    if (saved)
      setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

  const RunnerShim* shim = nullptr;
  bool opened = false;
  // Empty when the variable was not set at all, which TearDown restores by unsetting it.
  std::optional<std::string> saved;
};

// A square wave that flips every 25 samples, so a period is 50 samples: 441 Hz at a rate of 22050.
std::vector<std::int16_t> Tone(int count) {
  std::vector<std::int16_t> t(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = (i / 25) % 2 ? 6000 : -6000;
  return t;
}

TEST_F(ShimAudioTest, SoundsGetIdsInOrderAndOwnTheirSamples) {
  std::vector<std::int16_t> tone = Tone(2205);
  EXPECT_EQ(shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size())), 0);
  EXPECT_EQ(shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size())), 1);
  // The caller's buffer may go at once.
  tone.assign(tone.size(), 0);
  tone.clear();
  tone.shrink_to_fit();
  shim->playVoice(0, 1, -1, 1.0f);
  EXPECT_EQ(shim->voicePlaying(0), 1);
  // Null samples or a count of zero give -1, which cannot be mistaken for an id, since ids start
  // at 0.
  EXPECT_EQ(shim->loadSound(nullptr, 10), -1);
  const std::int16_t one = 0;
  EXPECT_EQ(shim->loadSound(&one, 0), -1);
}

TEST_F(ShimAudioTest, AVoicePlaysPausesAndStops) {
  const std::vector<std::int16_t> tone = Tone(22050);
  const std::int32_t sound = shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size()));
  ASSERT_GE(sound, 0);
  EXPECT_EQ(shim->voicePlaying(2), 0);
  shim->playVoice(2, sound, -1, 0.5f);
  EXPECT_EQ(shim->voicePlaying(2), 1);
  EXPECT_EQ(shim->voicePlaying(1), 0);
  // Neither silence nor a pause ends a voice; it counts as playing until it is stopped.
  shim->voiceVolume(2, 0.0f);
  shim->pauseVoice(2, 1);
  EXPECT_EQ(shim->voicePlaying(2), 1);  // paused is not ended
  shim->pauseVoice(2, 0);
  shim->stopVoice(2);
  EXPECT_EQ(shim->voicePlaying(2), 0);
}

TEST_F(ShimAudioTest, VoicesAndSoundsOutOfRangeAreIgnored) {
  const std::vector<std::int16_t> tone = Tone(100);
  const std::int32_t sound = shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size()));
  // With four voices, 4 is the first number past the end.
  shim->playVoice(4, sound, 0, 1.0f);
  shim->playVoice(-1, sound, 0, 1.0f);
  // Only one sound is loaded, so the next id belongs to none.
  shim->playVoice(0, sound + 1, 0, 1.0f);
  shim->playVoice(0, -1, 0, 1.0f);
  EXPECT_EQ(shim->voicePlaying(0), 0);
  EXPECT_EQ(shim->voicePlaying(4), 0);
  // These calls return nothing to check; the test only needs them to come back without harm.
  shim->stopVoice(9);
  shim->pauseVoice(-3, 1);
  shim->voiceVolume(99, 2.0f);
}

TEST_F(ShimAudioTest, ClosingStopsEverythingAndReopeningStartsFresh) {
  const std::vector<std::int16_t> tone = Tone(22050);
  shim->playVoice(0, shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size())), -1, 1.0f);
  shim->closeAudio();
  // Cleared at once, so that TearDown does not close a second time if reopening fails.
  opened = false;
  EXPECT_EQ(shim->voicePlaying(0), 0);
  EXPECT_EQ(shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size())), -1);
  char error[256] = {};
  ASSERT_NE(shim->openAudio(22050, 2, error, sizeof error), 0) << error;
  opened = true;
  // Ids begin at 0 again, so an id kept from before the close would now name a different sound.
  EXPECT_EQ(shim->loadSound(tone.data(), static_cast<std::int32_t>(tone.size())), 0);
}

TEST(ShimAudioOpenTest, NoFrequencyOrVoicesIsRefusedWithAReason) {
  const RunnerShim* shim = LoadShim();
  if (!shim) GTEST_SKIP() << "this build has no window shim";
  char error[256] = {};
  EXPECT_EQ(shim->openAudio(0, 4, error, sizeof error), 0);
  EXPECT_STRNE(error, "");
  // Emptied so that the reason checked next must come from the second call.
  error[0] = '\0';
  EXPECT_EQ(shim->openAudio(22050, 0, error, sizeof error), 0);
  EXPECT_STRNE(error, "");
}

}  // namespace
