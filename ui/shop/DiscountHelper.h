// Screens and popups: whether a shop discount runs. No discount is ever set up (its end time is
// the start of 1970), so the answer is always no; nothing asks yet.
#pragma once

#include "engine/DateTime.h"

class DiscountHelper {
 public:
  static bool IsAnyDiscountAvailable() {
    const engine::DateTime discountEnd(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    return discountEnd > engine::WallClock::UtcNow();
  }
};
