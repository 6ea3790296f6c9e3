// Tunnels and stairs: the volume's length and slope, the stair height, what the running state is
// told as the runner comes in and goes out, and the sky fade along the stairs.
#include <gtest/gtest.h>

#include <optional>

#include "core/RunTestBase.h"
#include "engine/Colliders.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"
#include "presentation/InitAssets.h"
#include "world/Tunnel.h"

namespace {

using engine::Vector3;
using Type = Tunnel::TunnelType;

struct Markers {
  Vector3 start;
  Vector3 end;
  std::optional<Vector3> fade;
};

class TunnelTest : public testsupport::RunTest {
 protected:
  // The game's start puts the runner back at z 0 first.
  void SetUp() override {
    RunTest::SetUp();
    Step();
  }

  // A volume 150 long from z 1000, with its markers (local to it) when given. It stands off the
  // track, so the runner's moves never touch it: the tests enter and leave it themselves.
  Tunnel& MakeTunnel(Type type, std::optional<Markers> markers = std::nullopt) {
    engine::World& world = rt().world;
    world.BeginBatch();
    engine::SceneObject& o = engine::SceneObject::Create("Stairs");
    o.transform().setPosition({500, 0, 1000});
    o.AddComponent<engine::BoxCollider>(Vector3(60, 50, 150), Vector3(0, 0, 75)).setIsTrigger(true);
    Tunnel& tunnel = o.AddComponent<Tunnel>();
    tunnel.type = type;
    if (markers) {
      tunnel.start.reset(&Marker(o, "Start", markers->start));
      tunnel.end.reset(&Marker(o, "End", markers->end));
      if (markers->fade) tunnel.fadeInOut.reset(&Marker(o, "FadeInOut", *markers->fade));
    }
    world.EndBatch();
    return tunnel;
  }
  static engine::SceneObject& Marker(engine::SceneObject& parent, const char* name, const Vector3& at) {
    engine::SceneObject& m = engine::SceneObject::Create(name, &parent);
    m.transform().setLocalPosition(at);
    return m;
  }
  static Markers Down() { return {{0, 0, 0}, {0, -20, 100}, Vector3(0, -10, 50)}; }
  static Markers Up() { return {{0, -20, 0}, {0, 0, 100}, Vector3(0, -10, 50)}; }

  engine::Collider& Player() { return *runner().characterCollider; }
  void At(float z) {
    Vector3 p = runner().transform().position();
    p.z = z;
    runner().transform().setPosition(p);
    runner().z = z;
  }

  // The sky top as the theme gives it at `rate`, and a value no fade ever sets.
  engine::Color SkyAt(float rate) const { return InitAssets::Instance()->fogGradientTop * rate; }
  static engine::Color Sky() { return engine::Shader::GetGlobalColor("_SkyGradientTopColor"); }
  static void MarkSky() { engine::Shader::SetGlobalColor("_SkyGradientTopColor", {9, 9, 9, 9}); }
  static bool SkyMarked() { return Sky() == engine::Color(9, 9, 9, 9); }
  // The fade has ended: the runner going on leaves the sky as it is.
  void ExpectFadeOver(float laterZ) {
    MarkSky();
    At(laterZ);
    Step(20);
    EXPECT_TRUE(SkyMarked());
  }
  static float Smooth(float from, float to, float t) { return engine::math::SmoothStep(from, to, t); }

  void ExpectSky(float rate) {
    const engine::Color want = SkyAt(rate), got = Sky();
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
  }
};

TEST_F(TunnelTest, TheVolumeTakesItsLengthAndSlopeFromItsMarkersOrItsCollider) {
  struct Case {
    const char* what;
    std::optional<Markers> markers;
    float length, slope;
    bool warns;
  };
  const Case cases[] = {
      {"a tunnel without markers", std::nullopt, 150, 0, false},
      {"stairs up 20 over 100", Markers{{0, 0, 0}, {0, 20, 100}, std::nullopt}, 100, 0.2f, false},
      {"stairs down 20 over 100", Down(), 100, -0.2f, false},
      {"markers at one z", Markers{{0, 0, 40}, {0, 20, 40}, std::nullopt}, 150, 0, true},
      {"markers out of order", Markers{{0, 0, 100}, {0, 20, 0}, std::nullopt}, 150, 0, true},
  };
  for (const Case& c : cases) {
    const int warnings = logs.Count(engine::LogLevel::Warning);
    Tunnel& t = MakeTunnel(Type::Tunnel, c.markers);
    EXPECT_FLOAT_EQ(t.tunnelLength, c.length) << c.what;
    EXPECT_FLOAT_EQ(t.slope, c.slope) << c.what;
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning) > warnings, c.warns) << c.what;
  }
}

TEST_F(TunnelTest, TheStairHeightRunsAlongTheStepsAndIsTheEndsHeightFromTheirLength) {
  Tunnel& up = MakeTunnel(Type::Upstair, Markers{{0, 5, 0}, {0, 25, 100}, std::nullopt});
  struct Case {
    float z, y;
  };
  for (const Case& c : {Case{0, 5}, Case{50, 15}, Case{99, 24.8f}, Case{100, 25}, Case{180, 25}, Case{-10, 3}})
    EXPECT_NEAR(up.GetYFromZ(c.z), c.y, 1e-4f) << "z " << c.z;
  EXPECT_FLOAT_EQ(up.GetDeltaY(10), 2);
  EXPECT_FLOAT_EQ(up.GetEndY(), 25);

  // Without markers there is no height to follow: the level of the track.
  Tunnel& plain = MakeTunnel(Type::Tunnel);
  EXPECT_FLOAT_EQ(plain.GetYFromZ(30), 0);
  EXPECT_FLOAT_EQ(plain.GetYFromZ(400), 0);
  EXPECT_FLOAT_EQ(plain.GetDeltaY(10), 0);
  EXPECT_FLOAT_EQ(plain.GetEndY(), 0);
}

TEST_F(TunnelTest, EntryAndExitTellTheRunningStateByTheVolumesKind) {
  Running& running = *scene.running;
  runner().transform().setPosition({0, -7, 1010});
  At(1010);

  Tunnel& tunnel = MakeTunnel(Type::Tunnel);
  tunnel.OnTriggerEnter(Player());
  EXPECT_TRUE(tunnel.inTunnel);
  EXPECT_FALSE(running.inStair);
  EXPECT_FLOAT_EQ(running.tunnelStartZ, 1010);
  EXPECT_NEAR(running.offsetDeltaCurve.Evaluate(75).y, running.tunnelDelta, 1e-4f);
  tunnel.OnTriggerExit(Player());
  EXPECT_FALSE(tunnel.inTunnel);

  for (Type type : {Type::Upstair, Type::Downstair}) {
    Tunnel& stairs = MakeTunnel(type, type == Type::Upstair ? Up() : Down());
    runner().lastGroundedY = 3;
    stairs.OnTriggerEnter(Player());
    EXPECT_TRUE(stairs.inTunnel);
    EXPECT_TRUE(running.inStair);
    EXPECT_EQ(running.tunnel.get(), &stairs);
    stairs.OnTriggerExit(Player());
    EXPECT_FALSE(stairs.inTunnel);
    EXPECT_FALSE(running.inStair);
    EXPECT_EQ(running.tunnel.get(), nullptr);
    // Off the way down the camera's ground is the lower floor the runner stands on.
    EXPECT_FLOAT_EQ(runner().lastGroundedY, type == Type::Downstair ? -7.0f : 3.0f);
  }

  Tunnel& none = MakeTunnel(Type::None, Down());
  none.OnTriggerEnter(Player());
  EXPECT_TRUE(none.inTunnel);
  EXPECT_FALSE(running.inStair);
}

TEST_F(TunnelTest, CollidersNotTaggedPlayerAreIgnored) {
  Tunnel& stairs = MakeTunnel(Type::Downstair, Down());
  engine::Collider& body = *runner().characterController;
  ASSERT_FALSE(body.object().CompareTag("Player"));
  MarkSky();
  stairs.OnTriggerEnter(body);
  Step(6);
  EXPECT_FALSE(stairs.inTunnel);
  EXPECT_FALSE(scene.running->inStair);
  EXPECT_TRUE(SkyMarked());
  stairs.OnTriggerEnter(Player());
  stairs.OnTriggerExit(body);
  EXPECT_TRUE(stairs.inTunnel);
  EXPECT_TRUE(scene.running->inStair);
}

TEST_F(TunnelTest, TheWayDownDimsTheSkyAlongItsStretchEveryFifthFrame) {
  Tunnel& stairs = MakeTunnel(Type::Downstair, Down());
  At(1000);
  stairs.OnTriggerEnter(Player());
  EXPECT_FLOAT_EQ(stairs.startZ, 1000);
  EXPECT_FLOAT_EQ(stairs.fadeDistance, 50);
  // The fade's first step runs at once: the top of the stairs, the full sky.
  ExpectSky(1);
  At(1025);
  Step(4);
  ExpectSky(1);
  Step();
  ExpectSky(Smooth(1, 0.5f, 0.5f));
  At(1040);
  Step(5);
  ExpectSky(Smooth(1, 0.5f, 0.8f));
  // Past the stretch the end rate is applied and the fade is over.
  At(1070);
  Step(5);
  ExpectSky(0.5f);
  ExpectFadeOver(1080);
}

TEST_F(TunnelTest, TheWayUpWaitsForItsStretchThenBrightensTheSky) {
  Tunnel& stairs = MakeTunnel(Type::Upstair, Up());
  At(1000);
  MarkSky();
  stairs.OnTriggerEnter(Player());
  EXPECT_FLOAT_EQ(stairs.startZ, 1050);
  EXPECT_FLOAT_EQ(stairs.fadeDistance, 50);
  Step(10);
  EXPECT_TRUE(SkyMarked());
  At(1075);
  Step();
  ExpectSky(Smooth(0.5f, 1, 0.5f));
  At(1100);
  Step(5);
  ExpectSky(1);
}

TEST_F(TunnelTest, LeavingTheStairsEndsTheFadeWithItsEndRateAtTheNextUpdate) {
  Tunnel& stairs = MakeTunnel(Type::Downstair, Down());
  At(1000);
  stairs.OnTriggerEnter(Player());
  At(1010);
  Step(5);
  ExpectSky(Smooth(1, 0.5f, 0.2f));
  stairs.OnTriggerExit(Player());
  Step(5);
  ExpectSky(0.5f);
  ExpectFadeOver(1030);
}

TEST_F(TunnelTest, ARunnerGoneBeforeTheStretchBeginsEndsTheFadeRatherThanLeavingItWaiting) {
  Tunnel& stairs = MakeTunnel(Type::Upstair, Up());
  At(1000);
  const std::size_t routines = rt().scheduler.RunningCount();
  stairs.OnTriggerEnter(Player());
  EXPECT_EQ(rt().scheduler.RunningCount(), routines + 1);
  // A revive or a flight takes the runner out; a later run may pass this z again.
  stairs.OnTriggerExit(Player());
  Step();
  ExpectSky(1);
  EXPECT_EQ(rt().scheduler.RunningCount(), routines);
  ExpectFadeOver(1075);
}

TEST_F(TunnelTest, ASecondEntryTakesOverTheFadeStillRunning) {
  Tunnel& stairs = MakeTunnel(Type::Downstair, Down());
  At(1000);
  const std::size_t routines = rt().scheduler.RunningCount();
  stairs.OnTriggerEnter(Player());
  stairs.OnTriggerExit(Player());
  stairs.OnTriggerEnter(Player());
  EXPECT_EQ(rt().scheduler.RunningCount(), routines + 1);
  At(1025);
  Step(5);
  ExpectSky(Smooth(1, 0.5f, 0.5f));
}

TEST_F(TunnelTest, StairsWithoutAFadeMarkerStillTurnTheRunningStateAndLeaveTheSky) {
  Markers markers = Down();
  markers.fade.reset();
  Tunnel& stairs = MakeTunnel(Type::Downstair, markers);
  MarkSky();
  stairs.OnTriggerEnter(Player());
  Step(6);
  EXPECT_TRUE(scene.running->inStair);
  EXPECT_TRUE(SkyMarked());
  EXPECT_TRUE(logs.Contains("lack a fade marker", engine::LogLevel::Warning));
}

}  // namespace
