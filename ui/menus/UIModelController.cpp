// Menus: placing, re-dressing and clearing the menu runner models, their board previews, the
// race result poses and the high-score brag loop.
#include "ui/menus/UIModelController.h"

#include "core/Game.h"
#include "core/SceneInstance.h"
#include "core/util/Utility.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRendering.h"
#include "presentation/HelmetModelPreviewFactory.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/RaceGameOverCell.h"

namespace {

// Places and dresses the runner models seen in the menus. Placing goes through _ActivateModel,
// which clears earlier models unless a celebration or race flag is set, takes anchor and pose from
// PoseFor, instantiates the template and ends in AfterPlacing. The character and board screens
// then change _cachedActiveModel in place while it lives, whereas the race result fills numbered
// slots. ClearModels resets caches, flags and objects together. The high-score celebration adds a
// routine that plays one random clip after another.
SceneInstance<UIModelController> instance;

// currentBragClip returns a reference, so its answer for no clip has to be an object that outlives
// the call.
const std::string kNoClip;

Characters::CharacterType ProfileCharacter() {
  return static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
}

int ProfileOutfit() { return GameDataInfo::Instance().currentThemeIndex(); }

void AddClipWhenMissing(engine::Animation& player, const UIModelController::Clip& clip) {
  // Clips are matched by name, so a model that is set up again does not collect the same clip
  // twice.
  if (clip && !player.HasClip(clip->name())) player.AddClip(clip);
}

}  // namespace

UIModelController* UIModelController::Instance() { return instance.Get(); }

void UIModelController::OnCreated() {
  instance.Set(this);
  FillHooks();
}

void UIModelController::OnDestroyed() {
  // The routine works on this object's members, so it is stopped before they go.
  EndBragLoop();
  // Only the registered controller clears the entry; one that has already been replaced must not
  // unregister its successor.
  if (instance.Cached() == this) instance.Set(nullptr);
}

// The screen stack and the race result reach the controller by hooks, since neither may know the
// menus. The hooks look the controller up, so a destroyed one leaves nothing dangling.
void UIModelController::FillHooks() {
  UIScreenController::MenuModelHooks& stack = UIScreenController::menuModelHooks();
  // Switches the character and game-over anchors only; the celebration anchor keeps its state.
  stack.SetAnchorsActive = [](bool active) {
    if (UIModelController* models = Instance()) {
      if (engine::SceneObject* anchor = models->CharacterAnchor()) anchor->SetActive(active);
      if (engine::SceneObject* anchor = models->GameOverAnchor()) anchor->SetActive(active);
    }
  };
  stack.StopMatchGameoverModelAnimation = [] {
    if (UIModelController* models = Instance()) models->StopMatchGameoverModelAnimation();
  };
  stack.UpdateMatchGameoverModelAnimation = [] {
    if (UIModelController* models = Instance()) models->UpdateMatchGameoverModelAnimation();
  };
  stack.StopHelmetMenuModelAnimation = [] {
    if (UIModelController* models = Instance()) models->StopHelmetMenuModelAnimation();
  };
  stack.StartHelmetMenuModelAnimation = [] {
    if (UIModelController* models = Instance()) models->StartHelmetMenuModelAnimation();
  };
  stack.StopIdleAnimations = [](CharacterModel& model) { model.StopIdleAnimations(); };
  stack.StartIdleAnimations = [](CharacterModel& model) {
    model.StartIdleAnimations(static_cast<int>(ModelScreen::Character));
  };
  RaceGameOverModels& race = RaceGameOverModels::Hooks();
  race.ActivateRaceGameOverModel = [](Characters::CharacterType type, int themeId, engine::Vector3 pos) {
    if (UIModelController* models = Instance()) models->ActivateRaceGameOverModel(type, themeId, pos);
  };
  race.ClearModels = [] {
    if (UIModelController* models = Instance()) models->ClearModels();
  };
}

// ---- Placing -------------------------------------------------------------------------------

const Characters::Model* UIModelController::CharacterRecord(Characters::CharacterType type) const {
  const Characters::Model* record = Characters::TryGetModel(type);
  // An unknown type is logged here, so callers only need to stop on null.
  if (!record)
    engine::Log::Error("UIModelController: the character table has no character " +
                           std::to_string(static_cast<int>(type)),
                       &object());
  return record;
}

// Fills in anchor and placement for a screen and returns false for a value outside the listed
// cases. The anchor may still be null on true; _ActivateModel tests it.
bool UIModelController::PoseFor(ModelScreen screen, Pose& pose) const {
  // A scene without its constants (reported by their lookup) poses by their defaults.
  const UIPosScalesAndAtlas& c = UIPosScalesAndAtlas::InstanceOrDefaults();
  switch (screen) {
    case ModelScreen::Character:
      pose = {characterAnchor.get(), c.characterScreenCharacterModelLocalPos, c.characterScreenCharacterModelLocalScl,
              c.characterScreenCharacterModelLocalRot};
      return true;
    case ModelScreen::EndlessGameOver:
      pose = {gameOverAnchor.get(), c.gameoverCharacterModelLocalPos, c.gameoverCharacterModelLocalScl,
              c.gameoverCharacterModelLocalRot};
      return true;
    case ModelScreen::RaceGameOver:
      // The only pose in world space, marked by the final true. Its position is modelPos, which
      // ActivateRaceGameOverModel has to work out before placing.
      pose = {gameOverAnchor.get(), modelPos, c.raceGameoverCharacterModelLocalScl,
              c.raceGameoverCharacterModelLocalRot, true};
      return true;
    case ModelScreen::Helms:
      pose = {characterAnchor.get(), c.helmetScreenCharacterModelLocalPos, c.helmetScreenCharacterModelLocalScl,
              c.helmetScreenCharacterModelLocalRot};
      return true;
    case ModelScreen::CelebrationCharacterUnlock:
      pose = {celebrationPopupAnchor.get(), c.celebrationCharacterUnlockCharacterModelLocalPos,
              c.celebrationCharacterUnlockCharacterModelLocalScl, c.celebrationCharacterUnlockCharacterModelLocalRot};
      return true;
    case ModelScreen::CelebrationHelmUnlock:
      pose = {celebrationPopupAnchor.get(), c.celebrationHelmUnlockCharacterModelLocalPos,
              c.celebrationHelmUnlockCharacterModelLocalScl, c.celebrationHelmUnlockCharacterModelLocalRot};
      return true;
    case ModelScreen::CelebrationHighScore:
      pose = {celebrationPopupAnchor.get(), c.celebrationHighScoreCharacterModelLocalPos,
              c.celebrationHighScoreCharacterModelLocalScl, c.celebrationHighScoreCharacterModelLocalRot};
      return true;
  }
  return false;
}

engine::SceneObject* UIModelController::_ActivateModel(Characters::CharacterType characterName, int modelIndex,
                                                       ModelScreen screen) {
  // A celebration is laid over the models already standing, and its flag lasts for one placing
  // only. The race flag stays set until ClearModels, so the second and third runner do not wipe
  // out the ones before them. A placing without either flag starts from empty anchors.
  if (!isShownInCelebrate && !isShownInRaceGameover)
    ClearModels();
  else
    isShownInCelebrate = false;
  Pose pose;
  if (!PoseFor(screen, pose)) return nullptr;
  const Characters::Model* record = CharacterRecord(characterName);
  if (!record) return nullptr;
  // Tested before instantiating, so a missing anchor leaves no stray model in the scene.
  if (!pose.anchor) {
    engine::Log::Error("UIModelController: no anchor for menu screen " + std::to_string(static_cast<int>(screen)),
                       &object());
    return nullptr;
  }
  engine::SceneObject* made = engine::Resources::Instantiate(ModelPrefab, pose.anchor);
  if (!made) {
    engine::Log::Error("UIModelController: no runner model template '" + ModelPrefab + "'", &object());
    return nullptr;
  }
  CharacterModel* model = made->GetComponent<CharacterModel>();
  if (!model) {
    engine::Log::Error("UIModelController: the template '" + ModelPrefab + "' has no runner model on its root",
                       &object());
    // The instance already hangs under the anchor and would stay there undressed if it were not
    // destroyed.
    engine::Destroy(*made);
    return nullptr;
  }
  // The template's parts come with their own layers; taking over the anchor's layer lets the
  // camera that draws the anchor's layer draw the whole model.
  Utility::SetLayerRecursively(&made->transform(), pose.anchor->layer());
  engine::Transform& at = made->transform();
  // A race position is a world point and must not be shifted by the anchor's own transform; the
  // others are offsets from their anchor.
  if (pose.worldPosition)
    at.setPosition(pose.position);
  else
    at.setLocalPosition(pose.position);
  at.setLocalScale(pose.scale);
  at.setLocalEulerAngles(pose.rotation);
  model->ChangeCharacterModel(record->modelName, modelIndex, false);
  model->HideAllPowerups();
  AfterPlacing(*model, screen);
  return made;
}

void UIModelController::AfterPlacing(CharacterModel& model, ModelScreen screen) {
  // Only Character, EndlessGameOver and Helms store their model in _cachedActiveModel. Celebration
  // and race models stay out of it, so later outfit or board changes still reach the screen's own
  // model.
  switch (screen) {
    case ModelScreen::Character:
    case ModelScreen::EndlessGameOver:
      model.StartIdleAnimations(static_cast<int>(screen));
      _cachedActiveModel.reset(&model);
      break;
    case ModelScreen::RaceGameOver:
      PlaceRaceModel(model);
      break;
    case ModelScreen::Helms:
      // No idle animation is started here; _ChangeHelmetMenuModel goes on to put the board on the
      // model it finds in this cache.
      _cachedActiveModel.reset(&model);
      break;
    case ModelScreen::CelebrationCharacterUnlock:
      model.StartIdleAnimations(static_cast<int>(screen));
      break;
    case ModelScreen::CelebrationHelmUnlock:
      // The type comes from ActivateCelebrationHelmUnlock, which stores it before placing; the
      // ability is the one last shown in the board menu.
      ChangeHelmetModelForCharacterModel(model, currentCelebrateHelmType, _currentHelmetShownAbility);
      break;
    case ModelScreen::CelebrationHighScore:
      StartBragLoop(model);
      break;
  }
}

void UIModelController::PlayRaceClips(engine::Animation& player, bool winner) const {
  AddClipWhenMissing(player, raceConculationClip);
  AddClipWhenMissing(player, raceIdleClip);
  // The winner plays the conclusion clip once and then fades into the idle clip queued behind it.
  // The other runners idle from the start, as does a winner without a conclusion clip.
  if (winner && raceConculationClip) {
    player.Play(raceConculationClip->name());
    if (raceIdleClip) player.CrossFadeQueued(raceIdleClip->name());
  } else if (raceIdleClip) {
    player.Play(raceIdleClip->name());
  }
}

void UIModelController::PlaceRaceModel(CharacterModel& model) {
  // raceModelNum is still this model's own slot, because it is raised only after placing; slot 0
  // is the winner.
  if (engine::Animation* player = model.GetAnimation()) PlayRaceClips(*player, raceModelNum == 0);
  // The index stays in range because ActivateRaceGameOverModel turns away a call once the slots
  // are used up.
  _cachedRaceGameoverModel[static_cast<std::size_t>(raceModelNum)].reset(&model);
}

void UIModelController::ShowMenuCharacterModel(Characters::CharacterType charType, int themeIndex) {
  // The same runner and outfit are skipped only while a model lives; after ClearModels the same
  // request has to place a new one.
  if (charType == _currentCharacterShownType && themeIndex == _currentCThemeShownIndex && _cachedActiveModel) return;
  _currentCharacterShownType = charType;
  _currentCThemeShownIndex = themeIndex;
  _ChangeCharacterModel(charType, themeIndex);
}

void UIModelController::_ChangeCharacterModel(Characters::CharacterType characterName, int themeIndex) {
  CharacterModel* model = _cachedActiveModel.get();
  // With no live model a new one is placed and dressed on the way; otherwise the existing one is
  // changed without a new instance.
  if (!model) {
    _ActivateModel(characterName, themeIndex, ModelScreen::Character);
    return;
  }
  const Characters::Model* record = CharacterRecord(characterName);
  // The old model keeps its look when the character is unknown.
  if (!record) return;
  model->ChangeCharacterModel(record->modelName, themeIndex, false);
  model->HideAllPowerups();
  model->StartIdleAnimations(static_cast<int>(ModelScreen::Character));
}

void UIModelController::ActivateCurrentCharacterModel() {
  // The board screen starts from the profile's runner and outfit, not from the one last browsed.
  // Both are also recorded as shown, so the comparison in ShowMenuCharacterModel matches the model
  // on display.
  _currentCharacterShownType = ProfileCharacter();
  _currentCThemeShownIndex = ProfileOutfit();
  _ActivateModel(_currentCharacterShownType, _currentCThemeShownIndex, ModelScreen::Helms);
}

void UIModelController::ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, Helmet::HelmAbility helmAbility) {
  // The cache is tested as well, since a cleared model needs its board again even if type and
  // ability are unchanged.
  if (currentHelmShown == _currentHelmetShown && helmAbility == _currentHelmetShownAbility && _cachedActiveModel)
    return;
  _currentHelmetShown = currentHelmShown;
  _currentHelmetShownAbility = helmAbility;
  _ChangeHelmetMenuModel(currentHelmShown, helmAbility);
}

void UIModelController::_ChangeHelmetMenuModel(Helmets::HelmType currentHelmShown, Helmet::HelmAbility helmAbility) {
  if (!_cachedActiveModel) ActivateCurrentCharacterModel();
  // Looked up again because the placing above can fail and leave the cache empty.
  if (CharacterModel* model = _cachedActiveModel.get())
    ChangeHelmetModelForCharacterModel(*model, currentHelmShown, helmAbility);
}

void UIModelController::ChangeHelmetModelForCharacterModel(CharacterModel& Cmodel, Helmets::HelmType helmType,
                                                           Helmet::HelmAbility ability) {
  HelmetModelPreviewFactory* previews = HelmetModelPreviewFactory::Instance();
  engine::Animation* player = Cmodel.GetAnimation();
  // Both are needed: the factory makes the preview, and the model's player is handed to it along
  // with the board root.
  if (!previews || !player) {
    engine::Log::Error(std::string("UIModelController: no ") + (previews ? "animation player on the model" : "board previews") +
                           " to show a board with",
                       &object());
    return;
  }
  previews->ChangeHelmet(helmType, Cmodel.GetHelmetRoot(), *player, true, ability);
}

void UIModelController::ActivateGameOverModel() {
  _currentCharacterShownType = ProfileCharacter();
  _currentCThemeShownIndex = ProfileOutfit();
  _ActivateModel(_currentCharacterShownType, _currentCThemeShownIndex, ModelScreen::EndlessGameOver);
}

void UIModelController::ActivateRaceGameOverModel(Characters::CharacterType type, int themeId, engine::Vector3 Pos) {
  // The race result has three rows; a further model would have no slot to be cleared from.
  if (raceModelNum >= kRaceModelSlots) {
    engine::Log::Warning("UIModelController: the race result already shows " + std::to_string(kRaceModelSlots) +
                             " runners; another one is not placed",
                         &object());
    return;
  }
  const UIScreenController* screens = UIScreenController::Instance();
  const engine::Camera* flat = screens ? screens->Camera2DNormal.get() : nullptr;
  const engine::Camera* menu3D = screens ? screens->Camera3D.get() : nullptr;
  if (flat && menu3D) {
    // Screen coordinates link the two cameras: the flat one gives the pixel of the result row, and
    // the 3D one turns that pixel, with a depth of its own, into a world point drawn at the same
    // place.
    engine::Vector3 screen = flat->WorldToScreenPoint(Pos);
    // The UI lies in its camera's plane, so its depth says nothing of the 3D layer: the runners
    // stand at the game-over anchor's depth, where its models are posed.
    if (const engine::SceneObject* anchor = gameOverAnchor.get())
      screen.z = menu3D->WorldToScreenPoint(anchor->transform().position()).z;
    modelPos = menu3D->ScreenToWorldPoint(screen);
  } else
    engine::Log::Error("UIModelController: the race result model needs the 2D and 3D menu cameras", &object());
  // Set before placing, so even the first race runner is placed without clearing the anchors;
  // emptying them beforehand is left to ClearModels.
  isShownInRaceGameover = true;
  // A failed placing leaves its slot empty but still counts, so the rows keep their order.
  _ActivateModel(type, themeId, ModelScreen::RaceGameOver);
  ++raceModelNum;
}

engine::SceneObject* UIModelController::ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                                   ModelScreen screen) {
  // Has to precede the placing, which would otherwise clear the models behind the celebration.
  // _ActivateModel resets it, so each celebration sets it anew.
  isShownInCelebrate = true;
  return _ActivateModel(charType, themeIndex, screen);
}

void UIModelController::ActivateCelebrationHighScore() {
  isShownInCelebrate = true;
  _ActivateModel(ProfileCharacter(), ProfileOutfit(), ModelScreen::CelebrationHighScore);
}

void UIModelController::ActivateCelebrationHelmUnlock(Helmets::HelmType helmType) {
  isShownInCelebrate = true;
  currentCelebrateHelmType = helmType;
  _ActivateModel(_currentCharacterShownType, ProfileOutfit(), ModelScreen::CelebrationHelmUnlock);
}

// ---- Clearing ------------------------------------------------------------------------------

void UIModelController::DestroyChildren(engine::SceneObject* anchor) {
  if (!anchor) return;
  // Counting down works whether Destroy takes a child out at once or later, since a removal never
  // shifts the children still to come. With no children the test fails before the unsigned index
  // can wrap.
  for (std::size_t i = anchor->childCount(); i-- > 0;) engine::Destroy(anchor->child(i));
}

void UIModelController::ClearModels() {
  // The handles and the slot count go together with the objects, so the next race result starts at
  // slot 0 with its winner again.
  _cachedActiveModel.reset();
  isShownInRaceGameover = false;
  raceModelNum = 0;
  for (auto& slot : _cachedRaceGameoverModel) slot.reset();
  // The celebration model goes too, and with it the loop that animates it.
  isAnimationPlaying = false;
  EndBragLoop();
  DestroyChildren(characterAnchor.get());
  DestroyChildren(gameOverAnchor.get());
  DestroyChildren(celebrationPopupAnchor.get());
}

void UIModelController::DeactivateCelebrationPopupModels() {
  // The loop is not stopped here but reads this flag between clips, so it runs out once the
  // current clip's time is over.
  isAnimationPlaying = false;
  // Drops the mark in case it is still set, so the next ordinary placing clears the anchors again.
  isShownInCelebrate = false;
  DestroyChildren(celebrationPopupAnchor.get());
}

// ---- Animation control ---------------------------------------------------------------------

void UIModelController::StartHelmetMenuModelAnimation() {
  CharacterModel* model = _cachedActiveModel.get();
  HelmetModelPreviewFactory* previews = HelmetModelPreviewFactory::Instance();
  // With no model or no factory there is nothing to animate, and the call ends without a log
  // entry.
  if (!model || !previews) return;
  if (engine::Animation* player = model->GetAnimation())
    previews->UpdateAnimation(_currentHelmetShown, *player, _currentHelmetShownAbility);
}

void UIModelController::StopHelmetMenuModelAnimation() {
  CharacterModel* model = _cachedActiveModel.get();
  HelmetModelPreviewFactory* previews = HelmetModelPreviewFactory::Instance();
  if (!model || !previews) return;
  if (engine::Animation* player = model->GetAnimation())
    previews->StopAnimation(_currentHelmetShown, *player, _currentHelmetShownAbility);
}

CharacterModel* UIModelController::raceModel(int slot) const {
  // A slot outside the range gives null, the same answer as a slot whose placing failed.
  if (slot < 0 || slot >= kRaceModelSlots) return nullptr;
  return _cachedRaceGameoverModel[static_cast<std::size_t>(slot)].get();
}

void UIModelController::UpdateMatchGameoverModelAnimation() {
  if (!_cachedActiveModel) return;
  bool first = true;
  for (const auto& slot : _cachedRaceGameoverModel) {
    CharacterModel* model = slot.get();
    if (!model) continue;
    engine::Animation* player = model->GetAnimation();
    if (!player) continue;
    // The first slot that still has a model with a player gets the winner's clips, and the rest
    // get the idle one.
    PlayRaceClips(*player, first);
    first = false;
  }
}

void UIModelController::StopMatchGameoverModelAnimation() {
  if (!_cachedActiveModel) return;
  for (const auto& slot : _cachedRaceGameoverModel) {
    CharacterModel* model = slot.get();
    engine::Animation* player = model ? model->GetAnimation() : nullptr;
    if (!player) continue;
    player->Stop();
    // The clips are taken off as well as stopped; PlayRaceClips adds them again when the animation
    // is resumed.
    for (const Clip* clip : {&raceConculationClip, &raceIdleClip})
      if (*clip && player->HasClip((*clip)->name())) player->RemoveClip((*clip)->name());
  }
}

// ---- The brag loop -------------------------------------------------------------------------

const std::string& UIModelController::currentBragClip() const {
  // The routine may have been stopped without EndBragLoop, which leaves _bragClip set, so the
  // running state is asked too.
  return _bragClip && isBragLoopRunning() ? _bragClip->name() : kNoClip;
}

void UIModelController::EndBragLoop() {
  if (_bragLoop.IsRunning()) StopRoutine(_bragLoop);
  _bragLoop = engine::RoutineHandle();
  // With the last clip forgotten, the next celebration may open with any clip in the list.
  _bragClip = nullptr;
}

void UIModelController::StartBragLoop(CharacterModel& model) {
  // One loop at a time: an earlier celebration's loop would otherwise be re-armed by this one.
  EndBragLoop();
  engine::Animation* player = model.GetAnimation();
  if (!player) {
    engine::Log::Error("UIModelController: the high-score model has no animation player", &object());
    return;
  }
  // The loop plays its clips by name, so they have to be on the player before it starts.
  for (const Clip& clip : highScoreClips) AddClipWhenMissing(*player, clip);
  // Has to be true before the routine starts, because the loop tests it before its first clip.
  isAnimationPlaying = true;
  _bragLoop = StartRoutine(BragLoop(engine::Handle<engine::Animation>(player)));
}

// Picks a random clip other than the last. The first pass counts the candidates and the second
// walks to the chosen one; empty entries are skipped in both. The result is null only when the
// list holds no clip.
const UIModelController::Clip* UIModelController::NextBragClip(const engine::AnimationClip* last) {
  int others = 0;
  const Clip* only = nullptr;
  for (const Clip& clip : highScoreClips) {
    if (!clip) continue;
    only = &clip;
    if (clip.get() != last) ++others;
  }
  // A single clip follows itself; there is nothing else to brag with.
  if (others == 0) return only;
  // With clips A, B and C and B played last, there are 2 candidates. A pick of 0 returns A; a pick
  // of 1 drops to 0 at A, passes over B without counting it and returns C.
  int pick = bragRandom_.Next(0, others);
  for (const Clip& clip : highScoreClips)
    if (clip && clip.get() != last && pick-- == 0) return &clip;
  return nullptr;
}

engine::Routine UIModelController::BragLoop(engine::Handle<engine::Animation> player) {
  // Counts the loop for as long as its frame lives, however it ends (stopped or run out).
  // The frame may outlive the controller at shutdown, so the count is touched only while it lives.
  struct Alive {
    int& count;
    std::shared_ptr<engine::LifeToken> owner;
    Alive(int& c, std::shared_ptr<engine::LifeToken> o) : count(c), owner(std::move(o)) { ++count; }
    ~Alive() {
      if (owner->alive) --count;
    }
  } alive(bragLoops_, lifeToken());
  while (isAnimationPlaying) {
    const Clip* next = NextBragClip(_bragClip);
    // With no clip to play the routine ends instead of turning without a wait.
    if (!next) break;
    _bragClip = next->get();
    // The model may have gone with its celebration; the loop still ends where the clip would.
    if (engine::Animation* animation = player.get()) animation->Play(_bragClip->name());
    const float wait = _bragClip->length();
    // A clip of 1 second at frames of 0.4 ends on the third frame, at 1.2; the excess is not
    // carried over to the next clip.
    float elapsed = 0;
    // Each clip holds the loop for at least one frame, so a zero-length clip cannot spin it.
    do {
      co_yield nullptr;
      elapsed += engine::Time::deltaTime();
    } while (elapsed < wait);
  }
  // Reached when the loop runs out by itself; a stopped loop has its clip cleared by EndBragLoop.
  _bragClip = nullptr;
}

// ---- Selections ----------------------------------------------------------------------------

void UIModelController::SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // The outfit is kept per character, so the character goes first.
  profile.currentCharacter(static_cast<std::int32_t>(characterType));
  profile.currentThemeIndex(themeIndex);
  // The profile already holds the choice; without a game there is no runner in play to change.
  if (!Game::Instance()) return;
  // The runner's change takes no arguments, so it depends on the profile having been written
  // first.
  if (CharacterRendering* runner = CharacterRendering::Instance())
    if (CharacterModel* model = runner->CharacterModel()) model->ChangeCharacterOfPlayByPlayerInfo();
}

void UIModelController::SelectThemeForCurrentCharacterModel(int themeIndex) {
  _currentCThemeShownIndex = themeIndex;
  // Goes by the runner last shown, not the profile's, so choosing an outfit also selects that
  // runner for play.
  SelectCharacterForPlay(_currentCharacterShownType, _currentCThemeShownIndex);
}

void UIModelController::SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm) {
  GameDataInfo::Instance().currentHelmet(currentlyShownHelm);
}
