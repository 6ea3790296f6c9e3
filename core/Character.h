// Run core: the player's runner: its rules beside the base runner's, stumbles, the piece under it
// and the dying fall. The contact and crash decisions come with the collision issue.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/BasePlayer.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "world/TrackPiece.h"

class CharacterCamera;
class Helmet;
class Running;

class Character : public BasePlayer {
 public:
  enum class ObstacleType { JumpHighBarrier = 0, JumpTrain = 1, RollBarrier = 2, JumpBarrier = 3, None = 4 };

  using OnHitByTrainDelegate = std::function<void()>;
  using OnFallIntoWaterDelegate = std::function<void()>;
  using OnJumpIfHitByTrainDelegate = std::function<void()>;
  using OnJumpOverTrainDelegate = std::function<void()>;
  using OnPassedObstacleDelegate = std::function<void(ObstacleType type)>;
  using OnEndStumbleDelegate = std::function<void()>;

  static Character* Instance();
  static ObstacleType ObstacleTypeByTag(std::string_view tag);

  void Initialize() override;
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
  bool isStairing() const override;

  void StartStumble();
  void StopStumble();
  engine::Routine StumbleDecay();
  // Finds and stores the laid piece under the runner.
  void CalcOnTrackPiece();
  void ChangeOnTrackPiece(TrackPiece* piece);
  // One frame of the dying fall: down only.
  void MoveWithGravity();
  void SetCharacterToEndX();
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

  void OnFrame() override;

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
  bool startedJumpFromGround = false;
  std::set<const engine::Collider*> ombrelColliders, underpassColliders, onewayColliders;
  bool trainJump = false;
  float trainJumpSampleLength = 10;
  float trainJumpSampleZ = 0;
  int onewayId = -1;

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
  void HandleBackRun();

  engine::Handle<TrackPiece> onTrackPiece;
};
