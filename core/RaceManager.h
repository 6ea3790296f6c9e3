// Run core: the race mode. Its start sound, menu phase and intro stand here; the opponents, the
// finish and the race's game-over hand-off come with the race issue.
#pragma once

#include "core/BaseGameManager.h"

class RaceManager : public BaseGameManager {
 public:
  static RaceManager* Instance();

  void StartNewGame() override;
  engine::Routine TopMenu() override;
  engine::Routine Intro() override;
  // Forgets both opponents; there are none until the race issue.
  void ClearOtherCharacter() {}
  void Restart() {}
};
