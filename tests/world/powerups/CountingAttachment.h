// Power-up tests: an attachment whose effect counts its steps and never ends; it pauses in a
// flight unless told not to.
#pragma once

#include "engine/Routine.h"
#include "world/powerups/CharacterAttachment.h"

namespace testsupport {

class CountingAttachment : public CharacterAttachment {
 public:
  engine::Routine Begain() override {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  }
  bool ShouldPauseInFlypack() const override { return pauseInFlight; }

  int steps = 0;
  bool pauseInFlight = true;
};

}  // namespace testsupport
