// Track, obstacles and power-ups: track pieces.
#include "world/TrackPiece.h"

#include <algorithm>
#include <limits>

#include "engine/Colliders.h"
#include "engine/SceneObject.h"
#include "world/FlagObject.h"
#include "world/Randomizer.h"
#include "world/TrackObject.h"
#include "world/TrackPieceController.h"

namespace {
// Local height of a hidden obstacle. Hiding only moves the object, so its old local position is
// enough to bring it back.
constexpr float kHiddenY = -1000.0f;
}

void TrackPiece::OnCreated() {
  std::vector<TrackObject*> found;
  object().GetComponentsInChildren(found, true);
  objects.assign(found.begin(), found.end());
  // With the flag off, whatever zMaximum was set is replaced, so the window has no upper end.
  if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();
  if (!noRandom) {
    if (isSpecial)
      TrackPieceController::AddToSpecialChunks(*this);
    else if (isTrain)
      TrackPieceController::AddToTrainChunks(*this);
    else
      TrackPieceController::AddToChunks(*this);
  }
  // Room for every obstacle the piece could hide, so clearing the track ahead (a revive, a
  // landing) never grows the list mid-run.
  std::vector<FlagObject*> flagged;
  object().GetComponentsInChildren(flagged, true);
  hiddenObstacles.reserve(flagged.size());
  std::vector<Randomizer*> randomizers;
  object().GetComponentsInChildren(randomizers, true);
  for (Randomizer* r : randomizers) r->InitializeRandomizer();
  // Both checkpoint lookups search from the back and stop at the first match, which is the nearest
  // one behind the runner only while Z ascends.
  std::stable_sort(CheckPoints.begin(), CheckPoints.end(),
                   [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
  SortObjects();
}

void TrackPiece::OnDestroyed() { TrackPieceController::Unregister(*this); }

void TrackPiece::SortObjects() {
  if (hasObjectsSorted) return;
  // Destroyed objects compare as z 0, and equal z keeps the order in which the objects were found.
  std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
    const float za = a ? a->transform().position().z : 0.0f;
    const float zb = b ? b->transform().position().z : 0.0f;
    return za < zb;
  });
  hasObjectsSorted = true;
}

float TrackPiece::WorldZ() const { return transform().position().z; }

void TrackPiece::Deactivate() {
  for (auto& o : objects)
    if (o) o->Deactivate();
  randomizeHoldExcuseNumber = -1;
}

// Clearing the list keeps its capacity, so the room reserved in OnCreated serves the next use too.
void TrackPiece::RestoreHiddenObstacles() {
  for (auto& [obj, local] : hiddenObstacles)
    if (obj) obj->transform().setLocalPosition(local);
  hiddenObstacles.clear();
  randomizeHoldExcuseNumber = -1;
}

void TrackPiece::Hide(engine::SceneObject& obj) {
  if (obj.layer() == kHighPriorityTrackLayer) return;
  engine::Transform& t = obj.transform();
  // Only the first hide is remembered. Storing an already lowered obstacle again would record y
  // -1000 as its place, and restoring would leave it down there.
  const bool remembered = std::any_of(hiddenObstacles.begin(), hiddenObstacles.end(),
                                      [&](const auto& entry) { return entry.first.get() == &obj; });
  if (!remembered) hiddenObstacles.emplace_back(engine::Handle<engine::SceneObject>(&obj), t.localPosition());
  engine::Vector3 p = t.localPosition();
  p.y = kHiddenY;
  t.setLocalPosition(p);
}

// Searches downwards until it meets a FlagObject, then hides that object as a whole without
// visiting its children. The front is the near face of its collider, or its origin without one:
// with maxZ 100 a front at 95 is hidden, one at exactly 100 stays.
void TrackPiece::VisitForClearing(engine::SceneObject& obj, float maxZ) {
  if (!obj.GetComponent<FlagObject>()) {
    for (std::size_t i = 0; i < obj.childCount(); ++i) VisitForClearing(obj.child(i), maxZ);
    return;
  }
  const engine::Collider* collider = obj.GetComponent<engine::Collider>();
  const float frontZ = collider ? collider->bounds().Min().z : obj.transform().position().z;
  if (maxZ > frontZ) Hide(obj);
}

void TrackPiece::DeactivateObstacles(float maxZ) {
  for (std::size_t i = 0; i < object().childCount(); ++i) VisitForClearing(object().child(i), maxZ);
}

void TrackPiece::DeactivateObstacle(engine::Transform& target) { Hide(target.object()); }

// Compares characterZ with Z directly, so both it and the result are distances from the start of
// the piece.
float TrackPiece::GetLastCheckPoint(float characterZ) const {
  if (CheckPoints.empty()) return 0.0f;
  // Stopping at index 1 keeps the unsigned counter from wrapping below zero. The first checkpoint
  // is the fallback, also for a runner who has not reached it.
  for (std::size_t i = CheckPoints.size() - 1; i >= 1; --i)
    if (CheckPoints[i].Z <= characterZ) return CheckPoints[i].Z;
  return CheckPoints.front().Z;
}

// Takes a world z, unlike GetLastCheckPoint, and adds the piece's own z to each checkpoint.
// Without checkpoints the answer is -1, which is no lane.
int TrackPiece::GetLastCheckPoint_Number(float characterZ) const {
  if (CheckPoints.empty()) return -1;
  const float pieceZ = WorldZ();
  for (std::size_t i = CheckPoints.size() - 1; i >= 1; --i)
    if (pieceZ + CheckPoints[i].Z <= characterZ) return CheckPoints[i].TrackNumber;
  return CheckPoints.front().TrackNumber;
}

bool TrackPiece::CheckIfOnTrackPiece(float z) const {
  const float start = WorldZ();
  // The end is excluded, so a piece at 80 with length 40 holds 80 but not 120, where the next one
  // starts.
  return start <= z && z < start + zSize;
}
