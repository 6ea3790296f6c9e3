// Run core: the run statistics: the counters' task reports, the score, the reset and the power-up
// timers.
#include "core/GameStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "engine/BlockPool.h"
#include "engine/Time.h"
#include "profile/AttributeType.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "profile/Upgrades.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/Helmet.h"

namespace {
std::unique_ptr<GameStats> instance;
bool instanceReset = false;

constexpr std::int32_t kPickupScore = 30;
constexpr std::int32_t kMaxScoreSlice = 4;
// The board's cool-down lasts its particles' delay plus this.
constexpr float kHelmetCoolDown = 5;
constexpr std::size_t kTimerRoom = 8;

// NaN is caught first because clamp would hand it through, and casting it to an integer is
// undefined. Both int32 limits are exact as doubles, so the clamped value always fits; a fraction
// is cut towards zero.
std::int32_t ClampToInt32(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Multiplies as doubles so that nothing wraps before the clamp: 100000 x 30000 is 3000000000 and
// comes back as 2147483647.
std::int32_t SaturatingProduct(std::int64_t a, std::int64_t b) { return ClampToInt32(static_cast<double>(a) * b); }

std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
  return ClampToInt32(static_cast<double>(a) + static_cast<double>(b));
}

void Report(TaskTarget target, int amount) { ProfileLink::PlayerDidThis(target, amount, -1); }

// The kind's duration at the selected character's tier of the matching attribute.
float PowerupDuration(PropType kind) {
  const GameDataInfo& profile = GameDataInfo::Instance();
  return profile.GetPowerupDuration(static_cast<Characters::CharacterType>(profile.currentCharacter()), kind);
}

// These kinds and the plain ones below are what AddScoreForPickup pays for. A kind in neither
// list, such as the helmet, earns no score when its timer is registered.
bool IsPowerupPickup(PropType type) {
  return type == PropType::flypack || type == PropType::coinmagnet || type == PropType::doubleMultiplier ||
         type == PropType::doubleCoins;
}
bool IsPlainPickup(PropType type) { return type == PropType::sliverChest || type == PropType::letters; }
}  // namespace

// ---- Counter reactions --------------------------------------------------------------------------

template <TaskTarget First, TaskTarget Then>
void GameStats::Reports(std::int32_t value) {
  // The test is on the value written, not on the change. A counter with two targets reports both
  // from one write, which is how dodgeBarrier and jumpBarrier both advance DodgeBarriers.
  if (value == 0) return;
  Report(First, 1);
  if constexpr (Then != TaskTarget::None) Report(Then, 1);
}

// The write of 0 is also what creates the kind's map entry. Until then
// ReportOneOfEachPowerupIfApplicable finds no entry and reports nothing for that kind.
template <PropType Kind, TaskTarget Target>
void GameStats::PickupWritten(std::int32_t value) {
  if (value == 0) {
    taskEachPowerupPickupStatus[Kind] = false;
    return;
  }
  ReportOneOfEachPowerupIfApplicable(Kind);
  Report(Target, 1);
}

// OnCoinsChanged is raised for a write of 0 too, so listeners hear of a reset, while
// OnCoinsIncreased needs a value other than 0. Any coin wipes the progress that scoring has built
// up for NoCoinsWithoutScore.
void GameStats::CoinsWritten(std::int32_t value) {
  OnCoinsChanged.Raise();
  if (value == 0) return;
  // However much the coin was worth, double coins count as two.
  Report(TaskTarget::EarnCoin, GameDataInfo::Instance().DoubleCoins() ? 2 : 1);
  ProfileLink::RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
  OnCoinsIncreased.Raise();
}

// Reset uses Store for this counter, which skips this reaction, and raises OnJumpsChanged itself.
// Rolls work the same way.
void GameStats::JumpsWritten(std::int32_t value) {
  OnJumpsChanged.Raise();
  if (value == 0) return;
  Report(TaskTarget::Jump, 1);
  ProfileLink::RemoveProgressForThis(TaskTarget::NoJumpsWithoutScore);
}

void GameStats::RollsWritten(std::int32_t value) {
  OnRollsChanged.Raise();
  if (value == 0) return;
  Report(TaskTarget::Roll, 1);
  ProfileLink::RemoveProgressForThis(TaskTarget::NoRollsWithoutScore);
}

void GameStats::PowerupStartWritten(std::int32_t value) {
  if (value == 0) return;
  Report(TaskTarget::Powerups, 1);
  ProfileLink::RemoveProgressForThis(TaskTarget::NoPowerUpsWithoutScore);
}

// Must use Store: assigning through the property would call this reaction again without end.
void GameStats::EnergyWritten(std::int32_t) { energy.Store(0); }

void GameStats::ScoreBoosterWritten(bool) { GameDataInfo::Instance().onScoreMultiplierChanged.Raise(); }

// A kind is marked only while the task is active, so a pickup made earlier in the run does not use
// up its one report. The mark is set before the report goes out.
void GameStats::ReportOneOfEachPowerupIfApplicable(PropType powerupType) {
  if (!TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) return;
  const auto entry = taskEachPowerupPickupStatus.find(powerupType);
  if (entry == taskEachPowerupPickupStatus.end() || entry->second) return;
  entry->second = true;
  Report(TaskTarget::OneOfEachPowerup, 1);
}

// ---- Lifetime and reset -------------------------------------------------------------------------

GameStats::GameStats() { listOfActivePowerups.reserve(kTimerRoom); }

GameStats& GameStats::Instance() {
  if (!instance) {
    instance.reset(new GameStats());
    // The callback destroys the object, so a reference kept beyond it dangles; callers should
    // fetch the instance again.
    RuntimeReset::Once(instanceReset, [] { instance.reset(); });
  }
  return *instance;
}

// Plain assignment to a property runs its reaction, Store does not. Swapping one for the other
// here changes which events and task marks a reset produces.
void GameStats::Reset() {
  // metersLastUsedForScore has to go back together with meters. If it kept the old run's 800,
  // CalculateScore would pay nothing until the new run had passed 800 metres.
  duration = meterScore = metersLastUsedForScore = 0;
  score = 0;
  amountLeftToConsume = 0;
  ResetEnergy();
  coins = 0;
  coinsCoinMagnet.Store(0);
  coinsWithFlypack.Store(0);
  // Written through the property so that listeners to the score multiplier learn that the booster
  // is off.
  scoreBoosterActivated = false;
  jumps.Store(0);
  meters = metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = 0;
  metersFly = metersRunGround = metersRunTrain = metersRunStation = 0;
  OnJumpsChanged.Raise();
  jumpsOverTrains.Store(0);
  rolls.Store(0);
  OnRollsChanged.Raise();
  rollsLeftTrack.Store(0);
  rollsRightTrack.Store(0);
  rollsCenterTrack.Store(0);
  trackChanges = 0;
  dodgeBarrier.Store(0);
  jumpBarrier.Store(0);
  // Through the properties: a write of 0 marks the kind uncounted for the one-of-each task.
  flypackPickups = 0;
  doubleCoinsPickups = 0;
  letterPickups.Store(0);
  coinMagnetsPickups = 0;
  chestPickups.Store(0);
  pickedUpPowerups.Store(0);
  doubleMultiplierPickups = 0;
  coinsSummerized = {};
}

// ---- Score --------------------------------------------------------------------------------------

void GameStats::AddToScore(std::int32_t gain) { score = std::max(SaturatingSum(score, gain), 0); }

// Looking at the front entry is enough because RegisterPowerup keeps one timer per kind. A board
// in its cool-down is still listed and still counts as the board.
bool GameStats::NoPowerupButTheBoard() const {
  return listOfActivePowerups.empty() ||
         (listOfActivePowerups.size() == 1 && listOfActivePowerups.front()->type == PropType::helmet);
}

void GameStats::CalculateScore() {
  // Written so that a metre count that is not a number scores nothing.
  if (!(meters > metersLastUsedForScore)) return;
  const float gained = meters - metersLastUsedForScore;
  meterScore = gained;
  metersLastUsedForScore = meters;
  const std::int32_t multiplier = GameDataInfo::Instance().scoreMultiplier();
  std::int32_t slice = 0;
  // The pool is paid out only by calls in which the metres have grown. An amount of 10 goes out as
  // 4, 4 and 2 over three such calls.
  if (amountLeftToConsume > 0) {
    slice = std::min(amountLeftToConsume, kMaxScoreSlice);
    amountLeftToConsume -= slice;
  }
  // Metres and slice are both multiplied: 2 metres and a slice of 4 at multiplier 5 give 10 + 20 =
  // 30.
  const std::int32_t gain = SaturatingSum(ClampToInt32(std::trunc(static_cast<double>(gained) * multiplier)),
                                          SaturatingProduct(slice, multiplier));
  AddToScore(gain);
  // Tasks receive the gain itself, not the change in score, so they still advance when the score
  // has stopped at its maximum.
  Report(TaskTarget::Score, gain);
  Report(TaskTarget::NoCoinsWithoutScore, gain);
  Report(TaskTarget::NoRollsWithoutScore, gain);
  Report(TaskTarget::NoJumpsWithoutScore, gain);
  if (NoPowerupButTheBoard()) Report(TaskTarget::NoPowerUpsWithoutScore, gain);
  if (scoreBoosterActivated) Report(TaskTarget::ScoreWithScorebooster, gain);
  OnScoreChanged.Raise();
}

// Kinds in neither list leave before anything is scored or reported. A listed one earns 30 times
// the multiplier, so 150 at multiplier 5.
void GameStats::AddScoreForPickup(PropType type) {
  const bool plain = IsPlainPickup(type);
  if (!plain && !IsPowerupPickup(type)) return;
  const std::int32_t gain = SaturatingProduct(kPickupScore, GameDataInfo::Instance().scoreMultiplier());
  AddToScore(gain);
  Report(TaskTarget::Score, gain);
  Report(TaskTarget::NoCoinsWithoutScore, gain);
  Report(TaskTarget::NoRollsWithoutScore, gain);
  Report(TaskTarget::NoJumpsWithoutScore, gain);
  // Only plain pickups advance this task, since taking a power-up is what it forbids.
  if (plain) Report(TaskTarget::NoPowerUpsWithoutScore, gain);
}

// At a raw multiplier of 5, 100 coins become 500 and then 1000. Each step is clamped, so a product
// already at the limit stays there when doubled.
std::int32_t GameStats::CoinToScoreConversion(std::int32_t coins) {
  return SaturatingProduct(SaturatingProduct(coins, GameDataInfo::Instance().rawMultiplier()), 2);
}

std::int32_t GameStats::RunTotal(std::int32_t score, std::int32_t coins) {
  return SaturatingSum(score, CoinToScoreConversion(coins));
}

// Draws on the same pool that CalculateScore pays from, so whatever is taken here is not paid out
// again there. Asking for 10 with 3 left returns 3 and empties the pool; zero or negative requests
// return 0.
std::int32_t GameStats::ConsumeAmountNeededToAdjustScoreBy(std::int32_t amount) {
  if (amount <= 0 || amountLeftToConsume <= 0) return 0;
  const std::int32_t taken = std::min(amount, amountLeftToConsume);
  amountLeftToConsume -= taken;
  return taken;
}

// Leaves meters alone, so unless the caller clears it as well, the next CalculateScore counts the
// whole distance as newly gained.
void GameStats::ResetScore() {
  score = 0;
  meterScore = 0;
  metersLastUsedForScore = 0;
}

// ---- Power-up timers ----------------------------------------------------------------------------

void GameStats::ReportActivePowerups() {
  // Old progress is removed first so that the report stands for the number of timers running now
  // instead of adding to an earlier count.
  ProfileLink::RemoveProgressForThis(TaskTarget::ActivePowerups);
  Report(TaskTarget::ActivePowerups, static_cast<int>(listOfActivePowerups.size()));
}

// The caller shares the object with the list. When the same kind is registered again, the earlier
// object leaves the list, and a holder of it sees its time stand still.
std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type) {
  // From the engine's recycled blocks: a pickup in a warm run allocates nothing.
  auto prop = std::allocate_shared<ActiveProp>(engine::PoolAllocator<ActiveProp>());
  prop->type = type;
  prop->timeActivated = engine::Time::time();
  // A headsprint starts with no time, so the first count-down that takes time off it also removes
  // it.
  prop->timeLeft = type == PropType::headsprint ? 0 : PowerupDuration(type);
  // Taken again, a power-up starts over with its full time; times never add up.
  for (std::size_t i = listOfActivePowerups.size(); i-- > 0;)
    if (listOfActivePowerups[i]->type == type)
      listOfActivePowerups.erase(listOfActivePowerups.begin() + static_cast<std::ptrdiff_t>(i));
  AddScoreForPickup(type);
  listOfActivePowerups.push_back(prop);
  ReportActivePowerups();
  return prop;
}

void GameStats::RemovePowerupAt(std::size_t index) {
  listOfActivePowerups.erase(listOfActivePowerups.begin() + static_cast<std::ptrdiff_t>(index));
  ReportActivePowerups();
}

// While paused, no timer moves and none is removed. Without a game or attachments the flight and
// board exceptions fall away and the timers simply run.
void GameStats::UpdatePowerupTimes(float deltaTime) {
  if (pausePowerups || listOfActivePowerups.empty()) return;
  Game* game = Game::Instance();
  CharacterAttachmentCollection* attachments = game ? game->Attachment() : nullptr;
  Helmet* board = attachments ? attachments->Helmet() : nullptr;
  const bool flying = game && game->IsInFlypackMode();
  // The board's time stands still through a flight or a spring jump; the magnet's while the board
  // carries it.
  const bool boardHeld = flying || (game && game->IsInSpringJumpMode());
  const bool boardRiding = board && board->isActive;
  // Runs from the back so that erasing entry i does not shift the entries still to be visited.
  for (std::size_t i = listOfActivePowerups.size(); i-- > 0;) {
    // A task report that started or cleared timers may have shortened the list.
    if (i >= listOfActivePowerups.size()) continue;
    ActiveProp& prop = *listOfActivePowerups[i];
    if (prop.type == PropType::helmet && boardHeld) continue;
    if (prop.type == PropType::coinmagnet && boardRiding) {
      // attachments cannot be null here: boardRiding needs a board, and the board came from
      // attachments.
      const CoinMagnet* magnet = attachments->CoinMagnet();
      if (magnet && magnet->withHelmet) continue;
    }
    prop.timeLeft -= deltaTime;
    // A timer at exactly 0 lasts until the next count-down. The jet pack's may go below 0 during
    // the flight and is removed once the flight mode has ended.
    if (prop.timeLeft >= 0 || (prop.type == PropType::flypack && flying)) continue;
    if (prop.type == PropType::helmet) {
      // The cool-down is the stretch of negative time. With a particle delay of 1 it lasts 6
      // seconds: at -1.5 listeners get -1.5 / 6 + 1 = 0.75, and from -6 on the timer is removed.
      const float coolDown = (board ? board->WaitForParticlesDelay : 0) + kHelmetCoolDown;
      if (prop.timeLeft > -coolDown) {
        OnHelmetInCooling.Raise(prop.timeLeft / coolDown + 1);
        continue;
      }
      if (board) board->ResetHelmetFlags();
    }
    RemovePowerupAt(i);
  }
}

// The entry stays listed because UpdatePowerupTimes needs it to run the cool-down. Calling this
// during a cool-down sets the time back to 0 and so starts the cool-down again.
void GameStats::RemoveHoverHelmPowerup() {
  for (const std::shared_ptr<ActiveProp>& prop : listOfActivePowerups)
    if (prop->type == PropType::helmet) prop->timeLeft = 0;
}

// Drops the timers at once, with no cool-down for the board and no call to ResetHelmetFlags.
// Objects still held by callers live on but are no longer counted down.
void GameStats::ClearPowerups() {
  listOfActivePowerups.clear();
  ProfileLink::RemoveProgressForThis(TaskTarget::ActivePowerups);
}
