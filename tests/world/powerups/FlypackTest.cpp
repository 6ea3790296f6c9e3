// Power-up tests: the jet pack: take-off, the jet-pack section with its coin trail, lane changes in
// the air, the end of the flight and the landing, paused attachments, the headstart, a paused game,
// and the flights that would never end or would leave the runner behind.
#include <cmath>

#include "tests/support/AllocationCounter.h"
#include "tests/world/powerups/FlightTestBase.h"
#include "ui/screens/SlideinPowerupHelper.h"

namespace flighttest {
namespace {

using testsupport::AllocationScope;

class FlypackTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    jetpack().OnStart.Add([this](bool isHeadStart) {
      ++starts;
      lastStartWasHeadstart = isHeadStart;
    });
    jetpack().OnStop.Add([this] { ++stops; });
    jetpack().OnHidTurboHeadstartButtons.Add([this] { ++offersHidden; });
    jetpack().OnDeactivateTurboHeadstart.Add([this] { ++stripesOff; });
  }

  bool Detected() const { return scene.controller->detectCollisions(); }
  bool CapsuleOn() { return runner().characterCollider->enabled(); }
  // Steps until the flight has handed back to running; the frames it took.
  int StepToLanding() {
    int frames = 0;
    while (game().IsInFlypackMode() && frames < 6000) {
      Step();
      ++frames;
    }
    return frames;
  }

  int starts = 0, stops = 0, offersHidden = 0, stripesOff = 0;
  bool lastStartWasHeadstart = false;
};

TEST_F(FlypackTest, APickupFlightLaysTheSectionAndLiftsTheRunnerToItsHeight) {
  StartRunning();
  const float z0 = runner().z;
  const float groundY = RunnerPosition().y;
  const float normalized = game().NormalizedGameSpeed();
  game().StartFlypack();
  Step();
  ASSERT_TRUE(game().IsInFlypackMode());
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(lastStartWasHeadstart);
  EXPECT_EQ(stats().pickedUpPowerups, 1);
  ASSERT_TRUE(jetpack().Powerup);
  EXPECT_EQ(jetpack().Powerup->type, PropType::flypack);

  // Twice the level speed, for the record's time plus the take-off.
  const float speed = jetpack().FlypackSpeed();
  EXPECT_NEAR(speed, 2 * game().CurrentLevelSpeed(), 0.5f);
  EXPECT_FLOAT_EQ(game().CurrentSpeed(), speed);
  const float length = speed * (kFlypackSeconds + jetpack().flyAheadDuration);
  const TrackPiece* landingLaid = Laid("Landing");
  ASSERT_NE(landingLaid, nullptr);
  const float landingZ = landingLaid->WorldZ();
  EXPECT_GE(landingZ - z0, length);
  EXPECT_LT(landingZ - z0, length + kJetpackPieceLength);
  // The section takes the jet-pack pieces from the end of the registry, right up to the landing.
  const TrackPiece* last = Laid("Jetpack" + std::to_string(kJetpackPieces - 1));
  ASSERT_NE(last, nullptr);
  int sectionPieces = static_cast<int>(std::lround((landingZ - last->WorldZ()) / kJetpackPieceLength));
  for (int k = 0; k < sectionPieces; ++k) {
    const TrackPiece* piece = Laid("Jetpack" + std::to_string(kJetpackPieces - 1 - k));
    ASSERT_NE(piece, nullptr) << k;
    EXPECT_FLOAT_EQ(piece->WorldZ(), last->WorldZ() + k * kJetpackPieceLength);
  }
  // The cruise stops 50 before the landing piece at the run's start speed, more when faster.
  EXPECT_GT(normalized, 1.0f);
  EXPECT_NEAR(jetpack().FlypackDistance(), landingZ - z0 - 50 * normalized, 0.01f);
  EXPECT_NEAR(jetpack().ExtendedFlyDuration(), jetpack().FlypackDistance() / speed - 1.5f, 1e-4f);

  // Nothing detects the runner; its capsule is off while it climbs, and the climb never sinks.
  EXPECT_FALSE(Detected());
  EXPECT_FALSE(CapsuleOn());
  float previous = groundY;
  for (int f = 0; f < static_cast<int>(1.5 / kFrame) - 1; ++f) {
    const float y = RunnerPosition().y;
    EXPECT_GE(y, previous - 1e-4f) << f;
    EXPECT_LT(y, jetpack().flyHeight) << f;
    previous = y;
    Step();
  }
  Step(3);
  EXPECT_NEAR(RunnerPosition().y, jetpack().flyHeight, 1e-3f);
  EXPECT_TRUE(CapsuleOn());
  EXPECT_FALSE(Detected());
  // In the cruise the camera stands at its flight offset, looking at a point above the runner.
  Step(30);
  const engine::Vector3 p = RunnerPosition();
  EXPECT_NEAR(chase().position.y, p.y + jetpack().cameraOffset.y, 1e-3f);
  EXPECT_NEAR(chase().position.z, p.z + jetpack().cameraOffset.z, 1e-3f);
  EXPECT_NEAR(chase().target.y, p.y + jetpack().cameraAimOffset, 1e-3f);
}

TEST_F(FlypackTest, TheCoinTrailHangsAtFlightHeightFromTwoHundredPastTheTakeOff) {
  StartRunning();
  const float z0 = runner().z;
  TakeFlypack();
  const float trailLength = jetpack().FlypackSpeed() * jetpack().ExtendedFlyDuration() - jetpack().coinOffset;
  const auto expected = static_cast<std::size_t>(std::ceil(trailLength / trail->distance));
  // One coin per frame.
  EXPECT_EQ(trail->Coins().size(), 1u);
  Step(static_cast<int>(expected) + 5);
  ASSERT_EQ(trail->Coins().size(), expected);
  const float firstZ = z0 + jetpack().FlyAheadDistance() + jetpack().coinOffset;
  for (std::size_t i = 0; i < expected; ++i) {
    const engine::Vector3 c = trail->Coins()[i]->transform().position();
    EXPECT_NEAR(c.y, jetpack().flyHeight, 1e-3f);
    EXPECT_NEAR(c.z, firstZ + trail->distance * static_cast<float>(i), 1e-2f);
    EXPECT_GE(c.x, -20.001f);
    EXPECT_LE(c.x, 20.001f);
  }
  StepToLanding();
  EXPECT_TRUE(trail->Coins().empty());
  EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(FlypackTest, LaneSwipesInTheAirTakeTheFlightLaneChangeLength_UpAndDownDoNothing) {
  StartRunning();
  TakeFlypack();
  StepPastTakeOff();
  ASSERT_EQ(runner().TrackIndex(), 1);
  const float seconds = jetpack().characterChangeTrackLength / game().CurrentSpeed();
  Swipe(SwipeDir::Left);
  int frames = 0;
  while (runner().TrackIndex() != 0 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(runner().TrackIndex(), 0);
  EXPECT_NEAR(frames * kFrame, seconds, 4 * kFrame);
  EXPECT_NEAR(RunnerPosition().x, -20, 1e-3f);

  Swipe(SwipeDir::Up);
  Step(10);
  EXPECT_FALSE(runner().IsJumping());
  EXPECT_NEAR(RunnerPosition().y, jetpack().flyHeight, 1e-3f);
  Swipe(SwipeDir::Down);
  Step(10);
  EXPECT_FALSE(runner().IsRolling());
  EXPECT_NEAR(RunnerPosition().y, jetpack().flyHeight, 1e-3f);
  EXPECT_TRUE(game().IsInFlypackMode());
}

TEST_F(FlypackTest, TheFlightEndsBeforeTheLandingPieceAndTheRunnerLandsOnIt) {
  StartRunning();
  const float z0 = runner().z;
  TakeFlypack();
  const float landingZ = Laid("Landing")->WorldZ();
  StepToLanding();
  ASSERT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(jetpack().isActive);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(Detected());
  EXPECT_EQ(runner().verticalSpeed, 0.0f);
  // The last cruise step carried the runner up to the stop point.
  const float flown = runner().z - z0;
  EXPECT_NEAR(flown, jetpack().FlypackDistance(), 2 * jetpack().FlypackSpeed() * kFrame);
  EXPECT_LT(runner().z, landingZ);

  // Gravity brings it down onto the landing piece.
  ASSERT_TRUE(StepUntil([this] { return runner().IsGrounded.Value() && scene.controller->isGrounded(); }, 300));
  EXPECT_GE(runner().z, landingZ);
  EXPECT_LT(runner().z, landingZ + kLandingPieceLength);
  EXPECT_NEAR(RunnerPosition().y, 0, 0.05f);
  EXPECT_FLOAT_EQ(game().CurrentSpeed(), game().CurrentLevelSpeed());
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(FlypackTest, AttachmentsThatPauseInAFlightStandStillUntilItEnds) {
  StartRunning();
  engine::SceneObject& holder = engine::SceneObject::Create("Attachments");
  auto& board = holder.AddComponent<CountingAttachment>();
  auto& magnet = holder.AddComponent<CountingAttachment>();
  magnet.pauseInFlight = false;
  game().Attachment()->Add(board);
  game().Attachment()->Add(magnet);
  Step(5);
  TakeFlypack();
  EXPECT_TRUE(board.isPause);
  const int boardSteps = board.steps, magnetSteps = magnet.steps;
  Step(120);
  EXPECT_EQ(board.steps, boardSteps);
  EXPECT_EQ(magnet.steps, magnetSteps + 120);
  StepToLanding();
  EXPECT_FALSE(board.isPause);
  // Resumed where it stood, not started again: the landing frame made its next step.
  EXPECT_EQ(board.steps, boardSteps + 1);
  Step(10);
  EXPECT_EQ(board.steps, boardSteps + 11);
  EXPECT_TRUE(game().Attachment()->IsActive(board));
}

TEST_F(FlypackTest, AHeadstartFliesTheTableDistanceWithPickupRowsAndNoTrail) {
  std::vector<int> activations(9, 0);
  for (std::size_t r = 0; r < jetpack().TurboHeadstartPickups().size(); ++r) {
    std::vector<TrackObject*> variants;
    jetpack().TurboHeadstartPickups()[r]->GetComponentsInChildren(variants, true);
    ASSERT_EQ(variants.size(), 3u);
    for (std::size_t v = 0; v < 3; ++v) variants[v]->OnActivate.Add([&activations, r, v] { ++activations[r * 3 + v]; });
  }
  ASSERT_EQ(jetpack().TurboHeadstartPickups().size(), 3u);
  for (const auto& row : jetpack().TurboHeadstartPickups()) EXPECT_FALSE(row->activeSelf());
  int activated = 0;
  jetpack().OnActivateTurboHeadstart.Add([&activated] { ++activated; });

  StartRunning();
  const float z0 = runner().z;
  const float rampStart = runSpeed().internalStartTime;
  scene.endless->Megaheadstart();
  Step();
  ASSERT_TRUE(game().IsInFlypackMode());
  EXPECT_TRUE(lastStartWasHeadstart);
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(stats().pickedUpPowerups, 0);
  EXPECT_FLOAT_EQ(jetpack().HeadStartSpeed(), kHeadstartSpeed);
  EXPECT_FLOAT_EQ(jetpack().HeadStartDistance(), (kHeadstartSeconds - 1.5f) * kHeadstartSpeed);
  EXPECT_FLOAT_EQ(jetpack().FlypackSpeed(), kHeadstartSpeed);
  const float landingZ = Laid("Landing")->WorldZ();
  EXPECT_GE(landingZ - z0, kHeadstartSeconds * kHeadstartSpeed);
  EXPECT_LT(landingZ - z0, kHeadstartSeconds * kHeadstartSpeed + kJetpackPieceLength);
  Step(60);
  EXPECT_TRUE(trail->Coins().empty());

  // One row per lane, 75 before the last jet-pack piece, each lane with its own variant.
  const float lastPieceZ = landingZ - kJetpackPieceLength;
  std::vector<int> shown;
  for (std::size_t r = 0; r < 3; ++r) {
    engine::SceneObject& row = *jetpack().TurboHeadstartPickups()[r];
    EXPECT_TRUE(row.activeSelf());
    const engine::Vector3 at = row.transform().position();
    EXPECT_FLOAT_EQ(at.x, -20.0f + 20.0f * static_cast<float>(r));
    EXPECT_FLOAT_EQ(at.y, jetpack().flyHeight - 5);
    EXPECT_FLOAT_EQ(at.z, lastPieceZ - 75);
    int visible = 0;
    for (std::size_t v = 0; v < 3; ++v)
      if (row.child(v).activeSelf()) {
        ++visible;
        shown.push_back(static_cast<int>(v));
        EXPECT_GE(activations[r * 3 + v], 1);
      }
    EXPECT_EQ(visible, 1);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[0], shown[2]);
  EXPECT_NE(shown[1], shown[2]);

  // The field of view widens over its tween and comes back after the landing.
  EXPECT_NEAR(camera().fieldOfView(), FlightFieldOfView(), 1e-3f);
  StepToLanding();
  EXPECT_GT(offersHidden, 1);
  EXPECT_GT(stripesOff, 1);
  EXPECT_LT(stripesOff, offersHidden);
  EXPECT_FALSE(jetpack().headStart);
  Step(static_cast<int>(jetpack().trasitionTime / kFrame) + 2);
  EXPECT_NEAR(camera().fieldOfView(), RunningFieldOfView(), 1e-3f);
  // The ramp stands rampUpDuration x land speed seconds further on.
  EXPECT_NEAR(rampStart - runSpeed().internalStartTime, runSpeed().speed().rampUpDuration * kHeadstartLandSpeed, 1e-3f);
  // The rows stay where the headstart left them until the menu stage.
  EXPECT_TRUE(jetpack().TurboHeadstartPickups()[0]->activeSelf());
  game().StartTopMenu();
  Step(2);
  for (const auto& row : jetpack().TurboHeadstartPickups()) EXPECT_FALSE(row->activeSelf());
}

TEST_F(FlypackTest, APickupFlightLeavesTheHeadstartRowsHidden) {
  StartRunning();
  TakeFlypack();
  for (const auto& row : jetpack().TurboHeadstartPickups()) EXPECT_FALSE(row->activeSelf());
  EXPECT_NEAR(camera().fieldOfView(), RunningFieldOfView(), 1e-3f);
}

TEST_F(FlypackTest, AtTimeScaleZeroTheFlightStandsStill) {
  StartRunning();
  TakeFlypack();
  Step(30);
  for (int phase = 0; phase < 2; ++phase) {
    game().TriggerPause(true, false);
    const engine::Vector3 runnerAt = RunnerPosition();
    const engine::Vector3 cameraAt = chase().position;
    const engine::Vector3 aimAt = chase().target;
    Step(120);
    EXPECT_EQ(RunnerPosition(), runnerAt) << phase;
    EXPECT_EQ(chase().position, cameraAt) << phase;
    EXPECT_EQ(chase().target, aimAt) << phase;
    EXPECT_TRUE(game().IsInFlypackMode());
    game().TriggerPause(false, false);
    // Once more in the cruise.
    StepPastTakeOff();
  }
  StepToLanding();
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(FlypackTest, SteadyCruiseFramesAllocateNothing) {
  StartRunning();
  // A first flight warms the coin pool.
  TakeFlypack();
  StepToLanding();
  Step(60);
  TakeFlypack();
  StepPastTakeOff();
  Step(120);
  ASSERT_TRUE(game().IsInFlypackMode());
  AllocationScope scope;
  Step(120);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_TRUE(game().IsInFlypackMode());
}

TEST_F(FlypackTest, ASpringJumpUnderWayGivesWayToTheFlight) {
  StartRunning();
  int springStops = 0;
  shoes().OnStop.Add([&springStops] { ++springStops; });
  game().StartSpringJump(false);
  Step(60);
  ASSERT_TRUE(shoes().isActive);
  TakeFlypack();
  EXPECT_FALSE(shoes().isActive);
  EXPECT_EQ(springStops, 1);
  EXPECT_TRUE(game().IsInFlypackMode());
  StepToLanding();
  // The spring shoes handed nothing back: no settling from a spring jump.
  EXPECT_FALSE(scene.running->transitionFromPogostick);
  EXPECT_EQ(springStops, 1);
}

TEST_F(FlypackTest, ATakeOffUnderTheCeilingBreaksItOnceAboveItsHeight) {
  engine::SceneObject& effect = engine::SceneObject::Create("CeilingBricks");
  jetpack().ceilingBrickExpolsion.reset(&effect.AddComponent<engine::ParticleSystem>());
  effect.SetActive(false);
  StartRunning();
  runner().isInsideOmbrel = true;
  TakeFlypack();
  while (RunnerPosition().y <= jetpack().hitCeilingZPosition) {
    EXPECT_TRUE(runner().IsInsideOmbrel());
    EXPECT_FALSE(effect.activeSelf());
    Step();
  }
  EXPECT_FALSE(runner().IsInsideOmbrel());
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_TRUE(jetpack().ceilingBrickExpolsion->isPlaying());
  // Once per flight.
  jetpack().ceilingBrickExpolsion->Stop(true);
  runner().isInsideOmbrel = true;
  Step(5);
  EXPECT_FALSE(jetpack().ceilingBrickExpolsion->isPlaying());
  EXPECT_TRUE(runner().IsInsideOmbrel());
}

TEST_F(FlypackTest, AFatalHitInTheAirChangesNothing) {
  StartRunning();
  TakeFlypack();
  Step(30);
  runner().NotifyOnCriticalHit(BasePlayer::CriticalHitType::HitObstacle);
  Step(5);
  EXPECT_TRUE(game().IsInFlypackMode());
  EXPECT_FALSE(game().IsDead());
  StepToLanding();
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(FlypackTest, APickupInTheAirStartsTheFlightAgainFromWhereTheRunnerIs) {
  StartRunning();
  TakeFlypack();
  StepPastTakeOff();
  Step(60);
  const float z1 = runner().z;
  TakeFlypack();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(stats().pickedUpPowerups, 2);
  // The second flight starts at the flight height and keeps it through its take-off.
  StepPastTakeOff();
  EXPECT_NEAR(RunnerPosition().y, jetpack().flyHeight, 1e-3f);
  const float laid = Laid("Landing")->WorldZ() - z1;
  EXPECT_GT(laid, jetpack().FlypackSpeed() * kFlypackSeconds);
  StepToLanding();
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(trail->Coins().empty());
}

// Faults the flight would have without its guards.

TEST_F(FlypackTest, ASectionWithoutCruiseTimeEndsTheFlightAtOnce) {
  // The stop distance swallows the whole section: the cruise time comes out below zero, and the
  // cruise share would never reach 1.
  jetpack().stopBeforeLandingChunkDistance = 100000;
  StartRunning();
  CountingAttachment& held = engine::SceneObject::Create("Held").AddComponent<CountingAttachment>();
  game().Attachment()->Add(held);
  const float groundY = RunnerPosition().y;
  game().StartFlypack();
  Step();
  EXPECT_LT(jetpack().ExtendedFlyDuration(), 0);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(jetpack().isActive);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(trail->Coins().empty());
  // The runner is given back whole: detected, its capsule on, still on the ground, and what the
  // flight paused goes on.
  EXPECT_TRUE(Detected());
  EXPECT_TRUE(CapsuleOn());
  EXPECT_FALSE(held.isPause);
  const int steps = held.steps;
  Step(5);
  EXPECT_EQ(held.steps, steps + 5);
  EXPECT_NEAR(RunnerPosition().y, groundY, 1e-3f);
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(FlypackTest, AHeadstartWithoutATableRowLandsAtOnce) {
  Upgrades::upgrades.erase(PropType::headsprint);
  StartRunning();
  scene.endless->Megaheadstart();
  Step();
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(jetpack().isActive);
  EXPECT_FALSE(jetpack().headStart);
  EXPECT_EQ(jetpack().FlypackSpeed(), 0.0f);
  EXPECT_TRUE(std::isfinite(jetpack().ExtendedFlyDuration()));
  EXPECT_EQ(stops, 1);
  Step(int(1.5f / kFrame));
  EXPECT_TRUE(RunnerPosition().IsFinite());
  EXPECT_TRUE(Detected());
  EXPECT_NEAR(camera().fieldOfView(), RunningFieldOfView(), 1e-3f);
}

TEST_F(FlypackTest, TheLandingPutsAwayTheHeadsUpDisplaysOffers) {
  SlideinPowerupHelper& offers = engine::SceneObject::Create("Offers").AddComponent<SlideinPowerupHelper>();
  StartRunning();
  offers.ShowPowerups();
  TakeFlypack();
  Step(10);
  EXPECT_TRUE(offers.IsShowingPowerups());
  StepToLanding();
  EXPECT_FALSE(offers.IsShowingPowerups());
}

TEST_F(FlypackTest, AFlightWithoutItsCameraGivesTheRunnerBackAtOnce) {
  StartRunning();
  engine::Destroy(chase().object());
  Step();
  game().StartFlypack();
  Step();
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(jetpack().isActive);
  EXPECT_EQ(starts, 0);
}

TEST_F(FlypackTest, AFlightLeftForTheMenuLetsGoOfTheRunner) {
  StartRunning();
  TakeFlypack();
  Step(20);
  ASSERT_FALSE(Detected());
  ASSERT_FALSE(CapsuleOn());
  game().StartTopMenu();
  Step(3);
  EXPECT_FALSE(jetpack().isActive);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(Detected());
  // The next run runs on the ground.
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  Step(60);
  EXPECT_TRUE(Detected());
  EXPECT_TRUE(scene.controller->isGrounded());
  EXPECT_NEAR(camera().fieldOfView(), RunningFieldOfView(), 1e-3f);
}

}  // namespace
}  // namespace flighttest
