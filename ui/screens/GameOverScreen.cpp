// Screens and popups: the game-over screen's showing, best score and banking.
#include "ui/screens/GameOverScreen.h"

#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

void GameOverScreen::Show() {
  UIBaseScreen::Show();
  const GameStats& stats = GameStats::Instance();
  GameDataInfo& profile = GameDataInfo::Instance();
  const std::int32_t coins = stats.coins;
  total = GameStats::RunTotal(stats.score, coins);
  const std::int32_t previousBest = profile.highestScore();
  newHighScore = total > previousBest;
  if (newHighScore) {
    profile.highestScore(total);
    ProfileLink::PlayerDidThis(TaskTarget::BeatOwnHighscore, 1, -1);
  }
  if (coins >= kManyCoins) profile.coinAbove1000Count(SaturatingAdd(profile.coinAbove1000Count(), 1));
}

void GameOverScreen::SetupBeforeChest() {
  const GameStats& stats = GameStats::Instance();
  hasBeenSetupAfterAGame = true;
  collectedCoinsFrom = 0;
  collectedCoinsTo = stats.coins;
  scoreFrom = stats.score;
  scoreTo = GameStats::RunTotal(stats.score, stats.coins);
}

void GameOverScreen::SetupAfterChest() {
  if (!hasBeenSetupAfterAGame) return;
  hasBeenSetupAfterAGame = false;
  GameDataInfo& profile = GameDataInfo::Instance();
  const std::int32_t coins = collectedCoinsTo;
  profile.coinsCollectByRun(SaturatingAdd(profile.coinsCollectByRun(), coins));
  profile.amountOfCoins(SaturatingAdd(profile.amountOfCoins(), coins));
  ProfileLink::PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, coins, -1);
}
