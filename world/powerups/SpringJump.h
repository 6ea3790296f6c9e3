// Track, obstacles and power-ups: the spring-shoe state: one long, high jump along the track with
// rows of coins on its arc and, when the pickup asks for it, a pickup waiting beyond the landing.
#pragma once

#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "profile/PropType.h"
#include "world/powerups/AirborneState.h"

class LineManager;
class SpringJumpCoinsManager;
class TrackObject;

class SpringJump : public AirborneState {
 public:
  // An authored curve over the jump fraction 0..1.
  struct MovementCurve {
    engine::AnimationCurve curve;
    float operator()(float t) const { return curve.Evaluate(t); }
  };
  // An object of the end pickup that can be chosen, weighed by its kind's spawn probability.
  struct pickupWeight {
    std::string pickupName;
    PropType type = PropType::_notset;
  };

  static SpringJump* Instance();

  // The jump; Game steps it once per frame while the spring shoes are its state.
  engine::Routine Begin() override;
  // Down ends the jump with a roll; left and right change lane; up does nothing.
  void HandleSwipe(SwipeDir swipeDir) override;
  bool PauseActiveModifiers() const override { return true; }
  void setWillShowPickup(bool show) { willShowPickup = show; }
  bool WillShowPickup() const { return willShowPickup; }

  // Hands back to running with the final vertical speed.
  void EndSpring();
  // A flight takes over: the jump ends without a hand-back.
  void Stop();
  // Keeps the rows and the end pickup until the runner is 100 past the jump's end.
  engine::Routine RemovePickups(float endPosition);
  // Shows every object of the end pickup again.
  void ResetPickup();
  void NotifyOnStart() { OnStart.Raise(); }
  void NotifyHangtime() { OnHangtime.Raise(); }
  void NotifyOnStop() { OnStop.Raise(); }

  engine::SceneObject* EndPickup() const { return chestInstance.get(); }
  const std::vector<engine::Handle<TrackObject>>& EndPickupObjects() const { return list; }
  const std::vector<engine::Handle<TrackObject>>& WeightedList() const { return weightedList; }

  void OnCreated() override;
  void OnDestroyed() override;

  engine::Handle<SpringJumpCoinsManager> coinsManager;
  float jumpHeight = 95;
  float jumpDistance = 800;
  // Height in units of jumpHeight: the runner's own arc, back on the ground at the jump's end.
  MovementCurve jumpCurve{engine::AnimationCurve{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}};
  // The camera's height blend and aim blend: into the jump's pose early, back out at the landing.
  MovementCurve cameraCurve{engine::AnimationCurve{{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}}};
  MovementCurve cameraAimFollowCurve{
      engine::AnimationCurve{{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}}};
  float topPosition = 0.5f;  // nothing reads it
  // Over this first share of the jump the runner blends from its start height onto the curve.
  float fadeInPosition = 0.1f;
  float hangtimePosition = 0.5f;
  // Jump height of the vertical speed the runner leaves the jump with.
  float finalJumpSpeed = 0;
  // Row slots along the jump; coin rows go only in slots above startRowPosition and below endRowPosition.
  int rows = 5;
  int startRowPosition = 1;
  int endRowPosition = 1;
  // Template of the end-pickup object; its instance is made once, when the state is created.
  std::string chestTemplate;
  std::vector<pickupWeight> weightList;

  engine::Event<> OnStart;
  engine::Event<> OnHangtime;
  engine::Event<> OnStop;

 private:
  void PlaceCoinRows(float startZ);
  void ShowEndPickup(float endZ);
  void HideEndPickup();
  // The menu stage: the end pickup hides, and a jump left unfinished lets go of the runner.
  void HandleOnStageMenu();

  engine::Handle<LineManager> lineManager;
  engine::Handle<engine::SceneObject> chestInstance;
  std::vector<engine::Handle<TrackObject>> list;
  bool reachedHangtime = false;
  std::vector<engine::Handle<TrackObject>> weightedList;
  bool willShowPickup = true;
};
