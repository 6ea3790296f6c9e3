// Platform layer: seeded random numbers with the engine-style ranges, and separate generators.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

// A small, fast, seedable generator (xoshiro128**); the same seed gives the same numbers everywhere.
class Prng {
 public:
  explicit Prng(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();
  // 0 .. 2^31-2, like a platform's plain "next".
  int Next();
  // min .. maxExclusive-1; an empty range gives min.
  int Next(int minInclusive, int maxExclusive);
  int Next(int maxExclusive) { return Next(0, maxExclusive); }
  // 0 <= x < 1.
  double NextDouble();

 private:
  std::uint32_t s_[4];
};

// The game's shared random source (seeded per runtime).
struct Random {
  static void InitState(std::uint64_t seed);
  // min .. maxExclusive-1; an empty or reversed range gives min.
  static int Range(int minInclusive, int maxExclusive);
  // min .. max, both included.
  static float Range(float minInclusive, float maxInclusive);
  // 0 .. 1, both included.
  static float value();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
  static Prng& Generator();
};

}  // namespace engine
