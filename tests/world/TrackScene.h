// Track tests: a small scene with a track, the coin pool and synthetic pieces built in code.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"
#include "world/PoolManager.h"
#include "world/Randomizer.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/TrackPiece.h"

namespace tracktest {

// Keeps every child: the variant pass then switches all of them on, in its own order.
class KeepAll : public Randomizer {
 public:
  // Appends in child order and does not clear the list first, so entries already in it stay. An
  // object without children adds nothing.
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override {
    for (std::size_t i = 0; i < object().childCount(); ++i) objects.push_back(&object().child(i));
  }
};

// The defaults give an ordinary piece of length 100 and weight 1 that is open from z 0 onwards, so
// a test names only what differs. Designated initializers must follow the order of the fields, so
// moving one breaks tests that name it.
struct PieceSettings {
  float zSize = 100;
  int probability = 1;
  float zMinimum = 0;
  std::optional<float> zMaximum = std::nullopt;  // none: no upper bound
  bool isTrain = false;
  bool isSpecial = false;
  int specialId = 0;
  bool noRandom = false;
  bool isTutorial = false;
};

class TrackSceneTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The capture starts once the runtime is set up, and TearDown drops it before the runtime is
    // torn down. Being optional is what allows this order.
    log.emplace();
    log->Silence();
    NameGameLayers();
  }
  void TearDown() override {
    log.reset();
    RuntimeTest::TearDown();
  }

  engine::World& World() { return rt().world; }
  // Components are added first and their fields filled in afterwards, so scene objects are built
  // between Begin and End. A piece then registers with its final length, flags and zMinimum.
  void Begin() { World().BeginBatch(); }
  void End() { World().EndBatch(); }

  // The track and the "Coin" pool; call inside a batch.
  Track& MakeTrack() {
    engine::SceneObject& root = engine::SceneObject::Create("Track");
    Track& t = root.AddComponent<Track>();
    engine::SceneObject& pools = engine::SceneObject::Create("Pools");
    pools.AddComponent<PoolManager>();
    pool = &engine::SceneObject::Create("Coin", &pools).AddComponent<SpawnPool>();
    pool->poolName = "Coin";
    pool->objectTemplate = "Test/Coin";
    // The template is registered only if the runtime lacks it, so a test may build a second track
    // without registering the name twice.
    if (!rt().resources.HasTemplate("Test/Coin"))
      rt().resources.RegisterTemplate("Test/Coin", [](engine::SceneObject& coin) {
        coin.AddComponent<SpawnObject>();
        coin.AddComponent<engine::SphereCollider>(3.0f).setIsTrigger(true);
      });
    return t;
  }

  TrackPiece& MakePiece(const std::string& name, const PieceSettings& s = {}) {
    engine::SceneObject& root = engine::SceneObject::Create(name);
    // Parks the piece far below and behind the origin, where the runner starts, until something
    // lays it.
    root.transform().setPosition({0, -1000, -50000});
    TrackPiece& p = root.AddComponent<TrackPiece>();
    p.zSize = s.zSize;
    p.probability = s.probability;
    p.zMinimum = s.zMinimum;
    // The flag, not the number, says whether there is an upper bound. Without one zMaximum is just
    // 0, while a given -1 is a real bound, as the jet-pack pieces use it.
    p.zMaximumActive = s.zMaximum.has_value();
    p.zMaximum = s.zMaximum.value_or(0);
    p.isTrain = s.isTrain;
    p.isSpecial = s.isSpecial;
    p.specialId = s.specialId;
    p.noRandom = s.noRandom;
    p.isTutorial = s.isTutorial;
    return p;
  }

  // The z is relative to the parent, so a child keeps its place within a piece when the piece is
  // moved.
  static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, float z = 0, int layer = 0) {
    engine::SceneObject& c = engine::SceneObject::Create(name, &parent);
    c.transform().setLocalPosition({0, 0, z});
    c.setLayer(layer);
    return c;
  }

  std::vector<std::string> LaidNames(const Track& t) const {
    std::vector<std::string> out;
    // An empty slot gets a placeholder name, so the positions in the result still match those on
    // the track.
    for (const auto& p : t.ActiveTrackPieces()) out.push_back(p ? p->object().name() : "<none>");
    return out;
  }

  // The game controller and a runner with its controller and speed; call inside a batch, after
  // MakeTrack. The game's start restarts the track and sets up the menu stage.
  Character& MakeRunner() {
    // The speed manager and the complete runner are created before the game, whose start works on
    // the scene built here.
    engine::SceneObject& speeds = engine::SceneObject::Create("SpeedManager");
    speeds.AddComponent<SpeedManager>();
    engine::SceneObject& runnerObject = engine::SceneObject::Create("Character");
    runnerObject.transform().setPosition({0, 0, 0});
    runnerObject.AddComponent<engine::CharacterController>();
    runnerObject.AddComponent<Speed>();
    Character& runner = runnerObject.AddComponent<Character>();
    engine::SceneObject::Create("Game").AddComponent<Game>();
    return runner;
  }
  static void MoveRunner(Character& runner, float z) {
    engine::Vector3 p = runner.transform().position();
    p.z = z;
    runner.transform().setPosition(p);
    // The runner keeps its own z beside the transform's. Setting just one would leave the two
    // disagreeing about where it is; x and y stay as they were.
    runner.z = z;
  }

  std::optional<engine::LogCapture> log;
  // Null until MakeTrack runs. The scene owns the pool, so the pointer is good only as long as
  // that object lives.
  SpawnPool* pool = nullptr;
};

}  // namespace tracktest
