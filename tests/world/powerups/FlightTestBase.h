// Power-up tests: the run scene over a track built in code (ground pieces, jet-pack pieces and their
// landing piece), with the coin pool and coin managers, headstart rows and an end pickup, and the
// upgrade rows the flights read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/CharacterCamera.h"
#include "core/EndlessManager.h"
#include "core/GameStats.h"
#include "core/RunTestBase.h"
#include "core/Running.h"
#include "core/Speed.h"
#include "engine/Colliders.h"
#include "engine/Time.h"
#include "profile/Upgrades.h"
#include "tests/world/powerups/CountingAttachment.h"
#include "world/InAirCoinsManager.h"
#include "world/LineManager.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/SpringJumpCoinsManager.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/TrackPiece.h"
#include "world/powerups/CharacterAttachment.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/SpringJump.h"

namespace flighttest {

using testsupport::RunTest;

using testsupport::CountingAttachment;

inline constexpr const char* kCoinTemplate = "FlightTest/Coin";
inline constexpr const char* kHeadstartRowTemplate = "FlightTest/HeadstartRow";
inline constexpr const char* kEndPickupTemplate = "FlightTest/EndPickup";
inline constexpr float kGroundPieceLength = 100;
inline constexpr float kJetpackPieceLength = 500;
inline constexpr int kJetpackPieces = 14;
inline constexpr float kLandingPieceLength = 400;
// The flight record's length and the headstart's row of the upgrades table.
inline constexpr float kFlypackSeconds = 10;
inline constexpr float kHeadstartSeconds = 8;
inline constexpr float kHeadstartSpeed = 600;
inline constexpr float kHeadstartLandSpeed = 0.25f;

class FlightTest : public RunTest {
 protected:
  void SetUp() override {
    savedUpgrades = Upgrades::upgrades;
    Upgrades::upgrades.clear();
    Upgrades::upgrades[PropType::flypack].durations = std::vector<float>{kFlypackSeconds};
    Upgrade& headsprint = Upgrades::upgrades[PropType::headsprint];
    headsprint.durations = std::vector<float>{kHeadstartSeconds};
    headsprint.speed = kHeadstartSpeed;
    headsprint.landSpeed = kHeadstartLandSpeed;
    Upgrades::upgrades[PropType::coinmagnet].spawnProbability = 3;
    Upgrades::upgrades[PropType::flypack].spawnProbability = 1;
    RunTest::SetUp();
    scene.track->jetpackLandingPiece = landing;
    scene.flypack->TurboHeadstartPickupTemplate = kHeadstartRowTemplate;
    SpringJump& shoes = *scene.springJump;
    shoes.chestTemplate = kEndPickupTemplate;
    shoes.weightList = {{"Magnet", PropType::coinmagnet}, {"Jetpack", PropType::flypack}, {"Nothing", PropType::doubleCoins}};
    ConfigureStates(*scene.flypack, shoes);
    rt().world.EndBatch();
  }
  void TearDown() override {
    RunTest::TearDown();
    Upgrades::upgrades = savedUpgrades;
  }

  // Settings the states take before they hear of their creation.
  virtual void ConfigureStates(Flypack&, SpringJump&) {}

  // The whole scene is built in one batch that closes after the states are configured.
  void BeforeScene() override {
    rt().world.BeginBatch();
    RegisterTemplates();
    engine::SceneObject& pools = engine::SceneObject::Create("Pools");
    pools.AddComponent<PoolManager>();
    pool = &engine::SceneObject::Create("Coin", &pools).AddComponent<SpawnPool>();
    pool->poolName = "Coin";
    pool->objectTemplate = kCoinTemplate;
    engine::SceneObject& managers = engine::SceneObject::Create("CoinManagers");
    engine::SceneObject::Create("LineManager", &managers).AddComponent<LineManager>();
    trail = &engine::SceneObject::Create("InAirCoinsManager", &managers).AddComponent<InAirCoinsManager>();
    rowCoins = &engine::SceneObject::Create("SpringJumpCoinsManager", &managers).AddComponent<SpringJumpCoinsManager>();
    engine::SceneObject& pieces = engine::SceneObject::Create("Pieces");
    for (int i = 0; i < 40; ++i) Piece(pieces, "Ground" + std::to_string(i), kGroundPieceLength, 0, false);
    for (int i = 0; i < kJetpackPieces; ++i)
      jetpackPieces.push_back(&Piece(pieces, "Jetpack" + std::to_string(i), kJetpackPieceLength, 1000000.0f + i, true));
    landing = &Piece(pieces, "Landing", kLandingPieceLength, 0, false);
    landing->noRandom = true;
  }

  void RegisterTemplates() {
    rt().resources.RegisterTemplate(kCoinTemplate, [](engine::SceneObject& coin) { coin.AddComponent<SpawnObject>(); });
    rt().resources.RegisterTemplate(kHeadstartRowTemplate, [](engine::SceneObject& row) {
      for (int v = 0; v < 3; ++v)
        engine::SceneObject::Create("Variant" + std::to_string(v), &row).AddComponent<TrackObject>();
    });
    rt().resources.RegisterTemplate(kEndPickupTemplate, [](engine::SceneObject& root) {
      for (const char* name : {"Magnet", "Jetpack", "Chest"})
        engine::SceneObject::Create(name, &root).AddComponent<TrackObject>();
    });
  }

  // A piece with ground under its whole length; jet-pack pieces sit past every laying position.
  static TrackPiece& Piece(engine::SceneObject& parent, const std::string& name, float length, float zMinimum,
                           bool jetpack) {
    engine::SceneObject& root = engine::SceneObject::Create(name, &parent);
    root.transform().setPosition({0, -1000, -50000});
    TrackPiece& piece = root.AddComponent<TrackPiece>();
    piece.zSize = length;
    piece.zMinimum = zMinimum;
    piece.zMaximumActive = jetpack;
    piece.zMaximum = jetpack ? -1.0f : 0.0f;
    engine::SceneObject& ground = engine::SceneObject::Create("Ground", &root);
    ground.setTag("Ground");
    ground.AddComponent<engine::BoxCollider>(engine::Vector3(80, 10, length), engine::Vector3(0, -5, length / 2));
    return piece;
  }

  Flypack& jetpack() { return *scene.flypack; }
  SpringJump& shoes() { return *scene.springJump; }
  CharacterCamera& chase() { return *scene.chase; }
  engine::Camera& camera() { return *scene.camera; }
  Track& track() { return *scene.track; }
  GameStats& stats() { return GameStats::Instance(); }
  Speed& runSpeed() { return *runner().speed; }

  // Into the run, a little way down the track.
  void StartRunning() {
    LaunchIntoRun();
    Step(30);
  }
  // A flight from a jet-pack pickup, its set-up made.
  void TakeFlypack() {
    game().StartFlypack();
    Step();
    ASSERT_TRUE(jetpack().isActive);
  }
  // Steps until the take-off is over and the runner cruises.
  void StepPastTakeOff() { Step(static_cast<int>(jetpack().flyAheadDuration / kFrame) + 2); }

  // The first laid piece named like this, or none.
  const TrackPiece* Laid(const std::string& name) const {
    for (const auto& p : scene.track->ActiveTrackPieces())
      if (p && p->object().name() == name) return p.get();
    return nullptr;
  }
  float FlightFieldOfView() const { return (60 + scene.flypack->megaHeadstartFOV) / scene.camera->aspect(); }
  float RunningFieldOfView() const { return 60 / scene.camera->aspect(); }

  std::map<PropType, Upgrade> savedUpgrades;
  SpawnPool* pool = nullptr;
  InAirCoinsManager* trail = nullptr;
  SpringJumpCoinsManager* rowCoins = nullptr;
  std::vector<TrackPiece*> jetpackPieces;
  TrackPiece* landing = nullptr;
};

}  // namespace flighttest
