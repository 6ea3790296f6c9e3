// Run core tests: the runner's contact decisions, met through the physics world: boxes with the
// track's tags, names and layers placed against the runner's trigger capsule.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "core/RunTestBase.h"
#include "engine/Colliders.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/IPickup.h"

namespace testsupport {
namespace {

using engine::Vector3;
using HitType = BasePlayer::CriticalHitType;
using Side = BasePlayer::StumbleHorizontalHit;
using Height = BasePlayer::StumbleVerticalHit;
using Kind = BasePlayer::StumbleType;

// A collectable that counts how often it is taken.
class CountingPickup : public IPickup {
 public:
  // Counts first, then hands on to the base, so the pickup still behaves like a real one.
  void NotifyPickup(PickupParticles* particles) override {
    ++taken;
    IPickup::NotifyPickup(particles);
  }
  int taken = 0;
};

// One stumble as the listener saw it. The last two fields are read from the runner during the
// event, because by the time the frame ends its speed and stumbling state may have moved on.
struct StumbleSeen {
  Kind kind;
  Side side;
  Height height;
  std::string name;
  bool wasStumbling;
  float verticalSpeed;
};

// Where a box stands against the runner's capsule.
enum class Across { Centred, OnTheRight, OnTheLeft };  // on the right: its left edge overlaps the capsule
// Measured from the capsule's centre along z. Ahead starts 1 beyond the centre; Past ends 1 beyond
// it with nearly all of the box behind. The four placements all overlap the capsule, so the
// contact is met in the next step.
enum class Along { Ahead, FrontBehindCentre, Alongside, Past };
// Measured from the bottom of the capsule: the lower box ends 2 above it, the middle one spans 4
// to 6 and the upper one starts at 7.
enum class Up { Upper, Middle, Lower };

class ContactTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    LaunchIntoRun();
    Step(5);
    // The listeners are added after the launch and its first frames, so events from starting the
    // run are not counted.
    Listen();
  }

  void Listen() {
    runner().OnStumble.Add([this](Kind kind, Side side, Height height, const std::string& name) {
      stumbles.push_back({kind, side, height, name, runner().IsStumbling(), runner().verticalSpeed});
    });
    runner().OnCriticalHit.Add([this](HitType type) { crashes.push_back(type); });
    runner().OnHitByTrain.Add([this] { ++hitByTrain; });
    runner().OnJumpIfHitByTrain.Add([this] { ++jumpIfHit; });
    runner().OnFallIntoWater.Add([this] { ++fallIntoWater; });
  }

  // One lane at the run's speed: 30 / 110 s.
  static float LaneTime() { return 30.0f / 110.0f; }

  // A box between two world corners, with its object's name, tag and layer.
  engine::BoxCollider& Box(const std::string& name, const std::string& tag, int layer, const Vector3& min,
                           const Vector3& max, bool trigger = false, bool moving = false) {
    engine::SceneObject& o = engine::SceneObject::Create(name);
    o.setTag(tag);
    o.setLayer(layer);
    // The box is given by its corners, while the engine wants a centre and a size: the midpoint
    // goes to the object and max - min to the collider. Corners at x = -8 and 8 give centre 0 and
    // width 16.
    o.transform().setPosition((min + max) * 0.5f);
    // The body is added before the collider, for boxes that stand for moving trains.
    if (moving) o.AddComponent<engine::Body>();
    engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>(max - min);
    box.setIsTrigger(trigger);
    return box;
  }

  engine::Bounds Capsule() const { return scene.runner->characterCollider->bounds(); }

  // The corners of a box placed against the capsule as it stands now.
  void Place(Across across, Along along, Up up, Vector3& min, Vector3& max) const {
    // The capsule moves with the runner, so corners from an earlier call go stale after a step or
    // a lane change. Tests call this again for each box.
    const engine::Bounds r = Capsule();
    const float cx = r.center.x, cz = r.center.z, y0 = r.Min().y;
    switch (across) {
      case Across::Centred: min.x = cx - 8, max.x = cx + 8; break;
      // A side box overlaps the capsule by 1 and reaches 15 beyond it, so the capsule's middle
      // stays clear of it. A centred box is just as wide but covers the middle.
      case Across::OnTheRight: min.x = r.Max().x - 1, max.x = r.Max().x + 15; break;
      case Across::OnTheLeft: min.x = r.Min().x - 15, max.x = r.Min().x + 1; break;
    }
    switch (along) {
      case Along::Ahead: min.z = cz + 1, max.z = cz + 21; break;
      case Along::FrontBehindCentre: min.z = cz - 1, max.z = cz + 19; break;
      case Along::Alongside: min.z = cz - 30, max.z = cz + 30; break;
      case Along::Past: min.z = cz - 19, max.z = cz + 1; break;
    }
    switch (up) {
      case Up::Upper: min.y = y0 + 7, max.y = y0 + 20; break;
      case Up::Middle: min.y = y0 + 4, max.y = y0 + 6; break;
      case Up::Lower: min.y = y0 - 5, max.y = y0 + 2; break;
    }
  }

  // Starts a lane change and lets it get under way.
  void StartLaneChange(int movement) {
    // With no movement asked for, no frame is stepped either.
    if (movement == 0) return;
    runner().ChangeTrack(movement, LaneTime());
    // Three frames put the runner between lanes with the change still far from done. The assertion
    // leaves only this helper, so a failure here does not stop the calling test.
    Step(3);
    ASSERT_EQ(runner().TrackMovement(), movement);
  }

  std::vector<StumbleSeen> stumbles;
  std::vector<HitType> crashes;
  int hitByTrain = 0;
  int jumpIfHit = 0;
  int fallIntoWater = 0;
};

// ---- The crash decision -----------------------------------------------------------------------

struct SolidCase {
  const char* label;
  Across across;
  Along along;
  Up up;
  // -1 is a change to the left, +1 to the right and 0 no change.
  int movement;  // the lane change under way when the box is met
  int layer;
  const char* tag;
  bool moving = false;
  bool boardActive = false;
  // Expected.
  std::vector<std::pair<Side, Height>> stumbles;
  // Empty when the contact must not end the run.
  std::optional<HitType> crash;
  // The movement after the contact. An opposite sign to the starting movement is a bounce back,
  // the same sign means that the change goes on.
  int movementAfter = 0;
  // Set when the runner is thrown up over a low obstacle; the speed is then checked as well.
  bool hop = false;
  int hitByTrain = 0;
  int jumpIfHit = 0;
};

constexpr int kObstacle = gamelayers::Obstacle;
constexpr int kBounceOnly = gamelayers::HitBounceOnly;

// The side is the box's own: a box on the runner's right is struck on its left, hence Left or
// LeftCorner. SolidCornerBouncesBackAndStumblesOnce reads so: the runner moves right (+1), meets
// the near corner of a box on its right, stumbles once at LeftCorner and Middle, does not crash,
// and ends up moving left (-1). An upper box met at a corner is also reported as Middle.
const SolidCase kSolidCases[] = {
    // Head on.
    {"FrontUpperCrashes", Across::Centred, Along::Ahead, Up::Upper, 0, kObstacle, "HitTrain", false, false,
     {{Side::Center, Height::Upper}}, HitType::HitObstacle},
    {"FrontMiddleCrashes", Across::Centred, Along::Ahead, Up::Middle, 0, kObstacle, "HitBarrier", false, false,
     {{Side::Center, Height::Middle}}, HitType::HitObstacle},
    {"FrontLowerHopsAndStumbles", Across::Centred, Along::Ahead, Up::Lower, 0, kObstacle, "HitBarrier", false, false,
     {{Side::Center, Height::Lower}}, std::nullopt, 0, true},
    {"FrontAlreadyPassedDoesNothing", Across::Centred, Along::Past, Up::Middle, 0, kObstacle, "HitTrain", false, false,
     {}, std::nullopt},
    {"MovingTrainFrontCrashesWithoutStumble", Across::Centred, Along::Ahead, Up::Middle, 0, kObstacle,
     "HitMovingTrain", true, false, {}, HitType::MovingTrain, 0, false, 1, 0},
    {"MovingTrainFrontWithTheBoardJumps", Across::Centred, Along::Ahead, Up::Upper, 0, kObstacle, "HitMovingTrain",
     true, true, {}, HitType::MovingTrain, 0, false, 0, 1},
    {"FrontMiddleThirdWhileChangingLanesCrashes", Across::Centred, Along::Ahead, Up::Middle, +1, kObstacle,
     "HitTrain", false, false, {{Side::Center, Height::Middle}}, HitType::HitObstacle, +1},
    {"CornerWithoutLaneChangeIsHeadOn", Across::OnTheRight, Along::Ahead, Up::Middle, 0, kObstacle, "HitTrain",
     false, false, {{Side::Center, Height::Middle}}, HitType::HitObstacle},
    // Corners met while swerving.
    {"BounceOnlyCornerStumblesTwice", Across::OnTheRight, Along::Ahead, Up::Middle, +1, kBounceOnly, "HitBarrier",
     false, false, {{Side::Center, Height::Lower}, {Side::LeftCorner, Height::Middle}}, std::nullopt, +1},
    {"SolidCornerBouncesBackAndStumblesOnce", Across::OnTheRight, Along::Ahead, Up::Middle, +1, kObstacle,
     "HitTrain", false, false, {{Side::LeftCorner, Height::Middle}}, std::nullopt, -1},
    {"SolidRightCornerBouncesBack", Across::OnTheLeft, Along::Ahead, Up::Upper, -1, kObstacle, "HitTrain", false,
     false, {{Side::RightCorner, Height::Middle}}, std::nullopt, +1},
    {"MovingTrainCornerCrashes", Across::OnTheRight, Along::Ahead, Up::Middle, +1, kObstacle, "HitMovingTrain", true,
     false, {{Side::LeftCorner, Height::Middle}}, HitType::MovingTrain, +1, false, 1, 0},
    // No bounce back before the face of what the runner swerves away from: nothing could end it.
    {"BounceOnlyCornerSwervingAwayOnlyStumbles", Across::OnTheRight, Along::Ahead, Up::Middle, -1, kBounceOnly,
     "HitBarrier", false, false, {{Side::LeftCorner, Height::Middle}}, std::nullopt, -1},
    {"SolidCornerSwervingAwayOnlyStumbles", Across::OnTheRight, Along::Ahead, Up::Middle, -1, kObstacle, "HitTrain",
     false, false, {{Side::LeftCorner, Height::Middle}}, std::nullopt, -1},
    {"BounceOnlyCornerAlreadyPassedBounces", Across::OnTheRight, Along::Past, Up::Middle, +1, kBounceOnly,
     "HitBarrier", false, false, {{Side::LeftCorner, Height::Middle}}, std::nullopt, -1},
    // Alongside.
    {"SideWhileChangingLanesBouncesBack", Across::OnTheRight, Along::Alongside, Up::Middle, +1, kObstacle, "HitTrain",
     false, false, {{Side::Left, Height::Middle}}, std::nullopt, -1},
    {"SideFromItsFrontWhileSwervingBouncesBack", Across::OnTheRight, Along::FrontBehindCentre, Up::Middle, +1,
     kObstacle, "HitTrain", false, false, {{Side::Left, Height::Middle}}, std::nullopt, -1},
    {"SideLeftWhileChangingLanesBouncesBack", Across::OnTheLeft, Along::Alongside, Up::Middle, -1, kObstacle,
     "HitTrain", false, false, {{Side::Right, Height::Middle}}, std::nullopt, +1},
    {"SideWithoutLaneChangeOnlyStumbles", Across::OnTheRight, Along::Alongside, Up::Middle, 0, kObstacle, "HitTrain",
     false, false, {{Side::Left, Height::Middle}}, std::nullopt},
    {"SideInTheMiddleThirdDoesNothing", Across::Centred, Along::Alongside, Up::Middle, 0, kObstacle, "HitTrain", false,
     false, {}, std::nullopt},
};

class CrashDecisionTest : public ContactTest, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(CrashDecisionTest, MeetsTheBox) {
  const SolidCase& c = GetParam();
  // The board is set before the box exists, since the contact is decided within the single step
  // below.
  scene.helmet->isActive = c.boardActive;
  // The lane change comes before Place, because the box has to be set against the capsule where
  // those frames have taken it.
  StartLaneChange(c.movement);
  Vector3 min, max;
  Place(c.across, c.along, c.up, min, max);
  Box("Obstacle", c.tag, c.layer, min, max, false, c.moving);
  Step();

  // Asserted so that the loop can index both lists. The order counts too: the bounce-only corner
  // reports its Center and Lower stumble before the corner one.
  ASSERT_EQ(stumbles.size(), c.stumbles.size());
  for (std::size_t i = 0; i < stumbles.size(); ++i) {
    EXPECT_EQ(stumbles[i].kind, Kind::Normal) << i;
    EXPECT_EQ(stumbles[i].side, c.stumbles[i].first) << i;
    EXPECT_EQ(stumbles[i].height, c.stumbles[i].second) << i;
    EXPECT_EQ(stumbles[i].name, "Obstacle") << i;
    // The second stumble of one contact finds the runner stumbling.
    EXPECT_EQ(stumbles[i].wasStumbling, i > 0) << i;
  }
  if (c.crash) {
    // Comparing with a list of one also fails when the same contact reports the crash twice.
    EXPECT_EQ(crashes, std::vector<HitType>{*c.crash});
    EXPECT_EQ(runner().lastHitTag, c.tag);
  } else {
    EXPECT_TRUE(crashes.empty());
  }
  EXPECT_EQ(runner().TrackMovement(), c.movementAfter);
  if (c.hop) {
    ASSERT_FALSE(stumbles.empty());
    // The hop is v = sqrt(2 * height * gravity) with 8 and 200, so sqrt(3200), about 56.6. The
    // speed comes from the recorded stumble: it must already be set when the stumble is announced,
    // and gravity has not yet changed it.
    EXPECT_NEAR(stumbles[0].verticalSpeed, std::sqrt(2.0f * 8 * 200), 1e-3f);
  }
  // A moving train calls one of these two events: hitByTrain without the board, jumpIfHit with it.
  // Other boxes must call neither.
  EXPECT_EQ(hitByTrain, c.hitByTrain);
  EXPECT_EQ(jumpIfHit, c.jumpIfHit);
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, CrashDecisionTest, ::testing::ValuesIn(kSolidCases),
                         [](const ::testing::TestParamInfo<SolidCase>& info) { return std::string(info.param.label); });

// Meets a box during a change to the right and counts the frames of the way back.
class BounceTest : public ContactTest {
 protected:
  // The secondsPerLane is the time a whole lane would take on the way back. Only the part already
  // covered has to be undone, so a runner 0.2 of a lane out, at half a second a lane, is back
  // after 0.1 s.
  void ExpectBackInItsLane(Along along, float secondsPerLane) {
    StartLaneChange(+1);
    // Read before the box is met, because the bounce starts to shrink it at once.
    const float fraction = runner().TrackIndexPosition() - 1;
    Vector3 min, max;
    Place(Across::OnTheRight, along, Up::Middle, min, max);
    Box("Obstacle", "HitTrain", kObstacle, min, max);
    Step();
    // The bounce starts in the same step that meets the box, so the count of frames begins at 1
    // and not at 0.
    ASSERT_EQ(runner().TrackMovement(), -1);
    // Back over the fraction of a lane already covered.
    int frames = 1;
    // The limit of 200 keeps a runner that never settles from hanging the test; the frame count
    // then fails below.
    while (runner().TrackMovement() != 0 && frames < 200) {
      Step();
      ++frames;
    }
    // Two frames either way allow for rounding and for the movement made in the frame of the
    // contact.
    EXPECT_NEAR(frames, static_cast<int>(std::ceil(fraction * secondsPerLane / kFrame)), 2);
    // Both the index and x are checked, so a bounce that ends beside the lane's centre is found as
    // well.
    EXPECT_EQ(runner().TrackIndex(), 1);
    EXPECT_NEAR(RunnerPosition().x, 0, 1e-3f);
  }
};

TEST_F(BounceTest, ASolidCornerBouncesTheRunnerBackToItsLaneOverHalfASecond) {
  ExpectBackInItsLane(Along::Ahead, 0.5f);
}

TEST_F(BounceTest, ASideBounceTakesHalfASecondALane) { ExpectBackInItsLane(Along::Alongside, 0.5f); }

TEST_F(BounceTest, OnTheTutorialTrackASideBounceTakesAFifthOfASecondALane) {
  // The flag is set before the contact, when the time for the way back is chosen.
  scene.track->setIsRunningOnTutorialTrack(true);
  ExpectBackInItsLane(Along::Alongside, 0.2f);
}

TEST_F(ContactTest, BoundSidesPushTheRunnerBackIntoTheRoad) {
  struct Case {
    const char* tag;
    int push;
  };
  for (const Case c : {Case{"HitLeftBoundSide", +1}, Case{"HitRightBoundSide", -1}}) {
    Vector3 min, max;
    Place(Across::Centred, Along::Alongside, Up::Middle, min, max);
    engine::BoxCollider& wall = Box("Fence", c.tag, kObstacle, min, max);
    Step();
    // The wall itself starts the lane change: no swipe was made, and the direction is away from
    // the side its tag names.
    EXPECT_EQ(runner().TrackMovement(), c.push) << c.tag;
    EXPECT_EQ(runner().lastHitTag, c.tag);
    // Out of the wall's way, and back in the centre lane.
    wall.transform().setPosition({0, -500, 0});
    // Forty frames let the push finish. The runner has then changed lanes for good, so the test
    // brings it back to the centre for the next wall.
    Step(40);
    EXPECT_EQ(runner().TrackIndex(), 1 + c.push);
    runner().ChangeTrack(-c.push, LaneTime());
    Step(40);
    ASSERT_EQ(runner().TrackIndex(), 1);
  }
  // A push is neither a stumble nor a crash, for both walls.
  EXPECT_TRUE(stumbles.empty());
  EXPECT_TRUE(crashes.empty());
}

TEST_F(ContactTest, WhileTheJetPackFliesABoundSideDoesNothing) {
  game().StartFlypack();
  Vector3 min, max;
  Place(Across::Centred, Along::Alongside, Up::Middle, min, max);
  Box("Fence", "HitLeftBoundSide", kObstacle, min, max);
  Step();
  EXPECT_EQ(runner().TrackMovement(), 0);
  // The contact is still noticed, as the tag shows; only the push is left out during the flight.
  EXPECT_EQ(runner().lastHitTag, "HitLeftBoundSide");
  EXPECT_TRUE(crashes.empty());
}

TEST_F(ContactTest, ContactsThatAreIgnored) {
  // Ground on the default layer, a board-only obstacle, a contact while contacts are off.
  Vector3 min, max;
  Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
  Box("Ground", "Ground", gamelayers::Default, min, max);
  Step();
  // Placed anew for each box, since the runner has moved on by a frame and the old corners would
  // no longer match the capsule.
  Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
  Box("Obstacle", "HitTrain", gamelayers::KeepOnHelmet, min, max);
  Step();
  // This box has the same layer and tag as ones that crash the runner in the table above, so only
  // the flag can hold the contact back.
  runner().stopColliding = true;
  Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
  Box("Obstacle", "HitTrain", kObstacle, min, max);
  Step();
  runner().stopColliding = false;
  EXPECT_TRUE(stumbles.empty());
  EXPECT_TRUE(crashes.empty());
}

class TopMenuContactTest : public RunTest {};

// This fixture does not launch the run, so the runner stands at the menu. The box would be a
// head-on crash in a run.
TEST_F(TopMenuContactTest, OutsideARunNothingIsDecided) {
  Step(2);
  ASSERT_FALSE(game().IsInGame.Value());
  int heard = 0;
  runner().OnStumble.Add([&](Kind, Side, Height, const std::string&) { ++heard; });
  runner().OnCriticalHit.Add([&](HitType) { ++heard; });
  const engine::Bounds r = runner().characterCollider->bounds();
  engine::SceneObject& o = engine::SceneObject::Create("Obstacle");
  o.setTag("HitTrain");
  o.setLayer(kObstacle);
  // The box is 20 deep and its centre lies 9 beyond the capsule's front, so its near face reaches
  // 1 into the capsule.
  o.transform().setPosition({r.center.x, r.center.y, r.Max().z + 9});
  o.AddComponent<engine::BoxCollider>(Vector3(16, 6, 20));
  Step();
  EXPECT_EQ(heard, 0);
}

// ---- Triggers ------------------------------------------------------------------------------------

TEST_F(ContactTest, NamedTriggersStumbleOrDrown) {
  struct Case {
    const char* name;
    const char* tag;
    bool board;
    Kind kind;
    Height height;
  };
  // The tag is the same throughout, so the name alone makes the difference: the first three are
  // soft obstacles with a low stumble, and a name outside that group gives a normal one at middle
  // height.
  const Case stumbling[] = {
      {"bush", "Untagged", false, Kind::Bush, Height::Lower},
      {"lightSignal", "Untagged", false, Kind::Bush, Height::Lower},
      {"powerbox", "Untagged", false, Kind::Bush, Height::Lower},
      {"Gate", "Untagged", false, Kind::Normal, Height::Middle},
  };
  for (const Case& c : stumbling) {
    // The boxes of earlier cases are left standing. Exactly one stumble is expected each time, so
    // a trigger that is still overlapped must not stumble the runner again.
    stumbles.clear();
    Vector3 min, max;
    Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
    Box(c.name, c.tag, kObstacle, min, max, true);
    Step();
    ASSERT_EQ(stumbles.size(), 1u) << c.name;
    EXPECT_EQ(stumbles[0].kind, c.kind) << c.name;
    EXPECT_EQ(stumbles[0].side, Side::Center) << c.name;
    EXPECT_EQ(stumbles[0].height, c.height) << c.name;
    EXPECT_EQ(stumbles[0].name, c.name);
  }
  EXPECT_TRUE(crashes.empty());
}

TEST_F(ContactTest, WaterDrownsTheRunnerOrTheBoardJumpsOut) {
  // With or without the board the crash is reported as a fall into water. The board only changes
  // the event that goes with it, so after both rounds each of the two counters stands at 1.
  for (const bool board : {false, true}) {
    crashes.clear();
    scene.helmet->isActive = board;
    Vector3 min, max;
    Place(Across::Centred, Along::Ahead, Up::Lower, min, max);
    Box("water", "FallIntoWater", kObstacle, min, max, true);
    Step();
    EXPECT_EQ(crashes, std::vector<HitType>{HitType::FallIntoWater}) << board;
    EXPECT_EQ(runner().lastHitTag, "FallIntoWater");
  }
  EXPECT_EQ(fallIntoWater, 1);
  EXPECT_EQ(jumpIfHit, 1);
  EXPECT_TRUE(stumbles.empty());
}

// No box is needed: the tag is written by hand and the crash announced directly. A tag that is no
// fatal kind still sends the event, with None as its type.
TEST_F(ContactTest, TheFatalHitTypeFollowsTheLastTag) {
  const std::pair<const char*, HitType> cases[] = {
      {"HitTrain", HitType::HitObstacle},     {"HitBarrier", HitType::HitObstacle},
      {"HitMovingTrain", HitType::MovingTrain}, {"FallIntoWater", HitType::FallIntoWater},
      {"Untagged", HitType::None},            {"", HitType::None},
  };
  for (const auto& [tag, type] : cases) {
    crashes.clear();
    runner().lastHitTag = tag;
    runner().NotifyCriticalHit();
    EXPECT_EQ(crashes, std::vector<HitType>{type}) << tag;
  }
}

// ---- Pickups -------------------------------------------------------------------------------------

TEST_F(ContactTest, PickupsAreTakenOnlyInTheRunnersHeightBand) {
  struct Case {
    float runnerY;
    float pickupY;
    bool taken;
  };
  // Heights fall into three bands: below 0, from 0 to under 70, and 70 or more. A pickup is taken
  // when it and the runner are in the same band, however far apart: 10 and 50 match, while 69.9
  // and 70 do not although they nearly touch. The last two rows allow for a tiny rounding error
  // just below 0.
  const Case cases[] = {
      {10, 50, true},   {60, 80, false}, {69.9f, 70, false}, {70, 100, true},
      {0, 69.9f, true}, {-10, -5, true}, {-10, 5, false},    {-0.1f, 0, false},
      // Set down on the ground by the physics, a hair below it.
      {-2.4e-7f, 0, true}, {-2.4e-7f, 5, true},
  };
  for (const Case& c : cases) {
    stumbles.clear();
    const Vector3 at = RunnerPosition();
    runner().transform().setPosition({at.x, c.runnerY, at.z});
    // The pickup's object stands at its height; its trigger reaches down or up to the runner.
    engine::SceneObject& o = engine::SceneObject::Create("Pickup");
    o.setLayer(kObstacle);
    o.transform().setPosition({at.x, c.pickupY, at.z + 1});
    // The trigger is shifted so that it meets the runner at any pickup height, which leaves the
    // band as the only thing that decides. With the runner at 10 and the pickup at 50 the shift is
    // 10 + 5 - 50 = -35, so the trigger is centred at 15 and spans 11 to 19.
    engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>(Vector3(6, 8, 6), Vector3(0, c.runnerY + 5 - c.pickupY, 0));
    box.setIsTrigger(true);
    CountingPickup& pickup = o.AddComponent<CountingPickup>();
    Step();
    EXPECT_EQ(pickup.taken, c.taken ? 1 : 0) << c.runnerY << " / " << c.pickupY;
    // A pickup out of reach meets the trigger rules like any other collider.
    EXPECT_EQ(stumbles.size(), c.taken ? 0u : 1u) << c.runnerY << " / " << c.pickupY;
    // The pickup is moved out of the way before it is destroyed, and the runner goes back to its
    // old place with two frames to settle, so that nothing of this case is met in the next one.
    o.transform().setPosition({0, -500, 0});
    engine::Destroy(o);
    runner().transform().setPosition(at);
    Step(2);
  }
}

TEST_F(ContactTest, APickupOnAChildIsTaken) {
  const engine::Bounds r = Capsule();
  engine::SceneObject& o = engine::SceneObject::Create("Pickup");
  o.transform().setPosition({r.center.x, r.center.y, r.center.z + 2});
  o.AddComponent<engine::BoxCollider>(Vector3(6, 6, 6)).setIsTrigger(true);
  // The trigger sits on the parent and the pickup on its child, so the search for a pickup has to
  // look below the collider's own object.
  CountingPickup& pickup = engine::SceneObject::Create("Model", &o).AddComponent<CountingPickup>();
  Step();
  EXPECT_EQ(pickup.taken, 1);
}

// ---- Sections and passed obstacles ------------------------------------------------------------

TEST_F(ContactTest, SectionFlagsHoldWhileAnyOfTheirCollidersIsEntered) {
  const engine::Bounds r = Capsule();
  const Vector3 lo{r.center.x - 10, r.Min().y - 1, r.center.z - 20};
  const Vector3 hi{r.center.x + 10, r.Min().y + 30, r.center.z + 20};
  // Two triggers share the tag and overlap the runner together, so leaving one must not clear the
  // flag. The third has its own tag, which keeps the two flags apart.
  engine::BoxCollider& a = Box("Bridge", "Underpass", gamelayers::Default, lo, hi, true);
  engine::BoxCollider& b = Box("Bridge2", "Underpass", gamelayers::Default, lo, hi + Vector3(0, 1, 0), true);
  engine::BoxCollider& roof = Box("Tunnel", "Ombrel", gamelayers::Default, lo, hi + Vector3(0, 12, 0), true);
  Step();
  EXPECT_TRUE(runner().IsInsideUnderpass());
  EXPECT_TRUE(runner().IsInsideOmbrel());
  // The height limit under the roof is the top of its collider less 3. That collider is 12 higher
  // than the shared corner, hence hi.y + 9.
  EXPECT_FLOAT_EQ(runner().ombrelMaxY, hi.y + 12 - 3);
  // No jumping under a bridge.
  runner().Jump();
  EXPECT_FALSE(runner().IsJumping());

  a.transform().setPosition({0, -500, 0});
  Step();
  // The first bridge has been left but the second still holds the runner, so a flag simply cleared
  // on leaving would fail here.
  EXPECT_TRUE(runner().IsInsideUnderpass());
  b.transform().setPosition({0, -500, 0});
  roof.transform().setPosition({0, -500, 0});
  Step();
  EXPECT_FALSE(runner().IsInsideUnderpass());
  EXPECT_FALSE(runner().IsInsideOmbrel());
  // The same jump that was refused inside works once both bridges are gone.
  runner().Jump();
  EXPECT_TRUE(runner().IsJumping());
  EXPECT_TRUE(stumbles.empty());
}

TEST_F(ContactTest, AOneWayPassageTakesTheLaneNearestItsCentre) {
  // Lanes stand at -20, 0 and 20, so the border between two lanes lies halfway: -10.5 is nearer to
  // -20 and gives 0, while -0.5 gives 1. Centres beyond the outer lanes, such as 35 and -40, stay
  // with lanes 2 and 0.
  const std::pair<float, int> cases[] = {{5, 1}, {-15, 0}, {-0.5f, 1}, {-10.5f, 0}, {19.5f, 2},
                                         {0, 1}, {35, 2},  {-40, 0}};
  for (const auto& [centreX, lane] : cases) {
    const engine::Bounds r = Capsule();
    // Wide enough to reach the runner whatever its centre.
    const float half = std::fabs(centreX - r.center.x) + 5;
    engine::BoxCollider& box =
        Box("OneWay", "OneWay", gamelayers::Default, {centreX - half, r.Min().y - 1, r.center.z - 20},
            {centreX + half, r.Min().y + 30, r.center.z + 20}, true);
    Step();
    EXPECT_TRUE(runner().isInOneway) << centreX;
    EXPECT_EQ(runner().onewayId, lane) << centreX;
    // The box is taken away before the next case, so that the next entry sets the lane anew and
    // leaving is seen to clear the flag.
    box.transform().setPosition({0, -500, 0});
    Step();
    EXPECT_FALSE(runner().isInOneway) << centreX;
  }
}

TEST_F(ContactTest, LeavingAnObstacleTriggerInItsLaneCountsItAsPassed) {
  std::vector<Character::ObstacleType> passed;
  int rollGuards = 0;
  runner().OnPassedObstacle.Add([&](Character::ObstacleType type) { passed.push_back(type); });
  runner().OnRollGuard.Add([&] { ++rollGuards; });
  auto enterAndLeave = [&](const char* tag, int changeLanes) {
    // Across the whole road and long, so only moving it away ends the contact.
    Vector3 min, max;
    Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
    // The width covers all lanes and the extra 200 of length outlasts the frames of a lane change,
    // so the runner does not run out of the trigger early.
    min.x = -40, max.x = 40;
    max.z += 200;
    engine::BoxCollider& pass = Box("Pass", tag, gamelayers::Default, min, max, true);
    Step();
    if (changeLanes != 0) {
      runner().ChangeTrack(changeLanes, LaneTime());
      // Thirty frames let the lane change end inside the trigger, so that entry and exit happen in
      // different lanes.
      Step(30);
    }
    pass.transform().setPosition({0, -500, 0});
    Step();
  };
  enterAndLeave("JumpBarrier", 0);
  enterAndLeave("JumpTrain", 0);
  // Each trigger counts once and on leaving, in the order they were passed.
  EXPECT_EQ(passed, (std::vector{Character::ObstacleType::JumpBarrier, Character::ObstacleType::JumpTrain}));
  passed.clear();
  // A roll barrier left in another lane calls the guard but counts nothing.
  enterAndLeave("RollBarrier", +1);
  EXPECT_TRUE(passed.empty());
  EXPECT_EQ(rollGuards, 1);
  // The runner is in the right lane by now and both enters and leaves there. What counts is that
  // the lane stays the same, not that it is the centre one.
  enterAndLeave("RollBarrier", 0);
  EXPECT_EQ(passed, std::vector{Character::ObstacleType::RollBarrier});
  EXPECT_EQ(rollGuards, 2);
  // An untagged trigger is no obstacle kind.
  passed.clear();
  enterAndLeave("Untagged", 0);
  EXPECT_TRUE(passed.empty());
  EXPECT_TRUE(stumbles.empty());
}

// ---- The race ------------------------------------------------------------------------------------

TEST_F(ContactTest, InTheRaceASolidHitHalosAndHidesTheObstacleInsteadOfCrashing) {
  // Switches the game to the race, where a solid hit follows other rules than in the cases above.
  game().SetGameManager(false);
  int halos = 0;
  runner().OnHaloStart.Add([&](engine::SceneObject*) { ++halos; });
  // One obstacle on a piece of track, one standing alone.
  engine::World& world = rt().world;
  // The piece and its obstacle are built within one batch, so the hierarchy and the noRandom
  // setting are complete when the batch ends.
  world.BeginBatch();
  engine::SceneObject& pieceObject = engine::SceneObject::Create("Piece");
  TrackPiece& piece = pieceObject.AddComponent<TrackPiece>();
  piece.noRandom = true;
  engine::SceneObject& body = engine::SceneObject::Create("Body", &pieceObject);
  body.setTag("HitTrain");
  body.setLayer(kObstacle);
  body.AddComponent<engine::BoxCollider>(Vector3(16, 2, 20));
  world.EndBatch();
  Vector3 min, max;
  Place(Across::Centred, Along::Ahead, Up::Middle, min, max);
  // The obstacle is moved to the runner only now, so the contact is met in the step that follows
  // and not during the building.
  body.transform().setPosition((min + max) * 0.5f);
  Step();
  EXPECT_EQ(halos, 1);
  EXPECT_TRUE(runner().ishaloing);
  // The obstacle is sunk far below the road and not destroyed, so it remains part of its track
  // piece.
  EXPECT_FLOAT_EQ(body.transform().localPosition().y, -1000);

  Place(Across::Centred, Along::Ahead, Up::Upper, min, max);
  Box("Loose", "HitTrain", kObstacle, min, max);
  Step();
  // Refreshed, not started again.
  EXPECT_EQ(halos, 1);
  // The time left must be within 2.5 frames of the full duration, so the second hit has set it
  // back to the start even though it sent no second start event.
  EXPECT_GT(runner().haloTime, runner().haloDuration - 2.5f * static_cast<float>(kFrame));
  EXPECT_TRUE(stumbles.empty());
  EXPECT_TRUE(crashes.empty());
}

TEST_F(ContactTest, InTheRaceSpeedTriggersAndPickupsWorkAndTriggersNeverStumble) {
  game().SetGameManager(false);
  int starts = 0, ends = 0;
  runner().OnSpeedUpStart.Add([&] { ++starts; });
  runner().OnSpeedUpEnd.Add([&] { ++ends; });
  Vector3 min, max;
  Place(Across::Centred, Along::Alongside, Up::Middle, min, max);
  engine::BoxCollider& zone = Box("speedup", "Untagged", kObstacle, min, max, true);
  Step();
  EXPECT_EQ(starts, 1);
  // Leaving the zone does not end the speed-up at once, so the test waits up to 1200 frames for
  // its end.
  zone.transform().setPosition({0, -500, 0});
  ASSERT_TRUE(StepUntil([&] { return ends == 1; }, 1200));

  // Out of its band, a pickup is still taken in the race.
  const engine::Bounds r = Capsule();
  engine::SceneObject& o = engine::SceneObject::Create("Pickup");
  o.setLayer(kObstacle);
  o.transform().setPosition({r.center.x, 90, r.center.z + 1});
  // The pickup's object stands at height 90, in the upper band, and the shift of r.center.y - 90
  // brings its trigger back down to the capsule. In a normal run it would be refused.
  o.AddComponent<engine::BoxCollider>(Vector3(6, 6, 6), Vector3(0, r.center.y - 90, 0)).setIsTrigger(true);
  CountingPickup& pickup = o.AddComponent<CountingPickup>();
  Place(Across::Centred, Along::Ahead, Up::Lower, min, max);
  // In a normal run a bush trigger makes the runner stumble; here it must do nothing.
  Box("bush", "Untagged", kObstacle, min, max, true);
  Step();
  EXPECT_EQ(pickup.taken, 1);
  EXPECT_TRUE(stumbles.empty());
}

}  // namespace
}  // namespace testsupport
