// Run core tests: the neighbouring services the run calls: missing ones are reported once and
// skipped, scene look-ups retry until they find, and the sound manager's voices and loops.
#include <string>

#include "core/CharacterCamera.h"
#include "core/RunTestBase.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Preferences.h"
#include "presentation/InitAssets.h"
#include "presentation/Settings.h"
#include "presentation/SoundManager.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIPosScalesAndAtlas.h"

namespace testsupport {
namespace {

// Counts log entries that contain the text, not occurrences within an entry. An empty text would
// match every entry.
int CountMessages(const engine::LogCapture& logs, const std::string& text) {
  int n = 0;
  for (const engine::LogEntry& e : logs.Entries()) n += e.message.find(text) != std::string::npos;
  return n;
}

class MissingServicesTest : public RunTest {
 protected:
  // Switches off three services and leaves the other options at their defaults.
  RunFixtureOptions Options() const override {
    RunFixtureOptions options;
    options.withSoundManager = false;
    options.withTheme = false;
    options.withUiConstants = false;
    return options;
  }
};

// Two whole runs and two ad events give each missing service several chances to be reported, so a
// count of 1 proves both that it was reported and that it was not repeated.
TEST_F(MissingServicesTest, ARunGoesOnAndEachMissingServiceIsReportedOnce) {
  for (int run = 0; run < 2; ++run) {
    LaunchIntoRun();
    Swipe(SwipeDir::Up);
    Step(60);
    EXPECT_GT(runner().z, 100);
    game().StartTopMenu();
    Step(3);
  }
  QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::FreeReward));
  // The finish event is sent twice for one ad shown, to reach the services again from outside the
  // run.
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  Step(10);
  EXPECT_EQ(CountMessages(logs, "Could not find a SoundManager"), 1);
  EXPECT_EQ(CountMessages(logs, "Could not find ThemeAssets instance."), 1);
  EXPECT_EQ(CountMessages(logs, "UIPosScalesAndAtlas"), 1);
}

// The empty look-ups come first on purpose: a remembered failure would hide the components added
// afterwards.
TEST_F(MissingServicesTest, AServiceAddedLaterIsFound) {
  Step();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(InitAssets::Instance(), nullptr);
  SoundManager& sound = engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
  InitAssets& theme = engine::SceneObject::Create("ThemeAssets").AddComponent<InitAssets>();
  EXPECT_EQ(SoundManager::Instance(), &sound);
  EXPECT_EQ(InitAssets::Instance(), &theme);
  theme.fogGradientTop = {0.5f, 0.5f, 1, 1};
  theme.fogGradientOffset = 0.25f;
  // The factor scales every channel, alpha included: 0.5 becomes 0.25 and 1 becomes 0.5. The
  // offset goes from 0.25 to 0.125.
  theme.ApplySkyColours(0.5f);
  EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), engine::Color(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0.125f);
}

// Builds on RuntimeTest instead of RunTest, so there is no camera or game in the scene to be found
// at first.
class SceneLookupTest : public RuntimeTest {};

TEST_F(SceneLookupTest, AnEmptySearchIsMadeAgainUntilItFinds) {
  EXPECT_EQ(CharacterCamera::Instance(), nullptr);
  EXPECT_EQ(Game::Instance(), nullptr);
  engine::SceneObject& camera = engine::SceneObject::Create("Camera");
  CharacterCamera& chase = camera.AddComponent<CharacterCamera>();
  EXPECT_EQ(CharacterCamera::Instance(), &chase);
  // The object goes at once, without a frame in between, so the next look-up must already give
  // null and not the destroyed camera.
  engine::DestroyImmediate(camera);
  EXPECT_EQ(CharacterCamera::Instance(), nullptr);
}

// ---- Sound -------------------------------------------------------------------------------------

class SoundManagerTest : public RunTest {
 protected:
  // Equal pitch limits leave no room for variation, so a clip lasts its nominal length and the
  // pitch can be compared exactly.
  AudioClipInfo Sound(const char* name, float length) {
    AudioClipInfo info;
    info.Clip = engine::AudioClip::Create(name, length);
    info.minPitch = info.maxPitch = 1;
    return info;
  }
  std::size_t VoiceIndex(const SoundInfo* voice) const {
    const auto& voices = scene.sound->soundList();
    for (std::size_t i = 0; i < voices.size(); ++i)
      if (voices[i].get() == voice) return i;
    return voices.size();
  }
};

TEST_F(SoundManagerTest, VoicesAreReusedByClipAndTheOldestIsTakenOverWhenAllPlay) {
  Step();
  const AudioClipInfo coin = Sound("coin", 0.2f);
  SoundInfo* first = scene.sound->PlayAudioClip(coin);
  SoundInfo* second = scene.sound->PlayAudioClip(coin);
  EXPECT_NE(first, second);
  // Half a second outlasts the 0.2 s clip, so both coin voices are idle and the first one is used
  // again.
  Step(30);
  EXPECT_EQ(scene.sound->PlayAudioClip(coin), first);
  // An info without a clip gets no voice.
  EXPECT_EQ(scene.sound->PlayAudioClip(AudioClipInfo{}), nullptr);

  Step(30);
  SoundInfo* oldest = scene.sound->PlayAudioClip(Sound("a", 5));
  // With "a" these make five sounds of 5 s, all started in the same frame. None has ended when "f"
  // comes, so it takes the voice that started first and gets its own name on it.
  for (const char* name : {"b", "c", "d", "e"}) scene.sound->PlayAudioClip(Sound(name, 5));
  SoundInfo* taken = scene.sound->PlayAudioClip(Sound("f", 5));
  EXPECT_EQ(taken, oldest);
  EXPECT_EQ(taken->name(), "f");
  EXPECT_FLOAT_EQ(taken->audioSource->pitch(), 1);
}

TEST_F(SoundManagerTest, LoopsAreSelectedThenStartedOrStopped) {
  Step();
  SoundManager& sound = *scene.sound;
  // Selecting a loop comes before starting it: BackgroundSoundChange(false) is what starts the
  // selected one.
  sound.SetLoopState(LoopType::ingame);
  sound.BackgroundSoundChange(false);
  ASSERT_NE(sound.ingame.get(), nullptr);
  EXPECT_TRUE(sound.ingame->backgroundMusic->isPlaying());
  EXPECT_EQ(sound.ingame->GetComponent<engine::AudioSource>()->clip()->name(), "MusicEndless");
  // Selecting none does not drop the current loop; it stays selected.
  sound.SetLoopState(LoopType::none);
  EXPECT_EQ(sound.currentSound, static_cast<SoundLoop*>(sound.ingame.get()));
  // The race music has no loop object of its own: the in-game loop gets another clip.
  sound.SetLoopState(LoopType::race);
  EXPECT_EQ(sound.ingame->GetComponent<engine::AudioSource>()->clip()->name(), "MusicRace");
  // The music plays for the scene's whole life: stopping it in the menu only muffles it.
  sound.BackgroundSoundChange(true);
  EXPECT_TRUE(sound.ingame->backgroundMusic->isPlaying());
}

TEST_F(SoundManagerTest, TheSoundOptionIsLoadedOnceAndSetsTheListener) {
  // Stored before the option is read. Any value but 0 is meant to read as on, here 5, while the
  // setter writes only 0 or 1.
  engine::Preferences::SetInt("Option_Sound", 5);
  EXPECT_TRUE(Settings::optionSound());
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  Settings::setOptionSound(false);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  // The default is the opposite of the expected value, here and below, so a key that was never
  // written fails the check.
  EXPECT_EQ(engine::Preferences::GetInt("Option_Sound", 1), 0);
  Settings::setOptionSound(true);
  EXPECT_EQ(engine::Preferences::GetInt("Option_Sound", 0), 1);
}

}  // namespace
}  // namespace testsupport
