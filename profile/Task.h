// Profile, tables and progression: one task of a task set, or one achievement; its kind picks the
// template that says what it counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/RewardType.h"
#include "profile/TaskType.h"

struct Task {
  TaskType type = TaskType::EarnCoin;
  std::int32_t aim = 0;  // the amount to reach
  // Read for achievements only: a set's tasks pay through the set.
  RewardType rewardType = RewardType::Coin;
  std::int32_t rewardAmount = 0;
  std::string icon;  // the achievement list's sprite

  // Throws engine::RecordError on a malformed text.
  static Task Parse(std::string_view text);
  std::string ToJson() const;

  bool operator==(const Task&) const = default;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("aim", aim);
    v("rewardType", rewardType);
    v("rewardAmount", rewardAmount);
    v("icon", icon);
  }
};
