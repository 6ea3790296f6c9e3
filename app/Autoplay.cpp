// The runner executable: the autoplay bot: menus and the save-me offer answered, the track read
// ahead, lanes picked, jumps and rolls timed, with a human's delay and now and then a mistake.
#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Driver.h"
#include "app/RaceMatch.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/SaveMeManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"

namespace {

constexpr const char* kMainMenu = kMainMenuScreen;
constexpr const char* kGameOver = kGameOverScreen;
constexpr const char* kSaveMePopup = "SaveMePopup";
constexpr const char* kCelebrationPopup = "CelebrationPopup";
constexpr const char* kRatingPopup = "RatingPopup";
// The rating popup's decline, which closes it and leaves the player unrated.
constexpr const char* kRatingDecline = "Panel/Later";
constexpr const char* kKeysButton = "UseKeysBtn";
constexpr const char* kVideoButton = "WatchVideoBtn";
constexpr const char* kCancelButton = "CancelBtn";

// The speed a run starts at: the lapses grow from here.
constexpr float kStartSpeed = 110;
// The track is read at least this far ahead, whatever the speed.
constexpr float kLeastView = 120;
// A lane's worth: the clear road ahead, less this much for each jump or roll on it, plus this
// much for each coin, less this much for each lane moved to reach it.
constexpr float kActionCost = 15;
constexpr float kCoinWorth = 3.5f;
constexpr float kCoinView = 120;
constexpr int kMostCoinsCounted = 10;
constexpr float kChangeCost = 5;
// A lane reached later is worth a little less for each unit of waiting.
constexpr float kWaitCost = 0.2f;
// Half the runner's depth, and the height it keeps above what it jumps.
constexpr float kBodyHalf = 3;
constexpr float kClearance = 0.5f;
// Seconds on the ground between two jumps or rolls in a row.
constexpr float kBackUp = 0.08f;
// A jump swiped this close before the landing goes off as the runner touches down.
constexpr float kLandingBuffer = 0.05f;
// A roll is taken to last this long until the player has seen one.
constexpr float kFirstRollSeconds = 0.8f;
constexpr float kShortestRoll = 0.2f;
// The share of a lane change in which the runner is still in the lane it leaves.
constexpr float kDeparture = 0.6f;
// A swipe waiting for a thing in the way to end comes this far past its end.
constexpr float kPastMargin = 3;
// Another lane must be worth this much more before the player moves.
constexpr float kBetterBy = 25;
// A swipe acts in the frame after the finger goes down.
constexpr float kSwipeFrames = 1;
// Seconds into a roll at which the barrier should pass overhead.
constexpr float kRollLead = 0.3f;
// The jump that clears the most stands this far below the jump's height.
constexpr float kJumpMargin = 3.5f;
// The cancel button answers only after the popup's first second.
constexpr float kCancelWait = 1.2f;
// A lapse: this much later a reaction, or this much off a jump or roll.
constexpr float kLateLeast = 0.3f, kLateMost = 0.6f;
constexpr float kMistimeLeast = 0.12f, kMistimeMost = 0.25f;

UIScreenController* Screens() { return UIScreenController::Instance(); }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

AutoplaySkill AutoplaySkill::Flawless() {
  AutoplaySkill skill;
  skill.reactionSpread = 0;
  skill.timingSpread = 0;
  skill.lapseChance = 0;
  return skill;
}

Autoplayer::Autoplayer(AutoplayOptions options, std::FILE* out)
    : options_(options), out_(out), random_(options.seed ^ 0x9E3779B97F4A7C15ull), resultScreen_(kGameOver) {
  finger_.Reserve(4);
  rollSeconds_ = kFirstRollSeconds;
  runs_.reserve(options_.runs > 0 ? static_cast<std::size_t>(options_.runs) : 64);
  ResetRun();
}

bool Autoplayer::done() const {
  if (options_.runs <= 0 || static_cast<int>(runs_.size()) < options_.runs) return false;
  const UIScreenController* screens = Screens();
  return !screens || screens->GetCurrentPopupName() != kCelebrationPopup;
}

float Autoplayer::Uniform(float spread) { return spread * static_cast<float>(random_.NextDouble() * 2 - 1); }

bool Autoplayer::Lapse(float speed) {
  const float pace = speed / kStartSpeed;
  if (!(random_.NextDouble() < options_.skill.lapseChance * pace * pace)) return false;
  ++moves_.lapses;
  return true;
}

void Autoplayer::ResetRun() {
  for (float& z : handled_) z = -TrackView::kNothing;
  lanePlan_.active = verticalPlan_.active = false;
  groundY_ = lastY_ = lastZ_ = 0;
  movedAt_ = engine::Time::time();
  deadSince_ = offerSeenAt_ = offerPressedAt_ = -1;
}

// ---- Screens ------------------------------------------------------------------------------------

void Autoplayer::BeforeFrame(std::int64_t frame, engine::InputState& input, DriverSession& session) {
  Game* game = Game::Instance();
  UIScreenController* screens = Screens();
  if (game && screens && session.menuShown() && fault_.empty() && !done()) {
    const float now = engine::Time::unscaledTime();
    const std::string& top = screens->GetTopScreenName();
    resultScreen_ = session.ResultScreen();
    if (stage_ == Stage::Menu)
      AtMenu(frame, session, top, now);
    else
      InRun(frame, *game, *screens, now);
  }
  finger_.Feed(frame, input);
}

void Autoplayer::AtMenu(std::int64_t frame, DriverSession& session, const std::string& top, float now) {
  const Game* game = Game::Instance();
  if (!game->IsInTopMenu.Value() || (top != kMainMenu && top != resultScreen_)) {
    actAt_ = -1;
    return;
  }
  if (actAt_ < 0) actAt_ = now + options_.skill.screenPause * (1 + Uniform(0.25f));
  if (now < actAt_) return;
  // A celebration over the screen is tapped away first, as a player would; the start waits for
  // another look at the screen beneath.
  const UIScreenController* screens = Screens();
  if (screens && screens->GetCurrentPopupName() == kCelebrationPopup) {
    if (FingerReady(frame) && finger_.idle()) finger_.QueueTap(frame);
    actAt_ = -1;
    return;
  }
  // Asked for a rating, the bot says "not now", as a player in a hurry would.
  if (screens && screens->GetCurrentPopupName() == kRatingPopup) {
    if (UIBaseScreen* rating = screens->GetScreenFromCache(kRatingPopup))
      if (engine::SceneObject* later = rating->object().FindChild(kRatingDecline)) engine::ui::Ui::System().Click(*later);
    actAt_ = -1;
    return;
  }
  if (!session.StartWhenShown()) return;
  ++started_;
  current_ = {};
  current_.number = started_;
  stage_ = Stage::Starting;
  stageSince_ = now;
  actAt_ = -1;
  ResetRun();
}

void Autoplayer::InRun(std::int64_t frame, Game& game, UIScreenController& screens, float now) {
  if (stage_ == Stage::Starting) {
    if (game.IsInGame.Value() && !game.IsInTopMenu.Value())
      stage_ = Stage::Playing;
    else if (now - stageSince_ > kStartTimeout)
      Fault("run " + std::to_string(started_) + " did not begin within " +
            std::to_string(static_cast<int>(kStartTimeout)) + " s of pressing start");
    return;
  }
  if (screens.GetTopScreenName() == resultScreen_) {
    FinishRun();
    stage_ = Stage::Menu;
    return;
  }
  if (game.IsDead()) {
    if (deadSince_ < 0) deadSince_ = now;
    if (now - deadSince_ > kDieTimeout)
      Fault("run " + std::to_string(started_) + " stayed lost for " + std::to_string(static_cast<int>(kDieTimeout)) +
            " s without a revive or the game-over screen");
    AnswerSaveMe(screens, now);
    movedAt_ = engine::Time::time();
    return;
  }
  deadSince_ = offerSeenAt_ = offerPressedAt_ = -1;
  if (game.IsInRunningMode() && !game.isPaused())
    Drive(frame, game);
  else
    movedAt_ = engine::Time::time();
}

void Autoplayer::FinishRun() {
  const RunReport report = CurrentRunReport();
  current_.meters = report.meters;
  current_.coins = report.coins;
  current_.score = report.score;
  current_.cause = report.cause;
  // The total as the game-over screen shows it.
  const UIScreenController* screens = Screens();
  const auto* shown = screens ? dynamic_cast<const GameOverScreen*>(screens->GetScreenFromCache(kGameOver)) : nullptr;
  current_.total = shown ? shown->total : GameStats::RunTotal(report.score, report.coins);
  const RaceMatch* match = RaceMatch::Current();
  if (match && match->standing().over) {
    current_.place = match->standing().place;
    current_.raceSeconds = match->standing().seconds;
  }
  runs_.push_back(current_);
  if (!out_) return;
  if (current_.place > 0) {
    std::fprintf(out_, "race %d: place %d of 3 in %.2f s, distance %d m, coins %d\n", current_.number, current_.place,
                 current_.raceSeconds, current_.meters, current_.coins);
    std::fflush(out_);
    return;
  }
  std::fprintf(out_, "run %d: distance %d m, coins %d, score %d, total %d", current_.number, current_.meters,
               current_.coins, current_.score, current_.total);
  if (current_.saveMes > 0) std::fprintf(out_, ", saved %d time%s", current_.saveMes, current_.saveMes == 1 ? "" : "s");
  std::fprintf(out_, ", ended: %s\n", current_.cause ? current_.cause : "unknown");
  std::fflush(out_);
}

// The popup shows its video button only when a video is loaded and the price allows one.
bool Autoplayer::VideoOffered(const UIBaseScreen& popup) {
  const engine::SceneObject* button = popup.object().FindDescendant(kVideoButton);
  return button && button->activeInHierarchy();
}

void Autoplayer::AnswerSaveMe(UIScreenController& screens, float now) {
  UIBaseScreen* popup = screens.GetCurrentPopupName() == kSaveMePopup ? screens.GetScreenFromCache(kSaveMePopup) : nullptr;
  if (!popup || !popup->object().activeInHierarchy()) {
    offerSeenAt_ = offerPressedAt_ = -1;
    return;
  }
  if (offerSeenAt_ < 0) {
    offerSeenAt_ = now;
    // Keys the player owns, against the price on the button.
    offerTaken_ = (options_.saveMe == SaveMeChoice::Keys &&
                   GameDataInfo::Instance().amountOfKeys() >= SaveMeManager::GetNumberOfKeysToSaveMe()) ||
                  (options_.saveMe == SaveMeChoice::Video && VideoOffered(*popup));
    actAt_ = now + std::max(options_.skill.screenPause * (1 + Uniform(0.25f)), offerTaken_ ? 0.0f : kCancelWait);
    return;
  }
  const bool video = offerTaken_ && options_.saveMe == SaveMeChoice::Video;
  const char* button = !offerTaken_ ? kCancelButton : video ? kVideoButton : kKeysButton;
  if (offerPressedAt_ >= 0) {
    const float timeout = video ? kVideoAnswerTimeout : kPopupAnswerTimeout;
    if (now - offerPressedAt_ > timeout)
      Fault(std::string("the save-me popup stayed open ") + std::to_string(static_cast<int>(timeout)) +
            " s after its \"" + button + "\" was pressed");
    return;
  }
  if (now < actAt_) return;
  engine::SceneObject* found = popup->object().FindDescendant(button);
  if (video) {
    SaveMeButton* watch = found ? found->GetComponent<SaveMeButton>() : nullptr;
    if (!watch) return Fault(std::string("the save-me popup has no video button \"") + button + "\"");
    watch->WatchVideoOnClick();
    ++current_.saveMes;
  } else if (offerTaken_) {
    SaveMeButton* keys = found ? found->GetComponent<SaveMeButton>() : nullptr;
    if (!keys) return Fault(std::string("the save-me popup has no key button \"") + button + "\"");
    keys->OnClick();
    ++current_.saveMes;
  } else {
    SaveMeCancelButton* cancel = found ? found->GetComponent<SaveMeCancelButton>() : nullptr;
    if (!cancel) return Fault(std::string("the save-me popup has no cancel button \"") + button + "\"");
    cancel->OnClick();
  }
  offerPressedAt_ = now;
}

void Autoplayer::PrintTotal(std::FILE* out) const {
  long long meters = 0, coins = 0, score = 0;
  int best = 0;
  for (const AutoplayRun& run : runs_) {
    meters += run.meters;
    coins += run.coins;
    score += run.score;
    best = std::max(best, run.total);
  }
  std::fprintf(out, "autoplay: %zu run%s, distance %lld m, coins %lld, score %lld, best total %d", runs_.size(),
               runs_.size() == 1 ? "" : "s", meters, coins, score, best);
  if (started_ > static_cast<int>(runs_.size())) {
    const RunReport report = CurrentRunReport();
    std::fprintf(out, "; run %d unfinished at %d m", started_, report.meters);
  }
  std::fputc('\n', out);
}

// ---- The run ------------------------------------------------------------------------------------

void Autoplayer::Drive(std::int64_t frame, Game& game) {
  Character* runner = game.Character();
  if (!runner) return;
  const float now = engine::Time::time();
  const engine::Vector3 feet = runner->transform().position();
  const float speed = std::max(game.CurrentSpeed(), 1.0f);
  // Taken back (a checkpoint, a revive in the water): what was passed lies ahead again.
  if (feet.z < lastZ_ - 5) ResetRun();
  if (feet.z > lastZ_ + 0.01f)
    movedAt_ = now;
  else if (now - movedAt_ > kStandStillTimeout)
    return Fault("in run " + std::to_string(started_) + " the runner stood still for " +
                 std::to_string(static_cast<int>(kStandStillTimeout)) + " s while running");
  lastZ_ = feet.z;
  height_ = feet.y;
  if (!runner->IsJumping() && !runner->IsFalling()) groundY_ = feet.y;

  // How the runner's jump carries, as a player knows it from playing.
  feel_.gravity = runner->gravity;
  feel_.takeOffSpeed = runner->CalculateJumpVerticalSpeed();
  feel_.apex = feel_.gravity > 0 ? feel_.takeOffSpeed / feel_.gravity : 0.0f;
  feel_.jumpClear = runner->jumpHeight - kJumpMargin;
  feel_.airDistance = 2 * feel_.apex * speed;
  // And how long a roll lasts: it watches its own.
  // A lane change ends a roll early: such a roll says nothing of a roll's length.
  if (runner->IsRolling() && !wasRolling_) {
    rollStartedAt_ = now;
    rollLane_ = runner->TrackIndexTarget();
  }
  if (runner->IsRolling() && runner->TrackIndexTarget() != rollLane_) rollLane_ = -1;
  if (!runner->IsRolling() && wasRolling_ && rollLane_ >= 0 && now - rollStartedAt_ > kShortestRoll)
    rollSeconds_ = now - rollStartedAt_;
  wasRolling_ = runner->IsRolling();
  if (runner->IsJumping() && !wasJumping_) jumpStartedAt_ = now;
  wasJumping_ = runner->IsJumping();
  now_ = now;
  if (const Running* running = game.Running()) feel_.laneChangeLength = running->characterChangeTrackLength;
  const int heading = runner->TrackIndexTarget();
  view_.Look(feet, groundY_, heading, std::max(kLeastView, speed * options_.skill.lookAhead), feel_);

  const LaneChoice choice = BestLane(heading, speed);
  // One finger: a new lane is planned once the last swipe has been seen through.
  if (choice.lane != heading && !lanePlan_.active && finger_.idle()) PlanLane(choice, now, speed);
  PlanVertical(heading, now, speed);
  Execute(frame, game, now, feet.y);
  lastY_ = feet.y;
}

float Autoplayer::Score(int lane, float view, float speed) const {
  const TrackView::Lane& l = view_.lane(lane);
  const float clear = std::min(Trouble(lane, speed), view);
  float score = clear;
  for (int i = 0; i < l.count; ++i)
    if (l.hazards[static_cast<std::size_t>(i)].ask != TrackAsk::Dodge && l.hazards[static_cast<std::size_t>(i)].near < clear)
      score -= kActionCost;
  return score + kCoinWorth * static_cast<float>(std::min(view_.CoinsAhead(lane, kCoinView), kMostCoinsCounted));
}

// The lane most worth being in, and how far ahead the swipe toward it should come: at once, or
// where what stands in the way ends (a train alongside, a fence).
Autoplayer::LaneChoice Autoplayer::BestLane(int heading, float speed) const {
  const float view = std::max(kLeastView, speed * options_.skill.lookAhead);
  LaneChoice best{heading, 0};
  float bestScore = Score(heading, view, speed) + kBetterBy;
  // The swipe must come before what blocks the runner's own lane.
  const float latest = Trouble(heading, speed) - feel_.laneChangeLength * kDeparture;
  for (int lane = 0; lane < TrackView::kLanes; ++lane) {
    if (lane == heading) continue;
    const float start = EarliestStart(heading, lane, speed, latest);
    if (start == TrackView::kNothing) continue;
    const float score = Score(lane, view, speed) - kChangeCost * static_cast<float>(std::abs(lane - heading)) - start * kWaitCost;
    if (score > bestScore) {
      best = {lane, start};
      bestScore = score;
    }
  }
  return best;
}

// The nearest distance, from now to `latest`, at which a swipe finds the way across open; the
// candidates are now and the ends of the things in the way.
float Autoplayer::EarliestStart(int from, int to, float speed, float latest) const {
  if (view_.InsideOneWay()) return TrackView::kNothing;
  if (Reachable(from, to, speed, 0)) return 0;
  float best = TrackView::kNothing;
  const int dir = Sign(to - from);
  for (int lane = from;; lane += dir) {
    const TrackView::Lane& l = view_.lane(lane);
    for (int i = 0; i < l.count; ++i) {
      const float start = l.hazards[static_cast<std::size_t>(i)].far + kPastMargin;
      if (start > 0 && start < best && start <= latest && Reachable(from, to, speed, start)) best = start;
    }
    if (lane == to) break;
  }
  const float fence = view_.FenceEndBetween(from, to);
  if (fence > 0 && fence + kPastMargin < best && fence + kPastMargin <= latest &&
      Reachable(from, to, speed, fence + kPastMargin))
    best = fence + kPastMargin;
  return best;
}

// The way across is open for a swipe `start` ahead: the lane left and each lane entered are free
// while the runner crosses, and no fence stands between them.
bool Autoplayer::Reachable(int from, int to, float speed, float start) const {
  const int dir = Sign(to - from);
  const float length = feel_.laneChangeLength;
  const float lead = start + speed * kSwipeFrames * static_cast<float>(engine::Time::deltaTime()) + 2;
  int lane = from;
  for (int k = 0; lane != to; ++k) {
    const int next = lane + dir;
    const float w0 = lead + static_cast<float>(k) * length - 4;
    const float w1 = w0 + length + 10;
    if (!view_.Clear(lane, w0, w0 + length * kDeparture) || !view_.Clear(next, w0, w1) ||
        view_.FenceBetween(lane, next, w0 - 2, w1))
      return false;
    lane = next;
  }
  return true;
}

void Autoplayer::PlanLane(const LaneChoice& choice, float now, float speed) {
  swipedLanes_ = false;
  const float reaction = options_.skill.reaction + Uniform(options_.skill.reactionSpread);
  lanePlan_ = {};
  lanePlan_.active = true;
  lanePlan_.ask = TrackAsk::Dodge;
  lanePlan_.lane = choice.lane;
  lanePlan_.due = now + std::max(reaction, choice.start / speed);
  if (Lapse(speed)) lanePlan_.due += kLateLeast + (kLateMost - kLateLeast) * static_cast<float>(random_.NextDouble());
}

// Where a swipe must come, as distances ahead, for the runner to pass a thing: a jump keeps its
// feet above the top while the runner is over it, a roll keeps it low until it is past.
Autoplayer::Window Autoplayer::WindowFor(const TrackHazard& h, float speed) const {
  // From the air a roll first drops the runner to the ground, at the speed of a jump's take-off.
  if (h.ask == TrackAsk::Roll) {
    const float drop = feel_.takeOffSpeed > 0 ? std::max(height_ - groundY_, 0.0f) / feel_.takeOffSpeed : 0.0f;
    return {h.far + kBodyHalf - speed * rollSeconds_, h.near - kBodyHalf - speed * drop};
  }
  const float rise = feel_.takeOffSpeed;
  const float above = h.top - groundY_ + kClearance;
  const float d = rise * rise - 2 * feel_.gravity * above;
  if (!(d >= 0) || feel_.gravity <= 0) return {TrackView::kNothing, -TrackView::kNothing};
  const float in = (rise - std::sqrt(d)) / feel_.gravity, out = (rise + std::sqrt(d)) / feel_.gravity;
  return {h.far + kBodyHalf - speed * out, h.near - kBodyHalf - speed * in};
}

// The moment to go for the hazard at `index` of the lane, as a distance ahead, timed so the
// runner is at its highest (or deep in its roll) over the middle of the thing; when the next
// thing follows close behind, one move takes both, or the first comes early enough to be back
// down for the second. `last` is the world z of the last thing the move takes.
Autoplayer::Timing Autoplayer::TimeVertical(const TrackView::Lane& lane, int index, float speed) const {
  const TrackHazard& h = lane.hazards[static_cast<std::size_t>(index)];
  const bool jump = h.ask == TrackAsk::Jump;
  const float length = MoveLength(h.ask, speed);
  Window window = WindowFor(h, speed);
  // Not before the move under way is over.
  window.earliest = std::max(window.earliest, ReadyIn(h.ask) * speed);
  float at = (h.near + h.far) / 2 - speed * (jump ? feel_.apex : kRollLead);
  if (window.earliest <= window.latest) at = std::clamp(at, window.earliest, window.latest);
  Timing timing{at, h.worldNear, h.worldNear + h.far - h.near};
  if (index + 1 >= lane.count) return timing;
  const TrackHazard& next = lane.hazards[static_cast<std::size_t>(index + 1)];
  if (next.ask != h.ask || next.near >= at + length + kBodyHalf) return timing;
  const Window second = WindowFor(next, speed);
  // One move over both, or the first early enough to be back down for the second: whichever
  // leaves more room for error.
  const Window both{std::max(window.earliest, second.earliest), std::min(window.latest, second.latest)};
  const float latestFirst = std::min(window.latest, second.latest - length - kBackUp * speed);
  const float together = both.latest - both.earliest, apart = latestFirst - window.earliest;
  if (together >= 0 && together >= apart) return {(both.earliest + both.latest) / 2, next.worldNear, next.worldNear + next.far - next.near};
  if (apart >= 0) timing.at = std::min(at, latestFirst);
  return timing;
}

float Autoplayer::AirLeft() const { return wasJumping_ ? std::max(jumpStartedAt_ + 2 * feel_.apex - now_, 0.0f) : 0.0f; }

float Autoplayer::ReadyIn(TrackAsk ask) const {
  if (ask == TrackAsk::Jump) return wasJumping_ ? AirLeft() + kBackUp : 0.0f;
  return wasRolling_ ? std::max(rollStartedAt_ + rollSeconds_ - now_, 0.0f) + kBackUp : 0.0f;
}

bool Autoplayer::RollingUnder(int index, float speed) const {
  const TrackView::Lane& lane = view_.lane(index);
  const float reach = speed * (std::max(rollStartedAt_ + rollSeconds_ - now_, 0.0f) + kBackUp);
  for (int i = 0; i < lane.count; ++i) {
    const TrackHazard& h = lane.hazards[static_cast<std::size_t>(i)];
    if (h.ask == TrackAsk::Roll && h.far + kBodyHalf >= 0 && h.near - kBodyHalf <= reach) return true;
  }
  return false;
}

float Autoplayer::MoveLength(TrackAsk ask, float speed) const {
  return ask == TrackAsk::Jump ? feel_.airDistance : speed * rollSeconds_;
}

// Where the lane asks more than the runner can do: the first thing only a lane change avoids, or
// the first jump or roll that comes too soon after the one before to be made.
float Autoplayer::Trouble(int index, float speed) const {
  const TrackView::Lane& lane = view_.lane(index);
  // The soonest each kind of move can start again, and the room of the last move made.
  float readyFrom[2] = {-TrackView::kNothing, -TrackView::kNothing};
  // A move under way: the next of its kind waits for its end.
  readyFrom[0] = ReadyIn(TrackAsk::Jump) * speed;
  readyFrom[1] = ReadyIn(TrackAsk::Roll) * speed;
  Window last{-TrackView::kNothing, TrackView::kNothing};
  TrackAsk lastAsk = TrackAsk::Dodge;
  for (int i = 0; i < lane.count; ++i) {
    const TrackHazard& h = lane.hazards[static_cast<std::size_t>(i)];
    if (h.ask == TrackAsk::Dodge) return h.near;
    if (h.far + kBodyHalf < 0 || h.worldNear <= handled_[index] + 0.5f) continue;
    const Window window = WindowFor(h, speed);
    if (window.earliest > window.latest) return h.near;
    const int kind = h.ask == TrackAsk::Jump ? 0 : 1;
    float at = std::max(window.earliest, readyFrom[kind]);
    if (at > window.latest) {
      // Too soon after the last: it holds only if the last move can take this one too.
      const Window both{std::max(last.earliest, window.earliest), std::min(last.latest, window.latest)};
      if (lastAsk != h.ask || both.earliest > both.latest) return h.near;
      last = both;
      at = both.earliest;
    } else {
      last = {at, window.latest};
    }
    lastAsk = h.ask;
    readyFrom[kind] = at + MoveLength(h.ask, speed) + kBackUp * speed;
  }
  return lane.firstDodge;
}

// The next jump or roll of the lane. A human's errors are drawn once, when the thing is first
// planned for; the moment is then followed as it comes closer and more of the track shows.
void Autoplayer::PlanVertical(int heading, float now, float speed) {
  if (verticalPlan_.active && (now >= verticalPlan_.due || verticalPlan_.lane != heading)) return;
  const TrackView::Lane& lane = view_.lane(heading);
  const float frameTime = engine::Time::deltaTime();
  for (int i = 0; i < lane.count; ++i) {
    const TrackHazard& h = lane.hazards[static_cast<std::size_t>(i)];
    // What lies beyond a thing only a lane change avoids waits for the lane to be chosen.
    if (h.ask == TrackAsk::Dodge) return;
    if (verticalPlan_.active) {
      if (std::fabs(h.worldNear - verticalPlan_.first) > 0.5f) continue;
    } else if (h.worldNear <= handled_[heading] + 0.5f || h.far + kBodyHalf < 0) {
      continue;
    }
    const Timing timing = TimeVertical(lane, i, speed);
    const float at = timing.at;
    if (!verticalPlan_.active) {
      Plan plan;
      plan.active = true;
      plan.ask = h.ask;
      plan.lane = heading;
      plan.first = h.worldNear;
      plan.error = Uniform(options_.skill.timingSpread);
      // The reaction counts from when the thing came into view; most have been in sight a while.
      const float view = std::max(kLeastView, speed * options_.skill.lookAhead);
      plan.readyAt = now + options_.skill.reaction + Uniform(options_.skill.reactionSpread) - (view - h.near) / speed;
      if (Lapse(speed)) {
        // A third of the mistakes is the wrong move, the rest a bad moment.
        if (random_.Next(3) == 0)
          plan.ask = h.ask == TrackAsk::Jump ? TrackAsk::Roll : TrackAsk::Jump;
        else
          plan.error += (random_.Next(2) == 0 ? -1 : 1) *
                        (kMistimeLeast + (kMistimeMost - kMistimeLeast) * static_cast<float>(random_.NextDouble()));
      }
      verticalPlan_ = plan;
    }
    verticalPlan_.worldNear = timing.lastNear;
    verticalPlan_.worldFar = timing.lastFar;
    verticalPlan_.due = std::max(now + at / speed - kSwipeFrames * frameTime + verticalPlan_.error, verticalPlan_.readyAt);
    return;
  }
}

void Autoplayer::Execute(std::int64_t frame, Game& game, float now, float y) {
  const Character* runner = game.Character();
  const int heading = runner->TrackIndexTarget();
  if (verticalPlan_.active && now >= verticalPlan_.due) {
    // A lane left, or the thing passed already (the jump before took it too): nothing to do.
    if (verticalPlan_.lane != heading || runner->transform().position().z > verticalPlan_.worldFar + kBodyHalf) {
      handled_[verticalPlan_.lane] = std::max(handled_[verticalPlan_.lane], verticalPlan_.worldNear);
      verticalPlan_.active = false;
    } else {
      // A jump asked for in the air waits for the landing (and one asked for while rising is
      // lost), and under a bridge there is none: the swipe waits for the ground.
      const bool rising = runner->IsJumping() && (y > lastY_ || AirLeft() > kLandingBuffer);
      // A roll asked for while rolling is lost too: the next one waits for the runner to stand up.
      const bool blocked = verticalPlan_.ask == TrackAsk::Jump ? rising || view_.UnderpassAt(heading, 0)
                                                               : runner->IsRolling();
      if (!blocked && FingerReady(frame)) {
        const bool jump = verticalPlan_.ask == TrackAsk::Jump;
        Swipe(frame, jump ? engine::Vector2(0, 1) : engine::Vector2(0, -1));
        ++(jump ? moves_.jumps : moves_.rolls);
        handled_[heading] = verticalPlan_.worldNear;
        verticalPlan_.active = false;
      }
    }
  }
  if (!lanePlan_.active || now < lanePlan_.due || !FingerReady(frame)) return;
  const float speed = std::max(game.CurrentSpeed(), 1.0f);
  // A sideways swipe ends a roll: while a barrier is over the rolling runner, the lane waits.
  if (runner->IsRolling() && RollingUnder(heading, speed)) return;
  // The second swipe of a move over two lanes follows the first while the way stays open.
  const bool underWay = lanePlan_.lane != heading && std::abs(lanePlan_.lane - heading) == 1 && swipedLanes_ &&
                        Reachable(heading, lanePlan_.lane, speed, 0);
  const LaneChoice choice = underWay ? LaneChoice{lanePlan_.lane, 0} : BestLane(heading, speed);
  if (choice.lane == heading) {
    lanePlan_.active = false;
    return;
  }
  // The way opens further on: wait for it.
  const float frameDistance = speed * static_cast<float>(engine::Time::deltaTime());
  if (choice.start > frameDistance) {
    lanePlan_.due = now + (choice.start - frameDistance) / speed;
    return;
  }
  const int dir = Sign(choice.lane - heading);
  Swipe(frame, engine::Vector2(static_cast<float>(dir), 0));
  ++moves_.laneChanges;
  // Two lanes over: the second swipe follows as soon as the finger is free.
  lanePlan_.active = std::abs(choice.lane - heading) > 1 && !underWay;
  lanePlan_.lane = choice.lane;
  swipedLanes_ = lanePlan_.active;
}

void Autoplayer::Swipe(std::int64_t frame, engine::Vector2 direction) { finger_.QueueSwipe(frame, direction); }
