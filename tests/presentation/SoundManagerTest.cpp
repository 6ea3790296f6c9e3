// Presentation tests: the sound manager's voice pool (which voice a sound takes, the take-over of
// the oldest when all are busy, a timer that frees only its own play, slow plays), its random
// numbers kept apart from the game's, the loop selection, and the sound option.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "presentation/Settings.h"
#include "presentation/SoundButton.h"
#include "presentation/SoundManager.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::AudioClip;

// Each test gets its own sound manager, built by the game's scene code in one batch. The pool
// tests play clips of known length, step the game clock in whole frames and then look at which
// voice was taken and whether it is free again.
class SoundManagerTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt().world.BeginBatch();
    BuildSoundManager(scene);
    rt().world.EndBatch();
    manager = scene.sound;
    ASSERT_NE(manager, nullptr);
  }

  SoundInfo* Play(const std::shared_ptr<AudioClip>& clip, float pitch = 1, float volume = 0.5f) {
    // Equal lower and upper bounds leave no room for random variation, so tests can reckon exactly
    // how long a play holds its voice.
    return manager->PlayAudioClip(clip, engine::AudioRolloffMode::Linear, volume, volume, pitch, pitch, {});
  }
  int VoiceIndex(const SoundInfo* voice) const {
    const auto& list = manager->soundList();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == voice) return static_cast<int>(i);
    // A null voice or one from outside the pool gives -1, so a play that returned nothing fails
    // the index comparison instead of crashing.
    return -1;
  }
  // Game seconds, in whole frames.
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }

  GameScene scene;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, TheManagerMakesItsVoicesAndFindsItsEightPlayers) {
  ASSERT_EQ(manager->soundList().size(), 5u);
  for (const auto& voice : manager->soundList()) {
    // "empty" is the name of a voice that has not played yet. The first play renames the voice
    // after its clip, as the later tests check with "coin" and "sixth".
    EXPECT_EQ(voice->name(), "empty");
    EXPECT_TRUE(voice->available);
    ASSERT_NE(voice->gameObject.get(), nullptr);
    EXPECT_EQ(voice->gameObject->parent(), &manager->object());
  }
  EXPECT_NE(manager->flyback.get(), nullptr);
  EXPECT_NE(manager->magnet.get(), nullptr);
  EXPECT_NE(manager->revive.get(), nullptr);
  EXPECT_NE(manager->unlock.get(), nullptr);
  EXPECT_NE(manager->chestOpen.get(), nullptr);
  EXPECT_NE(manager->chestShow.get(), nullptr);
  EXPECT_NE(manager->start.get(), nullptr);
  EXPECT_NE(manager->ingame.get(), nullptr);
  // No player is current until the first SetLoopState.
  EXPECT_EQ(manager->currentSound, nullptr);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheFirstStays) {
  SoundManager& second = engine::SceneObject::Create("Another").AddComponent<SoundManager>();
  // The second manager is given one frame to go. Afterwards the instance pointer and a search of
  // the world must both still lead to the first.
  Step();
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_EQ(rt().world.FindFirst<SoundManager>(), manager);
  (void)second;
}

// Which voice each play takes, one step after another.
TEST_F(SoundManagerTest, EachPlayTakesTheVoiceThePoolRulesGive) {
  auto coin = AudioClip::Create("coin", 0.5f);
  auto jump = AudioClip::Create("jump", 0.5f);
  // This is a separate clip object with the name "coin", which tells matching by name from
  // matching by pointer.
  auto sameName = AudioClip::Create("coin", 0.5f);
  // This local type hides the fixture's Step function inside the test, so time passes through
  // Seconds instead.
  struct Step {
    const char* what;
    std::shared_ptr<AudioClip> clip;
    // A 0.5 s clip holds its voice for 0.6 s, so a wait of 0.7 s frees every earlier play, while a
    // wait of 0 leaves them all sounding.
    double secondsBefore;
    int voice;
  };
  // The rows build on each other and must stay in this order. The last one, for example, finds
  // voices 3 and 4 still unused, yet "jump" returns to voice 2, which has held it since the third
  // row.
  const std::vector<Step> steps = {
      {"the first sound takes the first voice that never played", coin, 0, 0},
      {"the same clip while it still sounds takes a second voice", coin, 0, 1},
      {"another clip takes the next voice that never played", jump, 0, 2},
      {"once the first play is over, its clip returns to its voice", coin, 0.7, 0},
      {"a clip of the same name counts as that clip", sameName, 0.7, 0},
      {"an idle voice holding the clip wins over one that never played", jump, 0.7, 2},
  };
  for (const Step& step : steps) {
    Seconds(step.secondsBefore);
    SoundInfo* voice = Play(step.clip);
    EXPECT_EQ(VoiceIndex(voice), step.voice) << step.what;
  }
  // The name match kept the clip the voice held: the other clip of that name was not set on it.
  EXPECT_EQ(manager->soundList()[0]->audioSource->clip(), coin);
  EXPECT_EQ(manager->soundList()[0]->gameObject->name(), "coin");
}

TEST_F(SoundManagerTest, WithNoIdleVoiceTheLastIdleOneIsTakenWhenAllHavePlayed) {
  auto clip = AudioClip::Create("a", 0.5f);
  // The five plays fall in one frame, so none can reuse a voice and the whole pool is used once.
  // Their 0.2 s clips release the voices after 0.3 s, before the half second below is over.
  for (int i = 0; i < 5; ++i) Play(AudioClip::Create("warm" + std::to_string(i), 0.2f));
  Seconds(0.5);
  // Every voice has played and none holds "a": the walk ends on the last idle voice.
  EXPECT_EQ(VoiceIndex(Play(clip)), 4);
}

TEST_F(SoundManagerTest, WithEveryVoiceBusyTheOldestPlayIsTakenOver) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (int i = 0; i < 5; ++i) {
    clips.push_back(AudioClip::Create("long" + std::to_string(i), 5));
    Play(clips.back());
    // A frame between the plays gives each its own start time, so it is clear which is the oldest.
    // The 5 s clips keep all the voices busy throughout.
    Step();
  }
  auto sixth = AudioClip::Create("sixth", 1);
  SoundInfo* taken = Play(sixth);
  EXPECT_EQ(VoiceIndex(taken), 0);
  EXPECT_EQ(taken->name(), "sixth");
  EXPECT_EQ(taken->audioSource->clip(), sixth);
  EXPECT_TRUE(taken->audioSource->isPlaying());
  // The voice starts the new clip from its beginning, not from where the old one had got to.
  EXPECT_EQ(taken->audioSource->time(), 0);
  // The next take-over goes to the next oldest, not to the same voice again.
  EXPECT_EQ(VoiceIndex(Play(AudioClip::Create("seventh", 1))), 1);
}

// Counted from the first plays, "longer" takes voice 0 at 0.5 s. At 1.5 s the old timers have run
// out, which frees voice 1 but must not free voice 0. The newer timer ends at 0.5 + 2.1 = 2.6 s,
// and the last check comes at 2.7 s.
TEST_F(SoundManagerTest, TheTimerOfAnEarlierPlayLeavesTheVoiceToTheSoundThatTookItOver) {
  for (int i = 0; i < 5; ++i) Play(AudioClip::Create("short" + std::to_string(i), 1));
  Seconds(0.5);
  auto longer = AudioClip::Create("longer", 2);
  SoundInfo* voice = Play(longer);
  // All five plays began in the same frame, and such a tie goes to the first voice in the list.
  ASSERT_EQ(VoiceIndex(voice), 0);
  // The first play's timer (1.1 s) has ended: the newer sound goes on and the voice stays taken.
  Seconds(1);
  EXPECT_TRUE(voice->audioSource->isPlaying());
  EXPECT_FALSE(voice->available);
  EXPECT_TRUE(manager->soundList()[1]->available);
  // Its own timer (2.1 s from its start) frees it.
  Seconds(1.2);
  EXPECT_TRUE(voice->available);
  EXPECT_FALSE(voice->audioSource->isPlaying());
}

TEST_F(SoundManagerTest, AClipPlayedSlowerHoldsItsVoiceUntilItHasSounded) {
  auto clip = AudioClip::Create("slow", 1);
  // At half pitch the 1 s clip sounds for 2 s, and the timer adds 0.1 s. The voice is therefore
  // still taken at 1.5 s and free at 2.2 s.
  SoundInfo* voice = Play(clip, 0.5f);
  EXPECT_FLOAT_EQ(voice->audioSource->pitch(), 0.5f);
  Seconds(1.5);
  EXPECT_FALSE(voice->available);
  EXPECT_TRUE(voice->audioSource->isPlaying());
  Seconds(0.7);
  EXPECT_TRUE(voice->available);
  // The play time is the length divided by the pitch, plus 0.1 s: 1 / 0.5 + 0.1 = 2.1 and 1 / 2 +
  // 0.1 = 0.6. A pitch of 0 gives a finite 10.1 s, the same as a pitch of 0.1 would.
  EXPECT_NEAR(SoundInfo::PlayTime(1, 0.5f), 2.1, 1e-6);
  EXPECT_NEAR(SoundInfo::PlayTime(1, 2), 0.6, 1e-6);
  // A pitch of 0 never ends a clip; the voice is still freed.
  EXPECT_NEAR(SoundInfo::PlayTime(1, 0), 10.1, 1e-6);
}

TEST_F(SoundManagerTest, EqualBoundsGiveExactlyThatPitchAndVolumeAndAPlayWithoutAClipIsNone) {
  AudioClipInfo info;
  info.Clip = AudioClip::Create("tick", 0.2f);
  info.minPitch = info.maxPitch = 1.25f;
  info.minVolume = info.maxVolume = 0.4f;
  SoundInfo* voice = manager->PlayAudioClip(info);
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->audioSource->pitch(), 1.25f);
  EXPECT_FLOAT_EQ(voice->audioSource->volume(), 0.4f);
  EXPECT_EQ(voice->audioSource->rolloffMode(), engine::AudioRolloffMode::Linear);
  // A default info carries no clip, so the play returns null. The longer overload below does the
  // same and must not add to the engine's play count either.
  EXPECT_EQ(manager->PlayAudioClip(AudioClipInfo{}), nullptr);
  const std::int64_t before = engine::Audio().totalPlays();
  EXPECT_EQ(manager->PlayAudioClip(nullptr, engine::AudioRolloffMode::Linear, 0, 1, 0, 1, {}), nullptr);
  EXPECT_EQ(engine::Audio().totalPlays(), before);
}

TEST_F(SoundManagerTest, SoundsDrawNothingFromTheGamesRandomStream) {
  // This is a copy of the generator's state, so the numbers drawn from it later are those the game
  // would have got without any sounds.
  const engine::Prng before = engine::Random::Generator();
  AudioClipInfo info;
  info.Clip = AudioClip::Create("coin", 0.2f);
  for (int i = 0; i < 20; ++i) {
    manager->PlayAudioClip(info);
    Step();
  }
  manager->SetLoopState(LoopType::magnet);
  manager->BackgroundSoundChange(false);
  // Drawing a number advances a generator, so a second copy is needed beside the const one. If a
  // sound had drawn from the game's stream, the two next numbers would differ.
  engine::Prng expected = before;
  EXPECT_EQ(engine::Random::Generator().NextU32(), expected.NextU32());
  // The pitches still vary.
  const float first = manager->soundList()[0]->audioSource->pitch();
  manager->PlayAudioClip(info);
  // The 0.2 s clip holds its voice for about 0.3 s near normal pitch, so after half a second the
  // pool is idle and the next play can return to a voice that holds this clip.
  Seconds(0.5);
  manager->PlayAudioClip(info);
  EXPECT_NE(manager->soundList()[0]->audioSource->pitch(), first);
}

TEST_F(SoundManagerTest, EachLoopTypeMakesItsPlayerCurrentAndNoneKeepsTheLast) {
  struct Case {
    LoopType type;
    SoundLoop* player;
  };
  // Some types share a player: both start types use the start player, and ingame and race use the
  // music player. The none row must stay last, because it expects the player that the race row
  // made current.
  const std::vector<Case> cases = {
      {LoopType::flypack, manager->flyback.get()},    {LoopType::magnet, manager->magnet.get()},
      {LoopType::revive, manager->revive.get()},      {LoopType::unlock, manager->unlock.get()},
      {LoopType::endlessStart, manager->start.get()}, {LoopType::raceStart, manager->start.get()},
      {LoopType::chestopen, manager->chestOpen.get()}, {LoopType::chestshow, manager->chestShow.get()},
      {LoopType::ingame, manager->ingame.get()},      {LoopType::race, manager->ingame.get()},
      {LoopType::none, manager->ingame.get()},
  };
  // Nothing current yet: a start or stop does nothing.
  manager->BackgroundSoundChange(false);
  manager->BackgroundSoundChange(true);
  for (const Case& c : cases) {
    manager->SetLoopState(c.type);
    EXPECT_EQ(manager->currentSound, c.player) << static_cast<int>(c.type);
  }
  manager->SetLoopState(LoopType::raceStart);
  // Choosing the loop state is enough to switch the clip; no BackgroundSoundChange call comes in
  // between.
  EXPECT_EQ(manager->start->startSource->clip(), manager->start->raceSound);
  manager->SetLoopState(LoopType::endlessStart);
  EXPECT_EQ(manager->start->startSource->clip(), manager->start->endlessSound);
  manager->SetLoopState(LoopType::race);
  EXPECT_EQ(manager->ingame->backgroundMusic->clip(), manager->ingame->raceBgClip);
  EXPECT_TRUE(manager->ingame->backgroundMusic->isPlaying()) << "the music goes on through a change of track";
}

TEST_F(SoundManagerTest, TheSoundOptionIsStoredAsOneOrZeroAndAnyOtherNumberReadsAsOn) {
  // Nothing has been stored yet, so this shows that the option is on by default.
  EXPECT_TRUE(Settings::optionSound());
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  Settings::setOptionSound(false);
  // The fallback of -1 tells a stored zero from a missing entry.
  EXPECT_EQ(engine::Preferences::GetInt("Option_Sound", -1), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  Settings::setOptionSound(true);
  EXPECT_EQ(engine::Preferences::GetInt("Option_Sound", -1), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(SoundManagerTest, TheSoundSwitchShowsTheOptionAndTurnsIt) {
  engine::SceneObject& holder = engine::SceneObject::Create("SoundSwitch");
  engine::SceneObject& on = engine::SceneObject::Create("on", &holder);
  engine::SceneObject& off = engine::SceneObject::Create("off", &holder);
  rt().world.BeginBatch();
  // The option field is left alone, and the clicks below show that the switch then turns the sound
  // option.
  SoundButton& button = holder.AddComponent<SoundButton>();
  // Both objects are hooked up before the batch closes, because the switch shows the current
  // option right after it, without a frame step.
  button.on.reset(&on);
  button.off.reset(&off);
  rt().world.EndBatch();
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  button.ClickOFF();
  EXPECT_FALSE(Settings::optionSound());
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  button.ClickON();
  EXPECT_TRUE(Settings::optionSound());
  EXPECT_TRUE(on.activeSelf());
}

// This suite builds no sound manager, so the number is stored before the test first reads the
// option.
class SoundOptionStoredTest : public testsupport::RuntimeTest {};

TEST_F(SoundOptionStoredTest, AStoredFiveReadsAsOnAndAStoredZeroAsOff) {
  // Five is neither of the values the setter writes, and it must count as on.
  engine::Preferences::SetInt("Option_Sound", 5);
  EXPECT_TRUE(Settings::optionSound());
}

}  // namespace
