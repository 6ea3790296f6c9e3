// Platform services: the bridge's requests and clock.
#include "services/QueltSdk.h"

#include <memory>

#include "core/RuntimeReset.h"
#include "engine/DateTime.h"

namespace {
std::unique_ptr<QueltSdk> bridge;
bool bridgeReset = false;
}  // namespace

QueltSdk& QueltSdk::Instance() {
  if (!bridge) {
    bridge.reset(new QueltSdk());
    RuntimeReset::Once(bridgeReset, [] { bridge.reset(); });
  }
  return *bridge;
}

void QueltSdk::ShowAd(std::string_view tag) {
  BACK_HOME_AD_TIME = GetCurrentTimeInMills();
  ++interstitialRequests;
}

void QueltSdk::ShowRewardAd(int rewardId) {
  RewardCurID = rewardId;
  BACK_HOME_AD_TIME = GetCurrentTimeInMills();
}

double QueltSdk::GetCurrentTimeInMills() {
  return static_cast<double>(engine::WallClock::Now().ToUnixMilliseconds());
}
