// Screens and popups: the main menu ("FrontUI"), the door to both game modes and to the menus of
// the meta game; on its first showings it decides whether an offer or a reminder popup is due.
#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class ChestButtonInFrontUI;
class GameDataInfo;

class MainScreen : public UIBaseScreen {
 public:
  // Binds the two start buttons ("Endless", "Athletics") and their clicks, and registers the
  // screen's badge holder.
  void Init() override;
  // The popup sequence (until one of its reminders was shown), then the board count, the chest
  // button and the race button's sprite.
  void Show() override;

  void TapEndlessStartOnClick();
  // Below kRaceUnlockCoins collected in runs it offers the race's unlock instead.
  void TapAthleticsStartOnClick();
  // Static, so that the race-unlock popup can start an endless run through it too.
  static void StartGame();
  void UpdatehelmLabel();

  // Which of the four offer gates is open at `now` (UTC): 1 to 4, or 0 when all are shut. An
  // open gate ends the popup sequence with nothing shown.
  static int OpenOfferGate(const GameDataInfo& profile, engine::DateTime now);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // The four corner groups, hidden until the tutorial is completed.
  engine::Handle<engine::SceneObject> topLeft;
  engine::Handle<engine::SceneObject> topRight;
  engine::Handle<engine::SceneObject> bottomCenter;
  engine::Handle<engine::SceneObject> bottomRight;
  engine::Handle<engine::ui::Label> helmetNumLabel;
  engine::Handle<engine::SceneObject> endless;
  engine::Handle<engine::ui::Sprite> athletics;
  // The race button's sprite when unlocked and when locked.
  std::string athleticsEnable;
  std::string athleticsDisable;
  engine::Handle<ChestButtonInFrontUI> chestBtn;
  // The endless button's place in the template, taken once.
  engine::Vector3 endlessOriginalLPos;
  // Set once a reminder (daily reward, tasks, characters) was shown; lives as long as the screen.
  bool hasShowAd = false;

  static constexpr std::int32_t kRaceUnlockCoins = 5001;

 private:
  // The corner groups and the endless button as the tutorial's state wants them.
  void ApplyLayout();
  // True when it opened the character screen, which ends the show.
  bool RunPopupSequence();

  bool bound_ = false;
};
