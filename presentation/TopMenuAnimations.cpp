// Presentation: the menu idle loop of the runner.
#include "presentation/TopMenuAnimations.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "presentation/CharacterRendering.h"

namespace {

constexpr const char* kStartClip = "TopMenuIdlestart";

// Sits on the runner's object, where the start clip's event arrives, and starts the rummages of
// the menu idle that asked for it.
class TopMenuIdleRelay : public engine::Component {
 public:
  engine::Handle<TopMenuAnimations> target;

  void OnCreated() override {
    OnMessage(TopMenuAnimations::PlayEvent, [this](const std::any&) {
      if (TopMenuAnimations* idle = target.get()) idle->StartRummages();
    });
  }
};

}  // namespace

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
  setEnabled(true);
  if (!Self)
    if (CharacterRendering* rendering = CharacterRendering::Instance()) Self = rendering->characterAnimation;
  selectClip.reset();
  isPlay = true;
  engine::Animation* player = Self.get();
  if (!player) return;
  ListenOnPlayer();
  if (player->HasClip(kStartClip)) player->Play(kStartClip);
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
  isPlay = false;
  animationTime = 0;
}

void TopMenuAnimations::ListenOnPlayer() {
  engine::SceneObject& runner = Self->object();
  TopMenuIdleRelay* relay = runner.GetComponent<TopMenuIdleRelay>();
  if (!relay) relay = &runner.AddComponent<TopMenuIdleRelay>();
  relay->target.reset(this);
}

void TopMenuAnimations::StartRummages() {
  if (!isPlay) return;
  if (animationRoutine) StopRoutine(animationRoutine);
  animationRoutine = StartRoutine(Play(), "Play");
}

engine::Routine TopMenuAnimations::Play() {
  while (isPlay) {
    if (!PlayNextRummage()) {
      // Nothing to pick: idle a frame and look again, so the frame never spins.
      co_yield nullptr;
      continue;
    }
    // Every clip holds at least one frame, a zero-length one too.
    do {
      co_yield nullptr;
      animationTime -= engine::Time::deltaTime();
    } while (animationTime > 0);
  }
  co_yield nullptr;
  selectClip.reset();
  animationRoutine = {};
  setEnabled(false);
}

bool TopMenuAnimations::PlayNextRummage() {
  engine::Animation* player = Self.get();
  if (!player) return false;
  int candidates = 0;
  int usable = 0;
  for (const auto& clip : idelRummages) {
    if (!clip) continue;
    ++usable;
    if (clip != selectClip) ++candidates;
  }
  if (usable == 0) return false;
  // A single clip cannot avoid itself; it plays again rather than leaving the runner still.
  const bool allowRepeat = candidates == 0;
  int pick = engine::Random::Range(0, allowRepeat ? usable : candidates);
  for (int i = 0; i < static_cast<int>(idelRummages.size()); ++i) {
    const auto& clip = idelRummages[static_cast<std::size_t>(i)];
    if (!clip || (!allowRepeat && clip == selectClip) || pick-- > 0) continue;
    selectClip = clip;
    selectIndex = i;
    if (!player->HasClip(clip->name())) player->AddClip(clip);
    player->Play(clip->name());
    animationTime = clip->length();
    return true;
  }
  return false;
}
