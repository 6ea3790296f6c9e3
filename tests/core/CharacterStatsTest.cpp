// Run core tests: the runner's events turned into run counters and bump reports, and a steady run
// with its statistics allocating nothing.
#include "core/CharacterStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameStats.h"
#include "core/RunTestBase.h"
#include "core/TaskReportLog.h"
#include "profile/GameDataInfo.h"
#include "tests/support/AllocationCounter.h"
#include "world/Track.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"

namespace testsupport {
namespace {

using Counts = std::map<std::string, int>;

// The run scene with the runner's statistics on the runner, as the game scene has them.
class CharacterStatsTest : public RunTest {
 protected:
  void BeforeScene() override { tasks.Install(); }
  // The base set-up comes first because it builds the scene that runner() reads. The statistics
  // are one shared instance, so they are reset here, or counts from an earlier test would carry
  // over. The last call drops whatever the set-up itself logged, so each test starts with an empty
  // task log.
  void SetUp() override {
    RunTest::SetUp();
    characterStats = runner().object().GetComponent<CharacterStats>();
    ASSERT_NE(characterStats, nullptr);
    stats().Reset();
    tasks.Take();
  }

  static GameStats& stats() { return GameStats::Instance(); }
  // The counters the runner's events raise.
  static Counts Read() {
    // The values are copied into a new map, so a snapshot taken before an event keeps its numbers
    // while the live counters move on.
    const GameStats& s = stats();
    return {{"trackChanges", s.trackChanges},       {"jumps", s.jumps},
            {"rolls", s.rolls},                     {"rollsLeftTrack", s.rollsLeftTrack},
            {"rollsCenterTrack", s.rollsCenterTrack}, {"rollsRightTrack", s.rollsRightTrack},
            {"jumpBarrier", s.jumpBarrier},         {"jumpsOverTrains", s.jumpsOverTrains},
            {"dodgeBarrier", s.dodgeBarrier}};
  }
  // What an event changed: the counters that moved, by how much.
  static Counts Changes(const Counts& before, const Counts& after) {
    Counts changes;
    // Both maps must come from Read(), since at() throws on a name missing from the earlier one.
    // Jumps going from 3 to 4 gives {"jumps", 1}, and counters that stayed put are left out, so an
    // unexpected extra counter fails the comparison.
    for (const auto& [name, value] : after)
      if (value != before.at(name)) changes[name] = value - before.at(name);
    return changes;
  }
  void Stumble(const std::string& colliderName) {
    // The notification is raised on the runner, so the name reaches the statistics through their
    // subscription. Only the collider name varies between calls.
    runner().NotifyOnStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                             BasePlayer::StumbleVerticalHit::Middle, colliderName);
  }

  TaskReportLog tasks;
  CharacterStats* characterStats = nullptr;
};

TEST_F(CharacterStatsTest, EachRunnerEventRaisesItsCounter) {
  using T = TaskTarget;
  using Obstacle = Character::ObstacleType;
  // A case names the complete effect of one event: every watched counter that may move, and the
  // reports in the order they are made.
  struct Case {
    const char* name;
    std::function<void(Character&)> raise;
    Counts changes;
    std::vector<TaskCall> reports;
  };
  // The lane is written straight into the runner, without a lane change, so trackChanges stays put
  // and only the roll counters move.
  const auto roll = [](int lane) {
    return [lane](Character& runner) {
      runner.trackIndex = lane;
      runner.NotifyOnRoll();
    };
  };
  const auto passed = [](Obstacle type) { return [type](Character& runner) { runner.OnPassedObstacle.Raise(type); }; };
  const std::vector<Case> cases = {
      {"lane change",
       [](Character& runner) { runner.NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left); },
       {{"trackChanges", 1}},
       {}},
      {"jump", [](Character& runner) { runner.NotifyOnJump(); }, {{"jumps", 1}}, {Did(T::Jump)}},
      {"roll in lane 0", roll(0), {{"rolls", 1}, {"rollsLeftTrack", 1}}, {Did(T::Roll), Did(T::RollLeft)}},
      {"roll in lane 1", roll(1), {{"rolls", 1}, {"rollsCenterTrack", 1}}, {Did(T::Roll), Did(T::RollCenter)}},
      {"roll in lane 2", roll(2), {{"rolls", 1}, {"rollsRightTrack", 1}}, {Did(T::Roll), Did(T::RollRight)}},
      {"passed a high jump barrier", passed(Obstacle::JumpHighBarrier), {{"jumpBarrier", 1}},
       {Did(T::JumpBarriers), Did(T::DodgeBarriers)}},
      {"passed a jump barrier", passed(Obstacle::JumpBarrier), {{"jumpBarrier", 1}},
       {Did(T::JumpBarriers), Did(T::DodgeBarriers)}},
      {"passed a train", passed(Obstacle::JumpTrain), {{"jumpsOverTrains", 1}}, {Did(T::JumpTrain)}},
      {"passed a roll barrier", passed(Obstacle::RollBarrier), {{"dodgeBarrier", 1}},
       {Did(T::RollUnderBarriers), Did(T::DodgeBarriers)}},
      {"passed nothing", passed(Obstacle::None), {}, {}},
      {"jumped over a train", [](Character& runner) { runner.OnJumpOverTrain.Raise(); }, {{"jumpsOverTrains", 1}},
       {Did(T::JumpTrain)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counters add up over the table, so each case needs its own starting snapshot. The reports
    // are taken out of the log at the end of each case for the same reason.
    const Counts before = Read();
    c.raise(runner());
    EXPECT_EQ(Changes(before, Read()), c.changes);
    EXPECT_EQ(tasks.TakeReports(), c.reports);
  }
}

TEST_F(CharacterStatsTest, BumpsAreReportedByTheExactColliderName) {
  using T = TaskTarget;
  // Names must match in full, including case and spaces: "lightSignal" is reported while
  // "lightsignal" is not, and "bush " with a trailing space gives nothing. Several names can share
  // one target, as "powerbox" does with "bush".
  const std::vector<std::pair<std::string, std::vector<TaskCall>>> cases = {
      {"bush", {Did(T::BumpBush)}},
      {"powerbox", {Did(T::BumpBush)}},
      {"lightSignal", {Did(T::BumpLightSignal)}},
      {"blocker_standard", {Did(T::BumpBarrier)}},
      {"blocker_jump", {Did(T::BumpBarrier)}},
      {"blocker_roll", {Did(T::BumpBarrier)}},
      {"Bush", {}},
      {"lightsignal", {}},
      {"Blocker_roll", {}},
      {"bush ", {}},
      {"side", {}},
      {"collider", {}},
      {"collider stumble", {}},
      {"", {}},
  };
  for (const auto& [name, reports] : cases) {
    SCOPED_TRACE(name);
    const Counts before = Read();
    Stumble(name);
    EXPECT_EQ(tasks.Take(), reports);
    // A bump is a task report only; none of the watched counters may move, whether or not the name
    // is known.
    EXPECT_EQ(Read(), before);
  }
}

TEST_F(CharacterStatsTest, SwipesInARunAreCounted) {
  LaunchIntoRun();
  // Clears what the launch logged, so the jump found below must come from the swipe.
  tasks.Take();
  Swipe(SwipeDir::Left);
  EXPECT_EQ(stats().trackChanges, 1);
  Swipe(SwipeDir::Up);
  EXPECT_EQ(stats().jumps, 1);
  const std::vector<TaskCall> reports = tasks.TakeReports();
  // The jump is searched for instead of comparing the whole list, because a live run can report
  // other tasks beside it.
  EXPECT_NE(std::find(reports.begin(), reports.end(), Did(TaskTarget::Jump)), reports.end());
}

TEST_F(CharacterStatsTest, ItSubscribesOnceForTheSceneLife) {
  // Disabling must not unsubscribe and enabling must not subscribe again. The two jumps then count
  // 2; losing the first would give 1, and a double subscription would give 3.
  characterStats->setEnabled(false);
  runner().NotifyOnJump();
  characterStats->setEnabled(true);
  runner().NotifyOnJump();
  EXPECT_EQ(stats().jumps, 2);
}

TEST_F(CharacterStatsTest, WithoutARunnerOnItsObjectItCountsNothing) {
  engine::SceneObject& elsewhere = engine::SceneObject::Create("Elsewhere");
  elsewhere.AddComponent<CharacterStats>();
  EXPECT_TRUE(logs.Contains("CharacterStats: no Character", engine::LogLevel::Error));
  runner().NotifyOnJump();
  // The one jump is counted by the component on the runner. Had the stray component found the
  // runner some other way and subscribed too, this would be 2.
  EXPECT_EQ(stats().jumps, 1);
}

// A steady run with the heads-up display's score update, coins, jumps, rolls, bumps and running
// timers, one of them the board cooling down, allocates nothing.
TEST_F(CharacterStatsTest, SteadyRunningFramesWithStatisticsAllocateNothing) {
  scene.track->plainPieceLength = 128;
  LaunchIntoRun();
  // The run gets this far before counting begins, so allocations made on the way do not enter the
  // result.
  ASSERT_TRUE(StepUntil([this] { return runner().z > 33500; }, 20000));
  // Registering the board powerup and removing it at once starts its cooling, which the check on
  // the cooling value below confirms was still being announced.
  stats().RegisterPowerup(PropType::helmet);
  stats().RemoveHoverHelmPowerup();
  Helmet* board = game().Attachment()->Helmet();
  ASSERT_NE(board, nullptr);
  board->WaitForParticlesDelay = 100;
  // The large time left keeps this powerup's timer running through all the measured frames.
  stats().RegisterPowerup(PropType::doubleCoins)->timeLeft = 1000;
  float cooling = 0;
  stats().OnHelmetInCooling.Add([&](float part) { cooling = part; });
  tasks.Take();
  const float scoreBefore = static_cast<float>(stats().score);

  // Everything that may allocate for set-up, such as adding the handler above, has to be done
  // before this scope opens.
  AllocationScope scope;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    stats().CalculateScore();
    stats().coins = stats().coins + 1;
    // True for frames 0, 30 and so on up to 570, which makes 20 rounds and explains the 20 jumps
    // expected below.
    if (frame % 30 == 0) {
      // Straight to the handlers: the runner's own events also start the renderer's clips, and a
      // stumble raised on the runner would end the run the second time.
      characterStats->OnJump();
      characterStats->OnRoll();
      characterStats->OnStumble(BasePlayer::StumbleType::Bush, BasePlayer::StumbleHorizontalHit::Center,
                                BasePlayer::StumbleVerticalHit::Middle, "bush");
    }
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_GT(static_cast<float>(stats().score), scoreBefore);
  EXPECT_GT(cooling, 0);
  EXPECT_EQ(stats().jumps, 20);
  // One jump, one roll and one bush bump give 4 reports by the tables above, so 80 over 20 rounds.
  // Passing 600 shows that the frame work was reporting too while nothing was allocated.
  EXPECT_GT(tasks.size(), 600u);
}

}  // namespace
}  // namespace testsupport
