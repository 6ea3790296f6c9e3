// Presentation: the player's renderer: set-up and subscriptions, the clip-set switches, the board
// following the runner, and the clips of the run's events.
#include "presentation/CharacterRendering.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/Revive.h"
#include "core/SceneInstance.h"
#include "core/util/myTween.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRenderingEffects.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/SpringJump.h"

namespace {
// Turns the events of a run into clips on the runner, matching clips on the board, and effects.
// Initialize fills the handles and subscribes; from then on the handlers read clip names from the
// table in animations, which the switch methods refill for running, jet pack and spring shoes. A
// movement handler typically fades to a one-off clip and queues the run clip behind it, while
// BoardFollows repeats this on the board. The table has to be switched before a name is read from
// it, or the clip of the former mode plays.
SceneInstance<CharacterRendering> instance;

constexpr const char* kIntroTurnClip = "Drusk_IntroTurn_01";
// The train pushes the runner this far below the camera.
constexpr float kTrainHitDrop = 33;
constexpr float kTrainHitTime = 0.5f;
constexpr float kCatchUpFade = 0.2f;
}  // namespace

CharacterRendering* CharacterRendering::Instance() { return instance.Get(); }

// The events hold this object as their receiver, so it has to take itself out of them before it
// goes. Subscribe returns at once if that has already been done.
CharacterRendering::~CharacterRendering() { Subscribe(false); }

// ---- Set-up ------------------------------------------------------------------------------------

void CharacterRendering::InitializeAnimations() {
  // Starting from a fresh table keeps names of an earlier call from staying in it.
  animations = Animations();
  // The entries filled through take are not written by the running, jet-pack or spring-shoe
  // switches, so filling them once here is enough.
  auto take = [this](Animations::Names& entry, const ClipList& clips) { Replace(entry, clips); };
  take(animations.HIT_MID, defaultAnimations.hitMid);
  take(animations.HIT_UPPER, defaultAnimations.hitUpper);
  take(animations.HIT_LOWER, defaultAnimations.hitLower);
  take(animations.HIT_MOVING, defaultAnimations.hitMoving);
  take(animations.STUMBLE, defaultAnimations.stumble);
  take(animations.STUMBLE_MIX, defaultAnimations.stumbleMix);
  take(animations.STUMBLE_LEFT_SIDE, defaultAnimations.stumbleLeftSide);
  take(animations.STUMBLE_RIGHT_SIDE, defaultAnimations.stumbleRightSide);
  take(animations.STUMBLE_LEFT_CORNER, defaultAnimations.stumbleLeftCorner);
  take(animations.STUMBLE_RIGHT_CORNER, defaultAnimations.stumbleRightCorner);
  take(animations.FALLWATER, defaultAnimations.fallWater);
  // The running clips stand on the player from the start; their names come in with the first
  // switch to running, which every run's intro makes.
  for (const ClipList* clips : {&defaultAnimations.run, &defaultAnimations.backRun, &defaultAnimations.landing,
                                &defaultAnimations.jump, &defaultAnimations.hangtime, &defaultAnimations.roll,
                                &defaultAnimations.dodgeLeft, &defaultAnimations.dodgeRight})
    InitializeClips(*clips);
  // So do the jet-pack and spring-shoe sets, so that a power-up's first start adds nothing.
  for (const ClipList* clips : {&jetpackAnimations.run, &jetpackAnimations.dodgeLeft, &jetpackAnimations.dodgeRight,
                                &pogostickClips.run, &pogostickClips.dodgeLeft, &pogostickClips.dodgeRight,
                                &pogostickClips.hangtime})
    InitializeClips(*clips);
  // Each power-up set once through the table and back, so that the names already have room for
  // every set's longest name when a power-up first starts.
  const Animations plain = animations;
  // The names-only methods are used here because the event handlers would also show the jet-pack
  // meshes and start a cross-fade.
  OnSwitchToFlypackNames();
  SpringJumpNames();
  // The two calls above write RUN, both dodges and HANGTIME, and exactly these four are put back.
  // An entry added to either power-up set has to be added here too, or its name would stay in the
  // table after set-up.
  for (auto [entry, saved] : {std::pair{&animations.RUN, &plain.RUN}, {&animations.DODGE_LEFT, &plain.DODGE_LEFT},
                              {&animations.DODGE_RIGHT, &plain.DODGE_RIGHT}, {&animations.HANGTIME, &plain.HANGTIME}})
    entry->Assign(*saved);
}

// An empty list leaves the entry as it was. A jet-pack set without left dodges, for example, goes
// on using the left dodge names of the set that was in the table before.
void CharacterRendering::Replace(Animations::Names& entry, const ClipList& clips) {
  if (clips.empty()) {
    // Reported by the play helpers should the names be missing on the player too.
    return;
  }
  InitializeClips(clips, entry);
}

void CharacterRendering::Initialize() {
  RacePlayerRendering::Initialize();
  helmet.reset(Helmet::Instance());
  flypack.reset(Flypack::Instance());
  springJump.reset(SpringJump::Instance());
  revive.reset(Revive::Instance());
  character.reset(GetComponent<Character>());
  characterCamera.reset(CharacterCamera::Instance());
  InitializeCharacterRenderingEffects();
  // Subscribe skips any sender whose handle is null, so the handles above have to be filled first.
  // A second Subscribe(true) returns early and does not pick up senders that turned up in between.
  Subscribe(true);
  // Reads the helmet handle, so it too has to come after the handles are filled.
  TakeDefaultHelmetRendering();
}

void CharacterRendering::InitializeCharacterRenderingEffects() {
  // No template name means no effects and no message, while a name without a template is logged
  // once. Either way the effects handle stays unset; the handlers test it each time, and the run
  // goes on without effects.
  if (characterRenderingEffectsPrefab.empty()) return;
  if (!engine::Resources::Store().HasTemplate(characterRenderingEffectsPrefab)) {
    if (!reportedNoEffects_)
      engine::Log::Info("CharacterRendering: no runner effects template '" + characterRenderingEffectsPrefab + "'",
                        &object());
    reportedNoEffects_ = true;
    return;
  }
  engine::SceneObject* made = engine::Resources::Instantiate(characterRenderingEffectsPrefab);
  CharacterRenderingEffects* effects = made ? made->GetComponentInChildren<CharacterRenderingEffects>(true) : nullptr;
  characterRenderingEffects.reset(effects);
  if (effects)
    if (::CharacterModel* model = characterModel.get()) effects->Initialize(*model);
}

// Takes the clip lists of the first board on offer as the fallback that ToggleCustomHelmet passes
// on with each board it sets up.
void CharacterRendering::TakeDefaultHelmetRendering() {
  const Helmet* board = helmet.get();
  // The conditional yields a temporary string, and binding it to the const reference keeps it
  // alive until the method ends.
  const std::string& path =
      board && !board->HelmetSelector.empty() ? board->HelmetSelector.front().helmetTemplate : std::string();
  // Held switched off under the renderer: only its clip lists are wanted.
  engine::SceneObject* holder =
      !path.empty() && engine::Resources::Store().HasTemplate(path) ? engine::Resources::Instantiate(path, &object())
                                                                    : nullptr;
  HelmetRendering* rendering = holder ? holder->GetComponentInChildren<HelmetRendering>(true) : nullptr;
  if (holder) holder->SetActive(false);
  if (!rendering) {
    // The holder was made only for its rendering, so without one it is destroyed at once. With one
    // it has to stay, as defaultHelmetRendering points into it and stands in for boards that have
    // no rendering of their own.
    if (holder) engine::Destroy(*holder);
    if (board) {
      // Setting the flag here also keeps ToggleCustomHelmet from giving its own warning about the
      // same lack.
      reportedNoBoardRendering_ = true;
      engine::Log::Warning("CharacterRendering: the first board offered has no board clip set; boards without one "
                         "play the runner's clips only",
                         &object());
    }
    return;
  }
  defaultHelmetRendering.reset(rendering);
  HelmetRendering::AbilityAnimationList& list = defaultHelmetAnimationList;
  list.defaultHelmetAnimation = rendering->defaultHelmetAnimation;
  list.runAnimations = rendering->runAnimations;
  list.landAnimations = rendering->landAnimations;
  list.jumpAnimations = rendering->jumpAnimations;
  list.hangtimeAnimations = rendering->hangtimeAnimations;
  list.rollAnimations = rendering->rollAnimations;
  list.dodgeLeftAnimations = rendering->dodgeLeftAnimations;
  list.dodgeRightAnimations = rendering->dodgeRightAnimations;
  list.grindAnimations = rendering->grindAnimations;
  list.grindLandAnimations = rendering->grindLandAnimations;
  list.getOnHelmAnimations = rendering->getOnHelmAnimations;
}

// Adding and removing go through the same list, so an event wired here is also unwired by the
// destructor. The early return keeps a handler from being added twice, which would make it run
// twice per event.
void CharacterRendering::Subscribe(bool add) {
  if (add == subscribed_) return;
  subscribed_ = add;
  // Generic, because the events carry different arguments: the stumble handler takes four, the
  // hangtime handler none.
  auto wire = [this, add](auto& event, auto handler) {
    if (add)
      event.Add(this, handler);
    else
      event.Remove(this, handler);
  };
  if (Game* g = game.get()) wire(g->IsInGame.OnChange, &CharacterRendering::IsInGame_OnChange);
  if (Character* runner = character.get()) {
    wire(runner->OnTutorialMoveBackToCheckPoint, &CharacterRendering::OnTutorialMoveBackToCheckPoint);
    wire(runner->OnTutorialStartFromCheckPoint, &CharacterRendering::OnTutorialStartFromCheckPoint);
    wire(runner->OnHitByTrain, &CharacterRendering::OnHitByTrain);
    wire(runner->OnFallIntoWater, &CharacterRendering::OnFallIntoWater);
    wire(runner->OnJumpIfHitByTrain, &CharacterRendering::OnJump);
    wire(runner->OnStumble, &CharacterRendering::OnStumble);
    wire(runner->OnBackRun, &CharacterRendering::OnBackRun);
    wire(runner->OnSpeedUpStart, &CharacterRendering::OnSpeedupStart);
    wire(runner->OnSpeedUpEnd, &CharacterRendering::OnSpeedupEnd);
    wire(runner->OnSprintStart, &CharacterRendering::OnSprintStart);
    wire(runner->OnSprintEnd, &CharacterRendering::OnSprintEnd);
  }
  if (Game* g = game.get()) wire(g->OnStageMenuSequence, &CharacterRendering::OnStageMenuSequence);
  if (EndlessManager* endless = EndlessManager::Instance())
    wire(endless->OnHeadstartInput, &CharacterRendering::HandleOnHeadstart);
  if (Helmet* board = helmet.get()) {
    wire(board->OnSwitchToHelmet, &CharacterRendering::OnSwitchToHelmet);
    wire(board->OnEndHelmet, &CharacterRendering::OnSwitchToRunning);
    wire(board->OnJump, &CharacterRendering::OnJump);
    wire(board->OnRun, &CharacterRendering::OnRun);
  }
  if (Flypack* jetpack = flypack.get()) {
    wire(jetpack->OnStart, &CharacterRendering::OnSwitchToFlypack);
    wire(jetpack->OnStop, &CharacterRendering::FlypackOnStop);
  }
  if (SpringJump* shoes = springJump.get()) {
    wire(shoes->OnStart, &CharacterRendering::SpringJumpOnStart);
    wire(shoes->OnHangtime, &CharacterRendering::SpringJumpOnHangtime);
    wire(shoes->OnStop, &CharacterRendering::SpringJumpOnStop);
  }
  if (Character* runner = character.get()) wire(runner->OnEndStumble, &CharacterRendering::OnEndStumble);
  if (Revive* comeBack = revive.get()) {
    wire(comeBack->OnRevive, &CharacterRendering::OnRevive);
    wire(comeBack->OnSwitchToRunning, &CharacterRendering::OnSwitchToRunning);
  }
}

// ---- Flags the handlers ask ----------------------------------------------------------------------

bool CharacterRendering::BoardActive() const {
  // Asked afresh at each event instead of being kept in a flag here; without a board the answer is
  // false.
  const Helmet* board = helmet.get();
  return board && board->isActive;
}

bool CharacterRendering::FlypackActive() const {
  const Flypack* jetpack = flypack.get();
  return jetpack && jetpack->isActive;
}

bool CharacterRendering::SpringJumpActive() const {
  const SpringJump* shoes = springJump.get();
  return shoes && shoes->isActive;
}

// ---- The board -----------------------------------------------------------------------------------

const std::string& CharacterRendering::GetHelmetAnimationName(const std::string& name) const {
  // The board plays the clip named like the runner's if it has one, and its default clip
  // otherwise. The result refers to the caller's string or to the table, so it must not be kept
  // longer than either.
  const engine::Animation* board = helmetAnimation.get();
  if (board && !name.empty() && board->HasClip(name)) return name;
  return animations.DEFAULT_HELMET_ANIMATION;
}

void CharacterRendering::BoardFollows(BoardCall call, const std::string& runnerClip, float fade) {
  engine::Animation* board = helmetAnimation.get();
  if (!board) return;
  const std::string& clip = GetHelmetAnimationName(runnerClip);
  // The default name can be empty or unknown to this board; the board then keeps playing what it
  // plays.
  if (clip.empty() || !board->HasClip(clip)) return;
  switch (call) {
    case BoardCall::CrossFade: board->CrossFade(clip, fade); break;
    case BoardCall::CrossFadeQueued: board->CrossFadeQueued(clip, fade); break;
    case BoardCall::Play: board->Play(clip); break;
  }
}

// Makes helmetModel the current board, or leaves the runner without one when it is null. The
// former board is put away first, then the player and rendering handles are set for the new one.
void CharacterRendering::ToggleCustomHelmet(engine::SceneObject* helmetModel, Helmet::HelmAbility ability) {
  engine::SceneObject* current = currentHelmet.get();
  // Passing the current board again, as SpringJumpOnStop does, puts nothing away and only repeats
  // the set-up below.
  if (current && current != helmetModel) {
    // The board goes back to the model, hidden, for the next board to show again.
    if (::CharacterModel* model = characterModel.get())
      model->PutAwayHelmetModel(*current);
    else
      engine::Destroy(*current);
  }
  currentHelmet.reset(helmetModel);
  currentHelmetAbility = ability;
  // With both handles dropped, BoardFollows returns at its first test, so handlers may call it
  // whether or not there is a board.
  if (!helmetModel) {
    helmetAnimation.reset();
    helmetRendering.reset();
    return;
  }
  if (::CharacterModel* model = characterModel.get())
    if (engine::SceneObject* shown = model->currentHelmet.get()) shown->SetActive(true);
  engine::Animation* boardPlayer = helmetModel->GetComponent<engine::Animation>();
  if (!boardPlayer) boardPlayer = helmetModel->GetComponentInChildren<engine::Animation>(true);
  helmetAnimation.reset(boardPlayer);
  HelmetRendering* own = helmetModel->GetComponentInChildren<HelmetRendering>(true);
  // A board without its own rendering borrows the default one. If there is no default either, the
  // method stops below with the board shown and the runner's clips unchanged.
  helmetRendering.reset(own ? own : defaultHelmetRendering.get());
  HelmetRendering* rendering = helmetRendering.get();
  if (!rendering) {
    if (!reportedNoBoardRendering_)
      engine::Log::Warning("CharacterRendering: the board has no clip set; the runner's clips stay", &object());
    reportedNoBoardRendering_ = true;
    return;
  }
  rendering->Initialize(characterAnimation.get(), boardPlayer, defaultHelmetAnimationList, addedAnimClipsNames,
                        ability);
}

// ---- Clip-set switches --------------------------------------------------------------------------

void CharacterRendering::OnSwitchToRunning() {
  // These eight entries include all that the jet-pack and spring-shoe switches write, so this one
  // call undoes both. It changes names but starts no clip: what is playing goes on until a caller
  // or the next event asks for another.
  Replace(animations.RUN, defaultAnimations.run);
  Replace(animations.BACKRUN, defaultAnimations.backRun);
  Replace(animations.LAND, defaultAnimations.landing);
  Replace(animations.JUMP, defaultAnimations.jump);
  Replace(animations.HANGTIME, defaultAnimations.hangtime);
  Replace(animations.ROLL, defaultAnimations.roll);
  Replace(animations.DODGE_LEFT, defaultAnimations.dodgeLeft);
  Replace(animations.DODGE_RIGHT, defaultAnimations.dodgeRight);
  // Either handle is reason enough to clear up, since the rendering may be the shared default one,
  // which does not belong to the board object.
  if (currentHelmet || helmetRendering) ToggleCustomHelmet(nullptr, Helmet::HelmAbility::None);
}

void CharacterRendering::ShowFlypackMeshes(bool visible) {
  ::CharacterModel* model = characterModel.get();
  if (!model) return;
  // Pack and propeller are separate renderers, and a model may have both, one or neither.
  if (engine::Renderer* pack = model->meshFlypack.get()) pack->setEnabled(visible);
  if (engine::Renderer* propeller = model->meshFlypackPropeller.get()) propeller->setEnabled(visible);
}

// Writes only the run and dodge names; jump, landing, roll and hangtime keep those of the set
// before.
void CharacterRendering::OnSwitchToFlypackNames() {
  Replace(animations.RUN, jetpackAnimations.run);
  Replace(animations.DODGE_LEFT, jetpackAnimations.dodgeLeft);
  Replace(animations.DODGE_RIGHT, jetpackAnimations.dodgeRight);
}

void CharacterRendering::OnSwitchToFlypack(bool /*headstart*/) {
  // The names go in first, so that Run() below gives a jet-pack clip.
  OnSwitchToFlypackNames();
  ShowFlypackMeshes(true);
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetRightAndLeftParticlesActive(true);
  CrossFade(animations.Run());
}

void CharacterRendering::FlypackOnStop() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetRightAndLeftParticlesActive(false);
  ShowFlypackMeshes(false);
  // Both power-ups end the same way: SpringJumpOnStop chooses between the board's clips and the
  // plain running ones.
  SpringJumpOnStop();
}

void CharacterRendering::SpringJumpNames() {
  Replace(animations.RUN, pogostickClips.run);
  Replace(animations.DODGE_LEFT, pogostickClips.dodgeLeft);
  Replace(animations.DODGE_RIGHT, pogostickClips.dodgeRight);
  // The shoes replace the hangtime as well, which the jet pack does not; SpringJumpOnHangtime
  // reads it from here.
  Replace(animations.HANGTIME, pogostickClips.hangtime);
}

void CharacterRendering::SpringJumpOnStart() {
  SpringJumpNames();
  CrossFade(animations.Run());
}

void CharacterRendering::SpringJumpOnHangtime() { CrossFade(animations.Hangtime(), 0.2f); }

// A power-up ending on the board returns to the board's clips.
void CharacterRendering::SpringJumpOnStop() {
  if (BoardActive()) {
    // The same board and ability go in again, so the board is not put away but has its rendering
    // initialized anew.
    OnSwitchToHelmet(currentHelmet.get(), currentHelmetAbility);
    return;
  }
  // The plain names have to be back before OnHangtime, which would otherwise fade to the
  // spring-shoe hangtime. OnHangtime itself does nothing during a roll, so the roll clip is not
  // cut.
  OnSwitchToRunning();
  OnHangtime();
}

void CharacterRendering::IsInGame_OnChange(bool inGame) {
  // Only leaving the game matters here. The meshes, particles and clip names are then reset
  // without asking whether a power-up was on.
  if (inGame) return;
  FlypackOnStop();
  SpringJumpOnStop();
}

void CharacterRendering::OnSwitchToHelmet(engine::SceneObject* helmetModel, Helmet::HelmAbility ability) {
  // The board has to be in place first, because BoardFollows plays on the helmetAnimation that is
  // set here.
  ToggleCustomHelmet(helmetModel, ability);
  // Kept in a variable so that runner and board get the same name, whatever a second call to the
  // table would give.
  const std::string getOn = animations.GetOnHelm();
  CrossFade(getOn, 0.1f);
  BoardFollows(BoardCall::CrossFade, getOn, 0.1f);
  // Chosen here and kept: while the board is active, OnHangtime reuses this name until OnJump
  // picks the next one.
  hangtimeAnimation = animations.Hangtime();
  const BasePlayer* runner = player.get();
  // In the air the hangtime clip follows and no run clip is queued; OnLanding brings the run back.
  if (runner && (runner->IsFalling() || runner->IsJumping())) {
    CrossFade(hangtimeAnimation, 0.2f);
    BoardFollows(BoardCall::CrossFadeQueued, hangtimeAnimation, 0.2f);
  } else {
    const std::string& run = animations.Run();
    CrossFadeQueued(run, 0.2f);
    BoardFollows(BoardCall::CrossFadeQueued, run, 0.2f);
  }
}

// ---- Movement ------------------------------------------------------------------------------------

void CharacterRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
  const BasePlayer* runner = player.get();
  if (!characterAnimation || !runner) return;
  const bool boardActive = BoardActive();
  // On the board and the jet pack the dodge keeps its own pace.
  const bool ownPace = boardActive || FlypackActive();
  auto pace = [this, ownPace](const std::string& clip) {
    if (ownPace)
      SetSpeed(clip, 1);
    else
      AtGameSpeed(clip);
  };
  // On the ground the dodge plays with the run clip queued behind it. With spring shoes on there
  // is no dodge, and a runner who is falling gets only the queued run clip.
  if (Grounded() && !SpringJumpActive()) {
    const std::string& dodge = direction == BasePlayer::OnChangeTrackDirection::Right ? animations.DodgeRight()
                                                                                        : animations.DodgeLeft();
    pace(dodge);
    CrossFade(dodge, 0.02f);
    if (boardActive) BoardFollows(BoardCall::CrossFade, dodge, 0.02f);
  }
  // During a jump no run clip is queued, as it would otherwise show the runner running in mid-air.
  if (!runner->IsJumping()) {
    const std::string& run = animations.Run();
    pace(run);
    CrossFadeQueued(run, BoardRunning() ? 0.4f : 0.02f);
    if (boardActive) BoardFollows(BoardCall::CrossFadeQueued, run, 0.02f);
  }
}

void CharacterRendering::OnHangtime() {
  const BasePlayer* runner = player.get();
  // A roll keeps its clip even when the runner is in the air.
  if (!runner || runner->IsRolling()) return;
  // On the board the hangtime picked together with the jump is kept, so that the two match. Off
  // the board, or when none has been picked yet, the table is asked again.
  if (!(BoardActive() && !hangtimeAnimation.empty())) hangtimeAnimation = animations.Hangtime();
  CrossFade(hangtimeAnimation, 0.3f);
  BoardFollows(BoardCall::CrossFade, hangtimeAnimation, 0.3f);
}

void CharacterRendering::OnJump() {
  const bool boardActive = BoardActive();
  if (boardActive) {
    // One call gives the jump and its hangtime as a pair. Off the board only the jump is chosen
    // here, and OnHangtime picks the other later.
    auto [jump, hangtime] = animations.HelmetJump();
    jumpAnimation = std::move(jump);
    hangtimeAnimation = std::move(hangtime);
  } else {
    jumpAnimation = animations.Jump();
  }
  CrossFade(jumpAnimation, 0.15f);
  if (boardActive) BoardFollows(BoardCall::CrossFade, jumpAnimation, 0.15f);
}

void CharacterRendering::OnLanding(engine::Transform& /*runner*/) {
  const BasePlayer* body = player.get();
  if (!characterAnimation || !body) return;
  const std::string& run = animations.Run();
  // The speed is set before the roll test, because the run clip queued behind a roll also needs
  // the current game speed.
  AtGameSpeed(run);
  if (body->IsRolling()) return;
  if (!BoardActive()) {
    CrossFade(animations.Land(), 0.05f);
    CrossFadeQueued(run, 0.1f);
    return;
  }
  // On a train roof the board grinds, and lands on the grind's own landing.
  const Character* runner = character.get();
  std::string landing, queued;
  if (runner && runner->IsAboveGround()) {
    // The landing is named after the grind clip just chosen, so the two belong together: a grind
    // called "slide" lands on "slide_land". Each grind clip needs a landing under that name.
    queued = animations.Grind();
    landing = queued + "_land";
  } else {
    landing = animations.Land();
    queued = run;
  }
  CrossFade(landing, 0.1f);
  CrossFadeQueued(queued, 0.2f);
  BoardFollows(BoardCall::CrossFade, landing, 0.1f);
  BoardFollows(BoardCall::CrossFadeQueued, queued, 0.2f);
}

// The flag and the fades take effect at the call itself, as this is a plain function; only the
// returned RollUntilEnd is stepped later. While isRolling is set, OnRevive and HandleOnHeadstart
// know that they have a roll to end.
engine::Routine CharacterRendering::OnRollPlayAnimation() {
  isRolling = true;
  const std::string roll = animations.Roll();
  const std::string run = animations.Run();
  AtGameSpeed(run);
  CrossFade(roll, 0.1f);
  if (BoardActive()) {
    CrossFadeQueued(run, 0.2f);
    BoardFollows(BoardCall::CrossFade, roll, 0.1f);
    BoardFollows(BoardCall::CrossFadeQueued, run, 0.2f);
  } else {
    CrossFadeQueued(run, 0.1f);
  }
  return RollUntilEnd(roll);
}

void CharacterRendering::OnRun() {
  const BasePlayer* runner = player.get();
  if (!characterAnimation || !runner || runner->IsFalling() || runner->IsJumping() || runner->IsRolling()) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  // In the air only the speed is brought up to date; the run clip is not started over whatever is
  // playing.
  if (!Grounded()) return;
  CrossFade(run);
  BoardFollows(BoardCall::CrossFade, run);
}

void CharacterRendering::OnIntroRun() {
  // Puts the model back on its parent's origin, dropping any offset left on it.
  if (::CharacterModel* model = characterModel.get()) model->transform().setLocalPosition({});
  engine::Animation* clips = characterAnimation.get();
  if (!clips) return;
  clips->Stop();
  // This is where a run first gets its running names, since InitializeAnimations only adds those
  // clips to the player. It also puts away a leftover board. Run() has to be read after it.
  OnSwitchToRunning();
  const std::string& run = animations.Run();
  const Game* controller = game.get();
  // The turn plays only in the endless game and only if the player has the clip; otherwise the
  // intro goes straight to running.
  if (controller && controller->IsInEndlessGame() && clips->HasClip(kIntroTurnClip)) {
    clips->CrossFade(kIntroTurnClip, 0.1f);
    CrossFadeQueued(run, 0.2f);
  } else {
    CrossFade(run, 0.1f);
  }
}

void CharacterRendering::OnBackRun() {
  const std::string& glance = animations.BackRun();
  AtGameSpeed(glance);
  CrossFade(glance, 0.02f);
  const BasePlayer* runner = player.get();
  // In a jump the glance plays with nothing behind it, and the landing queues the next run clip.
  if (runner && runner->IsJumping()) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  CrossFadeQueued(run, 0.02f);
}

// ---- Stuns, stumbles and crashes ----------------------------------------------------------------

void CharacterRendering::OnHaloStart(engine::SceneObject* /*collider*/) {
  // Stuns and stumbles share this one effect switch, so OnHaloEnd and OnEndStumble each turn it
  // off whichever of the two turned it on.
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(true);
}

void CharacterRendering::OnHaloEnd() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(false);
}

// The type of stumble picks the branch, then the side and height of the hit pick the clip, with
// the run clip queued to follow. The mode decides too: board, jet pack and spring shoes change or
// suppress some clips.
void CharacterRendering::OnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit horizontal,
                                   BasePlayer::StumbleVerticalHit vertical, const std::string& /*colliderName*/) {
  using H = BasePlayer::StumbleHorizontalHit;
  using V = BasePlayer::StumbleVerticalHit;
  const Character* runner = character.get();
  const Game* controller = game.get();
  // The runner is marked as stumbling after this event: only a second stumble sees the flag.
  if (runner && runner->IsStumbling() && controller && controller->CharacterState() && controller->IsInRunningMode()) {
    // A second stumble in running mode plays the low hit at once and leaves: no run clip is queued
    // and no stars are switched on.
    Play(animations.HitLower());
    return;
  }
  const bool board = BoardRunning();
  const float runFade = board ? 0.4f : 0.02f;
  bool stars = true;
  switch (type) {
    case BasePlayer::StumbleType::Bush:
      CrossFade(animations.StumbleMix(), 0.05f);
      CrossFadeQueued(animations.Run(), 0.5f);
      break;
    case BasePlayer::StumbleType::Side: {
      const bool flying = controller && (controller->IsInFlypackMode() || controller->IsInSpringJumpMode());
      // On the board, the jet pack or the spring shoes a side bump shows no stumble clip of its
      // own. The queued run clip and the stars still come.
      if (!board && !flying) {
        if (horizontal == H::Left || horizontal == H::LeftCorner)
          CrossFade(animations.StumbleLeftSide(), 0.2f);
        else if (horizontal == H::RightCorner || horizontal == H::Right)
          CrossFade(animations.StumbleRightSide(), 0.2f);
      }
      if (!(runner && runner->IsJumping())) CrossFadeQueued(animations.Run(), runFade);
      break;
    }
    case BasePlayer::StumbleType::Normal:
      switch (horizontal) {
        case H::Left:
          // On the board the corner clip stands in for the side clip: a left hit plays
          // StumbleLeftCorner there and StumbleLeftSide on foot. The right side below works the
          // same way.
          Play(board ? animations.StumbleLeftCorner() : animations.StumbleLeftSide());
          PlayQueued(animations.Run());
          break;
        case H::LeftCorner:
          Play(animations.StumbleLeftCorner());
          PlayQueued(animations.Run());
          break;
        case H::RightCorner:
          Play(animations.StumbleRightCorner());
          PlayQueued(animations.Run());
          break;
        case H::Right:
          Play(board ? animations.StumbleRightCorner() : animations.StumbleRightSide());
          PlayQueued(animations.Run());
          break;
        case H::Center:
          if (vertical == V::Lower) {
            CrossFade(board ? animations.StumbleMix() : animations.Stumble(), 0.05f);
            CrossFadeQueued(animations.Run(), 0.5f);
            if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(true);
            CrossFadeQueued(animations.Run(), runFade);
            return;
          }
          // A hit at head or chest height: no stars.
          stars = false;
          // Any height other than Upper that gets here counts as a middle hit.
          CrossFade(vertical == V::Upper ? animations.HitUpper() : animations.HitMid(), 0.07f);
          CrossFadeQueued(animations.Run(), runFade);
          break;
      }
      break;
  }
  if (stars)
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(true);
}

void CharacterRendering::OnEndStumble() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(false);
}

void CharacterRendering::OnHitByTrain() {
  // Played before the test below, so the hit shows even when there is no camera to move towards.
  Play(animations.HitMoving());
  const Character* runner = character.get();
  const CharacterCamera* camera = characterCamera.get();
  if (!runner || !camera) return;
  const engine::Vector3 from = runner->transform().position();
  const engine::Vector3 eye = camera->transform().position();
  // The target is fixed at the moment of the hit: the camera's x, its height less the drop, and
  // the runner's own z. With the camera at height 40 and the runner at z 100, he ends at height 7
  // and still at z 100.
  StartRoutine(MoveToTrainHit(from, {eye.x, eye.y - kTrainHitDrop, from.z}));
}

// The two points are taken by value, because the routine goes on after OnHitByTrain has returned
// and its local variables are gone.
engine::Routine CharacterRendering::MoveToTrainHit(engine::Vector3 from, engine::Vector3 to) {
  engine::Routine tween = myTween::To(kTrainHitTime, [this, from, to](float t) {
    // Moves in a straight line: t of 0 gives from, 0.5 the midpoint and 1 the target. The runner
    // is fetched again at each step in case he is gone by then.
    if (Character* runner = character.get()) runner->transform().setPosition(from + (to - from) * t);
  });
  while (tween.MoveNext()) co_yield nullptr;
}

void CharacterRendering::OnFallIntoWater() { Play(animations.FallWater()); }

void CharacterRendering::OnRevive() {
  // Stopping the routines would cut a roll short without ending it: the runner would stay
  // crouched and could not roll again.
  if (isRolling) EndRollAnim();
  // This also ends MoveToTrainHit, which could otherwise go on setting the runner's position after
  // the revive.
  StopAllRoutines();
  // Stopping comes before Play, as it would otherwise stop the run clip just started.
  if (engine::Animation* clips = characterAnimation.get()) clips->Stop();
  Play(animations.Run());
}

// The time of the move back serves as the fade time, so the run clip comes in over the whole move.
void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) { CrossFade(animations.Run(), duration); }

void CharacterRendering::OnTutorialStartFromCheckPoint() { Play(animations.Run()); }

void CharacterRendering::HandleOnHeadstart() {
  // A headstart can be asked for in the middle of a roll, which is ended here before the camera
  // effect.
  if (isRolling) EndRollAnim();
  if (CharacterCamera* camera = characterCamera.get()) camera->FOVGip(0.8f, 1.2f);
}

void CharacterRendering::OnSpeedupStart() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetSpeedupActive(true);
}

void CharacterRendering::OnSpeedupEnd() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetSpeedupActive(false);
}

void CharacterRendering::OnSprintStart() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetSprintActive(true);
}

void CharacterRendering::OnSprintEnd() {
  if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetSprintActive(false);
}

// ---- Menu stage and the catch-up -----------------------------------------------------------------

void CharacterRendering::OnStageMenuSequence() {
  engine::Animation* clips = characterAnimation.get();
  if (!clips) return;
  // OnCatchPlayer enabled this state by hand, so it has to be disabled by hand. The name is empty
  // until the first catch and is not cleared here; a later menu visit just disables the same state
  // again.
  if (!caught.empty())
    if (engine::AnimationState* state = clips->GetState(caught)) state->setEnabled(false);
  clips->transform().setLocalRotation(engine::Quaternion::Identity());
}

void CharacterRendering::OnCatchPlayer(const std::string& clipName, float catchUpTime, float /*waitTime*/) {
  engine::Animation* clips = characterAnimation.get();
  engine::AnimationState* state = clips ? clips->GetState(clipName) : nullptr;
  if (!state) return;
  // The name has to be stored before the routine starts, as RaiseCaughtWeight finds the state by
  // it.
  caught = clipName;
  // At weight 0 the clip is enabled from its beginning without showing on the runner;
  // RaiseCaughtWeight brings it into view later.
  state->setWeight(0);
  state->setTime(0);
  state->setEnabled(true);
  StartRoutine(RaiseCaughtWeight(catchUpTime));
}

engine::Routine CharacterRendering::RaiseCaughtWeight(float catchUpTime) {
  // With a catchUpTime of 1 the weight stays 0 for one second and then rises over kCatchUpFade. By
  // then the clip has been enabled for that second, so it does not come into view at its first
  // frame.
  co_yield engine::Wait::Seconds(catchUpTime);
  engine::Routine tween = myTween::To(kCatchUpFade, [this](float w) {
    const engine::Animation* clips = characterAnimation.get();
    // Looked up by name at each step, so a player or clip that is gone by then merely skips the
    // step.
    if (engine::AnimationState* state = clips ? clips->GetState(caught) : nullptr) state->setWeight(w);
  });
  while (tween.MoveNext()) co_yield nullptr;
}
