// Screens and popups: one day's cell of the daily login popup: past days of the streak ticked,
// today's highlighted with its collect mark, later days waiting.
#pragma once

#include <optional>

#include "engine/Handle.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/DailyLandingAwards.h"

class DailyLandingHelp : public engine::Component {
 public:
  // The cell of day `dayId` (1 for the first) takes that day's award, when the list has one.
  void Init(int dayId);
  void Refresh();

  // The streak's days already behind today: the profile's count less today's own collection,
  // clamped to the award list. Today's cell is this plus one.
  static int DaysBehindToday();

  int dayIndex = 0;
  engine::Handle<engine::ui::Label> dayLbl;
  engine::Handle<engine::ui::Label> rewardLbl;
  engine::Handle<engine::ui::Sprite> checkMskSpr;
  engine::Handle<engine::ui::Sprite> backgroundInactive;
  engine::Handle<engine::ui::Sprite> rewardIconSpr;
  engine::Handle<engine::ui::Sprite> getIconSpr;
  engine::Handle<engine::ui::TouchArea> getCollider;
  std::optional<DailyLandingAward> award;
};
