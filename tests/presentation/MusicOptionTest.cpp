// Presentation tests: the music option: stored as one or zero beside the sound option, read at
// start-up, and applied to the background music at once and through every volume change.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "presentation/IngameLoop.h"
#include "presentation/Settings.h"
#include "presentation/SoundButton.h"
#include "presentation/SoundManager.h"
#include "support/RuntimeFixture.h"

namespace {

class MusicOptionTest : public testsupport::RuntimeTest {
 protected:
  void Build() {
    rt().world.BeginBatch();
    BuildSoundManager(scene);
    rt().world.EndBatch();
    ASSERT_TRUE(scene.sound && scene.sound->ingame);
    music = scene.sound->ingame.get();
  }
  float Volume() const { return music->backgroundMusic->volume(); }

  GameScene scene;
  IngameLoop* music = nullptr;
};

TEST_F(MusicOptionTest, MusicSwitchedOffIsSilentFromTheStartAndComesBackAtItsLevel) {
  engine::Preferences::SetInt("Option_Music", 0);
  ASSERT_NO_FATAL_FAILURE(Build());
  EXPECT_FALSE(Settings::optionMusic());
  EXPECT_TRUE(Settings::optionSound());
  EXPECT_EQ(Volume(), 0.0f);
  // A run's start or a duck's end sets the level again: it stays silent.
  music->Play();
  EXPECT_EQ(Volume(), 0.0f);
  Settings::setOptionMusic(true);
  EXPECT_EQ(engine::Preferences::GetInt("Option_Music", -1), 1);
  EXPECT_FLOAT_EQ(Volume(), music->ingameMusicVolume);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f) << "the music option leaves the listener alone";
}

TEST_F(MusicOptionTest, TheMusicSwitchTurnsTheMusicOptionOnly) {
  ASSERT_NO_FATAL_FAILURE(Build());
  engine::SceneObject& holder = engine::SceneObject::Create("MusicSwitch");
  engine::SceneObject& on = engine::SceneObject::Create("on", &holder);
  engine::SceneObject& off = engine::SceneObject::Create("off", &holder);
  rt().world.BeginBatch();
  SoundButton& button = holder.AddComponent<SoundButton>();
  button.option = SoundButton::Option::Music;
  button.on.reset(&on);
  button.off.reset(&off);
  rt().world.EndBatch();
  EXPECT_TRUE(on.activeSelf());
  button.ClickOFF();
  EXPECT_FALSE(Settings::optionMusic());
  EXPECT_TRUE(Settings::optionSound());
  EXPECT_EQ(Volume(), 0.0f);
  EXPECT_TRUE(off.activeSelf());
  EXPECT_FALSE(on.activeSelf());
  button.ClickON();
  EXPECT_TRUE(Settings::optionMusic());
  EXPECT_GT(Volume(), 0.0f);
}

}  // namespace
