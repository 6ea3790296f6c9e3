// Power-up tests: the coin magnet's life cycle and its pull on the coins that enter its volume.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "tests/world/powerups/PowerupTestBase.h"
#include "world/SpawnObject.h"

namespace testsupport {
namespace {

// Drives the coin magnet through its life in the attachment collection and checks which coins it
// pulls and how they are counted. Tests launch a run, add the magnet and step once, because the
// effect starts on the collection's step and not on the add. Coins then reach the handler in three
// ways: by real trigger contact, by raising the relay's event, which works only while the handler
// is subscribed, or by calling the handler directly. A disabled coin collider marks a pull that
// has begun, and Taken marks its end. The run statistics show whether a coin was counted, and how
// often.
class CoinMagnetTest : public PowerupTest {
 protected:
  engine::Collider& MagnetTrigger() { return *magnetVolume->GetComponent<engine::Collider>(); }
  TriggerRelay& Relay() { return *runner().coinMagnetCollider; }
  // Only x and dz are relative to the runner; y is an absolute height, so Ahead(30, 20) lies on y
  // 0 even while the runner is higher up.
  engine::Vector3 Ahead(float dz, float x = 0, float y = 0) {
    const engine::Vector3 at = RunnerPosition();
    return {at.x + x, y, at.z + dz};
  }
  void StartMagnet() {
    attachments().Add(magnet());
    Step();
  }
  int MagnetTimers() {
    int n = 0;
    for (const auto& timer : stats().GetActivePowerups()) n += timer->type == PropType::coinmagnet;
    return n;
  }
  // Adding 0.5 rounds to the nearest frame; a quotient that lands a hair under a whole number
  // would otherwise lose a frame in the cast.
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
};

TEST_F(CoinMagnetTest, StartsShownAndTimedRunsThroughAFlightAndRunsOutWithItsSound) {
  LaunchIntoRun();
  const int picked = stats().pickedUpPowerups;
  attachments().Add(magnet());
  // Nothing shows before the collection's first step.
  EXPECT_FALSE(magnet().IsActive());
  Step();
  EXPECT_TRUE(magnet().IsActive());
  EXPECT_TRUE(magnet().enabled());
  EXPECT_TRUE(magnetMesh().enabled());
  EXPECT_TRUE(MagnetTrigger().enabled());
  EXPECT_EQ(stats().pickedUpPowerups, picked + 1);
  ASSERT_NE(magnet().Powerup, nullptr);
  EXPECT_EQ(MagnetTimers(), 1);
  // The statistics hold the same timer object as the magnet, so time running down in one shows in
  // the other.
  EXPECT_EQ(stats().GetActivePowerups().back(), magnet().Powerup);
  // The coin effect follows the magnet mesh while the magnet runs.
  engine::SceneObject& coinEffect = *runner().CharacterPickupParticleSystem->CoinEFX;
  Step();
  EXPECT_LT(engine::Vector3::Distance(coinEffect.transform().position(), magnetMesh().transform().position()), 1e-3);

  // A flight does not pause the magnet: it goes on and its time runs.
  const float before = magnet().Powerup->timeLeft;
  StartFlight();
  Step(60);
  EXPECT_TRUE(IsRunning(magnet()));
  EXPECT_FALSE(magnet().isPause);
  // Sixty steps of one frame each make one second, so a timer held during the flight would still
  // read the old value.
  EXPECT_NEAR(magnet().Powerup->timeLeft, before - 1, 1e-3);
  EndFlight();

  // A full magnet's worth of frames is enough as a limit, since part of the time has already run.
  ASSERT_TRUE(StepUntil([&] { return !IsRunning(magnet()); }, Frames(kMagnetSeconds)));
  EXPECT_LE(magnet().Powerup->timeLeft, 0);
  EXPECT_FALSE(magnet().IsActive());
  EXPECT_FALSE(magnet().enabled());
  EXPECT_FALSE(magnetMesh().enabled());
  EXPECT_FALSE(MagnetTrigger().enabled());
  EXPECT_TRUE(IsPlaying("MagnetDown"));
  EXPECT_EQ(coinEffect.transform().localPosition(), PickupParticles::coinEfxOffset);
}

TEST_F(CoinMagnetTest, ASecondPickupGivesAFullNewTimeAndLeavesOneHandler) {
  LaunchIntoRun();
  const int picked = stats().pickedUpPowerups;
  StartMagnet();
  Step(Frames(4));
  // StartMagnet's own step already uses one frame of the time, hence the extra kFrame beside the
  // four seconds.
  EXPECT_NEAR(magnet().Powerup->timeLeft, kMagnetSeconds - 4 - kFrame, 1e-3);
  attachments().Add(magnet());
  Step();
  EXPECT_NEAR(magnet().Powerup->timeLeft, kMagnetSeconds - kFrame, 1e-3);
  // Both pickups count in the statistics, although the restart leaves a single timer in the list.
  EXPECT_EQ(stats().pickedUpPowerups, picked + 2);
  EXPECT_EQ(MagnetTimers(), 1);
  EXPECT_TRUE(magnetMesh().enabled());

  // One coin entering starts one pull and counts one magnet coin.
  Coin& coin = MakeCoin(Ahead(30, 20));
  const int coins = stats().coins;
  Relay().OnEnter.Raise(ColliderOf(coin));
  ASSERT_TRUE(StepUntil([&] { return Taken(coin); }, 120));
  // The extra frames give a second pull of the same coin time to finish and show up in the counts.
  Step(30);
  EXPECT_EQ(stats().coins, coins + 1);
  EXPECT_EQ(stats().coinsCoinMagnet, 1);
}

TEST_F(CoinMagnetTest, StoppedWithTimeLeftItHidesAndLetsGoSilently) {
  LaunchIntoRun();
  StartMagnet();
  Step(30);
  attachments().SetAllStop();
  Step();
  EXPECT_FALSE(IsRunning(magnet()));
  EXPECT_FALSE(magnetMesh().enabled());
  EXPECT_FALSE(MagnetTrigger().enabled());
  EXPECT_FALSE(IsPlaying("MagnetDown"));
  // Its handler left the trigger: a coin reported now stays where it is.
  Coin& coin = MakeCoin(Ahead(30, 20));
  const engine::Vector3 where = coin.transform().position();
  Relay().OnEnter.Raise(ColliderOf(coin));
  Step(30);
  EXPECT_TRUE(ColliderOf(coin).enabled());
  EXPECT_EQ(coin.transform().position(), where);
  EXPECT_FALSE(Taken(coin));
}

// Trigger against trigger: the runner's volume moves with it and meets the coins lying ahead.
TEST_F(CoinMagnetTest, PullsTheCoinsItsVolumeMeetsAsTheRunnerRuns) {
  LaunchIntoRun();
  StartMagnet();
  Coin& inLane = MakeCoin(Ahead(150));
  Coin& nextLane = MakeCoin(Ahead(170, 20));
  Coin& farAside = MakeCoin(Ahead(160, 80));
  const engine::Vector3 asideAt = farAside.transform().position();
  const int coins = stats().coins;
  // Both -1 values mean "not seen yet", so each event is recorded only in the first frame that
  // shows it.
  int enteredAt = -1;
  float arrivedOff = -1;
  for (int frame = 0; frame < 240 && !Taken(nextLane); ++frame) {
    Step();
    // The pulled coins end on the magnet mesh.
    if (arrivedOff < 0 && Taken(inLane))
      arrivedOff = engine::Vector3::Distance(inLane.transform().position(), magnetMesh().transform().position());
    if (enteredAt < 0 && !ColliderOf(inLane).enabled()) {
      enteredAt = frame;
      // Caught at the front of the volume, well before the runner reaches it.
      EXPECT_GT(inLane.transform().position().z - RunnerPosition().z, kMagnetReach - 20);
      EXPECT_FALSE(Taken(inLane));
    }
  }
  ASSERT_GE(enteredAt, 0);
  EXPECT_TRUE(Taken(inLane));
  EXPECT_TRUE(Taken(nextLane));
  // Without this check a coin never seen arriving would pass the next line, as -1 is also below
  // 1e-3.
  EXPECT_GE(arrivedOff, 0);
  EXPECT_LT(arrivedOff, 1e-3);
  EXPECT_EQ(stats().coins, coins + 2);
  EXPECT_EQ(stats().coinsCoinMagnet, 2);
  Step(60);
  EXPECT_TRUE(ColliderOf(farAside).enabled());
  EXPECT_FALSE(Taken(farAside));
  EXPECT_EQ(farAside.transform().position(), asideAt);
}

TEST_F(CoinMagnetTest, OnlyCoinsAtTheRunnersHeightArePulled) {
  LaunchIntoRun();
  StartMagnet();
  struct Case {
    float runnerY, coinY;
    bool pulled;
  };
  // The cases describe three bands: below 0, from 0 up to but not including 70, and from 70
  // upward. Runner 0 with coin 69.9 share the middle one, while a coin at 70 is already in the
  // upper. A runner at -2.4e-7 still counts as standing on 0, so rounding noise does not cut it
  // off from the coins there; -0.1 does count as below.
  for (const Case& c : {Case{75, 80, true}, Case{75, 10, false}, Case{0, 69.9f, true}, Case{0, 70, false},
                        Case{-5, -1, true}, Case{-5, 0, false}, Case{70, 70, true},
                        Case{-2.4e-7f, 0, true}, Case{-0.1f, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "runner " << c.runnerY << ", coin " << c.coinY);
    EXPECT_EQ(CoinMagnet::InSameHeightBand(c.runnerY, c.coinY), c.pulled);
    engine::Vector3 at = RunnerPosition();
    runner().transform().setPosition({at.x, c.runnerY, at.z});
    Coin& coin = MakeCoin(Ahead(30, 0, c.coinY));
    magnet().CoinTriggerHit(ColliderOf(coin));
    EXPECT_EQ(ColliderOf(coin).enabled(), !c.pulled);
    // The runner goes back before the next case, as each case reads its starting point from the
    // runner's position.
    runner().transform().setPosition(at);
  }
}

TEST_F(CoinMagnetTest, OnlyCoinsArePulled) {
  LaunchIntoRun();
  StartMagnet();
  engine::SceneObject& gem = engine::SceneObject::Create("Gem");
  gem.transform().setPosition(Ahead(30, 20));
  engine::SphereCollider& trigger = gem.AddComponent<engine::SphereCollider>(3.0f);
  trigger.setIsTrigger(true);
  // The gem is an active pickup with a trigger of its own, so what sets it apart from the coins
  // above is its type.
  CountingPickup& pickup = gem.AddComponent<CountingPickup>();
  pickup.pickupCollider.reset(&trigger);
  pickup.OnActivate();
  magnet().CoinTriggerHit(trigger);
  Step(60);
  EXPECT_TRUE(trigger.enabled());
  EXPECT_EQ(pickup.taken, 0);
  EXPECT_EQ(stats().coinsCoinMagnet, 0);
}

TEST_F(CoinMagnetTest, APullUnderWayWhenTheMagnetEndsStillTakesItsCoin) {
  LaunchIntoRun();
  StartMagnet();
  Coin& coin = MakeCoin(Ahead(55));
  Relay().OnEnter.Raise(ColliderOf(coin));
  attachments().SetAllStop();
  Step();
  // Both conditions must hold for the test to mean anything: the magnet has ended and the coin is
  // still on its way.
  ASSERT_FALSE(IsRunning(magnet()));
  ASSERT_FALSE(Taken(coin));
  ASSERT_TRUE(StepUntil([&] { return Taken(coin); }, 60));
  // It flew to the mesh, hidden by now.
  EXPECT_FALSE(magnetMesh().enabled());
  EXPECT_LT(engine::Vector3::Distance(coin.transform().position(), magnetMesh().transform().position()), 1e-3);
  EXPECT_EQ(stats().coinsCoinMagnet, 1);
}

TEST_F(CoinMagnetTest, APullLastsItsDistanceOverThePullSpeedAtTheRunsSpeed) {
  LaunchIntoRun();
  StartMagnet();
  Coin& coin = MakeCoin(Ahead(60), true);
  const float distance = engine::Vector3::Distance(coin.transform().position(), runner().transform().position());
  // The expected time uses the distance to the runner's transform, although the coin ends on the
  // magnet mesh.
  const float seconds = distance / (magnet().pullSpeed * game().NormalizedGameSpeed());
  engine::SceneObject& glow = coin.glow->object();
  // The magnet's handler pulls the coin with its glow.
  magnet().CoinTriggerHit(ColliderOf(coin));
  int frames = 0;
  // The cap of 600 frames keeps a pull that never ends from hanging the test.
  while (!Taken(coin) && frames < 600) {
    Step();
    ++frames;
  }
  // Arrival is seen only at whole frames, so the measured time may differ from the computed one by
  // up to two of them.
  EXPECT_NEAR(frames * kFrame, seconds, 2 * kFrame);
  EXPECT_LT(engine::Vector3::Distance(glow.transform().position(), magnetMesh().transform().position()), 1e-3);

  // A run standing still pulls at the start speed rather than never.
  EXPECT_FLOAT_EQ(CoinMagnet::PullDuration(300, 150, nullptr), 2);
  // A pull speed of 0 gives a duration of 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(CoinMagnet::PullDuration(300, 0, nullptr), 0);
}

// A piece cleared or a flight taking the high lines gives coins back mid-pull; the pool may hand
// the same coin out again before the pull would have ended.
TEST_F(CoinMagnetTest, ACoinGivenBackDuringItsPullIsLeftWhereItIsAndNotCounted) {
  LaunchIntoRun();
  StartMagnet();
  for (const bool handedOutAgain : {false, true}) {
    SCOPED_TRACE(handedOutAgain ? "handed out again" : "idle in the pool");
    Coin& coin = MakeCoin(Ahead(55));
    SpawnObject& notices = *coin.GetComponent<SpawnObject>();
    const int coins = stats().coins;
    const int counted = stats().coinsCoinMagnet;
    Relay().OnEnter.Raise(ColliderOf(coin));
    // Three frames put the coin in mid-pull, so that giving it back interrupts a pull that is
    // really running.
    Step(3);
    ASSERT_FALSE(Taken(coin));
    notices.Deactivate();
    const engine::Vector3 parked{coin.transform().position().x, -2000, coin.transform().position().z};
    coin.transform().setPosition(parked);
    const engine::Vector3 place = handedOutAgain ? Ahead(400, 20) : parked;
    // The coin is moved to its new place before it is activated, so it never becomes active at the
    // parked height of -2000.
    if (handedOutAgain) {
      coin.transform().setPosition(place);
      notices.Activate();
    }
    Step(60);
    EXPECT_EQ(coin.transform().position(), place);
    // A deactivated coin also reads as taken, so for the idle one this flag does not prove a
    // pickup; the unchanged counts below do.
    EXPECT_EQ(Taken(coin), !handedOutAgain);
    EXPECT_EQ(stats().coins, coins);
    EXPECT_EQ(stats().coinsCoinMagnet, counted);
  }
}

TEST_F(CoinMagnetTest, ACoinThatGoesDuringItsPullIsNotTaken) {
  LaunchIntoRun();
  StartMagnet();
  Coin& coin = MakeCoin(Ahead(55));
  Relay().OnEnter.Raise(ColliderOf(coin));
  Step();
  // From here on the coin reference must not be used, so the check rests on the statistics alone.
  // The sixty steps run past the time at which the pull would have ended.
  engine::Destroy(coin.object());
  Step(60);
  EXPECT_EQ(stats().coinsCoinMagnet, 0);
}

}  // namespace
}  // namespace testsupport
