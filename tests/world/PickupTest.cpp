// Pickups: coins from the pool taken by the runner, keys, silver chests and the power-up pickups,
// the height bands of the runner's contact, the coin pitch ladder, the pop, and the spinners.
#include <cmath>
#include <memory>
#include <vector>

#include "content/GameLayers.h"
#include "content/PickupContent.h"
#include "content/TrackContent.h"
#include "content/TrackPieceBuilder.h"
#include "core/ProfileLink.h"
#include "core/GameStats.h"
#include "core/RunTestBase.h"
#include "core/util/VisibleObject.h"
#include "engine/Colliders.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "world/CoinPlacer.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/TrackObject.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/ChestPickup.h"
#include "world/powerups/Coin.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/CoinMagnetPickup.h"
#include "world/powerups/DoubleCoinPickup.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/DoubleScoreMultiplierPickup.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/FlypackPickup.h"
#include "world/powerups/GemPickup.h"
#include "world/powerups/PickupParticles.h"
#include "world/powerups/PickupRotate.h"
#include "world/powerups/PickupRotatePower.h"
#include "world/powerups/SpringJump.h"
#include "world/powerups/SpringJumpPickup.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Lays coins and other pickups near a running runner and checks what taking them changes in the
// run's stats, the profile, the power-ups and the pickup's own look. Some tests let the runner
// reach the pickup by stepping frames; others place it far ahead and call NotifyPickup, which
// tests the taking without the contact. SetUp loads the upgrades and registers the content first,
// then builds the coin pool, the particles on the runner and the holder that placed objects hang
// under. Stats and profile are reached through single instances, so tests with several cases
// compare against a value read before the pickup or keep a running total.
class PickupTest : public testsupport::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    ASSERT_TRUE(Upgrades::LoadFile());
    RegisterPickupContent(rt().resources);
    // The pool registers by its name when the batch closes.
    rt().world.BeginBatch();
    SceneObject& pools = SceneObject::Create("Pools");
    pools.AddComponent<PoolManager>();
    pool = &SceneObject::Create("Coin", &pools).AddComponent<SpawnPool>();
    // The name and the template path must be set inside the batch, since the pool is registered
    // when it closes.
    pool->poolName = "Coin";
    pool->objectTemplate = std::string(kCoinTemplatePath);
    rt().world.EndBatch();
    particles = &BuildPickupParticles(runner());
    holder = &SceneObject::Create("Placed");
  }

  GameStats& stats() { return GameStats::Instance(); }
  GameDataInfo& profile() { return GameDataInfo::Instance(); }
  CharacterAttachmentCollection& attachments() { return *game().Attachment(); }

  // A coin from the pool, told OnActivate, as a coin line places it.
  Coin& PlaceCoin(const Vector3& at) {
    SpawnObject* spawned = coinplacer::Place(*pool, *holder, at);
    EXPECT_NE(spawned, nullptr);
    return *spawned->GetComponent<Coin>();
  }

  // A pickup as the piece kinds build it, laid (told OnActivate) where it stands.
  template <class P>
  P& LayPickup(const char* kind, const Vector3& at) {
    TrackObjectData data;
    data.kind = kind;
    SceneObject& o = BuildTrackObject(data, *holder);
    o.transform().setPosition(at);
    // Activation comes after the move, so whatever the pickup reads of its place when laid is
    // already final.
    o.GetComponent<TrackObject>()->Activate();
    return *o.GetComponent<P>();
  }

  // The point `ahead` in front of the running runner, in its lane, on the ground.
  Vector3 Ahead(float ahead) const {
    const Vector3 p = RunnerPosition();
    // The height is fixed at 0 whatever the runner's own y, so a coin placed this way stays on the
    // ground even when a test lifts the runner.
    return {p.x, 0, p.z + ahead};
  }

  SpawnPool* pool = nullptr;
  PickupParticles* particles = nullptr;
  SceneObject* holder = nullptr;
};

// ---- Coins ----

TEST_F(PickupTest, ACoinInTheRunnersWayIsTakenOnceAndWaitsHiddenUntilItsOwnerReturnsIt) {
  LaunchIntoRun();
  std::vector<engine::Handle<SpawnObject>> line;
  // The coins lie 30, 45 and 60 ahead. They are kept as handles to the SpawnObject because that is
  // what ReturnAll takes back.
  for (int i = 0; i < 3; ++i) line.emplace_back(PlaceCoin(Ahead(30.0f + 15.0f * i)).GetComponent<SpawnObject>());
  Coin& first = *line[0]->GetComponent<Coin>();
  EXPECT_TRUE(first.canPickup);
  EXPECT_TRUE(first.meshRenderer->enabled());

  // Sixty past the first coin is 30 past the last one, so the runner has met the whole line when
  // the counts are read. The 300 steps only bound the wait.
  ASSERT_TRUE(StepUntil([&] { return runner().z > first.transform().position().z + 60; }, 300));
  EXPECT_EQ(stats().coins, 3);
  EXPECT_EQ(stats().coinsCollectedOnCenterTrack, 3);
  // Taken: hidden, not collectable, and still handed out.
  EXPECT_FALSE(first.canPickup);
  EXPECT_FALSE(first.meshRenderer->enabled());
  EXPECT_FALSE(first.pickupCollider->enabled());
  // Taking a coin doesn't give it back to the pool; the count stays at 3 until the owner calls
  // ReturnAll below.
  EXPECT_EQ(pool->ActiveCount(), 3u);
  // A second touch (a magnet arriving late) adds nothing.
  first.NotifyPickup(particles);
  EXPECT_EQ(stats().coins, 3);

  coinplacer::ReturnAll(pool, line);
  EXPECT_EQ(pool->ActiveCount(), 0u);
  EXPECT_EQ(pool->IdleCount(), 3u);
  Coin& reused = PlaceCoin(Ahead(40));
  // MadeCount still at 3 proves that the fourth placement reused a coin. The reused one was hidden
  // and uncollectable when returned, so the checks after this show that laying it restores the
  // mesh, the collider and canPickup.
  EXPECT_EQ(pool->MadeCount(), 3);
  EXPECT_TRUE(reused.canPickup);
  EXPECT_TRUE(reused.meshRenderer->enabled());
  EXPECT_TRUE(reused.pickupCollider->enabled());
}

TEST_F(PickupTest, ACoinIsWorthOneTwiceThatWithDoubleCoinsAndTwiceAgainWithThePurchase) {
  LaunchIntoRun();
  struct Case {
    bool doubleCoins;
    bool forever;
    int value;
  };
  // The two doublings multiply and don't replace each other: none gives 1, either one alone gives
  // 2, and both give 2 * 2 = 4.
  for (const Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 4}}) {
    profile().DoubleCoins(c.doubleCoins);
    profile().doubleCoinForever(c.forever);
    const int before = stats().coins;
    // No frame is stepped between setting the profile and the pickup, so the value must be read
    // from the profile when the coin is taken. The look is different: it follows a frame later.
    PlaceCoin(Ahead(500)).NotifyPickup(particles);
    EXPECT_EQ(stats().coins - before, c.value) << c.doubleCoins << c.forever;
  }
}

TEST_F(PickupTest, ACoinCountsWhereTheRunnerTookIt) {
  LaunchIntoRun();
  struct Case {
    int lane;
    float height;
    bool flying;
    bool springing;
  };
  // Lane counters and the others overlap: a coin taken while flying in lane 1 raises both the
  // centre and the flypack counter. The case with height 25 lies above the limit of 20 and so
  // counts as in the air too.
  const Case cases[] = {{0, 0, false, false}, {2, 0, false, false}, {1, 25, false, false},
                        {1, 0, true, false},  {1, 0, false, true}};
  for (const Case& c : cases) {
    // Setting the index without moving x shows that the lane is read from trackIndex and not from
    // the runner's position.
    runner().trackIndex = c.lane;
    Vector3 p = RunnerPosition();
    p.y = c.height;
    runner().transform().setPosition(p);
    scene.flypack->isActive = c.flying;
    scene.springJump->isActive = c.springing;
    const int left = stats().coinsCollectedOnLeftTrack, centre = stats().coinsCollectedOnCenterTrack,
              right = stats().coinsCollectedOnRightTrack, air = stats().coinsInAir,
              flight = stats().coinsWithFlypack, spring = stats().coinsWithSpringJump;
    // The coin itself lies at y 0 in each case, so the count for coins in the air can come only
    // from the runner's height.
    PlaceCoin(Ahead(500)).NotifyPickup(particles);
    EXPECT_EQ(stats().coinsCollectedOnLeftTrack - left, c.lane == 0 ? 1 : 0);
    EXPECT_EQ(stats().coinsCollectedOnCenterTrack - centre, c.lane == 1 ? 1 : 0);
    EXPECT_EQ(stats().coinsCollectedOnRightTrack - right, c.lane == 2 ? 1 : 0);
    EXPECT_EQ(stats().coinsInAir - air, c.height > 20 ? 1 : 0);
    EXPECT_EQ(stats().coinsWithFlypack - flight, c.flying ? 1 : 0);
    EXPECT_EQ(stats().coinsWithSpringJump - spring, c.springing ? 1 : 0);
  }
  // The flags were set by hand without starting the power-ups, so nothing else would clear them.
  scene.flypack->isActive = false;
  scene.springJump->isActive = false;
}

TEST_F(PickupTest, DoubleCoinsShowTheDoubleLookOnCoinsStillOutButNotOnTakenOnes) {
  LaunchIntoRun();
  Coin& waiting = PlaceCoin(Ahead(400));
  Coin& taken = PlaceCoin(Ahead(420));
  taken.NotifyPickup(particles);
  ASSERT_NE(waiting.doubleRender.get(), nullptr);
  EXPECT_FALSE(waiting.doubleRender->enabled());

  // The profile's change reaches the coins through the pool a frame later.
  profile().DoubleCoins(true);
  Step();
  EXPECT_TRUE(waiting.doubleRender->enabled());
  EXPECT_FALSE(waiting.meshRenderer->enabled());
  // The change of look reaches coins that are out of the pool, and a taken coin is still one of
  // them. It must stay hidden, or it would reappear behind the runner.
  EXPECT_FALSE(taken.doubleRender->enabled());
  EXPECT_FALSE(taken.meshRenderer->enabled());

  // A coin laid while double coins run shows the double look at once; it goes when they end.
  Coin& laid = PlaceCoin(Ahead(440));
  EXPECT_TRUE(laid.doubleRender->enabled());
  EXPECT_FALSE(laid.meshRenderer->enabled());
  profile().DoubleCoins(false);
  Step();
  EXPECT_FALSE(laid.doubleRender->enabled());
  EXPECT_TRUE(laid.meshRenderer->enabled());
}

TEST_F(PickupTest, CoinsSpinInPhaseAlongTheLineUntilTheRunnerIsFiftyPast) {
  LaunchIntoRun();
  Coin& near = PlaceCoin(Ahead(100));
  Coin& next = PlaceCoin(Ahead(110));
  Step();
  const auto yaw = [](const Coin& c) { return c.PivotTransform()->transform().localEulerAngles().y; };
  // Ten units of z apart: nine degrees out of phase.
  EXPECT_NEAR(std::fmod(yaw(next) - yaw(near) + 360.0f, 360.0f), 9.0f, 0.05f);
  const float before = yaw(near);
  Step();
  // The coin turns 180 degrees a second, which is 3 degrees in one frame at 60 frames a second.
  EXPECT_NEAR(std::fmod(yaw(near) - before + 360.0f, 360.0f), 180.0f / 60.0f, 0.05f);

  PickupRotate& spin = *near.GetComponent<PickupRotate>();
  ASSERT_TRUE(StepUntil([&] { return runner().z >= spin.Z() + 50; }, 300));
  // One more step lets the spin see that the runner is 50 past and switch itself off before it is
  // checked.
  Step();
  EXPECT_FALSE(spin.enabled());
  const float stopped = yaw(near);
  Step(5);
  EXPECT_FLOAT_EQ(yaw(near), stopped);
}

// ---- Keys, chests and power-ups ----

TEST_F(PickupTest, AKeyGoesToTheProfileOnce) {
  LaunchIntoRun();
  int keyEvents = 0;
  profile().onKeysChanged.Add([&keyEvents] { ++keyEvents; });
  const int keys = profile().amountOfKeys();
  GemPickup& gem = LayPickup<GemPickup>("gemPickup", Ahead(600));
  gem.NotifyPickup(particles);
  // The second call stands for a repeated touch. It must add no key, raise no event and leave the
  // stats count at 1.
  gem.NotifyPickup(particles);
  EXPECT_EQ(profile().amountOfKeys(), keys + 1);
  EXPECT_EQ(keyEvents, 1);
  EXPECT_EQ(stats().gemsPickup, 1);
  EXPECT_FALSE(gem.meshRenderer->enabled());
  EXPECT_FALSE(gem.glow->enabled());
}

TEST_F(PickupTest, ASilverChestFillsTheHolderToOneMoreThanItsSizeAndScores) {
  LaunchIntoRun();
  profile().SliverChestContainerCount(3);
  const int score = stats().score;
  for (int i = 0; i < 6; ++i) LayPickup<ChestPickup>("chestPickup", Ahead(600)).NotifyPickup(particles);
  // With a size of 3 the holder stops at 3 + 1 = 4, though six chests were taken. The pickup count
  // and the score below still rise for the two that no longer fit.
  EXPECT_EQ(ProfileLink::GetUpgradeAmount(PropType::sliverChest), 4);
  EXPECT_EQ(stats().chestPickups, 6);
  // No frame is stepped after the score was read, so the difference comes from the six pickups
  // alone, 30 each times the multiplier.
  EXPECT_EQ(stats().score - score, 6 * 30 * profile().scoreMultiplier());
}

TEST_F(PickupTest, EachPowerUpPickupStartsItsPowerUpAndASecondRestartsIt) {
  LaunchIntoRun();
  struct Case {
    const char* kind;
    CharacterAttachment* attachment;
    const GameStats::Counter* counter;
  };
  // The table keeps pointers to the counters and not their values, so each check reads the count
  // as it stands after the pickup.
  const Case cases[] = {
      {"coinMagnetPickup", attachments().CoinMagnet(), &stats().coinMagnetsPickups},
      {"doubleCoinPickup", attachments().DoubleCoins(), &stats().doubleCoinsPickups},
      {"doubleScorePickup", attachments().DoubleScore(), &stats().doubleMultiplierPickups},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.attachment, nullptr) << c.kind;
    LayPickup<IPickup>(c.kind, Ahead(600)).NotifyPickup(particles);
    EXPECT_TRUE(attachments().IsActive(*c.attachment)) << c.kind;
    EXPECT_EQ(*c.counter, 1) << c.kind;
    // The step puts the second pickup in a later frame, while the first power-up is still running.
    // A count of 2 then shows that it was accepted and not turned away as a duplicate.
    Step();
    LayPickup<IPickup>(c.kind, Ahead(600)).NotifyPickup(particles);
    EXPECT_TRUE(attachments().IsActive(*c.attachment)) << c.kind;
    EXPECT_EQ(*c.counter, 2) << c.kind;
  }
  Step();
  EXPECT_TRUE(profile().DoubleCoins());
  EXPECT_TRUE(profile().doubleScore());
}

TEST_F(PickupTest, TheJetPackPickupTakesOffAndSpringShoesWaitWhileItFlies) {
  LaunchIntoRun();
  LayPickup<SpringJumpPickup>("springJumpPickup", Ahead(600)).NotifyPickup(particles);
  EXPECT_TRUE(game().IsInSpringJumpMode());
  EXPECT_EQ(stats().springJumperPickups, 1);

  LayPickup<FlypackPickup>("flypackPickup", Ahead(600)).NotifyPickup(particles);
  EXPECT_TRUE(game().IsInFlypackMode());
  EXPECT_EQ(stats().flypackPickups, 1);

  SpringJumpPickup& shoes = LayPickup<SpringJumpPickup>("springJumpPickup", Ahead(600));
  shoes.NotifyPickup(particles);
  EXPECT_TRUE(game().IsInFlypackMode());
  // The count stays at 1, and canPickup stays true below: shoes refused during the flight are not
  // used up.
  EXPECT_EQ(stats().springJumperPickups, 1);
  EXPECT_TRUE(shoes.canPickup);
}

// ---- The runner's contact ----

TEST_F(PickupTest, TheRunnerTakesOnlyPickupsInItsHeightBand) {
  LaunchIntoRun();
  Step(5);
  struct Case {
    float pickupY;
    bool taken;
  };
  // The runner stands on the ground: band 0 <= y < 70. Each pickup's trigger reaches down (or up)
  // to the runner, whatever the height of its object.
  const Case cases[] = {{0, true}, {69.9f, true}, {70, false}, {85, false}, {-0.5f, false}};
  int expectedKeys = 0;
  for (const Case& c : cases) {
    SceneObject& o = SceneObject::Create("Key", holder);
    o.AddComponent<TrackObject>();
    const Vector3 at = Ahead(30);
    o.transform().setPosition({at.x, c.pickupY, at.z});
    // The centre is offset by 5 - pickupY, so the box spans world heights 0 to 10 wherever the
    // object stands. At 85 the offset is -80 and the centre lands at 5. The runner therefore
    // touches each trigger, and only the height of the object decides.
    auto& trigger = o.AddComponent<engine::BoxCollider>(Vector3(10, 10, 4), Vector3(0, 5 - c.pickupY, 0));
    trigger.setIsTrigger(true);
    GemPickup& key = o.AddComponent<GemPickup>();
    key.pickupCollider.reset(&trigger);
    o.GetComponent<TrackObject>()->Activate();
    // The trigger is 4 deep and ends 2 past the key, so at 10 past the runner's centre has gone
    // right through it.
    const float passZ = at.z + 10;
    ASSERT_TRUE(StepUntil([&] { return runner().z > passZ; }, 120));
    // A key that was missed proves something only if the runner was still running when it passed.
    ASSERT_TRUE(game().IsInRunningMode()) << c.pickupY;
    if (c.taken) ++expectedKeys;
    EXPECT_EQ(key.canPickup, !c.taken) << c.pickupY;
    // The stats carry over from case to case, so the total is compared with a running count, which
    // ends at 2.
    EXPECT_EQ(stats().gemsPickup, expectedKeys) << c.pickupY;
  }
}

// ---- Feedback ----

class PickupFeedbackTest : public PickupTest {
 protected:
  // A coin at height y, taken, as the ladder hears it.
  float PitchOfCoinAt(float y) {
    Coin& coin = PlaceCoin({0, y, 900});
    particles->PickedupCoin(coin);
    EXPECT_FLOAT_EQ(particles->CoinPickup.minPitch, particles->CoinPickup.maxPitch);
    return particles->CoinPickup.minPitch;
  }
  // Twelve semitones double the pitch: n = 12 gives 2, n = 0 gives 1.
  static float Semitones(int n) { return std::pow(2.0f, n / 12.0f); }
};

TEST_F(PickupFeedbackTest, CoinsInARowClimbTheLadderASemitoneEachUpToTheSixteenth) {
  // The ladder's step is static and may hold a value from an earlier test. The coin at height 0
  // puts it back to 0, so the climb below starts from a known place.
  EXPECT_FLOAT_EQ(PitchOfCoinAt(0), 1.0f);
  for (int n = 1; n <= 16; ++n) EXPECT_NEAR(PitchOfCoinAt(5), Semitones(n), 1e-4f) << n;
  // Past the sixteenth step the pitch must hold and not start over.
  for (int n = 0; n < 3; ++n) EXPECT_NEAR(PitchOfCoinAt(5), Semitones(16), 1e-4f);
  EXPECT_EQ(PickupParticles::CoinStairway(), 16);
}

TEST_F(PickupFeedbackTest, TheFirstCoinOfARowStartsTheLadderAgainByItsHeight) {
  struct Case {
    float y;
    bool resets;
  };
  const Case cases[] = {{0.05f, true},  {0.1f, false}, {8.8f, true},   {8.795f, false}, {10, true},
                        {10.05f, false}, {29, true},   {35, true},     {80, false},     {50, false}};
  for (const Case& c : cases) {
    // Starting at 5 keeps the two outcomes apart: a reset gives step 0 and pitch 1, otherwise the
    // ladder climbs to 6 and a pitch of about 1.41.
    PickupParticles::SetCoinStairway(5);
    particles->flyCount = 3;
    const float pitch = PitchOfCoinAt(c.y);
    EXPECT_NEAR(pitch, c.resets ? 1.0f : Semitones(6), 1e-4f) << c.y;
    EXPECT_EQ(PickupParticles::CoinStairway(), c.resets ? 0 : 6) << c.y;
    // None of these heights is a flight coin, not even 80, so a flight count left at 3 must be
    // cleared in each case.
    EXPECT_EQ(particles->flyCount, 0) << c.y;
  }
}

TEST_F(PickupFeedbackTest, FlightCoinsFollowTheCompressCurveAndResetTheLadder) {
  // A straight curve from 0 to 1 changes nothing, so the expected pitch can be worked out by hand:
  // 2 to the power of flight count / 48, a quarter of a semitone for each coin.
  particles->compressCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  PickupParticles::SetCoinStairway(7);
  EXPECT_NEAR(PitchOfCoinAt(105), std::pow(2.0f, 1.0f / 48.0f), 1e-4f);
  EXPECT_NEAR(PitchOfCoinAt(105), std::pow(2.0f, 2.0f / 48.0f), 1e-4f);
  EXPECT_EQ(particles->flyCount, 2);
  EXPECT_EQ(PickupParticles::CoinStairway(), 0);
  // The next ground coin climbs from the bottom; the jet pack's stop clears the flight count.
  PitchOfCoinAt(105);
  scene.flypack->OnStop.Raise();
  // The third flight coin had raised the count to 3 again, so the zero comes from the stop event,
  // which is raised here without a real flight.
  EXPECT_EQ(particles->flyCount, 0);
  EXPECT_NEAR(PitchOfCoinAt(5), Semitones(1), 1e-4f);
}

TEST_F(PickupFeedbackTest, APopShowsItsMeshFromWhiteToBlackAndHidesIt) {
  const PickupParticles::EffectDetails& pop = particles->coinEffect;
  engine::SceneObject& mesh = *pop.target;
  engine::Renderer& renderer = *mesh.GetComponent<engine::Renderer>();
  EXPECT_FALSE(renderer.enabled());
  Step();
  particles->PickedupCoin(PlaceCoin({0, 0, 900}));
  // The mesh shows in the same call as the pickup, before any frame is stepped, so the colour and
  // scale below are the values at the very start of the pop.
  EXPECT_TRUE(renderer.enabled());
  const engine::Color start = renderer.sharedMaterial()->GetColor("_MainColor");
  EXPECT_FLOAT_EQ(start.r, 1.0f);
  EXPECT_FLOAT_EQ(mesh.transform().localScale().x, pop.scaleCurve.Evaluate(0));
  // A second pop in quick succession; each ends by hiding the mesh.
  Step();
  particles->PickedupCoin(PlaceCoin({0, 0, 900}));
  Step(4);
  // The first pop is still running when the second begins. Four frames after the second the mesh
  // must be hidden, with neither pop leaving it on.
  EXPECT_FALSE(renderer.enabled());
  const engine::Color end = renderer.sharedMaterial()->GetColor("_MainColor");
  EXPECT_FLOAT_EQ(end.r, 0.0f);
  // The fade runs to black and not to transparent, so alpha stays at 1 while red falls to 0.
  EXPECT_FLOAT_EQ(end.a, 1.0f);
  EXPECT_FLOAT_EQ(mesh.transform().localScale().x, pop.scaleCurve.Evaluate(1));
  // The power-up pop lasts longer on its own mesh.
  particles->PickedupPowerUp();
  engine::Renderer& power = *particles->powerupEffect.target->GetComponent<engine::Renderer>();
  Step(3);
  EXPECT_TRUE(power.enabled());
  // The cast drops the fraction of a frame and the added 1 makes up for it. Together with the
  // three frames already stepped, this is sure to pass the end of the pop.
  Step(static_cast<int>(particles->powerupEffect.duration / kFrame) + 1);
  EXPECT_FALSE(power.enabled());
}

// ---- Power pickups spin while seen ----

TEST_F(PickupTest, APowerUpPickupSpinsWhileACameraSeesItAndStandsStillWhileNoneDoes) {
  LaunchIntoRun();
  Step(5);
  GemPickup& gem = LayPickup<GemPickup>("gemPickup", Ahead(120));
  PickupRotatePower& spin = *gem.GetComponent<PickupRotatePower>();
  SceneObject& model = *spin.target;
  // The spin is enabled from the laying on, before a frame has been stepped, so it doesn't wait
  // for a camera to find it first.
  EXPECT_TRUE(spin.enabled());
  Step(2);
  ASSERT_TRUE(model.GetComponent<engine::Renderer>()->isVisible());
  const float turning = model.transform().localEulerAngles().y;
  Step();
  EXPECT_NE(model.transform().localEulerAngles().y, turning);

  // Out of every camera's sight: the spin stands still.
  gem.transform().setPosition({0, -400, RunnerPosition().z - 300});
  Step(2);
  EXPECT_FALSE(model.GetComponent<engine::Renderer>()->isVisible());
  // The spin component is switched off, not just held at zero speed, and the angle read after it
  // must stay the same over three more frames.
  EXPECT_FALSE(spin.enabled());
  const float still = model.transform().localEulerAngles().y;
  Step(3);
  EXPECT_FLOAT_EQ(model.transform().localEulerAngles().y, still);

  // Back in sight it turns again; once taken it hides, and a hidden mesh is seen by none.
  gem.transform().setPosition(Ahead(150));
  // The new place is measured from where the runner is now, since it has kept running through the
  // steps above.
  Step(2);
  EXPECT_TRUE(spin.enabled());
  gem.NotifyPickup(particles);
  Step(2);
  EXPECT_FALSE(spin.enabled());
}

}  // namespace
