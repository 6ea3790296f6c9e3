// Platform layer: the advertising plugin, its offline stand-in and its scriptable fake; events
// are queued and handed out at the start of the next frame, as a plugin's main-loop callbacks.
#include "engine/Ads.h"

#include "engine/Time.h"

namespace engine {
namespace {
// Puts one plugin in front of a replaceable ad backend and hands the backend's events to a handler
// per channel. Requests are forwarded to the backend, which posts its events into the plugin's
// queue. Once a frame the plugin steps the backend with unscaled time and then delivers what is
// queued. The fake backend plays loads and shows as countdowns in seconds, where a negative value
// means that no countdown is running.
constexpr std::size_t kQueueRoom = 16;
// A timer of the fake ends on the frame that reaches it.
bool Ended(double left) { return left <= kTimeSlack; }
}  // namespace

void AdsBackend::Post(AdChannel channel, const std::string& name, std::string_view message) {
  // A backend that has been replaced has no plugin any more, and its events are dropped.
  if (plugin_) plugin_->Enqueue(channel, name, message);
}

// ---- The fake ---------------------------------------------------------------------------

FakeAds::FakeAds(Options o) : options(o), videoReady(o.videoReady), interstitialReady(o.interstitialReady) {}

void FakeAds::Initialize(const std::string& banner, const std::string& interstitial) {
  ++initializations;
  bannerUnit = banner;
  interstitialUnit = interstitial;
}

void FakeAds::LoadInterstitial() {
  ++interstitialLoads;
  // A repeated request while a load is running or an ad is ready is counted but does not restart
  // the countdown.
  if (!options.plays || interstitialReady || interstitialLoadLeft_ >= 0) return;
  // Failure is posted at once and starts no countdown, so the next request is free to try again.
  if (options.loadsFail) return Post(AdChannel::Interstitial, ads_events::FailedToLoad, "fake: load failed");
  interstitialLoadLeft_ = options.loadSeconds;
}

void FakeAds::ShowInterstitial() {
  ++interstitialShows;
  if (!options.plays || !interstitialReady) return;
  // One load serves one show; the next show needs a new load.
  interstitialReady = false;
  Post(AdChannel::Interstitial, ads_events::Opened);
  // An interstitial is dismissed after a moment.
  interstitialLeft_ = 1;
}

void FakeAds::LoadRewardedVideo(const std::string& unit) {
  ++videoLoads;
  lastVideoUnit = unit;
  if (!options.plays || videoReady || videoLoadLeft_ >= 0) return;
  if (options.loadsFail) return Post(AdChannel::RewardedVideo, ads_events::FailedToLoad, "fake: load failed");
  videoLoadLeft_ = options.loadSeconds;
}

void FakeAds::ShowRewardedVideo() {
  ++videoShows;
  // A new video can finish loading while one plays, so being ready is not enough: the playing
  // check keeps a second show from restarting the countdown.
  if (!options.plays || !videoReady || videoPlaying) return;
  videoReady = false;
  videoPlaying = true;
  Post(AdChannel::RewardedVideo, ads_events::VideoStarted);
  videoLeft_ = options.videoSeconds;
}

void FakeAds::Step(double realSeconds) {
  // The time is subtracted only while the countdown runs. With 1 second left, steps of 0.5 leave
  // 0.5 and then 0, which ends it.
  if (videoLeft_ >= 0 && Ended(videoLeft_ -= realSeconds)) {
    // Back to -1, because a countdown left at exactly 0 would still count as running and end again
    // on the next step.
    videoLeft_ = -1;
    videoPlaying = false;
    // The reward is queued ahead of the close, so handlers hear of it first.
    Post(AdChannel::RewardedVideo, ads_events::Rewarded);
    Post(AdChannel::RewardedVideo, ads_events::Closed);
  }
  if (videoLoadLeft_ >= 0 && Ended(videoLoadLeft_ -= realSeconds)) {
    videoLoadLeft_ = -1;
    videoReady = true;
    Post(AdChannel::RewardedVideo, ads_events::Loaded);
  }
  if (interstitialLeft_ >= 0 && Ended(interstitialLeft_ -= realSeconds)) {
    interstitialLeft_ = -1;
    Post(AdChannel::Interstitial, ads_events::Closed);
  }
  if (interstitialLoadLeft_ >= 0 && Ended(interstitialLoadLeft_ -= realSeconds)) {
    interstitialLoadLeft_ = -1;
    interstitialReady = true;
    Post(AdChannel::Interstitial, ads_events::Loaded);
  }
}

// ---- The plugin -------------------------------------------------------------------------

AdsPlugin::AdsPlugin() {
  queue_.reserve(kQueueRoom);
  delivering_.reserve(kQueueRoom);
  // Any setting other than "fake" gives the offline backend, so the forwarding methods have a
  // backend from construction on.
  if (Runtime::Current().Setting(ads_settings::Plugin) == "fake")
    UseFake();
  else
    UseBackend(std::make_unique<OfflineAds>());
}

AdsPlugin::~AdsPlugin() = default;

AdsPlugin& AdsPlugin::Instance() { return Runtime::Current().Get<AdsPlugin>(); }

void AdsPlugin::Initialize(const std::string& bannerUnit, const std::string& interstitialUnit) {
  backend_->Initialize(bannerUnit, interstitialUnit);
}
void AdsPlugin::ShowBanner(BannerSize size, BannerPosition position, int margin) {
  backend_->ShowBanner(size, position, margin);
}
void AdsPlugin::RemoveBanner() { backend_->RemoveBanner(); }
bool AdsPlugin::IsInterstitialReady() const { return backend_->IsInterstitialReady(); }
void AdsPlugin::LoadInterstitial() { backend_->LoadInterstitial(); }
void AdsPlugin::ShowInterstitial() { backend_->ShowInterstitial(); }
bool AdsPlugin::IsRewardedVideoReady() const { return backend_->IsRewardedVideoReady(); }
void AdsPlugin::LoadRewardedVideo(const std::string& unit) { backend_->LoadRewardedVideo(unit); }
void AdsPlugin::ShowRewardedVideo() { backend_->ShowRewardedVideo(); }

void AdsPlugin::UseBackend(std::unique_ptr<AdsBackend> backend) {
  // Null selects the offline backend, which keeps backend_ non-null for the calls that use it
  // unchecked.
  if (!backend) backend = std::make_unique<OfflineAds>();
  backend->plugin_ = this;
  // The old backend is detached before the next line destroys it, so it can no longer post here.
  if (backend_) backend_->plugin_ = nullptr;
  backend_ = std::move(backend);
  // Events still waiting from the old backend are discarded with it.
  queue_.clear();
}

FakeAds& AdsPlugin::UseFake(FakeAds::Options options) {
  auto fake = std::make_unique<FakeAds>(options);
  // Taken before the move empties the pointer; the reference holds until the backend is next
  // replaced.
  FakeAds& ref = *fake;
  UseBackend(std::move(fake));
  return ref;
}

// Null when the backend in use is not the fake.
FakeAds* AdsPlugin::fake() const { return dynamic_cast<FakeAds*>(backend_.get()); }
AdsBackend& AdsPlugin::backend() const { return *backend_; }

void AdsPlugin::Enqueue(AdChannel channel, const std::string& name, std::string_view message) {
  queue_.push_back(Pending{channel, name, std::string(message)});
}

void AdsPlugin::BeforeFrame() {
  // Stepping first lets a countdown that ends in this frame be delivered in this same call.
  backend_->Step(Runtime::Current().time.unscaledDeltaTime);
  if (queue_.empty()) return;
  // What a handler posts goes out next frame.
  delivering_.swap(queue_);
  for (const Pending& event : delivering_) {
    const Handler& handler = handlers_[Index(event.channel)];
    // An event whose channel has no handler is dropped, not kept for later.
    if (handler) handler(event.name, event.message);
  }
  // The next swap turns this list into the queue, so leftovers would be delivered twice. Clearing
  // keeps its storage for reuse.
  delivering_.clear();
}

}  // namespace engine
