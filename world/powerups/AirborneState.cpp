// Track, obstacles and power-ups: the scene parts, camera rescale, lane swipes and forward step of
// the two flight states.
#include "world/powerups/AirborneState.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/Running.h"
#include "engine/Time.h"
#include "world/Track.h"

// Gives the flight states their shared frame steps, working on scene parts that are looked up once
// here and then held by handles. Get gathers the parts for a frame, MoveRunner takes input and
// advances z, FollowSideways eases the camera across, and CountAndLay does the metres and the
// track.
void AirborneState::OnCreated() {
  game.reset(Game::Instance());
  track.reset(Track::Instance());
  character.reset(Character::Instance());
  if (Character* runner = character.get()) characterController.reset(runner->GetComponent<engine::CharacterController>());
  characterCamera.reset(CharacterCamera::Instance());
}

void AirborneState::OnEnabled() { FitCameraOffsetToScreen(cameraOffset, characterCamera.get()); }

bool AirborneState::Get(Parts& parts) const {
  parts.game = game.get();
  parts.runner = character.get();
  parts.chase = characterCamera.get();
  parts.track = track.get();
  // The fields are filled even when this is false, so a caller must check the result before using
  // them.
  return parts.game && parts.runner && parts.chase && parts.track;
}

void AirborneState::HandBack() {
  if (Game* controller = game.get()) controller->ChangeState(controller->Running());
}

bool AirborneState::ChangeLane(SwipeDir swipeDir) {
  if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return false;
  Character* runner = character.get();
  const Game* controller = game.get();
  // The swipe still counts as handled here, although no lane change follows.
  if (!runner || !controller) return true;
  // With the default length of 60, a speed of 120 gives 0.5 seconds.
  const float speed = controller->CurrentSpeed();
  // A standing runner changes lane at once rather than over an endless time.
  const float duration = speed > 0 ? characterChangeTrackLength / speed : 0.0f;
  runner->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : +1, duration);
  return true;
}

void AirborneState::DetectCollisions(bool detect) {
  if (engine::CharacterController* body = characterController.get()) body->setDetectCollisions(detect);
}

bool AirborneState::MoveRunner(const Parts& parts, float speed) {
  parts.game->HandleControls();
  // Handling the controls can end this state, so the flag is read only afterwards.
  if (!isActive) return false;
  parts.runner->z += speed * engine::Time::deltaTime();
  return true;
}

void AirborneState::FollowSideways(const Parts& parts, float share) {
  // This step still heads for the target set by the previous call.
  smoothCameraX.Step();
  smoothCameraX.SetTarget(share * parts.runner->transform().position().x);
}

void AirborneState::CountAndLay(const Parts& parts) {
  parts.game->UpdateMeters();
  parts.game->LayTrackChunks();
}
