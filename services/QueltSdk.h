// Platform services: the bridge through which the game asks the platform for adverts, the store's
// rating page and the exit dialog. The ad manager behind it comes with the platform services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QueltSdk {
 public:
  // The kinds of advert events; there is no 0.
  enum class AdEventType : std::int32_t {
    FullAdLoadCompleted = 1,
    FullAdLoadFailed = 2,
    RewardAdLoadFailed = 3,
    RewardAdLoadCompleted = 4,
    RewardAdShowStart = 5,
    RewardAdShowFinished = 6,
    RewardAdShowFailed = 7,
    RewardAdClosed = 8,
    FullAdClosed = 9,
    FullAdShown = 10,
    FullAdClicked = 11,
    BannerAdClicked = 12,
    CrossAdClicked = 13,
    AdLoadCompleted = 14,
    AdLoadFailed = 15,
    AdShown = 16,
    AdClosed = 17,
  };

  // Made on first use and kept for the runtime.
  static QueltSdk& Instance();

  void Init() {}
  // The exit hook of the Escape and Home keys.
  void OnExit() {}
  void OnResume() {}
  void OnPause() {}
  void OnStart() {}
  void OnStop() {}

  // Headless there is no banner to show; bannerShown keeps what was asked last.
  void ShowBanner() { bannerShown = true; }
  void CloseBanner() { bannerShown = false; }
  // Stamps the time of the request and asks for an interstitial; the tag is not read.
  void ShowAd(std::string_view tag);
  // No advert plugin yet: a video counts as loaded only when something says so.
  bool HasRewardAd() const { return rewardAdLoaded; }
  bool HasRewardAd(std::string_view tag) const { return HasRewardAd(); }
  void ShowRewardAd(int rewardId);
  void ShowRewardAd(std::string_view tag, int rewardId) { ShowRewardAd(rewardId); }
  void enableBackHomeAd(bool enabled, std::string_view adPosition) { BACK_HOME_AD_ENABLE = enabled; }

  // Milliseconds from 1970-01-01 00:00 to the current local time.
  static double GetCurrentTimeInMills();

  int RewardCurID = 0;
  bool bannerShown = false;
  bool rewardAdLoaded = false;
  bool BACK_HOME_AD_ENABLE = false;
  double BACK_HOME_AD_TIME = 0;
  // Interstitials asked for since the bridge was made.
  int interstitialRequests = 0;

 private:
  QueltSdk() = default;
};
