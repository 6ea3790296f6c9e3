// Presentation: a self-running layered ambience: a looping master track and layers that fade in
// and out at random over it, each on a track no other layer holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Routine.h"

class DynamicBgMusic : public engine::Component {
 public:
  // Starts the master, fills every layer slot and starts one fader per layer.
  void OnCreated() override;

  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  std::shared_ptr<engine::AudioClip> masterClip;
  float minFadeTime = 8, maxFadeTime = 16;
  float minPlayingTime = 4, maxPlayingTime = 10;
  float minPauseTime = 0, maxPauseTime = 4;
  float minPlayingVolume = 0.3f, maxPlayingVolume = 0.6f;
  float masterSourceVolume = 0.2f;
  // One source per layer; its length is the number of layers.
  std::vector<engine::Handle<engine::AudioSource>> audioSources = std::vector<engine::Handle<engine::AudioSource>>(5);
  engine::Handle<engine::AudioSource> masterSource;

  // A clip of audioClips that no layer holds, drawn at random; with too few distinct clips for a
  // free one, any clip (a layer is never left without one). None only when audioClips is empty.
  std::shared_ptr<engine::AudioClip> DrawFreeClip();

  std::uint64_t seed = 0x414D4249;

 private:
  engine::Routine LayerFader(std::size_t layer);
  engine::Routine Fade(engine::Handle<engine::AudioSource> layer, float target);
  float Range(float minInclusive, float maxInclusive);
  bool HeldByALayer(const engine::AudioClip* clip) const;
  engine::Prng random_{seed};
};
