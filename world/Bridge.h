// Track, obstacles and power-ups: rewrites a piece's checkpoint lanes from its bridge markers once
// the bridge variant of a laying has been chosen (tutorial checkpoints follow the chosen bridge).
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "world/TrackPiece.h"

class Bridge : public engine::Component {
 public:
  struct CheckPointList {
    std::vector<engine::Handle<engine::SceneObject>> muiqaos;  // one marker per checkpoint
    std::vector<TrackPiece::TrackCheckPoint> checkPoints;
  };

  // Called by the track after the objects of a newly laid piece have heard OnActivate.
  void Reset();
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::vector<engine::Handle<engine::SceneObject>> bridges;
  bool isSingle = false;
  std::vector<CheckPointList> checkPoints;

  // The lane of a marker at world x: floor(x / 20) + 1, held to the lanes 0 to 2 (reported).
  static int LaneOf(float worldX);

 protected:
  void OnCreated() override;

 private:
  engine::Handle<TrackPiece> tp;
};
