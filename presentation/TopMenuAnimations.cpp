// Presentation: the menu idle loop of the runner.
#include "presentation/TopMenuAnimations.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "presentation/CharacterRendering.h"

namespace {
constexpr const char* kStartClip = "TopMenuIdlestart";
}  // namespace

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
  setEnabled(true);
  if (!Self)
    if (CharacterRendering* rendering = CharacterRendering::Instance()) Self = rendering->characterAnimation;
  selectClip.reset();
  isPlay = true;
  if (engine::Animation* player = Self.get()) {
    const engine::AnimationState* start = player->GetState(kStartClip);
    if (start) player->Play(kStartClip);
    animationTime = start ? start->length() : 0.0f;
  }
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
  isPlay = false;
  animationTime = 0;
}

void TopMenuAnimations::OnFrame() {
  if (!isPlay) {
    selectClip.reset();
    setEnabled(false);
    return;
  }
  animationTime -= engine::Time::deltaTime();
  if (animationTime <= 0) PlayNextRummage();
}

void TopMenuAnimations::PlayNextRummage() {
  engine::Animation* player = Self.get();
  int candidates = 0;
  for (const auto& clip : idelRummages)
    if (clip && clip != selectClip) ++candidates;
  if (!player || candidates == 0) return;
  int pick = engine::Random::Range(0, candidates);
  for (int i = 0; i < static_cast<int>(idelRummages.size()); ++i) {
    const auto& clip = idelRummages[static_cast<std::size_t>(i)];
    if (!clip || clip == selectClip || pick-- > 0) continue;
    selectClip = clip;
    selectIndex = i;
    if (!player->HasClip(clip->name())) player->AddClip(clip);
    player->Play(clip->name());
    animationTime = clip->length();
    return;
  }
}
