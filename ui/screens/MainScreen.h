// Screens and popups: the main menu ("FrontUI"), the door to both game modes: its endless start
// button begins an endless run, its race button a race once enough coins were collected in runs.
// Its popup sequence, corner groups, footer, badges and chest button come later.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class MainScreen : public UIBaseScreen {
 public:
  // Binds the two start buttons ("Endless", "Athletics") and their clicks.
  void Init() override;
  void Show() override;

  void TapEndlessStartOnClick();
  // Below kRaceUnlockCoins collected in runs it offers the race's unlock instead.
  void TapAthleticsStartOnClick();
  // Static, so that the race-unlock popup can start an endless run through it too.
  static void StartGame();

  engine::Handle<engine::SceneObject> endless;
  engine::Handle<engine::ui::Sprite> athletics;
  // The race button's sprite when unlocked and when locked.
  std::string athleticsEnable;
  std::string athleticsDisable;

  static constexpr std::int32_t kRaceUnlockCoins = 5001;
};
