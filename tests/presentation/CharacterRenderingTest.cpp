// Presentation tests: the player's renderer on the real run scene: each runner event and the clip
// it brings in with its fade, the clips queued behind it, the board following the runner, the
// power-up clip sets and the revive during a roll.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "content/BoardContent.h"
#include "core/Character.h"
#include "core/Revive.h"
#include "presentation/CharacterModel.h"
#include "tests/presentation/RunnerClipFixture.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/SpringJump.h"

namespace testsupport {
namespace {

using Kind = BasePlayer::StumbleType;
using H = BasePlayer::StumbleHorizontalHit;
using V = BasePlayer::StumbleVerticalHit;

class CharacterRenderingTest : public RunnerClipTest {
 public:
  using RunnerClipTest::Crash;
  using RunnerClipTest::StartBoard;
  using RunnerClipTest::Take;
  using RunnerClipTest::TakeAt;
  using RunnerClipTest::board;
  using RunnerClipTest::model;
  using RunnerClipTest::runner;
};

struct EventRow {
  const char* event;
  std::function<std::optional<ClipSnapshot>(CharacterRenderingTest&)> act;
  // Any of these names (a random pick); empty: the player brings nothing in.
  std::vector<std::string> clips;
  float fade;      // 0: played at once
  std::vector<ClipCall> queued;
  bool checkQueue = true;
};

// An event raised by a call between frames: the players are read right after it.
std::function<std::optional<ClipSnapshot>(CharacterRenderingTest&)> Now(std::function<void(Character&)> call) {
  return [call](CharacterRenderingTest& t) -> std::optional<ClipSnapshot> {
    call(t.runner());
    return t.Take();
  };
}

std::function<std::optional<ClipSnapshot>(CharacterRenderingTest&)> Stumble(Kind kind, H side, V height) {
  return Now([=](Character& r) { r.HandleStumble(kind, side, height, "obstacle"); });
}

ClipCall kRunAfter(float fade) { return {"run", fade, true}; }
const ClipCall kRunPlayedAfter{"run", 0, false};

}  // namespace

std::vector<EventRow> EventRows() {
  return {
      {"jump", Now([](Character& r) { r.Jump(); }), {"jump", "jump2", "jump_salto"}, 0.15f, {}},
      {"roll", Now([](Character& r) { r.Roll(); }), {"roll"}, 0.1f, {kRunAfter(0.1f)}},
      {"lane change left", Now([](Character& r) { r.ChangeTrack(-1, 0.2f); }), {"dodgeLeft"}, 0.02f,
       {kRunAfter(0.02f)}},
      {"lane change right", Now([](Character& r) { r.ChangeTrack(+1, 0.2f); }), {"dodgeRight"}, 0.02f,
       {kRunAfter(0.02f)}},
      {"bush stumble", Stumble(Kind::Bush, H::Center, V::Middle), {"stumble"}, 0.05f, {kRunAfter(0.5f)}},
      {"side stumble on the left", Stumble(Kind::Side, H::Left, V::Middle), {"stumbleLeftSide"}, 0.2f,
       {kRunAfter(0.02f)}},
      {"side stumble on the left corner", Stumble(Kind::Side, H::LeftCorner, V::Lower), {"stumbleLeftSide"}, 0.2f,
       {kRunAfter(0.02f)}},
      {"side stumble on the right", Stumble(Kind::Side, H::Right, V::Middle), {"stumbleRightSide"}, 0.2f,
       {kRunAfter(0.02f)}},
      {"stumble on the left", Stumble(Kind::Normal, H::Left, V::Middle), {"stumbleLeftSide"}, 0, {kRunPlayedAfter}},
      {"stumble on the left corner", Stumble(Kind::Normal, H::LeftCorner, V::Middle), {"stumbleLeftCorner"}, 0,
       {kRunPlayedAfter}},
      {"stumble on the right corner", Stumble(Kind::Normal, H::RightCorner, V::Middle), {"stumbleRightCorner"}, 0,
       {kRunPlayedAfter}},
      {"stumble on the right", Stumble(Kind::Normal, H::Right, V::Middle), {"stumbleRightSide"}, 0, {kRunPlayedAfter}},
      {"hit at head height", Stumble(Kind::Normal, H::Center, V::Upper), {"hitUpper"}, 0.07f, {kRunAfter(0.02f)}},
      {"hit at chest height", Stumble(Kind::Normal, H::Center, V::Middle), {"hitMid"}, 0.07f, {kRunAfter(0.02f)}},
      // The second queued run replaces the first.
      {"hit at foot height", Stumble(Kind::Normal, H::Center, V::Lower), {"stumble"}, 0.05f, {kRunAfter(0.02f)}},
      {"second stumble while stumbling",
       Now([](Character& r) {
         r.HandleStumble(Kind::Bush, H::Center, V::Middle, "bush");
         r.HandleStumble(Kind::Normal, H::Left, V::Middle, "barrier");
       }),
       {"hitLower"}, 0, {}, false},
      {"moving train hit", Now([](Character& r) { r.NotifyOnHitByTrain(); }), {"hitMoving"}, 0, {}, false},
      {"fall into water", Now([](Character& r) { r.NotifyOnFallIntoWater(); }), {"intoWater"}, 0, {}, false},
      {"landing",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(e.runner().OnLanding, [&] { e.runner().Jump(); });
       },
       {"landing"}, 0.05f, {kRunAfter(0.1f)}},
      {"revive",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         e.model().autoRevive = true;
         e.model().setReviveCount(1);
         return e.TakeAt(Revive::Instance()->OnRevive, [&] { e.Crash(); });
       },
       {"run"}, 0, {}},
      {"jet pack start",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(Flypack::Instance()->OnStart, [&] { Game::Instance()->StartFlypack(); });
       },
       {"flypack_run"}, 0.3f, {}, false},
      // The running set comes back, and the runner is in the air.
      {"jet pack end",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(Flypack::Instance()->OnStop, [&] { Game::Instance()->StartFlypack(); });
       },
       {"hangtime"}, 0.3f, {}, false},
      {"spring shoes start",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(SpringJump::Instance()->OnStart, [&] { Game::Instance()->StartSpringJump(false); });
       },
       {"pogostick_run"}, 0.3f, {}, false},
      {"spring shoes end",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(SpringJump::Instance()->OnStop, [&] { Game::Instance()->StartSpringJump(false); }, 3000);
       },
       {"hangtime"}, 0.3f, {}, false},
      {"board on",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(e.board().OnStartHelmet, [&] { e.StartBoard(); });
       },
       {kBoardGetOnClip}, 0.1f, {{kBoardRunClip, 0.2f, true}}},
      {"board off",
       [](CharacterRenderingTest& t) {
         auto& e = t;
         return e.TakeAt(e.board().OnRun, [&] { e.StartBoard(); });
       },
       {"run"}, 0.3f, {}, false},
  };
}

class RunnerEventClipTest : public CharacterRenderingTest, public ::testing::WithParamInterface<EventRow> {};

TEST_P(RunnerEventClipTest, BringsInItsClipWithItsFade) {
  const EventRow& row = GetParam();
  RunOnGround();
  const std::optional<ClipSnapshot> shot = row.act(*this);
  ASSERT_TRUE(shot) << "the event was not raised";
  ASSERT_TRUE(shot->runner) << "no clip came in";
  EXPECT_NE(std::find(row.clips.begin(), row.clips.end(), shot->runner->name), row.clips.end())
      << shot->runner->name;
  EXPECT_FLOAT_EQ(shot->runner->fade, row.fade);
  if (!row.checkQueue) return;
  ASSERT_EQ(shot->runnerQueue.size(), row.queued.size());
  for (std::size_t i = 0; i < row.queued.size(); ++i) {
    EXPECT_EQ(shot->runnerQueue[i].name, row.queued[i].name);
    EXPECT_FLOAT_EQ(shot->runnerQueue[i].fade, row.queued[i].fade);
    EXPECT_EQ(shot->runnerQueue[i].crossFade, row.queued[i].crossFade);
  }
}

INSTANTIATE_TEST_SUITE_P(RunnerEvents, RunnerEventClipTest, ::testing::ValuesIn(EventRows()),
                         [](const ::testing::TestParamInfo<EventRow>& info) {
                           std::string name;
                           for (const char* c = info.param.event; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(CharacterRenderingTest, TheBoardFollowsTheRunnerAndFallsBackOnItsOwnClip) {
  RunOnGround();
  const std::optional<ClipSnapshot> on = TakeAt(board().OnStartHelmet, [this] { StartBoard(); });
  ASSERT_TRUE(on && on->board);
  // The board has no stepping-on clip of its own: it plays its default clip.
  EXPECT_EQ(on->board->name, kBoardIdleClip);
  EXPECT_FLOAT_EQ(on->board->fade, 0.1f);
  ASSERT_EQ(on->boardQueue.size(), 1u);
  EXPECT_EQ(on->boardQueue[0].name, kBoardRunClip);
  EXPECT_FLOAT_EQ(on->boardQueue[0].fade, 0.2f);

  // On the board a lane change keeps its own pace, and the board dodges with the runner.
  Step(60);
  runner().ChangeTrack(-1, 0.2f);
  const ClipSnapshot dodge = Take();
  ASSERT_TRUE(dodge.runner && dodge.board);
  EXPECT_EQ(dodge.runner->name, kBoardDodgeLeftClip);
  EXPECT_EQ(dodge.board->name, kBoardDodgeLeftClip);
  EXPECT_FLOAT_EQ(clips()[kBoardDodgeLeftClip]->speed(), 1);
  // The board is running, so the run comes back slowly; the board's own run quickly.
  ASSERT_FALSE(dodge.runnerQueue.empty());
  EXPECT_FLOAT_EQ(dodge.runnerQueue.back().fade, 0.4f);
  ASSERT_FALSE(dodge.boardQueue.empty());
  EXPECT_FLOAT_EQ(dodge.boardQueue.back().fade, 0.02f);

  // A board jump takes the hangtime of the same index.
  Step(30);
  ASSERT_TRUE(board().isActive);
  runner().Jump();
  const auto& jumps = rendering().animations.JUMP;
  const auto& hangtimes = rendering().animations.HANGTIME;
  ASSERT_EQ(jumps.size(), hangtimes.size());
  const auto at = std::find(jumps.begin(), jumps.end(), rendering().jumpAnimation);
  ASSERT_NE(at, jumps.end());
  EXPECT_EQ(rendering().hangtimeAnimation, hangtimes[static_cast<std::size_t>(at - jumps.begin())]);
}

TEST_F(CharacterRenderingTest, LandingOnATrainRoofOnTheBoardPlaysTheGrindLanding) {
  RunOnGround();
  TakeAt(board().OnStartHelmet, [this] { StartBoard(); });
  Step(30);
  // Just landed on a roof: the runner's y above a train's height.
  engine::Vector3 at = runner().transform().position();
  runner().transform().setPosition({at.x, 25, at.z});
  rendering().OnLanding(runner().transform());
  ClipSnapshot roof = Take();
  ASSERT_TRUE(roof.runner);
  EXPECT_EQ(roof.runner->name, kBoardGrindLandClip);
  EXPECT_FLOAT_EQ(roof.runner->fade, 0.1f);
  ASSERT_FALSE(roof.runnerQueue.empty());
  EXPECT_EQ(roof.runnerQueue.back().name, kBoardGrindClip);
  EXPECT_FLOAT_EQ(roof.runnerQueue.back().fade, 0.2f);
  ASSERT_TRUE(roof.board);
  EXPECT_EQ(roof.board->name, kBoardGrindLandClip);

  // On the ground the board lands on the landing clip, fading over 0.1 s rather than 0.05 s.
  runner().transform().setPosition(at);
  Step(30);
  rendering().OnLanding(runner().transform());
  ClipSnapshot ground = Take();
  ASSERT_TRUE(ground.runner);
  EXPECT_EQ(ground.runner->name, kBoardLandClip);
  EXPECT_FLOAT_EQ(ground.runner->fade, 0.1f);
}

TEST_F(CharacterRenderingTest, APowerUpEndingOnTheBoardReturnsToTheBoardClips) {
  RunOnGround();
  TakeAt(board().OnStartHelmet, [this] { StartBoard(); });
  ASSERT_TRUE(board().isActive);
  // A flight on this bare track ends as it starts.
  Game::Instance()->StartFlypack();
  EXPECT_EQ(rendering().animations.RUN, std::vector<std::string>{kBoardRunClip});
  EXPECT_TRUE(rendering().helmetAnimation);
  // Without the board the running set comes back.
  StepUntil([this] { return !board().isActive; }, 600);
  Step(2);
  EXPECT_EQ(rendering().animations.RUN, std::vector<std::string>{"run"});
  EXPECT_FALSE(rendering().helmetAnimation);
}

TEST_F(CharacterRenderingTest, TheIntroOfAnEndlessRunTurnsTheRunnerFirst) {
  Step();
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return clips().IsPlaying("Drusk_IntroTurn_01"); }, 60));
  const std::vector<ClipCall> queue = Queued(clips());
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].name, "run");
  EXPECT_FLOAT_EQ(queue[0].fade, 0.2f);
}

TEST_F(CharacterRenderingTest, LeavingForTheMenuHidesTheJetPack) {
  RunOnGround();
  rendering().OnSwitchToFlypack(false);
  ASSERT_TRUE(model().meshFlypack->enabled());
  game().IsInGame.SetValue(false);
  EXPECT_FALSE(model().meshFlypack->enabled());
  EXPECT_FALSE(model().meshFlypackPropeller->enabled());
  EXPECT_EQ(rendering().animations.RUN, std::vector<std::string>{"run"});
}

class RollingReviveTest : public CharacterRenderingTest {
 protected:
  // A roll that outlasts the crash and the come-back; the dying runner's clip that plays longest
  // sets the wait before the revive, so the roll ends half a second after it.
  static constexpr float kRollSeconds = 10;
  RunFixtureOptions Options() const override {
    RunFixtureOptions options;
    options.rollLength = kRollSeconds;
    return options;
  }
};

TEST_F(RollingReviveTest, ARevivalDuringARollEndsTheRollSoTheRunnerCanRollAgain) {
  RunOnGround();
  // Dressed at the intro; the revive is given after it.
  model().autoRevive = true;
  model().setReviveCount(1);
  const double rollStart = rt().time.time;
  runner().Roll();
  ASSERT_TRUE(runner().IsRolling());
  ASSERT_TRUE(rendering().isRolling);
  ASSERT_TRUE(TakeAt(Revive::Instance()->OnRevive, [this] { Crash(); }, 1200));
  ASSERT_LT(rt().time.time - rollStart, kRollSeconds) << "the roll had ended before the revive";
  EXPECT_FALSE(runner().IsRolling());
  EXPECT_FALSE(rendering().isRolling);
  EXPECT_FALSE(runner().SqueezeCollider());
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));

  int rolls = 0;
  const auto token = runner().OnRoll.Add([&rolls] { ++rolls; });
  runner().Roll();
  runner().OnRoll.Remove(token);
  EXPECT_EQ(rolls, 1);
  EXPECT_TRUE(runner().IsRolling());
}

}  // namespace testsupport
