// Track, obstacles and power-ups: the hover board, one per scene. The player starts it at will; it
// carries the runner for its time, absorbs a crash by breaking, and then cools down.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ActiveProp.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "presentation/AudioClipInfo.h"
#include "profile/Helmets.h"
#include "world/powerups/CharacterAttachment.h"

class Character;
class CharacterModel;
class Coin;
class Game;
class Glow;
class LongMagnet;
class Track;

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

  // One board the scene offers: its kind, its model's template path and its ability.
  struct HelmetSelection {
    struct CustomSet {
      HelmAbility ability = HelmAbility::None;
      // With the magnet ability, whether the board really runs the coin magnet.
      bool useMagent = true;
    };
    Helmets::HelmType helmType = Helmets::HelmType::notset;
    std::string helmetTemplate;
    CustomSet customSet;
  };

  static Helmet* Instance();

  engine::Routine Begain() override;
  // A flight hides the board; its time stands still meanwhile, so the effect just waits.
  void Pause() override;
  void Reset() override;
  void Continue() override;
  bool ShouldPauseInFlypack() const override { return true; }

  // Steps of the board's effect.
  void Prepare();
  void End();
  void DontStopUntil();
  void IfExplose();
  void PlayCrashSound();

  HelmAbility SetupAbility(engine::SceneObject* helm);
  void ResetAbility();
  // The equipped board's set, or none.
  const HelmetSelection::CustomSet* GetCustomSet(Helmets::HelmType type) const;
  // The template path of the equipped board's model; empty when the scene offers no such board.
  const std::string& GetHelmet() const;
  Helmets::HelmType GetCurrentEquippedHelmet() const;

  // Ready: not active, not cooling down, allowed.
  void ResetHelmetFlags() {
    isActive = false;
    isInCooldown = false;
    isAllowed = true;
  }
  // No board sets these flags, so both answer false.
  bool IsHighSpeedHelm() const { return isHighSpeedHelm; }
  bool IsSpeedHelm() const { return isSpeedHelm; }
  bool IsDoubleJump() const { return isDoubleJump; }
  bool IsGlider() const { return isGlider; }
  bool IsJumper() const { return isJumper; }
  bool IsLowrider() const { return isLowrider; }
  bool IsTeleporter() const { return isTeleporter; }
  bool IsVanity() const { return isVanity; }
  bool IsVTol() const { return isVTol; }

  // A copy of the coin magnet's handler and pull that takes coins without counting them for the
  // magnet; nothing subscribes it.
  void CoinTriggerHit(engine::Collider& collider);
  engine::Routine Pull(engine::Handle<Coin> coin, engine::Handle<Glow> glow);
  void _OnEndHelmet() { OnEndHelmet.Raise(); }

  // The running board's model; none between boards.
  engine::SceneObject* Helm() const { return helm.get(); }

  void OnCreated() override;

  std::vector<HelmetSelection> HelmetSelector;
  AudioClipInfo powerDownSound;
  // Travelled after a crash before the runner is on its own again, times the normalized speed.
  float slowMotionDistance = 90;
  float slowDownToScale = 0.3f;
  // Seconds from the crash to the clearing of the track; the cool-down is this plus 5 s.
  float WaitForParticlesDelay = 0;
  // Cleared of obstacles ahead of the runner after a crash, times the normalized speed.
  float RemoveObstaclesDistance = 250;
  bool isActive = false;
  bool isInCooldown = false;
  bool isAllowed = true;
  AudioClipInfo CrashSound;
  AudioClipInfo StartSound;
  std::shared_ptr<ActiveProp> Powerup;
  float pullSpeed = 150;
  std::map<Helmets::HelmType, HelmetSelection::CustomSet> HelmtypeCustomSets;
  engine::Handle<Character> character;
  engine::Handle<CharacterModel> characterModel;
  engine::Handle<engine::SceneObject> helmetRoot;
  std::map<Helmets::HelmType, std::string> helmetThatMatchHelmType;
  bool isMagent = false;
  engine::Handle<LongMagnet> longMagnet;
  engine::Handle<Track> track;
  engine::Handle<Game> game;

  engine::Event<engine::SceneObject*, HelmAbility> OnSwitchToHelmet;
  engine::Event<> OnStartHelmet;
  engine::Event<> OnEndHelmet;
  engine::Event<> OnRun;
  engine::Event<> OnJump;
  engine::Event<> OnJumpFromWater;

 private:
  // The board selection by kind; a kind given twice is a set-up error, and what follows it is left out.
  void BuildSelection();
  // Takes the runner's current model and its board bone.
  void CacheRunner();
  void ShowHelmetRoot(bool visible);
  void ShowCrashParticles(bool visible);
  // The crash ending after the break: the wait, the cleared track, the lift back into a lane and
  // the slow travel.
  engine::Routine CrashEnding();
  void DestroyHelm();
  // The runner leaves the board in the air: out of the water when the last fatal hit was a fall
  // into it.
  void RaiseJump();

  engine::Handle<engine::SceneObject> helm;
  bool isDoubleJump = false;
  bool isGlider = false;
  bool isHighSpeedHelm = false;
  bool isJumper = false;
  bool isLowrider = false;
  bool isSpeedHelm = false;
  bool isTeleporter = false;
  bool isVanity = false;
  bool isVTol = false;
};
