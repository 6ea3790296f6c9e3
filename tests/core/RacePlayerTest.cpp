// Run core tests: the race opponent: its set-up and its state's settling step, contacts that never
// crash it but lift it onto solids, the restart and the halo's ramp.
#include <algorithm>

#include "content/GameLayers.h"
#include "core/RacePlayerRunning.h"
#include "core/RaceTestBase.h"
#include "engine/CharacterController.h"

namespace testsupport {
namespace {

using engine::Vector3;

// Tests a race opponent mostly by driving it by hand: its state is advanced with MoveNext, its
// motion with RunOpponent and its contacts by calling the collider handler directly, and the
// effect is read from its transform and flags. An opponent made by MakeOpponent is initialized but
// not yet active; Restart makes it so. Contacts have an effect only with the race mode selected,
// so those tests begin with StartRace and use the opponent registered under id 0.
class RacePlayerTest : public RaceTest {};

TEST_F(RacePlayerTest, ItsStateYieldsThenSettlesItTwoUnitsDownThenOnlyYields) {
  Step();
  RacePlayer& opponent = MakeOpponent(0);
  EXPECT_EQ(opponent.nextId, 0);
  // High above the bare track, where nothing stops the controller.
  opponent.transform().setPosition({-20, 50, -500});
  ASSERT_TRUE(opponent.running.MoveNext());
  EXPECT_FLOAT_EQ(opponent.transform().position().y, 50);
  // The second step moves it by 2 from wherever it stands at that moment, 50 to 48, so the
  // position set after the set-up is the one that counts.
  ASSERT_TRUE(opponent.running.MoveNext());
  EXPECT_FLOAT_EQ(opponent.transform().position().y, 48);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(opponent.running.MoveNext());
  EXPECT_FLOAT_EQ(opponent.transform().position().y, 48);

  // A switched-off controller is left where it is.
  RacePlayer& other = MakeOpponent(2);
  other.transform().setPosition({20, 50, -500});
  other.characterController->setEnabled(false);
  other.running.MoveNext();
  other.running.MoveNext();
  EXPECT_FLOAT_EQ(other.transform().position().y, 50);
  // The unchanged height alone could also come from a move that was refused; the absent warning
  // shows that no move was tried.
  EXPECT_FALSE(logs.Contains("Move on a disabled", engine::LogLevel::Warning));
}

TEST_F(RacePlayerTest, WithoutAStateOfItsOwnItHasNothingToStep) {
  Step();
  engine::SceneObject& body = engine::SceneObject::Create("Opponent");
  body.AddComponent<engine::CharacterController>();
  RacePlayer& opponent = body.AddComponent<RacePlayer>();
  opponent.Initialize();
  // With no state component beside it, the sequence is already finished at the first step, and
  // Initialize copes with that.
  EXPECT_FALSE(opponent.running.MoveNext());
  // Its state has no crash either.
  RacePlayerRunning* state = MakeOpponent(0).GetComponent<RacePlayerRunning>();
  state->HandleCriticalHit(true);
}

// One kind of collider and what touching it should do. The name serves both as the box's name and
// as the label of a failure.
struct ContactCase {
  const char* name;
  int layer;
  bool trigger;
  // The opponent rises to the collider's top plus 1.
  bool lifts;
  // The grounded flag is set.
  bool grounds;
};

TEST_F(RacePlayerTest, AContactLiftsItOntoASolidAndOtherwiseOnlyMarksTheGround) {
  // The two effects exclude each other here: a solid lifts without setting the flag, unless its
  // layer is KeepOnHelmet, and a trigger never lifts but sets the flag on the Default layer.
  const ContactCase cases[] = {
      {"SolidObstacleLifts", gamelayers::Obstacle, false, true, false},
      {"SolidOnDefaultLifts", gamelayers::Default, false, true, false},
      {"SolidBounceOnlyLifts", gamelayers::HitBounceOnly, false, true, false},
      {"KeepOnHelmetIsIgnored", gamelayers::KeepOnHelmet, false, false, false},
      {"TriggerOnDefaultGrounds", gamelayers::Default, true, false, true},
      {"OtherTriggerDoesNothing", gamelayers::Obstacle, true, false, false},
  };
  StartRace(true);
  RacePlayer& opponent = *race().Character1();
  for (const ContactCase& c : cases) {
    // Gravity presses it onto the ground.
    RunOpponent(opponent);
    RunOpponent(opponent);
    const Vector3 before = opponent.transform().position();
    ASSERT_TRUE(opponent.characterController->isGrounded()) << c.name;
    // Cleared first, so that a set flag afterwards can only come from the contact.
    opponent.IsGrounded.SetValue(false);
    engine::SceneObject& box = Box(c.name, 0, before.z, {10, 12, 10}, c.layer, c.trigger);
    // Moves the box from lane 0 to the opponent's own x, with its base at 30. The collider starts
    // at the base and is 12 high, so its top is at 42 and a lift ends at 43.
    box.transform().setPosition({before.x, 30, before.z});
    opponent.OnCharacterColliderEnter(*box.GetComponent<engine::Collider>());
    const Vector3 after = opponent.transform().position();
    EXPECT_FLOAT_EQ(after.y, c.lifts ? 30 + 12 + 1 : before.y) << c.name;
    EXPECT_FLOAT_EQ(after.x, before.x) << c.name;
    EXPECT_FLOAT_EQ(after.z, before.z) << c.name;
    EXPECT_EQ(opponent.IsGrounded.Value(), c.grounds) << c.name;
    // Box and opponent are both put right before the next frame runs, so that one case's lift to
    // 43 does not carry over into the next.
    engine::DestroyImmediate(box);
    opponent.transform().setPosition(before);
    Step();
  }
}

TEST_F(RacePlayerTest, ContactsCountOnlyInARunningRaceAndWhileItCollides) {
  StartRace(true);
  RacePlayer& opponent = *race().Character1();
  engine::SceneObject& box = Box("Barrier", 0, 0, {10, 12, 10}, gamelayers::Obstacle, false);
  engine::Collider& solid = *box.GetComponent<engine::Collider>();
  const float y = opponent.transform().position().y;
  // The two ignored contacts come before the one that counts, since that one changes the height
  // they are compared with.
  opponent.stopColliding = true;
  opponent.OnCharacterColliderEnter(solid);
  EXPECT_FLOAT_EQ(opponent.transform().position().y, y);
  opponent.stopColliding = false;
  // The endless mode selected: the opponent has no say.
  game().SetGameManager(true);
  opponent.OnCharacterColliderEnter(solid);
  EXPECT_FLOAT_EQ(opponent.transform().position().y, y);
  game().SetGameManager(false);
  opponent.OnCharacterColliderEnter(solid);
  // The box stands on 0 and is 12 high, and the opponent ends 1 above its top.
  EXPECT_FLOAT_EQ(opponent.transform().position().y, 13);
}

TEST_F(RacePlayerTest, RunningIntoASolidObstacleItRisesOntoItInsteadOfStopping) {
  StartRace(true);
  RacePlayer& opponent = *race().Character1();
  // Despite the name this is the barrier's centre; with a depth of 4 its near face is 2 units
  // closer.
  const float front = opponent.z + 60;
  Box("Barrier", 0, front, {16, 8, 4}, gamelayers::Obstacle, false);
  float highest = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The condition also does the moving: each check runs one frame of the opponent's motion.
        // The height is gathered here too, because by the end of the wait it may already have come
        // down.
        RunOpponent(opponent);
        highest = std::max(highest, opponent.transform().position().y);
        return opponent.z > front + 40;
      },
      120));
  // Above the barrier's top of 8.
  EXPECT_GT(highest, 8.5f);
  // Back on the ground beyond it.
  for (int i = 0; i < 30; ++i) {
    RunOpponent(opponent);
    Step();
  }
  EXPECT_NEAR(opponent.transform().position().y, 0, 0.5f);
}

TEST_F(RacePlayerTest, TheRestartMakesItActiveAndAHaloRestartsTheRaceRampFromItsMinimum) {
  Step();
  RacePlayer& opponent = MakeOpponent(2);
  EXPECT_FALSE(opponent.IsActive());
  game().SetGameManager(false);
  opponent.Restart();
  EXPECT_TRUE(opponent.IsActive());
  EXPECT_EQ(opponent.TrackIndex(), 2);
  EXPECT_FLOAT_EQ(opponent.z, 0);
  Speed& speed = *opponent.speed;
  speed.OnUpdate();
  const float raceTop = speed.currentLevelSpeed;
  // In a race the speed starts at its maximum, without a ramp; only the halo below sends it back
  // to the minimum.
  EXPECT_FLOAT_EQ(raceTop, speed.speed().max);

  int halos = 0;
  opponent.OnHaloStart.Add([&halos](engine::SceneObject*) { ++halos; });
  opponent.HandleOnHalo(nullptr);
  EXPECT_TRUE(opponent.ishaloing);
  EXPECT_EQ(halos, 1);
  speed.OnUpdate();
  // The tolerance leaves room for what the ramp gains in this one update.
  EXPECT_NEAR(speed.currentLevelSpeed, speed.speed().min, 1);
  EXPECT_LT(speed.currentLevelSpeed, raceTop);
  // The halo runs out on its own.
  ASSERT_TRUE(StepUntil([&] { return !opponent.ishaloing; }, Frames(opponent.haloDuration) + 5));
}

}  // namespace
}  // namespace testsupport
