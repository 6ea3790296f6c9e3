// Platform layer, window backend: sound through the audio device. Every clip is a short
// generated tone or noise told apart by its name (no sound files), and the output follows the
// runtime's audio sources each frame: starts, stops, pauses, loops, volume and pitch, the
// listener's volume and pause. A device that cannot open is logged once; the game plays on silent.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct RunnerShim;

namespace engine {
class AudioSystem;
}

namespace engine::window {

class SoundOutput {
 public:
  // The device is opened with this many voices.
  static constexpr int kVoices = 32;

  // None, with the reason logged once per process, when no audio device opens or the build
  // has no sound backend.
  static std::unique_ptr<SoundOutput> Open();
  // The same over a given shim table (the audio device is opened through it).
  static std::unique_ptr<SoundOutput> OpenWith(const RunnerShim& shim);
  virtual ~SoundOutput() = default;
  // After each frame.
  virtual void Follow(AudioSystem& audio) = 0;
  // Bytes of generated samples handed to the device so far.
  virtual std::size_t soundBytes() const = 0;
};

}  // namespace engine::window
