// Run core: the save-me price of the current run (1, 2, 4 keys ...), the profile's switch for the
// offer, and the ends of a key purchase started from the run.
#pragma once

class SaveMeManager {
 public:
  static int GetNumberOfKeysToSaveMe();
  // 0 or less becomes 1; any other price doubles.
  static void IncrementNumberOfUsedKeys();
  static void ResetSaveMeForNewRun();
  static bool IsSaveMePopupEnabled();

  // A key purchase from the run ended well: the price is taken and the runner revived. Nothing
  // starts such a purchase yet.
  static void SendReviveIfPurchaseSucceeded();
  static void SkipReviveIfPurchaseFailed();

  // The key price of the next save-me in this run.
  static inline int _numberOfUsedKeysInCurrentRun = 1;
  // A key purchase was started from the save-me popup.
  static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
  // A key purchase from the run is in progress: the speed ramp and the run clock stand still.
  static inline bool IS_PURCHASE_RUNNING_INGAME = false;
};
