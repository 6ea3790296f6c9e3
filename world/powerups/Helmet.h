// Track, obstacles and power-ups: the hover-board power-up, one per scene. Its flags, events and
// abilities stand here; the ride, the crash ending and the cool-down come with the board issue.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "world/powerups/CharacterAttachment.h"

class Helmet : public CharacterAttachment {
 public:
  // Only Magent has behaviour; the others name boards for the screens.
  enum class HelmAbility : std::int32_t {
    None = 0,
    Magent = 1,
    Jumper = 2,
    Lowrider = 3,
    HighSpeed = 4,
    Speed = 5,
    DoubleJump = 6,
    Glider = 7,
    Teleport = 8,
    Vanity = 9,
  };

  static const engine::EnumTable<HelmAbility>& HelmAbilityNames() {
    static const engine::EnumTable<HelmAbility> names{
        {HelmAbility::None, "None"},         {HelmAbility::Magent, "Magent"},
        {HelmAbility::Jumper, "Jumper"},     {HelmAbility::Lowrider, "Lowrider"},
        {HelmAbility::HighSpeed, "HighSpeed"}, {HelmAbility::Speed, "Speed"},
        {HelmAbility::DoubleJump, "DoubleJump"}, {HelmAbility::Glider, "Glider"},
        {HelmAbility::Teleport, "Teleport"}, {HelmAbility::Vanity, "Vanity"},
    };
    return names;
  }

  static Helmet* Instance();

  bool ShouldPauseInFlypack() const override { return true; }
  // Ready: not active, not cooling down, allowed.
  void ResetHelmetFlags() {
    isActive = false;
    isInCooldown = false;
    isAllowed = true;
  }
  bool IsHighSpeedHelm() const { return false; }
  bool IsSpeedHelm() const { return false; }
  // The template path of the equipped board; none until the board issue.
  std::string GetHelmet() const { return {}; }

  bool isActive = false;
  bool isInCooldown = false;
  bool isAllowed = true;
  float WaitForParticlesDelay = 0;

  engine::Event<engine::SceneObject*, HelmAbility> OnSwitchToHelmet;
  engine::Event<> OnStartHelmet;
  engine::Event<> OnEndHelmet;
  engine::Event<> OnRun;
  engine::Event<> OnJump;
  engine::Event<> OnJumpFromWater;
};
