// Track, obstacles and power-ups: double score's effect.
#include "world/powerups/DoubleScore.h"

#include "core/GameStats.h"
#include "profile/GameDataInfo.h"

namespace {
// Runs double score from Before, which registers the record and sets the flag, to After, which
// clears it. The loop only watches the record's time and never counts it down itself.
void ClearDoubleScore() {
  GameDataInfo& profile = GameDataInfo::Instance();
  if (profile.doubleScore()) profile.doubleScore(false);
}
}  // namespace

engine::Routine DoubleScore::Begain() {
  Before();
  const float startTime = Powerup->timeLeft;
  while (Powerup->timeLeft > 0 && stop == StopFlag::None) {
    // With 10 seconds at the start and 4 left this gives 0.4; the loop is entered only with time
    // above zero, so startTime is never zero here.
    ratio = Powerup->timeLeft / startTime;
    co_yield nullptr;
  }
  After();
}

void DoubleScore::Reset() { ClearDoubleScore(); }

void DoubleScore::Before() {
  GameStats& stats = GameStats::Instance();
  stats.pickedUpPowerups = stats.pickedUpPowerups + 1;
  isPause = false;
  stop = StopFlag::None;
  Powerup = stats.RegisterPowerup(PropType::doubleMultiplier);
  GameDataInfo::Instance().doubleScore(true);
}

void DoubleScore::After() {
  ClearDoubleScore();
  // Stopped with time left, double score ends silently.
  if (Powerup && Powerup->timeLeft <= 0) PlaySound(powerDownSound);
}
