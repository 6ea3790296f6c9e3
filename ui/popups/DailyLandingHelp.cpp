// Screens and popups: a daily login cell's looks for its place in the streak.
#include "ui/popups/DailyLandingHelp.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIPosScalesAndAtlas.h"

namespace {

// Ties a cell to one day's award, then redraws it from the profile's streak at every refresh. Init
// stores the day number that Refresh compares with DaysBehindToday, so it has to run first. Each
// widget handle is tested before use, so a cell still works with some parts unset.
template <class W>
void SetShown(const engine::Handle<W>& part, bool shown) {
  if (W* w = part.get()) w->object().SetActive(shown);
}

}  // namespace

void DailyLandingHelp::Init(int dayId) {
  dayIndex = dayId;
  award.reset();
  if (const DailyLandingAward* found = DailyLandingAwards::GetDailyLandingAwardByID(dayId)) award = *found;
  // A chest award, or a day without one, leaves the label's text as it was.
  if (award && award->type != DailyLandingAward::DailyLandingRewardType::Chest)
    if (engine::ui::Label* label = rewardLbl.get()) label->setText(engine::ToText(award->Amount));
}

int DailyLandingHelp::DaysBehindToday() {
  bool isToday = false;
  // A streak of 3 that includes today gives 2 days behind, so day 3 is today's cell; without
  // today's collection it gives 3, and day 4 is.
  const int streak = GameDataInfo::Instance().GetDailyLandingDaysInRow(isToday);
  const int days = static_cast<int>(DailyLandingAwards::awards.size());
  // Clamped after today's own collection is taken off: a streak longer than the list shows every
  // day ticked and none as today, before and after the day's collection alike.
  return std::clamp(isToday ? streak - 1 : streak, 0, days);
}

void DailyLandingHelp::Refresh() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int n = DaysBehindToday();
  const UIPosScalesAndAtlas& constants = UIPosScalesAndAtlas::InstanceOrDefaults();
  const bool today = dayIndex == n + 1;
  if (today) {
    const bool collected = profile.dailyLandingPayedOut();
    if (engine::ui::Label* label = dayLbl.get()) {
      label->setText("Today");
      label->setColor(constants.dayLblActive);
    }
    if (engine::ui::Label* label = rewardLbl.get()) label->setColor(constants.rewardLblActive);
    SetShown(checkMskSpr, collected);
    SetShown(backgroundInactive, false);
    if (engine::ui::Sprite* mark = getIconSpr.get()) mark->setSpriteName(engine::Format(constants.btnSpriteFormat, 3));
    // Stays on after collection too: DailyLandingPopup::TapsToday reads this flag to let the tap
    // through.
    if (engine::ui::TouchArea* area = getCollider.get()) area->setEnabled(true);
    SetShown(getIconSpr, !collected);
    return;
  }
  // Resets whatever the branch above sets, so a cell that was today's loses its highlight.
  if (engine::ui::Label* label = dayLbl.get()) {
    label->setText("Day " + engine::ToText(dayIndex));
    label->setColor(constants.dayLblInactive);
  }
  if (engine::ui::Label* label = rewardLbl.get()) label->setColor(constants.rewardLblInactive);
  SetShown(backgroundInactive, true);
  if (engine::ui::Sprite* mark = getIconSpr.get()) mark->setSpriteName(engine::Format(constants.btnSpriteFormat, 1));
  if (engine::ui::TouchArea* area = getCollider.get()) area->setEnabled(false);
  // With n = 2, day 2 is past (1 < 2) and day 4 is not (3 < 2 fails).
  const bool past = dayIndex - 1 < n;
  SetShown(checkMskSpr, past);
  SetShown(getIconSpr, !past);
}
