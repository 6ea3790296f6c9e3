// Profile tests: thousands of seeded random mutations of a real save file, some behind a digest
// that still matches, must never crash the launch, never make it allocate without bound, and
// always leave a profile that is whole and saves and loads again as itself.
#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "support/AllocationCounter.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Mutate(Bytes& bytes, engine::Prng& random) {
  const int operations = random.Next(1, 5);
  for (int i = 0; i < operations; ++i) {
    const int size = static_cast<int>(bytes.size());
    const int at = size > 0 ? random.Next(size) : 0;
    switch (random.Next(7)) {
      case 0:  // one bit
        if (size > 0) bytes[at] ^= static_cast<std::uint8_t>(1u << random.Next(8));
        break;
      case 1:  // one byte
        if (size > 0) bytes[at] = static_cast<std::uint8_t>(random.Next(256));
        break;
      case 2: {  // a length or count that lies
        static constexpr std::uint32_t kLies[] = {0x7fffffffu, 0xffffffffu, 0x80000000u, 0u, 0x00ffffffu, 20u, 1000u};
        const std::uint32_t lie = kLies[random.Next(static_cast<int>(std::size(kLies)))];
        for (int k = 0; k < 4 && at + k < size; ++k) bytes[at + k] = static_cast<std::uint8_t>(lie >> (8 * k));
        break;
      }
      case 3:  // cut short
        bytes.resize(static_cast<std::size_t>(at));
        break;
      case 4: {  // bytes put in
        const int count = random.Next(1, 16);
        Bytes noise(static_cast<std::size_t>(count));
        for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random.Next(256));
        bytes.insert(bytes.begin() + at, noise.begin(), noise.end());
        break;
      }
      case 5: {  // bytes taken out
        const int count = std::min(random.Next(1, 32), size - at);
        bytes.erase(bytes.begin() + at, bytes.begin() + at + count);
        break;
      }
      case 6: {  // a stretch repeated
        const int count = std::min(random.Next(1, 64), size - at);
        const Bytes stretch(bytes.begin() + at, bytes.begin() + at + count);
        bytes.insert(bytes.begin() + at, stretch.begin(), stretch.end());
        break;
      }
    }
  }
}

class SaveFuzzTest : public profiletest::ProfileTest {};

TEST_F(SaveFuzzTest, RandomDamageAlwaysEndsInAWholeProfile) {
  const Bytes payload = Payload(profiletest::RichKeys(), profiletest::RichUpgrades(), profiletest::RichTokens());
  engine::Prng random(20240305);
  engine::LogCapture log;
  log.Silence();
  int loaded = 0;
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE(i);
    // Half behind a matching digest, to reach the payload reader; half as raw file damage.
    const bool digestMatches = random.Next(2) == 0;
    Bytes bytes = digestMatches ? payload : Record(payload);
    Mutate(bytes, random);
    engine::Storage::WriteAll(Slot(0), digestMatches ? Record(bytes) : bytes);

    Restart();
    const testsupport::AllocationScope allocations;
    GameDataInfo& p = Profile();
    ASSERT_LT(allocations.Count(), 20000u);
    ASSERT_LT(mallinfo2().uordblks, std::size_t{64} << 20);

    ASSERT_GE(p.amountOfCoins(), 0);
    ASSERT_GE(p.amountOfKeys(), 0);
    ASSERT_GE(p.amountOfFragments(), 0);
    ASSERT_EQ(p.collectedCharacterPrice().size(), 9u);
    loaded += p.dirty() ? 0 : 1;

    // Whole: it saves, and what it saved loads back as the same profile.
    if (i % 10 == 0) {
      const GameDataInfo::KeyDictionary keys = p.BuildKeyDictionary();
      const Bytes written = p.BuildPayload();
      std::filesystem::remove(Slot(0));
      p.Save();
      ASSERT_FALSE(p.dirty());
      Restart();
      ASSERT_EQ(Profile().BuildPayload(), written);
      ASSERT_EQ(Profile().BuildKeyDictionary(), keys);
    }
    log.Clear();
    for (int slot = 0; slot < 5; ++slot) std::filesystem::remove(Slot(slot));
  }
  // The damage must reach the reader often, not only the digest check.
  EXPECT_GT(loaded, 100);
}

}  // namespace
