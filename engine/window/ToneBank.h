// Platform layer, window backend: the generated sounds. Each clip name gets a short tone, noise
// burst, chime or (for looping clips) a little note pattern of its own, made once per pitch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct RunnerShim;

namespace engine {
class AudioClip;
}

namespace engine::window {

class ToneBank {
 public:
  // Mono samples a second, what the device is opened at.
  static constexpr int kFrequency = 22050;
  // The library cannot change a voice's pitch, so each pitch gets its own copy of the sound, at
  // steps coarse enough to bound how many there can be.
  static constexpr float kMinPitch = 0.5f;
  static constexpr float kMaxPitch = 2.0f;
  static constexpr float kPitchStep = 0.05f;
  // A one-shot lasts its clip's length within these; a loop is a pattern of its own length.
  static constexpr float kShortest = 0.05f;
  static constexpr float kLongest = 1.5f;
  // Past this many bytes of samples handed to the shim, other pitches fall back to pitch 1.
  static constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;

  // The step a pitch plays at (non-finite reads as 1, others clamped into the range).
  static int PitchStep(float pitch);
  static float StepPitch(int step);
  static int UnitStep() { return PitchStep(1); }

  // The samples of the sound for `name`: a one-shot of about `lengthSeconds`, or a loop (whose
  // length is its pattern's), at a pitch step. Deterministic from the name; `out` keeps its room.
  static void Generate(std::string_view name, float lengthSeconds, bool loop, int pitchStep,
                       std::vector<std::int16_t>& out);

  explicit ToneBank(const RunnerShim& shim, std::size_t budgetBytes = kBudgetBytes);

  // The shim's sound for `clip` at a pitch step, made on first ask; -1 when it cannot be made.
  int Find(const AudioClip& clip, bool loop, int pitchStep);

  std::size_t bytesLoaded() const { return bytes_; }
  std::size_t soundsLoaded() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t nameHash;
    std::int32_t lengthMs;
    std::int32_t step;
    bool loop;
    std::int32_t sound;
  };
  int Make(const AudioClip& clip, std::uint64_t hash, std::int32_t lengthMs, bool loop, int step);

  const RunnerShim& shim_;
  std::vector<Entry> entries_;
  std::vector<std::int16_t> scratch_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
};

}  // namespace engine::window
