// Run core: the player's runner: its contact and crash decisions, stumbles, the piece under it,
// checkpoints and revive placement, the dying fall, race speed-ups and sprint, the glance back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BasePlayer.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "world/TrackPiece.h"

class CharacterCamera;
class Helmet;
class IPickup;
class PickupParticles;
class Revive;
class Running;
class TriggerRelay;

namespace engine {
class ParticleSystem;
}

class Character : public BasePlayer {
 public:
  enum class ObstacleType { JumpHighBarrier = 0, JumpTrain = 1, RollBarrier = 2, JumpBarrier = 3, None = 4 };

  using OnHitByTrainDelegate = std::function<void()>;
  using OnFallIntoWaterDelegate = std::function<void()>;
  using OnJumpIfHitByTrainDelegate = std::function<void()>;
  using OnJumpOverTrainDelegate = std::function<void()>;
  using OnPassedObstacleDelegate = std::function<void(ObstacleType type)>;
  using OnRollGuardDelegate = std::function<void()>;
  using OnTutorialMoveBackToCheckPointDelegate = std::function<void(float duration)>;
  using OnTutorialStartFromCheckPointDelegate = std::function<void()>;
  using OnSpeedUpStartDelegate = std::function<void()>;
  using OnSpeedUpEndDelegate = std::function<void()>;
  using OnSprintStartDelegate = std::function<void()>;
  using OnSprintEndDelegate = std::function<void()>;
  using OnBackRunDelegate = std::function<void()>;
  using OnEndStumbleDelegate = std::function<void()>;

  static Character* Instance();
  static ObstacleType ObstacleTypeByTag(std::string_view tag);
  // The height band a pickup is taken in: 2 at the jet-pack height (70 up), 1 on the ground (0 up
  // to 70), 0 below it. A runner set down on the ground by the physics may stand a hair under 0;
  // heights that close to a boundary count as on it.
  static int HeightBand(float y);

  void Initialize() override;
  void OnCharacterColliderEnter(engine::Collider& collider) override;
  void OnCharacterColliderExit(engine::Collider& collider) override;
  void Restart() override;
  void ChangeTrack(int movement, float duration) override;
  engine::Routine ChangeTrackCoroutine(int move, float duration) override;
  void Jump() override;
  using BasePlayer::Jump;
  void Roll() override;
  using BasePlayer::Roll;
  void ApplyGravity() override;
  void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                     const std::string& colliderName) override;
  void NotifyOnLanding() override;
  // The race halo: the base halo, the speed ramp from the race speed and the obstacle hidden.
  void HandleOnHalo(engine::Transform* collider) override;
  bool isStairing() const override;

  // Crash reports.
  void NotifyCriticalHit();
  void HitByTrainSequence();
  void FallIntoWater();
  // Lets a pickup collect itself; none is ignored.
  void NotifyPickup(IPickup* pickup);

  void StartStumble();
  void StopStumble();
  engine::Routine StumbleDecay();
  void HandleEndStumble() { OnEndStumble.Raise(); }
  // Finds and stores the laid piece under the runner.
  void CalcOnTrackPiece();
  void ChangeOnTrackPiece(TrackPiece* piece);

  // Tutorial: slides the runner back to the last checkpoint over zoomTime, then runs on.
  void SetBackToCheckPoint(float zoomTime);
  engine::Routine MoveCharacterToPosition(float newX, float newZ, float time);
  engine::Routine MoveCharacterToPosition();
  // In the lane of the last checkpoint passed on the current piece, 15 up; nothing without one.
  void MoveCharacterToRevivePosition();
  void SetCharacterToEndX();
  // One frame of the dying fall: down only.
  void MoveWithGravity();
  void OnJumpFromWater();
  void HandleRevive();

  // Race speed-ups and sprint.
  void HandleSpeedupStart();
  void HandleSpeedupEnd();
  void HandleSprintStart();
  void HandleSprintEnd();
  void HandleBackRun();

  void ForceLeaveOmbrel();
  void ResetOneway();

  bool IsInsideOmbrel() const { return isInsideOmbrel; }
  bool IsInsideUnderpass() const { return isInsideUnderpass; }
  bool IsStumbling() const { return isStumbling; }
  void setIsStumbling(bool stumbling) { isStumbling = stumbling; }
  // Above the height of a train roof.
  bool IsAboveGround() const;
  bool IsRunningOnGround() const;
  TrackPiece* OnTrackPiece() const;
  void OnTrackPiece(TrackPiece* piece) { onTrackPiece.reset(piece); }

  void NotifyOnHitByTrain() { OnHitByTrain.Raise(); }
  void NotifyOnFallIntoWater() { OnFallIntoWater.Raise(); }
  void NotifyOnJumpIfHitByTrain() { OnJumpIfHitByTrain.Raise(); }
  void NotifyOnJumpOverTrain() { OnJumpOverTrain.Raise(); }
  void NotifyOnTutorialMoveBackToCheckPoint(float duration) { OnTutorialMoveBackToCheckPoint.Raise(duration); }
  void NotifyOnTutorialStartFromCheckPoint() { OnTutorialStartFromCheckPoint.Raise(); }
  void NotifyOnSpeedupStart() { OnSpeedUpStart.Raise(); }
  void NotifyOnSpeedupEnd() { OnSpeedUpEnd.Raise(); }
  void NotifyOnSprintStart() { OnSprintStart.Raise(); }
  void NotifyOnSprintEnd() { OnSprintEnd.Raise(); }

  void OnFrame() override;
  void OnDisabled() override;

  engine::Handle<TriggerRelay> coinMagnetCollider;
  engine::Handle<TriggerRelay> coinMagnetLongCollider;
  engine::Handle<engine::ParticleSystem> helmetCrashParticleSystem;
  float backRunInterval = 15;
  float backRunStartTime = 10;
  float backRunSameLaneTime = 5;
  float nextTimeCanBackRun = 0;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<Helmet> helmet;
  engine::Handle<Running> running;
  float ombrelMaxY = 0;
  float stumbleDecayTime = 5;
  float sameLaneTimeStamp = 0;
  bool isInsideOmbrel = false;
  bool isInsideUnderpass = false;
  bool isInOneway = false;
  bool isStumbling = false;
  std::string lastHitTag;
  int lastObstacleTriggerTrackIndex = 0;
  ObstacleType lastObstacleTriggerType = ObstacleType::JumpHighBarrier;
  engine::Handle<Revive> revive;
  bool startedJumpFromGround = false;
  // The section triggers the runner is inside; a few at most, kept in reserved room so that
  // entering and leaving sections allocates nothing.
  std::vector<const engine::Collider*> ombrelColliders, underpassColliders, onewayColliders;
  bool trainJump = false;
  float trainJumpSampleLength = 10;
  float trainJumpSampleZ = 0;
  int onewayId = -1;
  // The runner's pickup feedback, handed to every pickup it collects; none until the scene has one.
  engine::Handle<PickupParticles> CharacterPickupParticleSystem;

  engine::Event<> OnHitByTrain;
  engine::Event<> OnFallIntoWater;
  engine::Event<> OnJumpIfHitByTrain;
  engine::Event<> OnJumpOverTrain;
  engine::Event<ObstacleType> OnPassedObstacle;
  engine::Event<> OnRollGuard;
  engine::Event<float> OnTutorialMoveBackToCheckPoint;
  engine::Event<> OnTutorialStartFromCheckPoint;
  engine::Event<> OnSpeedUpStart;
  engine::Event<> OnSpeedUpEnd;
  engine::Event<> OnSprintStart;
  engine::Event<> OnSprintEnd;
  engine::Event<> OnBackRun;
  engine::Event<> OnEndStumble;

 private:
  // The contact rules, in the order the entry handler tries them.
  void RaceContact(engine::Collider& collider);
  bool EnterSection(engine::Collider& collider, bool flying);
  void TriggerContact(engine::Collider& collider);
  void CrashDecision(engine::Collider& collider);
  void SampleTrainJump();
  // The lane state of a change that was cut short, settled in the lane it was moving to.
  void SettleLane();
  // The lane whose centre lies nearest a world x.
  int LaneNearestTo(float worldX) const;
  int LayerDefault() const;
  int LayerHitBounceOnly() const;
  int LayerKeepOnHelmet() const;
  void RemoveOwnSubscriptions();
  bool BoardActive() const;

  engine::Handle<TrackPiece> onTrackPiece;
};
