// Track, obstacles and power-ups: the chasing guard: following, the runner's events, closing in
// and falling back, the catch and the train and water endings.
#include "world/FollowingGuard.h"

#include <algorithm>
#include <cmath>

#include "core/Character.h"
#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/util/myTween.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "presentation/CharacterRendering.h"

namespace {
// Places the pursuers behind the runner in each late frame from a damped x, a height with its own
// vertical speed, and a z that trails by distanceToCharacter. Runner events change the clips or,
// after a delay, the vertical speed; routines slide the distance and the loop volume, and the late
// frame picks up the new distance. Initialize has to come before enabling, which resets the motion
// and subscribes to the cached runner. Closing in, restarting and catching first stop all
// routines, so pending jumps, slides and fades end there.
SceneInstance<FollowingGuard> instance;

// A lasting object, because ReturnRandomAnimations hands out a reference to it.
const std::string kNoClip;
// The catch scenes count their offsets in frames of this rate.
constexpr float kCatchFrameRate = 25;
// The pursuers jump lower than the runner.
constexpr float kJumpShare = 0.7f;
constexpr float kIntroZ = -6;
constexpr float kEndingApproach = 0.2f;
constexpr double kEndingPause = 0.1;
constexpr float kSinkSeconds = 1;
constexpr float kSinkY = -5;

// Makes the clip start at its beginning and at normal speed, whatever an earlier play left in its
// state. Null when the player has no such clip.
engine::AnimationState* Rewound(engine::Animation& player, const std::string& clip) {
  engine::AnimationState* state = player.GetState(clip);
  if (state) {
    state->setTime(0);
    state->setSpeed(1);
  }
  return state;
}
}  // namespace

FollowingGuard* FollowingGuard::Instance() { return instance.Get(); }

// ---- Set-up -------------------------------------------------------------------------------

void FollowingGuard::Initialize() {
  game = Game::Instance();
  characterController = Game::Charactercontroller();
  character = Character::Instance();
  characterRendering = CharacterRendering::Instance();

  std::vector<engine::Renderer*> renderers;
  object().GetComponentsInChildren<engine::Renderer>(renderers, true);
  enemyRenderers.assign(renderers.begin(), renderers.end());
  // Cleared so that a second Initialize does not append the positions again.
  enemiesStartPos.clear();
  // A dead handle still adds a zero position, which keeps the indices of the two lists in step for
  // ResetModelRootPosition.
  for (const auto& enemy : enemies)
    enemiesStartPos.push_back(enemy ? enemy->transform().localPosition() : engine::Vector3());
  audioSource = object().GetComponentInChildren<engine::AudioSource>(true);

  // Built anew so that the xSmoothTime of the scene counts instead of the member's default.
  x = SmoothDampFloat(0, xSmoothTime);
  SetLoopVolume(guardProximityLoopVolume);
  if (Game* controller = game.get()) {
    // Removing before adding leaves one subscription however often Initialize runs.
    controller->OnPauseChange.Remove(this, &FollowingGuard::HandleOnPauseChange);
    controller->OnPauseChange.Add(this, &FollowingGuard::HandleOnPauseChange);
  }

  CharacterRendering* rendering = characterRendering.get();
  engine::Animation* runnerClips = rendering ? rendering->characterAnimation.get() : nullptr;
  engine::Animation* guardClips = guardAnimation.get();
  for (const CatchAnimationSet& scene : caughtPair) {
    // Two scenes may share a clip, and Initialize may run again, so a name the player already
    // knows is not added twice. Such a clip also keeps the layer and enabled state it has.
    if (scene.avatar && runnerClips && !runnerClips->HasClip(scene.avatar->name())) {
      runnerClips->AddClip(scene.avatar, scene.avatar->name());
      if (engine::AnimationState* state = runnerClips->GetState(scene.avatar->name())) {
        state->setEnabled(false);
        state->setLayer(kCatchClipLayer);
      }
    }
    if (scene.guard && guardClips && !guardClips->HasClip(scene.guard->name())) guardClips->AddClip(scene.guard);
  }
  if (guardClips) {
    std::vector<std::string> listed;
    // Names are collected first and extended with each clip added, since one clip can stand in
    // several sets. Clips are told apart by name alone.
    for (const engine::AnimationState& state : guardClips->states()) listed.push_back(state.name());
    const DefaultAnimations& d = defaultAnimations;
    for (const Clips* set : {&d.jumpGuard, &d.runGuard, &d.introGuard, &d.dodgeRigthGuard, &d.dodgeLeftGuard,
                             &d.rollGuard, &d.catchupGuard})
      for (const auto& clip : *set) {
        if (!clip || std::find(listed.begin(), listed.end(), clip->name()) != listed.end()) continue;
        guardClips->AddClip(clip);
        listed.push_back(clip->name());
      }
  }
  initialized = true;
}

void FollowingGuard::OnEnabled() {
  if (!initialized) {
    // Enabled before anyone set it up: it stands still rather than follow a runner it never met.
    engine::Log::Warning("Chasing guard enabled before it was initialised", &object());
    return;
  }
  const Character* runner = character.get();
  const float ground = runner ? runner->lastGroundedY : 0.0f;
  // The damped ground and the height start together at the runner's last ground, with no speed
  // left over, so the pursuers do not drop or climb into place.
  lastGroundedSmooth = ground;
  y = ground;
  lastGroundedVelocity = 0;
  x.SetValue(runner ? runner->transform().position().x : 0.0f);
  verticalSpeed = 0;
  // Enabling counts as being close: CatchUp does nothing until ResetCatchUp or Restart(false) has
  // cleared this flag.
  closeToCharacter = true;
  distanceToCharacter = distanceToCharacterMin;
  Subscribe(true);
}

void FollowingGuard::OnDisabled() { Subscribe(false); }

void FollowingGuard::Subscribe(bool add) {
  Character* runner = character.get();
  // Old handlers go first even when adding, so enabling twice does not make the pursuers react
  // twice to one jump.
  if (subscribed && runner) {
    runner->OnJump.Remove(this, &FollowingGuard::OnJump);
    runner->OnRoll.Remove(this, &FollowingGuard::OnRollNoAnimation);
    runner->OnChangeTrack.Remove(this, &FollowingGuard::OnChangeTrack);
    runner->OnRollGuard.Remove(this, &FollowingGuard::OnRoll);
  }
  // Cleared also when the runner is gone, as there is then nothing left to remove from.
  subscribed = false;
  if (!add || !runner) return;
  runner->OnJump.Add(this, &FollowingGuard::OnJump);
  runner->OnRoll.Add(this, &FollowingGuard::OnRollNoAnimation);
  runner->OnChangeTrack.Add(this, &FollowingGuard::OnChangeTrack);
  runner->OnRollGuard.Add(this, &FollowingGuard::OnRoll);
  subscribed = true;
}

// ---- Following ----------------------------------------------------------------------------

void FollowingGuard::OnLateFrame() {
  const Character* runner = character.get();
  if (!initialized || !runner) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 runnerAt = runner->transform().position();
  // With a distance of 10 and the runner at z 100, the pursuers stand at 90.
  const float z = runnerAt.z - distanceToCharacter;
  x.SetTarget(runnerAt.x);
  x.Step();
  if (runner->isStairing()) {
    y = transform().position().y;
    const Game* controller = game.get();
    const Running* run = controller ? controller->Running() : nullptr;
    // The stair height is read at the pursuers' own z, not the runner's, because they reach each
    // step later. It is used undamped.
    lastGroundedSmooth = run ? run->GetStairYAtZ(z) : 0.0f;
    if (y > lastGroundedSmooth) verticalSpeed -= gravity * dt;
  } else {
    lastGroundedSmooth = engine::math::SmoothDamp(lastGroundedSmooth, runner->lastGroundedY, lastGroundedVelocity,
                                                  lastGroundedSmoothTime, engine::math::Infinity, dt);
    // Gravity acts only above the ground: at 200 and a frame of 0.02 seconds the speed falls by 4
    // per frame.
    if (y > lastGroundedSmooth) verticalSpeed -= gravity * dt;
    if (std::isnan(lastGroundedSmooth)) {
      // A damped step gone wrong would poison every later one through its speed as well.
      lastGroundedSmooth = 0;
      lastGroundedVelocity = 0;
    }
  }
  y += verticalSpeed * dt;
  // This is the landing: the height never stays below the ground. The speed keeps its last value
  // here, which does no harm to the next jump or roll because AtRunnerSpot sets the speed rather
  // than adding to it.
  y = std::max(y, lastGroundedSmooth);
  transform().setPosition({x.Value(), y, z});
}

void GuardSwitchLane::OnFrame() {
  const engine::SceneObject* followed = character.get();
  if (!followed) return;
  const engine::Vector3 at = followed->transform().position();
  transform().setPosition({at.x, at.y, transform().position().z});
}

// ---- Runner events ------------------------------------------------------------------------

bool FollowingGuard::TimeToRunnerSpot(float& seconds) const {
  const Game* controller = game.get();
  const float speed = controller ? controller->CurrentSpeed() : 0.0f;
  // Pursuers that do not move never reach the spot: nothing waits for ever on them.
  if (!(speed > 0)) return false;
  // A distance of 10 at speed 100 gives 0.1 seconds. A tiny speed can overflow the quotient to
  // infinity, which the next line turns into a refusal.
  seconds = distanceToCharacter / speed;
  return std::isfinite(seconds);
}

float FollowingGuard::TakeOffSpeed() const {
  const Character* runner = character.get();
  return runner ? runner->CalculateJumpVerticalSpeed() : 0.0f;
}

void FollowingGuard::OnJump() {
  float delay = 0;
  // Jump counts the task itself, so the other branch counts it only when no delayed jump can
  // start; one runner jump is never counted twice here.
  if (TimeToRunnerSpot(delay))
    Jump(delay);
  else if (distanceToCharacter <= distanceToCharacterMin)
    ProfileLink::PlayerDidThis(TaskTarget::GuardJump, 1, -1);
}

void FollowingGuard::Jump(float delay) {
  // Counted at once, not after the delay, so the distance at the moment of the runner's jump
  // decides.
  if (distanceToCharacter <= distanceToCharacterMin) ProfileLink::PlayerDidThis(TaskTarget::GuardJump, 1, -1);
  StartRoutine(AtRunnerSpot(delay, true));
}

void FollowingGuard::OnRollNoAnimation() {
  float delay = 0;
  // Changes the vertical speed only; the roll clip comes from OnRoll, which listens to a separate
  // event.
  if (TimeToRunnerSpot(delay)) StartRoutine(AtRunnerSpot(delay, false));
}

engine::Routine FollowingGuard::AtRunnerSpot(float delay, bool jump) {
  // The delay is fixed when the routine starts; a later change of game speed does not move the
  // moment.
  co_yield engine::Wait::Seconds(delay);
  if (jump) {
    JumpAnimation();
    // The take-off speed is read after the wait, so it is the runner's value at that time: 100
    // gives a jump of 70.
    verticalSpeed = kJumpShare * TakeOffSpeed();
  } else {
    // The full take-off speed, turned downwards, ends a jump early; OnLateFrame stops the fall at
    // the ground.
    verticalSpeed = -TakeOffSpeed();
  }
}

void FollowingGuard::JumpAnimation() {
  engine::Animation* player = guardAnimation.get();
  if (!player) return;
  player->Play(ReturnRandomAnimations(&defaultAnimations.jumpGuard));
  // Queued behind the jump clip, so the pursuers go back to running without another event.
  player->CrossFadeQueued(ReturnRandomAnimations(&defaultAnimations.runGuard), 0.2f);
}

void FollowingGuard::OnRoll() {
  engine::Animation* player = guardAnimation.get();
  if (!player) return;
  const std::string& roll = ReturnRandomAnimations(&defaultAnimations.rollGuard);
  Rewound(*player, roll);
  player->CrossFade(roll, 0.1f);
  player->CrossFadeQueued(ReturnRandomAnimations(&defaultAnimations.runGuard), 0.2f);
}

void FollowingGuard::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
  // A lane change must not replace the catch clip; the flag holds until ShowEnemies clears it.
  if (caught) return;
  engine::Animation* player = guardAnimation.get();
  if (!player) return;
  const engine::CharacterController* controller = characterController.get();
  // Without ground under the cached controller there is no dodge, but the run clip below may still
  // be queued.
  if (controller && controller->isGrounded()) {
    const Clips& set = direction == BasePlayer::OnChangeTrackDirection::Right ? defaultAnimations.dodgeRigthGuard
                                                                               : defaultAnimations.dodgeLeftGuard;
    const std::string& dodge = ReturnRandomAnimations(&set);
    // The dodge plays faster as the game speeds up. A clip the player does not know has no state
    // to set.
    if (engine::AnimationState* state = player->GetState(dodge))
      if (const Game* controllerOfGame = game.get()) state->setSpeed(controllerOfGame->NormalizedGameSpeed());
    player->CrossFade(dodge, 0.1f);
  }
  const Character* runner = character.get();
  // While the runner jumps nothing is queued here, as JumpAnimation queues a run clip of its own.
  if (runner && !runner->IsJumping())
    player->CrossFadeQueued(ReturnRandomAnimations(&defaultAnimations.runGuard), 0.1f);
}

const std::string& FollowingGuard::ReturnRandomAnimations(const Clips* clips) {
  // An empty set has nothing to pick, like no set at all.
  if (!clips || clips->empty()) return kNoClip;
  // Relies on the upper end being exclusive: three clips give an index of 0, 1 or 2.
  const auto& clip = (*clips)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips->size())))];
  return clip ? clip->name() : kNoClip;
}

// ---- Closing in and falling back ----------------------------------------------------------

void FollowingGuard::CatchUp() { CatchUp(catchUpDuration); }

void FollowingGuard::CatchUp(float duration) {
  if (closeToCharacter) return;
  ShowEnemies(true);
  // Ends a fall-back still under way; otherwise its last steps would mute the loop and hide the
  // pursuers after they had closed in.
  StopAllRoutines();
  if (engine::Animation* player = guardAnimation.get()) {
    player->Play(ReturnRandomAnimations(&defaultAnimations.catchupGuard));
    player->PlayQueued(kRunClip);
  }
  PlayProximityLoop();
  // Each step starts from the current distance, not from a kept start, so the gap closes faster
  // than a plain smooth step. From 50 towards 10, a step at t 0.5 gives 30 and another at 0.5
  // would give 20; at t 1 the distance is exactly the minimum.
  StartRoutine(myTween::To(duration, [this](float t) {
    distanceToCharacter = engine::math::SmoothStep(distanceToCharacter, distanceToCharacterMin, t);
  }));
  StartRoutine(myTween::To(duration, [this](float t) {
    SetLoopVolume(engine::math::SmoothStep(0, guardProximityLoopVolume, t));
  }));
  // Set at once rather than at the end of the slide, so a second call during it returns early.
  closeToCharacter = true;
}

engine::RoutineHandle FollowingGuard::ResetCatchUp() { return ResetCatchUp(resetCatchUpDuration); }

engine::RoutineHandle FollowingGuard::ResetCatchUp(float duration) {
  return StartRoutine(ResetCatchUpRoutine(duration));
}

engine::Routine FollowingGuard::ResetCatchUpRoutine(float duration) {
  // Already far or falling back: the routine ends here without touching sound or visibility.
  if (!closeToCharacter) co_return;
  // The start is kept, unlike in CatchUp, so the distance follows one smooth curve: from 10 to 50
  // it is 30 at half time.
  const float from = distanceToCharacter;
  // Cleared at the start, which lets CatchUp break in while the pursuers are still falling back.
  closeToCharacter = false;
  // Runs beside this routine, which goes on to the fade. By default the distance takes 1.5 seconds
  // and the fade 3, so the sound outlasts the movement.
  StartRoutine(myTween::To(duration, [this, from](float t) {
    distanceToCharacter = engine::math::SmoothStep(from, distanceToCharacterMax, t);
  }));
  engine::Routine fade = myTween::To(2 * duration, [this](float t) {
    SetLoopVolume(engine::math::SmoothStep(guardProximityLoopVolume, 0, t));
  });
  // Muting and hiding wait for the whole fade. If all routines are stopped before that, neither
  // happens.
  co_yield std::move(fade);
  MuteProximityLoop();
  // A lost run keeps the pursuers in sight for the catch.
  const Game* controller = game.get();
  if (!(controller && controller->IsDead())) ShowEnemies(false);
}

void FollowingGuard::Restart(bool close) {
  StopAllRoutines();
  closeToCharacter = close;
  // Jumps straight to the end distance with no slide; the loop and the visibility stay as they
  // are.
  distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

void FollowingGuard::ShowEnemies(bool vis) {
  isShowing = vis;
  // Showing and hiding both end the caught state, so lane changes are animated again.
  caught = false;
  // The list comes from Initialize; before that it is empty and only the two flags change.
  for (const auto& renderer : enemyRenderers)
    if (engine::Renderer* shown = renderer.get()) shown->object().SetActive(vis);
}

void FollowingGuard::PlayIntro() {
  // Holds only until OnLateFrame next runs with a runner, which sets the position from the runner
  // again.
  transform().setPosition({0, 0, kIntroZ});
  for (const auto& enemy : enemies)
    if (engine::SceneObject* model = enemy.get()) {
      // The models go to the root itself, not to their saved offsets; ResetModelRootPosition
      // brings those back.
      model->transform().setLocalPosition({});
      model->transform().setLocalRotation(engine::Quaternion::Identity());
    }
  engine::Animation* player = guardAnimation.get();
  if (!player) return;
  const std::string& intro = ReturnRandomAnimations(&defaultAnimations.introGuard);
  Rewound(*player, intro);
  player->Play(intro);
  player->CrossFadeQueued(ReturnRandomAnimations(&defaultAnimations.runGuard), 0.2f);
}

void FollowingGuard::ResetModelRootPosition() {
  for (std::size_t i = 0; i < enemies.size(); ++i)
    if (engine::SceneObject* model = enemies[i].get()) {
      // The catch and the endings move the models away from their root, and this undoes it. A
      // model added after Initialize has no saved position and goes to zero.
      model->transform().setLocalPosition(i < enemiesStartPos.size() ? enemiesStartPos[i] : engine::Vector3());
      model->transform().setLocalRotation(engine::Quaternion::Identity());
    }
}

// ---- Sound --------------------------------------------------------------------------------

void FollowingGuard::PlayProximityLoop() {
  engine::AudioSource* loop = audioSource.get();
  if (!loop || !loop->clip()) return;
  // Drawn from the position the source holds before Play and applied after it, so the loop need
  // not begin at the same sample each time. A source at 0 starts from the beginning.
  const int from = engine::Random::Range(0, loop->timeSamples());
  loop->setPitch(engine::Random::Range(0.9f, 1.05f));
  loop->Play();
  loop->setTimeSamples(from);
}

void FollowingGuard::SetLoopVolume(float volume) {
  if (engine::AudioSource* loop = audioSource.get()) loop->setVolume(volume);
}

void FollowingGuard::MuteProximityLoop() {
  if (engine::AudioSource* loop = audioSource.get()) loop->Stop();
}

void FollowingGuard::HandleOnPauseChange(bool pause) {
  engine::AudioSource* loop = audioSource.get();
  if (pause) {
    if (loop && loop->isPlaying()) loop->Pause();
    isPaused = true;
    return;
  }
  // The flag lets a pause be ended once: a second call with false does not start the loop again.
  if (isPaused && loop && loop->clip()) loop->Play();
  isPaused = false;
}

// ---- The catch and the endings ------------------------------------------------------------

int FollowingGuard::ChooseCatchScene(bool random) const {
  const int count = static_cast<int>(caughtPair.size());
  auto valid = [count](int index) { return index >= 0 && index < count; };
  // The debug scene wins over both kinds of catch. With three scenes, 1 is taken each time, while
  // 3 or -1 falls through to the choices below.
  if (valid(debugCatchAnimationToPlay)) return debugCatchAnimationToPlay;
  // The fixed scene serves only a catch that is not random; if its index is out of range, the draw
  // below decides after all.
  if (!random && valid(doubleStumbleCatchAnimationToPlay)) return doubleStumbleCatchAnimationToPlay;
  return engine::Random::Range(0, count);
}

void FollowingGuard::CatchPlayer(bool random) {
  const Game* controller = game.get();
  if (controller && controller->IsInSpringJumpMode()) return;
  if (caughtPair.empty()) {
    engine::Log::Error("Chasing guard has no catch scene to play", &object());
    return;
  }
  MuteProximityLoop();
  // Stops slides and pending jumps, so the distance stays where the catch found it and no jump
  // clip replaces the catch clip.
  StopAllRoutines();
  caught = true;
  const CatchAnimationSet& scene = caughtPair[static_cast<std::size_t>(ChooseCatchScene(random))];
  if (engine::Animation* player = guardAnimation.get(); player && scene.guard)
    player->CrossFade(scene.guard->name(), 0.2f);
  // An offset of 10 frames gives 0.4 seconds. The pursuers' approach takes the same time, so they
  // arrive when the runner's clip is due.
  const float catchUpTime = scene.catchAvatarAnimationPlayOffset / kCatchFrameRate;
  // Raised even when the scene has no runner clip; listeners then get the empty name and must cope
  // with it.
  OnCatchPlayer.Raise(scene.avatar ? scene.avatar->name() : kNoClip, catchUpTime, scene.waitTimeBeforeScreen);
  StartRoutine(MoveEnemiesToRunner(catchUpTime));
}

engine::Routine FollowingGuard::MoveEnemiesToRunner(float duration) {
  // Each step covers a share t of what is left, towards where the runner is now. Steps at 0.25,
  // 0.5 and 1 leave 0.75, 0.375 and nothing of the way to a runner standing still.
  return myTween::To(duration, [this](float t) {
    const Character* runner = character.get();
    if (!runner) return;
    const engine::Vector3 target = runner->transform().position();
    for (const auto& enemy : enemies)
      if (engine::SceneObject* model = enemy.get())
        model->transform().setPosition(engine::Vector3::Lerp(model->transform().position(), target, t));
  });
}

void FollowingGuard::HitByTrainSequence() { StartEnding(true); }

void FollowingGuard::FallIntoWater() { StartEnding(false); }

void FollowingGuard::StartEnding(bool hitByTrain) {
  MuteProximityLoop();
  // Other routines are not stopped here, unlike in CatchPlayer, so a slide or delayed jump under
  // way goes on beside the ending.
  StartRoutine(Ending(hitByTrain));
}

engine::Routine FollowingGuard::Ending(bool hitByTrain) {
  engine::Routine approach = MoveEnemiesToRunner(kEndingApproach);
  // Both endings wait for the approach, so the pursuers are at the runner before their last clip
  // starts.
  co_yield std::move(approach);
  engine::Animation* player = guardAnimation.get();
  if (!hitByTrain) {
    if (player) player->Play(kFallIntoWaterClip);
    co_return;
  }
  co_yield engine::Wait::Seconds(kEndingPause);
  if (player) player->Play(kDeathMovingClip);
  co_yield engine::Wait::Seconds(kEndingPause);
  // Tested after the waits, because the runner can be gone by then.
  if (!character) co_return;
  const engine::Vector3 from = character->transform().position();
  // Only y changes: the runner sinks in place, from 0 to -2.5 at half time and to -5 at the end.
  const engine::Vector3 to{from.x, kSinkY, from.z};
  // The handle is looked up again at every step, so a runner removed while sinking is left alone.
  StartRoutine(myTween::To(kSinkSeconds, [this, from, to](float t) {
    if (Character* runner = character.get()) runner->transform().setPosition(engine::Vector3::Lerp(from, to, t));
  }));
}
