// UI framework: the screen stack and popup queue, addressed by name and made from templates on
// first use; its start-up, focus and pause, cameras, interstitial cadence and UI measures.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"
#include "profile/Characters.h"
#include "profile/Helmets.h"
#include "ui/framework/UIBaseScreen.h"
#include "world/powerups/Helmet.h"

namespace engine {
class Camera;
}  // namespace engine
namespace engine::ui {
class EventCamera;
class Panel;
class Root;
}  // namespace engine::ui
class CharacterModel;
class UIMessageHelper;

class UIScreenController : public engine::Component {
 public:
  enum class DeviceType : std::int32_t { Android = 0, iPhone = 1, iPad = 2, iPhoneX = 3 };

  // What the stack asks of the menu's 3D models while popups cover them: the model controller's
  // anchors and pose animations, and each runner model's idle loop. The model controller and the
  // runner models fill these in; an empty one is not called. Cleared with every runtime.
  struct MenuModelHooks {
    std::function<void(bool active)> SetAnchorsActive;
    std::function<void()> StopMatchGameoverModelAnimation;
    std::function<void()> UpdateMatchGameoverModelAnimation;
    std::function<void()> StopHelmetMenuModelAnimation;
    std::function<void()> StartHelmetMenuModelAnimation;
    std::function<void(CharacterModel&)> StopIdleAnimations;
    // The menu idle loop of the character screen's pose.
    std::function<void(CharacterModel&)> StartIdleAnimations;
  };
  static MenuModelHooks& menuModelHooks();

  // The scene's stack: the cached one, else a search, repeated on each call until one is found.
  static UIScreenController* Instance();
  static bool isInstanced();
  // From the main menu's run start until the game mode's intro ends; focus changes are ignored
  // meanwhile.
  static bool isGetBtnPressed;
  // Raised late in the first frame after the application regains focus.
  static engine::Event<>& OnApplicationResumed();

  // ---- Screens (the stack; the top one shows) ----
  UIBaseScreen* _ActivateScreen(const std::string& screenName);
  void PushScreen(const std::string& screenName) { PushScreen(nullptr, screenName); }
  // The message forms read the target from the sender's UIButtonChangeScreen.
  void PushScreen(engine::SceneObject* sender) { PushScreen(sender, std::string()); }
  void PushScreen(engine::SceneObject* sender, const std::string& screenOverride);
  void SwitchScreen(engine::SceneObject* sender);
  void _SwitchScreen(const std::string& screenName);
  // Leaves a run (test character restored, run over, top menu, unpaused) for "FrontUI".
  void GoToMainMenuFromGame(engine::SceneObject* sender);
  void EndlessGameOverTriggered();
  void RaceGameOverTriggered();
  // Nothing reaches it: the BackToPrevious buttons' message has no receiver.
  void _BackToPreviousScreen();

  // ---- Popups (the queue; its head shows over the top screen) ----
  void QueuePopup(const std::string& popupName);
  void QueuePopup(engine::SceneObject* sender);
  // Shows the popup at once over the head, which stays visible beneath without focus.
  void PushPopup(const std::string& popupName);
  void PushPopup(engine::SceneObject* sender);
  void QueuePopupRightAfterCurrentActivePopup(const std::string& popupName);
  // Closes the head popup; the sender is not read.
  void ClosePopup(engine::SceneObject* sender);
  // Closes the named popup wherever it stands in the queue; nothing when it is not there.
  void ClosePopup(const std::string& popupName);
  void CloseAndPushPopup(engine::SceneObject* sender);
  void ClosePopupSwitchScreen(engine::SceneObject* sender);
  // "CelebrationPopup" showing or next: queued when nothing shows, pushed over what does.
  void QueueChest();
  void ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex);
  void ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, Helmet::HelmAbility helmPower);
  void SaveAndDelayPopups();
  void RequeueDelayedPopups();

  // ---- Queries ----
  // The top screen's name; the empty text while the stack is empty.
  const std::string& GetTopScreenName() const;
  // The head popup's name, or the empty text.
  const std::string& GetCurrentPopupName() const;
  UIBaseScreen* GetScreenFromCache(std::string_view screenName) const;
  bool IsPopupAlreadyQueued(std::string_view popupName) const;
  bool IsPopupQueueEmpty() const { return _popupQueue.empty(); }
  bool isShowingPopup() const { return !_popupQueue.empty(); }
  const std::vector<std::string>& screenStack() const { return _screenStack; }
  const std::vector<std::string>& popupQueue() const { return _popupQueue; }
  const std::vector<std::string>& delayedPopups() const { return _delayedPopups; }

  // ---- Start-up, focus, cadence and measures ----
  // Waits for the game scene to finish loading, then shows "FrontUI".
  void ShowMainMenu();
  // Counts a show towards the next interstitial.
  void _SetRepeatShowAd(const std::string& name);
  // Internet reachable.
  static bool CheckNetwork();
  // UI units of the root's width and height (fit-height: the screen's width; fit-width: its height).
  float UIWidth() const;
  float UIHeight() const;
  float UIWidthRatio() const;
  void RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip);
  int repeatShowAdValue() const { return _repeatShowAdValue; }

  void OnCreated() override;
  void OnStarted() override;
  void OnFocus(bool focused) override;
  // A phone that pauses the application has taken it away from the player, as a focus loss.
  void OnPause(bool paused) override;
  // A return from the background is answered once the frame's updates are done.
  void OnLateFrame() override;
  void OnDestroyed() override;

  // ---- Scene settings ----
  engine::Handle<engine::SceneObject> backgroundAnchor;
  engine::Handle<engine::SceneObject> screenAnchor;
  engine::Handle<engine::SceneObject> popupAnchor;
  // Holds the 3D menu models whose idle loops pause while a popup shows.
  engine::Handle<engine::SceneObject> MenuElements3D;
  engine::Handle<UIMessageHelper> messageHelper;
  // The scene's main 3D camera, off while a menu's background panel shows.
  engine::Handle<engine::Camera> mainCamera;
  // The UI camera whose touch thresholds follow the screen's density.
  engine::Handle<engine::ui::EventCamera> uiCamera;
  // The 3D menu layer's camera and its 2D overlay, off during runs; a further UI camera.
  engine::Handle<engine::Camera> Camera3D;
  engine::Handle<engine::Camera> CameraOverlay2d;
  engine::Handle<engine::Camera> Camera2DNormal;
  engine::Handle<engine::ui::Root> root;
  bool LoadMenuOnStart = false;
  // The font whose glyphs for `text` are rendered ahead, so the first labels need no glyph work.
  std::string lilitaRegularFont;
  std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  int size = 16;
  engine::ui::Label::FontStyle style = engine::ui::Label::FontStyle::Normal;
  int repeadShowAdMinLength = 4;
  int repeadShowAdMaxLength = 7;
  bool doSaveAndDelayRemainingPopups = false;
  bool ignoreLastPopupClosed = false;

  // ---- State others read ----
  bool GameIsFocused = true;
  float bannerHeight = 0;
  DeviceType curDeviceType = DeviceType::Android;
  int repeadShowAdLength = 3;
  std::string lastOneOfRepeatShowAd;

  engine::Event<const std::string&> OnChangedScreen;
  engine::Event<> OnPopupShown;
  engine::Event<const std::string&> OnPopupClosed;
  engine::Event<> OnLastPopupClosed;

  // The names shown without the background panel.
  static bool ShowsWithoutBackground(std::string_view screenName);
  // The names whose shows count towards an interstitial.
  static bool CountsForInterstitial(std::string_view name);

 private:
  // The name's screen, made and set up on first use; none, with an error naming it, when its
  // template is missing or has no screen on its root (a popup of that kind still becomes current,
  // unseen, until it is closed).
  UIBaseScreen* _LoadScreenToCache(const std::string& screenName, bool isPopup);
  // Cached, or a template to make it from; an error names the name and path otherwise.
  bool CanMake(const std::string& screenName, bool isPopup);
  void _ShowScreen(const std::string& screenName, UIBaseScreen& screen);
  void ScreenDidChange(const std::string& screenName);
  void _SetBackground(bool state);
  void _ActivateNextPopup(const std::string& oldPopupName);
  void _PushPopup(const std::string& name);
  void _RemovePopup(const std::string& screenName);
  void ActivateAnchors(bool active);
  // The largest depth of the panels under a cached screen (inactive ones too); -1 with none.
  int LargestPanelDepth(std::string_view screenName);
  void LiftPanels(const std::string& name, int below);
  void HideToast();
  engine::Camera* MainCamera();
  void ApplyFocus(bool focused);
  void OnGameStarted();
  void OnMenuScreenShown();
  int DrawRepeatShowAdLength();
  // The cached instance, and the receivers of the buttons' messages.
  void BecomeTheSceneStack();
  engine::Routine WaitForLoadingThenShowMenu();

  std::map<std::string, engine::Handle<UIBaseScreen>, std::less<>> _cachedScreens;
  std::vector<std::string> _screenStack;
  std::vector<std::string> _popupQueue;
  std::vector<std::string> _delayedPopups;
  bool _popupActive = false;
  bool _isApplicationResuming = false;
  int _repeatShowAdValue = 0;
  // Room for the panel walks of the depth lift.
  std::vector<engine::ui::Panel*> panels_;
  // The spacing has a generator of its own, so the menu visits do not shift the random numbers
  // that lay the track and choose the pickups.
  engine::Prng cadenceRandom_{kCadenceSeed};
  static constexpr std::uint64_t kCadenceSeed = 0x1a7e5ad5;
};
