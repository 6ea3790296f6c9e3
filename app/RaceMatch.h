// The runner executable: a stand-in for the online match the race mode expects. It makes the two
// opponent runners, picks the race track and starts the race as the match would; while the race
// runs it moves the opponents straight on at their pace (they climb what they meet, so they never
// need to steer) to the end of the race track, where they stand.
#pragma once

#include <array>

#include "core/PClient.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class RacePlayer;

// What the race showed when it left its running state (0.7 s after the player's finish).
struct RaceStanding {
  bool over = false;
  // 1 to 3 among the three runners, as the race display counts it.
  int place = 0;
  // The race clock, fixed-step seconds.
  float seconds = 0;
  // The player's z and the two opponents'.
  std::array<float, 3> z{};
};

class RaceMatch : public engine::Component {
 public:
  using Opponents = std::array<PClient::SingleRaceHandleData, 2>;

  // Both a little slower than the race speed, so a race run without a hit is won.
  static Opponents DefaultOpponents();

  // From the top menu: the race track `raceTrack` chosen, the two opponents made from their
  // template in the outer lanes and registered, the race mode selected, the run started and the
  // race display pushed, as the main menu's start button does for a run. None, with an error
  // logged, when the scene cannot race (no game in its top menu, race mode, track, race track
  // of that number, opponent template or screen stack); a match made before is replaced.
  static RaceMatch* Start(int raceTrack, const Opponents& opponents = DefaultOpponents());
  static RaceMatch* Current();

  void OnFrame() override;

  const RaceStanding& standing() const { return standing_; }

  int raceTrack = 0;
  std::array<engine::Handle<RacePlayer>, 2> opponents;
  Opponents data;
  // Where the opponents stop: this short of the race track's end.
  float standShort = 50;
  float trackLength = 0;

  // The opponents' lanes: left and right of the player.
  static constexpr std::array<int, 2> kLanes{0, 2};

 private:
  void Drive(RacePlayer& opponent, float pace);

  bool begun_ = false;
  RaceStanding standing_;
};
