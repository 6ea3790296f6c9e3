// The runner executable: the stand-in match: making and registering the opponents, starting the
// race, and running the opponents at their pace until the race is over.
#include "app/RaceMatch.h"

#include "content/RaceContent.h"
#include "core/BaseGameManager.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/RaceManager.h"
#include "core/RacePlayer.h"
#include "core/SaveMeManager.h"
#include "core/Speed.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/FreeViewBox.h"
#include "ui/screens/MatchIngameScreen.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {
constexpr const char* kRaceDisplay = "MatchIngameUI";

// Returns false so that each check in CanRace can log its reason and fail in a single return
// statement.
bool Refuse(const char* why) {
  engine::Log::Error(std::string("RaceMatch: no race: ") + why);
  return false;
}

// Runs before Start changes anything, so a refusal leaves the scene, and a match made earlier, as
// they were. Start relies on these tests: it uses the game, its race manager, the track and the
// screen stack without testing them again.
bool CanRace(const Game* game, const Track* track, int raceTrack) {
  if (!game || !game->IsInTopMenu.Value()) return Refuse("the game is not in its top menu");
  if (!game->RaceManager()) return Refuse("the scene has no race mode");
  if (!track) return Refuse("the scene has no track");
  // The order matters: a negative number is turned down before the cast, which would make it a
  // huge index, and the size is checked before the element is read.
  if (raceTrack < 0 || raceTrack >= static_cast<int>(track->raceTrackPieces.size()) ||
      track->raceTrackPieces[static_cast<std::size_t>(raceTrack)].pieces.empty())
    return Refuse("the track has no race track of that number");
  if (!engine::Resources::Store().HasTemplate(kRacePlayerTemplate)) return Refuse("the opponent template is missing");
  if (!UIScreenController::isInstanced() || !UIScreenController::Instance()) return Refuse("the scene has no screen stack");
  return true;
}
}  // namespace

RaceMatch::Opponents RaceMatch::DefaultOpponents() {
  Opponents paces;
  paces[0].pace = 0.93f;
  paces[1].pace = 0.98f;
  return paces;
}

RaceMatch* RaceMatch::Current() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->world.FindFirst<RaceMatch>() : nullptr;
}

RaceMatch* RaceMatch::Start(int raceTrack, const Opponents& opponents) {
  Game* game = Game::Instance();
  Track* track = Track::Instance();
  if (!CanRace(game, track, raceTrack)) return nullptr;
  // The earlier match goes before the new one is made, because Current takes the first RaceMatch
  // it finds in the world.
  if (RaceMatch* earlier = Current()) engine::DestroyImmediate(earlier->object());

  RaceMatch& match = engine::SceneObject::Create("RaceMatch").AddComponent<RaceMatch>();
  match.raceTrack = raceTrack;
  match.data = opponents;
  // Empty entries add nothing. Three pieces with a zSize of 200 give a trackLength of 600, and
  // with standShort at 50 the opponents are driven until z reaches 550.
  for (const auto& piece : track->raceTrackPieces[static_cast<std::size_t>(raceTrack)].pieces)
    if (const TrackPiece* laid = piece.get()) match.trackLength += laid->zSize;
  RaceManager* race = game->RaceManager();
  race->raceTrack = raceTrack;
  // The index i is the opponent's slot in opponents, data and the race manager; the lane is a
  // separate number, so slot 1 runs in lane 2.
  for (int i = 0; i < 2; ++i) {
    const int lane = kLanes[static_cast<std::size_t>(i)];
    engine::SceneObject* body =
        engine::Resources::Instantiate(kRacePlayerTemplate, track->GetPosition(track->GetTrackX(lane), 0),
                                       engine::Quaternion::Identity());
    RacePlayer* opponent = body ? body->GetComponent<RacePlayer>() : nullptr;
    // A failed opponent only leaves its slot empty and the race still starts, which is why OnFrame
    // tests each handle before using it.
    if (!opponent) {
      engine::Log::Error("RaceMatch: the opponent template made no opponent");
      continue;
    }
    opponent->setInitialTrackIndex(lane);
    opponent->Initialize();
    race->SetOtherCharacter(opponent, opponents[static_cast<std::size_t>(i)], i);
    match.opponents[static_cast<std::size_t>(i)].reset(opponent);
  }

  UIScreenController::isGetBtnPressed = true;
  game->SetGameManager(false);
  SaveMeManager::ResetSaveMeForNewRun();
  game->StartNewRun();
  if (FreeViewBox* box = game->box.get()) box->OnIntroRun();
  UIScreenController::Instance()->PushScreen(kRaceDisplay);
  return &match;
}

void RaceMatch::OnFrame() {
  const Game* game = Game::Instance();
  const Character* runner = Character::Instance();
  // Once over is set nothing below runs again, so standing_ keeps the numbers of the last running
  // frame.
  if (!game || !runner || standing_.over) return;
  if (!game->IsInRaceGame() || !game->IsInGame.Value()) {
    // The race has left for the top menu: its last running frame is the result.
    if (begun_) standing_.over = true;
    return;
  }
  // During the intro the opponents wait at the start.
  if (!game->IsInRunningMode()) return;
  // Set only after the running test has passed. Without it, a frame before the run gets going
  // could be taken for the end of the race by the branch above.
  begun_ = true;

  // The opponents move before the standing is taken, so it includes this frame's step. The limit
  // is tested before the step and z is not clamped, so the last step may end a little past it.
  for (std::size_t i = 0; i < opponents.size(); ++i)
    if (RacePlayer* opponent = opponents[i].get();
        opponent && opponent->IsActive() && opponent->z < trackLength - standShort)
      Drive(*opponent, data[i].pace);

  // Slot 0 is the player, so opponent i is stored at i + 1.
  standing_.z[0] = runner->z;
  for (std::size_t i = 0; i < opponents.size(); ++i)
    if (const RacePlayer* opponent = opponents[i].get()) standing_.z[i + 1] = opponent->z;
  standing_.place = MatchIngameScreen::Place(standing_.z[0], standing_.z[1], standing_.z[2]);
  if (const BaseGameManager* mode = game->GameManager()) standing_.seconds = mode->GetFixedDuration();
}

// Moves one opponent by one frame. The pace is applied after OnUpdate, overwriting the
// currentSpeed it left, and before MoveForward: a currentLevelSpeed of 100 at pace 0.93 gives 93.
// An opponent without a Speed is still moved, with no pace applied.
void RaceMatch::Drive(RacePlayer& opponent, float pace) {
  opponent.running.MoveNext();
  if (Speed* speed = opponent.speed.get()) {
    speed->OnUpdate();
    speed->currentSpeed = speed->currentLevelSpeed * pace;
  }
  opponent.ApplyGravity();
  opponent.MoveForward();
  opponent.CheckInAirJump();
}
