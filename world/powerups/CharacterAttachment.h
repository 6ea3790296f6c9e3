// Track, obstacles and power-ups: a timed power-up that runs beside the runner's state. Its
// effect is one iterator that the attachment collection advances once per frame.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

class AudioClipInfo;

class CharacterAttachment : public engine::Component {
 public:
  enum class StopFlag : std::int32_t { None = 0, Stop = 1, StopImmediately = 2 };

  // The effect; the base one yields one empty step and ends.
  virtual engine::Routine Begain() { co_yield nullptr; }
  virtual void Pause() { isPause = true; }
  virtual void Reset() {}
  virtual void Continue() { isPause = false; }
  virtual bool ShouldPauseInFlypack() const { return false; }

  engine::Routine& Current() { return current; }
  StopFlag Stop() const { return stop; }
  void setStop(StopFlag flag) { stop = flag; }

  bool isPause = false;

 protected:
  // A one-shot sound of the power-up; nothing without a sound manager in the scene.
  static void PlaySound(const AudioClipInfo& sound);

  engine::Routine current;
  StopFlag stop = StopFlag::None;

 private:
  friend class CharacterAttachmentCollection;
};
