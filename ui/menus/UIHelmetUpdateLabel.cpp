// Menus: the hover-board count label: the amount shown from the profile, and the count-up with
// its flash and floating "+1" when boards are added.
#include "ui/menus/UIHelmetUpdateLabel.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "ui/framework/ScrollingTextLabel.h"

namespace {

// Shows the profile's helmet amount, either at once or by counting up in steps of one.
// UpdateLabels runs on enable and on each powerup change and compares the profile with
// _lastAmountSet, the number now on the label. A rise starts the count-up routine, which reads the
// profile again at every step, so a further rise during the count needs no second routine.
int ProfileAmount() { return GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet); }

}  // namespace

void UIHelmetUpdateLabel::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Removing first keeps a single subscription even if enabling runs twice in a row.
  profile.onPowerupAmountChanged.Remove(this, &UIHelmetUpdateLabel::UpdateLabels);
  profile.onPowerupAmountChanged.Add(this, &UIHelmetUpdateLabel::UpdateLabels);
  // Marks that nothing has been shown yet, so the full amount appears at once instead of being
  // counted up from an old one.
  _lastAmountSet = -1;
  UpdateLabels();
  if (engine::ui::Sprite* blink = blinkSprite.get()) blink->object().SetActive(false);
}

void UIHelmetUpdateLabel::OnDisabled() {
  GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &UIHelmetUpdateLabel::UpdateLabels);
  // The routine stops with the object; a fresh enable counts from the profile again.
  _countUpCoroutineRunning = false;
}

void UIHelmetUpdateLabel::Show(int amount) {
  _lastAmountSet = amount;
  if (engine::ui::Label* label = amountLabel.get()) label->setText(std::to_string(amount));
}

void UIHelmetUpdateLabel::UpdateLabels() {
  const int amount = ProfileAmount();
  // With 3 on the label, a profile amount of 2 is written directly, while 5 makes the routine show
  // 4 and then 5.
  if (_lastAmountSet < 0 || _lastAmountSet >= amount) {
    Show(amount);
    return;
  }
  if (_countUpCoroutineRunning || !isActiveAndEnabled()) return;
  _countUpCoroutineRunning = true;
  StartRoutine(CountUpAndFlashCoroutine(), "CountUpAndFlash");
}

engine::Routine UIHelmetUpdateLabel::CountUpAndFlashCoroutine() {
  while (true) {
    const int amount = ProfileAmount();
    if (_lastAmountSet >= amount) {
      if (_lastAmountSet != amount) Show(amount);
      // Cleared before leaving, or later rises would never start a count again.
      _countUpCoroutineRunning = false;
      co_return;
    }
    Show(_lastAmountSet + 1);
    SpawnScrollingLabel();
    engine::ui::Sprite* blink = blinkSprite.get();
    if (blink) blink->object().SetActive(true);
    float factor = 0;
    while (factor < 1) {
      // At speed 4 the flash fades from opaque to clear in a quarter of a second.
      factor = std::min(1.0f, factor + kFlashSpeed * engine::Time::deltaTime());
      // The sprite is looked up again after each wait, since it may have gone in the meantime.
      if ((blink = blinkSprite.get())) blink->setColor({1, 1, 1, 1 - factor});
      if (factor < 1) co_yield nullptr;
    }
    if ((blink = blinkSprite.get())) blink->object().SetActive(false);
    co_yield engine::Wait::Seconds(kStepPause);
  }
}

void UIHelmetUpdateLabel::SpawnScrollingLabel() {
  if (scrollingLabelPrefab.empty()) return;
  engine::SceneObject* made = engine::Resources::Instantiate(scrollingLabelPrefab, &object());
  if (!made) return;
  ScrollingTextLabel* scrolling = made->GetComponentInChildren<ScrollingTextLabel>(true);
  if (!scrolling) {
    engine::Log::Error("No ScrollingTextLabel component on scrollingLabelPrefab", &object());
    // Without its scrolling component the instance would just stay under this object, so it is
    // removed.
    engine::Destroy(*made);
    return;
  }
  scrolling->StartScrolling("+1", SCROLL_TEXT_STARTOFFSET, SCROLL_TEXT_ENDOFFSET, 1.0f, 0.5f, true);
}
