// Track, obstacles and power-ups: a train that comes toward the runner, along the track or across
// it, so that it reaches its anchor when the runner does; it may brake and stand short of it, and
// it carries a looping pass sound that follows the game's pause, crash and revive.
#pragma once

#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "world/BaseO.h"

class Game;

class MovingTrain : public BaseO {
 public:
  enum class Type { AcrossFromLeft = 0, AcrossFromRight = 1, Alongwith = 2 };

  void Init();
  void OnActivate() override;
  void OnDeactivate() override;
  void HandleOnPauseChange(bool pause);
  // A crash pauses the pass sound of every active train; a revive resumes them.
  static void ActivateAutoPilot();
  static void DeactivateAutoPilot();
  static const std::vector<engine::Handle<MovingTrain>>& ActiveTrains();

  engine::Transform* Train() const { return train.get() ? &train->transform() : nullptr; }
  engine::AudioSource* PassSource() const { return trainPassSource.get(); }
  bool HasStopped() const { return hasStopped; }
  float CurSpeed() const { return curSpeed; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  static constexpr float autoPilotActivationDistance = 200;

  Type type = Type::Alongwith;
  int halfLengthOfEachSection = 30;
  bool willStop = false;
  int distanceWhenStop = 0;
  float speed = 1;
  int trainCount = 1;
  std::shared_ptr<engine::AudioClip> trianPassClip;
  engine::Handle<engine::SceneObject> childFollow;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  // Anchor z minus runner z; false while no runner is known yet.
  bool DistanceToRunner(float& d) const;
  void Unsubscribe();

  engine::Handle<Game> game;
  bool hasStopped = false;
  bool isInitialized = false;
  bool isPaused = false;
  bool startSound = false;
  float curSpeed = 0;
  engine::Handle<engine::SceneObject> train;
  engine::Handle<engine::BoxCollider> trainCollider;
  engine::Handle<engine::AudioSource> trainPassSource;
  bool autoPilot = false;
  engine::Event<bool>::Token pauseToken = 0;
};
