// Platform services: the ad manager's preloads, its mapping of the plugin's rewarded-video events
// and the reload 1.5 s after a close or a failed requested load.
#include "services/adsdemo.h"

#include "core/RuntimeReset.h"
#include "engine/Ads.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"

// Loads and shows ads through the plugin and passes rewarded-video events on to QueltSdkListener.
// The first component created installs the handlers, initialises the plugin and starts the
// preloads. Event handlers and show calls share class-wide flags, which tell a preload from a load
// the player asked for and mark a pending reload. That reload starts only when delayreward is
// called after the delay has passed.
std::string adsdemo::bannerUnitId = "banner-main";
std::string adsdemo::interstitialUnitId = "interstitial-main";
std::string adsdemo::rewardedVideoUnitId = "rewarded-main";
// True when the latest video request was a preload, false after showRewardVideo; it decides
// whether a failed load is reported.
bool adsdemo::prLoadVIS = false;
// Set when a video starts and used up when it closes, so a close without a start schedules no
// reload.
bool adsdemo::closeViedo = false;
bool adsdemo::startc = false;
// Has a meaning only while startc is true.
float adsdemo::startTime = 0;
bool adsdemo::canshowad = false;

namespace {
engine::AdsPlugin* pluginHandle = nullptr;
engine::Handle<adsdemo> first;
bool stateReset = false;

// The state is class-wide, so each runtime starts it afresh.
void ResetWithRuntime() {
  RuntimeReset::Once(stateReset, [] {
    pluginHandle = nullptr;
    first.reset(nullptr);
    adsdemo::prLoadVIS = adsdemo::closeViedo = adsdemo::startc = adsdemo::canshowad = false;
    adsdemo::startTime = 0;
  });
}

using Event = QueltSdk::AdEventType;
}  // namespace

engine::AdsPlugin& adsdemo::Plugin() {
  ResetWithRuntime();
  // Cached until the runtime reset clears it, after which the next call fetches the plugin again.
  if (!pluginHandle) pluginHandle = &engine::AdsPlugin::Instance();
  return *pluginHandle;
}

adsdemo* adsdemo::Instance() { return first.get(); }

void adsdemo::showbanner() {
  Plugin().ShowBanner(engine::BannerSize::Standard, engine::BannerPosition::TopCenter, 0);
}

void adsdemo::hidebanner() { Plugin().RemoveBanner(); }

void adsdemo::showInterstitial() {
  engine::AdsPlugin& plugin = Plugin();
  // When nothing is ready, this call only starts a load; the ad is not shown once it arrives.
  if (plugin.IsInterstitialReady())
    plugin.ShowInterstitial();
  else
    plugin.LoadInterstitial();
}

bool adsdemo::HasReward() { return Plugin().IsRewardedVideoReady(); }

void adsdemo::showRewardVideo() {
  // Cleared first, so that if the load below fails, it is reported and retried as one the player
  // asked for.
  prLoadVIS = false;
  engine::AdsPlugin& plugin = Plugin();
  if (plugin.IsRewardedVideoReady())
    plugin.ShowRewardedVideo();
  else
    plugin.LoadRewardedVideo(rewardedVideoUnitId);
}

void adsdemo::LoadAD() {
  loadads();
  loasvis();
}

void adsdemo::loadads() {
  engine::AdsPlugin& plugin = Plugin();
  if (!plugin.IsInterstitialReady()) plugin.LoadInterstitial();
}

void adsdemo::loasvis() {
  engine::AdsPlugin& plugin = Plugin();
  prLoadVIS = true;
  if (!plugin.IsRewardedVideoReady()) plugin.LoadRewardedVideo(rewardedVideoUnitId);
}

// Takes the same path as a reward from the plugin, without a video; the empty message leaves
// closeViedo alone.
void adsdemo::rewardrevie() { onRewardedVideoEvent(engine::ads_events::Rewarded, ""); }

void adsdemo::ScheduleReload() {
  // Scheduling again while a reload is pending restarts the delay.
  startc = true;
  startTime = engine::Time::time();
}

void adsdemo::onRewardedVideoEvent(const std::string& name, const std::string& message) {
  ResetWithRuntime();
  // Runs before the name is tested, so a close with message "1" is still reported but schedules no
  // reload.
  if (message == "1") closeViedo = false;
  if (name == engine::ads_events::VideoStarted) {
    closeViedo = true;
    QueltSdkListener::ExeOnEvent(Event::RewardAdShowStart);
  } else if (name == engine::ads_events::Closed) {
    if (closeViedo) {
      ScheduleReload();
      closeViedo = false;
    }
    QueltSdkListener::ExeOnEvent(Event::RewardAdClosed);
  } else if (name == engine::ads_events::FailedToLoad) {
    // A failed preload is not the player's concern.
    if (!prLoadVIS) {
      ScheduleReload();
      QueltSdkListener::ExeOnEvent(Event::RewardAdLoadFailed);
    }
  } else if (name == engine::ads_events::Rewarded) {
    QueltSdkListener::ExeOnEvent(Event::RewardAdShowFinished);
  }
}

void adsdemo::OninterstitialEventHandler(const std::string& name, const std::string& message) {
  // Loads the next interstitial as soon as one closes; other events are ignored.
  if (name == engine::ads_events::Closed) loadads();
}

void adsdemo::OnCreated() {
  ResetWithRuntime();
  QueltSdk::Instance();
  Plugin();
  object().KeepAcrossLoads();
  // A later component also survives scene loads but leaves the handlers and preloads to the first.
  if (first.get()) return;
  first.reset(this);
  Plugin();
  InitALLData();
}

void adsdemo::OnDestroyed() {
  if (first.get() == this) first.reset(nullptr);
}

void adsdemo::InitALLData() {
  Plugin();
  StartAD();
}

void adsdemo::StartAD() {
  engine::AdsPlugin& plugin = Plugin();
  // The handlers go in before Initialize and the first loads, so that early events find them in
  // place.
  plugin.SetRewardedVideoHandler(&adsdemo::onRewardedVideoEvent);
  plugin.SetInterstitialHandler(&adsdemo::OninterstitialEventHandler);
  plugin.SetBannerHandler(&adsdemo::OnbannerEventHandler);
  plugin.Initialize(bannerUnitId, interstitialUnitId);
  LoadAD();
}

void adsdemo::delayreward() {
  // The comparison is strict: with a delay of 1.5 s, a close at 10.0 reloads after 11.5, not at
  // it. Clearing startc makes it happen once, and since loasvis marks a preload, a failure of this
  // load is neither reported nor retried.
  if (startc && engine::Time::time() - startTime > kReloadDelay) {
    startc = false;
    loasvis();
  }
}

engine::Routine adsdemo::intime() {
  canshowad = false;
  // The end time is fixed once, so the length of the frames does not add up to a drift.
  const double until = engine::Time::timeExact() + kGateSeconds;
  while (!engine::TimeReached(engine::Time::timeExact(), until)) co_yield nullptr;
  canshowad = true;
}

void adsdemo::sSTAR() {
  // Stops a timer that is still running, so an older one cannot open the gate early.
  StopRoutine("intime");
  StartRoutine(intime(), "intime");
}

// Nothing opens the gate but the timer, and only an open gate starts the timer: so, as shipped,
// no interstitial ever interrupts a pause or a resume.
void adsdemo::PauseGate() {
  if (!canshowad) return;
  showInterstitial();
  sSTAR();
  canshowad = false;
}
