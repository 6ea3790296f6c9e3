// Profile, tables and progression: storing, showing and paying the free-reward requests.
#include "profile/FreeRewardManager.h"

#include <utility>

#include "core/SceneInstance.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"

namespace {

// Turns free-reward requests into a popup and, once that is answered, into a payment to the
// profile. Each SetFreeRewardType form builds a request and hands it to Store, which keeps it as
// the single current request and opens it for an answer. Collect or Close uses up that one answer,
// and Collect pays through PayFreeReward. This holder is how Instance finds the component again.
SceneInstance<FreeRewardManager> instance;

FreeRewardType FromRewardType(RewardType type) {
  switch (type) {
    case RewardType::Coin: return FreeRewardType::coins;
    case RewardType::Key: return FreeRewardType::keys;
    case RewardType::CharacterToken: return FreeRewardType::characterToken;
    case RewardType::CM: return FreeRewardType::cm;
    case RewardType::DS: return FreeRewardType::ds;
    case RewardType::DC: return FreeRewardType::dc;
    case RewardType::FP: return FreeRewardType::fp;
    // A type without a case above becomes notset, for which PayFreeReward pays nothing, though
    // Collect still runs the callback.
    default: return FreeRewardType::notset;
  }
}

}  // namespace

FreeRewardManager& FreeRewardManager::Instance() {
  if (FreeRewardManager* found = instance.Get()) return *found;
  engine::SceneObject& holder = engine::SceneObject::Create("FreeRewardManager");
  holder.KeepAcrossLoads();
  FreeRewardManager& made = holder.AddComponent<FreeRewardManager>();
  instance.Set(&made);
  return made;
}

// Registers a component that was added by some other route than Instance, so that Instance returns
// it and makes no second holder.
void FreeRewardManager::OnCreated() { instance.Set(this); }

void FreeRewardManager::Store(FreeRewardPopupData data) {
  popupData = std::move(data);
  // Cleared once the new data is in place and before the push, so a popup that reads the request
  // at once finds it complete and open. A request still unanswered at this point is dropped with
  // neither of its callbacks run.
  _answered = false;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("GetFreeRewardPopup");
}

void FreeRewardManager::SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool useCloseBtn,
                                          Callback getCallback, Callback closeCallback) {
  FreeRewardPopupData data;
  data.rewardType = type;
  data.num = amount;
  data.showAd = showAd;
  data.useCloseBtn = useCloseBtn;
  data.getCallback = std::move(getCallback);
  data.closeCallback = std::move(closeCallback);
  Store(std::move(data));
}

void FreeRewardManager::SetFreeRewardType(const DailyLandingAward& award, Callback callback) {
  FreeRewardPopupData data;
  data.getCallback = std::move(callback);
  switch (award.type) {
    case DailyLandingAward::DailyLandingRewardType::Coins:
      data.rewardType = FreeRewardType::coins;
      data.num = award.Amount;
      break;
    case DailyLandingAward::DailyLandingRewardType::Keys:
      data.rewardType = FreeRewardType::keys;
      data.num = award.Amount;
      break;
    case DailyLandingAward::DailyLandingRewardType::Chest:
      // rewardType stays notset and num stays 0, which is what makes Collect pay nothing for a
      // chest.
      data.chest = FreeRewardPopupData::ShownChest{award.chestType, award.Amount};
      break;
  }
  Store(std::move(data));
}

void FreeRewardManager::SetFreeRewardType(RewardType type, int amount, Callback callback) {
  FreeRewardPopupData data;
  data.rewardType = FromRewardType(type);
  data.num = amount;
  data.getCallback = std::move(callback);
  Store(std::move(data));
}

bool FreeRewardManager::Collect() {
  if (_answered) {
    engine::Log::Warning("FreeRewardManager: the reward was collected already");
    return false;
  }
  // Set before the payment and the callback, so a nested Collect or Close is refused. Set after
  // them, it would also mark as answered a new request that the callback had just stored.
  _answered = true;
  PayFreeReward(popupData.rewardType, popupData.num);
  // The callback may make the next request, which replaces this one.
  const Callback collected = popupData.getCallback;
  if (collected) collected();
  return true;
}

bool FreeRewardManager::Close() {
  if (_answered) return false;
  _answered = true;
  // A copy, because a callback that stores a new request overwrites popupData and with it the
  // function that is still running.
  const Callback closed = popupData.closeCallback;
  if (closed) closed();
  return true;
}

void FreeRewardManager::PayFreeReward(FreeRewardType type, std::int32_t amount) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Shared by the token cases, which differ only in the attribute: RewardType::CM with amount 3
  // arrives as FreeRewardType::cm and pays 3 AttributeToken for AttributeType::CM.
  const auto token = [&profile, amount](AttributeType attribute) {
    profile.PayReward(CelebrationRewardType::AttributeToken, amount, PropType::_notset, attribute);
  };
  switch (type) {
    case FreeRewardType::coins:
    case FreeRewardType::viewcoins:
      return profile.PayReward(CelebrationRewardType::coins, amount, PropType::_notset, AttributeType::NOTSET);
    case FreeRewardType::keys:
    case FreeRewardType::viewkeys:
      return profile.PayReward(CelebrationRewardType::keys, amount, PropType::_notset, AttributeType::NOTSET);
    case FreeRewardType::characterToken:
      return profile.PayReward(CelebrationRewardType::fragment, amount, PropType::_notset, AttributeType::NOTSET);
    case FreeRewardType::cm: return token(AttributeType::CM);
    case FreeRewardType::ds: return token(AttributeType::DM);
    case FreeRewardType::dc: return token(AttributeType::DC);
    case FreeRewardType::fp: return token(AttributeType::FP);
    case FreeRewardType::headsprint:
      return profile.PayReward(CelebrationRewardType::powerup, amount, PropType::headsprint, AttributeType::NOTSET);
    case FreeRewardType::scorebooster:
      return profile.PayReward(CelebrationRewardType::powerup, amount, PropType::scorebooster, AttributeType::NOTSET);
    // The switch has no default, so a newly added type also pays nothing until it gets a case
    // here.
    case FreeRewardType::notset:
    case FreeRewardType::doublecoins:
      return;
  }
}
