// Menus: the stage of the 3D runner models the menus show (character screen, board screen,
// celebrations, race result), one template posed per screen under three anchors.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "profile/Characters.h"
#include "profile/Helmets.h"
#include "world/powerups/Helmet.h"

class CharacterModel;

class UIModelController : public engine::Component {
 public:
  // Which menu a model is placed for: its anchor, its pose and what it does once placed.
  enum class ModelScreen : std::int32_t {
    Character = 0,
    EndlessGameOver = 1,
    RaceGameOver = 2,
    Helms = 3,
    CelebrationCharacterUnlock = 4,
    CelebrationHelmUnlock = 5,
    CelebrationHighScore = 6,
  };
  static constexpr int kRaceModelSlots = 3;
  using Clip = std::shared_ptr<engine::AnimationClip>;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The scene's controller: the cached one, else a search, repeated while none is found.
  static UIModelController* Instance();

  // ---- Placing models ----
  // The worker of every placing operation: a fresh model of `characterName` in outfit
  // `modelIndex`, posed for `screen`; none for an unknown screen or a template that is missing.
  engine::SceneObject* _ActivateModel(Characters::CharacterType characterName, int modelIndex, ModelScreen screen);
  // The character screen: the pair, made or re-dressed only when it is not the one shown.
  void ShowMenuCharacterModel(Characters::CharacterType charType, int themeIndex);
  void _ChangeCharacterModel(Characters::CharacterType characterName, int themeIndex);
  // The board screen: the profile's current character and outfit.
  void ActivateCurrentCharacterModel();
  // The board screen: the board on the current character, put on only when it is not the one shown.
  void ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, Helmet::HelmAbility helmAbility);
  void _ChangeHelmetMenuModel(Helmets::HelmType currentHelmShown, Helmet::HelmAbility helmAbility);
  void ChangeHelmetModelForCharacterModel(CharacterModel& Cmodel, Helmets::HelmType helmType,
                                          Helmet::HelmAbility ability);
  void ActivateGameOverModel();
  // A race result row's runner at `Pos`, a world position of the 2D UI camera's space. At most
  // kRaceModelSlots between clearings; one more is refused with a warning.
  void ActivateRaceGameOverModel(Characters::CharacterType type, int themeId, engine::Vector3 Pos);
  // Celebrations stand over the current screen's model without clearing it.
  engine::SceneObject* ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                  ModelScreen screen);
  void ActivateCelebrationHighScore();
  void ActivateCelebrationHelmUnlock(Helmets::HelmType helmType);

  // ---- Clearing ----
  // Destroys every model of the three anchors and ends what refers to them (brag loop, race slots).
  void ClearModels();
  // Destroys only the celebration models; the brag loop ends once its clip has played.
  void DeactivateCelebrationPopupModels();

  // ---- Animation control, asked for by the screen stack ----
  void StartHelmetMenuModelAnimation();
  void StopHelmetMenuModelAnimation();
  void UpdateMatchGameoverModelAnimation();
  void StopMatchGameoverModelAnimation();

  // ---- Anchors and queries ----
  engine::SceneObject* CharacterAnchor() const { return characterAnchor.get(); }
  engine::SceneObject* GameOverAnchor() const { return gameOverAnchor.get(); }
  engine::SceneObject* CelebrationPopupAnchor() const { return celebrationPopupAnchor.get(); }
  Characters::CharacterType currentCharacterModelShown() const { return _currentCharacterShownType; }
  int currentCThemeShownIndex() const { return _currentCThemeShownIndex; }
  Helmets::HelmType currentHelmetShown() const { return _currentHelmetShown; }
  Helmet::HelmAbility currentHelmetShownAbility() const { return _currentHelmetShownAbility; }
  CharacterModel* activeModel() const { return _cachedActiveModel.get(); }
  // The race result model of a slot in placing order; none for an empty or out-of-range slot.
  CharacterModel* raceModel(int slot) const;
  int raceModelCount() const { return raceModelNum; }
  bool isBragLoopRunning() const { return _bragLoop.IsRunning(); }
  // Brag loops alive on the controller; never more than one.
  int bragLoopCount() const { return bragLoops_; }
  // The brag clip playing now, or the empty text.
  const std::string& currentBragClip() const;

  // ---- Selections nothing in the menus calls ----
  void SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex);
  void SelectThemeForCurrentCharacterModel(int themeIndex);
  void SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm);

  void OnCreated() override;
  void OnDestroyed() override;

  // ---- Scene settings ----
  engine::Handle<engine::SceneObject> characterAnchor;
  engine::Handle<engine::SceneObject> gameOverAnchor;
  engine::Handle<engine::SceneObject> celebrationPopupAnchor;
  // The runner model template; its root carries a CharacterModel.
  std::string ModelPrefab;
  std::vector<Clip> highScoreClips;
  Clip raceIdleClip;
  Clip raceConculationClip;

  // ---- Run-time state ----
  engine::Handle<CharacterModel> _cachedActiveModel;
  std::array<engine::Handle<CharacterModel>, kRaceModelSlots> _cachedRaceGameoverModel;
  int raceModelNum = 0;
  Characters::CharacterType _currentCharacterShownType = Characters::CharacterType::vunto;
  int _currentCThemeShownIndex = 0;
  Helmets::HelmType _currentHelmetShown = Helmets::HelmType::notset;
  Helmet::HelmAbility _currentHelmetShownAbility = Helmet::HelmAbility::None;
  Helmets::HelmType currentCelebrateHelmType = Helmets::HelmType::notset;
  engine::Vector3 modelPos{0, 0, 0};
  bool isShownInCelebrate = false;
  bool isShownInRaceGameover = false;
  bool isAnimationPlaying = true;

 private:
  struct Pose {
    engine::SceneObject* anchor = nullptr;
    engine::Vector3 position, scale, rotation;
    bool worldPosition = false;
  };
  // The anchor and pose of a screen; false for a value outside ModelScreen.
  bool PoseFor(ModelScreen screen, Pose& pose) const;
  void AfterPlacing(CharacterModel& model, ModelScreen screen);
  void PlaceRaceModel(CharacterModel& model);
  // The race result clips on a runner: the winner concludes, then idles; the others idle.
  void PlayRaceClips(engine::Animation& player, bool winner) const;
  // The character's record, with an error when the table has none.
  const Characters::Model* CharacterRecord(Characters::CharacterType type) const;
  void StartBragLoop(CharacterModel& model);
  void EndBragLoop();
  // The brag clip to play after `last`: any other set clip; the only one again; none without clips.
  const Clip* NextBragClip(const engine::AnimationClip* last);
  engine::Routine BragLoop(engine::Handle<engine::Animation> player);
  static void DestroyChildren(engine::SceneObject* anchor);
  void FillHooks();

  engine::RoutineHandle _bragLoop;
  const engine::AnimationClip* _bragClip = nullptr;
  int bragLoops_ = 0;
  // The brag order has a generator of its own, so the menus do not shift the run's random numbers.
  engine::Prng bragRandom_{kBragSeed};
  static constexpr std::uint64_t kBragSeed = 0x6b2a9c31;
};
