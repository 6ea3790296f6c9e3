// UI framework: the one-line banner views: each set-up shows the view, writes its text and
// slides it in.
#include "ui/framework/UISlideInViews.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace {
// Shows the view with `text` in `label` (when it has one) and slides it in.
void ShowText(UISlideIn& view, engine::ui::Label* label, const std::string& text) {
  // A view without its label still slides in, because the controller holds the slot until the view
  // hands it back. The text is only lent: the controller reuses the string once the set-up
  // returns, so no reference to it may be kept.
  if (label) label->setText(text);
  view.SlideIn(nullptr);
}
}  // namespace

void UISlideInTaskHelper::OnCreated() {
  engine::ui::Binder(object()).Get(line1, "line1");
  // A task's text is set in a run; its room is made now.
  if (engine::ui::Label* label = line1.get()) label->reserveText(96);
}

void UISlideInTaskHelper::SetupSlideInTask(const std::string& message) {
  // ShowText leaves activation to its caller, so this comes first here and in the other text
  // set-ups.
  Activate();
  ShowText(*this, line1.get(), message);
}

void UISlideInUnlock::OnCreated() { engine::ui::Binder(object()).Get(UnlockName, "UnlockName"); }

void UISlideInUnlock::SetupSlideInUnlock(const std::string& message) {
  Activate();
  ShowText(*this, UnlockName.get(), message);
}

void UISlideInErrorMessage::OnCreated() { engine::ui::Binder(object()).Get(messageLabel, "messageLabel"); }

void UISlideInErrorMessage::SetupErrorMessage(const std::string& message) {
  Activate();
  ShowText(*this, messageLabel.get(), message);
}

void UISlideInOfferPayoutHelper::OnCreated() {
  // A label that is already assigned is kept, and the search by name is skipped.
  if (_price) return;
  if (engine::SceneObject* part = object().FindChild("_price")) _price.reset(part->GetComponent<engine::ui::Label>());
  // A missing label is only logged: the offer banner still slides in, without its price written.
  if (!_price) engine::Log::Error("Price label is not set in the UISlideInOfferPayouHelper", &object());
}

void UISlideInOfferPayoutHelper::SetupSlideInOffer(const std::string& sum) {
  Activate();
  ShowText(*this, _price.get(), sum);
}

void UISlideInTopRunTip::OnCreated() { engine::ui::Binder(object()).Get(_tipLabel, "_tipLabel"); }

void UISlideInTopRunTip::SetupSlideTopRunTip(const std::string& tip) {
  Activate();
  ShowText(*this, _tipLabel.get(), tip);
}

void UISlideInLettersHelper::OnCreated() {
  engine::ui::Binder parts(object());
  parts.Get(_timerLabel, "_timerLabel");
  parts.Get(_slideInBackground, "_slideInBackground");
}

void UISlideInLettersHelper::SetupLetters() {
  // With either part missing the background keeps the width it has.
  if (!_timerLabel || !_slideInBackground) return;
  // The margin is added before the comparison: a timer 100 wide gives 122 and is raised to 155,
  // one 200 wide gives 222, and the two meet at 133.
  _slideInBackground->setWidth(
      std::max(_timerLabel->width() + NOTIFICATION_EDGE_MARGIN, static_cast<int>(MINIMUM_SLIDE_IN_WIDTH)));
}

void UISlideInRankHelper::OnCreated() {
  engine::ui::Binder parts(object());
  parts.Get(line2, "line2");
  parts.Get(romanNumber, "romanNumber");
  parts.Get(medal, "medal");
}

void UISlideInRankHelper::SetupRankSlideIn(int) {}
