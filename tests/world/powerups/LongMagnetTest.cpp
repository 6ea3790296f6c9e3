// Power-up tests: the long-range magnet: dormant in the game, and what it does once held.
#include <gtest/gtest.h>

#include "world/powerups/LongMagnet.h"
#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

// Adds a long-range magnet to the board's object and checks it dormant, held and released. Its
// trigger on the runner is open while something holds longMagnetSuction, and the tests raise the
// trigger's relay by hand instead of waiting for a collision. Coins then fly to the runner's hand
// over several frames, while other pickups are taken within the call.
class LongMagnetTest : public PowerupTest {
 protected:
  void SetUp() override {
    PowerupTest::SetUp();
    longMagnet = &board().object().AddComponent<LongMagnet>();
  }
  engine::Collider& LongTrigger() { return *longMagnetVolume->GetComponent<engine::Collider>(); }
  TriggerRelay& LongRelay() { return *runner().coinMagnetLongCollider; }
  // Offsets from the runner's present position, with y fixed at 0 so that his height does not
  // matter.
  engine::Vector3 Ahead(float dz, float x) {
    const engine::Vector3 at = RunnerPosition();
    return {at.x + x, 0, at.z + dz};
  }

  LongMagnet* longMagnet = nullptr;
};

TEST_F(LongMagnetTest, NothingHoldsItsSuctionSoItsTriggerStaysShut) {
  LaunchIntoRun();
  Coin& coin = MakeCoin(Ahead(100, 20));
  Step(120);
  EXPECT_FALSE(longMagnet->longMagnetSuction.Value());
  EXPECT_FALSE(LongTrigger().enabled());
  // Raised past the shut collider, so this shows that the magnet also ignores a hit that does
  // reach it.
  LongRelay().OnEnter.Raise(ColliderOf(coin));
  Step(60);
  EXPECT_FALSE(Taken(coin));
}

TEST_F(LongMagnetTest, HeldItPullsCoinsToTheHandAndTakesOtherPickupsAtOnce) {
  LaunchIntoRun();
  int others = 0;
  LongRelay().OnEnter.Add([&](engine::Collider&) { ++others; });
  longMagnet->Activate();
  EXPECT_TRUE(LongTrigger().enabled());

  Coin& coin = MakeCoin(Ahead(120, 20));
  const int coins = stats().coins;
  LongRelay().OnEnter.Raise(ColliderOf(coin));
  // The long magnet is the trigger's only listener.
  EXPECT_EQ(others, 0);
  EXPECT_FALSE(ColliderOf(coin).enabled());
  engine::SceneObject& hand = *model().BoneRightHand();
  // Negative means not taken yet. The distance is measured in the frame of the taking, before the
  // hand moves on.
  float handOff = -1;
  for (int frame = 0; frame < 120 && handOff < 0; ++frame) {
    Step();
    if (Taken(coin))
      handOff = engine::Vector3::Distance(coin.PivotTransform()->transform().position(),
                                          hand.transform().position() + engine::Vector3(0, -6, 0));
  }
  EXPECT_GE(handOff, 0);
  EXPECT_LT(handOff, 1e-3);
  EXPECT_EQ(stats().coins, coins + 1);
  // The coin counts towards the total but not as one brought in by the ordinary coin magnet.
  EXPECT_EQ(stats().coinsCoinMagnet, 0);

  engine::SceneObject& chest = engine::SceneObject::Create("Chest");
  chest.transform().setPosition(Ahead(150, 20));
  // The pickup sits on a child while the trigger is on the parent, so the magnet has to search
  // below the object it was handed.
  engine::SceneObject& part = engine::SceneObject::Create("Body", &chest);
  CountingPickup& pickup = part.AddComponent<CountingPickup>();
  pickup.OnActivate();
  engine::SphereCollider& trigger = chest.AddComponent<engine::SphereCollider>(3.0f);
  trigger.setIsTrigger(true);
  LongRelay().OnEnter.Raise(trigger);
  EXPECT_EQ(pickup.taken, 1);

  // Nothing during a flight.
  Coin& flown = MakeCoin(Ahead(120, 20));
  StartFlight();
  LongRelay().OnEnter.Raise(ColliderOf(flown));
  // A coin being pulled has its collider switched off, so an enabled one shows that no pull began.
  EXPECT_TRUE(ColliderOf(flown).enabled());
  EndFlight();

  longMagnet->Deactivate();
  EXPECT_FALSE(LongTrigger().enabled());
}

TEST_F(LongMagnetTest, ARunsStartLetsEveryHolderGo) {
  Step();
  ASSERT_TRUE(game().IsInTopMenu.Value());
  longMagnet->Activate();
  // The test is a holder in its own right, so letting go of the magnet's own hold would not be
  // enough to shut the trigger.
  longMagnet->longMagnetSuction.Add(this);
  ASSERT_TRUE(LongTrigger().enabled());
  game().StartNewRun();
  EXPECT_FALSE(longMagnet->longMagnetSuction.Value());
  EXPECT_FALSE(LongTrigger().enabled());
}

}  // namespace
}  // namespace testsupport
