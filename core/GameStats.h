// Run core: the statistics and score of the current run, its power-up timers, and the task reports
// every counted action makes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/ActiveProp.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "profile/PropType.h"
#include "profile/TaskTarget.h"

// One per process, reset at the intro of every run. Counters are properties: every write stores
// the value and then makes that counter's task reports, once per write whatever the change, and
// nothing for a write of 0. Callers count by reading and writing back (`jumps = jumps + 1`).
// Score arithmetic stops at the ends of the int32 range rather than wrapping.
class GameStats {
 public:
  // A run value whose every write is followed by its reaction (reports, events).
  template <class T>
  class Property {
   public:
    using Written = void (GameStats::*)(T value);
    Property(GameStats& owner, Written written) : owner_(owner), written_(written) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    operator T() const { return value_; }
    Property& operator=(T value) {
      value_ = value;
      (owner_.*written_)(value);
      return *this;
    }

   private:
    friend class GameStats;
    // The reset's writes that make no reaction.
    void Store(T value) { value_ = value; }

    T value_{};
    GameStats& owner_;
    Written written_;
  };
  using Counter = Property<std::int32_t>;
  using CoinsChangedIngame = engine::Event<>;

  GameStats(const GameStats&) = delete;
  GameStats& operator=(const GameStats&) = delete;

  // One per runtime, made on first use.
  static GameStats& Instance();

  // Zeroes the run; the power-up timers are left to ClearPowerups.
  void Reset();
  // The per-frame score: the whole metres gained since the last call times the score multiplier.
  void CalculateScore();
  void AddScoreForPickup(PropType type);
  // coins x raw multiplier x 2, the coin bonus of a run's total.
  static std::int32_t CoinToScoreConversion(std::int32_t coins);
  // The total the game-over screen shows: score plus the coin bonus, stopping at the int32 maximum.
  static std::int32_t RunTotal(std::int32_t score, std::int32_t coins);
  std::int32_t ConsumeAmountNeededToAdjustScoreBy(std::int32_t amount);
  void ResetAmountNeededToAdjustScoreBy() { amountLeftToConsume = 0; }
  void ResetScore();

  // Starts the kind's timer with its full duration, replacing one of the same kind.
  std::shared_ptr<ActiveProp> RegisterPowerup(PropType type);
  // Counts the timers down by the frame's game time; ended timers leave the list.
  void UpdatePowerupTimes(float deltaTime);
  // The board's time runs out now; its cool-down starts at the next count-down.
  void RemoveHoverHelmPowerup();
  void ClearPowerups();
  // The live list, in start order.
  const std::vector<std::shared_ptr<ActiveProp>>& GetActivePowerups() const { return listOfActivePowerups; }
  bool PAUSEPOWERUPS() const { return pausePowerups; }
  void setPAUSEPOWERUPS(bool paused) { pausePowerups = paused; }
  // Counts the kind once per run towards the one-of-each task while that task is open.
  void ReportOneOfEachPowerupIfApplicable(PropType powerupType);
  const std::map<PropType, bool>& TaskEachPowerupPickupStatus() const { return taskEachPowerupPickupStatus; }
  void ResetEnergy() { span = engine::TimeSpan(); }

  // Run totals.
  std::int32_t score = 0;  // never negative
  Counter coins{*this, &GameStats::CoinsWritten};
  // Whole metres, written by the game controller.
  float meters = 0;
  float meterScore = 0;
  float metersLastUsedForScore = 0;
  // Score still to pay out, at most 4 a frame.
  std::int32_t amountLeftToConsume = 0;
  float duration = 0;
  Property<bool> scoreBoosterActivated{*this, &GameStats::ScoreBoosterWritten};

  // Distance by lane and surface, added to by the running state.
  float metersRunLeftTrack = 0;
  float metersRunCenterTrack = 0;
  float metersRunRightTrack = 0;
  float metersFly = 0;
  float metersRunGround = 0;
  float metersRunTrain = 0;
  float metersRunStation = 0;
  std::int32_t trackChanges = 0;

  // Action counters and what they report.
  Counter jumps{*this, &GameStats::JumpsWritten};
  Counter jumpsOverTrains{*this, &GameStats::Reports<TaskTarget::JumpTrain>};
  Counter rolls{*this, &GameStats::RollsWritten};
  Counter rollsLeftTrack{*this, &GameStats::Reports<TaskTarget::RollLeft>};
  Counter rollsCenterTrack{*this, &GameStats::Reports<TaskTarget::RollCenter>};
  Counter rollsRightTrack{*this, &GameStats::Reports<TaskTarget::RollRight>};
  Counter dodgeBarrier{*this, &GameStats::Reports<TaskTarget::RollUnderBarriers, TaskTarget::DodgeBarriers>};
  Counter jumpBarrier{*this, &GameStats::Reports<TaskTarget::JumpBarriers, TaskTarget::DodgeBarriers>};
  Counter coinsCoinMagnet{*this, &GameStats::Reports<TaskTarget::CoinsWithMagnet>};
  Counter coinsWithFlypack{*this, &GameStats::Reports<TaskTarget::CoinsWithJetpack>};
  Counter coinsWithSpringJump{*this, &GameStats::Reports<TaskTarget::CollectCoinsWithPowerJumper>};
  Counter coinsInAir{*this, &GameStats::Reports<TaskTarget::EarnCoinWithoutTouchingGround>};
  Counter coinsCollectedOnLeftTrack{*this, &GameStats::Reports<TaskTarget::CollectCoinsLeftLane>};
  Counter coinsCollectedOnCenterTrack{*this, &GameStats::Reports<TaskTarget::CollectCoinsCenterLane>};
  Counter coinsCollectedOnRightTrack{*this, &GameStats::Reports<TaskTarget::CollectCoinsRightLane>};
  Counter flypackPickups{*this, &GameStats::PickupWritten<PropType::flypack, TaskTarget::Jetpack>};
  Counter coinMagnetsPickups{*this, &GameStats::PickupWritten<PropType::coinmagnet, TaskTarget::Magnets>};
  Counter doubleMultiplierPickups{*this,
                                  &GameStats::PickupWritten<PropType::doubleMultiplier, TaskTarget::DoubleMultiplier>};
  Counter doubleCoinsPickups{*this, &GameStats::PickupWritten<PropType::doubleCoins, TaskTarget::DoubleCoins>};
  Counter letterPickups{*this, &GameStats::Reports<TaskTarget::Letters>};
  Counter chestPickups{*this, &GameStats::Reports<TaskTarget::Chestes>};
  Counter pickedUpPowerups{*this, &GameStats::PowerupStartWritten};
  Counter springJumperPickups{
      *this, &GameStats::Reports<TaskTarget::PickUpSpringJumpers, TaskTarget::PickUpSpringJumpersSingleRun>};
  Counter gemsPickup{*this, &GameStats::Reports<TaskTarget::PickupKeys>};
  // Always reads 0: its writes store nothing.
  Counter energy{*this, &GameStats::EnergyWritten};

  // Replaced by a new empty list at every reset.
  std::vector<std::pair<std::int32_t, std::int32_t>> coinsSummerized;

  engine::Event<> OnCoinsChanged;
  engine::Event<> OnCoinsIncreased;
  engine::Event<> OnScoreChanged;
  engine::Event<> OnJumpsChanged;
  engine::Event<> OnRollsChanged;
  // Each frame of the board's cool-down: the part still to go, from 1 down towards 0.
  engine::Event<float> OnHelmetInCooling;
  engine::Event<> OnEnergyChanged;
  CoinsChangedIngame OnChoinsChangedIngame;

 private:
  GameStats();

  // Counter reactions.
  template <TaskTarget First, TaskTarget Then = TaskTarget::None>
  void Reports(std::int32_t value);
  template <PropType Kind, TaskTarget Target>
  void PickupWritten(std::int32_t value);
  void CoinsWritten(std::int32_t value);
  void JumpsWritten(std::int32_t value);
  void RollsWritten(std::int32_t value);
  void PowerupStartWritten(std::int32_t value);
  void EnergyWritten(std::int32_t value);
  void ScoreBoosterWritten(bool value);

  // Adds a gain to the score, never below 0 and never past the int32 maximum.
  void AddToScore(std::int32_t gain);
  // Whether only the hover board's timer runs, or none.
  bool NoPowerupButTheBoard() const;
  void RemovePowerupAt(std::size_t index);
  void ReportActivePowerups();

  std::vector<std::shared_ptr<ActiveProp>> listOfActivePowerups;
  std::map<PropType, bool> taskEachPowerupPickupStatus;
  bool pausePowerups = false;
  engine::TimeSpan span;
};
