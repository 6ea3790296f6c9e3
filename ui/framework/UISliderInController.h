// UI framework: the slide-in banners at the top of the screen, one at a time from a first-in,
// first-out queue, and beside them the queue of toasts the tutorial writes to.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/AudioClipInfo.h"

class UIMessageHelper;
class UIScreenController;
class UISlideInErrorMessage;
class UISlideInOfferPayoutHelper;
class UISlideInTaskHelper;
class UISlideInTaskSetHelper;
class UISlideInTopRunTip;
class UISlideInUnlock;

class UISliderInController : public engine::Component {
 public:
  enum class SlideInType : std::int32_t {
    TopRunTip = 0,
    Task = 1,
    TaskSet = 2,
    Letters = 3,
    LettersCompleteChest = 4,
    LettersCompleteCoins = 5,
    Unlock = 6,
    ErrorMessage = 7,
    OfferWall = 8,
  };

  // One banner request.
  struct SlideIn {
    SlideIn() = default;
    explicit SlideIn(SlideInType t) : type(t) {}
    SlideIn(SlideInType t, std::string text) : payload(std::move(text)), type(t) {}
    SlideIn(SlideInType t, int number) : payloadInt(number), type(t) {}

    std::string payload;
    int payloadInt = 0;
    SlideInType type = SlideInType::TopRunTip;
  };

  static constexpr const char* kNetErrorMessage = "Net Error.";
  // The banners' top offset on a phone with a notch.
  static constexpr float kNotchOffset = -132;
  // Requests the queue holds before it grows: a run's banners come a few at a time.
  static constexpr std::size_t kQueueRoom = 8;
  // Room for a banner's text that most texts fit in.
  static constexpr std::size_t kTextRoom = 64;

  // The first controller made; when its object goes, the next one made (or found) takes over.
  static UISliderInController* Instance();

  // Banners.
  void QueueSlideIn(SlideIn slideIn);
  // The same for a text banner; the text goes into room the controller keeps, so a banner
  // in a run allocates nothing.
  void QueueSlideIn(SlideInType type, std::string_view text);
  // "Net Error." unless the game-over screen is on top.
  void OnNetErrorPickedUp();
  void QueueSlideInTopRunTip(const std::string& message);
  void OnLetterPickedUp();
  // Task-set requests still waiting in the queue.
  int NumberOfTaskSetSlideIns();
  // Stop holds new banners back while the pause or game-over screen shows; clearing it frees the
  // slot and shows the next banner at once.
  bool Stop() const { return stopping; }
  void Stop(bool value);
  // Frees the banner slot and shows the next banner unless stopped.
  void ReadyForNextSlide();

  // Toasts.
  void QueueMessage(const std::string& message);
  // The toast label says its toast has gone: the next one shows.
  void ReadyForNextMessage();
  // The toast being shown (its fade may run unseen); empty when none shows.
  const std::string& currentMessage() const { return currentMessage_; }

  // The task engine's notices.
  void OnTaskCompleted(const std::string& message);
  void OnTaskSetCompleted();

  engine::Handle<UIMessageHelper> messageHelper;
  engine::Handle<UISlideInTaskHelper> taskHelperSlide;
  engine::Handle<UISlideInTaskSetHelper> taskSetHelperSlide;
  engine::Handle<UISlideInUnlock> unlockSlide;
  engine::Handle<UISlideInErrorMessage> errorMessageSlide;
  engine::Handle<UISlideInOfferPayoutHelper> offerPayoutHelperSlide;
  engine::Handle<UISlideInTopRunTip> topRunTipSlide;
  AudioClipInfo slideInSound;
  AudioClipInfo slideInFanfare;

  bool slideInActive = false;
  bool messageIsShowing = false;
  bool stopping = false;
  // The last count of queued task-set requests.
  int numOfTaskSetSlide = 0;
  std::vector<SlideIn> queueSliderIn;
  std::deque<std::string> queueMessage;
  bool hasPreloadAllSlide = false;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void ShowSlideIn();
  // Plays the sound and sets the view of one request; false when its kind has no view here.
  bool SetUpView(const SlideIn& request);
  void ShowNextMessage();
  void OnChangedScreen(const std::string& screenName);
  void PlaceBanners();
  engine::Routine PreloadAllSlides();

  std::string currentMessage_;
  // Texts of shown banners, kept with their room for the next requests.
  std::vector<std::string> spareTexts_;
  engine::Handle<UIScreenController> screens_;
  bool subscribedToTasks_ = false;
};
