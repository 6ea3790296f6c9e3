// Track, obstacles and power-ups: the jet-pack state: a take-off to the flight height, a cruise over
// the jet-pack section along a coin trail, and the hand-back to running; it also flies the headstart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ActiveProp.h"
#include "engine/AnimationCurve.h"
#include "engine/Event.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "profile/PropType.h"
#include "world/powerups/AirborneState.h"

class InAirCoinsManager;
class TrackObject;

class Flypack : public AirborneState {
 public:
  static Flypack* Instance();

  // The flight; Game steps it once per frame while the jet pack is its state.
  engine::Routine Begin() override;
  // Left and right change lane in the air; up and down do nothing.
  void HandleSwipe(SwipeDir swipeDir) override { ChangeLane(swipeDir); }
  bool PauseActiveModifiers() const override { return true; }

  // The track has laid a jet-pack piece at world z: a headstart's pickup rows move before it.
  void PlacePickups(float z);
  // Hides the three headstart pickup rows.
  void ResetPickups();
  // The headstart's field-of-view tweens, run on this component.
  void SetFOV();
  void RevertFOV();
  engine::Routine ResetFOV(float fov_start, float fov_end);
  void NotifyOnStart(bool isHeadStart) { OnStart.Raise(isHeadStart); }
  void NotifyOnStop() { OnStop.Raise(); }

  const std::vector<engine::Handle<engine::SceneObject>>& TurboHeadstartPickups() const { return turboHeadstartPickups; }
  float ExtendedFlyDuration() const { return extendedFlyDuration; }
  float FlyAheadDistance() const { return flyAheadDistance; }
  float FlypackDistance() const { return flypackDistance; }
  float FlypackSpeed() const { return flypackSpeed; }
  float HeadStartDistance() const { return headStartDistance; }
  float HeadStartSpeed() const { return headStartSpeed; }

  void OnCreated() override;
  void OnDestroyed() override;

  float cameraOffsetSmoothDuration = 1;  // nothing reads it
  float ySmoothDuration = 0.5f;          // no effect on the flight
  // Factor on the level speed for a pickup's flight.
  float speedup = 2;
  float flyHeight = 105;
  // A take-off inside the underground section breaks through its ceiling above this height.
  float hitCeilingZPosition = 10;
  engine::Handle<engine::ParticleSystem> ceilingBrickExpolsion;
  // From the end of the take-off to the first trail coin; the trail is as much shorter.
  float coinOffset = 200;
  float flyAheadDuration = 1.5f;
  // The cruise ends this far (times the normalized speed) before the landing piece.
  float stopBeforeLandingChunkDistance = 50;
  // The current or next flight is a headstart.
  bool headStart = false;
  // Template of one row of headstart pickups, one variant per piece object; empty makes no rows.
  std::string TurboHeadstartPickupTemplate;
  PropType powerType = PropType::flypack;
  // The flight's timer record; counted down by the run statistics, it does not end the flight.
  std::shared_ptr<ActiveProp> Powerup;
  // The camera's blend into the flight pose over the take-off (fraction in, share out).
  engine::AnimationCurve flyAhead = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Handle<InAirCoinsManager> coinsManager;
  float megaHeadstartFOV = 10;
  // Seconds of a field-of-view tween.
  float trasitionTime = 1;

  engine::Event<bool> OnStart;
  engine::Event<> OnStop;
  engine::Event<> OnActivateTurboHeadstart;  // nothing subscribes
  // Raised in every step of the last 10 % and 20 % of a cruise.
  engine::Event<> OnDeactivateTurboHeadstart;
  engine::Event<> OnHidTurboHeadstartButtons;

 private:
  // Flight time and speed, the jet-pack section and the coin trail.
  void PlanFlight(const Parts& parts);
  void BreakCeiling();
  void EndFlight(const Parts& parts);
  // A flight dropped unfinished (the menu stage) lets go of the runner and the camera.
  void HandleOnStageMenuSequence();
  void SetFieldOfView(float value) const;
  float CameraAspect() const;
  float RunningFOV() const;

  float extendedFlyDuration = 0;
  float flyAheadDistance = 0;
  float headStartDistance = 0;
  float headStartSpeed = 0;
  float flypackDistance = 0;
  float flypackSpeed = 0;
  // Per headstart pickup row, its piece objects.
  std::vector<std::vector<engine::Handle<TrackObject>>> pickupLists;
  float startTime = 0;
  std::vector<engine::Handle<engine::SceneObject>> turboHeadstartPickups;
  bool ceilingBroken = false;
};
