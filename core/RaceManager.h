// Run core: the race mode: the player against two opponent runners on a race track. It starts the
// race after the camera's move, ends it at the finish line and hands over to the race's result.
#pragma once

#include <optional>

#include "core/BaseGameManager.h"
#include "core/PClient.h"
#include "engine/Handle.h"

class RacePlayer;

// A race, as the game's phases hold it:
//   intro     - the start sound, the statistics reset, the race track laid afresh and the
//               camera's "BeginRun" move
//   running   - the player's running state; a fatal hit changes nothing here
//   finishing - the finish line was crossed: 0.7 s of white flash, the player still running
//   result    - the top menu; the result screen three frames later
class RaceManager : public BaseGameManager {
 public:
  static RaceManager* Instance();

  void StartNewGame() override;
  engine::Routine TopMenu() override;
  engine::Routine Intro() override;
  engine::Routine DelayGameOverScreen() override;

  // Id 0 fills the first slot, any other id the second.
  void SetOtherCharacter(RacePlayer* character, const PClient::SingleRaceHandleData& data, int id);
  // Forgets both records and destroys both opponents; the top-menu phase calls it.
  void ClearOtherCharacter();
  // The player crossed the finish line.
  void HandleFinishRace();
  void HandleCancelRace();
  RacePlayer* Character1() const { return character1.get(); }
  RacePlayer* Character2() const { return character2.get(); }
  void Restart() {}

  // The race track the intro lays from its start (the track's race sequence of that number); a
  // scene without it races on the ordinary track. The match that starts a race may choose.
  int raceTrack = 0;
  std::optional<PClient::SingleRaceHandleData> player1;
  std::optional<PClient::SingleRaceHandleData> player2;
  engine::Handle<RacePlayer> character1;
  engine::Handle<RacePlayer> character2;

  // The white flash's time before the race leaves for the top menu.
  static constexpr float kFinishTime = 0.7f;

 private:
  // The track restarted and laid from the start of the race track.
  void LayRaceTrack();
  engine::Routine FinishRace();
};
