// Platform layer: xoshiro128** behind the game's random ranges.
#include "engine/Random.h"

#include "engine/Runtime.h"

namespace engine {
namespace {
// Turns one 128-bit state into 32-bit words, from which the integer, float and vector draws are
// shaped. The Random calls share the current runtime's generator, so an extra draw anywhere shifts
// all later results. Rejection loops use a varying number of words.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Prng::Seed(std::uint64_t seed) {
  // splitmix64 spreads any seed (0 included) over the whole state.
  for (int i = 0; i < 4; i += 2) {
    seed += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    s_[i] = static_cast<std::uint32_t>(z);
    s_[i + 1] = static_cast<std::uint32_t>(z >> 32);
  }
}

std::uint32_t Prng::NextU32() {
  // The result and t both need s_[1] as it was before the mixing below.
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Prng::Next() {
  for (;;) {
    std::uint32_t v = NextU32() >> 1;
    // The shift leaves 0 to 2147483647; the top value is redrawn, so results end at 2147483646.
    if (v != 0x7FFFFFFFu) return static_cast<int>(v);
  }
}

int Prng::Next(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened because hi - lo can exceed int. With lo 3, hi 7 and word 0x80000000, span is 4, r is 2
  // and the result 5; r stays below span, so hi is never returned.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Multiply-shift keeps the draw unbiased enough for game use without division.
  const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r));
}

double Prng::NextDouble() {
  // 27 high and 26 low bits form a 53-bit integer, divided by 2^53: the result stays below 1.
  const std::uint64_t hi = NextU32() >> 5, lo = NextU32() >> 6;
  return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) / 9007199254740992.0;
}

Prng& Random::Generator() { return Runtime::Current().random; }
void Random::InitState(std::uint64_t seed) { Generator().Seed(seed); }
int Random::Range(int lo, int hi) { return Generator().Next(lo, hi); }
// Dividing by 2^32 - 1 makes 1.0 reachable, unlike NextDouble.
float Random::value() { return static_cast<float>(Generator().NextU32() / 4294967295.0); }
float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    float m = v.Magnitude();
    // Redraws vectors too short to normalise reliably.
    if (m > 1e-4f) return v / m;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

}  // namespace engine
