// Platform layer: audio sources and their play positions, the listener, and the play record.
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

// Resolves through the current runtime on each call, so sources and the listener's static
// functions share the state of whichever runtime is current at that moment.
AudioSystem& Audio() { return Runtime::Current().Get<AudioSystem>(); }

// The sample count comes from the corrected members, not the raw arguments, so length_ and
// frequency_ must stay declared before samples_. A length of 1.5 s with frequency 0 gives 44100 Hz
// and 66150 samples.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f),
      frequency_(frequency >= 1 ? frequency : 44100),
      channels_(channels >= 1 ? channels : 1),
      samples_(static_cast<int>(std::llround(static_cast<double>(length_) * frequency_))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds, frequency, channels);
}

// Play state, position, counters, everEnabled_ and the module slot keep their defaults, so a copy
// counts as never enabled and can start by itself on its first enabling.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      loop_(o.loop_),
      pitch_(o.pitch_),
      volume_(o.volume_),
      rolloffMode_(o.rolloffMode_),
      minDistance_(o.minDistance_),
      maxDistance_(o.maxDistance_),
      spatialBlend_(o.spatialBlend_),
      playOnCreation_(o.playOnCreation_),
      bypassEffects_(o.bypassEffects_),
      mute_(o.mute_),
      ignoreListenerPause_(o.ignoreListenerPause_) {}

AudioSource::~AudioSource() { LeaveModule(*this, slot_, &AudioSystem::RemoveSource); }

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
  // Setting the same clip again must not interrupt it or lose its position.
  if (c == clip_) return;
  clip_ = std::move(c);
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::setPitch(float p) {
  if (std::isfinite(p)) pitch_ = math::Clamp(p, -3.0f, 3.0f);
}
void AudioSource::setVolume(float v) {
  if (std::isfinite(v)) volume_ = math::Clamp01(v);
}
void AudioSource::setSpatialBlend(float b) {
  if (std::isfinite(b)) spatialBlend_ = math::Clamp01(b);
}

// Without a clip the range shrinks to 0..0, so the position becomes 0.
void AudioSource::setTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  const double length = clip_ ? clip_->length() : 0.0;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

int AudioSource::timeSamples() const {
  return clip_ ? static_cast<int>(std::floor(time_ * clip_->frequency())) : 0;
}

void AudioSource::setTimeSamples(int samples) {
  if (!clip_) return;
  time_ = std::clamp(samples, 0, clip_->samples()) / static_cast<double>(clip_->frequency());
}

bool AudioSource::CanPlay(const AudioClip* c, std::string_view what) const {
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string(what) + ": the audio source is disabled or its object inactive", &object());
    return false;
  }
  if (!c) {
    Log::Warning(std::string(what) + ": the audio source has no clip", &object());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip_.get(), "AudioSource::Play")) return;
  // Resuming comes first because it must neither rewind, count nor record a new play.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // A stopped source keeps a position given by setTime: in a 2 s clip, 0.5 starts at 0.5, while 2
  // starts again from 0.
  if (state_ == State::Playing || time_ >= clip_->length()) time_ = 0;
  state_ = State::Playing;
  ++plays_;
  Audio().Record(*this, clip_, volume_, false);
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay(clip.get(), "AudioSource::PlayOneShot")) return;
  ++oneShots_;
  // A negative or non-finite scale becomes 0 and the play is still counted and recorded. There is
  // no upper cap: volume 0.5 with scale 3 records 1.5.
  const float scale = std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0.0f;
  Audio().Record(*this, clip, volume_ * scale, true);
}

void AudioSource::OnEnabled() {
  Audio().AddSource(*this);
  if (!everEnabled_) {
    // Set even when nothing starts, so a later enabling never triggers the automatic play.
    everEnabled_ = true;
    if (playOnCreation_ && clip_) Play();
  }
}

void AudioSource::OnDisabled() {
  Stop();
  Audio().RemoveSource(*this);
}

void AudioSource::Advance(double dt) {
  if (state_ != State::Playing || !clip_) return;
  const double length = clip_->length();
  time_ += dt * pitch_;
  // The end itself lies outside the clip; a negative pitch can also leave through the start.
  if (time_ >= 0 && time_ < length) return;
  if (loop_ && length > 0) {
    // fmod keeps the sign, hence the correction below: with length 2, 2.5 wraps to 0.5, and -0.5
    // stays -0.5 and then becomes 1.5.
    time_ = std::fmod(time_, length);
    if (time_ < 0) time_ += length;
    return;
  }
  if (loop_) {
    time_ = 0;  // a looping empty clip stays at its start
    return;
  }
  Stop();
}

float AudioListener::volume() { return Audio().listenerVolume; }
void AudioListener::setVolume(float v) {
  if (std::isfinite(v)) Audio().listenerVolume = math::Clamp01(v);
}
bool AudioListener::pause() { return Audio().listenerPaused; }
void AudioListener::setPause(bool p) { Audio().listenerPaused = p; }

void AudioLowPassFilter::setCutoffFrequency(float hz) {
  if (std::isfinite(hz)) cutoffFrequency_ = math::Clamp(hz, 10.0f, 22000.0f);
}
void AudioLowPassFilter::setLowpassResonanceQ(float q) {
  if (std::isfinite(q)) resonanceQ_ = math::Clamp(q, 1.0f, 10.0f);
}

const std::string& AudioPlay::clipName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return clip ? clip->name() : none;
}

AudioSystem::AudioSystem() {
  // Sized in full, not just reserved, since Record assigns to slots by index.
  record_.resize(RecordCapacity);
  tally_.reserve(TallyCapacity);
}

AudioSystem::~AudioSystem() { sources_.Clear(); }

void AudioSystem::AddSource(AudioSource& s) { sources_.Add(s, s.slot_); }
void AudioSystem::RemoveSource(AudioSource& s) { sources_.Remove(s.slot_); }

void AudioSystem::BeforeFrame() {
  const double dt = Runtime::Current().time.unscaledDeltaTime;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i];
    // Skipped sources stay in the Playing state with their position frozen, so they go on by
    // themselves once the pause ends.
    if (!s || (listenerPaused && !s->ignoreListenerPause())) continue;
    s->Advance(dt);
  }
  sources_.Compact();
}

void AudioSystem::Record(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volume, bool oneShot) {
  // Until the ring is full this is the next unused slot; after that it is the oldest one. With
  // start 0 and count 64 it gives slot 0, and the start then moves to 1.
  const std::size_t slot = (recordStart_ + recordCount_) % RecordCapacity;
  AudioPlay& p = record_[slot];
  p.clip = clip;
  p.volume = volume;
  p.pitch = source.pitch();
  p.oneShot = oneShot;
  p.muted = source.mute();
  p.listenerVolume = listenerVolume;
  p.frame = Runtime::Current().time.frameCount;
  if (recordCount_ < RecordCapacity)
    ++recordCount_;
  else
    recordStart_ = (recordStart_ + 1) % RecordCapacity;
  ++totalPlays_;
  if (!clip) return;
  // Clips match by identity, so two clips sharing a name get separate entries, unlike in
  // CountPlays. Each entry shares ownership, keeping its clip alive as long as the tally.
  for (ClipPlays& entry : tally_)
    if (entry.clip == clip) {
      ++entry.plays;
      return;
    }
  tally_.push_back({clip, 1});
}

// The index counts from the oldest play and isn't checked against recordedCount().
const AudioPlay& AudioSystem::recorded(std::size_t i) const { return record_[(recordStart_ + i) % RecordCapacity]; }

// Points into the ring, so later plays eventually overwrite what it shows.
const AudioPlay* AudioSystem::lastPlay() const { return recordCount_ ? &recorded(recordCount_ - 1) : nullptr; }

int AudioSystem::CountPlays(std::string_view clipName) const {
  int n = 0;
  for (std::size_t i = 0; i < recordCount_; ++i)
    if (recorded(i).clipName() == clipName) ++n;
  return n;
}

void AudioSystem::ClearRecord() {
  // Resetting the entries releases their clips. The total and the tally are left as they are.
  for (AudioPlay& p : record_) p = AudioPlay{};
  recordStart_ = 0;
  recordCount_ = 0;
}

}  // namespace engine
