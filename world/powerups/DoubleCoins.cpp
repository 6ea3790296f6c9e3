// Track, obstacles and power-ups: double coins' effect.
#include "world/powerups/DoubleCoins.h"

#include "core/GameStats.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"

// Counts its own copy of the time, and only in the frames the collection steps it: it stands still
// whenever the game has no runner state, while the run statistics' record goes on by its own rules.
engine::Routine DoubleCoins::Begain() {
  GameStats& stats = GameStats::Instance();
  stats.pickedUpPowerups = stats.pickedUpPowerups + 1;
  GameDataInfo::Instance().DoubleCoins(true);
  float timeLeft = stats.RegisterPowerup(PropType::doubleCoins)->timeLeft;
  isPause = false;
  stop = StopFlag::None;
  while (timeLeft > 0 && stop == StopFlag::None) {
    timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  GameDataInfo::Instance().DoubleCoins(false);
  PlaySound(powerdown);
}
