// UI framework: the menu badges, computed from the profile. Only the badge kinds stand here so far;
// the profile announces a changed badge through GameDataInfo::onNotificationDataChanged.
#pragma once

#include <cstdint>

class NotificationsObserver {
 public:
  enum class NotificationType : std::int32_t {
    AchiementFinished = 0,
    DialyLandingReward = 1,
    TopRunUp = 2,
    CharacterCanUnlock = 3,
    None = 4,
  };
};
