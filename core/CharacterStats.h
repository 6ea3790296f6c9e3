// Run core: the runner's action statistics: jumps, rolls, lane changes, passed obstacles and bumps,
// turned into the run's counters and task reports.
#pragma once

#include <string>

#include "core/BasePlayer.h"
#include "core/Character.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class GameStats;

// Sits on the runner's object; subscribes to the runner once, when first enabled, and stays
// subscribed for the scene's life.
class CharacterStats : public engine::Component {
 public:
  void OnEnabled() override;

  void OnChangeTrackDir(BasePlayer::OnChangeTrackDirection direction);
  void OnJump();
  void OnRoll();
  void OnPassedObstacle(Character::ObstacleType type);
  void OnJumpOverTrain();
  // Only the name of the collider hit counts, compared exactly.
  void OnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                 BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);

  engine::Handle<Character> character;
  GameStats* stats = nullptr;

 private:
  bool subscribed = false;
};
