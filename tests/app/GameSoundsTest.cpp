// Runner tests: the game's sounds in the real game: music in the menu from launch, the start
// jingle, the runner's lane changes and stumbles, the jet pack's sounds and loop with the music
// at half, and a run left mid-flight that leaves no loop in the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/PlayedGame.h"
#include "app/SoundLog.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "engine/Audio.h"
#include "presentation/IngameLoop.h"
#include "presentation/SoundManager.h"
#include "ui/framework/UIScreenController.h"

namespace {

using autoplaytest::Played;

std::int64_t Plays(std::string_view name) {
  for (const SoundCount& count : PlayedSounds())
    if (count.name == name) return count.plays;
  return 0;
}

IngameLoop& Music() { return *SoundManager::Instance()->ingame; }
FlybackLoop& JetPackLoop() { return *SoundManager::Instance()->flyback; }
bool InMenu() {
  return Game::Instance()->IsInTopMenu.Value() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
}

// A returning player's run: two seconds in the menu, then lane changes left and right.
autoplaytest::Setup LaneChangesThenPauseAndHome() {
  autoplaytest::Setup setup;
  setup.script =
      "0 wait-screen FrontUI\n"
      "+2 start\n"
      "+2 swipe left\n"
      "+0.6 swipe right\n"
      "+3 press PauseButton\n"
      "+1 press Home\n";
  return setup;
}

TEST(GameSoundsTest, TheRunnersEventsSoundAndARunLeftMidFlightLeavesNoLoopInTheMenu) {
  Played play(LaneChangesThenPauseAndHome());
  ASSERT_TRUE(play.booted()) << play.session().failure();

  // The first menu after launch hears the music, unfiltered at the run volume.
  IngameLoop& music = Music();
  EXPECT_TRUE(music.backgroundMusic->isPlaying());
  EXPECT_EQ(music.backgroundMusic->clip()->name(), "MusicEndless");
  EXPECT_FALSE(music.filtered());
  EXPECT_FLOAT_EQ(music.backgroundMusic->volume(), music.ingameMusicVolume);
  EXPECT_EQ(engine::AudioListener::volume(), 1);

  ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 60 * 10))
      << play.session().failure();
  EXPECT_EQ(Plays("StartEndless"), 1);
  ASSERT_TRUE(play.StepUntil([] { return Plays("DodgeRight") > 0; }, 60 * 5)) << play.session().failure();
  EXPECT_EQ(Plays("DodgeLeft"), 1);
  EXPECT_EQ(Plays("DodgeRight"), 1);

  // Each kind of stumble has its own sound, whatever the direction of the hit.
  Character& runner = Played::Runner();
  const struct {
    BasePlayer::StumbleType type;
    BasePlayer::StumbleHorizontalHit side;
    const char* sound;
  } stumbles[] = {
      {BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center, "Stumble"},
      {BasePlayer::StumbleType::Bush, BasePlayer::StumbleHorizontalHit::Left, "StumbleBush"},
      {BasePlayer::StumbleType::Side, BasePlayer::StumbleHorizontalHit::Right, "StumbleSide"},
  };
  for (const auto& stumble : stumbles) {
    runner.NotifyOnStumble(stumble.type, stumble.side, BasePlayer::StumbleVerticalHit::Middle, "Obstacle");
    EXPECT_EQ(Plays(stumble.sound), 1) << stumble.sound;
  }

  // A jet pack from a pickup: its power-up sound and loop, and the music at half its level.
  const float runVolume = music.ingameMusicVolume;
  Game::Instance()->StartFlypack();
  play.StepFor(2);
  EXPECT_EQ(Plays("Powerup"), 1);
  EXPECT_TRUE(JetPackLoop().flypackSource->isPlaying());
  EXPECT_FLOAT_EQ(music.ingameMusicVolume, runVolume / 2);
  // A second flight started mid-flight halves nothing further.
  Game::Instance()->StartFlypack();
  play.StepFor(2);
  EXPECT_EQ(Plays("Powerup"), 2);
  EXPECT_FLOAT_EQ(music.ingameMusicVolume, runVolume / 2);
  ASSERT_TRUE(Game::Instance()->IsInFlypackMode());

  // The pause screen's way home, mid-flight: no jet-pack stop comes.
  ASSERT_TRUE(play.StepUntil(InMenu, 60 * 8)) << play.session().failure();
  EXPECT_FALSE(JetPackLoop().flypackSource->isPlaying());
  EXPECT_FALSE(JetPackLoop().musicHalved());
  EXPECT_FLOAT_EQ(music.ingameMusicVolume, runVolume);
  EXPECT_TRUE(music.filtered());
  EXPECT_TRUE(music.backgroundMusic->isPlaying());
  // Once the flight's ducks have run out, the menu hears the music at its level (the ducks end
  // at the run volume, the same as the menu's by default), the loop still silent.
  play.StepFor(60 * 6);
  EXPECT_FLOAT_EQ(music.backgroundMusic->volume(), music.menuMusicVolume);
  EXPECT_FALSE(JetPackLoop().flypackSource->isPlaying());
  EXPECT_FLOAT_EQ(music.ingameMusicVolume, runVolume);
}

TEST(GameSoundsTest, AHeadstartSoundsOnceAndItsFlightBringsNoPowerUpSound) {
  autoplaytest::Setup setup;
  setup.script = "0 wait-screen FrontUI\n+0.5 start\n";
  Played play(setup);
  ASSERT_TRUE(play.booted()) << play.session().failure();
  ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 60 * 10))
      << play.session().failure();
  EndlessManager::Instance()->Megaheadstart();
  play.StepFor(2);
  EXPECT_EQ(Plays("TurboHeadstart"), 1);
  EXPECT_EQ(Plays("Powerup"), 0);
  EXPECT_TRUE(JetPackLoop().flypackSource->isPlaying());
  // The flight ends by itself: the loop stops, then the power-down sounds.
  ASSERT_TRUE(play.StepUntil([] { return Plays("Powerdown") > 0; }, 60 * 40)) << play.session().failure();
  EXPECT_FALSE(JetPackLoop().flypackSource->isPlaying());
  EXPECT_FALSE(JetPackLoop().musicHalved());
}

}  // namespace
