// Run core: the runner's events turned into run counters and bump reports.
#include "core/CharacterStats.h"

#include <string_view>

#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "engine/Log.h"

// Turns the runner's events into increments on the shared run counters and, for bumps into certain
// named colliders, into task reports. Enabling has to find the runner on the same object first,
// because it stores the stats pointer that the counting handlers use unchecked. The subscribed
// flag keeps a later enable from adding the handlers twice, and a failed search leaves it clear so
// the next enable tries again.
void CharacterStats::OnEnabled() {
  if (subscribed) return;
  Character* runner = GetComponent<Character>();
  if (!runner) {
    engine::Log::Error("CharacterStats: no Character on its object; the runner's actions are not counted", &object());
    return;
  }
  subscribed = true;
  stats = &GameStats::Instance();
  character.reset(runner);
  runner->OnChangeTrack.Add(this, &CharacterStats::OnChangeTrackDir);
  runner->OnJump.Add(this, &CharacterStats::OnJump);
  runner->OnRoll.Add(this, &CharacterStats::OnRoll);
  runner->OnPassedObstacle.Add(this, &CharacterStats::OnPassedObstacle);
  runner->OnJumpOverTrain.Add(this, &CharacterStats::OnJumpOverTrain);
  runner->OnStumble.Add(this, &CharacterStats::OnStumble);
}

void CharacterStats::OnChangeTrackDir(BasePlayer::OnChangeTrackDirection) { ++stats->trackChanges; }

void CharacterStats::OnJump() { stats->jumps = stats->jumps + 1; }

void CharacterStats::OnRoll() {
  stats->rolls = stats->rolls + 1;
  const Character* runner = character.get();
  // The total is already counted here, so a roll without a reachable runner is missing only from
  // the lane counters.
  if (!runner) return;
  switch (runner->TrackIndex()) {
    case 0: stats->rollsLeftTrack = stats->rollsLeftTrack + 1; break;
    case 1: stats->rollsCenterTrack = stats->rollsCenterTrack + 1; break;
    case 2: stats->rollsRightTrack = stats->rollsRightTrack + 1; break;
    default: break;
  }
}

void CharacterStats::OnPassedObstacle(Character::ObstacleType type) {
  switch (type) {
    case Character::ObstacleType::JumpHighBarrier:
    // Both barrier heights share one counter.
    case Character::ObstacleType::JumpBarrier: stats->jumpBarrier = stats->jumpBarrier + 1; break;
    case Character::ObstacleType::JumpTrain: stats->jumpsOverTrains = stats->jumpsOverTrains + 1; break;
    case Character::ObstacleType::RollBarrier: stats->dodgeBarrier = stats->dodgeBarrier + 1; break;
    case Character::ObstacleType::None: break;
  }
}

// Adds to the same counter as the JumpTrain obstacle case.
void CharacterStats::OnJumpOverTrain() { stats->jumpsOverTrains = stats->jumpsOverTrains + 1; }

void CharacterStats::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                               BasePlayer::StumbleVerticalHit, const std::string& colliderName) {
  const std::string_view name = colliderName;
  TaskTarget bump = TaskTarget::None;
  // Several names fold into one target: "powerbox" reports a bush bump, while "Bush" with a
  // capital matches nothing and reports nothing.
  if (name == "bush" || name == "powerbox")
    bump = TaskTarget::BumpBush;
  else if (name == "lightSignal")
    bump = TaskTarget::BumpLightSignal;
  else if (name == "blocker_standard" || name == "blocker_jump" || name == "blocker_roll")
    bump = TaskTarget::BumpBarrier;
  if (bump != TaskTarget::None) ProfileLink::PlayerDidThis(bump, 1, -1);
}
