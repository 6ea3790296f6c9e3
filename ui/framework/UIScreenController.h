// UI framework: the screen stack and popup queue, addressed by name and made from templates on
// first use; focus, pause, cameras and the ad cadence come with the UI issue.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "profile/Characters.h"
#include "profile/Helmets.h"
#include "ui/framework/UIBaseScreen.h"
#include "world/powerups/Helmet.h"

class UIScreenController : public engine::Component {
 public:
  // Whether the scene has a screen stack.
  static bool isInstanced();
  static UIScreenController* Instance();
  // Set by the main menu's start button, cleared by the game modes' intros.
  static bool isGetBtnPressed;
  static engine::Event<>& OnApplicationResumed();

  // Waits for the game scene to finish loading, then shows "FrontUI".
  void ShowMainMenu();
  // The top screen's name; empty when the stack is empty.
  const std::string& GetTopScreenName() const;
  UIBaseScreen* GetScreenFromCache(std::string_view screenName) const;
  UIBaseScreen* _ActivateScreen(const std::string& screenName);
  void PushScreen(const std::string& screenName) { _ActivateScreen(screenName); }
  void _SwitchScreen(const std::string& screenName);
  void QueuePopup(const std::string& popupName);
  void PushPopup(const std::string& popupName);
  // Closes the popup at the head of the queue; the sender is not read.
  void ClosePopup(engine::SceneObject* sender);
  const std::string& GetCurrentPopupName() const;
  bool IsPopupQueueEmpty() const { return _popupQueue.empty(); }
  void EndlessGameOverTriggered();
  void RaceGameOverTriggered();
  // Queue the unlock celebration; recording the reward comes with the reward issue.
  void ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, Helmet::HelmAbility helmPower);
  void ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex);

  void OnCreated() override;
  void OnFocus(bool focused) override;
  // A return from the background is announced once the frame's updates are done.
  void OnLateFrame() override;

  engine::Handle<engine::SceneObject> backgroundAnchor;
  engine::Handle<engine::SceneObject> screenAnchor;
  engine::Handle<engine::SceneObject> popupAnchor;
  bool GameIsFocused = true;
  engine::Event<const std::string&> OnChangedScreen;
  engine::Event<> OnPopupShown;
  engine::Event<const std::string&> OnPopupClosed;
  engine::Event<> OnLastPopupClosed;

 private:
  UIBaseScreen* Load(const std::string& name, bool popup);
  void ShowHeadPopup();
  engine::Routine WaitForLoadingThenShowMenu();

  std::map<std::string, engine::Handle<UIBaseScreen>, std::less<>> _cachedScreens;
  std::vector<std::string> _screenStack;
  std::vector<std::string> _popupQueue;
  bool _popupActive = false;
  bool applicationResuming = false;
};
