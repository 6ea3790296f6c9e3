// Power-up tests: the run scene with what the power-ups need on top of it: the runner's magnet
// volume and board-crash effect, two boards, sounds, power-up durations, owned board uses, a task
// engine stand-in, and coins made in code.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/RunTestBase.h"
#include "core/TaskReportLog.h"
#include "core/util/TriggerRelay.h"
#include "engine/Audio.h"
#include "engine/Colliders.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"
#include "presentation/SoundManager.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "presentation/Glow.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Coin.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/IPickup.h"
#include "world/powerups/PickupParticles.h"

namespace testsupport {

// A collectable that counts how often it was taken; only a collectable one counts.
class CountingPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override {
    // A pickup that cannot be collected returns before the base call, so it neither counts nor
    // sets off any pickup feedback.
    if (!canPickup) return;
    ++taken;
    IPickup::NotifyPickup(particles);
  }
  int taken = 0;
};

// Base of the power-up tests: a run scene fitted with the parts the power-ups reach for, plus
// short names for them. BeforeScene opens a batch and sets the durations, RunTest builds the
// scene, and SetUp fits the runner and the boards before it closes the batch. A derived SetUp must
// therefore call this one first and finds a finished scene afterwards. The upgrade table is
// global, so it is saved before the scene and restored after it.
class PowerupTest : public RunTest {
 protected:
  static constexpr float kMagnetSeconds = 10;
  static constexpr float kDoubleCoinsSeconds = 8;
  static constexpr float kDoubleScoreSeconds = 20;
  // Well below the magnet's 10 s, so a ride can end while a magnet taken shortly before it still
  // has time to run.
  static constexpr float kBoardSeconds = 3;
  static constexpr int kBoardUses = 5;
  // The magnet volume: the three lanes, 60 units ahead of the runner and 10 behind.
  static constexpr float kMagnetReach = 60;

  void BeforeScene() override {
    tasks.Install();
    savedUpgrades = Upgrades::upgrades;
    // Cleared first, so that the four kinds below are the whole table and no duration from
    // elsewhere slips in.
    Upgrades::upgrades.clear();
    Upgrades::upgrades[PropType::coinmagnet].durations = std::vector<float>{kMagnetSeconds};
    Upgrades::upgrades[PropType::doubleCoins].durations = std::vector<float>{kDoubleCoinsSeconds};
    Upgrades::upgrades[PropType::doubleMultiplier].durations = std::vector<float>{kDoubleScoreSeconds};
    Upgrades::upgrades[PropType::helmet].durations = std::vector<float>{kBoardSeconds};
    // The builders add nothing, as the tests look at which model is shown and where it hangs, not
    // at what it contains.
    for (const char* board : {"Boards/Normal", "Boards/Monster", "Boards/Rome"})
      rt().resources.RegisterTemplate(board, [](engine::SceneObject&) {});
    // The scene's parts hear of themselves once they are all set, as in a loaded scene.
    rt().world.BeginBatch();
  }
  void SetUp() override {
    RunTest::SetUp();
    // Both fittings have to come before EndBatch, or the parts would hear of themselves while
    // references and board settings are still missing.
    FitRunner();
    FitPowerups();
    rt().world.EndBatch();
    profile().SetUpgradeAmount(PropType::helmet, kBoardUses);
    profile().currentHelmet(Helmets::HelmType::normal);
  }
  void TearDown() override {
    // The scene is taken down first, so it still finds the test's durations while it ends.
    RunTest::TearDown();
    Upgrades::upgrades = savedUpgrades;
  }

  static GameStats& stats() { return GameStats::Instance(); }
  static GameDataInfo& profile() { return GameDataInfo::Instance(); }
  CharacterAttachmentCollection& attachments() { return *game().Attachment(); }
  Helmet& board() { return *scene.helmet; }
  CoinMagnet& magnet() { return *attachments().CoinMagnet(); }
  DoubleScore& doubleScore() { return *attachments().DoubleScore(); }
  DoubleCoins& doubleCoins() { return *attachments().DoubleCoins(); }
  CharacterModel& model() { return *runner().characterModel; }
  engine::Renderer& magnetMesh() { return *model().meshCoinMagnet; }
  int BoardUses() { return profile().GetUpgradeAmount(PropType::helmet); }
  // Tells whether the attachment is still in the collection, which is not the same as its ride
  // being on: a crashed board stays in for its ending with isActive already false.
  bool IsRunning(const CharacterAttachment& attachment) { return attachments().IsActive(attachment); }

  // A coin as the pool hands it out: its trigger, its moving part and, when asked, a glow.
  Coin& MakeCoin(engine::Vector3 at, bool withGlow = false) {
    engine::SceneObject& object = engine::SceneObject::Create("Coin");
    object.transform().setPosition(at);
    engine::SphereCollider& trigger = object.AddComponent<engine::SphereCollider>(3.0f, engine::Vector3(0, 4, 0));
    trigger.setIsTrigger(true);
    engine::SceneObject::Create("Pivot", &object);
    Coin& coin = object.AddComponent<Coin>();
    coin.pickupCollider.reset(&trigger);
    if (withGlow) {
      engine::SceneObject& glow = engine::SceneObject::Create("Glow", &object);
      glow.transform().setLocalPosition({0, 2, 0});
      coin.glow.reset(&glow.AddComponent<Glow>());
    }
    // Comes last, once the trigger and the optional glow are wired to the coin.
    coin.OnActivate();
    return coin;
  }
  // Reads the collectable flag, so a coin still on its way to the hand does not count as taken.
  static bool Taken(const Coin& coin) { return !coin.canPickup; }
  static engine::Collider& ColliderOf(const IPickup& pickup) { return *pickup.pickupCollider; }

  // The names of the clips the sound voices are playing now.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    // Voices without a source and voices that have gone quiet are skipped, so a clip that has
    // finished is not listed. Short clips must be checked soon after their cue.
    for (const auto& voice : scene.sound->soundList())
      if (const engine::AudioSource* source = voice->audioSource.get(); source && source->isPlaying())
        names.push_back(voice->name());
    return names;
  }
  bool IsPlaying(const std::string& clip) const {
    const std::vector<std::string> names = Playing();
    return std::find(names.begin(), names.end(), clip) != names.end();
  }

  // A flight: the game's state is the jet pack (the runner state standing still), and the
  // collection pauses what pauses in flight, as the flight states do.
  void StartFlight() {
    // The state changes before the pause, and EndFlight undoes the two in reverse order. Calls to
    // these two must come in pairs, since attachments stay paused until Continue.
    game().ChangeState(scene.flypack, Hold());
    attachments().PauseInFlypackMode();
  }
  void EndFlight() {
    attachments().Continue();
    game().ChangeState(scene.running);
  }
  static engine::Routine Hold() {
    // Yields without end, so the flight lasts until EndFlight changes the state, however many
    // frames a test steps.
    for (;;) co_yield nullptr;
  }

  TaskReportLog tasks;
  // These three pointers own nothing. They refer to children of the runner and are valid as long
  // as the scene stands.
  engine::SceneObject* magnetVolume = nullptr;
  engine::SceneObject* longMagnetVolume = nullptr;
  engine::ParticleSystem* crashParticles = nullptr;

 private:
  // Everything made here is a child of the runner, so the trigger volumes and effects travel along
  // with him.
  void FitRunner() {
    Character& r = runner();
    engine::SceneObject& volume = engine::SceneObject::Create("CoinMagnetCollider", &r.object());
    volume.setLayer(r.object().layer());
    // The box is 60 + 10 = 70 long and centred at 60 / 2 - 5 = 25, so it runs from 25 - 35 = -10
    // to 25 + 35 = 60. A new reach keeps the 10 behind, because size and centre both follow from
    // it.
    engine::BoxCollider& box = volume.AddComponent<engine::BoxCollider>(
        engine::Vector3(60, 40, kMagnetReach + 10), engine::Vector3(0, 10, kMagnetReach / 2 - 5));
    box.setIsTrigger(true);
    // Shut at first; a magnet opens it while it runs.
    box.setEnabled(false);
    r.coinMagnetCollider.reset(&volume.AddComponent<TriggerRelay>());
    magnetVolume = &volume;
    engine::SceneObject& longVolume = engine::SceneObject::Create("CoinMagnetLongCollider", &r.object());
    longVolume.setLayer(r.object().layer());
    // Three times the reach and centred at half of that: 180 long around 90, so from 0 to 180 with
    // nothing behind the runner.
    engine::BoxCollider& longBox = longVolume.AddComponent<engine::BoxCollider>(
        engine::Vector3(60, 40, 3 * kMagnetReach), engine::Vector3(0, 10, 1.5f * kMagnetReach));
    longBox.setIsTrigger(true);
    longBox.setEnabled(false);
    r.coinMagnetLongCollider.reset(&longVolume.AddComponent<TriggerRelay>());
    longMagnetVolume = &longVolume;
    engine::SceneObject& feedback = engine::SceneObject::Create("PickupParticles", &r.object());
    PickupParticles& particles = feedback.AddComponent<PickupParticles>();
    engine::SceneObject& coinEffect = engine::SceneObject::Create("CoinEFX", &feedback);
    coinEffect.transform().setLocalPosition(PickupParticles::coinEfxOffset);
    particles.CoinEFX.reset(&coinEffect);
    r.CharacterPickupParticleSystem.reset(&particles);
    engine::SceneObject& crash = engine::SceneObject::Create("HelmetCrash", &r.object());
    crashParticles = &crash.AddComponent<engine::ParticleSystem>();
    // Hidden until a crash, so a test that finds it active knows that the board's crash ending
    // showed it.
    crash.SetActive(false);
    r.helmetCrashParticleSystem.reset(crashParticles);
  }
  void FitPowerups() {
    Helmet& b = board();
    // Monster and rome share an ability and differ in the flag after it, which lets tests tell the
    // two settings apart. Miami is left out on purpose of the lookup tests, which need a board
    // without an entry.
    b.HelmetSelector = {
        {Helmets::HelmType::normal, "Boards/Normal", {Helmet::HelmAbility::None, true}},
        {Helmets::HelmType::monster, "Boards/Monster", {Helmet::HelmAbility::Magent, true}},
        {Helmets::HelmType::rome, "Boards/Rome", {Helmet::HelmAbility::Magent, false}},
    };
    // The cool-down is this delay plus 5 s, so it lasts 5.5 s unless a test sets another delay.
    b.WaitForParticlesDelay = 0.5f;
    // Each cue gets a clip name of its own, because IsPlaying finds sounds by name and a shared
    // one would hide which cue was played.
    b.StartSound.Clip = engine::AudioClip::Create("BoardStart", 1);
    b.powerDownSound.Clip = engine::AudioClip::Create("BoardDown", 1);
    b.CrashSound.Clip = engine::AudioClip::Create("BoardCrash", 1);
    FindFirst<CoinMagnet>().powerDownSound.Clip = engine::AudioClip::Create("MagnetDown", 1);
    FindFirst<DoubleScore>().powerDownSound.Clip = engine::AudioClip::Create("ScoreDown", 1);
    FindFirst<DoubleCoins>().powerdown.Clip = engine::AudioClip::Create("CoinsDown", 1);
  }
  template <class T>
  T& FindFirst() {
    // The result is dereferenced at once, so the scene must already hold a T when this is called.
    return *rt().world.FindFirst<T>(true);
  }

  std::map<PropType, Upgrade> savedUpgrades;
};

}  // namespace testsupport
