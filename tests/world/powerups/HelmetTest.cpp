// Power-up tests: the hover board: its start, the events the runner's animation follows, its
// endings (run out, crash, back to the menu), the cool-down, flights and the board abilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EndlessManager.h"
#include "engine/Time.h"
#include "world/FlagObject.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

using Ability = Helmet::HelmAbility;

// Follows the hover board from its start to each of its endings in a live run. SetUp subscribes to
// the board's events and records them in order, and the tests compare that record with the board's
// flags, its timer, the model on the runner's bone and the sounds playing. A board is started by
// adding it to the attachment collection and stepping once, which needs a run in progress. Crashes
// are reported through the runner, and their effects show from the next step on, so tests step
// before they look.
class HelmetTest : public PowerupTest {
 protected:
  void SetUp() override {
    PowerupTest::SetUp();
    Helmet& b = board();
    // The switch event carries the model and the ability, which are kept apart from the event
    // names so that the order and the content can be checked separately.
    b.OnSwitchToHelmet.Add([this](engine::SceneObject* helm, Ability ability) {
      events.push_back("switch");
      switchedTo = helm;
      abilities.push_back(ability);
    });
    b.OnStartHelmet.Add([this] { events.push_back("start"); });
    b.OnEndHelmet.Add([this] { events.push_back("end"); });
    b.OnRun.Add([this] { events.push_back("run"); });
    b.OnJump.Add([this] { events.push_back("jump"); });
    b.OnJumpFromWater.Add([this] { events.push_back("water"); });
  }

  // Rounds to the nearest frame, so a quotient such as 179.99 becomes 180 and not 179.
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  // Empties the record as it returns it, so each check sees just the events since the previous
  // take.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  // Adding puts the board in the collection; the step after it does the work of the start, such as
  // spending the use and showing the model. A board that may not start has left the collection
  // again by the end of that step.
  void StartBoard() {
    attachments().Add(board());
    Step();
  }
  void Crash(BasePlayer::CriticalHitType type = BasePlayer::CriticalHitType::HitObstacle) {
    runner().NotifyOnCriticalHit(type);
  }
  // Returns null when the run statistics hold no timer of this type, which the tests use as proof
  // that nothing was started.
  std::shared_ptr<ActiveProp> Timer(PropType type) {
    for (const auto& timer : stats().GetActivePowerups())
      if (timer->type == type) return timer;
    return nullptr;
  }
  engine::SceneObject& BoardBone() { return *model().BoneHelmet(); }
  std::size_t BoardModels() {
    std::size_t alive = 0;
    // Shown ones: a board that ended is put away, hidden, for the next one.
    for (std::size_t i = 0; i < BoardBone().childCount(); ++i)
      alive += BoardBone().child(i).alive() && BoardBone().child(i).activeSelf();
    return alive;
  }
  // An obstacle of the laid piece under world z, in the left lane out of the runner's way.
  engine::SceneObject& ObstacleAt(float z) {
    for (const auto& laid : scene.track->ActiveTrackPieces()) {
      TrackPiece* piece = laid.get();
      // A piece covers its start but not its end: one at 500 with a size of 200 takes z 699 and
      // leaves z 700 to the next piece. Empty handles are skipped.
      if (!piece || z < piece->WorldZ() || z >= piece->WorldZ() + piece->zSize) continue;
      engine::SceneObject& obstacle = engine::SceneObject::Create("Barrier", &piece->object());
      obstacle.transform().setPosition({-20, 0, z});
      obstacle.AddComponent<FlagObject>();
      return obstacle;
    }
    // The failure is recorded without leaving the test, so a fresh object is returned to keep the
    // reference valid.
    ADD_FAILURE() << "no laid piece at z " << z;
    return engine::SceneObject::Create("Nowhere");
  }
  // A cleared obstacle is recognised by having been moved far below the track, so the object can
  // still be read afterwards.
  static bool Cleared(const engine::SceneObject& obstacle) { return obstacle.transform().localPosition().y < -900; }

  std::vector<std::string> events;
  std::vector<Ability> abilities;
  engine::SceneObject* switchedTo = nullptr;
};

TEST_F(HelmetTest, AStartSpendsAUsePutsTheBoardOnAndTellsTheAnimation) {
  LaunchIntoRun();
  // Drops the calls gathered during the launch, so the reports read below belong to the board's
  // start.
  tasks.Take();
  StartBoard();
  EXPECT_EQ(BoardUses(), kBoardUses - 1);
  const std::vector<TaskCall> reports = tasks.TakeReports();
  EXPECT_NE(std::find(reports.begin(), reports.end(), Did(TaskTarget::Helmet, 1)), reports.end());
  EXPECT_TRUE(board().isActive);
  EXPECT_FALSE(board().isInCooldown);
  // The board and the run statistics share one timer object, so time taken off it shows in both.
  EXPECT_EQ(board().Powerup, Timer(PropType::helmet));
  ASSERT_NE(board().Helm(), nullptr);
  EXPECT_EQ(board().Helm()->parent(), &BoardBone());
  EXPECT_TRUE(BoardBone().activeSelf());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"switch", "start"}));
  EXPECT_EQ(switchedTo, board().Helm());
  EXPECT_EQ(abilities, std::vector<Ability>{Ability::None});
  EXPECT_TRUE(IsPlaying("BoardStart"));
  EXPECT_EQ(board().Stop(), CharacterAttachment::StopFlag::None);
}

TEST_F(HelmetTest, AStartEndsAStumble) {
  LaunchIntoRun();
  runner().StartStumble();
  ASSERT_TRUE(runner().IsStumbling());
  StartBoard();
  EXPECT_FALSE(runner().IsStumbling());
}

TEST_F(HelmetTest, ABoardThatMayNotStartSpendsAndShowsNothing) {
  struct Case {
    const char* name;
    bool allowed, coolingDown;
    int uses;
  };
  // Each case breaks a single condition and leaves the other two met, so a refusal can be traced
  // to that condition.
  for (const Case& c : {Case{"tutorial zone", false, false, kBoardUses}, Case{"cooling down", true, true, kBoardUses},
                        Case{"no use owned", true, false, 0}}) {
    SCOPED_TRACE(c.name);
    LaunchIntoRun();
    profile().SetUpgradeAmount(PropType::helmet, c.uses);
    board().isAllowed = c.allowed;
    board().isInCooldown = c.coolingDown;
    tasks.Take();
    StartBoard();
    EXPECT_FALSE(IsRunning(board()));
    EXPECT_FALSE(board().isActive);
    EXPECT_EQ(BoardUses(), c.uses);
    EXPECT_EQ(Timer(PropType::helmet), nullptr);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(BoardModels(), 0u);
    const std::vector<TaskCall> reports = tasks.TakeReports();
    EXPECT_EQ(std::find(reports.begin(), reports.end(), Did(TaskTarget::Helmet, 1)), reports.end());
    board().ResetHelmetFlags();
    // Back to the menu, so that the next case can launch a run of its own.
    game().StartTopMenu();
    Step();
  }
}

// How the board's time ran out decides how the runner's animation goes on.
TEST_F(HelmetTest, ABoardThatRunsOutTellsTheAnimationHowTheRunnerGoesOn) {
  struct Case {
    const char* name;
    bool jumping;
    BasePlayer::CriticalHitType lastHit;
    const char* then;
  };
  for (const Case& c : {Case{"on the ground", false, BasePlayer::CriticalHitType::None, "run"},
                        Case{"in a jump", true, BasePlayer::CriticalHitType::None, "jump"},
                        Case{"in a jump after a fall into water", true, BasePlayer::CriticalHitType::FallIntoWater,
                             "water"}}) {
    SCOPED_TRACE(c.name);
    LaunchIntoRun();
    // Each case starts two boards, so three cases need six uses, one more than the five owned at
    // first.
    profile().SetUpgradeAmount(PropType::helmet, kBoardUses);
    StartBoard();
    TakeEvents();
    // Stops just before the end, with less than 0.1 s left, so that a jump begun now is still in
    // the air when the time runs out.
    ASSERT_TRUE(StepUntil([&] { return board().Powerup->timeLeft < 0.1f; }, Frames(kBoardSeconds) + 5));
    // The last hit matters just in combination with a jump here: it turns the "jump" event into
    // "water".
    scene.endless->hitType = c.lastHit;
    if (c.jumping) runner().Jump();
    ASSERT_EQ(runner().IsJumping(), c.jumping);
    ASSERT_TRUE(StepUntil([&] { return !board().isActive; }, 10));
    // Comparing the whole list also proves that a single follow-up event is sent after the end.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end", c.then}));
    EXPECT_TRUE(IsPlaying("BoardDown"));
    EXPECT_EQ(board().Helm(), nullptr);
    EXPECT_FALSE(IsRunning(board()));
    // Running out leaves no cool-down behind, unlike a crash, which is why the next start below
    // succeeds at once.
    EXPECT_FALSE(board().isInCooldown);
    EXPECT_TRUE(board().isAllowed);
    Step();
    EXPECT_EQ(BoardModels(), 0u);
    // A new board may start at once, while the run statistics still count the old one's cool-down.
    StartBoard();
    EXPECT_TRUE(board().isActive);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"switch", "start"}));
    game().StartTopMenu();
    Step();
    TakeEvents();
  }
}

// A board that ran out is put away and shown again by the next board of its kind, so a board's
// start makes no objects in play.
TEST_F(HelmetTest, TheNextBoardOfTheSameKindIsTheOnePutAway) {
  LaunchIntoRun();
  StartBoard();
  engine::SceneObject* first = board().Helm();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !board().isActive; }, Frames(kBoardSeconds) + 10));
  Step();
  ASSERT_TRUE(first->alive());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(BoardModels(), 0u);

  StartBoard();
  EXPECT_EQ(board().Helm(), first);
  EXPECT_TRUE(first->activeSelf());
  // A count of one shows that the second start added no further model under the bone; hidden
  // children are counted here as well.
  EXPECT_EQ(BoardBone().childCount(), 1u);
  EXPECT_EQ(switchedTo, first);
}

TEST_F(HelmetTest, ACrashBreaksTheBoardClearsTheTrackAheadLiftsTheRunnerAndCoolsDown) {
  LaunchIntoRun();
  Step(30);
  StartBoard();
  Step(30);
  TakeEvents();
  const float z = runner().z;
  // One obstacle lies within the reach of the clearing and the other beyond it. The test therefore
  // pins the reach just between these two distances.
  engine::SceneObject& near = ObstacleAt(z + 200);
  engine::SceneObject& far = ObstacleAt(z + 700);
  // Read before the crash, because the length of the slow travel is worked out from it further
  // down.
  const float speedFactor = game().NormalizedGameSpeed();

  Crash();
  EXPECT_FALSE(scene.endless->isDead);
  EXPECT_TRUE(game().IsInRunningMode());
  // The crash itself just raises the stop flag; the board acts on it in the step that follows.
  EXPECT_EQ(board().Stop(), CharacterAttachment::StopFlag::Stop);
  Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end", "jump"}));
  EXPECT_TRUE(crashParticles->object().activeSelf());
  EXPECT_TRUE(crashParticles->isPlaying());
  EXPECT_TRUE(IsPlaying("BoardCrash"));
  EXPECT_FALSE(IsPlaying("BoardDown"));
  EXPECT_EQ(board().Helm(), nullptr);
  EXPECT_FALSE(board().isActive);
  EXPECT_TRUE(board().isInCooldown);
  // Running and active part ways here: the ride is over, but the board stays in the collection
  // because its own steps play out the crash ending.
  EXPECT_TRUE(IsRunning(board()));

  // Starts at 1 for the step already made since the crash. With a delay of 0.5 s, the clearing is
  // due half a second after the hit.
  int framesToClear = 1;
  while (!Cleared(near) && framesToClear < 120) {
    Step();
    ++framesToClear;
  }
  EXPECT_NEAR(framesToClear * kFrame, board().WaitForParticlesDelay, 2 * kFrame);
  EXPECT_FALSE(Cleared(far));
  // Lifted with a jump of height 10.
  EXPECT_TRUE(runner().IsJumping());
  EXPECT_FALSE(runner().IsFalling());
  // The speed must still be that of a fresh jump, so the lift is given in the same step as the
  // clearing.
  EXPECT_FLOAT_EQ(runner().verticalSpeed, runner().CalculateJumpVerticalSpeed(10));

  // The slow travel, then the board leaves the collection; the cool-down goes on.
  const float travelSeconds = board().slowMotionDistance * speedFactor / game().CurrentLevelSpeed();
  // The expected time is distance times factor over speed: a distance of 100 at factor 1 and speed
  // 50 would take 2 s. Counting starts at the clearing, not at the crash.
  int travelFrames = 0;
  while (IsRunning(board()) && travelFrames < 600) {
    Step();
    ++travelFrames;
  }
  EXPECT_NEAR(travelFrames * kFrame, travelSeconds, 3 * kFrame);
  EXPECT_FALSE(crashParticles->object().activeSelf());
  EXPECT_TRUE(board().isInCooldown);
  EXPECT_TRUE(TakeEvents().empty());

  // A double tap in the cool-down spends nothing and shows nothing.
  StartBoard();
  EXPECT_FALSE(IsRunning(board()));
  EXPECT_EQ(BoardUses(), kBoardUses - 1);
  EXPECT_TRUE(TakeEvents().empty());

  // The board may start again WaitForParticlesDelay + 5 s after the crash.
  int sinceCrash = framesToClear + travelFrames + 1;
  // The count so far covers the wait for the clearing, the slow travel and one more frame for the
  // step inside StartBoard, so it runs from the crash without a gap.
  while (board().isInCooldown && sinceCrash < 1200) {
    Step();
    ++sinceCrash;
  }
  // With the delay of 0.5 s this comes to 5.5 s.
  EXPECT_NEAR(sinceCrash * kFrame, board().WaitForParticlesDelay + 5, 2 * kFrame);
  StartBoard();
  EXPECT_TRUE(board().isActive);
  // Two uses are gone, for the first ride and this one; the attempt during the cool-down cost
  // nothing.
  EXPECT_EQ(BoardUses(), kBoardUses - 2);
}

TEST_F(HelmetTest, TheCoolDownLastsFiveSecondsMoreThanTheParticlesFromTheLastCrash) {
  LaunchIntoRun();
  StartBoard();
  Step(30);
  Crash();
  Step(20);
  // A second crash during the crash ending is absorbed as well and starts the cool-down again.
  Crash();
  EXPECT_FALSE(scene.endless->isDead);
  // The crash leaves no ride time on the timer, so what follows is cool-down alone.
  EXPECT_EQ(board().Powerup->timeLeft, 0);
  // Counted from the second crash. Had the cool-down gone on from the first, it would end about 20
  // frames early, far outside the tolerance of two.
  int frames = 0;
  while (board().isInCooldown && frames < 1200) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, board().WaitForParticlesDelay + 5, 2 * kFrame);
  EXPECT_TRUE(board().isAllowed);
  EXPECT_FALSE(IsRunning(board()));
}

TEST_F(HelmetTest, AFlightHidesTheBoardAndHoldsItsTime) {
  LaunchIntoRun();
  StartBoard();
  Step(30);
  const float left = board().Powerup->timeLeft;
  StartFlight();
  Step();
  EXPECT_FALSE(BoardBone().activeSelf());
  EXPECT_TRUE(board().isActive);
  // Not paused: the effect is stepped all along and just waits for its time.
  EXPECT_FALSE(board().isPause);
  // Six seconds, twice a full ride, so a timer that was not held would have run out long before
  // the check.
  Step(Frames(2 * kBoardSeconds));
  // Exact equality is meant: a held timer has nothing subtracted from it, so there is no rounding
  // to allow for.
  EXPECT_EQ(board().Powerup->timeLeft, left);
  EXPECT_TRUE(IsRunning(board()));
  EndFlight();
  Step();
  EXPECT_TRUE(BoardBone().activeSelf());
  EXPECT_LT(board().Powerup->timeLeft, left);
  // One step after the flight takes off one frame and no more, so the time spent flying is not
  // charged afterwards.
  EXPECT_NEAR(board().Powerup->timeLeft, left - kFrame, 1e-4);
}

TEST_F(HelmetTest, TheMagnetBoardCarriesTheMagnetForItsRide) {
  LaunchIntoRun();
  // Monster has the magnet ability with its second setting true, which makes the board start the
  // magnet.
  profile().currentHelmet(Helmets::HelmType::monster);
  const int picked = stats().pickedUpPowerups;
  StartBoard();
  // Started by the board's first step and stepped in the same pass.
  EXPECT_EQ(abilities, std::vector<Ability>{Ability::Magent});
  EXPECT_TRUE(board().isMagent);
  EXPECT_TRUE(magnet().withHelmet);
  EXPECT_TRUE(IsRunning(magnet()));
  EXPECT_TRUE(magnet().IsActive());
  EXPECT_TRUE(magnetMesh().enabled());
  // The board's magnet is no pickup: no timer, no count.
  EXPECT_EQ(Timer(PropType::coinmagnet), nullptr);
  EXPECT_EQ(magnet().Powerup->timeLeft, 0);
  EXPECT_EQ(stats().pickedUpPowerups, picked);

  ASSERT_TRUE(StepUntil([&] { return !board().isActive; }, Frames(kBoardSeconds) + 5));
  EXPECT_FALSE(board().isMagent);
  EXPECT_FALSE(magnet().withHelmet);
  // The magnet has no time of its own here, so it ends together with the board that carried it.
  EXPECT_FALSE(IsRunning(magnet()));
  EXPECT_FALSE(magnetMesh().enabled());
  EXPECT_TRUE(IsPlaying("MagnetDown"));
}

TEST_F(HelmetTest, AMagnetTakenBeforeTheBoardKeepsItsTimeAndRunsItOutAfter) {
  LaunchIntoRun();
  attachments().Add(magnet());
  Step(60);
  const std::shared_ptr<ActiveProp> magnetTimer = Timer(PropType::coinmagnet);
  ASSERT_NE(magnetTimer, nullptr);
  profile().currentHelmet(Helmets::HelmType::monster);
  StartBoard();
  // Read after the board's first step, when the magnet's time is already on hold.
  const float held = magnetTimer->timeLeft;
  EXPECT_TRUE(magnet().withHelmet);
  // The magnet was running: the board does not restart it.
  EXPECT_EQ(magnet().Powerup, magnetTimer);
  ASSERT_TRUE(StepUntil([&] { return !board().isActive; }, Frames(kBoardSeconds) + 5));
  // Held all through the ride; it runs again from the frame the board ends.
  EXPECT_NEAR(magnetTimer->timeLeft, held - kFrame, 1e-4);
  EXPECT_TRUE(IsRunning(magnet()));
  int frames = 0;
  while (IsRunning(magnet()) && frames < 1200) {
    Step();
    ++frames;
  }
  // The magnet lasts for what it had left when the board took over, so the ride neither shortens
  // nor renews it.
  EXPECT_NEAR(frames * kFrame, held, 2 * kFrame);
  EXPECT_TRUE(IsPlaying("MagnetDown"));
}

TEST_F(HelmetTest, AMagnetBoardThatDoesNotUseItsMagnetStartsNone) {
  LaunchIntoRun();
  // Rome has the same ability as monster but its second setting is false. The ability alone sets
  // isMagent; the setting decides whether a magnet is started.
  profile().currentHelmet(Helmets::HelmType::rome);
  StartBoard();
  EXPECT_EQ(abilities, std::vector<Ability>{Ability::Magent});
  EXPECT_TRUE(board().isMagent);
  EXPECT_FALSE(magnet().withHelmet);
  EXPECT_FALSE(IsRunning(magnet()));
  ASSERT_TRUE(StepUntil([&] { return !board().isActive; }, Frames(kBoardSeconds) + 5));
  EXPECT_FALSE(board().isMagent);
}

TEST_F(HelmetTest, TheEquippedBoardChoosesTheModelAndTheAbility) {
  struct Case {
    Helmets::HelmType type;
    const char* model;
    Ability ability;
  };
  // Each case spends one use and there is no refill, so the four cases fit into the five uses
  // owned.
  for (const Case& c : {Case{Helmets::HelmType::normal, "Boards/Normal", Ability::None},
                        Case{Helmets::HelmType::monster, "Boards/Monster", Ability::Magent},
                        Case{Helmets::HelmType::rome, "Boards/Rome", Ability::Magent},
                        Case{Helmets::HelmType::miami, "", Ability::None}}) {
    SCOPED_TRACE(Helmets::HelmTypeNames().NameOf(c.type));
    profile().currentHelmet(c.type);
    EXPECT_EQ(board().GetHelmet(), c.model);
    EXPECT_EQ(board().GetCurrentEquippedHelmet(), c.type);
    const Helmet::HelmetSelection::CustomSet* set = board().GetCustomSet(c.type);
    // Miami is missing from the scene's selection, so it has neither a set nor a model name, and
    // the two must agree.
    EXPECT_EQ(set != nullptr, *c.model != '\0');
    abilities.clear();
    LaunchIntoRun();
    StartBoard();
    // The board starts even without a model, and reports the ability None.
    EXPECT_EQ(abilities, std::vector<Ability>{c.ability});
    // A board the scene does not offer has no model to put on.
    EXPECT_EQ(board().Helm() != nullptr, *c.model != '\0');
    game().StartTopMenu();
    Step(2);
  }
  EXPECT_FALSE(board().IsHighSpeedHelm());
  EXPECT_FALSE(board().IsSpeedHelm());
}

TEST_F(HelmetTest, LeavingForTheMenuEndsTheBoardWithoutItsShow) {
  LaunchIntoRun();
  StartBoard();
  Step(30);
  // A handle instead of a plain pointer, so that the check below can tell whether the model still
  // exists.
  const engine::Handle<engine::SceneObject> left(board().Helm());
  TakeEvents();
  game().StartTopMenu();
  Step();
  // Neither "run" nor "jump" follows the end, as there is no run for the animation to go on with.
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"end"});
  EXPECT_FALSE(IsPlaying("BoardDown"));
  EXPECT_FALSE(IsRunning(board()));
  EXPECT_FALSE(board().isActive);
  EXPECT_FALSE(board().isInCooldown);
  EXPECT_TRUE(board().isAllowed);
  Step();
  // The board's end puts its model away, hidden: the runner goes back to the running clips.
  EXPECT_EQ(BoardModels(), 0u);
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->activeSelf());

  // The next board shows the same model again.
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  StartBoard();
  Step();
  EXPECT_EQ(BoardModels(), 1u);
  EXPECT_EQ(board().Helm(), left.get());
}

TEST_F(HelmetTest, TheRunsStartTurnsARunningBoardIntoItsCrashEnding) {
  LaunchIntoRun();
  StartBoard();
  TakeEvents();
  attachments().SetAllStop();
  // Steps the collection alone, so the events below come from the board's answer to the stop and
  // not from a frame of the game.
  attachments().Step();
  EXPECT_TRUE(IsRunning(board()));
  // The same events as after a crash, although nothing was hit: a stop request during a run is
  // taken as one.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end", "jump"}));
  EXPECT_TRUE(board().isInCooldown);
}

TEST_F(HelmetTest, ADoubleTapStartsTheBoard) {
  LaunchIntoRun();
  Tap();
  Step(5);
  Tap();
  ASSERT_TRUE(StepUntil([&] { return board().isActive; }, 5));
  EXPECT_EQ(BoardUses(), kBoardUses - 1);
}

TEST_F(HelmetTest, ADuplicateBoardInTheSelectionIsReportedAndTheBoardsBeforeItStay) {
  // In a batch the component hears of itself at EndBatch, so it reads a selection that is already
  // filled in.
  rt().world.BeginBatch();
  Helmet& other = engine::SceneObject::Create("OtherBoard").AddComponent<Helmet>();
  other.HelmetSelector = {
      {Helmets::HelmType::normal, "Boards/Normal", {Ability::None, true}},
      {Helmets::HelmType::monster, "Boards/Monster", {Ability::Magent, true}},
      {Helmets::HelmType::normal, "Boards/Rome", {Ability::Vanity, true}},
      {Helmets::HelmType::rome, "Boards/Rome", {Ability::Magent, false}},
  };
  rt().world.EndBatch();
  EXPECT_TRUE(logs.Contains("There are more helmets assigned to the helmet selection", engine::LogLevel::Error));
  // Reading stops at the second normal entry. Normal and monster are in by then, while rome, which
  // comes after the duplicate, is left out although it is valid.
  EXPECT_EQ(other.helmetThatMatchHelmType.size(), 2u);
  EXPECT_EQ(other.helmetThatMatchHelmType.at(Helmets::HelmType::normal), "Boards/Normal");
  // The first entry wins: the duplicate's Vanity has not replaced None.
  EXPECT_EQ(other.GetCustomSet(Helmets::HelmType::normal)->ability, Ability::None);
  EXPECT_EQ(other.GetCustomSet(Helmets::HelmType::rome), nullptr);
}

}  // namespace
}  // namespace testsupport
