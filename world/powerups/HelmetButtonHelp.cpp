// Track, obstacles and power-ups: the hover-board button of the heads-up display.
#include "world/powerups/HelmetButtonHelp.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/ui/Label.h"
#include "profile/GameDataInfo.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"

namespace {
// The cool-down reports fall towards 0 without reaching it.
constexpr float kCoolDownOver = 0.001f;

int BoardUses() { return GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet); }
}  // namespace

void HelmetButtonHelp::OnCreated() {
  helmet.reset(Helmet::Instance());
  state = State::None;
}

// Each listener is removed before it is added, so enabling the button again leaves one
// subscription per event rather than a second one that would handle every notice twice. The direct
// UpdateLabels call catches up with any change in the number of uses made while the button was
// disabled, since OnDisabled drops that listener.
void HelmetButtonHelp::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.onPowerupAmountChanged.Remove(this, &HelmetButtonHelp::UpdateLabels);
  profile.onPowerupAmountChanged.Add(this, &HelmetButtonHelp::UpdateLabels);
  UpdateLabels();
  if (Helmet* board = helmet.get()) {
    board->OnEndHelmet.Remove(this, &HelmetButtonHelp::OnEndHelmet);
    board->OnEndHelmet.Add(this, &HelmetButtonHelp::OnEndHelmet);
    board->OnStartHelmet.Remove(this, &HelmetButtonHelp::OnStartHelmet);
    board->OnStartHelmet.Add(this, &HelmetButtonHelp::OnStartHelmet);
  }
  GameStats& stats = GameStats::Instance();
  stats.OnHelmetInCooling.Remove(this, &HelmetButtonHelp::OnHelmetInCooling);
  stats.OnHelmetInCooling.Add(this, &HelmetButtonHelp::OnHelmetInCooling);
}

void HelmetButtonHelp::OnDisabled() {
  GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &HelmetButtonHelp::UpdateLabels);
  if (Helmet* board = helmet.get()) {
    board->OnEndHelmet.Remove(this, &HelmetButtonHelp::OnEndHelmet);
    board->OnStartHelmet.Remove(this, &HelmetButtonHelp::OnStartHelmet);
  }
  GameStats::Instance().OnHelmetInCooling.Remove(this, &HelmetButtonHelp::OnHelmetInCooling);
}

void HelmetButtonHelp::Show() {
  const int uses = BoardUses();
  // A negative count hides the button just as an unfinished tutorial does. A count of 0 activates
  // the object but returns before the slide and the state change, so the button stays wherever its
  // slide last left it.
  if (GameDataInfo::Instance().tutorialCompleted() && uses >= 0) {
    object().SetActive(true);
    isActive = true;
    if (uses < 1) return;
    slideIn.AnimatingIN();
    SetState(State::Normal);
    return;
  }
  object().SetActive(false);
  isActive = false;
}

void HelmetButtonHelp::UpdateLabels() {
  const int uses = BoardUses();
  if (engine::ui::Label* label = amountLbl.get()) label->SetNumber(uses);
  // Only an exact 0 slides the button out. Repeated calls at 0 do no harm, because AnimatingOUT
  // acts only on a button that is on screen or on its way in.
  if (uses == 0) slideIn.AnimatingOUT();
}

void HelmetButtonHelp::OnHelmetInCooling(float rate) {
  coldDownSprite.fillAmount = rate;
  // The threshold ends the cool-down in place of a test for 0. A rate of 0.4 only sets the fill to
  // 0.4; a rate of 0.0005 also moves to Normal, which hides the fill sprite.
  if (rate <= kCoolDownOver) SetState(State::Normal);
}

void HelmetButtonHelp::SetState(State next) {
  // Repeating the current state must change nothing: entering ColdDown or Using again would put
  // the fill back to 1.
  if (next == state) return;
  switch (next) {
    case State::ColdDown:
      coldDownSprite.enabled = true;
      coldDownSprite.fillAmount = 1;
      tr.enabled = false;
      break;
    case State::Using:
      coldDownSprite.enabled = true;
      coldDownSprite.fillAmount = 1;
      tr.enabled = true;
      tr.PlayForward();
      break;
    case State::Normal:
      coldDownSprite.enabled = false;
      tr.enabled = false;
      break;
    case State::None: break;
  }
  state = next;
}

void HelmetButtonHelp::OnClick() {
  Game* game = Game::Instance();
  if (!game || game->IsInRaceGame() || !game->IsInRunningMode() || game->IsDead() || BoardUses() < 1) return;
  CharacterAttachmentCollection* attachments = game->Attachment();
  Helmet* board = attachments ? attachments->Helmet() : nullptr;
  if (!board || attachments->IsActive(*board)) return;
  // The button's own state is not touched here; it moves to Using when the board raises
  // OnStartHelmet.
  attachments->Add(*board);
}
