// UI framework: loading, the stack, the queue and the run-end screens.
#include "ui/framework/UIScreenController.h"

#include <algorithm>

#include "core/LoadScene.h"
#include "core/RuntimeReset.h"
#include "core/SceneInstance.h"
#include "engine/Resources.h"
#include "profile/GameDataInfo.h"
#include "profile/RewardManager.h"
#include "profile/TasksManager.h"

bool UIScreenController::isGetBtnPressed = false;

namespace {
SceneInstance<UIScreenController> instance;
engine::Event<> applicationResumed;
bool staticsReset = false;
const std::string kNoName;
}  // namespace

bool UIScreenController::isInstanced() { return instance.Get() != nullptr; }

UIScreenController* UIScreenController::Instance() { return instance.Get(); }

engine::Event<>& UIScreenController::OnApplicationResumed() {
  RuntimeReset::Once(staticsReset, [] {
    applicationResumed.Clear();
    isGetBtnPressed = false;
  });
  return applicationResumed;
}

void UIScreenController::OnCreated() { instance.Set(this); }

void UIScreenController::ShowMainMenu() { StartRoutine(WaitForLoadingThenShowMenu()); }

engine::Routine UIScreenController::WaitForLoadingThenShowMenu() {
  while (!LoadScene::finished) co_yield nullptr;
  engine::Resources::Store().UnloadUnused();
  _ActivateScreen("FrontUI");
}

const std::string& UIScreenController::GetTopScreenName() const {
  return _screenStack.empty() ? kNoName : _screenStack.back();
}

const std::string& UIScreenController::GetCurrentPopupName() const {
  return _popupQueue.empty() ? kNoName : _popupQueue.front();
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view screenName) const {
  auto found = _cachedScreens.find(screenName);
  return found == _cachedScreens.end() ? nullptr : found->second.get();
}

UIBaseScreen* UIScreenController::Load(const std::string& name, bool popup) {
  if (UIBaseScreen* cached = GetScreenFromCache(name)) return cached;
  engine::SceneObject* anchor = popup ? popupAnchor.get() : screenAnchor.get();
  engine::SceneObject* made =
      engine::Resources::Instantiate((popup ? "Prefabs/popups/" : "Prefabs/screens/") + name, anchor ? anchor : &object());
  UIBaseScreen* screen = made ? made->GetComponent<UIBaseScreen>() : nullptr;
  if (!screen) return nullptr;
  _cachedScreens[name].reset(screen);
  screen->Init();
  return screen;
}

UIBaseScreen* UIScreenController::_ActivateScreen(const std::string& screenName) {
  UIBaseScreen* screen = Load(screenName, false);
  if (!screen) return nullptr;
  auto onStack = std::find(_screenStack.begin(), _screenStack.end(), screenName);
  if (onStack != _screenStack.end()) {
    // Screens above the one coming back leave the stack hidden, not left showing behind it.
    for (auto above = onStack + 1; above != _screenStack.end(); ++above)
      if (UIBaseScreen* gone = GetScreenFromCache(*above)) gone->Hide();
    _screenStack.erase(onStack + 1, _screenStack.end());
  }
  if (!_screenStack.empty() && _screenStack.back() != screenName)
    if (UIBaseScreen* below = GetScreenFromCache(_screenStack.back())) below->Hide();
  if (onStack == _screenStack.end()) _screenStack.push_back(screenName);
  screen->Show();
  OnChangedScreen.Raise(screenName);
  GameDataInfo::Instance().SaveIfDirty();
  return screen;
}

void UIScreenController::_SwitchScreen(const std::string& screenName) {
  if (!_screenStack.empty()) {
    if (UIBaseScreen* top = GetScreenFromCache(_screenStack.back())) top->Hide();
    _screenStack.pop_back();
  }
  _ActivateScreen(screenName);
}

void UIScreenController::QueuePopup(const std::string& popupName) {
  _popupQueue.push_back(popupName);
  if (!_popupActive) ShowHeadPopup();
}

void UIScreenController::PushPopup(const std::string& popupName) {
  _popupQueue.insert(_popupQueue.begin(), popupName);
  ShowHeadPopup();
}

void UIScreenController::ShowHeadPopup() {
  if (_popupQueue.empty()) return;
  // Over the game-over screen every pending celebration is shown, the run's new best among them.
  if (_popupQueue.front() == "CelebrationPopup" && GetTopScreenName() == "EndlessGameoverUI")
    RewardManager::canShowMultipleQueuedCelebrations(true);
  OnPopupShown.Raise();
  UIBaseScreen* popup = Load(_popupQueue.front(), true);
  _popupActive = true;
  if (popup) popup->Show();
  OnChangedScreen.Raise(_popupQueue.front());
}

void UIScreenController::ClosePopup(engine::SceneObject* sender) {
  if (_popupQueue.empty()) return;
  const std::string closed = _popupQueue.front();
  _popupQueue.erase(_popupQueue.begin());
  _popupActive = false;
  if (UIBaseScreen* popup = GetScreenFromCache(closed)) popup->Hide();
  OnPopupClosed.Raise(closed);
  if (_popupQueue.empty()) {
    OnLastPopupClosed.Raise();
    OnChangedScreen.Raise(GetTopScreenName());
    return;
  }
  ShowHeadPopup();
}

void UIScreenController::EndlessGameOverTriggered() {
  if (GetTopScreenName() == "EndlessGameoverUI") return;
  GameDataInfo::Instance().RunCompleted();
  TasksManager::Instance().inRun(false);
  _ActivateScreen("EndlessGameoverUI");
}

void UIScreenController::RaceGameOverTriggered() {
  if (GetTopScreenName() == "MatchGameoverUI") return;
  TasksManager::Instance().inRun(false);
  _ActivateScreen("MatchGameoverUI");
}

void UIScreenController::OnFocus(bool focused) {
  GameIsFocused = focused;
  if (isGetBtnPressed) return;
  if (!focused)
    GameDataInfo::Instance().SaveIfDirty();
  else
    applicationResuming = true;
}

// The pause screen that a return into a live run shows comes with the UI issue.
void UIScreenController::OnLateFrame() {
  if (!applicationResuming) return;
  applicationResuming = false;
  OnApplicationResumed().Raise();
}

namespace {

CelebrationReward Unlock(CelebrationRewardOrigin origin, CelebrationRewardType type) {
  CelebrationReward reward;
  reward.CelebrationRewardOrigin = origin;
  reward.rewardType = type;
  return reward;
}

}  // namespace

// The unlock has taken effect already; the reward waits in the profile (saved at once) until the
// celebration has shown it.
void UIScreenController::ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, Helmet::HelmAbility helmPower) {
  CelebrationReward reward = Unlock(CelebrationRewardOrigin::HelmetUnlock, CelebrationRewardType::helmet);
  reward.helmType = helmType;
  reward.helmPower = helmPower;
  RewardManager::AddRewardToUnlock(reward, true);
  QueuePopup("CelebrationPopup");
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex) {
  CelebrationReward reward = Unlock(CelebrationRewardOrigin::CharacterUnlock, CelebrationRewardType::character);
  reward.characterType = ctype;
  reward.characterThemeIndex = themeIndex;
  RewardManager::AddRewardToUnlock(reward, true);
  QueuePopup("CelebrationPopup");
}
