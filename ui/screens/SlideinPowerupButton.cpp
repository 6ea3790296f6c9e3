// Screens and popups: a consumable offer's button: the press handed to its stack, the plate tint
// under the finger, the amount label and the slides in and out.
#include "ui/screens/SlideinPowerupButton.h"

#include <string>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Events.h"
#include "engine/ui/Spring.h"
#include "profile/GameDataInfo.h"
#include "ui/screens/SlideinPowerupHelper.h"

namespace {
// Drives one consumable button for the helper passed in at initialization, which receives clicks
// by the button's index. InitSlideinButton comes first and parks the button hidden and
// untouchable; Show and Hide then pair the touch switch with a move between the given positions. A
// press tints the plate at once and a release fades it back, through one named routine that any
// new colour change stops.
constexpr const char* kFade = "FadeToRest";
// The slides' pull, as the stack's springs give it.
constexpr float kSpringStrength = 10;

// Without a game this counts as not paused, so the tint still answers the finger.
bool GamePaused() {
  const Game* game = Game::Instance();
  return game && game->isPaused();
}
}  // namespace

void SlideinPowerupButton::Send() {
  if (Game* game = Game::Instance()) game->wasButtonClicked = true;
  // InitSlideinButton fills in the helper and the index, so a click before it has nowhere to go.
  if (!hasInit) {
    engine::Log::Error(object().name() + " was used without being initialized", &object());
    return;
  }
  if (SlideinPowerupHelper* helper = _helper.get()) helper->SlideinPowerupClicked(index);
}

void SlideinPowerupButton::OnPress(bool isPressed) {
  UIButtonSender::OnPress(isPressed);
  if (isPressed)
    OnPressButton();
  else
    OnReleaseButton();
}

void SlideinPowerupButton::OnPressButton() {
  if (!GamePaused()) SetPowerupColor(false);
}

void SlideinPowerupButton::OnReleaseButton() {
  if (!GamePaused()) SetPowerupColor(true);
}

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper& helper, int buttonIndex, PropType type,
                                             const engine::Vector3& hiddenPosition) {
  // A second call changes nothing: the first helper, index, type and position stay.
  if (hasInit) return;
  hasInit = true;
  _helper.reset(&helper);
  index = buttonIndex;
  propType = type;
  transform().setLocalPosition(hiddenPosition);
  // Reads the amount by propType, so it has to come after the type is stored.
  UpdateAmount();
  SetTouchable(false);
}

void SlideinPowerupButton::Show(const engine::Vector3& hidden, const engine::Vector3& shown) {
  SetTouchable(true);
  ResetPowerupButtonColor();
  // Starting from the hidden place gives the full slide even when an earlier slide out was cut
  // short.
  transform().setLocalPosition(hidden);
  engine::ui::SpringPosition::Begin(object(), shown, kSpringStrength);
}

void SlideinPowerupButton::Hide(bool instant, const engine::Vector3& hidden) {
  // Touch goes off before the slide starts, so a button on its way out takes no new press.
  SetTouchable(false);
  if (!instant) {
    engine::ui::SpringPosition::Begin(object(), hidden, kSpringStrength);
    return;
  }
  // A slide under way would carry the button back out of its hiding place.
  if (engine::ui::SpringPosition* spring = GetComponent<engine::ui::SpringPosition>()) spring->setEnabled(false);
  transform().setLocalPosition(hidden);
}

void SlideinPowerupButton::UpdateAmount() {
  if (engine::ui::Label* amount = _amount.get()) amount->SetNumber(GameDataInfo::Instance().GetUpgradeAmount(propType));
}

void SlideinPowerupButton::ResetPowerupButtonColor() {
  // A fade still running would paint over this colour on its next frame.
  StopRoutine(kFade);
  SetPlate(INACTIVE_BUTTON_BACKGROUND_COLOR.ToColor());
}

// False is the press and tints at once; true is the release and brings the plate back to rest.
void SlideinPowerupButton::SetPowerupColor(bool animateIn) {
  StopRoutine(kFade);
  if (!animateIn)
    SetPlate(ACTIVE_BUTTON_BACKGROUND_COLOR.ToColor());
  else if (object().activeInHierarchy())
    StartRoutine(FadeToRest(), kFade);
  else
    // A release that reaches a hidden button has no frames to fade in.
    SetPlate(INACTIVE_BUTTON_BACKGROUND_COLOR.ToColor());
}

bool SlideinPowerupButton::IsTouchable() const {
  const engine::ui::TouchArea* touch = Touch();
  return touch && touch->enabled();
}

// A button switched off in mid-press or mid-fade would otherwise come back still tinted.
void SlideinPowerupButton::OnDisabled() { ResetPowerupButtonColor(); }

engine::Routine SlideinPowerupButton::FadeToRest() {
  const engine::Color from = ACTIVE_BUTTON_BACKGROUND_COLOR.ToColor();
  const engine::Color to = INACTIVE_BUTTON_BACKGROUND_COLOR.ToColor();
  for (float factor = 0; factor < 1;) {
    // Twice the frame time makes the fade last about half a second: frames of 0.05 s add 0.1 each,
    // so about ten steps. Raising the factor before drawing lets the last step reach the rest
    // colour.
    factor += 2 * engine::Time::deltaTime();
    SetPlate(engine::Color::Lerp(from, to, factor));
    co_yield nullptr;
  }
}

engine::ui::TouchArea* SlideinPowerupButton::Touch() const { return GetComponent<engine::ui::TouchArea>(); }

void SlideinPowerupButton::SetTouchable(bool touchable) {
  // Without a touch area this does nothing, and IsTouchable then answers false.
  if (engine::ui::TouchArea* touch = Touch()) touch->setEnabled(touchable);
}

void SlideinPowerupButton::SetPlate(const engine::Color& colour) {
  if (engine::ui::Sprite* plate = _background.get()) plate->setColor(colour);
}
