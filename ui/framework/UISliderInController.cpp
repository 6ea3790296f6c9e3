// UI framework: the banner queue and its one slot, the hold while the pause or game-over screen
// shows, the task engine's banners, the banners' place under the banner ad, and the toast queue.
#include "ui/framework/UISliderInController.h"

#include <algorithm>

#include "core/SceneInstance.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "presentation/SoundManager.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISlideInTaskSetHelper.h"
#include "ui/framework/UISlideInViews.h"

namespace {
SceneInstance<UISliderInController> instance;

bool HeldBackAsDuplicate(UISliderInController::SlideInType type) {
  return type == UISliderInController::SlideInType::TopRunTip || type == UISliderInController::SlideInType::ErrorMessage;
}

void Play(const AudioClipInfo& sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(sound);
}
}  // namespace

UISliderInController* UISliderInController::Instance() { return instance.Get(); }

void UISliderInController::OnCreated() {
  if (!instance.Cached()) instance.Set(this);
  queueSliderIn.reserve(kQueueRoom);
  spareTexts_.resize(kQueueRoom);
  for (std::string& text : spareTexts_) text.reserve(kTextRoom);
}

void UISliderInController::OnDestroyed() {
  if (instance.Cached() == this) instance.Set(nullptr);
  if (UIScreenController* screens = screens_.get()) screens->OnChangedScreen.Remove(this, &UISliderInController::OnChangedScreen);
  if (subscribedToTasks_) {
    TasksManager& tasks = TasksManager::Instance();
    tasks.onTaskComplete.Remove(this, &UISliderInController::OnTaskCompleted);
    tasks.onTaskSetComplete.Remove(this, &UISliderInController::OnTaskSetCompleted);
  }
}

void UISliderInController::OnStarted() {
  PlaceBanners();
  stopping = false;
  slideInActive = false;
  TasksManager& tasks = TasksManager::Instance();
  tasks.onTaskComplete.Add(this, &UISliderInController::OnTaskCompleted);
  tasks.onTaskSetComplete.Add(this, &UISliderInController::OnTaskSetCompleted);
  subscribedToTasks_ = true;
  if (!hasPreloadAllSlide) StartRoutine(PreloadAllSlides(), "PreloadAllSlides");
}

// ---- Where the banners come in ---------------------------------------------------------------

void UISliderInController::PlaceBanners() {
  UIScreenController* screens = UIScreenController::Instance();
  if (screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX) {
    if (engine::ui::Anchor* anchor = GetComponent<engine::ui::Anchor>()) anchor->setPixelOffset({0, kNotchOffset});
    return;
  }
  if (!screens) return;
  screens_.reset(screens);
  screens->OnChangedScreen.Add(this, &UISliderInController::OnChangedScreen);
}

// In a run the banners come in below the space kept for the banner ad.
void UISliderInController::OnChangedScreen(const std::string&) {
  const UIScreenController* screens = screens_.get();
  engine::ui::Anchor* anchor = GetComponent<engine::ui::Anchor>();
  if (!screens || !anchor) return;
  const bool inRun = screens->GetTopScreenName() == "IngameUI";
  anchor->setPixelOffset({0, inRun ? -screens->bannerHeight : 0.0f});
}

// Each view sees its first frame out of sight before any banner uses it, two frames apiece.
engine::Routine UISliderInController::PreloadAllSlides() {
  UISlideIn* views[] = {taskHelperSlide.get(),  taskSetHelperSlide.get(),     unlockSlide.get(),
                        errorMessageSlide.get(), offerPayoutHelperSlide.get(), topRunTipSlide.get()};
  engine::Handle<UISlideIn> handles[std::size(views)];
  for (std::size_t i = 0; i < std::size(views); ++i) handles[i].reset(views[i]);
  for (engine::Handle<UISlideIn>& view : handles) {
    // A view a banner has taken already has seen its first frame.
    if (!view || view->isShowing()) continue;
    view->object().SetActive(true);
    co_yield nullptr;
    co_yield nullptr;
    if (view && !view->isShowing()) view->object().SetActive(false);
  }
  hasPreloadAllSlide = true;
}

// ---- Banners -----------------------------------------------------------------------------------

void UISliderInController::QueueSlideIn(SlideIn slideIn) {
  // The request on screen has left the queue, so it never counts as the duplicate.
  if (!queueSliderIn.empty()) {
    const SlideIn& last = queueSliderIn.back();
    if (last.type == slideIn.type && last.payload == slideIn.payload && HeldBackAsDuplicate(slideIn.type)) return;
  }
  queueSliderIn.push_back(std::move(slideIn));
  if (!stopping && !slideInActive) ShowSlideIn();
}

void UISliderInController::QueueSlideIn(SlideInType type, std::string_view text) {
  if (!queueSliderIn.empty()) {
    const SlideIn& last = queueSliderIn.back();
    if (last.type == type && last.payload == text && HeldBackAsDuplicate(type)) return;
  }
  std::string payload;
  if (!spareTexts_.empty()) {
    payload = std::move(spareTexts_.back());
    spareTexts_.pop_back();
  }
  payload.assign(text);
  QueueSlideIn(SlideIn(type, std::move(payload)));
}

void UISliderInController::OnNetErrorPickedUp() {
  const UIScreenController* screens = UIScreenController::Instance();
  if (screens && screens->GetTopScreenName() == "EndlessGameoverUI") return;
  QueueSlideIn(SlideIn(SlideInType::ErrorMessage, kNetErrorMessage));
}

void UISliderInController::QueueSlideInTopRunTip(const std::string& message) {
  QueueSlideIn(SlideIn(SlideInType::TopRunTip, message));
}

void UISliderInController::OnLetterPickedUp() { QueueSlideIn(SlideIn(SlideInType::Letters)); }

int UISliderInController::NumberOfTaskSetSlideIns() {
  numOfTaskSetSlide = static_cast<int>(std::count_if(queueSliderIn.begin(), queueSliderIn.end(),
                                                     [](const SlideIn& r) { return r.type == SlideInType::TaskSet; }));
  return numOfTaskSetSlide;
}

void UISliderInController::Stop(bool value) {
  if (value) {
    stopping = true;
    return;
  }
  stopping = false;
  slideInActive = false;
  ShowSlideIn();
}

void UISliderInController::ReadyForNextSlide() {
  slideInActive = false;
  if (!stopping) ShowSlideIn();
}

void UISliderInController::ShowSlideIn() {
  // A request that has no view here would hold the slot for good: it gives the slot up at once.
  while (!queueSliderIn.empty()) {
    SlideIn request = std::move(queueSliderIn.front());
    queueSliderIn.erase(queueSliderIn.begin());
    slideInActive = true;
    const bool shown = SetUpView(request);
    // The view has its own copy: the text's room goes back for the next request.
    if (spareTexts_.size() < spareTexts_.capacity()) spareTexts_.push_back(std::move(request.payload));
    if (shown) return;
    slideInActive = false;
  }
}

bool UISliderInController::SetUpView(const SlideIn& request) {
  switch (request.type) {
    case SlideInType::TopRunTip:
      if (!topRunTipSlide) break;
      Play(slideInSound);
      topRunTipSlide->SetupSlideTopRunTip(request.payload);
      return true;
    case SlideInType::Task:
      if (!taskHelperSlide) break;
      Play(slideInFanfare);
      taskHelperSlide->SetupSlideInTask(request.payload);
      return true;
    case SlideInType::TaskSet:
      if (!taskSetHelperSlide) break;
      Play(slideInFanfare);
      taskSetHelperSlide->SetupSlideInTaskSet(GameDataInfo::Instance().rawMultiplier());
      return true;
    case SlideInType::LettersCompleteChest:
      if (!taskSetHelperSlide) break;
      Play(slideInFanfare);
      taskSetHelperSlide->SetupChestForDailyChallenge();
      return true;
    case SlideInType::LettersCompleteCoins:
      if (!taskSetHelperSlide) break;
      Play(slideInFanfare);
      taskSetHelperSlide->SetupCoinForDailyChallenge();
      return true;
    case SlideInType::Unlock:
      if (!unlockSlide) break;
      Play(slideInFanfare);
      unlockSlide->SetupSlideInUnlock(request.payload);
      return true;
    case SlideInType::ErrorMessage:
      if (!errorMessageSlide) break;
      Play(slideInSound);
      errorMessageSlide->SetupErrorMessage(request.payload);
      return true;
    case SlideInType::OfferWall:
      if (!offerPayoutHelperSlide) break;
      Play(slideInFanfare);
      offerPayoutHelperSlide->SetupSlideInOffer(request.payload);
      return true;
    case SlideInType::Letters:
      // The letters banner has no view in this game.
      return false;
  }
  engine::Log::Error("UISliderInController: no banner view for a request of type " +
                         std::to_string(static_cast<int>(request.type)),
                     &object());
  return false;
}

// ---- The task engine's banners -----------------------------------------------------------------

void UISliderInController::OnTaskCompleted(const std::string& message) { QueueSlideIn(SlideInType::Task, message); }

// The banner reports the reached set: the achievements that count task sets hear of it here.
void UISliderInController::OnTaskSetCompleted() {
  TasksManager::Instance().PlayerDidThis(TaskTarget::ReachTaskSet, 1, -1);
  QueueSlideIn(SlideIn(SlideInType::TaskSet));
}

// ---- Toasts ------------------------------------------------------------------------------------

// The toast's start looks at no hold, so it can start a banner that waits behind the pause.
void UISliderInController::QueueMessage(const std::string& message) {
  queueMessage.push_back(message);
  if (!messageIsShowing) ShowNextMessage();
  if (!slideInActive) ShowSlideIn();
}

void UISliderInController::ReadyForNextMessage() {
  messageIsShowing = false;
  currentMessage_.clear();
  ShowNextMessage();
}

void UISliderInController::ShowNextMessage() {
  if (queueMessage.empty()) return;
  currentMessage_ = std::move(queueMessage.front());
  queueMessage.pop_front();
  if (UIMessageHelper* label = messageHelper.get()) label->ShowMessage(currentMessage_, false);
  messageIsShowing = true;
}
