// Presentation: the layered ambience's master and its layer faders.
#include "presentation/DynamicBgMusic.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
// Random draws for a free clip before the search walks the list instead.
constexpr int kFreeClipDraws = 16;
}  // namespace

// Dividing by the largest 32-bit value makes both ends reachable: a draw of 0 gives the minimum,
// the largest draw gives the maximum. A middle draw between 0.3 and 0.6 gives about 0.45.
float DynamicBgMusic::Range(float minInclusive, float maxInclusive) {
  const double unit = random_.NextU32() / 4294967295.0;
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void DynamicBgMusic::OnCreated() {
  // random_ was built with the default seed; seeding again applies a value set on the field since
  // then.
  random_.Seed(seed);
  engine::AudioSource& master = object().AddComponent<engine::AudioSource>();
  master.setPlayOnCreation(false);
  master.setLoop(true);
  master.setClip(masterClip);
  master.setVolume(masterSourceVolume);
  if (master.clip()) master.Play();
  masterSource.reset(&master);
  for (auto& slot : audioSources) {
    engine::AudioSource& layer = object().AddComponent<engine::AudioSource>();
    layer.setPlayOnCreation(false);
    slot.reset(&layer);
    // These draws are independent, so two layers may share a clip until LayerFader gives each its
    // first turn.
    layer.setClip(audioClips.empty() ? nullptr : audioClips[random_.Next(0, static_cast<int>(audioClips.size()))]);
    layer.setLoop(true);
    layer.setVolume(random_.Next(0, 2) == 0 ? masterSourceVolume : 0.0f);
  }
  if (audioClips.empty()) {
    engine::Log::Warning("DynamicBgMusic has no layer clips; only the master track plays.", &object());
    return;
  }
  for (std::size_t i = 0; i < audioSources.size(); ++i) StartRoutine(LayerFader(i));
}

// Compares clip objects, not names. The asking layer's own clip counts as held too, so a layer
// changes clip at each turn while a free one exists.
bool DynamicBgMusic::HeldByALayer(const engine::AudioClip* clip) const {
  return std::any_of(audioSources.begin(), audioSources.end(), [clip](const auto& slot) {
    const engine::AudioSource* source = slot.get();
    return source && source->clip().get() == clip;
  });
}

std::shared_ptr<engine::AudioClip> DynamicBgMusic::DrawFreeClip() {
  if (audioClips.empty()) return nullptr;
  const int count = static_cast<int>(audioClips.size());
  // With six clips and five held, a draw succeeds one time in six, and all 16 miss in about 5% of
  // searches. The walk below then finds the free one.
  for (int draw = 0; draw < kFreeClipDraws; ++draw) {
    const auto& clip = audioClips[random_.Next(0, count)];
    if (!HeldByALayer(clip.get())) return clip;
  }
  // Unlucky draws or no free clip at all: the first free one from a random start, else any.
  const int from = random_.Next(0, count);
  for (int i = 0; i < count; ++i) {
    const auto& clip = audioClips[(from + i) % count];
    if (!HeldByALayer(clip.get())) return clip;
  }
  return audioClips[from];
}

engine::Routine DynamicBgMusic::Fade(engine::Handle<engine::AudioSource> layer, float target) {
  engine::AudioSource* source = layer.get();
  if (!source) co_return;
  const float from = source->volume();
  // A fade of 8 seconds gives a speed of 0.125 per second; the lower bound keeps a zero fade time
  // from dividing by zero.
  const float speed = 1 / std::max(Range(minFadeTime, maxFadeTime), 0.001f);
  float c = 0;
  while (c < 1) {
    // The source can go away between frames, so it is fetched again after each yield.
    if (!(source = layer.get())) co_return;
    source->setVolume(from + (target - from) * c);
    c += engine::Time::deltaTime() * speed;
    co_yield nullptr;
  }
  // The loop ends without writing the last step, so the exact target is set here.
  if ((source = layer.get())) source->setVolume(target);
}

engine::Routine DynamicBgMusic::LayerFader(std::size_t layer) {
  for (;;) {
    engine::AudioSource* source = audioSources[layer].get();
    if (!source) co_return;
    // A new clip stops the layer; the same clip goes on sounding, silent, from its last turn.
    source->setClip(DrawFreeClip());
    if (source->clip() && !source->isPlaying()) source->Play();
    // Starting at the master's position keeps the layer in step with the master track.
    if (const engine::AudioSource* master = masterSource.get()) source->setTime(master->time());
    // Waits for the whole fade, so the playing time counts from full volume and the two fades of a
    // layer never overlap.
    co_yield engine::Wait::For(StartRoutine(Fade(audioSources[layer], Range(minPlayingVolume, maxPlayingVolume))));
    co_yield engine::Wait::Seconds(Range(minPlayingTime, maxPlayingTime));
    co_yield engine::Wait::For(StartRoutine(Fade(audioSources[layer], 0)));
    co_yield engine::Wait::Seconds(Range(minPauseTime, maxPauseTime));
  }
}
