// Test support: a shim table whose sound functions record every call in order, for following a
// sound output without an audio device. One per process; Reset() between tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/window/ShimApi.h"

namespace testsupport {

// One recorded voice call. Fields that a kind doesn't use keep their defaults, so a Stop has sound
// -1. Opening, closing, loading and voicePlaying queries leave no entry here.
struct ShimCall {
  enum Kind { Play, Stop, Pause, Volume };
  Kind kind;
  int voice;
  int sound = -1;
  int loops = 0;
  float volume = 0;
  int paused = 0;
};

class FakeSoundShim {
 public:
  static FakeSoundShim& Get() {
    // The table's functions are plain pointers that can't carry an object, so they reach the
    // recorder through this one instance.
    static FakeSoundShim fake;
    return fake;
  }

  const RunnerShim& table() const { return table_; }

  // clear() keeps the capacity reserved in the constructor, so later tests still record without
  // allocating. The table stays as it is.
  void Reset() {
    calls.clear();
    sounds.clear();
    opens = closes = 0;
    openFails = false;
    openFrequency = openVoices = 0;
    for (bool& p : playing) p = false;
  }

  // Room kept, so recording allocates nothing in the tests that count allocations.
  std::vector<ShimCall> calls;
  std::vector<std::vector<std::int16_t>> sounds;  // what each loadSound was given
  // Indexed directly by voice, so voices must be 0 to 63. Only playVoice, stopVoice and Reset
  // change it here: a sound doesn't end by itself, and a test that needs one to end clears its
  // entry.
  bool playing[64] = {};
  bool openFails = false;
  int opens = 0;
  int closes = 0;
  int openFrequency = 0;
  int openVoices = 0;

 private:
  FakeSoundShim() {
    calls.reserve(1 << 16);
    sounds.reserve(1024);
    table_.version = kRunnerShimVersion;
    // Counts failed attempts too, and notes the requested format before openFails decides the
    // result: 1 for open, 0 with a text in error.
    table_.openAudio = [](std::int32_t frequency, std::int32_t voices, char* error, std::int32_t size) -> std::int32_t {
      FakeSoundShim& f = Get();
      ++f.opens;
      f.openFrequency = frequency;
      f.openVoices = voices;
      if (!f.openFails) return 1;
      std::strncpy(error, "no such device", static_cast<std::size_t>(size) - 1);
      return 0;
    };
    table_.closeAudio = [] { ++Get().closes; };
    // Copies the samples, with count in 16-bit values. The id is the index in sounds, so the first
    // load after a Reset gives 0.
    table_.loadSound = [](const std::int16_t* samples, std::int32_t count) -> std::int32_t {
      FakeSoundShim& f = Get();
      f.sounds.emplace_back(samples, samples + count);
      return static_cast<std::int32_t>(f.sounds.size() - 1);
    };
    table_.playVoice = [](std::int32_t voice, std::int32_t sound, std::int32_t loops, float volume) {
      FakeSoundShim& f = Get();
      f.calls.push_back({ShimCall::Play, voice, sound, loops, volume, 0});
      f.playing[voice] = true;
    };
    table_.stopVoice = [](std::int32_t voice) {
      FakeSoundShim& f = Get();
      f.calls.push_back({ShimCall::Stop, voice});
      f.playing[voice] = false;
    };
    // Leaves playing alone, so a paused voice still reports that it plays.
    table_.pauseVoice = [](std::int32_t voice, std::int32_t paused) {
      Get().calls.push_back({ShimCall::Pause, voice, -1, 0, 0, paused});
    };
    table_.voiceVolume = [](std::int32_t voice, float volume) {
      Get().calls.push_back({ShimCall::Volume, voice, -1, 0, volume, 0});
    };
    table_.voicePlaying = [](std::int32_t voice) -> std::int32_t { return Get().playing[voice] ? 1 : 0; };
  }

  RunnerShim table_{};
};

}  // namespace testsupport
