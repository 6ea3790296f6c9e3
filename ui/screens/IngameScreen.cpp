// Screens and popups: the in-run display's showing, pause button and resume countdown.
#include "ui/screens/IngameScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "ui/framework/UIScreenController.h"

namespace {
bool GameIsFocused() {
  const UIScreenController* screens = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
  return !screens || screens->GameIsFocused;
}
}  // namespace

void IngameScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(pauseButton, "PauseButton");
  parts.Get(countdownStartingLabel, "StartingIn");
  parts.Get(countdownLabel, "Countdown");
  ClearCountdownLabels();
}

void IngameScreen::Show() {
  UIBaseScreen::Show();
  const Game* game = Game::Instance();
  if (!game) {
    engine::Log::Error("You must be running the wrong scene", &object());
    return;
  }
  // Back from the pause screen: the countdown lifts the pause.
  if (game->isPaused() && GameIsFocused()) SetCountDown();
  SetPauseButtonVisibility(true);
}

void IngameScreen::Hide() {
  UIBaseScreen::Hide();
  // The pause stays; the next Show or the pause screen takes over.
  _countingDown = false;
  ClearCountdownLabels();
}

void IngameScreen::OnFrame() {
  UpdateCountdown();
  GameStats::Instance().CalculateScore();
}

void IngameScreen::SetCountDown() {
  _countdownSeconds = kCountdownSeconds;
  _countingDown = true;
  mTimeStarted = false;
}

void IngameScreen::SetPauseButtonVisibility(bool isActive) {
  pauseButtonVisible = isActive;
  if (engine::SceneObject* button = pauseButton.get()) button->SetActive(isActive);
}

void IngameScreen::SetPauseButtonVisibilityOnTop(bool isActive) {
  UIScreenController* screens = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
  if (!screens || screens->GetTopScreenName() != "IngameUI") return;
  if (auto* hud = dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")))
    hud->SetPauseButtonVisibility(isActive);
  else
    engine::Log::Error("IngameScreen == NULL");
}

void IngameScreen::ClearCountdownLabels() {
  for (engine::ui::Label* label : {countdownStartingLabel.get(), countdownLabel.get()}) {
    if (!label) continue;
    label->setText("");
    label->setEnabled(false);
  }
}

void IngameScreen::UpdateCountdown() {
  if (!_countingDown || !GameIsFocused()) return;
  const float d = UpdateRealTimeDelta();
  engine::ui::Label* caption = countdownStartingLabel.get();
  engine::ui::Label* number = countdownLabel.get();
  if (caption) caption->setText("Starting in");
  _countdownSeconds -= d * kCountdownRate;
  if (number) {
    number->SetNumber(engine::math::CeilToInt(_countdownSeconds));
    if (!number->enabled()) {
      number->setEnabled(true);
      if (caption) caption->setEnabled(true);
    }
    engine::Transform& shape = number->transform();
    if (_cachedCountdownLabelScale == engine::Vector3()) _cachedCountdownLabelScale = shape.localScale();
    // Within each second the number grows towards 1.5 times and snaps back with the next one.
    const float fraction = _countdownSeconds - std::floor(_countdownSeconds);
    shape.setLocalScale(_cachedCountdownLabelScale * (1 + 0.5f * (1 - fraction)));
  }
  if (_countdownSeconds >= 0) return;
  _countingDown = false;
  ClearCountdownLabels();
  if (Game* game = Game::Instance()) {
    game->TriggerPause(false, false);
    // The paused time does not count for the stay-in-one-lane task.
    if (Character* runner = game->Character()) runner->sameLaneTimeStamp = engine::Time::time();
  }
}

float IngameScreen::UpdateRealTimeDelta() {
  const float now = engine::Time::realtimeSinceStartup();
  if (!mTimeStarted) {
    mTimeStarted = true;
    mTimeStart = now;
    return 0;
  }
  mActual += std::max(0.0f, now - mTimeStart);
  const float step = engine::math::RoundHalfEven(mActual * 1000) / 1000;
  mActual -= step;
  mTimeStart = now;
  mTimeDelta = step;
  return step;
}
