// Platform layer: the advertising plugin: banners, interstitials and rewarded videos, and their
// events, which reach the game's handlers on the main loop (at the start of a frame).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

// The plugin's event names, as they reach the handlers.
namespace ads_events {
inline const std::string Loaded = "onAdLoaded";
inline const std::string FailedToLoad = "onAdFailedToLoad";
inline const std::string Opened = "onAdOpened";
inline const std::string VideoStarted = "onRewardedVideoStarted";
inline const std::string Rewarded = "onRewarded";
inline const std::string Closed = "onAdClosed";
}  // namespace ads_events

// Runtime setting that picks what stands behind the plugin when it is first used: "fake" for a
// fake whose videos are ready and play (see FakeAds); anything else, or none, for the offline
// stand-in, which never has an advert and fails every load.
namespace ads_settings {
inline const std::string Plugin = "ads";
}  // namespace ads_settings

enum class AdChannel { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Standard };
enum class BannerPosition { TopCenter };

class AdsPlugin;

// What answers the plugin's calls. Events are posted, never delivered inside a call.
class AdsBackend {
 public:
  virtual ~AdsBackend() = default;
  virtual void Initialize(const std::string& bannerUnit, const std::string& interstitialUnit) {}
  virtual void ShowBanner(BannerSize size, BannerPosition position, int margin) {}
  virtual void RemoveBanner() {}
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void LoadRewardedVideo(const std::string& unit) = 0;
  virtual void ShowRewardedVideo() = 0;
  // Once a frame, before the events go out, with the frame's real seconds.
  virtual void Step(double realSeconds) {}

 protected:
  void Post(AdChannel channel, const std::string& name, std::string_view message = {});

 private:
  friend class AdsPlugin;
  AdsPlugin* plugin_ = nullptr;
};

// Without an advert service: nothing is ever ready, and each load fails on the next frame.
class OfflineAds : public AdsBackend {
 public:
  bool IsInterstitialReady() const override { return false; }
  void LoadInterstitial() override { Post(AdChannel::Interstitial, ads_events::FailedToLoad, "no network"); }
  void ShowInterstitial() override {}
  bool IsRewardedVideoReady() const override { return false; }
  void LoadRewardedVideo(const std::string& unit) override {
    Post(AdChannel::RewardedVideo, ads_events::FailedToLoad, "no network");
  }
  void ShowRewardedVideo() override {}
};

// A scriptable fake. Playing (the default), a shown video reports started at once, rewarded after
// `videoSeconds` of real time and then closed; it is used up, and a load makes the next one ready
// after `loadSeconds` (or fails, with `loadsFail`). Not playing, it only counts what was asked and
// the test posts the events it wants with Emit.
class FakeAds : public AdsBackend {
 public:
  struct Options {
    bool plays = true;
    double videoSeconds = 3;
    double loadSeconds = 0.5;
    bool loadsFail = false;
    // Ready from the start.
    bool videoReady = true;
    bool interstitialReady = true;
  };

  explicit FakeAds(Options options);
  FakeAds() : FakeAds(Options{}) {}

  void Initialize(const std::string& bannerUnit, const std::string& interstitialUnit) override;
  void ShowBanner(BannerSize size, BannerPosition position, int margin) override { bannerShown = true; }
  void RemoveBanner() override { bannerShown = false; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoReady() const override { return videoReady; }
  void LoadRewardedVideo(const std::string& unit) override;
  void ShowRewardedVideo() override;
  void Step(double realSeconds) override;

  // Posts an event as the plugin would; it reaches the handlers at the start of the next frame.
  void Emit(AdChannel channel, const std::string& name, std::string_view message = {}) {
    Post(channel, name, message);
  }

  Options options;
  bool videoReady;
  bool interstitialReady;
  bool bannerShown = false;
  bool videoPlaying = false;
  int initializations = 0;
  int videoLoads = 0;
  int videoShows = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  std::string bannerUnit, interstitialUnit, lastVideoUnit;

 private:
  double videoLeft_ = -1;
  double videoLoadLeft_ = -1;
  double interstitialLoadLeft_ = -1;
  double interstitialLeft_ = -1;
};

// The plugin of one runtime, as the game's ad manager sees it. Its handlers hear (event name,
// message text).
class AdsPlugin : public Module {
 public:
  using Handler = std::function<void(const std::string& name, const std::string& message)>;

  AdsPlugin();
  ~AdsPlugin() override;

  // The current runtime's plugin; the backend comes from the setting ads_settings::Plugin.
  static AdsPlugin& Instance();

  void SetRewardedVideoHandler(Handler handler) { handlers_[Index(AdChannel::RewardedVideo)] = std::move(handler); }
  void SetInterstitialHandler(Handler handler) { handlers_[Index(AdChannel::Interstitial)] = std::move(handler); }
  void SetBannerHandler(Handler handler) { handlers_[Index(AdChannel::Banner)] = std::move(handler); }

  void Initialize(const std::string& bannerUnit, const std::string& interstitialUnit);
  void ShowBanner(BannerSize size, BannerPosition position, int margin);
  void RemoveBanner();
  bool IsInterstitialReady() const;
  void LoadInterstitial();
  void ShowInterstitial();
  bool IsRewardedVideoReady() const;
  void LoadRewardedVideo(const std::string& unit);
  void ShowRewardedVideo();

  // Replaces what stands behind the plugin; events not yet delivered are dropped, the handlers
  // stay.
  void UseBackend(std::unique_ptr<AdsBackend> backend);
  FakeAds& UseFake(FakeAds::Options options = {});
  // The fake behind the plugin, or none.
  FakeAds* fake() const;
  AdsBackend& backend() const;

  void BeforeFrame() override;

 private:
  friend class AdsBackend;
  struct Pending {
    AdChannel channel;
    std::string name;
    std::string message;
  };
  static std::size_t Index(AdChannel channel) { return static_cast<std::size_t>(channel); }
  void Enqueue(AdChannel channel, const std::string& name, std::string_view message);

  std::unique_ptr<AdsBackend> backend_;
  Handler handlers_[3];
  std::vector<Pending> queue_;
  std::vector<Pending> delivering_;
};

}  // namespace engine
