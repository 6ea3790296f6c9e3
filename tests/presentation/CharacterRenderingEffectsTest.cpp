// Presentation tests: the runner effects on the real run scene: snow by the device's level and
// the underground section, the dizzy stars and their sound, the race particle groups, the jet-pack
// exhaust and its trailing flame, the cloud scroll and the board's double-jump flame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/RunnerEffectsContent.h"
#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "presentation/CharacterRenderingEffects.h"
#include "presentation/JetPackCloud.h"
#include "presentation/ParticleFollow.h"
#include "presentation/helmetThruster.h"
#include "services/DeviceInfo.h"
#include "support/RunFixture.h"
#include "tests/presentation/ModelFixture.h"
#include "world/powerups/Helmet.h"

namespace {

using Level = DeviceInfo::PerformanceLevel;

// SetUp builds the run scene, registers the effect templates and runs one frame, but makes no
// effects object. Each test makes its own, so it can set the device level or template fields
// beforehand.
class EffectsTest : public presentationtest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    scene = testsupport::BuildRunScene();
    // Has to come before any Instantiate of kRunnerEffectsTemplate, which finds the template
    // through this registry.
    RegisterRunnerEffects(rt().resources);
    Step(1);
  }

  // The effects object as the player's renderer makes it.
  CharacterRenderingEffects& MakeEffects(Level level = Level::High) {
    // The level goes in before the object is made, because the snow is picked during
    // instantiation: SnowChoice reads the pick without ever calling Initialize.
    DeviceInfo::Instance().performanceLevel = level;
    engine::SceneObject* made = engine::Resources::Instantiate(kRunnerEffectsTemplate);
    // An ASSERT macro returns void, so it cannot be used in a function that returns a reference.
    EXPECT_NE(made, nullptr);
    CharacterRenderingEffects& effects = *made->GetComponent<CharacterRenderingEffects>();
    effects.Initialize(*Runner().characterModel);
    return effects;
  }

  static Character& Runner() { return *Character::Instance(); }
  // A running total, not a count since the last call, so a silent action shows as an unchanged
  // number.
  int DizzinessPlays() { return rt().Get<engine::AudioSystem>().CountPlays("Dizziness"); }

  testsupport::RunScene scene;
};

// One row of the snow table: the device level and the _showSnow setting go in, the other three are
// expected. Shown and in use are separate, since a system can be the current one while its object
// is inactive.
struct SnowCase {
  Level level;
  bool wanted;
  bool fullShown;
  bool lightShown;
  bool lightInUse;
};

class SnowChoice : public EffectsTest, public ::testing::WithParamInterface<SnowCase> {};

TEST_P(SnowChoice, TheDevicesLevelPicksTheSnow) {
  const SnowCase& c = GetParam();
  DeviceInfo::Instance().performanceLevel = c.level;
  // The effects are nested in a wrapper template so that _showSnow can be set while the tree is
  // still being built, before the snow is picked. Setting it on the finished object would be too
  // late to affect the choice.
  rt().resources.RegisterTemplate("Test/Effects", [&c](engine::SceneObject& root) {
    engine::Resources::Instantiate(kRunnerEffectsTemplate, &root);
    root.GetComponentInChildren<CharacterRenderingEffects>(true)->_showSnow = c.wanted;
  });
  engine::SceneObject* made = engine::Resources::Instantiate("Test/Effects");
  ASSERT_NE(made, nullptr);
  CharacterRenderingEffects& effects = *made->GetComponentInChildren<CharacterRenderingEffects>(true);
  EXPECT_EQ(effects._snow->object().activeSelf(), c.fullShown);
  EXPECT_EQ(effects._snowLow->object().activeSelf(), c.lightShown);
  EXPECT_EQ(effects._currentSnow.get(), c.lightInUse ? effects._snowLow.get() : effects._snow.get());
  // The remembered rate must come from whichever system is in use, even a hidden one, because it
  // is the rate restored after the underground section.
  EXPECT_FLOAT_EQ(effects._originalEmissionRate, effects._currentSnow->emissionRate().constant);
}

// The full snow is current only at High with snow wanted. The light one is current in the other
// rows, but is shown only at Low: Medium hides both, and so does High with snow unwanted.
INSTANTIATE_TEST_SUITE_P(Levels, SnowChoice,
                         ::testing::Values(SnowCase{Level::High, true, true, false, false},
                                           SnowCase{Level::Low, true, false, true, true},
                                           SnowCase{Level::Medium, true, false, false, true},
                                           SnowCase{Level::High, false, false, false, true}));

TEST_F(EffectsTest, TheIntroStartsTheSnowAheadOfTheRunnerAndTheMenuStopsIt) {
  CharacterRenderingEffects& effects = MakeEffects();
  engine::ParticleSystem& snow = *effects._currentSnow;
  Game::Instance()->OnIntroRun.Raise();
  EXPECT_TRUE(snow.isPlaying());
  Runner().transform().setPosition({0, 0, 500});
  Step(1);
  // Only the distance along the track is taken from the runner: at z 500 the snow sits at 500 plus
  // _zOffset, while its height stays that of its original position.
  EXPECT_FLOAT_EQ(snow.transform().position().z, 500 + effects._zOffset);
  EXPECT_FLOAT_EQ(snow.transform().position().y, effects._snowOriginalPosition.y);
  Game::Instance()->OnStageMenuSequence.Raise();
  EXPECT_FALSE(snow.isPlaying());
  EXPECT_FALSE(effects._snowActive);
}

TEST_F(EffectsTest, UndergroundTheSnowStopsFallingAndOutsideItsAuthoredRateReturns) {
  CharacterRenderingEffects& effects = MakeEffects();
  engine::ParticleSystem& snow = *effects._currentSnow;
  const float authored = snow.emissionRate().constant;
  // With an authored rate of zero, the stopped and restored rates would be equal and the checks
  // below would prove nothing.
  ASSERT_GT(authored, 0);
  effects.ActivateSnow();
  Runner().isInsideOmbrel = true;
  Step(1);
  EXPECT_EQ(snow.emissionRate().constant, 0);
  // The system keeps playing at rate zero, so flakes already in the air can finish falling instead
  // of vanishing.
  EXPECT_TRUE(snow.isPlaying());
  Runner().isInsideOmbrel = false;
  Step(1);
  EXPECT_EQ(snow.emissionRate().constant, authored);
}

TEST_F(EffectsTest, AStunOnARunnerNotYetStumblingSoundsAndOneWhileStumblingShowsTheStarsOnly) {
  CharacterRenderingEffects& effects = MakeEffects();
  engine::Animation& stars = *effects.stumbleAnim;
  EXPECT_EQ(stars.object().parent(), Runner().characterModel->stumbleTrans.get());
  EXPECT_FALSE(stars.object().activeSelf());

  effects.SetStumbleActive(true);
  EXPECT_TRUE(stars.object().activeSelf());
  EXPECT_TRUE(stars.IsPlaying("xuanyun"));
  EXPECT_EQ(DizzinessPlays(), 1);

  // The sound depends on the runner's state at the moment of the call, so the flag is set before
  // the second activation; the total then stays at 1.
  Runner().setIsStumbling(true);
  effects.SetStumbleActive(true);
  EXPECT_EQ(DizzinessPlays(), 1);

  effects.SetStumbleActive(false);
  EXPECT_FALSE(stars.object().activeSelf());
  EXPECT_FALSE(stars.isPlaying());
}

TEST_F(EffectsTest, TheRaceGroupsHangFromTheRootBoneAndPlayOnlyWhileOn) {
  CharacterRenderingEffects& effects = MakeEffects();
  // The member function pointer lets both groups run through the same checks with their own
  // setter.
  struct Group {
    engine::SceneObject* object;
    std::vector<engine::Handle<engine::ParticleSystem>>* systems;
    void (CharacterRenderingEffects::*set)(bool);
  };
  for (const Group& group : {Group{effects.speedup.get(), &effects.speedupParticles,
                                   &CharacterRenderingEffects::SetSpeedupActive},
                             Group{effects.sprint.get(), &effects.sprintParticles,
                                   &CharacterRenderingEffects::SetSprintActive}}) {
    EXPECT_EQ(group.object->parent(), Runner().characterModel->Bip.get());
    ASSERT_EQ(group.systems->size(), 2u);
    EXPECT_FALSE(group.object->activeSelf());
    (effects.*group.set)(true);
    EXPECT_TRUE(group.object->activeSelf());
    for (const auto& system : *group.systems) EXPECT_TRUE(system->isPlaying());
    // Lets the particle time move off zero, so that a restart by the second call would show as a
    // jump back.
    Step(3);
    const float time = (*group.systems)[0]->time();
    (effects.*group.set)(true);
    EXPECT_FLOAT_EQ((*group.systems)[0]->time(), time) << "a second start does not restart them";
    (effects.*group.set)(false);
    EXPECT_FALSE(group.object->activeSelf());
    for (const auto& system : *group.systems) EXPECT_FALSE(system->isPlaying());
  }
}

TEST_F(EffectsTest, WithTheCameraStillTheExhaustStaysPutAndGoesAfterASixthOfASecond) {
  CharacterRenderingEffects& effects = MakeEffects();
  CharacterCamera& camera = *CharacterCamera::Instance();
  // With the camera component disabled, its own update does not run and the speed set by hand
  // holds for the test.
  camera.setEnabled(false);
  camera.speed = 0;
  engine::SceneObject& exhaust = *effects.flypack;
  ParticleFollow& flame = *effects.flypackThruster;
  effects.SetRightAndLeftParticlesActive(true);
  EXPECT_TRUE(exhaust.activeSelf());
  EXPECT_TRUE(flame.object().activeSelf());
  EXPECT_TRUE(flame.enabled());
  const engine::Vector3 at = exhaust.transform().position();

  // Switching off hides the flame object at once, but the exhaust object lingers for a moment.
  effects.SetRightAndLeftParticlesActive(false);
  EXPECT_FALSE(flame.object().activeSelf());
  Step(6);  // 0.1 s
  EXPECT_TRUE(exhaust.activeSelf());
  // Ten frames in all, about 0.167 s at 60 frames a second, which reaches the sixth of a second
  // after which the exhaust is hidden and the flame's follow component disabled.
  Step(4);
  EXPECT_FALSE(exhaust.activeSelf());
  EXPECT_FALSE(flame.enabled());
  EXPECT_EQ(exhaust.transform().position(), at);
}

TEST_F(EffectsTest, TheExhaustSinksWithTheCamerasSpeedAndTheNextFlightStartsItInItsPlace) {
  CharacterRenderingEffects& effects = MakeEffects();
  CharacterCamera& camera = *CharacterCamera::Instance();
  camera.setEnabled(false);
  camera.speed = 100;
  engine::SceneObject& exhaust = *effects.flypack;
  effects.SetRightAndLeftParticlesActive(true);
  const engine::Vector3 rest = exhaust.transform().localPosition();
  effects.SetRightAndLeftParticlesActive(false);
  // Five frames are about 0.083 s, still inside the sixth of a second in which the exhaust drifts.
  Step(5);
  const engine::Vector3 sunk = exhaust.transform().localPosition();
  EXPECT_LT(sunk.y, rest.y);
  EXPECT_GT(sunk.z, rest.z);
  // Fifteen frames in all, 0.25 s, so the drift is over before the next start.
  Step(10);
  effects.SetRightAndLeftParticlesActive(true);
  // The start has to put back the rest position; otherwise each flight would begin where the last
  // exhaust had sunk to.
  EXPECT_EQ(exhaust.transform().localPosition(), rest);
}

TEST_F(EffectsTest, TheFlameTrailsSidewaysAndAStepThatIsNotANumberKeepsItWhereItIs) {
  CharacterRenderingEffects& effects = MakeEffects();
  ParticleFollow& flame = *effects.flypackThruster;
  engine::SceneObject& target = *flame.Target;
  ASSERT_EQ(&target, Runner().characterModel->flypackThruster.get());
  effects.SetRightAndLeftParticlesActive(true);
  Step(1);
  const engine::Vector3 aim = target.transform().position();
  EXPECT_NEAR(flame.transform().position().y, aim.y, 1e-4);
  EXPECT_NEAR(flame.transform().position().z, aim.z, 1e-4);

  // The runner jumps a lane: the flame follows along and above at once, sideways over time.
  Runner().transform().setPosition(Runner().transform().position() + engine::Vector3(20, 3, 7));
  Step(1);
  const engine::Vector3 moved = target.transform().position();
  EXPECT_NEAR(flame.transform().position().z, moved.z, 1e-4);
  EXPECT_NEAR(flame.transform().position().y, moved.y, 1e-4);
  // After one frame the flame must lie strictly between the old and the new sideways position: it
  // has begun to move but has not caught up.
  EXPECT_LT(flame.transform().position().x, moved.x);
  EXPECT_GT(flame.transform().position().x, aim.x);

  const float x = flame.transform().position().x;
  // NaN spreads through arithmetic, so a velocity left as NaN would spoil x on this frame and on
  // later ones. The follow must keep the old x and reset the velocity to 0.
  flame.tweenVelocity = std::numeric_limits<float>::quiet_NaN();
  Step(1);
  EXPECT_FLOAT_EQ(flame.transform().position().x, x);
  EXPECT_EQ(flame.tweenVelocity, 0);
}

TEST_F(EffectsTest, TheCloudScrollsHalfItsWidthASecondAndWrapsAtOne) {
  engine::SceneObject& cloud = engine::SceneObject::Create("Cloud");
  // The object stays inactive while it is put together, so startOffset is set before activation
  // reads it and applies it to the material.
  cloud.SetActive(false);
  cloud.AddComponent<engine::MeshRenderer>().setSharedMaterial(engine::Material::Create("Clouds", "cloud"));
  JetPackCloud& scroll = cloud.AddComponent<JetPackCloud>();
  scroll.startOffset = 0.25f;
  cloud.SetActive(true);
  ASSERT_NE(scroll.material, nullptr);
  EXPECT_FLOAT_EQ(scroll.material->mainTextureOffset().x, 0.25f);
  EXPECT_NE(scroll.material, nullptr);
  // Sixty frames are one second: 0.25 + 0.5 = 0.75. The next second reaches 1.25, which wraps to
  // 0.25.
  Step(60);
  EXPECT_NEAR(scroll.material->mainTextureOffset().x, 0.75f, 1e-3);
  Step(60);
  EXPECT_NEAR(scroll.material->mainTextureOffset().x, 0.25f, 1e-3);
  // Scrolling the shared material would move the texture on every other renderer that uses it.
  EXPECT_FALSE(cloud.GetComponent<engine::MeshRenderer>()->sharedMaterial()->name() == "cloud")
      << "the scroll is the renderer's own";
}

TEST_F(EffectsTest, TheDoubleJumpFlameBurnsOnceOnlyWhileTheBoardIsOn) {
  engine::SceneObject& board = engine::SceneObject::Create("Board");
  engine::SceneObject& mesh = engine::SceneObject::Create("Flame", &board);
  engine::MeshRenderer& renderer = mesh.AddComponent<engine::MeshRenderer>();
  mesh.AddComponent<engine::Animation>();
  engine::SceneObject& sparks = engine::SceneObject::Create("Sparks", &board);
  engine::ParticleSystem& particles = sparks.AddComponent<engine::ParticleSystem>();
  // With automatic play off, the particles can be playing later only because the thruster started
  // them.
  particles.setPlayOnCreation(false);
  helmetThruster& thruster = board.AddComponent<helmetThruster>();
  thruster._renderes = {&renderer};
  thruster._clip = engine::AnimationClip::Create("flame", 1.0f);
  thruster._particles.reset(&particles);
  thruster.thrusterPlayTime = 0.5f;
  thruster.Initialize();
  EXPECT_FALSE(renderer.enabled());
  // Initialize takes the sparks out of the board's hierarchy, so they no longer move or die with
  // it as a child would.
  EXPECT_EQ(sparks.parent(), nullptr);

  Helmet& powerup = *Helmet::Instance();
  powerup.isActive = false;
  thruster.PlayDoubleJumpThruster();
  EXPECT_FALSE(renderer.enabled());

  powerup.isActive = true;
  thruster.PlayDoubleJumpThruster();
  EXPECT_TRUE(renderer.enabled());
  EXPECT_TRUE(particles.isPlaying());
  const float z = sparks.transform().position().z;
  Step(15);
  EXPECT_LT(sparks.transform().position().z, z);
  // The one-second clip is fitted into thrusterPlayTime: 15 frames are 0.25 s, half of 0.5 s. At
  // its own speed it would stand at 0.25. One frame is about 0.033 of the burn, within the
  // tolerance.
  EXPECT_NEAR(mesh.GetComponent<engine::Animation>()->GetState("flame")->normalizedTime(), 0.5f, 0.05f);
  // Thirty-five frames in all, about 0.58 s, past the 0.5 s burn.
  Step(20);
  EXPECT_FALSE(renderer.enabled());
  powerup.isActive = false;

  // Destroying the board does not reach the unparented sparks through the hierarchy, so the
  // thruster has to destroy them itself. The handle tests false once its object is gone.
  engine::Handle<engine::SceneObject> detached(&sparks);
  engine::DestroyImmediate(board);
  EXPECT_FALSE(detached);
}

}  // namespace
