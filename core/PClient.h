// Run core: the online match client, as far as the race sees it: the record of one opponent's
// slot of match data. The match that fills it lives outside the game.
#pragma once

class PClient {
 public:
  struct SingleRaceHandleData {
    // The opponent's running speed as a share of the race speed (1 runs as fast as the race).
    float pace = 1;
  };
};
