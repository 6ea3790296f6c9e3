// Run core: the race display's resume countdown.
#include "core/CountDownIngame.h"

#include <cmath>

#include "core/Character.h"
#include "core/Game.h"
#include "engine/Time.h"
#include "ui/framework/UIScreenController.h"

// Runs a countdown on the real-time clock, which a paused game does not stop. Starting it arms the
// flags and enables the component, which shows the labels; each frame then takes off scaled real
// time until zero, where the pause is lifted and disabling hides the labels and clears the flags.
void CountDownIngame::BegainCountDown(float time) {
  countTime = time;
  countingdown = true;
  startCount = false;
  setEnabled(true);
}

void CountDownIngame::OnEnabled() { ShowLabels(true); }

void CountDownIngame::OnDisabled() {
  ShowLabels(false);
  countingdown = false;
  startCount = false;
}

void CountDownIngame::ShowLabels(bool shown) {
  for (engine::ui::Label* label : {numLbl.get(), startLbl.get()})
    if (label) label->setEnabled(shown);
}

void CountDownIngame::OnFrame() {
  const UIScreenController* screens = UIScreenController::Instance();
  if (!countingdown || (screens && !screens->GameIsFocused)) return;
  countTime -= UpdateRealTimeDelta() * kCountRate;
  if (engine::ui::Label* number = numLbl.get()) {
    // Rounding up shows 3 for 2.4 left, and 0 only once the count is over.
    number->SetNumber(engine::math::CeilToInt(countTime));
    engine::Transform& shape = number->transform();
    // Taken once, before the first scaling; reading it each frame would compound the growth.
    if (_cachedCountdownLabelScale == engine::Vector3()) _cachedCountdownLabelScale = shape.localScale();
    // Within each counted second the number grows from 1.5 to 2 times its size at rest.
    shape.setLocalScale(_cachedCountdownLabelScale * (2 - 0.5f * (countTime - std::floor(countTime))));
  }
  if (countTime > 0) return;
  if (Game* game = Game::Instance()) {
    game->TriggerPause(false, false);
    if (Character* runner = game->Character()) runner->sameLaneTimeStamp = engine::Time::time();
  }
  setEnabled(false);
}

float CountDownIngame::UpdateRealTimeDelta() {
  const float now = engine::Time::realtimeSinceStartup();
  if (!startCount) {
    startTime = now;
    m_actualTime = 0;
    m_deltaTime = 0;
    startCount = true;
    return 0;
  }
  m_actualTime += now - startTime;
  // With 16.7 ms gathered, 16 are handed out and 0.7 stay for the next call, so truncation loses
  // no time.
  m_deltaTime = std::trunc(m_actualTime * 1000) / 1000;
  m_actualTime -= m_deltaTime;
  startTime = now;
  return m_deltaTime;
}
