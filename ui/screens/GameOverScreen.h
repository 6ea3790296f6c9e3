// Screens and popups: the endless game-over screen ("EndlessGameoverUI"): total, best score, coins
// banked, profile saved. Digits, count-up, rating, celebration and doubling come later.
#pragma once

#include <cstdint>

#include "ui/framework/UIBaseScreen.h"

class GameOverScreen : public UIBaseScreen {
 public:
  void Show() override;
  void GainFocus() override {}
  void LooseFocus() override {}

  // Before the pending celebrations: the ranges the screen counts over.
  void SetupBeforeChest();
  // After them, once per game over: the run's coins go into the profile.
  void SetupAfterChest();

  std::int32_t collectedCoinsFrom = 0;
  std::int32_t collectedCoinsTo = 0;
  std::int32_t scoreFrom = 0;
  std::int32_t scoreTo = 0;
  bool hasBeenSetupAfterAGame = false;
  // The total last shown and whether it was a new best.
  std::int32_t total = 0;
  bool newHighScore = false;

  static constexpr std::int32_t kManyCoins = 1000;
};
