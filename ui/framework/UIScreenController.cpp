// UI framework: the screen stack and popup queue: loading by name, the stack and queue
// operations, the background panel, the depth lift, the menu models' anchors and the messages.
#include "ui/framework/UIScreenController.h"

#include <algorithm>
#include <any>

#include "core/Game.h"
#include "core/RuntimeReset.h"
#include "core/SceneInstance.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Panel.h"
#include "presentation/CharacterModel.h"
#include "profile/GameDataInfo.h"
#include "profile/MenuLink.h"
#include "profile/RewardManager.h"
#include "profile/TasksManager.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/screens/GameOverScreen.h"

namespace {

// Keeps two ordered lists of names, a screen stack whose back is the top screen and a popup queue
// whose front is the current popup, and finds the objects behind them in one cache keyed by name.
// Opening a screen goes through _ActivateScreen and _ShowScreen; popups go through
// _ActivateNextPopup and _RemovePopup, which also move the focus between popups and the top
// screen. Requests come as direct calls or as the messages registered in BecomeTheSceneStack. The
// endless game-over screen ties both lists together: with rewards waiting, its second set-up step
// runs only when the celebration popup closes.
SceneInstance<UIScreenController> instance;
UIScreenController::MenuModelHooks modelHooks;
bool modelHooksReset = false;
// Lets the name getters return a reference when their list is empty. Passed to _RemovePopup it
// means the front popup, and passed to _ActivateNextPopup it means that nothing was pushed over.
const std::string kNoName;

constexpr std::string_view kScreensFolder = "Prefabs/screens/";
constexpr std::string_view kPopupsFolder = "Prefabs/popups/";
// With a capital S, unlike the screens' folder; the resources ignore case.
constexpr std::string_view kBackgroundPath = "Prefabs/Screens/NotebookPanel";
const std::string kBackground = "NotebookPanel";
const std::string kFrontUI = "FrontUI";
const std::string kIngameUI = "IngameUI";
const std::string kPauseUI = "PauseUI";
const std::string kEndlessGameoverUI = "EndlessGameoverUI";
const std::string kMatchGameoverUI = "MatchGameoverUI";
const std::string kHelmScreen = "HelmScreen";
const std::string kCelebrationPopup = "CelebrationPopup";

// The target a message names: the sender's screen-change button's screen, or the empty text.
std::string TargetOf(const engine::SceneObject* sender) {
  const UIButtonChangeScreen* button = sender ? sender->GetComponent<UIButtonChangeScreen>() : nullptr;
  return button ? button->ScreenNameToOpen : std::string();
}

engine::SceneObject* SenderOf(const std::any& argument) {
  // The pointer form of any_cast gives null instead of throwing when the argument holds another
  // type. The match is exact, so a message must carry a plain engine::SceneObject* to be seen as
  // having a sender.
  if (const auto* sender = std::any_cast<engine::SceneObject*>(&argument)) return *sender;
  return nullptr;
}

// Runner models below `object`, children before their parent, switched off or not.
template <class F>
void VisitModelsChildrenFirst(engine::SceneObject& object, F&& visit) {
  for (std::size_t i = 0; i < object.childCount(); ++i) VisitModelsChildrenFirst(object.child(i), visit);
  if (CharacterModel* model = object.GetComponent<CharacterModel>()) visit(*model);
}

void Call(const std::function<void()>& hook) {
  // Calling an empty std::function throws, and a hook may be left unset, so both overloads check
  // first.
  if (hook) hook();
}
void Call(const std::function<void(CharacterModel&)>& hook, CharacterModel& model) {
  if (hook) hook(model);
}

}  // namespace

UIScreenController::MenuModelHooks& UIScreenController::menuModelHooks() {
  RuntimeReset::Once(modelHooksReset, [] { modelHooks = MenuModelHooks(); });
  return modelHooks;
}

UIScreenController* UIScreenController::Instance() { return instance.Get(); }

bool UIScreenController::isInstanced() { return Instance() != nullptr; }

bool UIScreenController::ShowsWithoutBackground(std::string_view screenName) {
  return screenName == "FrontUI" || screenName == "IngameUI" || screenName == "SearchingUI" ||
         screenName == "MatchIngameUI";
}

// ---- Loading ------------------------------------------------------------------------------

bool UIScreenController::CanMake(const std::string& screenName, bool isPopup) {
  // A cached screen needs no template check. Otherwise a failed check logs the error here, so
  // callers only have to return.
  if (GetScreenFromCache(screenName)) return true;
  const std::string path = std::string(isPopup ? kPopupsFolder : kScreensFolder) + screenName;
  if (engine::Resources::Store().HasTemplate(path)) return true;
  engine::Log::Error(std::string("The ") + (isPopup ? "popup" : "screen") + " \"" + screenName +
                         "\" has no template \"" + path + "\"",
                     &object());
  return false;
}

UIBaseScreen* UIScreenController::_LoadScreenToCache(const std::string& screenName, bool isPopup) {
  if (UIBaseScreen* cached = GetScreenFromCache(screenName)) return cached;
  if (!CanMake(screenName, isPopup)) return nullptr;
  const std::string path = std::string(isPopup ? kPopupsFolder : kScreensFolder) + screenName;
  const char* kind = isPopup ? "popup" : "screen";
  engine::SceneObject* anchor = isPopup ? popupAnchor.get() : screenAnchor.get();
  // Without an anchor the new object goes under the controller's own object.
  engine::SceneObject* made = engine::Resources::Instantiate(path, anchor ? anchor : &object());
  UIBaseScreen* screen = made ? made->GetComponent<UIBaseScreen>() : nullptr;
  if (!screen) {
    // A root without a screen can be neither shown nor hidden, so it is not kept.
    engine::Log::Error(std::string("The template \"") + path + "\" of the " + kind + " \"" + screenName +
                           "\" has no screen on its root",
                       &object());
    if (made) engine::DestroyImmediate(*made);
    return nullptr;
  }
  // Cached before Init, so a look-up by name made during Init already finds this screen. Init runs
  // once for each object made; later requests return from the cache at the top.
  _cachedScreens[screenName].reset(screen);
  screen->Init();
  return screen;
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view screenName) const {
  const auto found = _cachedScreens.find(screenName);
  // Null covers both a name that was never loaded and one whose object is gone, since the handle
  // is then empty while the entry stays. That is why callers test the result even for names on the
  // stack.
  return found == _cachedScreens.end() ? nullptr : found->second.get();
}

// ---- Screens ------------------------------------------------------------------------------

const std::string& UIScreenController::GetTopScreenName() const {
  // The reference points into the stack, so copy the name before pushing, popping or running code
  // that might do either.
  return _screenStack.empty() ? kNoName : _screenStack.back();
}

UIBaseScreen* UIScreenController::_ActivateScreen(const std::string& screenName) {
  const auto onStack = std::find(_screenStack.begin(), _screenStack.end(), screenName);
  if (onStack != _screenStack.end()) {
    if (UIBaseScreen* screen = GetScreenFromCache(screenName)) {
      // The screens above it go, hidden from just above it to the top; it is shown again as it is.
      const std::size_t keep = static_cast<std::size_t>(onStack - _screenStack.begin()) + 1;
      // With the stack FrontUI, A, B, activating FrontUI gives keep = 1: A is hidden, then B, and
      // the stack shrinks to FrontUI alone. The cached objects stay and can be shown again without
      // loading.
      for (std::size_t i = keep; i < _screenStack.size(); ++i)
        if (UIBaseScreen* above = GetScreenFromCache(_screenStack[i])) above->Hide();
      _screenStack.resize(keep);
      _ShowScreen(screenName, *screen);
      return screen;
    }
  }
  UIBaseScreen* screen = _LoadScreenToCache(screenName, false);
  if (!screen) return nullptr;
  // A screen destroyed from outside is made anew; its name still stands on the stack only once.
  std::erase(_screenStack, screenName);
  // Hiding the former top is enough, because the screens below it were hidden when they were
  // covered.
  if (!_screenStack.empty())
    if (UIBaseScreen* top = GetScreenFromCache(_screenStack.back())) top->Hide();
  _screenStack.push_back(screenName);
  _ShowScreen(screenName, *screen);
  return screen;
}

void UIScreenController::_ShowScreen(const std::string& screenName, UIBaseScreen& screen) {
  // The background is settled before the screen shows, and listeners hear of the change only at
  // the end, when the screen is up and the game-over set-up has run.
  _SetBackground(!ShowsWithoutBackground(screenName));
  _SetRepeatShowAd(screenName);
  screen.Show();
  if (screenName == kEndlessGameoverUI) {
    // The run's result is set up before the celebrations; what they pay is banked after them.
    auto* gameOver = dynamic_cast<GameOverScreen*>(GetScreenFromCache(kEndlessGameoverUI));
    if (gameOver) gameOver->SetupBeforeChest();
    // With nothing to celebrate, both set-up steps run here in a row. Otherwise the second is left
    // to _RemovePopup, which calls it when the celebration popup closes over this screen.
    if (RewardManager::rewardsToUnlockCount() <= 0) {
      if (gameOver) gameOver->SetupAfterChest();
    } else {
      QueuePopup(kCelebrationPopup);
    }
  }
  OnChangedScreen.Raise(screenName);
  ScreenDidChange(screenName);
}

void UIScreenController::ScreenDidChange(const std::string& screenName) {
  // The toast may stay only over the run itself. DisableShowLabel hides just the label, so the
  // toast's own routine still finishes.
  if (screenName != kIngameUI) HideToast();
  GameDataInfo::Instance().SaveIfDirty();
}

void UIScreenController::HideToast() {
  if (UIMessageHelper* toast = messageHelper.get()) toast->DisableShowLabel();
}

engine::Camera* UIScreenController::MainCamera() {
  // The handle is kept so that the camera switched off behind a menu is the same one switched on
  // again later. It is looked up anew only when the handle is empty.
  if (!mainCamera) mainCamera.reset(engine::Camera::main());
  return mainCamera.get();
}

void UIScreenController::_SetBackground(bool state) {
  if (state) {
    // The panel is made on first need and shares the screens' cache, but its name is never put on
    // the stack, so going back cannot land on it.
    UIBaseScreen* panel = GetScreenFromCache(kBackground);
    if (!panel) {
      engine::ResourceStore& store = engine::Resources::Store();
      engine::SceneObject* anchor = backgroundAnchor.get();
      engine::SceneObject* made = store.HasTemplate(kBackgroundPath)
                                      ? store.Instantiate(kBackgroundPath, anchor ? anchor : &object())
                                      : nullptr;
      panel = made ? made->GetComponent<UIBaseScreen>() : nullptr;
      if (panel) {
        _cachedScreens[kBackground].reset(panel);
        panel->Init();
      } else {
        engine::Log::Error(std::string("The background panel \"") + std::string(kBackgroundPath) +
                               "\" is missing or has no screen on its root",
                           &object());
        if (made) engine::DestroyImmediate(*made);
      }
    }
    if (panel) panel->Show();
    // The 3D scene is not drawn behind a menu's background.
    if (engine::Camera* camera = MainCamera()) camera->setEnabled(false);
  } else {
    if (UIBaseScreen* panel = GetScreenFromCache(kBackground)) panel->Hide();
    if (engine::Camera* camera = MainCamera()) camera->setEnabled(true);
  }
}

void UIScreenController::_SwitchScreen(const std::string& screenName) {
  // A name without a template leaves the stack as it was.
  if (!CanMake(screenName, false)) return;
  if (!_screenStack.empty()) {
    // Copied because pop_back destroys the string. With the stack FrontUI, A, switching to B pops
    // and hides A, then _ActivateScreen pushes B, leaving FrontUI, B. If B is already lower in the
    // stack, _ActivateScreen cuts back to it instead.
    const std::string popped = _screenStack.back();
    _screenStack.pop_back();
    if (UIBaseScreen* top = GetScreenFromCache(popped)) top->Hide();
  }
  _ActivateScreen(screenName);
}

void UIScreenController::SwitchScreen(engine::SceneObject* sender) { _SwitchScreen(TargetOf(sender)); }

void UIScreenController::PushScreen(engine::SceneObject* sender, const std::string& screenOverride) {
  // An override wins over the sender's button, so code can open a screen without any button.
  const std::string target = screenOverride.empty() ? TargetOf(sender) : screenOverride;
  const std::string& top = GetTopScreenName();
  if (target == kFrontUI && (top == kEndlessGameoverUI || top == kMatchGameoverUI)) GoToMainMenuFromGame(sender);
  if (target == kPauseUI) {
    const Game* game = Game::Instance();
    // Pausing needs a running game with a living runner; otherwise the request is dropped and the
    // stack stays as it is.
    if (!game || game->IsDead()) return;
  }
  _ActivateScreen(target);
}

void UIScreenController::GoToMainMenuFromGame(engine::SceneObject* sender) {
  if (Game* game = Game::Instance()) {
    if (Game::IsTestChar) {
      // The flag is cleared and the former character and skin are put back before StartTopMenu, so
      // the menu starts with the restored choice. Without a Game only the screen changes.
      Game::IsTestChar = false;
      GameDataInfo::Instance().currentCharacter(Game::preCharacter);
      MenuLink::SelectCharacter(static_cast<Characters::CharacterType>(Game::preCharacter), Game::preCharacterSkin);
    }
    TasksManager::Instance().inRun(false);
    game->StartTopMenu();
    game->TriggerPause(false, false);
  }
  _ActivateScreen(kFrontUI);
}

void UIScreenController::EndlessGameOverTriggered() {
  // A repeated trigger while the result screen is on top does nothing, so RunCompleted is called
  // once for that showing.
  if (GetTopScreenName() == kEndlessGameoverUI) return;
  GameDataInfo::Instance().RunCompleted();
  TasksManager::Instance().inRun(false);
  _ActivateScreen(kEndlessGameoverUI);
}

void UIScreenController::RaceGameOverTriggered() {
  if (GetTopScreenName() == kMatchGameoverUI) return;
  TasksManager::Instance().inRun(false);
  _ActivateScreen(kMatchGameoverUI);
}

void UIScreenController::_BackToPreviousScreen() {
  // The last screen cannot be removed, so the stack never becomes empty through this call.
  if (_screenStack.size() < 2) {
    engine::Log::Error("Tried to remove the only screen in the stack. You dun goofed.", &object());
    return;
  }
  const std::string popped = _screenStack.back();
  _screenStack.pop_back();
  if (UIBaseScreen* gone = GetScreenFromCache(popped)) gone->Hide();
  // Copied, as Show may change the stack. This path does not use _ShowScreen, so going back raises
  // no OnChangedScreen and does not repeat the game-over set-up.
  const std::string top = _screenStack.back();
  if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->Show();
  _SetBackground(!ShowsWithoutBackground(top));
  ScreenDidChange(top);
}

// ---- Popups -------------------------------------------------------------------------------

const std::string& UIScreenController::GetCurrentPopupName() const {
  // This refers into the queue, so _PushPopup copies it before inserting.
  return _popupQueue.empty() ? kNoName : _popupQueue.front();
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view popupName) const {
  return std::find(_popupQueue.begin(), _popupQueue.end(), popupName) != _popupQueue.end();
}

void UIScreenController::QueuePopup(const std::string& popupName) {
  HideToast();
  // A name without a template is not queued, so it cannot hold up the names behind it.
  if (!CanMake(popupName, true)) return;
  _popupQueue.push_back(popupName);
  // While a popup is active the new name just waits at the back; _RemovePopup shows it when its
  // turn comes. The same name may be queued more than once.
  if (!_popupActive) _ActivateNextPopup(kNoName);
}

void UIScreenController::QueuePopup(engine::SceneObject* sender) { QueuePopup(TargetOf(sender)); }

void UIScreenController::PushPopup(const std::string& popupName) { _PushPopup(popupName); }

void UIScreenController::PushPopup(engine::SceneObject* sender) { _PushPopup(TargetOf(sender)); }

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& popupName) {
  if (_popupQueue.empty()) {
    QueuePopup(popupName);
    return;
  }
  if (!CanMake(popupName, true)) return;
  // The queue is not empty here, so begin() + 1 is valid. From A, C, adding B gives A, B, C;
  // nothing is shown until A is removed.
  _popupQueue.insert(_popupQueue.begin() + 1, popupName);
}

// The sender is not used: this closes the front popup, whichever object asked.
void UIScreenController::ClosePopup(engine::SceneObject* sender) { _RemovePopup(kNoName); }

void UIScreenController::ClosePopup(const std::string& popupName) {
  // An empty name is refused here because _RemovePopup would take it as a request to close the
  // front popup.
  if (!popupName.empty()) _RemovePopup(popupName);
}

void UIScreenController::CloseAndPushPopup(engine::SceneObject* sender) {
  // Closing first lets the next queued popup come up, and the new one is then pushed over it: from
  // A, B, pushing C ends with C, B.
  ClosePopup(sender);
  PushPopup(sender);
}

void UIScreenController::ClosePopupSwitchScreen(engine::SceneObject* sender) {
  ClosePopup(sender);
  SwitchScreen(sender);
}

int UIScreenController::LargestPanelDepth(std::string_view screenName) {
  const UIBaseScreen* screen = GetScreenFromCache(screenName);
  if (!screen) return -1;
  // The list is scratch space shared with LiftPanels. Both clear it before filling, so its
  // contents must not be relied on across calls.
  panels_.clear();
  screen->object().GetComponentsInChildren(panels_, true);
  int largest = -1;
  for (const engine::ui::Panel* panel : panels_) largest = std::max(largest, panel->depth());
  return largest;
}

void UIScreenController::_PushPopup(const std::string& name) {
  if (!CanMake(name, true)) return;
  // The old front's name and the depths are taken before the insert, while that popup is still the
  // front. A depth of -1 means that no panel was found.
  const std::string old = GetCurrentPopupName();
  int below = -1;
  if (!old.empty()) below = LargestPanelDepth(old);
  if (!GetTopScreenName().empty()) below = std::max(below, LargestPanelDepth(GetTopScreenName()));
  _popupQueue.insert(_popupQueue.begin(), name);
  _ActivateNextPopup(old);
  // This must follow the activation, because a popup shown for the first time is loaded there and
  // has no panels before that.
  LiftPanels(name, below);
}

// The pushed popup's panels keep their spacing and start one above `below`; depths never drop.
void UIScreenController::LiftPanels(const std::string& name, int below) {
  const UIBaseScreen* screen = GetScreenFromCache(name);
  if (!screen || below < 0) return;
  panels_.clear();
  screen->object().GetComponentsInChildren(panels_, true);
  if (panels_.empty()) return;
  int lowest = panels_.front()->depth();
  for (const engine::ui::Panel* panel : panels_) lowest = std::min(lowest, panel->depth());
  // With below = 12 and panels at 3 and 5, the shift is 10 and they move to 13 and 15. With below
  // = 4 and a lowest panel at 20, the shift is negative and nothing moves.
  const int shift = below + 1 - lowest;
  if (shift < 0) return;
  for (engine::ui::Panel* panel : panels_) panel->setDepth(panel->depth() + shift);
}

void UIScreenController::_ActivateNextPopup(const std::string& oldPopupName) {
  if (_popupQueue.empty()) {
    // No popup is left, so the menu models may move again.
    ActivateAnchors(true);
    return;
  }
  OnPopupShown.Raise();
  const std::string head = _popupQueue.front();
  // The loop walks a copy, so a queue change made during a focus call cannot invalidate it.
  const std::vector<std::string> queued = _popupQueue;
  for (const std::string& name : queued) {
    UIBaseScreen* screen = GetScreenFromCache(name);
    if (!screen || !screen->isActive()) continue;
    // Only popups already on show are told. A popup about to be shown for the first time is
    // skipped by the check above and gets Show further down instead.
    if (name == head)
      screen->GainFocus();
    else
      screen->LooseFocus();
  }
  ActivateAnchors(false);
  UIBaseScreen* popup = _LoadScreenToCache(head, true);
  if (head == kCelebrationPopup && GetTopScreenName() == kEndlessGameoverUI)
    RewardManager::canShowMultipleQueuedCelebrations(true);
  // Services may queue popups before the first screen stands; there is no screen to cover then.
  if (_popupQueue.size() == 1 && !_screenStack.empty())
    if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) top->LooseFocus();
  if (popup) {
    _SetRepeatShowAd(head);
    // An active popup with no old name is simply still the front, as after a popup behind it was
    // removed by name. It has its focus from the loop above and is not shown a second time.
    if (popup->isActive()) {
      if (!oldPopupName.empty()) {
        // Pushed again over itself: the entry just put in front goes, and the popup starts over.
        popup->parentScreen = oldPopupName;
        const auto again = std::find(_popupQueue.begin(), _popupQueue.end(), head);
        if (again != _popupQueue.end()) _popupQueue.erase(again);
        popup->Reset();
      }
    } else {
      // Only a push over another popup sets parentScreen; a queued popup comes with no old name
      // and leaves it alone. _RemovePopup clears it on closing.
      if (!oldPopupName.empty()) popup->parentScreen = oldPopupName;
      popup->Show();
    }
  }
  _popupActive = true;
  OnChangedScreen.Raise(head);
}

void UIScreenController::_RemovePopup(const std::string& screenName) {
  if (_popupQueue.empty()) return;
  std::string closed;
  if (screenName.empty()) {
    closed = _popupQueue.front();
    _popupQueue.erase(_popupQueue.begin());
  } else {
    const auto found = std::find(_popupQueue.begin(), _popupQueue.end(), screenName);
    if (found == _popupQueue.end()) return;
    // Copied before the erase, since the steps below still need the name and the argument itself
    // may refer into the queue.
    closed = *found;
    _popupQueue.erase(found);
  }
  if (UIBaseScreen* popup = GetScreenFromCache(closed)) {
    popup->Hide();
    popup->parentScreen.clear();
  }
  // _popupActive is still true during this event, so a popup that a listener queues is only
  // appended; the _ActivateNextPopup call below then takes it in turn.
  OnPopupClosed.Raise(closed);
  _popupActive = false;
  if (_popupQueue.empty() && !_screenStack.empty()) {
    if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) top->GainFocus();
    OnChangedScreen.Raise(GetTopScreenName());
  }
  // Set aside before the next activation, so none of the remaining popups comes up. The queue is
  // then empty and _ActivateNextPopup only wakes the menu models.
  if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
  _ActivateNextPopup(kNoName);
  // The other half of the split in _ShowScreen: the step held back for the celebration runs now
  // that the popup has closed.
  if (closed == kCelebrationPopup && GetTopScreenName() == kEndlessGameoverUI)
    if (auto* gameOver = dynamic_cast<GameOverScreen*>(GetScreenFromCache(kEndlessGameoverUI)))
      gameOver->SetupAfterChest();
  // The queue is checked again because the calls above can add popups. The ignore flag swallows
  // one event and is used up only when the queue is empty and somebody listens.
  if (_popupQueue.empty() && !OnLastPopupClosed.empty()) {
    if (ignoreLastPopupClosed)
      ignoreLastPopupClosed = false;
    else
      OnLastPopupClosed.Raise();
  }
}

void UIScreenController::QueueChest() {
  // A celebration already in front is left running, with no second entry. Otherwise it opens
  // alone, or is pushed over the current popup so that it does not wait behind the queue.
  if (GetCurrentPopupName() == kCelebrationPopup) return;
  if (_popupQueue.empty())
    QueuePopup(kCelebrationPopup);
  else
    PushPopup(kCelebrationPopup);
}

namespace {

CelebrationReward Unlock(CelebrationRewardOrigin origin, CelebrationRewardType type) {
  // Only the fields common to both unlocks are set here; the callers add those of their own kind.
  CelebrationReward reward;
  reward.CelebrationRewardOrigin = origin;
  reward.rewardType = type;
  return reward;
}

}  // namespace

// The unlock has taken effect already; the reward waits in the profile (saved at once) until the
// celebration has shown it.
void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex) {
  CelebrationReward reward = Unlock(CelebrationRewardOrigin::CharacterUnlock, CelebrationRewardType::character);
  reward.characterType = ctype;
  reward.characterThemeIndex = themeIndex;
  // Stored before QueueChest, because that call can show the celebration at once and the reward
  // must be there by then.
  RewardManager::AddRewardToUnlock(reward, true);
  QueueChest();
}

void UIScreenController::ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, Helmet::HelmAbility helmPower) {
  CelebrationReward reward = Unlock(CelebrationRewardOrigin::HelmetUnlock, CelebrationRewardType::helmet);
  reward.helmType = helmType;
  reward.helmPower = helmPower;
  RewardManager::AddRewardToUnlock(reward, true);
  QueueChest();
}

void UIScreenController::SaveAndDelayPopups() {
  doSaveAndDelayRemainingPopups = false;
  // Added behind names delayed earlier, so the order of arrival is kept. Clearing the flag above
  // makes each request count for one closing only.
  _delayedPopups.insert(_delayedPopups.end(), _popupQueue.begin(), _popupQueue.end());
  _popupQueue.clear();
}

void UIScreenController::RequeueDelayedPopups() {
  // The list is taken over and emptied before the loop, so popups delayed while these are queued
  // start a fresh list and do not disturb the iteration.
  const std::vector<std::string> delayed = std::move(_delayedPopups);
  _delayedPopups.clear();
  for (const std::string& name : delayed) QueuePopup(name);
}

// ---- The menu models under popups ---------------------------------------------------------

void UIScreenController::ActivateAnchors(bool active) {
  MenuModelHooks& hooks = menuModelHooks();
  // This hook runs even when there is no models object; the animation hooks below need one.
  if (hooks.SetAnchorsActive) hooks.SetAnchorsActive(active);
  engine::SceneObject* models = MenuElements3D.get();
  if (!models) return;
  const std::string& top = GetTopScreenName();
  // The top screen picks the hook. The match and helmet hooks take no model, yet they are called
  // once for each model found, so they must bear being repeated; the idle hooks get the model
  // itself.
  VisitModelsChildrenFirst(*models, [&](CharacterModel& model) {
    if (!active) {
      if (top == kMatchGameoverUI)
        Call(hooks.StopMatchGameoverModelAnimation);
      else if (top == kHelmScreen)
        Call(hooks.StopHelmetMenuModelAnimation);
      else
        Call(hooks.StopIdleAnimations, model);
    } else {
      if (top == kHelmScreen)
        Call(hooks.StartHelmetMenuModelAnimation);
      else if (top == kMatchGameoverUI)
        Call(hooks.UpdateMatchGameoverModelAnimation);
      else
        Call(hooks.StartIdleAnimations, model);
    }
  });
}

// ---- Messages -----------------------------------------------------------------------------

void UIScreenController::BecomeTheSceneStack() {
  // From here on Instance() can return this controller. The handlers below capture it by pointer
  // and read the target from the sender's button, not from the message.
  instance.Set(this);
  // The screen-change buttons' messages, each carrying the sending button's object.
  OnMessage("PushScreen", [this](const std::any& a) { PushScreen(SenderOf(a)); });
  OnMessage("SwitchScreen", [this](const std::any& a) { SwitchScreen(SenderOf(a)); });
  OnMessage("ClosePopupSwitchScreen", [this](const std::any& a) { ClosePopupSwitchScreen(SenderOf(a)); });
  OnMessage("QueuePopup", [this](const std::any& a) { QueuePopup(SenderOf(a)); });
  OnMessage("ClosePopup", [this](const std::any& a) { ClosePopup(SenderOf(a)); });
  OnMessage("PushPopup", [this](const std::any& a) { PushPopup(SenderOf(a)); });
  OnMessage("CloseAndPushPopup", [this](const std::any& a) { CloseAndPushPopup(SenderOf(a)); });
  OnMessage("GoToMainMenuFromGame", [this](const std::any& a) { GoToMainMenuFromGame(SenderOf(a)); });
}
