// Screens and popups: the free-gems video and its cool-down label.
#include "ui/shop/RestorePurchaseHelper.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "profile/WatchFreeViewSystem.h"
#include "ui/framework/RewardVideoRequest.h"

namespace {
// The label changes once a second, so the text is only built when the shown second changes.
std::int64_t SecondsLeft(WatchFreeViewSystem& coolDowns) {
  if (coolDowns.IsCoolingDownOver(RestorePurchaseHelper::kSlot)) return -1;
  const engine::TimeSpan left =
      coolDowns.NextFreeDTimes[RestorePurchaseHelper::kSlot] - engine::WallClock::UtcNow();
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(left.TotalSeconds()));
}
}  // namespace

void RestorePurchaseHelper::OnEnabled() {
  _shownSeconds = -2;
  RefreshLabel();
}

void RestorePurchaseHelper::OnFrame() { RefreshLabel(); }

void RestorePurchaseHelper::RefreshLabel() {
  WatchFreeViewSystem& coolDowns = WatchFreeViewSystem::Instance();
  const std::int64_t seconds = SecondsLeft(coolDowns);
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  engine::ui::Label* label = FreeDelayTime.get();
  if (!label) return;
  if (seconds < 0)
    label->setText("");
  else
    label->setText("CD " + coolDowns.GetCoolingDownTime(kSlot));
}

void RestorePurchaseHelper::OnClick() {
  if (!WatchFreeViewSystem::Instance().IsCoolingDownOver(kSlot)) return;
  RewardVideoRequest::Ask(RewardAdId::FreeGemsTimed);
}
