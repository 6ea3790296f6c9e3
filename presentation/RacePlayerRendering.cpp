// Presentation: the runner renderer's set-up, clip table and event clips.
#include "presentation/RacePlayerRendering.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

const std::string& RacePlayerRendering::Animations::GetRandomAnimationName(const Names& names) {
  static const std::string none;
  if (names.empty()) return none;
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::pair<std::string, std::string> RacePlayerRendering::Animations::GetRandomHoverJumps(const Names& jumps,
                                                                                       const Names& hangtimes) {
  if (jumps.size() != hangtimes.size())
    engine::Log::Warning("helmetJump.Length (" + std::to_string(jumps.size()) + ") != (" +
                         std::to_string(hangtimes.size()) + ") helmetHangtime.Length");
  const int common = static_cast<int>(std::min(jumps.size(), hangtimes.size()));
  if (common == 0) return {};
  const auto i = static_cast<std::size_t>(engine::Random::Range(0, common));
  return {jumps[i], hangtimes[i]};
}

RacePlayerRendering::~RacePlayerRendering() { Unsubscribe(); }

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

std::vector<std::string> RacePlayerRendering::InitializeClips(const ClipList& clips) {
  std::vector<std::string> names;
  names.reserve(clips.size());
  for (const auto& clip : clips) {
    if (!clip) continue;
    if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) == addedAnimClipsNames.end()) {
      addedAnimClipsNames.push_back(clip);
      if (engine::Animation* player = characterAnimation.get()) player->AddClip(clip);
    }
    names.push_back(clip->name());
  }
  return names;
}

void RacePlayerRendering::InitializeAnimations() {
  animations = Animations();
  auto take = [this](Animations::Names& entry, const ClipList& clips) {
    if (!clips.empty()) entry = InitializeClips(clips);
  };
  take(animations.RUN, defaultAnimations.run);
  take(animations.BACKRUN, defaultAnimations.backRun);
  take(animations.LAND, defaultAnimations.landing);
  take(animations.JUMP, defaultAnimations.jump);
  take(animations.HANGTIME, defaultAnimations.hangtime);
  take(animations.ROLL, defaultAnimations.roll);
  take(animations.DODGE_LEFT, defaultAnimations.dodgeLeft);
  take(animations.DODGE_RIGHT, defaultAnimations.dodgeRight);
}

void RacePlayerRendering::Initialize() {
  InitializeCharacterModel();
  InitializeAnimations();
  game.reset(Game::Instance());
  player.reset(GetComponent<BasePlayer>());
  characterController.reset(GetComponent<engine::CharacterController>());
  Subscribe(true);
}

void RacePlayerRendering::Unsubscribe() { Subscribe(false); }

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

bool RacePlayerRendering::Grounded() const {
  const engine::CharacterController* body = characterController.get();
  return body && body->isGrounded();
}

void RacePlayerRendering::AtGameSpeed(const std::string& clip) {
  engine::Animation* playerAnimation = characterAnimation.get();
  engine::AnimationState* state = playerAnimation ? playerAnimation->GetState(clip) : nullptr;
  if (state) state->setSpeed(game ? game->NormalizedGameSpeed() : 1.0f);
}

void RacePlayerRendering::OnHaloStart(engine::SceneObject* collider) {
  engine::Animation* stun = stumbleAnim.get();
  if (!stun) return;
  if (!stun->object().activeSelf()) stun->object().SetActive(true);
  if (!stun->IsPlaying("xuanyun")) stun->Play("xuanyun");
}

void RacePlayerRendering::OnHaloEnd() {
  engine::Animation* stun = stumbleAnim.get();
  if (!stun) return;
  stun->Stop();
  stun->object().SetActive(false);
}

void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
  engine::Animation* clips = characterAnimation.get();
  BasePlayer* runner = player.get();
  if (!clips || !runner) return;
  const SpringJump* shoes = SpringJump::Instance();
  if (Grounded() && !(shoes && shoes->isActive)) {
    const std::string& dodge = direction == BasePlayer::OnChangeTrackDirection::Left ? animations.DodgeLeft()
                                                                                       : animations.DodgeRight();
    AtGameSpeed(dodge);
    clips->CrossFade(dodge, 0.02f);
  }
  if (!runner->IsJumping()) {
    const std::string& run = animations.Run();
    AtGameSpeed(run);
    const CharacterAttachmentCollection* attachments = game ? game->Attachment() : nullptr;
    const Helmet* board = attachments ? attachments->Helmet() : nullptr;
    const bool riding = board && attachments->IsActive(*board);
    clips->CrossFadeQueued(run, riding ? 0.02f : 0.4f);
  }
}

void RacePlayerRendering::OnHangtime() {
  engine::Animation* clips = characterAnimation.get();
  const BasePlayer* runner = player.get();
  if (clips && runner && !runner->IsRolling()) clips->CrossFade(animations.Hangtime(), 0.3f);
}

void RacePlayerRendering::OnJump() {
  jumpAnimation = animations.Jump();
  if (engine::Animation* clips = characterAnimation.get()) clips->CrossFade(jumpAnimation, 0.15f);
}

void RacePlayerRendering::OnLanding(engine::Transform& runner) {
  engine::Animation* clips = characterAnimation.get();
  const BasePlayer* body = player.get();
  if (!clips || !body) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  if (body->IsRolling()) return;
  clips->CrossFade(animations.Land(), 0.05f);
  clips->CrossFadeQueued(run, 0.1f);
}

void RacePlayerRendering::OnRoll() { StartRoutine(OnRollPlayAnimation()); }

engine::Routine RacePlayerRendering::OnRollPlayAnimation() {
  engine::Animation* clips = characterAnimation.get();
  isRolling = true;
  const std::string roll = animations.Roll();
  const std::string run = animations.Run();
  AtGameSpeed(run);
  float endTime = engine::Time::time();
  if (clips) {
    clips->CrossFade(roll, 0.1f);
    clips->CrossFadeQueued(run, 0.1f);
    if (const engine::AnimationState* state = clips->GetState(roll)) endTime += state->length();
  }
  for (;;) {
    const engine::Animation* player = characterAnimation.get();
    const engine::AnimationState* state = player ? player->GetState(roll) : nullptr;
    if (engine::Time::time() >= endTime || !state || !state->enabled() || !isRolling) break;
    co_yield nullptr;
  }
  EndRollAnim();
}

void RacePlayerRendering::EndRollAnim() {
  isRolling = false;
  if (BasePlayer* runner = player.get()) runner->EndRoll();
}

void RacePlayerRendering::OnRun() {
  engine::Animation* clips = characterAnimation.get();
  const BasePlayer* runner = player.get();
  if (!clips || !runner || runner->IsFalling() || runner->IsJumping() || runner->IsRolling()) return;
  const std::string& run = animations.Run();
  AtGameSpeed(run);
  if (Grounded()) clips->CrossFade(run);
}

void RacePlayerRendering::OnIntroRun() {
  if (CharacterModel* model = characterModel.get()) model->transform().setLocalPosition({});
  if (engine::Animation* clips = characterAnimation.get()) {
    clips->Stop();
    clips->CrossFade(animations.Run(), 0.1f);
  }
}

void RacePlayerRendering::OnChangeIsGrounded(bool grounded) {
  if (CharacterModel* model = characterModel.get())
    if (engine::Renderer* shadow = model->shadow.get()) shadow->setEnabled(grounded);
}
