// Profile, tables and progression: the chest screens' opening of the grade they show, and the
// payout of what the opening drew.
#pragma once

#include <cstdint>
#include <optional>

#include "profile/Chest.h"

class ChestScreenManager {
 public:
  // The grade whose opening the chest popup shows; the chest screens set it before it opens.
  static inline Chest::Type chestTypeOfOpened = Chest::Type::Sliver;

  // One opening of chestTypeOfOpened (Chest::Roll); none with a warning for another value.
  static std::optional<Chest::PrizeEntry> OpenChest();
  // Pays every item of a drawn outcome, each with an amount drawn from its min to its max.
  static void PayPrize(const Chest::PrizeEntry& prize);
  // An item's amount: uniform from min to max, both included (a reversed range is read the right
  // way round); never below 0.
  static std::int32_t DrawAmount(const Chest::Entry& entry);
};
