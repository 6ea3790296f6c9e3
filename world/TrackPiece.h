// Track, obstacles and power-ups: one authored stretch of track: its length, laying window and
// weight, its checkpoints, and the clearing and restoring of its obstacles.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class TrackObject;

class TrackPiece : public engine::Component {
 public:
  struct TrackCheckPoint {
    int TrackNumber = 0;  // the lane, 0 to 2
    float Z = 0;          // from the start of the piece
  };

  // Tells every object OnDeactivate and forgets the piece's theme.
  void Deactivate();
  // Obstacles hidden during the piece's previous use return to their places.
  void RestoreHiddenObstacles();
  // Hides the obstacles that start before `maxZ`.
  void DeactivateObstacles(float maxZ);
  // Hides one obstacle (never one on layer 16).
  void DeactivateObstacle(engine::Transform& target);
  float GetLastCheckPoint(float characterZ) const;
  int GetLastCheckPoint_Number(float characterZ) const;
  bool CheckIfOnTrackPiece(float z) const;

  int RandomizeHoldExcuseNumber() const { return randomizeHoldExcuseNumber; }
  void RandomizeHoldExcuseNumber(int value) { randomizeHoldExcuseNumber = value; }
  // Jet-pack pieces have no laying position in their window; they close their registry.
  bool IsJetpackPiece() const { return zMaximum < 0 || zMinimum >= 1000000.0f; }
  // A world z at which this piece lies (y −1000 while parked).
  float WorldZ() const;

  // Objects in order of world z; destroyed ones read as none.
  const std::vector<engine::Handle<TrackObject>>& Objects() const { return objects; }
  // Sorts the objects by world z unless done already.
  void SortObjects();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Settings, set by the piece's builder.
  float zSize = 40;
  int probability = 1;
  float zMinimum = 0;
  bool zMaximumActive = false;
  float zMaximum = 0;
  std::vector<TrackCheckPoint> CheckPoints;
  bool isTutorial = false;
  bool isSpecial = false;
  int specialId = 0;
  bool isTrain = false;
  bool noRandom = false;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void VisitForClearing(engine::SceneObject& obj, float maxZ);
  void Hide(engine::SceneObject& obj);

  std::vector<engine::Handle<TrackObject>> objects;
  bool hasObjectsSorted = false;
  std::vector<std::pair<engine::Handle<engine::SceneObject>, engine::Vector3>> hiddenObstacles;
  int randomizeHoldExcuseNumber = -1;
};

// Layer 16: the high-priority track objects, switched on first and never cleared.
inline constexpr int kHighPriorityTrackLayer = 16;
