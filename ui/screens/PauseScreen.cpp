// Screens and popups: the pause screen's show and hide.
#include "ui/screens/PauseScreen.h"

#include <cmath>

#include "core/Character.h"
#include "core/Game.h"
#include "core/ProfileLink.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "ui/framework/UISliderInController.h"

namespace {
void HoldBanners(bool hold) {
  if (UISliderInController* banners = UISliderInController::Instance()) banners->Stop(hold);
}
}  // namespace

void PauseScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(resumeBtnHelper, "Resume");
}

void PauseScreen::Show() {
  UIBaseScreen::Show();
  HoldBanners(true);
  Game* game = Game::Instance();
  if (game) {
    game->TriggerPause(true, false);
    // The paused time is not spent in the lane: what went before is reported now, and the display's
    // countdown stamps the lane again when the run goes on.
    if (Character* runner = game->Character()) {
      const float now = engine::Time::time();
      ProfileLink::PlayerDidThis(TaskTarget::StayInOneLane,
                                 static_cast<int>(std::trunc(now - runner->sameLaneTimeStamp)), -1);
      runner->sameLaneTimeStamp = now;
    }
  }
  if (UIButtonChangeScreen* resume = resumeBtnHelper.get())
    resume->ScreenNameToOpen = game && game->IsInEndlessGame() ? "IngameUI" : "MatchIngameUI";
  engine::Resources::Store().UnloadUnused();
}

void PauseScreen::Hide() {
  UIBaseScreen::Hide();
  HoldBanners(false);
}
