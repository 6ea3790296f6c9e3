// Screens and popups: the race lock popup's text and its play button.
#include "ui/screens/UnlockRacePopup.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Format.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MainScreen.h"

void UnlockRacePopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(decribeLbl, "Panel/Describe");
  if (engine::ui::Button* play = parts.Get<engine::ui::Button>("Panel/Play"))
    play->onClick.Add(this, &UnlockRacePopup::OnPlayClick);
}

std::int32_t UnlockRacePopup::CoinsStillNeeded(std::int32_t coinsCollectByRun) {
  // Counted to the main menu's own lock, so the popup never asks for 0 more while the race stays
  // locked.
  return std::max<std::int32_t>(0, MainScreen::kRaceUnlockCoins - coinsCollectByRun);
}

void UnlockRacePopup::Show() {
  UIBaseScreen::Show();
  if (engine::ui::Label* describe = decribeLbl.get())
    describe->setText(engine::Format(decribeFormat, CoinsStillNeeded(GameDataInfo::Instance().coinsCollectByRun())));
}

void UnlockRacePopup::OnPlayClick() {
  if (Game* game = Game::Instance()) game->SetGameManager(true);
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(nullptr);
  MainScreen::StartGame();
}
