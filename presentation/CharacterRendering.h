// Presentation: the player's runner renderer: the power-up clip sets (jet pack, spring shoes,
// board), stumbles by kind and side, train hits, the intro turn, revive and the runner's effects.
#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Handle.h"
#include "presentation/HelmetRendering.h"
#include "presentation/RacePlayerRendering.h"
#include "world/powerups/Helmet.h"

class Character;
class CharacterCamera;
class CharacterRenderingEffects;
class Flypack;
class Revive;
class SpringJump;

class CharacterRendering : public RacePlayerRendering {
 public:
  struct JetpackClips {
    ClipList run, dodgeLeft, dodgeRight;
  };
  struct PogostickClips {
    ClipList run, hangtime, dodgeLeft, dodgeRight;
  };

  static CharacterRendering* Instance();
  ~CharacterRendering() override;

  ::CharacterModel* CharacterModel() const { return characterModel.get(); }
  ::CharacterModel* Model() const { return characterModel.get(); }

  void InitializeAnimations() override;
  void Initialize() override;
  void OnHaloStart(engine::SceneObject* collider) override;
  void OnHaloEnd() override;
  void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) override;
  void OnHangtime() override;
  void OnJump() override;
  void OnLanding(engine::Transform& runner) override;
  engine::Routine OnRollPlayAnimation() override;
  void OnRun() override;
  void OnIntroRun() override;

  // Clip-set switches and the ends of the power-ups.
  void OnSwitchToRunning();
  void OnSwitchToFlypack(bool headstart);
  void FlypackOnStop();
  void SpringJumpOnStart();
  void SpringJumpOnHangtime();
  void SpringJumpOnStop();
  void OnSwitchToHelmet(engine::SceneObject* helmetModel, Helmet::HelmAbility ability);
  void ToggleCustomHelmet(engine::SceneObject* helmetModel, Helmet::HelmAbility ability);
  // The board's clip for a runner clip: the same name when the board has it, else its default.
  const std::string& GetHelmetAnimationName(const std::string& name) const;

  void OnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit horizontal,
                 BasePlayer::StumbleVerticalHit vertical, const std::string& colliderName);
  void OnEndStumble();
  void OnHitByTrain();
  void OnFallIntoWater();
  void OnBackRun();
  void OnRevive();
  void OnStageMenuSequence();
  void IsInGame_OnChange(bool inGame);
  void HandleOnHeadstart();
  void OnSpeedupStart();
  void OnSpeedupEnd();
  void OnSprintStart();
  void OnSprintEnd();
  void OnTutorialMoveBackToCheckPoint(float duration);
  void OnTutorialStartFromCheckPoint();
  void OnCatchPlayer(const std::string& clipName, float catchUpTime, float waitTime);
  void InitializeCharacterRenderingEffects();

  JetpackClips jetpackAnimations;
  PogostickClips pogostickClips;
  // The runner effects' template path.
  std::string characterRenderingEffectsPrefab;
  engine::Handle<Character> character;
  // The catch-up clip's state, by name; empty when none was taken.
  std::string caught;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<CharacterRenderingEffects> characterRenderingEffects;
  engine::Handle<engine::SceneObject> currentHelmet;
  Helmet::HelmAbility currentHelmetAbility = Helmet::HelmAbility::None;
  HelmetRendering::AbilityAnimationList defaultHelmetAnimationList;
  engine::Handle<HelmetRendering> defaultHelmetRendering;
  std::string hangtimeAnimation;
  engine::Handle<Helmet> helmet;
  engine::Handle<engine::Animation> helmetAnimation;
  engine::Handle<HelmetRendering> helmetRendering;
  engine::Handle<Flypack> flypack;
  engine::Handle<SpringJump> springJump;
  engine::Handle<Revive> revive;

 private:
  enum class BoardCall { CrossFade, CrossFadeQueued, Play };
  // The same call on the board's player with the board's clip name, when the board has a player.
  void BoardFollows(BoardCall call, const std::string& runnerClip, float fade = 0.3f);
  bool BoardActive() const;
  bool FlypackActive() const;
  bool SpringJumpActive() const;
  // Rewrites a table entry from a template list; an empty list keeps the entry.
  void Replace(Animations::Names& entry, const ClipList& clips);
  // The jet pack's and the spring shoes' names into the table.
  void OnSwitchToFlypackNames();
  void SpringJumpNames();
  void ShowFlypackMeshes(bool visible);
  // The default board's renderer, from the first board the board power-up offers.
  void TakeDefaultHelmetRendering();
  void Subscribe(bool add);
  engine::Routine MoveToTrainHit(engine::Vector3 from, engine::Vector3 to);
  engine::Routine RaiseCaughtWeight(float catchUpTime);

  bool subscribed_ = false;
  bool reportedNoBoardRendering_ = false;
  bool reportedNoEffects_ = false;
};
