// Platform layer, window backend: the generated sounds: a name's hash picks the kind of sound and
// its pitch; every note fades in and out so nothing clicks and loops meet their start.
#include "engine/window/ToneBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/window/ShimApi.h"

namespace engine::window {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Headroom: the loudest mix stays well under full scale.
constexpr double kFullScale = 32767 * 0.9;

std::uint64_t HashName(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

double Noise(Prng& dice) { return dice.NextDouble() * 2 - 1; }

bool HasWord(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

double Semitones(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

enum class Wave { Sine, Square, Triangle };

double Oscillate(Wave wave, double phase) {
  const double s = std::sin(phase);
  switch (wave) {
    case Wave::Sine:
      return s;
    case Wave::Square: {
      // A few odd harmonics (sin 3p and sin 5p from sin p): square-like without the harsh edge.
      const double s2 = s * s;
      const double third = s * (3 - 4 * s2);
      const double fifth = s * (5 + s2 * (-20 + 16 * s2));
      return (s + third / 3 + fifth / 5) * 0.8;
    }
    case Wave::Triangle: {
      const double u = phase / kTwoPi + 0.25;
      return 1 - 4 * std::abs(u - std::floor(u) - 0.5);
    }
  }
  return s;
}

// Fades in over `attack` and decays to exactly 0 at `length` (both in the sound's own seconds):
// exp(-sharpness x) (1 - x), the exponential kept by a product per sample.
class Envelope {
 public:
  Envelope(double t0, double dt, double length, double attack, double sharpness)
      : length_(length), attack_(attack), decay_(std::exp(-sharpness * t0 / length)),
        step_(std::exp(-sharpness * dt / length)) {}
  double Next(double t) {
    const double in = t < attack_ ? t / attack_ : 1.0;
    const double out = in * decay_ * (1 - t / length_);
    decay_ *= step_;
    return out;
  }

 private:
  double length_;
  double attack_;
  double decay_;
  double step_;
};

// Writes the sound's own time into samples: at pitch p a second of it lasts 1/p seconds, with
// every frequency p times higher.
struct Timeline {
  double dt;     // the sound's seconds per output sample
  int samples;
  double At(int i) const { return i * dt; }
  // The first sample at or after `start`.
  int First(double start) const { return std::max(0, static_cast<int>(std::ceil(start / dt - 1e-9))); }
};

Timeline MakeTimeline(double seconds, int step) {
  const double pitch = ToneBank::StepPitch(step);
  Timeline line;
  line.dt = pitch / ToneBank::kFrequency;
  line.samples = std::max(1, static_cast<int>(std::lround(seconds * ToneBank::kFrequency / pitch)));
  return line;
}

// One note added into `mix`: `sample(x)` (x running 0..1 over the note) shaped by the envelope.
template <class Sample>
void AddNote(std::vector<double>& mix, const Timeline& line, double start, double length, double attack,
             double level, double sharpness, Sample sample) {
  const int first = line.First(start);
  Envelope envelope(line.At(first) - start, line.dt, length, std::min(attack, length / 4), sharpness);
  for (int i = first; i < line.samples; ++i) {
    const double t = line.At(i) - start;
    if (t >= length) break;
    mix[i] += level * envelope.Next(t) * sample(t / length);
  }
}

// A tone whose frequency glides from `from` to `to` Hz, added into `mix`.
void AddGlide(std::vector<double>& mix, const Timeline& line, double start, double length, double from, double to,
              Wave wave, double level, double sharpness) {
  double phase = 0;
  AddNote(mix, line, start, length, 0.005, level, sharpness, [&](double x) {
    phase += kTwoPi * (from + (to - from) * x) * line.dt;
    return Oscillate(wave, phase);
  });
}

// Noise through a one-pole low-pass at `cutoff` Hz of the sound's time.
void AddNoise(std::vector<double>& mix, const Timeline& line, double start, double length, double cutoff,
              double level, double sharpness, Prng& dice) {
  const double a = 1 - std::exp(-kTwoPi * cutoff * line.dt);
  double low = 0;
  AddNote(mix, line, start, length, 0.003, level * 2.5, sharpness, [&](double) {
    low += a * (Noise(dice) - low);
    return low;
  });
}

enum Kind { kFalling, kRising, kNoise, kChime };

// Families of the content's names get a kind that fits them; any other name is left to its hash.
int KindOf(std::string_view name, std::uint64_t hash) {
  static constexpr struct {
    std::string_view word;
    int kind;
  } kHints[] = {{"PowerDown", kFalling}, {"Powerdown", kFalling}, {"Powerup", kRising}, {"PowerUp", kRising},
                {"Start", kChime},       {"Unlock", kChime},      {"Show", kChime},      {"Revive", kChime},
                {"Stumble", kNoise},     {"Crash", kNoise},       {"Die", kNoise},       {"Close", kNoise},
                {"Landing", kNoise},     {"Dodge", kNoise}};
  for (const auto& hint : kHints)
    if (HasWord(name, hint.word)) return hint.kind;
  return static_cast<int>((hash >> 17) % 4);
}

void OneShot(std::string_view name, std::uint64_t hash, double seconds, std::vector<double>& mix,
             const Timeline& line) {
  Prng dice(hash);  // seeded from the name, so a clip sounds the same every launch
  const int pick = KindOf(name, hash);
  // Two octaves from A3, so the game's sounds spread over a pleasant range.
  const double base = Semitones(220, dice.Next(25));
  const Wave wave = (hash >> 23) & 1 ? Wave::Square : Wave::Sine;
  if (HasWord(name, "Coin") && !HasWord(name, "PowerDown")) {
    // Coins are the sound heard most: a bright, short rising pair of notes.
    const double high = Semitones(1319, dice.Next(5));
    AddGlide(mix, line, 0, seconds, high, high, Wave::Sine, 0.3, 5);
    const double second = std::min(0.06, seconds * 0.3);
    AddGlide(mix, line, second, seconds - second, Semitones(high, 5), Semitones(high, 5), Wave::Sine, 0.3, 4);
    return;
  }
  switch (pick) {
    case kFalling:
      AddGlide(mix, line, 0, seconds, base * 2, base, wave, 0.5, 3);
      break;
    case kRising:
      AddGlide(mix, line, 0, seconds, base, base * 2, wave, 0.5, 2);
      break;
    case kNoise:  // low for thuds, high for swishes
      AddNoise(mix, line, 0, seconds, base * 4, 0.5, 4, dice);
      break;
    default: {  // kChime: two notes, a fifth apart
      const double second = seconds * 0.3;
      AddGlide(mix, line, 0, seconds, base * 2, base * 2, Wave::Sine, 0.3, 4);
      AddGlide(mix, line, second, seconds - second, Semitones(base * 2, 7), Semitones(base * 2, 7), Wave::Sine, 0.3,
               4);
      break;
    }
  }
}

// Music: two bars of eighths over I-V-vi-IV, a pentatonic melody, a bass, a kick and hats.
double MusicLength(std::uint64_t hash) {
  const double bpm = 112 + static_cast<double>((hash >> 5) % 25);
  return 16 * 30 / bpm;
}

void Music(std::uint64_t hash, std::vector<double>& mix, const Timeline& line, double seconds) {
  Prng dice(hash);
  const double eighth = seconds / 16;
  const double root = Semitones(220, dice.Next(8));
  static constexpr int kChords[4] = {0, 7, 9, 5};
  static constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};
  int degree = dice.Next(5);
  for (int step = 0; step < 16; ++step) {
    const double start = step * eighth;
    const int chord = kChords[step / 4];
    if (step % 2 == 0)
      AddGlide(mix, line, start, eighth * 2, Semitones(root / 2, chord), Semitones(root / 2, chord), Wave::Triangle,
               0.22, 2);
    if (step % 4 == 0) AddGlide(mix, line, start, 0.09, 130, 45, Wave::Sine, 0.25, 3);
    if (step % 2 == 1) AddNoise(mix, line, start, 0.03, 6000, 0.05, 6, dice);
    degree = std::clamp(degree + dice.Next(5) - 2, 0, 9);
    if (dice.Next(5) == 0) continue;  // a rest now and then
    const double note = Semitones(root * 2, kPentatonic[degree % 5] + 12 * (degree / 5));
    AddGlide(mix, line, start, eighth, note, note, Wave::Square, 0.18, 3);
  }
}

// Other loops: a pulse of four notes (or noise puffs for a sound without pitch).
double PatternLength(std::uint64_t hash) { return 4 * (0.15 + 0.05 * static_cast<double>((hash >> 9) % 4)); }

void Pattern(std::uint64_t hash, std::vector<double>& mix, const Timeline& line, double seconds) {
  Prng dice(hash);
  const double beat = seconds / 4;
  const double base = Semitones(220, dice.Next(13));
  static constexpr int kSteps[4] = {0, 7, 12, 7};
  const bool noisy = ((hash >> 29) % 3) == 0;
  const Wave wave = (hash >> 23) & 1 ? Wave::Square : Wave::Sine;
  for (int n = 0; n < 4; ++n) {
    const double hz = Semitones(base, kSteps[n]);
    if (noisy)
      AddNoise(mix, line, n * beat, beat, hz * 6, 0.4, 2, dice);
    else
      AddGlide(mix, line, n * beat, beat, hz, hz, wave, 0.45, 2);
  }
}

}  // namespace

int ToneBank::PitchStep(float pitch) {
  if (!std::isfinite(pitch)) pitch = 1;
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  return static_cast<int>(std::lround(pitch / kPitchStep));
}

float ToneBank::StepPitch(int step) {
  return std::clamp(static_cast<float>(step) * kPitchStep, kMinPitch, kMaxPitch);
}

void ToneBank::Generate(std::string_view name, float lengthSeconds, bool loop, int pitchStep,
                        std::vector<std::int16_t>& out) {
  const std::uint64_t hash = HashName(name);
  const bool music = HasWord(name, "Music");
  double seconds;
  if (loop)
    seconds = music ? MusicLength(hash) : PatternLength(hash);
  else
    seconds = std::clamp(std::isfinite(lengthSeconds) ? static_cast<double>(lengthSeconds) : 0.0,
                         static_cast<double>(kShortest), static_cast<double>(kLongest));
  const Timeline line = MakeTimeline(seconds, pitchStep);
  // Mixed in doubles, then scaled once; thread-local room so repeated making allocates nothing.
  thread_local std::vector<double> mix;
  mix.assign(static_cast<std::size_t>(line.samples), 0.0);
  if (loop && music)
    Music(hash, mix, line, seconds);
  else if (loop)
    Pattern(hash, mix, line, seconds);
  else
    OneShot(name, hash, seconds, mix, line);
  out.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * kFullScale));
}

ToneBank::ToneBank(const RunnerShim& shim, std::size_t budgetBytes) : shim_(shim), budget_(budgetBytes) {
  entries_.reserve(256);
}

int ToneBank::Find(const AudioClip& clip, bool loop, int pitchStep) {
  const std::uint64_t hash = HashName(clip.name());
  // A loop's pattern does not depend on the clip's length.
  const std::int32_t lengthMs = loop ? 0 : static_cast<std::int32_t>(std::lround(
                                               std::clamp(clip.length(), kShortest, kLongest) * 1000));
  const int step = PitchStep(StepPitch(pitchStep));
  const Entry* unit = nullptr;
  for (const Entry& e : entries_) {
    if (e.nameHash != hash || e.lengthMs != lengthMs || e.loop != loop) continue;
    if (e.step == step) return e.sound;
    if (e.step == UnitStep()) unit = &e;
  }
  if (step != UnitStep() && bytes_ >= budget_) return unit ? unit->sound : Make(clip, hash, lengthMs, loop, UnitStep());
  return Make(clip, hash, lengthMs, loop, step);
}

int ToneBank::Make(const AudioClip& clip, std::uint64_t hash, std::int32_t lengthMs, bool loop, int step) {
  if (!shim_.loadSound) return -1;
  Generate(clip.name(), static_cast<float>(lengthMs) / 1000.0f, loop, step, scratch_);
  const std::int32_t sound = shim_.loadSound(scratch_.data(), static_cast<std::int32_t>(scratch_.size()));
  // A sound that failed to load is remembered too, so it is not tried again every play.
  entries_.push_back({hash, lengthMs, static_cast<std::int32_t>(step), loop, sound});
  if (sound >= 0) bytes_ += scratch_.size() * sizeof(std::int16_t);
  return sound;
}

}  // namespace engine::window
