// Profile, tables and progression: queueing, choosing and paying the rewards that wait for
// their celebration.
#include "profile/RewardManager.h"

#include <climits>

#include "core/RuntimeReset.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "profile/GameDataInfo.h"

namespace {
bool showMultiple = false;
bool showMultipleReset = false;
}  // namespace

bool RewardManager::canShowMultipleQueuedCelebrations() {
  RuntimeReset::Once(showMultipleReset, [] { showMultiple = false; });
  return showMultiple;
}

void RewardManager::canShowMultipleQueuedCelebrations(bool value) {
  RuntimeReset::Once(showMultipleReset, [] { showMultiple = false; });
  showMultiple = value;
}

// What is queued here has taken effect already; the record of its celebration is saved at once
// whatever the caller asks, so a quit cannot lose it.
void RewardManager::AddRewardToUnlock(CelebrationReward& reward, bool /*shouldSaveToDisk*/) {
  if (reward.CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
      reward.rewardType == CelebrationRewardType::_notset) {
    engine::Log::Warning("RewardManager You can't add a not set rewardAmount to unlock");
    return;
  }
  AddToUnlock(reward, true);
}

// The local clock's ticks plus a random number; drawn again in the unlikely case it is taken.
std::int64_t RewardManager::FreshUid() {
  const GameDataInfo& profile = GameDataInfo::Instance();
  std::int64_t uid = 0;
  do {
    uid = engine::WallClock::Now().Ticks() + engine::Random::Range(0, INT_MAX);
  } while (uid < 1 || profile.HasPendingReward(uid));
  return uid;
}

void RewardManager::AddToUnlock(CelebrationReward& reward, bool shouldSaveToDisk) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Only a real Uid identifies a reward: records without one (0 from a damaged list) are all
  // different rewards.
  if (reward.Uid >= 1 && profile.HasPendingReward(reward.Uid)) return;
  reward.Uid = FreshUid();
  profile.AddPendingReward(reward);
  if (shouldSaveToDisk) profile.SaveIfDirty();
}

std::vector<CelebrationReward> RewardManager::GetRewardsToUnlockForCelebration() {
  const GameDataInfo& profile = GameDataInfo::Instance();
  if (!profile.lastAddedReward() || canShowMultipleQueuedCelebrations()) return profile.pendingRewards();
  return {*profile.lastAddedReward()};
}

int RewardManager::rewardsToUnlockCount() { return static_cast<int>(GameDataInfo::Instance().pendingRewards().size()); }

bool RewardManager::PayoutCelebrationReward(const CelebrationReward& reward) {
  GameDataInfo& profile = GameDataInfo::Instance();
  if (!profile.HasPendingReward(reward.Uid)) {
    engine::Log::Warning("RewardManager: a reward that is not pending was not paid (Uid " +
                         std::to_string(reward.Uid) + ")");
    return false;
  }
  // Off the list first, so a listener of the payout can never see it still pending.
  RewardPayedOut(reward);
  profile.PayReward(reward.rewardType, reward.amount, reward.powerupType, reward.attributeTokenType);
  profile.SaveIfDirty();
  return true;
}

void RewardManager::PayoutNonChestRewards() {
  const std::vector<CelebrationReward> snapshot = GameDataInfo::Instance().pendingRewards();
  for (const CelebrationReward& reward : snapshot) PayoutCelebrationReward(reward);
}

void RewardManager::RewardPayedOut(const CelebrationReward& reward) { GameDataInfo::Instance().RemovePendingReward(reward); }
