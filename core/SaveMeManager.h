// Run core: the save-me price and the in-run key-purchase flags. The price ladder and the
// popup's flag come with the revive issue.
#pragma once

class SaveMeManager {
 public:
  // A key purchase started from the save-me popup is running.
  static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
  static inline bool IS_PURCHASE_RUNNING_INGAME = false;
};
