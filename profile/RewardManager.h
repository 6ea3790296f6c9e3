// Profile, tables and progression: the rewards waiting to be celebrated (an unlock, a new best
// score): queueing them in the profile, choosing what the celebration shows, and paying out.
#pragma once

#include <vector>

#include "profile/CelebrationReward.h"

class RewardManager {
 public:
  // While set, the celebration popup shows every pending reward, one after the other; otherwise
  // only the last added one. Cleared with every runtime.
  static bool canShowMultipleQueuedCelebrations();
  static void canShowMultipleQueuedCelebrations(bool value);

  // Refuses (warning) a reward without origin or kind; otherwise AddToUnlock, saved at once
  // whatever the flag says. `reward` keeps the Uid it is given, so adding the same record again
  // adds nothing.
  static void AddRewardToUnlock(CelebrationReward& reward, bool shouldSaveToDisk);
  // A reward whose Uid is pending is not added again; any other gets a fresh Uid and joins the
  // profile's list, saved at once when asked.
  static void AddToUnlock(CelebrationReward& reward, bool shouldSaveToDisk);
  static std::vector<CelebrationReward> GetRewardsToUnlockForCelebration();
  static int rewardsToUnlockCount();
  // Pays a pending reward and removes it, then saves; a reward that is not pending (already paid
  // or never queued) pays nothing, so nothing is paid twice.
  static bool PayoutCelebrationReward(const CelebrationReward& reward);
  static void PayoutNonChestRewards();
  static void RewardPayedOut(const CelebrationReward& reward);

 private:
  static std::int64_t FreshUid();
};
