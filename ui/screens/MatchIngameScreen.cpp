// Screens and popups: the race display's showing (the resume countdown or the run's record), its
// clock and place read out each frame, and the sprint button.
#include "ui/screens/MatchIngameScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/BaseGameManager.h"
#include "core/Character.h"
#include "core/CountDownIngame.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/RaceManager.h"
#include "core/RacePlayer.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/RacePorgress.h"

namespace {
constexpr float kResumeCountdown = 3;
// 99:59:999, the most the clock shows.
constexpr float kLongestClock = 5999999;

UIScreenController* Screens() { return UIScreenController::Instance(); }

// A missing controller counts as not notched, so the banner is then shown and closed along with
// the screen.
bool Notched() {
  const UIScreenController* screens = Screens();
  return screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
}
}  // namespace

void MatchIngameScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(topLeft, "TopLeft");
  parts.Get(topRight, "TopRight");
  parts.Get(timeLbl, "TopRight/Time");
  parts.Get(rankLbl, "TopLeft/Rank");
  parts.Get(progress, "TopLeft/Progress");
  if (engine::ui::Button* sprint = parts.Get<engine::ui::Button>("EnergyButton")) {
    energyBtn.reset(&sprint->object());
    sprint->onClick.Add(this, &MatchIngameScreen::EnergyButtonClick);
  }
  parts.Get(energySlider, "EnergySlider");
  // The labels have to be bound before the component is switched off below, since they are to go
  // off with it.
  if (CountDownIngame* resume = parts.Get<CountDownIngame>("Countdown")) {
    countdown.reset(resume);
    parts.Get(resume->numLbl, "Countdown/CountdownNumber");
    parts.Get(resume->startLbl, "Countdown/CountdownCaption");
    // Off until a return from the pause screen; its labels go with it.
    resume->setEnabled(false);
  }
  GameStats::Instance().OnEnergyChanged.Add(this, &MatchIngameScreen::ChangeSlider);
  const UIScreenController* screens = Screens();
  const float banner = screens ? screens->bannerHeight : 0.0f;
  for (engine::ui::Anchor* corner : {topLeft.get(), topRight.get()})
    if (corner) corner->setPixelOffset({0, -banner});
}

// Serves both a new race and a return from the pause screen; the run's task record is opened
// unless the countdown has been started.
void MatchIngameScreen::Show() {
  UIBaseScreen::Show();
  const Game* game = Game::Instance();
  const UIScreenController* screens = Screens();
  const bool focused = !screens || screens->GameIsFocused;
  CountDownIngame* resume = countdown.get();
  // Back from the pause screen: the countdown lifts the pause.
  if (game && game->isPaused() && focused && resume)
    resume->BegainCountDown(kResumeCountdown);
  else
    TasksManager::Instance().inRun(true);
  // Filled in at once, so the display does not wait for the first OnFrame with old values.
  UpdateTimeLbl();
  UpdateRank();
  if (!Notched()) QueltSdk::Instance().ShowBanner();
}

void MatchIngameScreen::Hide() {
  UIBaseScreen::Hide();
  if (!Notched()) QueltSdk::Instance().CloseBanner();
}

void MatchIngameScreen::OnFrame() {
  UpdateTimeLbl();
  UpdateRank();
}

void MatchIngameScreen::UpdateTimeLbl() {
  engine::ui::Label* label = timeLbl.get();
  const Game* game = Game::Instance();
  const BaseGameManager* mode = game ? game->GameManager() : nullptr;
  if (!label || !mode) return;
  // Clamped while still a float, so a negative time gives 0 and a very long one stops at the limit
  // before the cast to int. The limit of 5999999 is below 2 to the power of 24 and so exact in a
  // float.
  const int ms = static_cast<int>(std::clamp(std::trunc(mode->GetFixedDuration() * 1000), 0.0f, kLongestClock));
  // shownMilliseconds starts at -1, which no clamped value equals, so the first call writes the
  // label.
  if (ms == shownMilliseconds) return;
  shownMilliseconds = ms;
  // Up to the longest clock the text fits the label's string without a heap block.
  char text[48];
  // 65432 ms gives 1 minute, 65 - 60 = 5 seconds and a rest of 432, shown as 01:05:432.
  std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms / 1000 - (ms / 60000) * 60, ms % 1000);
  label->setText(text);
}

// Ties fall through to 2: at 10 against 10 and 5 the runner is neither behind both nor ahead of
// both. The same holds when all three are level.
int MatchIngameScreen::Place(float z, float z1, float z2) {
  if (z < z1 && z < z2) return 3;
  if (z > z1 && z > z2) return 1;
  return 2;
}

void MatchIngameScreen::UpdateRank() {
  const RaceManager* race = RaceManager::Instance();
  const RacePlayer* first = race ? race->Character1() : nullptr;
  const RacePlayer* second = race ? race->Character2() : nullptr;
  const Character* runner = Character::Instance();
  // With one of the three missing, the label and the strip keep what they last showed.
  if (!first || !second || !runner) return;
  const int place = Place(runner->z, first->z, second->z);
  if (engine::ui::Label* label = rankLbl.get()) label->SetNumber(place);
  if (RacePorgress* strip = progress.get()) strip->SetPos(runner->z, first->z, second->z, place);
}

void MatchIngameScreen::EnergyButtonClick() {
  if (engine::SceneObject* slider = energySlider.get()) slider->SetActive(true);
  if (engine::SceneObject* button = energyBtn.get()) button->SetActive(false);
  isInSprint = true;
  factor = 0;
  GameStats& stats = GameStats::Instance();
  // The energy is saved before it is zeroed, and both come before HandleSprintStart, so the
  // runner's start finds the sprint's values already in place.
  energyForSprint = stats.energy;
  stats.energy = 0;
  if (Character* runner = Character::Instance()) runner->HandleSprintStart();
}

void MatchIngameScreen::EndEnergySprint() {
  // Outside a sprint from the button HandleSprintEnd is not called, so a second call in a row
  // changes nothing.
  if (!isInSprint) return;
  energyForSprint = -1;
  // Cleared before HandleSprintEnd, so a call back into this method from there would return at
  // once.
  isInSprint = false;
  if (Character* runner = Character::Instance()) runner->HandleSprintEnd();
}
