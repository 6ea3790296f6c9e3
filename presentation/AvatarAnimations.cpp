// Presentation: the menu model's idle loop.
#include "presentation/AvatarAnimations.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "presentation/AvatarEyeAnimation.h"

engine::Animation* AvatarAnimations::FindAnimationInParent(engine::SceneObject* object) {
  return object ? object->GetComponentInParent<engine::Animation>() : nullptr;
}

void AvatarAnimations::OnCreated() {
  eyeAnimation.reset(GetComponent<AvatarEyeAnimation>());
  // A target already set wins; otherwise the search goes up from this object.
  if (!Target) Target.reset(FindAnimationInParent(&object()));
  if (!Target) {
    engine::Log::Error("AvatarAnimations: No animation component for avatar animations", &object());
    return;
  }
  // The Start methods do nothing until this is set.
  hasPlayer_ = true;
  Remember(startClip);
  Remember(Breath);
  for (const auto* list : {&Idles, &IdlesPopup, &UnlockPopup})
    for (const Clip& clip : *list) Remember(clip);
  if (!PlayIdleAnimations) return;
  // Popup idles win when both flags are set, the same order as in ModeList.
  if (usePopupIdles)
    StartIdlePopupAnimations();
  else if (useUnlockIdles)
    StartUnlockAnimations();
  else
    StartIdleAnimations();
}

// Keeps each clip once, with its name, however many lists it appears in.
void AvatarAnimations::Remember(const Clip& clip) {
  if (!clip) return;
  for (const auto& [known, name] : AnimationClipsPair)
    if (known == clip) return;
  AnimationClipsPair.emplace_back(clip, clip->name());
}

void AvatarAnimations::AddToTarget(const Clip& clip) {
  if (engine::Animation* player = Target.get(); player && clip) player->AddClip(clip);
}

void AvatarAnimations::StartIdleAnimations() {
  if (!hasPlayer_) return;
  PlayIdleAnimations = true;
  // Each Start method sets all the mode flags, so at most one special mode is on when the loop
  // begins.
  Paused = usePopupIdles = useUnlockIdles = false;
  AddToTarget(Breath);
  useStartClip = static_cast<bool>(startClip);
  AddToTarget(startClip);
  for (const Clip& clip : Idles) AddToTarget(clip);
  BeginLoop();
}

void AvatarAnimations::StartIdlePopupAnimations() {
  if (!hasPlayer_) return;
  PlayIdleAnimations = usePopupIdles = true;
  Paused = useUnlockIdles = useStartClip = false;
  AddToTarget(Breath);
  for (const Clip& clip : IdlesPopup) AddToTarget(clip);
  BeginLoop();
}

void AvatarAnimations::StartUnlockAnimations() {
  if (!hasPlayer_) return;
  PlayIdleAnimations = useUnlockIdles = true;
  Paused = usePopupIdles = useStartClip = false;
  for (const Clip& clip : UnlockPopup) AddToTarget(clip);
  BeginLoop();
}

// ModeList goes by the mode flags, so they must still describe the running mode here. Dropping the
// routine ends the loop wherever it was waiting.
void AvatarAnimations::StopIdleAnimations() {
  PlayIdleAnimations = false;
  if (engine::Animation* player = Target.get())
    for (const Clip& clip : ModeList())
      if (clip) player->RemoveClip(clip->name());
  if (AvatarEyeAnimation* eyes = eyeAnimation.get(); eyes && eyes->IsAnimating()) eyes->StopAnimatingEyes();
  routine.Reset();
}

const std::vector<AvatarAnimations::Clip>& AvatarAnimations::ModeList() const {
  if (usePopupIdles) return IdlesPopup;
  if (useUnlockIdles) return UnlockPopup;
  return Idles;
}

void AvatarAnimations::StartEyes() {
  if (AvatarEyeAnimation* eyes = eyeAnimation.get(); eyes && !eyes->IsAnimating()) eyes->StartAnimatingEyes();
}

void AvatarAnimations::BeginLoop() {
  StartEyes();
  // A start while running replaces the loop; the old one is never stepped again.
  routine = Loop();
  // The first step runs at once, so the first clip starts within this call and not a frame later.
  routine.MoveNext();
}

// Starts the clip and sets `nextTime` to its length for StillWaiting to count down. False means
// nothing was started, and the caller must not wait.
bool AvatarAnimations::PlayClip(const Clip& clip) {
  engine::Animation* player = Target.get();
  if (!clip || !player) return false;
  if (!player->HasClip(clip->name())) player->AddClip(clip);
  player->Play(clip->name());
  nextTime = clip->length();
  return true;
}

// Call once per step, as each call takes off a frame's time. A 1.0 second clip at 0.4 per frame
// leaves 0.6, 0.2, then -0.2, and the wait ends.
bool AvatarAnimations::StillWaiting() {
  nextTime -= engine::Time::deltaTime();
  return nextTime > 0;
}

// Empty entries are left out of the draw, so they do not skew it: in the list A, empty, B a pick
// of 1 passes A, skips the gap and returns B. Null when nothing is set.
const AvatarAnimations::Clip* AvatarAnimations::PickIdle() const {
  const std::vector<Clip>& list = ModeList();
  int set = 0;
  for (const Clip& clip : list)
    if (clip) ++set;
  if (set == 0) return nullptr;
  int pick = engine::Random::Range(0, set);
  for (const Clip& clip : list)
    if (clip && pick-- == 0) return &clip;
  return nullptr;
}

// Every clip holds the loop for at least one frame (a zero-length clip too), and a round that
// finds nothing to play waits a frame, so the loop never spins inside one frame.
engine::Routine AvatarAnimations::Loop() {
  // The start clip plays once, before the first breath and idle.
  if (useStartClip) {
    if (PlayClip(startClip))
      do co_yield nullptr;
      while (StillWaiting());
    useStartClip = false;
  }
  StartEyes();
  if (MenuMode() && PlayClip(Breath))
    do co_yield nullptr;
    while (StillWaiting());
  // From here idles alternate with the breath clip, where the mode has one.
  while (PlayIdleAnimations) {
    bool played = false;
    if (const Clip* idle = PickIdle(); idle && PlayClip(*idle)) {
      played = true;
      do co_yield nullptr;
      while (StillWaiting());
    }
    if (MenuMode() && PlayClip(Breath)) {
      played = true;
      do co_yield nullptr;
      while (StillWaiting());
    }
    if (!played) co_yield nullptr;
  }
}

void AvatarAnimations::OnFrame() {
  // While paused the loop is not stepped, so the countdown of the current clip stands still too.
  if (!PlayIdleAnimations || !routine.Valid() || Paused) return;
  if (!routine.MoveNext()) routine.Reset();
  if (useUnlockIdles)
    if (engine::Animation* player = Target.get())
      player->transform().Rotate(engine::Vector3::Up(), UnlockTurnSpeed * engine::Time::deltaTime());
}
