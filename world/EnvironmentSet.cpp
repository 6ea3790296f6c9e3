// Track, obstacles and power-ups: the environment sequence.
#include "world/EnvironmentSet.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

// Turns a world z into a block number, and that into an entry of a 20-entry table shifted by the
// run's random start. The state is static, so all callers share one sequence, and Initialize
// resets it for a run. The current index lags behind the one just read: the call that first sees a
// change lays the transition, and a later call from another piece takes the new theme.
int EnvironmentSet::startIndex = 0;
float EnvironmentSet::distance = 5000;
std::array<int, EnvironmentSet::kTableSize> EnvironmentSet::randomIndices{0, 1, 2, 3, 0, 4, 1, 0, 2, 1,
                                                                          4, 3, 2, 0, 1, 0, 3, 4, 2, 3};
int EnvironmentSet::noTrainType = 4;
int EnvironmentSet::hastrainType = 1;
int EnvironmentSet::curIndex = 0;
int EnvironmentSet::nextIndex = 0;
int EnvironmentSet::preIndex = 0;
bool EnvironmentSet::willTrain = false;
float EnvironmentSet::offset = 0;
engine::Handle<TrackPiece> EnvironmentSet::prePiece;

namespace {
int Wrap(long long i) {
  const long long n = EnvironmentSet::kTableSize;
  // The remainder of a negative number is negative in C++, so n is added: -1 gives 19.
  return static_cast<int>(((i % n) + n) % n);
}
}  // namespace

void EnvironmentSet::Initialize() {
  startIndex = engine::Random::Range(0, kTableSize);
  willTrain = false;
  prePiece = nullptr;
  // Matches no table entry, so the first change counts as not yet laid.
  preIndex = -1;
  curIndex = 0;
  offset = 0;
  nextIndex = randomIndices[static_cast<std::size_t>(Wrap(2LL * startIndex))];
}

int EnvironmentSet::PerformRandomizer() { return randomIndices[static_cast<std::size_t>(Wrap(2LL * startIndex))]; }

int EnvironmentSet::IndexAt(float z) {
  const auto block = static_cast<long long>(std::floor((z - offset) / distance));
  return randomIndices[static_cast<std::size_t>(Wrap(block + 2LL * startIndex))];
}

int EnvironmentSet::PerformRandomizer(const engine::Transform& trans, TrackPiece& piece) {
  if (piece.IsJetpackPiece()) return nextIndex;
  nextIndex = IndexAt(trans.position().z);
  willTrain = HasTrains(nextIndex);
  if (curIndex != nextIndex) {
    // Equal means the transition out of curIndex is already laid. Going from 0 to 5, the first
    // call lays the end of theme 0 and the start of theme 1 with trains, and still returns 0.
    if (curIndex == preIndex) {
      if (prePiece.get() != &piece) curIndex = nextIndex;
    } else {
      if (Track* track = Track::Instance()) {
        track->LayEndPieces(CalcIndex(curIndex), HasTrains(curIndex));
        track->LayStartPieces(CalcIndex(nextIndex), willTrain);
      }
      preIndex = curIndex;
    }
  }
  prePiece = &piece;
  const int result = CalcCurIndex();
  // -1 stands for unset, so the piece keeps the first result it was given.
  if (piece.RandomizeHoldExcuseNumber() == -1) piece.RandomizeHoldExcuseNumber(result);
  return result;
}
