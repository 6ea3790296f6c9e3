// Track, obstacles and power-ups: the environment theme of each 5000-unit block of the run, read
// from a fixed table at a random start, and the transitions laid where the theme changes.
#pragma once

#include <array>

#include "engine/Handle.h"

namespace engine {
class Transform;
}
class TrackPiece;

class EnvironmentSet {
 public:
  // A run's start: a random table start, theme 0, no trains, no jet-pack length.
  static void Initialize();
  // The theme for an environment-dependent object at `trans` on `piece`; may lay the transition.
  static int PerformRandomizer(const engine::Transform& trans, TrackPiece& piece);
  // The environment index of the run's first block (race games), not reduced to a theme.
  static int PerformRandomizer();
  static int CalcIndex(int index) { return index < noTrainType ? index : index - noTrainType; }
  static int CalcNextIndex() { return CalcIndex(nextIndex); }
  static int CalcCurIndex() { return CalcIndex(curIndex); }
  static bool HasTrains(int index) { return index >= noTrainType; }
  // The environment index of the block holding world z `z` in this run.
  static int IndexAt(float z);

  static constexpr int kTableSize = 20;

  static int startIndex;
  static float distance;
  static std::array<int, kTableSize> randomIndices;
  static int noTrainType;
  static int hastrainType;
  static int curIndex;
  static int nextIndex;
  static int preIndex;
  static bool willTrain;
  static float offset;
  static engine::Handle<TrackPiece> prePiece;
};
