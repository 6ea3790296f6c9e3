// Platform layer: sound: clips, sources that play them, the listener's volume and pause, a
// low-pass filter, and a record of what was played. Headless nothing sounds; sources keep their
// state and play position, so a window backend can make the sound later from the same state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ModuleSlot.h"
#include "engine/Runtime.h"

namespace engine {

// Shared between sources by std::shared_ptr.
class AudioClip {
 public:
  // A negative or non-finite length reads as 0; a frequency below 1 Hz as 44100.
  AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                           int channels = 1);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (per channel).
  int samples() const { return samples_; }

 private:
  std::string name_;
  float length_;
  int frequency_;
  int channels_;
  int samples_;
};

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Audio runs on real time: the play position advances by the frame's unscaled time x pitch in
// each frame step (before the frame notices), so music and sounds go on while the time scale is
// 0; the listener's pause holds them. A non-looping source stops at the clip's end (time back to
// 0); a looping one wraps. A disabled source, or one on an inactive object, is stopped.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // settings only: the copy starts stopped
  ~AudioSource() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // A different clip stops the source.
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> c);
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  // -3..3; a negative pitch plays backwards.
  float pitch() const { return pitch_; }
  void setPitch(float p);
  // 0..1.
  float volume() const { return volume_; }
  void setVolume(float v);
  AudioRolloffMode rolloffMode() const { return rolloffMode_; }
  void setRolloffMode(AudioRolloffMode m) { rolloffMode_ = m; }
  float minDistance() const { return minDistance_; }
  void setMinDistance(float d) { minDistance_ = d > 0 ? d : 0; }
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float d) { maxDistance_ = d > 0 ? d : 0; }
  // 0: plain (2D), 1: fully positional (3D).
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float b);
  // Plays when the source is enabled for the first time (set it off before that).
  bool playOnCreation() const { return playOnCreation_; }
  void setPlayOnCreation(bool p) { playOnCreation_ = p; }
  bool bypassEffects() const { return bypassEffects_; }
  void setBypassEffects(bool b) { bypassEffects_ = b; }
  // A muted source plays on, silent.
  bool mute() const { return mute_; }
  void setMute(bool m) { mute_ = m; }
  // Plays on while the listener is paused.
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool i) { ignoreListenerPause_ = i; }

  // Play position in seconds and in sample frames of the clip, clamped into the clip.
  float time() const { return static_cast<float>(time_); }
  void setTime(float seconds);
  int timeSamples() const;
  void setTimeSamples(int samples);

  // Playing (not paused, not stopped).
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // From stopped: from the current time. From paused: goes on. Playing: from the start again.
  // Without a clip, or on a disabled source, it logs a warning and does nothing.
  void Play();
  void Pause();
  void UnPause();
  // Back to time 0.
  void Stop();
  // Plays `clip` once over whatever the source plays, at volume x volumeScale; the source's own
  // clip and state do not change. Recorded like Play.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  int oneShotCount() const { return oneShots_; }
  // Times Play started the clip (resumes not counted).
  int playCount() const { return plays_; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class AudioSystem;
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  bool CanPlay(const AudioClip* c, std::string_view what) const;
  void Advance(double dt);

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float pitch_ = 1;
  float volume_ = 1;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  float spatialBlend_ = 0;
  bool playOnCreation_ = true;
  bool bypassEffects_ = false;
  bool mute_ = false;
  bool ignoreListenerPause_ = false;

  State state_ = State::Stopped;
  double time_ = 0;
  bool everEnabled_ = false;
  int oneShots_ = 0;
  int plays_ = 0;
  ModuleSlot slot_;
};

// The ears of the scene, usually on the main camera. Its volume and pause are global.
class AudioListener : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  // 0..1, over every source.
  static float volume();
  static void setVolume(float v);
  // Holds every source (except those that ignore it) where it is.
  static bool pause();
  static void setPause(bool p);
};

// Cuts the frequencies above `cutoffFrequency` of the sources on its object while enabled.
class AudioLowPassFilter : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  // 10..22000 Hz.
  float cutoffFrequency() const { return cutoffFrequency_; }
  void setCutoffFrequency(float hz);
  // 1..10.
  float lowpassResonanceQ() const { return resonanceQ_; }
  void setLowpassResonanceQ(float q);

 private:
  float cutoffFrequency_ = 5000;
  float resonanceQ_ = 1;
};

// One start of a clip, as the record keeps it.
struct AudioPlay {
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // the source's volume (x the volume scale for a one-shot)
  float pitch = 1;
  bool oneShot = false;
  bool muted = false;          // the source was muted
  float listenerVolume = 1;    // the listener's volume then
  std::int64_t frame = 0;      // frame count then
  const std::string& clipName() const;
};

// The audio of one runtime: the listener, the sources that play, and the record of plays.
class AudioSystem : public Module {
 public:
  static constexpr std::size_t RecordCapacity = 64;

  AudioSystem();
  ~AudioSystem() override;

  float listenerVolume = 1;
  bool listenerPaused = false;

  void AddSource(AudioSource& s);
  // Every registered source (with holes: null entries), for a sound backend.
  const SlotList<AudioSource>& sources() const { return sources_; }
  void RemoveSource(AudioSource& s);
  void BeforeFrame() override;

  // The record: the last RecordCapacity plays, oldest first, and how many there were in all.
  std::size_t recordedCount() const { return recordCount_; }
  const AudioPlay& recorded(std::size_t i) const;
  const AudioPlay* lastPlay() const;
  std::int64_t totalPlays() const { return totalPlays_; }
  // Plays of a clip of this name still in the record.
  int CountPlays(std::string_view clipName) const;
  void ClearRecord();
  void Record(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volume, bool oneShot);

  // Every start of every clip since the runtime began (not bounded like the record), one entry
  // per clip in the order each first played. Room for TallyCapacity clips is kept from the
  // start, so counting a clip's first play allocates nothing until there are more.
  struct ClipPlays {
    std::shared_ptr<AudioClip> clip;
    std::int64_t plays = 0;
  };
  static constexpr std::size_t TallyCapacity = 256;
  const std::vector<ClipPlays>& tally() const { return tally_; }

 private:
  SlotList<AudioSource> sources_;
  std::vector<AudioPlay> record_;  // a ring of RecordCapacity
  std::size_t recordStart_ = 0;
  std::size_t recordCount_ = 0;
  std::int64_t totalPlays_ = 0;
  std::vector<ClipPlays> tally_;
};

// The current runtime's audio.
AudioSystem& Audio();

}  // namespace engine
