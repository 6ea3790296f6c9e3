// Presentation: the menu model's blink.
#include "presentation/AvatarEyeAnimation.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

// Runs the blink from two times on the game clock: OnFrame keeps the closed-eyes mesh hidden until
// waitForBlinkEndTime, shows it until blinkEndTime, then hides it and draws the next pair. The
// animating flag gates all of this; while it is false, each frame just hides the mesh.
void AvatarEyeAnimation::StartAnimatingEyes() {
  animating = true;
  ScheduleNextBlink();
}

void AvatarEyeAnimation::StopAnimatingEyes() {
  animating = false;
  ShowClosedEyes(false);
}

// Moves the blink window to start now, so the next OnFrame closes the eyes. It leaves animating
// alone, so a stopped model keeps its eyes open.
void AvatarEyeAnimation::ForceBlink() {
  waitForBlinkEndTime = engine::Time::time();
  blinkEndTime = waitForBlinkEndTime + blinkTime;
}

void AvatarEyeAnimation::ChangeMat(std::shared_ptr<engine::Material> material) {
  if (engine::Renderer* eyes = closedEyes.get()) eyes->setSharedMaterial(std::move(material));
}

void AvatarEyeAnimation::ScheduleNextBlink() {
  const float wait = engine::Random::Range(blinkWaitTimeMin, blinkWaitTimeMax);
  waitForBlinkEndTime = engine::Time::time() + wait;
  // With blinkTime 0.1, a wait of 2 drawn at time 10 closes the eyes from 12 to 12.1.
  blinkEndTime = waitForBlinkEndTime + blinkTime;
}

void AvatarEyeAnimation::ShowClosedEyes(bool shown) {
  if (engine::Renderer* eyes = closedEyes.get()) eyes->setEnabled(shown);
}

void AvatarEyeAnimation::OnFrame() {
  if (!animating) {
    ShowClosedEyes(false);
    return;
  }
  if (!closedEyes) return;
  if (blinkWaitTimeMax < blinkWaitTimeMin) {
    // Said once: the same warning every frame would bury the rest of the log.
    if (!warnedWaits_)
      engine::Log::Warning(
          "AvatarEyeAnimation: You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin", &object());
    warnedWaits_ = true;
    return;
  }
  warnedWaits_ = false;
  const float now = engine::Time::time();
  if (now < waitForBlinkEndTime) return;
  // A frame that steps over the whole window shows no blink and goes straight on to schedule the
  // next.
  if (now < blinkEndTime) {
    ShowClosedEyes(true);
    return;
  }
  ShowClosedEyes(false);
  ScheduleNextBlink();
}
