// Track, obstacles and power-ups: the random lane offset.
#include "world/SelectorOffset.h"

#include "engine/Random.h"
#include "engine/Transform.h"

// Packs the allowed lanes at the front of an array and draws one: with mid off, -20 and 20 each
// come half the time.
void SelectorOffset::ChooseRandomOffset() {
  float allowed[3];
  int count = 0;
  if (randomOffsets.left) allowed[count++] = -20.0f;
  if (randomOffsets.mid) allowed[count++] = 0.0f;
  if (randomOffsets.right) allowed[count++] = 20.0f;
  if (count == 0) return;
  engine::Vector3 p = transform().localPosition();
  p.x = allowed[engine::Random::Range(0, count)];
  transform().setLocalPosition(p);
}
