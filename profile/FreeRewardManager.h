// Profile, tables and progression: the free-reward requests (daily awards, achievement rewards,
// rewarded-video bonuses) that the free-reward popup shows and pays.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "profile/DailyLandingAwards.h"
#include "profile/FreeRewardType.h"
#include "profile/RewardType.h"

// One request.
struct FreeRewardPopupData {
  FreeRewardType rewardType = FreeRewardType::notset;
  std::int32_t num = 0;
  bool showAd = false;
  bool useCloseBtn = false;
  std::function<void()> getCallback;    // run when the reward is collected
  std::function<void()> closeCallback;  // run when the popup closes without collecting
  // A daily chest day's chest, which the daily login grants itself: the popup only shows it.
  struct ShownChest {
    Chest::Type type = Chest::Type::Sliver;
    std::int32_t amount = 0;
  };
  std::optional<ShownChest> chest;
};

// Lives on the scene object "FreeRewardManager", made on first use and kept across scene loads.
// A request lives until the next one replaces it; each is answered (collected or closed) once.
class FreeRewardManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static FreeRewardManager& Instance();

  const FreeRewardPopupData& GetRewardPopupData() const { return popupData; }
  // Each form stores a new request and pushes "GetFreeRewardPopup" when the screen stack exists.
  void SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool useCloseBtn, Callback getCallback,
                         Callback closeCallback);
  // A daily award: Coins and Keys pay their Amount; a Chest award pays nothing through the popup
  // and only names its chest for the popup to show (the chest is the daily login's to give).
  void SetFreeRewardType(const DailyLandingAward& award, Callback callback);
  // An achievement's reward.
  void SetFreeRewardType(RewardType type, int amount, Callback callback);

  // The popup's collect button: pays the request, then runs its collection callback. False, and
  // nothing paid, when the request was answered already.
  bool Collect();
  // The popup's close button: runs the close callback; false when answered already.
  bool Close();
  bool answered() const { return _answered; }

  // What a collected request pays: coins and keys (also for a video), fragments, upgrade tokens,
  // head starts and score boosters; notset and doublecoins pay nothing here.
  static void PayFreeReward(FreeRewardType type, std::int32_t amount);

  void OnCreated() override;

  FreeRewardPopupData popupData;

 private:
  void Store(FreeRewardPopupData data);

  bool _answered = true;
};
