// Presentation: the runner renderer's set-up, clip table and event clips.
#include "presentation/RacePlayerRendering.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "core/RuntimeReset.h"
#include "presentation/CharacterModel.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

namespace {
// Clip picks draw from a generator of their own: a pick from the game's shared stream would let
// the runner's looks shift the track's layout. Seeded afresh with every runtime.
engine::Prng clipRandom;
bool clipRandomReset = false;
// Returns an index below `count`. Both callers rule out an empty list first. The seed is fixed, so
// every seeding starts the same sequence of picks.
int PickClip(int count) {
  if (!clipRandomReset) clipRandom.Seed(0x434C4950u);
  RuntimeReset::Once(clipRandomReset, [] {});
  return clipRandom.Next(count);
}
}  // namespace

// The result refers into the list itself, so it holds only until those names are refilled. Code
// that needs a name beyond the current call must copy it, as OnRollPlayAnimation does.
const std::string& RacePlayerRendering::Animations::GetRandomAnimationName(const Names& names) {
  static const std::string none;
  if (names.empty()) return none;
  // A single name needs no draw, which keeps the track's random sequence apart from the clips.
  if (names.size() == 1) return names.front();
  return names[static_cast<std::size_t>(PickClip(static_cast<int>(names.size())))];
}

std::pair<std::string, std::string> RacePlayerRendering::Animations::GetRandomHoverJumps(const Names& jumps,
                                                                                       const Names& hangtimes) {
  if (jumps.size() != hangtimes.size())
    engine::Log::Warning("helmetJump.Length (" + std::to_string(jumps.size()) + ") != (" +
                         std::to_string(hangtimes.size()) + ") helmetHangtime.Length");
  // Only indices found in both lists can be drawn. With the built-in three jumps and one hangtime,
  // `common` is 1, so the pair is always the first of each.
  const int common = static_cast<int>(std::min(jumps.size(), hangtimes.size()));
  if (common == 0) return {};
  const auto i = static_cast<std::size_t>(PickClip(common));
  return {jumps[i], hangtimes[i]};
}

// The events would otherwise keep handlers that point to a destroyed renderer.
RacePlayerRendering::~RacePlayerRendering() { Unsubscribe(); }

// Without a template, `characterAnimation` stays unset, and the play helpers then skip every clip.
// The stun effect moves under the model's anchor, so it follows the model from then on.
void RacePlayerRendering::InitializeCharacterModel() {
  engine::SceneObject* model =
      characterModelPrefab.empty() ? nullptr : engine::Resources::Instantiate(characterModelPrefab, &object());
  if (!model) return;
  model->transform().setLocalPosition({});
  characterModel.reset(model->GetComponent<CharacterModel>());
  if (CharacterModel* m = characterModel.get()) {
    characterAnimation = m->characterAnimation;
    if (engine::Animation* stun = stumbleAnim.get())
      if (engine::SceneObject* anchor = m->stumbleTrans.get()) stun->object().SetParent(anchor);
  }
}

ClipNames RacePlayerRendering::InitializeClips(const ClipList& clips) {
  ClipNames names;
  InitializeClips(clips, names);
  return names;
}

// Null clips are passed over without leaving a gap: {a, null, b} fills names 0 and 1.
// `addedAnimClipsNames` holds the clips already handed over, so a clip shared by several lists is
// added to the animation once.
void RacePlayerRendering::InitializeClips(const ClipList& clips, ClipNames& names) {
  std::size_t count = 0;
  for (const auto& clip : clips) {
    if (!clip) continue;
    if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) == addedAnimClipsNames.end()) {
      // The clip is noted even when there is no animation yet, and is not offered again later. The
      // model must therefore exist before any clips are initialised.
      addedAnimClipsNames.push_back(clip);
      if (engine::Animation* player = characterAnimation.get()) player->AddClip(clip);
    }
    names.Set(count++, clip->name());
  }
  // Drops the names left over from a longer list: one jump clip replaces all three built-in jumps.
  // A list with nothing but null clips ends up with no names.
  names.Keep(count);
}

void RacePlayerRendering::InitializeAnimations() {
  // Starting from a fresh table brings the built-in names back, also for the actions that no list
  // below fills, such as hits and stumbles.
  animations = Animations();
  // A list the template leaves empty keeps the built-in names.
  auto take = [this](Animations::Names& entry, const ClipList& clips, const char* list) {
    if (!clips.empty())
      InitializeClips(clips, entry);
    else
      engine::Log::Warning(std::string("RacePlayerRendering: the clip list '") + list +
                               "' is empty; the built-in names stay",
                           &object());
  };
  take(animations.RUN, defaultAnimations.run, "run");
  take(animations.BACKRUN, defaultAnimations.backRun, "backRun");
  take(animations.LAND, defaultAnimations.landing, "landing");
  take(animations.JUMP, defaultAnimations.jump, "jump");
  take(animations.HANGTIME, defaultAnimations.hangtime, "hangtime");
  take(animations.ROLL, defaultAnimations.roll, "roll");
  take(animations.DODGE_LEFT, defaultAnimations.dodgeLeft, "dodgeLeft");
  take(animations.DODGE_RIGHT, defaultAnimations.dodgeRight, "dodgeRight");
}

// The order matters: the clips are added to the model's animation, so the model comes first, and
// Subscribe reaches the events through the `game` and `player` handles set just before it.
void RacePlayerRendering::Initialize() {
  InitializeCharacterModel();
  InitializeAnimations();
  game.reset(Game::Instance());
  player.reset(GetComponent<BasePlayer>());
  characterController.reset(GetComponent<engine::CharacterController>());
  Subscribe(true);
}

void RacePlayerRendering::Unsubscribe() { Subscribe(false); }

// Adding and removing share one list of events, so a handler wired here is also taken off again. A
// missing game or runner is skipped, which lets the destructor call this at any stage.
void RacePlayerRendering::Subscribe(bool add) {
  auto wire = [this, add](auto& event, auto handler) {
    if (add)
      event.Add(this, handler);
    else
      event.Remove(this, handler);
  };
  if (Game* g = game.get()) wire(g->OnIntroRun, &RacePlayerRendering::OnIntroRun);
  BasePlayer* runner = player.get();
  if (!runner) return;
  wire(runner->OnChangeTrack, &RacePlayerRendering::OnChangeTrack);
  wire(runner->OnLanding, &RacePlayerRendering::OnLanding);
  wire(runner->OnJump, &RacePlayerRendering::OnJump);
  wire(runner->OnRoll, &RacePlayerRendering::OnRoll);
  wire(runner->OnHangtime, &RacePlayerRendering::OnHangtime);
  wire(runner->OnHaloStart, &RacePlayerRendering::OnHaloStart);
  wire(runner->OnHaloEnd, &RacePlayerRendering::OnHaloEnd);
  wire(runner->IsGrounded.OnChange, &RacePlayerRendering::OnChangeIsGrounded);
}

// Without a character controller the runner counts as being in the air.
bool RacePlayerRendering::Grounded() const {
  const engine::CharacterController* body = characterController.get();
  return body && body->isGrounded();
}

void RacePlayerRendering::SetSpeed(const std::string& clip, float speed) {
  engine::Animation* playerAnimation = characterAnimation.get();
  engine::AnimationState* state = playerAnimation && !clip.empty() ? playerAnimation->GetState(clip) : nullptr;
  if (state) state->setSpeed(speed);
}

// Without a game the clip runs at its normal speed, 1.
void RacePlayerRendering::AtGameSpeed(const std::string& clip) {
  const Game* controller = game.get();
  SetSpeed(clip, controller ? controller->NormalizedGameSpeed() : 1.0f);
}

// The play helpers use `characterAnimation` unchecked because this has tested it. A missing
// animation is passed over silently; only an empty name is reported.
bool RacePlayerRendering::Playable(const std::string& clip) {
  if (!characterAnimation) return false;
  if (!clip.empty()) return true;
  if (!reportedEmptyClip_) {
    reportedEmptyClip_ = true;
    engine::Log::Error("RacePlayerRendering: a clip list is empty; its clips are left out", &object());
  }
  return false;
}

void RacePlayerRendering::CrossFade(const std::string& clip, float fade) {
  if (Playable(clip)) characterAnimation->CrossFade(clip, fade);
}

void RacePlayerRendering::CrossFadeQueued(const std::string& clip, float fade) {
  if (Playable(clip)) characterAnimation->CrossFadeQueued(clip, fade);
}

void RacePlayerRendering::Play(const std::string& clip) {
  if (Playable(clip)) characterAnimation->Play(clip);
}

void RacePlayerRendering::PlayQueued(const std::string& clip) {
  if (Playable(clip)) characterAnimation->PlayQueued(clip);
}

bool RacePlayerRendering::BoardRunning() const {
  const Game* controller = game.get();
  const CharacterAttachmentCollection* attachments = controller ? controller->Attachment() : nullptr;
  const Helmet* board = attachments ? attachments->Helmet() : nullptr;
  return board && attachments->IsActive(*board);
}

void RacePlayerRendering::OnHaloStart(engine::SceneObject* collider) {
  engine::Animation* stun = stumbleAnim.get();
  if (!stun) return;
  if (!stun->object().activeSelf()) stun->object().SetActive(true);
  // A repeated start lets the running clip go on instead of beginning it again.
  if (!stun->IsPlaying("xuanyun")) stun->Play("xuanyun");
}

void RacePlayerRendering::OnHaloEnd() {
  engine::Animation* stun = stumbleAnim.get();
  if (!stun) return;
  stun->Stop();
  stun->object().SetActive(false);
}

// The dodge plays only on the ground and without active spring shoes. The run is queued behind it
// unless the runner is jumping, so a track change in mid-jump leaves the jump's clips alone.
void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
  const BasePlayer* runner = player.get();
  if (!characterAnimation || !runner) return;
  const SpringJump* shoes = SpringJump::Instance();
  if (Grounded() && !(shoes && shoes->isActive)) {
    const std::string& dodge = direction == BasePlayer::OnChangeTrackDirection::Left ? animations.DodgeLeft()
                                                                                       : animations.DodgeRight();
    AtGameSpeed(dodge);
    CrossFade(dodge, 0.02f);
  }
  if (!runner->IsJumping()) {
    const std::string& run = animations.Run();
    AtGameSpeed(run);
    // The opponents follow the player's board: they keep pace with a runner on it.
    CrossFadeQueued(run, BoardRunning() ? 0.02f : 0.4f);
  }
}

void RacePlayerRendering::OnHangtime() {
  const BasePlayer* runner = player.get();
  if (runner && !runner->IsRolling()) CrossFade(animations.Hangtime(), 0.3f);
}

void RacePlayerRendering::OnJump() {
  // The pick is stored first, because a second call to Jump() could draw another name than the one
  // played.
  jumpAnimation = animations.Jump();
  CrossFade(jumpAnimation, 0.15f);
}

void RacePlayerRendering::OnLanding(engine::Transform& runner) {
  const BasePlayer* body = player.get();
  if (!characterAnimation || !body) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  // A landing during a roll must not cut the roll's clip short. The run's speed is already set by
  // then, as the roll has queued the run to follow it.
  if (body->IsRolling()) return;
  CrossFade(animations.Land(), 0.05f);
  CrossFadeQueued(run, 0.1f);
}

void RacePlayerRendering::OnRoll() { StartRoutine(OnRollPlayAnimation()); }

// This is a plain function, not a coroutine: its clips start at once when it is called, and only
// the wait for the end is handed on as a routine.
engine::Routine RacePlayerRendering::OnRollPlayAnimation() {
  // Must be set before the routine runs, which ends as soon as it finds the flag cleared.
  isRolling = true;
  const std::string roll = animations.Roll();
  const std::string run = animations.Run();
  AtGameSpeed(run);
  CrossFade(roll, 0.1f);
  CrossFadeQueued(run, 0.1f);
  return RollUntilEnd(roll);
}

// The name is taken by value because the routine outlives its caller's local string.
engine::Routine RacePlayerRendering::RollUntilEnd(std::string roll) {
  // The roll lasts as long as its clip: a missing clip ends it at once.
  float endTime = engine::Time::time();
  if (const engine::Animation* clips = characterAnimation.get())
    if (const engine::AnimationState* state = roll.empty() ? nullptr : clips->GetState(roll)) endTime += state->length();
  for (;;) {
    // Looked up again each frame, since the model's animation may be gone after a yield. With a
    // 0.8 s clip begun at time 10, the loop ends on the first frame at or after 10.8.
    const engine::Animation* clips = characterAnimation.get();
    const engine::AnimationState* state = clips && !roll.empty() ? clips->GetState(roll) : nullptr;
    if (engine::Time::time() >= endTime || !state || !state->enabled() || !isRolling) break;
    co_yield nullptr;
  }
  // Each way out of the loop comes through here, so the runner is told of the roll's end even when
  // its clip is missing.
  EndRollAnim();
}

void RacePlayerRendering::EndRollAnim() {
  isRolling = false;
  if (BasePlayer* runner = player.get()) runner->EndRoll();
}

void RacePlayerRendering::OnRun() {
  const BasePlayer* runner = player.get();
  // Falling, jumping and rolling have clips of their own, which the run must not replace.
  if (!characterAnimation || !runner || runner->IsFalling() || runner->IsJumping() || runner->IsRolling()) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  if (Grounded()) CrossFade(run);
}

void RacePlayerRendering::OnIntroRun() {
  // Puts the model back on the runner's own origin before the intro's run begins.
  if (CharacterModel* model = characterModel.get()) model->transform().setLocalPosition({});
  if (engine::Animation* clips = characterAnimation.get()) {
    clips->Stop();
    CrossFade(animations.Run(), 0.1f);
  }
}

// The shadow shows only while the runner is on the ground.
void RacePlayerRendering::OnChangeIsGrounded(bool grounded) {
  if (CharacterModel* model = characterModel.get())
    if (engine::Renderer* shadow = model->shadow.get()) shadow->setEnabled(grounded);
}
