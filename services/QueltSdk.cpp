// Platform services: the bridge's requests, forwarded to the ad manager, the store page and the
// clock.
#include "services/QueltSdk.h"

#include <memory>

#include "core/RuntimeReset.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "services/adsdemo.h"

namespace {
std::unique_ptr<QueltSdk> bridge;
bool bridgeReset = false;
}  // namespace

QueltSdk& QueltSdk::Instance() {
  if (!bridge) {
    // The constructor is private, so std::make_unique could not call it.
    bridge.reset(new QueltSdk());
    RuntimeReset::Once(bridgeReset, [] { bridge.reset(); });
  }
  return *bridge;
}

void QueltSdk::ShowBanner() {
  bannerShown = true;
  adsdemo::showbanner();
}

void QueltSdk::CloseBanner() {
  bannerShown = false;
  adsdemo::hidebanner();
}

void QueltSdk::ShowAd(std::string_view tag) {
  BACK_HOME_AD_TIME = GetCurrentTimeInMills();
  // Counts requests, not adverts seen; a call that only starts a load counts too.
  ++interstitialRequests;
  adsdemo::showInterstitial();
}

bool QueltSdk::HasRewardAd() const { return adsdemo::HasReward(); }

void QueltSdk::ShowRewardAd(int rewardId) {
  // The id is set before the ad manager is called, so an event raised during that call already
  // carries it through QueltSdkListener::ExeOnEvent.
  RewardCurID = rewardId;
  BACK_HOME_AD_TIME = GetCurrentTimeInMills();
  adsdemo::showRewardVideo();
}

int QueltSdk::GetScreenWidth() const { return engine::Screen::width(); }
int QueltSdk::GetScreenHeight() const { return engine::Screen::height(); }

std::string QueltSdk::StorePageUrl() {
  return engine::Runtime::Current().Setting(StoreUrlSetting, DefaultStoreUrl) + "/store/apps/details?id=" +
         engine::Application::identifier();
}

void QueltSdk::Rate() { engine::Application::OpenURL(StorePageUrl()); }

// This is local time, so it shifts with the time zone and clock changes. Do not compare it with
// the UTC stamps used in OxaCloud::GetUid.
double QueltSdk::GetCurrentTimeInMills() {
  return static_cast<double>(engine::WallClock::Now().ToUnixMilliseconds());
}
