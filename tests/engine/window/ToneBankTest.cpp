// Window backend: the generated sounds: the same name always sounds the same, lengths follow the
// clip within bounds, loops meet their start, pitch variants, headroom, and the bank's caching.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/window/ToneBank.h"
#include "support/FakeSoundShim.h"

using engine::AudioClip;
using engine::window::ToneBank;

namespace {

// Checks generated sounds as plain sample arrays, then the bank that keeps them. Make() turns a
// pitch into its step and generates one sound, which Seconds() and Peak() reduce to a length and a
// loudness that can be compared. The tests of the samples need no shim. The two bank tests give a
// ToneBank the shared fake's table, count the sounds the fake received, and reset it before and
// after because it outlives them.
std::vector<std::int16_t> Make(const std::string& name, float seconds, bool loop = false, float pitch = 1) {
  std::vector<std::int16_t> out;
  ToneBank::Generate(name, seconds, loop, ToneBank::PitchStep(pitch), out);
  return out;
}

double Seconds(const std::vector<std::int16_t>& samples) {
  return static_cast<double>(samples.size()) / ToneBank::kFrequency;
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Taken as int, where the magnitude of -32768 fits; it would not fit in 16 bits.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The content's clip names, one-shots and loops.
const char* const kOneShots[] = {"CoinPickup", "DodgeLeft", "DodgeRight", "Stumble", "StumbleBush", "Powerup",
                                 "Die", "TurboHeadstart", "GateClose", "HelmetCrash", "Unlock", "ChestOpen"};
const char* const kLoops[] = {"MusicEndless", "MusicRace", "FlypackLoop", "MagnetLoop", "GuardProximityLoop",
                              "TrainPass"};

TEST(ToneBankTest, TheSameNameMakesTheSameSamplesAndDifferentNamesDiffer) {
  for (bool loop : {false, true}) {
    const auto coin = Make("CoinPickup", 0.4f, loop);
    EXPECT_EQ(coin, Make("CoinPickup", 0.4f, loop));
    EXPECT_NE(coin, Make("DodgeLeft", 0.4f, loop));
    EXPECT_NE(Make("DodgeLeft", 0.4f, loop), Make("DodgeRight", 0.4f, loop));
  }
  EXPECT_NE(Make("MusicEndless", 96, true), Make("MusicRace", 84, true));
}

TEST(ToneBankTest, AOneShotLastsItsClipsLengthWithinBounds) {
  const struct {
    float clip;
    // The length expected in seconds. Clips of 0 and 0.01 are raised to kShortest, 6 is cut to
    // kLongest, and a length that is not a number counts as the shortest.
    double heard;
  } cases[] = {{0.4f, 0.4}, {1, 1}, {0, ToneBank::kShortest}, {0.01f, ToneBank::kShortest},
               {6, ToneBank::kLongest}, {NAN, ToneBank::kShortest}};
  // The tolerance leaves room for rounding to whole samples.
  for (const auto& c : cases) EXPECT_NEAR(Seconds(Make("Stumble", c.clip)), c.heard, 1e-3) << c.clip;
}

TEST(ToneBankTest, EverySoundFadesInAndOutAndKeepsHeadroom) {
  for (const char* name : kOneShots) {
    const auto s = Make(name, 1);
    // Full scale itself is refused, since a sample sitting there may have been clipped.
    EXPECT_LT(Peak(s), 32767) << name;
    EXPECT_GT(Peak(s), 32767 / 10) << name << " is too quiet to hear";
    // No click at either end: the first and last samples are near silence.
    EXPECT_LT(std::abs(s.front()), 400) << name;
    EXPECT_LT(std::abs(s.back()), 400) << name;
  }
}

TEST(ToneBankTest, ALoopIsShortWhateverItsClipAndItsEndMeetsItsStart) {
  for (const char* name : kLoops) {
    for (float pitch : {1.0f, 0.5f, 1.35f}) {
      const auto s = Make(name, 96, true, pitch);
      // The bound follows the pitch, as a lower one stretches the loop: 5 seconds at pitch 1, 10
      // at 0.5 and about 3.7 at 1.35, all from a 96 second clip.
      EXPECT_LE(Seconds(s), 5.0 / pitch) << name;
      EXPECT_GE(Seconds(s), 0.3) << name;
      EXPECT_LT(Peak(s), 32767) << name;
      // Around the seam, from the end back to the start, no step larger than the sound's own.
      int largest = 0;
      for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
      const int seam = std::abs(s.front() - s.back());
      // The jump at the seam may be a quarter of the largest step inside the loop, but at least
      // 200, so a smooth, quiet loop is not held to almost nothing. A largest step of 4000 allows
      // 1000; one of 400 allows 200, not 100.
      EXPECT_LE(seam, std::max(200, largest / 4)) << name << " at pitch " << pitch;
    }
  }
  // The music is a pattern of several notes, not a drone: its loudness rises and falls a lot.
  const auto music = Make("MusicEndless", 96, true);
  int quietWindows = 0;
  // A fiftieth of a second, 20 ms; a shorter rest at the end of the music is left out.
  const std::size_t window = ToneBank::kFrequency / 50;
  for (std::size_t at = 0; at + window <= music.size(); at += window) {
    int peak = 0;
    for (std::size_t i = at; i < at + window; ++i) peak = std::max(peak, std::abs(static_cast<int>(music[i])));
    // A window counts as quiet when its peak stays under a third of the whole loop's peak.
    quietWindows += peak < Peak(music) / 3;
  }
  EXPECT_GE(quietWindows, 4);
}

TEST(ToneBankTest, APitchVariantIsShorterByThePitchAndPitchesAreStepped) {
  for (bool loop : {false, true}) {
    const double unit = Seconds(Make("Powerup", 1, loop));
    EXPECT_NEAR(Seconds(Make("Powerup", 1, loop, 2)), unit / 2, 1e-3);
    EXPECT_NEAR(Seconds(Make("Powerup", 1, loop, 0.5f)), unit * 2, 1e-3);
  }
  // Close pitches share a step: 1.01 falls on that of 1, while 1.05 has its own. Outside 0.5 to 2
  // the nearest end is used, and a pitch that is not a number counts as 1.
  EXPECT_EQ(ToneBank::PitchStep(1.01f), ToneBank::PitchStep(1));
  EXPECT_NE(ToneBank::PitchStep(1.05f), ToneBank::PitchStep(1));
  EXPECT_EQ(ToneBank::PitchStep(3), ToneBank::PitchStep(2));
  EXPECT_EQ(ToneBank::PitchStep(-1), ToneBank::PitchStep(0.5f));
  EXPECT_EQ(ToneBank::PitchStep(NAN), ToneBank::PitchStep(1));
}

TEST(ToneBankTest, EachClipAndPitchIsMadeOnceAndTheTotalIsCounted) {
  testsupport::FakeSoundShim& fake = testsupport::FakeSoundShim::Get();
  fake.Reset();
  ToneBank bank(fake.table());
  auto coin = AudioClip::Create("CoinPickup", 0.4f);
  auto sameName = AudioClip::Create("CoinPickup", 0.4f);
  const int sound = bank.Find(*coin, false, ToneBank::UnitStep());
  EXPECT_GE(sound, 0);
  // A second clip object with the same name finds the same sound, so the bank goes by what the
  // clip is, not by which object is passed.
  EXPECT_EQ(bank.Find(*sameName, false, ToneBank::UnitStep()), sound);
  const int higher = bank.Find(*coin, false, ToneBank::PitchStep(1.5f));
  EXPECT_NE(higher, sound);
  const int looped = bank.Find(*coin, true, ToneBank::UnitStep());
  EXPECT_NE(looped, sound);
  // Four lookups, three sounds: plain, higher and looped.
  EXPECT_EQ(fake.sounds.size(), 3u);
  std::size_t bytes = 0;
  for (const auto& s : fake.sounds) bytes += s.size() * sizeof(std::int16_t);
  EXPECT_EQ(bank.bytesLoaded(), bytes);
  fake.Reset();
}

TEST(ToneBankTest, PastItsBudgetOtherPitchesPlayThePitchOneSound) {
  testsupport::FakeSoundShim& fake = testsupport::FakeSoundShim::Get();
  fake.Reset();
  ToneBank bank(fake.table(), 64 * 1024);
  auto music = AudioClip::Create("MusicEndless", 96);
  const int unit = bank.Find(*music, true, ToneBank::UnitStep());
  ASSERT_GE(unit, 0);
  // What follows depends on this: the music's first sound must use up the 64 KB budget by itself,
  // or the next lookup would be free to make a pitch variant.
  ASSERT_GE(bank.bytesLoaded(), 64u * 1024);
  EXPECT_EQ(bank.Find(*music, true, ToneBank::PitchStep(1.5f)), unit);
  // A clip never heard still gets its own sound, at pitch 1.
  auto coin = AudioClip::Create("CoinPickup", 0.4f);
  const int coinSound = bank.Find(*coin, false, ToneBank::PitchStep(1.5f));
  EXPECT_NE(coinSound, unit);
  // The lookup at 1.5 already made the coin's pitch 1 sound, so this finds it again. The budget
  // stops variants, not a clip's first sound.
  EXPECT_EQ(bank.Find(*coin, false, ToneBank::UnitStep()), coinSound);
  EXPECT_EQ(fake.sounds.size(), 2u);
  fake.Reset();
}

}  // namespace
