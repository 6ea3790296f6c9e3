// Track, obstacles and power-ups: the spring jump, its coin rows, its end pickup and the clean-up
// behind it.
#include "world/powerups/SpringJump.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/util/Utils.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "profile/Upgrades.h"
#include "world/LineManager.h"
#include "world/SpringJumpCoinsManager.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/powerups/CharacterAttachmentCollection.h"

namespace {
// Carries the runner along one authored arc and tidies up behind it. Begin prepares the scene,
// starts the clean-up routine, lays the coin rows and the end pickup, then each frame moves the
// runner, lifts it onto the curve and blends the camera until z reaches the end. EndSpring then
// hands back to running. The isActive flag marks a jump that still has to let go of the runner, so
// whichever exit clears it first turns a later EndSpring into a no-op. The clean-up is a routine
// of its own because it outlasts the jump.
SceneInstance<SpringJump> instance;
constexpr const char* kRemovePickupsRoutine = "RemovePickups";
// The end pickup waits out of sight until a jump places it.
const engine::Vector3 kParkedEndPickup{0, -200, 0};
// It stands this far past the jump's end; the clean-up waits until the runner is this far past.
constexpr float kEndPickupBeyond = 20;
constexpr float kCleanUpBeyond = 100;
constexpr float kFollowShare = 0.75f;
constexpr int kLanes = 3;
}  // namespace

SpringJump* SpringJump::Instance() { return instance.Get(); }

// ---- Creation ---------------------------------------------------------------------------------

void SpringJump::OnCreated() {
  instance.Set(this);
  AirborneState::OnCreated();
  if (Game* controller = game.get()) controller->OnStageMenuSequence.Add(this, &SpringJump::HandleOnStageMenu);
  coinsManager.reset(Utils::FindObject<SpringJumpCoinsManager>(*this));
  lineManager.reset(LineManager::Instance());
  // Without a template both lists stay empty, and ShowEndPickup later returns before showing
  // anything.
  if (chestTemplate.empty()) return;
  engine::SceneObject* chest =
      engine::Resources::Instantiate(chestTemplate, kParkedEndPickup, engine::Quaternion::Identity());
  if (!chest) return;
  chestInstance.reset(chest);
  std::vector<TrackObject*> found;
  chest->GetComponentsInChildren(found, true);
  list.assign(found.begin(), found.end());
  // Each kind as often as its weight, so a uniform draw meets it by its share of the weights.
  for (const pickupWeight& entry : weightList) {
    // Weights of 3 and 1 give four entries, so the first kind is drawn three times in four. A
    // weight of 0 adds no entry but still counts as named, so it logs no warning.
    const int weight = Upgrades::GetSpawnProbability(entry.type);
    bool named = false;
    for (const auto& piece : list) {
      if (!piece || piece->object().name() != entry.pickupName) continue;
      named = true;
      for (int i = 0; i < weight; ++i) weightedList.push_back(piece);
    }
    if (!named)
      engine::Log::Warning(engine::Format("The spring shoes' end pickup has no object named '{0}'; it is never chosen.",
                                          entry.pickupName),
                           &object());
  }
  chest->SetActive(false);
}

void SpringJump::OnDestroyed() {
  if (Game* controller = game.get()) controller->OnStageMenuSequence.Remove(this, &SpringJump::HandleOnStageMenu);
}

// ---- The jump ---------------------------------------------------------------------------------

engine::Routine SpringJump::Begin() {
  Parts parts;
  if (!Get(parts)) {
    HandBack();
    co_return;
  }

  // Set-up.
  isActive = true;
  // Each jump hears its own hang point, also one that replaces a jump already past it.
  reachedHangtime = false;
  if (LineManager* lines = lineManager.get()) lines->ToggleLines(true);
  if (CharacterModel* model = parts.runner->characterModel.get()) model->HideBlobShadow();
  parts.game->ResetEnemy();
  parts.runner->inAirJump = false;
  parts.runner->IsGrounded.SetValue(false);
  GameStats& stats = GameStats::Instance();
  stats.pickedUpPowerups = stats.pickedUpPowerups + 1;
  if (CharacterAttachmentCollection* attachments = parts.game->Attachment()) attachments->PauseInFlypackMode();
  if (parts.runner->IsStumbling()) parts.runner->StopStumble();
  // Stays off for the whole jump; EndSpring and the menu handler switch it back on, while Stop
  // leaves it alone.
  DetectCollisions(false);
  OnStart.Raise();

  const engine::Vector3 start = parts.runner->transform().position();
  const float endZ = start.z + jumpDistance;
  // One clean-up at a time: a jump taken during a jump keeps the earlier rows until past its own end.
  StopRoutine(kRemovePickupsRoutine);
  StartRoutine(RemovePickups(endZ), kRemovePickupsRoutine);
  // Read once, so MoveRunner gets the same speed for the whole jump even if the game's speed
  // changes meanwhile.
  const float speed = parts.game->CurrentSpeed();
  const engine::Vector3 cameraStart = parts.chase->position;
  // Subtracting this from the camera's position gives back the starting line of sight, from which
  // the aim is blended.
  const engine::Vector3 cameraToAim = parts.chase->position - parts.chase->target;
  const engine::Vector3 cameraStartOffset = parts.chase->transform().position() - start;
  smoothCameraX = SmoothDampFloat(parts.chase->transform().position().x, smoothCameraXDuration);
  PlaceCoinRows(parts.runner->z);
  ShowEndPickup(endZ);

  for (;;) {
    // Fetched again after every yield, because the objects may have gone between two frames.
    if (!Get(parts)) co_return;
    if (!(parts.runner->z < endZ)) break;
    if (!MoveRunner(parts, speed)) co_return;
    // Progress follows distance, not time: 200 units into a jump of 800 gives 0.25. It can pass 1
    // on the last frame, as the end is tested before the move.
    const float t = jumpDistance > 0 ? (parts.runner->z - start.z) / jumpDistance : 1.0f;
    const engine::Vector3 point = parts.track->GetPosition(parts.runner->x, parts.runner->z) +
                                  engine::Vector3::Up() * (jumpCurve(t) * jumpHeight);
    // With a fade-in of 0.1, t = 0.05 puts the runner halfway between its start height and the
    // curve. At 0.1 the blend is complete, so the switch to the plain curve shows no step. A
    // fade-in of 0 skips the division.
    const float height =
        fadeInPosition > 0 && t <= fadeInPosition ? engine::math::Lerp(start.y, point.y, t / fadeInPosition) : point.y;
    if (t > hangtimePosition && !reachedHangtime) {
      OnHangtime.Raise();
      reachedHangtime = true;
    }
    const engine::Vector3 runnerPosition(point.x, height, point.z);
    parts.runner->transform().setPosition(runnerPosition);
    FollowSideways(parts, kFollowShare);

    const float followX = smoothCameraX.Value();
    const engine::Vector3 offset =
        engine::Vector3::Lerp(cameraStartOffset, cameraOffset, engine::math::SmoothStep(0, 1, t));
    const engine::Vector3 p = engine::Vector3(followX, height, parts.runner->z) + offset;
    // Only the height goes through cameraCurve; x and z follow at once. The default curve is 0 at
    // both ends, so the camera is back at its starting height when t reaches 1.
    const engine::Vector3 position(followX, engine::math::Lerp(cameraStart.y, p.y, cameraCurve(t)), p.z);
    const engine::Vector3 aim = engine::Vector3::Lerp(
        position - cameraToAim, runnerPosition + engine::Vector3::Up() * cameraAimOffset, cameraAimFollowCurve(t));
    parts.chase->position = position;
    // Position and target share the smoothed x, so the camera looks straight along the track
    // during lane changes.
    parts.chase->target = engine::Vector3(followX, aim.y, aim.z);
    CountAndLay(parts);
    co_yield nullptr;
  }
  EndSpring();
}

void SpringJump::PlaceCoinRows(float startZ) {
  SpringJumpCoinsManager* coins = coinsManager.get();
  if (!coins || rows <= 0) return;
  for (int i = 0; i < endRowPosition; ++i) {
    // Both bounds are exclusive: 5 rows with start 1 and end 4 fill slots 2 and 3, at 320 and 480
    // of an 800 jump. The defaults, 1 and 1, lay none.
    if (i <= startRowPosition) continue;
    const float share = static_cast<float>(i) / static_cast<float>(rows);
    coins->placeRow(jumpDistance / static_cast<float>(rows) * static_cast<float>(i) + startZ, jumpCurve(share) * jumpHeight);
  }
}

void SpringJump::ShowEndPickup(float endZ) {
  const int lane = engine::Random::Range(0, kLanes);
  engine::SceneObject* chest = chestInstance.get();
  const Track* layer = track.get();
  // With nothing to choose there is nothing to show.
  if (!chest || !layer || !willShowPickup || weightedList.empty()) return;
  chest->transform().setPosition(layer->GetPosition(layer->GetTrackX(lane), endZ + kEndPickupBeyond) +
                                 engine::Vector3::Up() * (jumpCurve(1) * jumpHeight));
  chest->SetActive(true);
  TrackObject* chosen = weightedList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(weightedList.size())))].get();
  // The list holds every TrackObject found in the chest, so pieces that weightList doesn't name
  // are hidden too.
  for (const auto& piece : list) {
    TrackObject* other = piece.get();
    if (!other || other == chosen) continue;
    other->Deactivate();
    other->object().SetActive(false);
  }
  if (chosen) {
    // It may still be hidden from an earlier draw, since a new jump cancels the clean-up that
    // would have shown it again.
    chosen->object().SetActive(true);
    chosen->Activate();
  }
}

void SpringJump::EndSpring() {
  Game* controller = game.get();
  Character* runner = character.get();
  // Only a jump under way hands back.
  if (!isActive || !controller || !runner) return;
  // Cleared before the event and the state change, so a call back into EndSpring from either does
  // nothing.
  isActive = false;
  OnStop.Raise();
  DetectCollisions(true);
  ::Running* running = controller->Running();
  // Set ahead of ChangeState, so the flag is already there when running takes over.
  if (running) running->transitionFromPogostick = true;
  controller->ChangeState(running);
  runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(finalJumpSpeed);
  if (CharacterAttachmentCollection* attachments = controller->Attachment()) attachments->Continue();
  reachedHangtime = false;
}

// Raises OnStop even when no jump is under way, and leaves the game state, collisions and
// attachments to the caller.
void SpringJump::Stop() {
  isActive = false;
  reachedHangtime = false;
  OnStop.Raise();
}

void SpringJump::HandleSwipe(SwipeDir swipeDir) {
  if (swipeDir == SwipeDir::Down) {
    EndSpring();
    // Comes after the hand-back, so the roll starts from running and not from the jump.
    if (Character* runner = character.get()) runner->Roll();
    return;
  }
  ChangeLane(swipeDir);
}

// ---- Clean-up ---------------------------------------------------------------------------------

engine::Routine SpringJump::RemovePickups(float endPosition) {
  for (;;) {
    const Character* runner = character.get();
    // A jump from z 1000 over 800 units is cleared at z 1900. If the runner is gone, the wait ends
    // and the clean-up happens at once.
    if (!runner || runner->z >= endPosition + kCleanUpBeyond) break;
    co_yield nullptr;
  }
  if (SpringJumpCoinsManager* coins = coinsManager.get()) coins->ReleaseCoins();
  HideEndPickup();
  // The chest is hidden first, so its pieces are made ready for the next draw without appearing.
  ResetPickup();
}

void SpringJump::HideEndPickup() {
  if (engine::SceneObject* chest = chestInstance.get()) chest->SetActive(false);
}

void SpringJump::ResetPickup() {
  for (const auto& piece : list)
    if (TrackObject* p = piece.get()) p->object().SetActive(true);
}

void SpringJump::HandleOnStageMenu() {
  HideEndPickup();
  // The runner starts the next run at z 0: a clean-up still waiting for it would clear the next
  // run's rows instead, so it is done now.
  StopRoutine(kRemovePickupsRoutine);
  if (SpringJumpCoinsManager* coins = coinsManager.get()) coins->ReleaseCoins();
  ResetPickup();
  // The clearing above runs regardless, because rows can outlive their jump; only an unfinished
  // jump goes on to restore collisions and raise OnStop. The state isn't changed here.
  if (!isActive) return;
  isActive = false;
  reachedHangtime = false;
  DetectCollisions(true);
  OnStop.Raise();
}
