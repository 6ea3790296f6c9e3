// The runner executable: the autoplay bot: a player outside the game that reads the track ahead
// from the scene and swipes to dodge, run after run, and answers the save-me offer and the menus.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/TrackView.h"
#include "engine/Random.h"

class DriverSession;
class Game;
class UIBaseScreen;
class UIScreenController;

// What the bot does with the save-me offer: gives the run up, pays its keys when it has them, or
// watches the offer's video when the popup offers one (else gives the run up).
enum class SaveMeChoice : std::uint8_t { Never, Keys, Video };

// How well the bot plays: a human's delay, look-ahead and errors.
struct AutoplaySkill {
  // Seconds from seeing a need to the swipe: the mean and its spread either side.
  float reaction = 0.22f;
  float reactionSpread = 0.06f;
  // How far ahead the track is read, in seconds of running.
  float lookAhead = 1.5f;
  // Error of the moment of a jump or a roll, either side, in seconds.
  float timingSpread = 0.03f;
  // Chance that a decision goes wrong (a late reaction, a mistimed jump, the wrong move) at the
  // start speed; it grows with the square of the speed.
  float lapseChance = 0.02f;
  // Seconds the player takes over a screen: the menu's start, the save-me buttons, the replay.
  float screenPause = 0.8f;

  // No spread and no lapses: plays every decision as well as it can.
  static AutoplaySkill Flawless();
};

struct AutoplayOptions {
  // Runs to play to their game over; 0 plays until the session's bound.
  int runs = 0;
  SaveMeChoice saveMe = SaveMeChoice::Never;
  std::uint64_t seed = 12345;
  AutoplaySkill skill;
};

// One run as the game-over screen showed it.
struct AutoplayRun {
  int number = 0;
  int meters = 0;
  int coins = 0;
  int score = 0;
  // The score with the coin bonus: what the best score is measured by.
  int total = 0;
  int saveMes = 0;
  const char* cause = nullptr;
  // A race's place among its three runners (0 for an endless run) and its clock.
  int place = 0;
  float raceSeconds = 0;
};

class Autoplayer {
 public:
  // Each finished run is printed to `out` (none when null).
  explicit Autoplayer(AutoplayOptions options, std::FILE* out = nullptr);

  // Before each frame: looks at the screen, decides, and feeds the finger.
  void BeforeFrame(std::int64_t frame, engine::InputState& input, DriverSession& session);

  // The runs asked for are played, and the last game over's celebration, if any, tapped away (its
  // coins are banked only then).
  bool done() const;
  // A fault of the game the bot ran into (a run that does not start, a die phase or a save-me
  // popup that hangs, a runner that stands still); empty while none.
  const std::string& fault() const { return fault_; }
  const std::vector<AutoplayRun>& runs() const { return runs_; }
  int runsStarted() const { return started_; }
  // The finished runs summed, and the run in progress when there is one.
  void PrintTotal(std::FILE* out) const;

  // What the finger did, for the curious.
  struct Moves {
    int jumps = 0;
    int rolls = 0;
    int laneChanges = 0;
    int lapses = 0;
  };
  const Moves& moves() const { return moves_; }

  static constexpr float kStartTimeout = 10;
  static constexpr float kDieTimeout = 30;
  static constexpr float kStandStillTimeout = 5;
  static constexpr float kPopupAnswerTimeout = 3;
  // A video plays for some seconds before its end saves the run.
  static constexpr float kVideoAnswerTimeout = 15;

 private:
  enum class Stage : std::uint8_t { Menu, Starting, Playing };
  struct Plan {
    bool active = false;
    TrackAsk ask = TrackAsk::Jump;
    int lane = 1;
    // World z of the first and the last thing the move is for.
    float first = 0;
    float worldNear = 0;
    float worldFar = 0;
    float due = 0;
    // Drawn once: the error of its moment, and the soonest the player can have reacted.
    float error = 0;
    float readyAt = 0;
  };

  void AtMenu(std::int64_t frame, DriverSession& session, const std::string& top, float now);
  void InRun(std::int64_t frame, Game& game, UIScreenController& screens, float now);
  void FinishRun();
  void AnswerSaveMe(UIScreenController& screens, float now);
  static bool VideoOffered(const UIBaseScreen& popup);
  void Drive(std::int64_t frame, Game& game);
  struct LaneChoice {
    int lane;
    // Distance ahead at which to swipe toward it.
    float start;
  };
  LaneChoice BestLane(int heading, float speed) const;
  float EarliestStart(int from, int to, float speed, float latest) const;
  bool Reachable(int from, int to, float speed, float start) const;
  float Score(int lane, float view, float speed) const;
  float Trouble(int lane, float speed) const;
  float MoveLength(TrackAsk ask, float speed) const;
  // Seconds of the jump under way still in the air; seconds until a move of the kind can start.
  float AirLeft() const;
  float ReadyIn(TrackAsk ask) const;
  // A barrier to roll under stands over the lane within the roll under way.
  bool RollingUnder(int lane, float speed) const;
  void PlanLane(const LaneChoice& choice, float now, float speed);
  struct Window {
    float earliest, latest;
  };
  Window WindowFor(const TrackHazard& hazard, float speed) const;
  // When to go for a thing, as a distance ahead, and the world z of the front and back of the
  // last thing the move takes.
  struct Timing {
    float at, lastNear, lastFar;
  };
  Timing TimeVertical(const TrackView::Lane& lane, int index, float speed) const;
  void PlanVertical(int heading, float now, float speed);
  void Execute(std::int64_t frame, Game& game, float now, float y);
  void Swipe(std::int64_t frame, engine::Vector2 direction);
  // The thumb goes down again a frame after the lifted finger has gone from the screen, not in
  // the very frame it goes (when the touch model would hold both for a moment).
  bool FingerReady(std::int64_t frame) const { return finger_.FreeAt(frame - 1) < frame; }
  void ResetRun();
  float Uniform(float spread);
  bool Lapse(float speed);
  void Fault(std::string message) {
    if (fault_.empty()) fault_ = std::move(message);
  }

  AutoplayOptions options_;
  std::FILE* out_;
  engine::Prng random_;
  FingerGestures finger_;
  TrackView view_;
  RunnerFeel feel_;
  Stage stage_ = Stage::Menu;
  // The screen a finished run ends on, as the session says.
  const char* resultScreen_ = nullptr;
  std::vector<AutoplayRun> runs_;
  AutoplayRun current_;
  int started_ = 0;
  Moves moves_;
  std::string fault_;

  // Screens: when the current one was first seen, and when the bot acts on it.
  float actAt_ = -1;
  float stageSince_ = 0;
  float deadSince_ = -1;
  float offerSeenAt_ = -1;
  float offerPressedAt_ = -1;
  bool offerTaken_ = false;

  // The run: where the runner stood, and what the player has planned.
  float groundY_ = 0;
  float lastY_ = 0;
  float lastZ_ = 0;
  float movedAt_ = 0;
  float handled_[TrackView::kLanes] = {};
  Plan lanePlan_;
  int laneTarget_ = 1;
  Plan verticalPlan_;
  float rollSeconds_ = 0;
  float rollStartedAt_ = 0;
  bool wasRolling_ = false;
  // The lane the roll under way began toward; -1 once a lane change has cut it short.
  int rollLane_ = -1;
  float jumpStartedAt_ = 0;
  bool wasJumping_ = false;
  float now_ = 0;
  float height_ = 0;
  // The first swipe of a move over two lanes is done.
  bool swipedLanes_ = false;
};
