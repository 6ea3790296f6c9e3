// Track, obstacles and power-ups: the theme selector.
#include "world/RandomizerSelector.h"

#include "world/EnvironmentSet.h"
#include "world/TrackPiece.h"

// Takes the current theme's index, or the next one's when the piece reports -1, and lets KeepOne
// handle the range.
void RandomizerSelector::PerformRandomizer(std::vector<engine::SceneObject*>& objects) {
  int k = EnvironmentSet::CalcCurIndex();
  if (tp && tp->RandomizeHoldExcuseNumber() == -1) k = EnvironmentSet::CalcNextIndex();
  KeepOne(selected, k, objects);
}
