// Screens and popups: the copper chest panel's states, video and opening.
#include "ui/menus/CopperChestHelp.h"

#include "engine/ui/Button.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/ChestLooks.h"

namespace {

// A wait of at least one tick still runs.
bool Waiting(engine::TimeSpan left) { return left.Ticks() >= 1; }

}  // namespace

void CopperChestHelp::OnCreated() {
  state = State::None;
  // The click handlers are added once, however often OnCreated runs.
  if (bound_) return;
  bound_ = true;
  if (engine::SceneObject* view = viewBtn.get())
    if (auto* button = view->GetComponent<engine::ui::Button>()) button->onClick.Add(this, &CopperChestHelp::OnFreeViewClick);
  if (engine::SceneObject* open = openBtn.get())
    if (auto* button = open->GetComponent<engine::ui::Button>())
      button->onClick.Add(this, &CopperChestHelp::OnOpenButtonClick);
}

void CopperChestHelp::OnEnabled() {
  if (CountDownTime* timer = countDown.get()) {
    // Removing before adding keeps a single subscription even if the panel is enabled twice with
    // no disable between.
    timer->onRefreshWhenTimeEnd.Remove(this, &CopperChestHelp::OnCountDownEnd);
    timer->onRefreshWhenTimeEnd.Add(this, &CopperChestHelp::OnCountDownEnd);
  }
  auto& ads = QueltSdkListener::OnAdEvent();
  ads.Remove(this, &CopperChestHelp::OnFreeView);
  ads.Add(this, &CopperChestHelp::OnFreeView);
}

void CopperChestHelp::OnDisabled() {
  if (CountDownTime* timer = countDown.get()) timer->onRefreshWhenTimeEnd.Remove(this, &CopperChestHelp::OnCountDownEnd);
  QueltSdkListener::OnAdEvent().Remove(this, &CopperChestHelp::OnFreeView);
}

// Two questions pick the state: whether a video is still allowed and whether the copper wait still
// runs. Allowed and waiting gives ViewCountDown, allowed alone View, waiting alone CountDown, and
// neither OpenNow.
void CopperChestHelp::RefreshState() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const bool waiting = Waiting(profile.CopperWaitingTime());
  if (profile.CanOpenCopperChestWithFreeView())
    ChangeState(waiting ? State::ViewCountDown : State::View);
  else
    ChangeState(waiting ? State::CountDown : State::OpenNow);
}

void CopperChestHelp::ChangeState(State next) {
  // A repeated state changes nothing, so frequent refreshes restart neither the timer nor the
  // chest's tween.
  if (next == state) return;
  state = next;
  const bool counts = next == State::ViewCountDown || next == State::CountDown;
  chestlooks::SetActive(viewBtn, next == State::View);
  chestlooks::SetActive(openBtn, next == State::OpenNow);
  if (CountDownTime* timer = countDown.get()) {
    // StartCount ignores a timer that is already counting, so going from ViewCountDown to
    // CountDown keeps the label running.
    if (counts)
      timer->StartCount(kCopperTimer);
    else
      timer->EndCount();
  }
  if (counts)
    chestlooks::Rest(tr);
  else if (next != State::None)
    chestlooks::Wiggle(tr);
}

void CopperChestHelp::OnCountDownEnd() {
  // A video-day wait that ends shows the video button again, rather than nothing at all.
  if (state == State::CountDown || state == State::ViewCountDown) RefreshState();
}

void CopperChestHelp::OnOpenButtonClick() {
  if (state != State::OpenNow) return;
  Open();
}

// This only asks for the video; the chest opens from OnFreeView once the finished event arrives.
void CopperChestHelp::OnFreeViewClick() { RewardVideoRequest::Ask(RewardAdId::CopperChest); }

void CopperChestHelp::OnFreeView(QueltSdk::AdEventType type, int rewardId, const std::string&) {
  // Only a finished showing with this chest's reward id counts; other events are ignored.
  if (type != QueltSdk::AdEventType::RewardAdShowFinished || rewardId != static_cast<int>(RewardAdId::CopperChest))
    return;
  Invoke("DelayInvoke", 0.1, [this] { DelayInvoke(); });
}

void CopperChestHelp::DelayInvoke() { Open(); }

// Both the button and the video end here. The profile is updated first so that RefreshState reads
// the new wait, and the grade is set before the push because ChestPopup picks its chest model by
// it.
void CopperChestHelp::Open() {
  GameDataInfo::Instance().OpenCopperChest();
  RefreshState();
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Copper;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ChestPopup");
}
