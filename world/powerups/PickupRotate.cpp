// Track, obstacles and power-ups: the phased spin of the coins.
#include "world/powerups/PickupRotate.h"

#include <cmath>

// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace {
// The spin stops for good this far behind the runner.
constexpr float kSpinBehindRunner = 50;
}  // namespace

void PickupSpinner::PhasedRotate() {
  engine::SceneObject* spun = target.get();
  if (!spun) return;
  // Whole turns are dropped in double precision, so a long run keeps its angles exact.
  const double degrees =
      std::fmod(engine::Time::timeExact() * speed + static_cast<double>(z) * rotatePhase, 360.0);
  spun->transform().setLocalRotation(engine::Quaternion::AngleAxis(static_cast<float>(degrees), engine::Vector3::Up()));
}

void PickupRotate::OnCreated() {
  BaseO::OnCreated();
  setEnabled(false);
}

void PickupRotate::OnActivate() {
  z = transform().position().z;
  setEnabled(true);
}

void PickupRotate::OnDeactivate() { setEnabled(false); }

void PickupRotate::SpinAheadOf(const Character* runner) {
  if (!enabled()) return;
  if (runner && runner->z >= z + kSpinBehindRunner) {
    setEnabled(false);
    return;
  }
  PhasedRotate();
}
