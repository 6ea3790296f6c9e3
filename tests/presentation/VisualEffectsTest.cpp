// Presentation tests: the visual effect helpers: the speed stripes driven by the power-ups and
// the sprint, the super chest's glow, the ring cloner and the small helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Character.h"
#include "core/Game.h"
#include "core/RunTestBase.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/CelebrationClone.h"
#include "presentation/EffectHelpers.h"
#include "presentation/SpeedStripes.h"
#include "presentation/SuperChestEffect.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/SpringJump.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Stripes whose board is whatever the test says it is.
class BoardStripes : public SpeedStripes {
 public:
  bool speedBoard = false;
  bool highSpeedBoard = false;

 protected:
  // A high-speed board counts as a speed board too, so setting highSpeedBoard alone makes both
  // questions answer yes.
  bool SpeedBoardActive() const override { return speedBoard || highSpeedBoard; }
  bool HighSpeedBoardActive() const override { return highSpeedBoard; }
};

// The four channels all differ, so a channel that is lost or swapped on the way back to full
// colour shows up in an exact comparison.
constexpr Color kFull{0.8f, 0.9f, 1.0f, 0.6f};

class SpeedStripesTest : public testsupport::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The original material, the renderers and the sprint object are all handed over before the
    // batch ends. The Step that follows lets the stripes make their own material and hide
    // themselves, which the tests take as the starting state.
    rt().world.BeginBatch();
    SceneObject& root = SceneObject::Create("TestStripes");
    stripes = &root.AddComponent<BoardStripes>();
    auto material = engine::Material::Create("Particles/Additive", "Stripes");
    material->SetColor(SpeedStripes::ColorProperty, kFull);
    stripes->_OriginalMaterial = material;
    for (int i = 0; i < 2; ++i)
      stripes->_renderes.emplace_back(&SceneObject::Create("Stripe", &root).AddComponent<engine::MeshRenderer>());
    SceneObject& sprint = SceneObject::Create("Sprint", &root);
    particles = &SceneObject::Create("Trail", &sprint).AddComponent<engine::ParticleSystem>();
    // Without this the trail could be playing before any sprint, and the sprint test would prove
    // nothing.
    particles->setPlayOnCreation(false);
    stripes->sprint.reset(&sprint);
    rt().world.EndBatch();
    Step();
  }
  // Reads the stripes' own copy, the one the renderers draw with; the original material keeps its
  // full colour.
  Color Shown() const { return stripes->_material->GetColor(SpeedStripes::ColorProperty); }
  bool RenderersOn() const {
    for (const auto& r : stripes->_renderes)
      if (!r->enabled()) return false;
    return true;
  }
  // This is not the opposite of RenderersOn: with one stripe on and one off, both answer false.
  // That is why the tests use two renderers and ask the question that fits the expected state.
  bool RenderersOff() const {
    for (const auto& r : stripes->_renderes)
      if (r->enabled()) return false;
    return true;
  }
  Flypack& flypack() { return *scene.flypack; }
  SpringJump& springJump() { return *scene.springJump; }
  // Frames of `seconds` and one more, so a fade of that length has called back its end.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60) + 2); }

  BoardStripes* stripes = nullptr;
  engine::ParticleSystem* particles = nullptr;
};

TEST_F(SpeedStripesTest, TheyStartHiddenAndBlackOnACopyOfTheirMaterial) {
  EXPECT_NE(stripes->_material, stripes->_OriginalMaterial);
  EXPECT_EQ(stripes->_originalColor, kFull);
  // The full colour is remembered separately before the copy is blackened, so a later fade-in
  // knows where it has to end.
  EXPECT_EQ(Shown(), Color::Black());
  EXPECT_TRUE(RenderersOff());
  for (const auto& r : stripes->_renderes) EXPECT_EQ(r->sharedMaterial(), stripes->_material);
  EXPECT_FALSE(stripes->sprint->activeSelf());
}

TEST_F(SpeedStripesTest, ThePowerUpEventsFadeTheStripesAsTheTableSays) {
  struct Case {
    // The text is more than a label: the comparisons in the loop use it to choose which event to
    // raise, so a renamed row must still match one of them.
    const char* event;
    bool startShown;
    bool speedBoard;
    bool highSpeedBoard;
    bool endShown;
    // Zero means the event must change nothing, so the check half-way through the fade is skipped.
    float fadeSeconds;
  };
  const Case cases[] = {
      {"headstart starts", false, false, false, true, 0.5f},
      {"jet pack from a pickup starts", true, false, false, false, 0.5f},
      {"jet pack stops on a speed board", false, true, false, true, 0.5f},
      {"jet pack stops without a board", true, false, false, false, 0.5f},
      {"headstart ends", true, false, false, false, 0.5f},
      {"headstart ends on a high-speed board", true, false, true, true, 0},
      {"spring shoes start on a speed board", true, true, false, false, 0.1f},
      {"spring shoes stop on a speed board", false, true, false, true, 0.1f},
      {"spring shoes start without a board", true, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // All rows run on the same stripes, so each starts from the hidden state whatever the row
    // before left behind.
    stripes->Reset();
    if (c.startShown) {
      // A very short fade-in, waited out in full, puts the stripes at full colour before the
      // event.
      stripes->Activate(0.05f);
      Wait(0.05f);
    }
    // The board is set before the event is raised, since the same event has different outcomes
    // depending on it: a jet pack that stops shows the stripes on a speed board and hides them
    // without one.
    stripes->speedBoard = c.speedBoard;
    stripes->highSpeedBoard = c.highSpeedBoard;
    const std::string event = c.event;
    if (event == "headstart starts") flypack().OnStart.Raise(true);
    if (event == "jet pack from a pickup starts") flypack().OnStart.Raise(false);
    // The prefix catches both rows for this event, with and without a board. No row matches more
    // than one of these tests, so each raises a single event.
    if (event.starts_with("jet pack stops")) flypack().OnStop.Raise();
    if (event.starts_with("headstart ends")) flypack().OnDeactivateTurboHeadstart.Raise();
    if (event.starts_with("spring shoes start")) springJump().OnStart.Raise();
    if (event.starts_with("spring shoes stop")) springJump().OnStop.Raise();
    if (c.fadeSeconds > 0) {
      // Half-way through the fade the stripes are on their way.
      Step(static_cast<int>(c.fadeSeconds * 30));
      // A 0.5 s fade is checked after 15 of its 30 frames, a 0.1 s fade after 3 of 6. The wide
      // bounds suit a fade in either direction and allow for a frame's offset.
      EXPECT_GT(stripes->level(), 0.2f);
      EXPECT_LT(stripes->level(), 0.8f);
    }
    // The wait covers the whole fade again, although half of it has already run, so the end state
    // is surely reached. For a row without a fade it is 2 steps in which nothing may change.
    Wait(c.fadeSeconds);
    EXPECT_EQ(Shown(), c.endShown ? kFull : Color::Black());
    EXPECT_EQ(c.endShown ? RenderersOn() : RenderersOff(), true);
  }
}

TEST_F(SpeedStripesTest, TheHeadstartsEndAsksEveryFrameButOnlyOneFadeOutRuns) {
  flypack().OnStart.Raise(true);
  Wait(0.5f);
  ASSERT_EQ(Shown(), kFull);
  // A tenth of a long flight: the request comes every frame.
  float previous = 2;
  for (int frame = 0; frame < 30; ++frame) {
    flypack().OnDeactivateTurboHeadstart.Raise();
    Step();
    // One fade from full: the colour only ever falls, never starts again from full.
    EXPECT_LT(stripes->level(), previous) << frame;
    previous = stripes->level();
  }
  Wait(0.5f);
  EXPECT_EQ(Shown(), Color::Black());
  EXPECT_TRUE(RenderersOff());
}

TEST_F(SpeedStripesTest, ALateFadeOutCannotHideStripesThatANewerFadeInShows) {
  flypack().OnStart.Raise(true);
  Wait(0.5f);
  flypack().OnDeactivateTurboHeadstart.Raise();
  // Five of the fade-out's 30 frames have run, so its end is still about 25 frames away when the
  // fade-in starts.
  Step(5);
  // The flight ends on a speed board just after its fade-out began.
  stripes->speedBoard = true;
  flypack().OnStop.Raise();
  // The old fade-out would have ended during this wait and switched the renderers off. The 30
  // further steps leave room for a late callback.
  Wait(0.5f);
  Step(30);
  EXPECT_EQ(Shown(), kFull);
  EXPECT_TRUE(RenderersOn());
}

TEST_F(SpeedStripesTest, TheSprintShowsItsParticlesAndTheMenuStageHidesEverything) {
  runner().OnSprintStart.Raise();
  EXPECT_TRUE(stripes->sprint->activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  runner().OnSprintEnd.Raise();
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_FALSE(stripes->sprint->activeSelf());

  stripes->Activate();
  Step(10);
  // The reset comes in the middle of a fade-in, and the colour is checked without a Step in
  // between: the stripes must go black at once, not on the next frame.
  game().OnStageMenuSequence.Raise();
  EXPECT_EQ(Shown(), Color::Black());
  EXPECT_TRUE(RenderersOff());
  // No fade carries on behind the reset.
  Wait(0.5f);
  EXPECT_EQ(Shown(), Color::Black());
  EXPECT_TRUE(RenderersOff());
}

// ---- The super chest ----

class EffectTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  engine::LogCapture logs;
};

TEST_F(EffectTest, TheSuperChestGlowReachesHalfAfterOneSecondAndFullAfterTwo) {
  rt().world.BeginBatch();
  SceneObject& chest = SceneObject::Create("SuperChestEffect");
  SuperChestEffect& effect = chest.AddComponent<SuperChestEffect>();
  auto& glow = SceneObject::Create("Glow", &chest).AddComponent<engine::MeshRenderer>();
  auto material = engine::Material::Create("Glow", "ChestGlow");
  const Color base{1, 0.8f, 0.2f, 1};
  material->SetColor("_MainColor", base);
  glow.setSharedMaterial(material);
  auto& sparks = SceneObject::Create("Sparks", &chest).AddComponent<engine::ParticleSystem>();
  effect.glowRenderers.emplace_back(&glow);
  effect.particleSystems.emplace_back(&sparks);
  rt().world.EndBatch();
  Step();
  // The effect glows through a copy of its own, which starts at zero in all four channels; the
  // shared material must not be dimmed with it.
  const auto own = effect._glowMaterials.at(0);
  EXPECT_NE(own, material);
  EXPECT_EQ(own->GetColor("_MainColor"), Color(0, 0, 0, 0));
  EXPECT_FALSE(sparks.playOnCreation());

  effect.StartEffect();
  EXPECT_TRUE(effect.isRendering());
  EXPECT_TRUE(sparks.isPlaying());
  Step(60);
  EXPECT_NEAR(effect.GlowStrength(), 0.5f, 0.02f);
  // The red of the base colour is 1, so this channel equals the glow strength itself.
  EXPECT_NEAR(own->GetColor("_MainColor").r, 0.5f, 0.02f);
  Step(60);
  EXPECT_FLOAT_EQ(effect.GlowStrength(), 1);
  EXPECT_EQ(own->GetColor("_MainColor"), base);

  effect.StopEffect();
  EXPECT_FALSE(sparks.isPlaying());
  // The glow falls at a pace that takes it from full to nothing within two seconds.
  Step(120);
  EXPECT_FLOAT_EQ(effect.GlowStrength(), 0);
  effect.FastForwardEffect(3);
  // There is no Step between the call and this check, so the particles' clock must have been moved
  // by the call itself.
  EXPECT_GT(sparks.time(), 2.9f);
}

// ---- The ring cloner ----

TEST_F(EffectTest, RingPointsLieOnTheChosenPlaneAroundTheCentre) {
  struct Case {
    CalcCircularPoint::Axis axis;
    Vector3 quarter;
  };
  // Point 1 of 4 is a quarter turn, 90 degrees, so the cosine part is 0 and the sine part is the
  // radius, 2. Each row says on which axis that 2 must land; for a ring around X the zero part
  // lies on Y.
  const Case cases[] = {{CalcCircularPoint::Axis::Z, {0, 2, 0}},
                        {CalcCircularPoint::Axis::Y, {0, 0, 2}},
                        {CalcCircularPoint::Axis::X, {0, 0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    const CalcCircularPoint ring(4, 2, c.axis);
    const Vector3 q = ring.CalcCenterOffset(1);
    // The cosine of a quarter turn is not exactly 0 in floating point, hence the small tolerance.
    EXPECT_NEAR(q.x, c.quarter.x, 1e-5f);
    EXPECT_NEAR(q.y, c.quarter.y, 1e-5f);
    EXPECT_NEAR(q.z, c.quarter.z, 1e-5f);
  }
  // An empty ring has nothing to divide by.
  EXPECT_EQ(CalcCircularPoint(0, 1, CalcCircularPoint::Axis::Z).CalcCenterOffset(0), Vector3());
}

TEST_F(EffectTest, TheClonerPlacesFourCopiesAlongTheWorldAxesWhateverItsTurn) {
  rt().world.BeginBatch();
  SceneObject& cloner = SceneObject::Create("Ring");
  cloner.transform().setPosition({10, 5, 0});
  // The turn must not move the ring: if it did, the first copy would stand near (10.87, 5.5, 0)
  // instead of (11, 5, 0).
  cloner.transform().setEulerAngles({0, 0, 30});
  SceneObject& star = SceneObject::Create("Star");
  star.transform().setLocalScale({2, 2, 2});
  CelebrationClone& clone = cloner.AddComponent<CelebrationClone>();
  clone._targetObject.reset(&star);
  rt().world.EndBatch();
  Step();
  // The loop below reads four children, so the count has to be right before it starts.
  ASSERT_EQ(cloner.childCount(), 4u);
  const Vector3 expected[] = {{11, 5, 0}, {10, 6, 0}, {9, 5, 0}, {10, 4, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Transform& t = cloner.child(i).transform();
    EXPECT_NEAR(t.position().x, expected[i].x, 1e-4f);
    EXPECT_NEAR(t.position().y, expected[i].y, 1e-4f);
    EXPECT_NEAR(t.position().z, expected[i].z, 1e-4f);
    // The scale comes from the star; the cloner's own is left at its default.
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    // Aligned: every copy faces along the cloner's up.
    EXPECT_NEAR(Vector3::Dot(t.forward(), cloner.transform().up()), 1, 1e-3f);
  }
  // Once the copies are made, the cloner holds no reference to its target.
  EXPECT_FALSE(clone._targetObject);
}

// ---- The small helpers ----

TEST_F(EffectTest, AMeshGrowsOnceHoweverManyObjectsShareIt) {
  auto mesh = engine::Mesh::Create("GrowTestMesh", engine::Bounds({1, 0, 0}, {2, 2, 2}));
  // The bounds belong to the mesh, not to the object, so the second helper meets a mesh that is
  // already grown and must leave it alone. The log line shows that it got that far.
  for (int i = 0; i < 2; ++i) {
    SceneObject& o = SceneObject::Create("Grown");
    o.AddComponent<engine::MeshFilter>().setSharedMesh(mesh);
    o.AddComponent<GrowMeshBounds>();
  }
  Step();
  EXPECT_EQ(mesh->bounds().center, Vector3(1, 0, 0));
  EXPECT_EQ(mesh->bounds().Size(), Vector3(10, 10, 10));
  EXPECT_TRUE(logs.Contains("GrowTestMesh allready grown."));
}

TEST_F(EffectTest, ThePositionHelperFollowsXOnlyAndDisablesItselfWithoutBothEnds) {
  SceneObject& from = SceneObject::Create("From");
  SceneObject& to = SceneObject::Create("To");
  // Y and Z differ from those the source gets later, so a helper that copied more than X would be
  // caught.
  to.transform().setPosition({0, 3, 7});
  SyncPositionHelper& sync = SceneObject::Create("Sync").AddComponent<SyncPositionHelper>();
  sync.fromObject.reset(&from);
  sync.toObject.reset(&to);
  SyncPositionHelper& broken = SceneObject::Create("Broken").AddComponent<SyncPositionHelper>();
  // Only one end is set, so this helper must log its message and switch itself off by the first
  // Step.
  broken.fromObject.reset(&from);
  Step();
  from.transform().setPosition({-12, 50, 50});
  Step();
  EXPECT_EQ(to.transform().position(), Vector3(-12, 3, 7));
  EXPECT_FALSE(broken.enabled());
  EXPECT_TRUE(logs.Contains("SyncPositionHelper: Both from and to must be set. Disabling self"));
}

TEST_F(EffectTest, TheParticleGroupSwitchesRatesBetweenACurveAndItsConstants) {
  SceneObject& group = SceneObject::Create("Group");
  auto& a = SceneObject::Create("A", &group).AddComponent<engine::ParticleSystem>();
  // The rate is set before the helper's first Step, so that the helper can remember 12 as the
  // constant to come back to.
  a.setEmissionRate(12.0f);
  a.setPlayOnCreation(false);
  PaticlesHelper& helper = group.AddComponent<PaticlesHelper>();
  Step();
  // The test hands over no list: the helper has found the system on its child by itself.
  ASSERT_EQ(helper.particles.size(), 1u);
  helper.Play();
  EXPECT_TRUE(a.isPlaying());
  helper.SetEmission(engine::AnimationCurve::Constant(0, 1, 3));
  EXPECT_EQ(a.emissionRate().mode, engine::ParticleCurveMode::Curve);
  // Called without a curve, it puts back each system's remembered constant rate.
  helper.SetEmission();
  EXPECT_EQ(a.emissionRate().mode, engine::ParticleCurveMode::Constant);
  EXPECT_FLOAT_EQ(a.emissionRate().constant, 12);
  helper.Stop();
  EXPECT_FALSE(a.isPlaying());
}

}  // namespace
