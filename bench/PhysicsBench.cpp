// Benchmark: the physics cost of a frame with a runner moving along 10 km of track laid with
// colliders (ground, obstacles, coins), and the per-frame recompute pass on its own.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace {

using namespace engine;

constexpr float kTrackLength = 10000.0f;

// Drives the controller like the runner: gravity, forward speed, a ray down each frame, and a
// jump back to the start at the end of the track.
struct Runner : Component {
  CharacterController* cc = nullptr;
  float vertical = 0;
  int hits = 0;
  void OnFrame() override {
    const float dt = 1.0f / 60.0f;
    if (cc->isGrounded() && vertical < 0) vertical = 0;
    if (cc->isGrounded() && HasFlag(cc->collisionFlags(), CollisionFlags::Sides)) vertical = 80;  // hop the front
    vertical -= 200 * dt;
    cc->Move({0, vertical * dt, 300 * dt});
    RaycastHit hit;
    if (Physics::Raycast(transform().position() + Vector3(0, 5, 0), Vector3::Down(), hit)) ++hits;
    if (transform().position().z > kTrackLength) transform().setPosition({0, 20, 0});
  }
};

struct Counter : Component {
  int notices = 0;
  void OnTriggerEnter(Collider&) override { ++notices; }
  void OnTriggerStay(Collider&) override { ++notices; }
};

// `count` colliders over the track: ground slabs, solid obstacles in the lanes, coin triggers.
void LayTrack(int count) {
  const int slabs = 100;
  for (int i = 0; i < slabs; ++i) {
    SceneObject& g = SceneObject::Create("ground");
    g.transform().setPosition({0, -0.5f, (i + 0.5f) * kTrackLength / slabs});
    g.AddComponent<BoxCollider>(Vector3(60, 1, kTrackLength / slabs));
  }
  SceneObject& piece = SceneObject::Create("piece");  // pieces nest their objects a level down
  for (int i = 0; i < count - slabs; ++i) {
    const float z = 50 + i * (kTrackLength - 100) / static_cast<float>(count - slabs);
    const float lane = static_cast<float>((i % 3) - 1) * 20.0f;
    SceneObject& o = SceneObject::Create(i % 2 ? "coin" : "barrier", &piece);
    o.transform().setLocalPosition({lane, i % 2 ? 5.0f : 2.0f, z});
    BoxCollider& b = o.AddComponent<BoxCollider>(i % 2 ? Vector3(2, 2, 2) : Vector3(16, 4, 4));
    b.setIsTrigger(i % 2 == 1);
  }
}

CharacterController& MakeRunner() {
  SceneObject& o = SceneObject::Create("runner");
  o.transform().setPosition({0, 0, 0});
  CharacterController& cc = o.AddComponent<CharacterController>();
  cc.setHeight(10);
  cc.setRadius(2);
  cc.setCenter({0, 5, 0});
  o.AddComponent<Runner>().cc = &cc;
  SceneObject& capsule = SceneObject::Create("capsule", &o);
  capsule.AddComponent<CapsuleCollider>(2.5f, 10.0f, Vector3(0, 5, 0)).setIsTrigger(true);
  capsule.AddComponent<Counter>();
  return cc;
}

void BM_PhysicsFrame(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Error);
  Runtime rt;
  LayTrack(static_cast<int>(state.range(0)));
  MakeRunner();
  rt.StepFrames(120, 1.0 / 60);
  for (auto _ : state) rt.Step(1.0 / 60);
  state.counters["colliders"] = static_cast<double>(Physics::World().colliderCount());
}
BENCHMARK(BM_PhysicsFrame)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The recompute pass alone (world shapes of every collider, re-bucketing the changed): the price
// of exact broad phase without change marks on transforms.
void BM_RecomputePass(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Error);
  Runtime rt;
  LayTrack(static_cast<int>(state.range(0)));
  MakeRunner();
  rt.Step(1.0 / 60);
  for (auto _ : state) Physics::SyncTransforms();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RecomputePass)->Arg(200)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// Pieces relaid far ahead every frame: 40 colliders change buckets per frame.
void BM_RelayPieces(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Error);
  Runtime rt;
  std::vector<SceneObject*> pieces;
  for (int p = 0; p < 50; ++p) {
    SceneObject& piece = SceneObject::Create("piece");
    piece.transform().setPosition({0, 0, p * 200.0f});
    for (int i = 0; i < 40; ++i) {
      SceneObject& o = SceneObject::Create("obstacle", &piece);
      o.transform().setLocalPosition({static_cast<float>((i % 3) - 1) * 20.0f, 2, i * 5.0f});
      o.AddComponent<BoxCollider>(Vector3(16, 4, 4));
    }
    pieces.push_back(&piece);
  }
  MakeRunner();
  rt.Step(1.0 / 60);
  std::size_t next = 0;
  float cursor = 50 * 200.0f;
  for (auto _ : state) {
    pieces[next]->transform().setPosition({0, 0, cursor});
    cursor += 200.0f;
    next = (next + 1) % pieces.size();
    Physics::SyncTransforms();
  }
}
BENCHMARK(BM_RelayPieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
