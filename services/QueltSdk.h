// Platform services: the bridge through which the game asks the platform for adverts, the store's
// rating page and the exit dialog; every advert call goes to the ad manager (adsdemo).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QueltSdk final {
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

  // Start-up, exit and lifecycle hooks of a platform SDK: none here.
  void Init() {}
  // The exit hook of the Escape and Home keys.
  void OnExit() {}
  void OnResume() {}
  void OnPause() {}
  void OnStart() {}
  void OnStop() {}
  void OnDestroy() {}

  // The ad manager shows or removes the banner; bannerShown keeps what was asked last.
  void ShowBanner();
  void CloseBanner();
  // Stamps the time of the request and has the ad manager show an interstitial (or load one);
  // the tag is not read.
  void ShowAd(std::string_view tag);
  // Whether the ad manager has a rewarded video loaded; the tag is not read.
  bool HasRewardAd() const;
  bool HasRewardAd(std::string_view tag) const { return HasRewardAd(); }
  // The video's id rides on every ad event from now on; the ad manager shows the video when it is
  // loaded, else loads it.
  void ShowRewardAd(int rewardId);
  void ShowRewardAd(std::string_view tag, int rewardId) { ShowRewardAd(rewardId); }
  void enableBackHomeAd(bool enabled, std::string_view adPosition) { BACK_HOME_AD_ENABLE = enabled; }
  int GetScreenWidth() const;
  int GetScreenHeight() const;
  // The store's page of this application (headless: the URL is logged, not opened).
  void Rate();
  // The store page's address: the setting StoreUrlSetting, then "/store/apps/details?id=" and
  // the application's identifier.
  static std::string StorePageUrl();

  // Milliseconds from 1970-01-01 00:00 to the current local time.
  static double GetCurrentTimeInMills();

  // Runtime setting: the store's address (default DefaultStoreUrl).
  static constexpr const char* StoreUrlSetting = "StoreUrl";
  static constexpr const char* DefaultStoreUrl = "https://play.google.com";

  int RewardCurID = 0;
  bool bannerShown = false;
  bool BACK_HOME_AD_ENABLE = false;
  double BACK_HOME_AD_TIME = 0;
  // Interstitials asked for since the bridge was made.
  int interstitialRequests = 0;

 private:
  QueltSdk() = default;
};
