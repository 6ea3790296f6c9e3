// Rendering: particle systems' clock, emission by constant and by curve, stop, pause and
// simulate ahead.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Plays particle systems on fixed steps of 0.02 seconds and checks their clock, counts and state.
// Each test builds a system, sets lifetime and emission, calls Play and lets Seconds run the
// frames. Counts allow a small error because emission falls on whole frames and whole particles.
class ParticleSystemTest : public testsupport::RuntimeTest {
 protected:
  static constexpr double kDt = 0.02;
  ParticleSystem& MakeSystem(bool playOnCreation = false) {
    SceneObject& o = SceneObject::Create("Fx");
    // The object stays inactive while it is set up, so the play-on-creation flag is already in
    // place when the system first becomes active.
    o.SetActive(false);
    auto& p = o.AddComponent<ParticleSystem>();
    p.setPlayOnCreation(playOnCreation);
    o.SetActive(true);
    return p;
  }
  // Adding 0.5 rounds to the nearest step, since a quotient such as 54.999 would otherwise be cut
  // to 54.
  void Seconds(double s) { Step(static_cast<int>(s / kDt + 0.5), kDt); }
};

TEST_F(ParticleSystemTest, PlaysOnCreationWhenAskedAndItsClockRunsOnGameTime) {
  ParticleSystem& on = MakeSystem(true);
  ParticleSystem& off = MakeSystem(false);
  EXPECT_TRUE(on.isPlaying());
  EXPECT_FALSE(off.isPlaying());
  Seconds(1);
  EXPECT_NEAR(on.time(), 1.0f, 1e-4f);
  EXPECT_EQ(off.time(), 0);
  // Steps still run at scale zero but game time stands still; only a system on unscaled time
  // advances.
  Time::setTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(on.time(), 1.0f, 1e-4f);
  on.setUseUnscaledTime(true);
  Seconds(0.5);
  EXPECT_NEAR(on.time(), 1.5f, 1e-4f);
  // A disabled system stands still.
  Time::setTimeScale(1);
  on.setEnabled(false);
  Seconds(1);
  EXPECT_NEAR(on.time(), 1.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, EmissionFollowsTheConstantOrTheCurveTimesItsMultiplier) {
  ParticleSystem& p = MakeSystem();
  p.setDuration(2);
  p.setStartLifetime(100);
  p.setEmissionRate(MinMaxCurve(20.0f));
  p.Play();
  Seconds(1);
  EXPECT_NEAR(static_cast<double>(p.emittedCount()), 20, 1);
  EXPECT_FLOAT_EQ(p.currentEmissionRate(), 20);

  // 0 to 100 across the cycle, halved: 12.5 particles in the first second, 50 in the cycle.
  p.Stop(true);
  p.setEmissionRate(MinMaxCurve(0.5f, AnimationCurve::Linear(0, 0, 1, 100)));
  p.Play();
  Seconds(1);
  EXPECT_NEAR(static_cast<double>(p.emittedCount()), 12.5, 1);
  // Halfway through the 2 second cycle the curve reads 50, and the multiplier makes it 25.
  EXPECT_NEAR(p.currentEmissionRate(), 25, 0.5);
  Seconds(1);
  EXPECT_NEAR(static_cast<double>(p.emittedCount()), 50, 1);
  // A lifetime of 100 seconds outlasts the test, so no particle has died and the two counts agree.
  EXPECT_EQ(p.particleCount(), p.emittedCount());

  // Back to constant mode at run time, as a tunnel turns the snow off and on.
  p.emissionRate().mode = ParticleCurveMode::Constant;
  // The accessor gives a reference into the system, so the change takes effect without a setter or
  // a new Play.
  p.emissionRate().constant = 0;
  const auto before = p.emittedCount();
  Seconds(1);
  EXPECT_EQ(p.emittedCount(), before);
  EXPECT_TRUE(p.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndNeverExceedTheMaximum) {
  ParticleSystem& p = MakeSystem();
  p.setStartLifetime(0.5f);
  p.setEmissionRate(MinMaxCurve(100.0f));
  p.Play();
  Seconds(2);
  // The steady number is rate times lifetime: 100 x 0.5 = 50.
  EXPECT_NEAR(p.particleCount(), 50, 2);
  p.setMaxParticles(10);
  p.Play();
  Seconds(1);
  EXPECT_EQ(p.particleCount(), 10);
  // A direct Emit obeys the same maximum as timed emission.
  p.Emit(5);
  EXPECT_EQ(p.particleCount(), 10);
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutAndClearEndsThem) {
  ParticleSystem& p = MakeSystem();
  p.setStartLifetime(1);
  p.setEmissionRate(MinMaxCurve(50.0f));
  p.Play();
  Seconds(1);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  // Stopping rewinds the clock at once, while living particles go on ageing until their second is
  // up.
  EXPECT_EQ(p.time(), 0);
  EXPECT_GT(p.particleCount(), 0);
  EXPECT_TRUE(p.IsAlive());
  Seconds(1.1);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.IsAlive());
  p.Play();
  Seconds(0.5);
  p.Stop(true);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsEmittingAtItsEndAndStopsWhenEmpty) {
  ParticleSystem& p = MakeSystem();
  p.setLoop(false);
  p.setDuration(1);
  p.setStartLifetime(0.5f);
  p.setEmissionRate(MinMaxCurve(10.0f));
  p.Play();
  // The cycle ended at 1.0, but particles born just before that live until about 1.5, so the
  // system still counts as playing. Half a second later it is empty and stops by itself.
  Seconds(1.2);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(p.isEmitting());
  EXPECT_NEAR(static_cast<double>(p.emittedCount()), 10, 1);
  Seconds(0.5);
  EXPECT_TRUE(p.isStopped());
}

TEST_F(ParticleSystemTest, PauseHoldsAndSimulateJumpsAheadThenHolds) {
  ParticleSystem& p = MakeSystem();
  p.setStartLifetime(100);
  p.Play();
  Seconds(0.5);
  p.Pause();
  Seconds(1);
  EXPECT_NEAR(p.time(), 0.5f, 1e-4f);
  EXPECT_TRUE(p.isPaused());
  p.Play();
  Seconds(0.5);
  EXPECT_NEAR(p.time(), 1.0f, 1e-4f);

  // By default Simulate starts again from zero, so a clock at 1.0 ends at 1.5 and not 2.5. Passing
  // false below continues from the present time instead.
  p.Simulate(1.5f);
  EXPECT_NEAR(p.time(), 1.5f, 1e-4f);
  EXPECT_NEAR(static_cast<double>(p.emittedCount()), 15, 1);  // the default 10 per second
  EXPECT_TRUE(p.isPaused());
  Seconds(1);
  EXPECT_NEAR(p.time(), 1.5f, 1e-4f);
  p.Simulate(1, false);
  EXPECT_NEAR(p.time(), 2.5f, 1e-4f);
  p.Play();
  Seconds(1);
  EXPECT_NEAR(p.time(), 3.5f, 1e-4f);
  Seconds(2);
  EXPECT_NEAR(p.time(), 0.5f, 1e-3f);  // the 5 s cycle wrapped
}

}  // namespace
