// Platform layer, window backend: sound through the audio device. Every clip is a short
// generated tone or noise told apart by its name (no sound files), and the output follows the
// runtime's audio sources each frame: starts, stops, pauses, loops, volume and pitch, the
// listener's volume and pause. A device that cannot open is logged once; the game plays on silent.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioSystem;
}

namespace engine::window {

class SoundOutput {
 public:
  // None, with the reason logged once per process, when no audio device opens or the build
  // has no sound backend.
  static std::unique_ptr<SoundOutput> Open();
  virtual ~SoundOutput() = default;
  // After each frame.
  virtual void Follow(AudioSystem& audio) = 0;
};

}  // namespace engine::window
