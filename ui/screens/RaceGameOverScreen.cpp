// Screens and popups: the race result screen's parts, showing and hiding, and its double-coins
// offer.
#include "ui/screens/RaceGameOverScreen.h"

#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/screens/RaceGameOverCell.h"

namespace {
// The double button's pulse when the template gives it none.
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.1f;
}  // namespace

void RaceGameOverScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(coinLbl, "Coins/CoinLabel");
  parts.Get(medalSpr, "Medal/MedalSprite");
  parts.Get(mineMedalLbl, "Medal/Place");
  if (parts.Get(doubleCollider, "DoubleButton")) {
    engine::SceneObject& button = doubleCollider->object();
    if (engine::ui::Button* click = button.GetComponent<engine::ui::Button>())
      click->onClick.Add(this, &RaceGameOverScreen::OnDoubleClick);
    // Templates have no tweens of their own.
    engine::ui::TweenScale* pulse = button.GetComponent<engine::ui::TweenScale>();
    if (!pulse) {
      pulse = &button.AddComponent<engine::ui::TweenScale>();
      pulse->from = button.transform().localScale();
      pulse->to = pulse->from * kPulseScale;
      pulse->duration = kPulseSeconds;
      pulse->style = engine::ui::Tween::Style::PingPong;
    }
    doubleTs.reset(pulse);
  }
  parts.Get(chestButton, "ChestButton");
  parts.Get(one, "Rows/One");
  parts.Get(two, "Rows/Two");
  parts.Get(three, "Rows/Three");
  if (const engine::ui::Label* coins = coinLbl.get()) coinLabelColor = coins->color();
  HideDoubleOffer();
}

void RaceGameOverScreen::Show() {
  // The screen stack shows a screen through its Show, so this one activates like the others.
  UIBaseScreen::Show();
  HideDoubleOffer();
}

void RaceGameOverScreen::Hide() {
  UIBaseScreen::Hide();
  if (const auto& clear = RaceGameOverModels::Hooks().ClearModels) clear();
}

void RaceGameOverScreen::OnEnabled() {
  auto& adEvents = QueltSdkListener::OnAdEvent();
  adEvents.Remove(this, &RaceGameOverScreen::OnFreeView);
  adEvents.Add(this, &RaceGameOverScreen::OnFreeView);
}

void RaceGameOverScreen::OnDisabled() { QueltSdkListener::OnAdEvent().Remove(this, &RaceGameOverScreen::OnFreeView); }

void RaceGameOverScreen::HideDoubleOffer() {
  // A video for coins that never come would cost the player the video's time for nothing.
  SetDoubleView(false);
  if (const engine::ui::TouchArea* area = doubleCollider.get()) area->object().SetActive(false);
}

void RaceGameOverScreen::OnDoubleClick() { RewardVideoRequest::Ask(RewardAdId::RaceDoubleCoins); }

void RaceGameOverScreen::SetDoubleView(bool active) {
  if (engine::ui::TouchArea* area = doubleCollider.get()) area->setEnabled(active);
  if (engine::ui::TweenScale* pulse = doubleTs.get()) pulse->setEnabled(active);
}

void RaceGameOverScreen::UpdateDoubleCoinLabels() {
  if (engine::ui::Label* coins = coinLbl.get()) coins->setColor(coinLabelColor);
}
