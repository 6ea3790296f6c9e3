// Profile, tables and progression: the list of rewards waiting to be celebrated, and the payout
// of what rewards, chests and free rewards give.
#include <algorithm>

#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

// Rewards are matched by Uid alone, here and in RemovePendingReward, so two rewards with the same
// Uid count as one even if their contents differ.
bool GameDataInfo::HasPendingReward(std::int64_t uid) const {
  return std::any_of(_pendingRewards.begin(), _pendingRewards.end(),
                     [uid](const CelebrationReward& pending) { return pending.Uid == uid; });
}

void GameDataInfo::AddPendingReward(const CelebrationReward& reward) {
  // Set before the duplicate test, so a reward that is already waiting still becomes the last
  // added one.
  _lastAddedReward = reward;
  if (HasPendingReward(reward.Uid)) return;
  // The latest unlock is celebrated before any new best score.
  const auto firstBest = std::find_if(_pendingRewards.begin(), _pendingRewards.end(), [](const CelebrationReward& r) {
    return r.CelebrationRewardOrigin == CelebrationRewardOrigin::NewHighScore;
  });
  // With no best score waiting, firstBest is the end and the reward is appended. With U1, B1
  // waiting, where B1 is a best score, adding unlock U2 gives U1, U2, B1; adding best score B2
  // then gives U1, U2, B2, B1.
  _pendingRewards.insert(firstBest, reward);
  _dirty = true;
}

void GameDataInfo::RemovePendingReward(const CelebrationReward& reward) {
  const auto found = std::find_if(_pendingRewards.begin(), _pendingRewards.end(),
                                  [&reward](const CelebrationReward& pending) { return pending.Uid == reward.Uid; });
  if (found == _pendingRewards.end()) return;
  _pendingRewards.erase(found);
  if (_lastAddedReward && _lastAddedReward->Uid == reward.Uid) _lastAddedReward.reset();
  _dirty = true;
}

void GameDataInfo::PayReward(CelebrationRewardType type, std::int32_t amount, PropType powerupType,
                             AttributeType attributeTokenType) {
  // Zero and negative amounts pay nothing, so a payout can't take anything away.
  if (amount < 1) return;
  // Each paying case goes through the member that owns the balance, which also marks the profile
  // and raises its change event. Types not listed pay nothing.
  switch (type) {
    case CelebrationRewardType::coins: return amountOfCoins(SaturatingAdd(_amountOfCoins, amount));
    case CelebrationRewardType::keys: return amountOfKeys(SaturatingAdd(_amountOfKeys, amount));
    case CelebrationRewardType::fragment: return amountOfFragments(SaturatingAdd(_amountOfFragments, amount));
    case CelebrationRewardType::AttributeToken: return IncreaseAttributeTokensAmount(attributeTokenType, amount);
    case CelebrationRewardType::powerup: return IncreaseUpgradeAmount(powerupType, amount);
    default: return;
  }
}
