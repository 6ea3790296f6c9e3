// Platform layer, window backend: the sound output. Each frame it compares every audio source
// with what its voice does and tells the shim only what changed; one-shots take spare voices.
#include "engine/window/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/window/ShimApi.h"
#include "engine/window/ToneBank.h"

namespace engine::window {

namespace {

void SayOff(const std::string& reason) {
  static bool said = false;  // once per process: a machine without a device stays without one
  if (said) return;
  said = true;
  Log::Warning("sound is off: " + reason);
}

float Level(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

class ShimSoundOutput final : public SoundOutput {
 public:
  explicit ShimSoundOutput(const RunnerShim& shim) : shim_(shim), bank_(shim) { tracked_.reserve(256); }
  ~ShimSoundOutput() override {
    StopAll();
    if (shim_.closeAudio) shim_.closeAudio();
  }

  void Follow(AudioSystem& audio) override;
  std::size_t soundBytes() const override { return bank_.bytesLoaded(); }

 private:
  enum class Use : std::uint8_t { Free, Source, OneShot };
  struct Voice {
    Use use = Use::Free;
    bool paused = false;
    bool ignoresPause = false;
    float level = 0;  // a one-shot's own volume, before the listener's
    std::uint64_t started = 0;
  };
  // What one source's voice is doing, as last told to the shim.
  struct Tracked {
    const AudioSource* source = nullptr;
    int voice = -1;
    int plays = 0;
    int oneShots = 0;
    bool paused = false;
    bool looping = false;
    int step = 0;
    float volume = 0;
    std::uint64_t seen = 0;
  };

  Tracked& Track(const AudioSource& source, std::size_t hint);
  void FollowSource(const AudioSource& source, Tracked& t, bool listenerPaused, float listener);
  bool Start(const AudioSource& source, Tracked& t, float volume, int step);
  void Release(Tracked& t);
  void PlayNewOneShots(const AudioSystem& audio, bool listenerPaused, float listener, bool ignoresPause);
  void FollowOneShots(bool listenerPaused, float listener);
  int Acquire(Use use);
  void StopAll();

  const RunnerShim& shim_;
  ToneBank bank_;
  Voice voices_[kVoices];
  std::vector<Tracked> tracked_;
  const AudioSystem* audio_ = nullptr;
  std::int64_t lastTotal_ = 0;
  bool first_ = true;
  float lastListener_ = 1;
  std::uint64_t frame_ = 0;
  std::uint64_t starts_ = 0;
};

void ShimSoundOutput::Follow(AudioSystem& audio) {
  // Another runtime's audio (or the same one begun again): nothing of the old one sounds on.
  if (&audio != audio_ || audio.totalPlays() < lastTotal_) {
    StopAll();
    tracked_.clear();
    audio_ = &audio;
    lastTotal_ = 0;
    first_ = true;
  }
  ++frame_;
  const bool listenerPaused = audio.listenerPaused;
  const float listener = Level(audio.listenerVolume);

  int oneShotRises = 0;
  int ignoringRises = 0;
  const SlotList<AudioSource>& sources = audio.sources();
  std::size_t walked = 0;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const AudioSource* s = sources[i];
    if (!s) continue;
    Tracked& t = Track(*s, walked++);
    const int rise = s->oneShotCount() - t.oneShots;
    t.oneShots = s->oneShotCount();
    if (rise > 0) {
      oneShotRises += rise;
      if (s->ignoreListenerPause()) ignoringRises += rise;
    }
    FollowSource(*s, t, listenerPaused, listener);
    t.seen = frame_;
  }

  // Sources that went (destroyed or disabled) stop their voices; the rest keep their order.
  std::size_t kept = 0;
  for (Tracked& t : tracked_) {
    if (t.seen != frame_) {
      Release(t);
      continue;
    }
    tracked_[kept++] = t;
  }
  tracked_.resize(kept);

  // The record does not say which source made a one-shot; the listener's pause is ignored only
  // when every source that made one this frame ignores it.
  PlayNewOneShots(audio, listenerPaused, listener, oneShotRises > 0 && ignoringRises == oneShotRises);
  FollowOneShots(listenerPaused, listener);
  first_ = false;
}

ShimSoundOutput::Tracked& ShimSoundOutput::Track(const AudioSource& source, std::size_t hint) {
  // The sources keep their order from frame to frame, so the hint nearly always hits.
  if (hint < tracked_.size() && tracked_[hint].source == &source) return tracked_[hint];
  for (Tracked& t : tracked_)
    if (t.source == &source) return t;
  Tracked& t = tracked_.emplace_back();
  t.source = &source;
  return t;
}

void ShimSoundOutput::FollowSource(const AudioSource& source, Tracked& t, bool listenerPaused, float listener) {
  // A count that fell is a new source where an old one was: its plays are all new.
  const bool started = source.playCount() != t.plays;
  t.plays = source.playCount();
  if (!source.isPlaying() && !source.isPaused()) {
    Release(t);
    return;
  }
  const float volume = source.mute() ? 0.0f : Level(source.volume()) * listener;
  const int step = ToneBank::PitchStep(source.pitch());
  const bool loop = source.loop();
  const bool idleLoop = loop && source.isPlaying() && t.voice < 0;
  const bool repitched = loop && t.voice >= 0 && t.looping && step != t.step;
  if ((started || idleLoop || repitched) && !Start(source, t, volume, step)) return;
  if (t.voice < 0) return;

  const bool paused = source.isPaused() || (listenerPaused && !source.ignoreListenerPause());
  if (paused != t.paused) {
    if (shim_.pauseVoice) shim_.pauseVoice(t.voice, paused ? 1 : 0);
    t.paused = paused;
  }
  if (volume != t.volume) {
    if (shim_.voiceVolume) shim_.voiceVolume(t.voice, volume);
    t.volume = volume;
  }
}

bool ShimSoundOutput::Start(const AudioSource& source, Tracked& t, float volume, int step) {
  if (!source.clip()) {
    Release(t);
    return false;
  }
  if (t.voice < 0) t.voice = Acquire(Use::Source);
  if (t.voice < 0) return false;
  const int sound = bank_.Find(*source.clip(), source.loop(), step);
  if (sound < 0 || !shim_.playVoice) {
    Release(t);
    return false;
  }
  shim_.playVoice(t.voice, sound, source.loop() ? -1 : 0, volume);
  voices_[t.voice].paused = false;
  t.paused = false;
  t.looping = source.loop();
  t.step = step;
  t.volume = volume;
  return true;
}

void ShimSoundOutput::Release(Tracked& t) {
  if (t.voice < 0) return;
  if (shim_.stopVoice) shim_.stopVoice(t.voice);
  voices_[t.voice] = Voice{};
  t.voice = -1;
  t.paused = false;
}

void ShimSoundOutput::PlayNewOneShots(const AudioSystem& audio, bool listenerPaused, float listener,
                                      bool ignoresPause) {
  const std::int64_t total = audio.totalPlays();
  const std::int64_t fresh = total - lastTotal_;
  lastTotal_ = total;
  const std::size_t count = audio.recordedCount();
  if (fresh <= 0 || count == 0) return;
  const std::size_t n = std::min(count, static_cast<std::size_t>(fresh));
  // Opened mid-game: only what the last frame played (or since it), not the record's past.
  const std::int64_t now = Runtime::TryCurrent() ? Runtime::TryCurrent()->time.frameCount
                                                  : audio.recorded(count - 1).frame;
  for (std::size_t i = count - n; i < count; ++i) {
    const AudioPlay& play = audio.recorded(i);
    if (!play.oneShot || !play.clip) continue;
    if (first_ && play.frame < now - 1) continue;
    const float level = play.muted ? 0.0f : Level(play.volume);
    // Nothing to hear: no voice taken (the sound option off must be truly silent).
    if (level * listener <= 0) continue;
    const int v = Acquire(Use::OneShot);
    if (v < 0) continue;
    const int sound = bank_.Find(*play.clip, false, ToneBank::PitchStep(play.pitch));
    if (sound < 0 || !shim_.playVoice) {
      voices_[v] = Voice{};
      continue;
    }
    Voice& voice = voices_[v];
    voice.level = level;
    voice.ignoresPause = ignoresPause;
    shim_.playVoice(v, sound, 0, level * listener);
    voice.paused = listenerPaused && !ignoresPause;
    if (voice.paused && shim_.pauseVoice) shim_.pauseVoice(v, 1);
  }
}

void ShimSoundOutput::FollowOneShots(bool listenerPaused, float listener) {
  const bool volumeChanged = listener != lastListener_;
  lastListener_ = listener;
  for (int v = 0; v < kVoices; ++v) {
    Voice& voice = voices_[v];
    if (voice.use != Use::OneShot) continue;
    const bool paused = listenerPaused && !voice.ignoresPause;
    if (paused != voice.paused) {
      if (shim_.pauseVoice) shim_.pauseVoice(v, paused ? 1 : 0);
      voice.paused = paused;
    }
    if (volumeChanged && shim_.voiceVolume) shim_.voiceVolume(v, voice.level * listener);
  }
}

int ShimSoundOutput::Acquire(Use use) {
  int taken = -1;
  for (int v = 0; v < kVoices && taken < 0; ++v)
    if (voices_[v].use == Use::Free) taken = v;
  // Then a one-shot that has ended; then the oldest one-shot, cut short.
  for (int v = 0; v < kVoices && taken < 0; ++v)
    if (voices_[v].use == Use::OneShot && shim_.voicePlaying && !shim_.voicePlaying(v)) taken = v;
  if (taken < 0) {
    for (int v = 0; v < kVoices; ++v)
      if (voices_[v].use == Use::OneShot && (taken < 0 || voices_[v].started < voices_[taken].started)) taken = v;
    if (taken >= 0 && shim_.stopVoice) shim_.stopVoice(taken);
  }
  if (taken < 0) return -1;
  voices_[taken] = Voice{};
  voices_[taken].use = use;
  voices_[taken].started = ++starts_;
  return taken;
}

void ShimSoundOutput::StopAll() {
  for (int v = 0; v < kVoices; ++v) {
    if (voices_[v].use != Use::Free && shim_.stopVoice) shim_.stopVoice(v);
    voices_[v] = Voice{};
  }
  for (Tracked& t : tracked_) t.voice = -1;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
  std::string error;
  const RunnerShim* shim = LoadShim(&error);
  if (!shim) {
    SayOff(error);
    return nullptr;
  }
  return OpenWith(*shim);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenWith(const RunnerShim& shim) {
  if (!shim.openAudio || !shim.loadSound || !shim.playVoice) {
    SayOff("the window backend has no sound");
    return nullptr;
  }
  char error[256] = {};
  if (shim.openAudio(ToneBank::kFrequency, kVoices, error, sizeof error) == 0) {
    SayOff(std::string("the audio device cannot be opened: ") + (error[0] ? error : "unknown error"));
    return nullptr;
  }
  return std::make_unique<ShimSoundOutput>(shim);
}

}  // namespace engine::window
