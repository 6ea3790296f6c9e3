// Profile, tables and progression: the three rewarded-video cool-downs of 180 seconds (slot 0
// the gift, 1 the timed free gems, 2 the timed free coins).
#pragma once

#include <array>
#include <string>

#include "engine/DateTime.h"

// The next free times are kept in the preferences under prefsKeys, as UTC invariant texts, so
// that quitting and starting again does not end a cool-down. They are UTC instants: a change of
// the local clock's offset neither lengthens nor shortens a wait, and a cool-down never lasts
// longer than 180 seconds, however far the clock is turned back.
class WatchFreeViewSystem {
 public:
  static constexpr int SlotCount = 3;
  static constexpr int CoolDownSeconds = 180;

  // Made on first use (reading the stored times) and kept for the runtime.
  static WatchFreeViewSystem& Instance();

  // Starts the slot's cool-down now.
  void SetFreeTime(int slot);
  // Whether now is later than the slot's next free time; true for a slot that does not exist.
  bool IsCoolingDownOver(int slot);
  // The time left as "{0:D2}:{1:D2}" minutes and seconds; "00:00" once over.
  std::string GetCoolingDownTime(int slot);
  // The texts stored under the three keys, the current UTC time for a key not stored.
  std::array<std::string, SlotCount> NextFreeTimeStrs() const;

  const std::array<std::string, SlotCount> prefsKeys{"GiftNextTimeStr", "CoinboxNextFreeTimeStr",
                                                     "RestoreNextFreeTimeStr"};
  // Every cool-down starts out over.
  std::array<engine::DateTime, SlotCount> NextFreeDTimes{};

 private:
  WatchFreeViewSystem();
  static bool IsSlot(int slot);
  // Reads the stored times; a missing or damaged text leaves the slot free.
  void Load();
  // The slot's time left, at most the whole cool-down (a clock turned back is pulled in).
  engine::TimeSpan Remaining(int slot);
};
