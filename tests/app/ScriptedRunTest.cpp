// Runner tests: the real game booted and played through the driver's session with scripted
// fingers: launch, loading behind the bar, the main menu, a new player's tutorial (lanes, a jump
// over the barriers, a roll under them, past the trains), the chase camera and the metres; a
// returning player's speed ramp and a replay after the game over; steady frames that allocate
// nothing; and the failures it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "content/Content.h"
#include "content/StartScene.h"
#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/GlobalInit.h"
#include "core/LoadScene.h"
#include "core/Speed.h"
#include "engine/CharacterController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "profile/GameDataInfo.h"
#include "support/AllocationCounter.h"
#include "ui/framework/UISliderInController.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

class ScriptedRunTest : public testsupport::SessionTest {
 protected:
  static const std::string& TopScreen() { return UIScreenController::Instance()->GetTopScreenName(); }
  static Character& Runner() { return *Character::Instance(); }
  static engine::Vector3 RunnerAt() { return Character::Instance()->transform().position(); }
  static engine::Vector3 CameraAt() { return CharacterCamera::Instance()->transform().position(); }

  void ExpectNoErrors() {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.message;
  }

};

TEST_F(ScriptedRunTest, LaunchLoadsTheGameSceneBehindTheBarAndShowsTheMainMenu) {
  Boot("");
  EXPECT_TRUE(GlobalInit::hasExcuted);
  EXPECT_FALSE(LoadScene::finished);
  LoadScene* loading = rt().world.FindFirst<LoadScene>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(rt().world.FindScene(kGameSceneName), nullptr);

  float bar = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (LoadScene::finished) return true;
    EXPECT_GE(loading->slider, bar);
    EXPECT_LE(loading->slider, 1.0f);
    bar = loading->slider;
    return false;
  }, 30));
  EXPECT_GT(bar, 0.0f);
  EXPECT_NE(rt().world.FindScene(kGameSceneName), nullptr);
  ASSERT_NE(Game::Instance(), nullptr);

  ASSERT_TRUE(StepUntil([&] { return session->menuShown(); }, 120)) << session->failure();
  EXPECT_EQ(TopScreen(), "FrontUI");
  EXPECT_TRUE(Game::Instance()->IsInTopMenu.Value());
  // The loading screen went one frame after the load; the launch object stays for the process.
  EXPECT_EQ(rt().world.FindFirst<LoadScene>(true), nullptr);
  GlobalInit* launch = rt().world.FindFirst<GlobalInit>(true);
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(launch->object().scene(), &rt().world.PersistentScene());

  // A first launch marks the profile and saves it at once.
  EXPECT_TRUE(GameDataInfo::Instance().isFirstOpenDay());
  bool saved = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
    saved = saved || entry.path().filename().string().rfind("playerdata", 0) == 0;
  EXPECT_TRUE(saved);
  ExpectNoErrors();
}

// The tutorial: jump barriers across the lanes at z 300, roll barriers at 700, trains in lanes 0
// and 1 at 1100. Running starts about a second after the start, at 110 units a second.
constexpr const char* kTutorialScript =
    "0 start\n"
    "1.5 swipe left\n"
    "2.0 swipe right\n"
    "2.5 swipe right\n"
    "3.0 swipe left\n"
    "3.28 swipe up     # over the jump barriers\n"
    "6.95 swipe down   # under the roll barriers\n"
    "8.0 swipe right   # past the trains\n"
    "12 quit\n";

TEST_F(ScriptedRunTest, ANewPlayersTutorialRunAnswersTheScript) {
  Boot(kTutorialScript);
  struct Sample {
    double time;
    engine::Vector3 runner, camera;
    float z, speed, controllerHeight;
    bool running, jumping, rolling;
  };
  std::vector<Sample> samples;
  bool headsUp = false;
  while (session->Step()) {
    const Game* game = Game::Instance();
    if (!game || !game->IsInGame.Value()) continue;
    headsUp = headsUp || TopScreen() == "IngameUI";
    samples.push_back({rt().time.time, RunnerAt(), CameraAt(), Runner().z, game->CurrentSpeed(),
                       Runner().characterController->height(), game->IsInRunningMode(), Runner().IsJumping(),
                       Runner().IsRolling()});
  }
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(headsUp);
  ASSERT_FALSE(samples.empty());
  auto at = [&](double time) -> const Sample& {
    auto it = std::find_if(samples.begin(), samples.end(), [time](const Sample& s) { return s.time >= time; });
    return it == samples.end() ? samples.back() : *it;
  };

  // The intro pans the camera round the runner's side to behind it.
  float widest = 0;
  for (const Sample& s : samples)
    if (!s.running) widest = std::max(widest, s.camera.x);
  EXPECT_GT(widest, 20);
  EXPECT_GT(at(0.1).camera.z, 15);

  struct Lane {
    double time;
    float x;
  };
  for (const Lane& lane : {Lane{1.95, -20}, Lane{2.45, 0}, Lane{2.95, 20}, Lane{3.4, 0}, Lane{9.0, 20}})
    EXPECT_NEAR(at(lane.time).runner.x, lane.x, 1e-3f) << "at " << lane.time << " s";

  // The jump rises about its height of 20 and lands again.
  float peak = 0;
  for (const Sample& s : samples)
    if (s.time > 3.2 && s.time < 4.5) peak = std::max(peak, s.runner.y);
  EXPECT_GT(peak, 18.5f);
  EXPECT_LT(peak, 20.5f);
  EXPECT_TRUE(at(3.6).jumping);
  EXPECT_FALSE(at(4.5).jumping);
  EXPECT_NEAR(at(4.5).runner.y, 0, 1e-2f);

  // The roll squeezes the runner for the length of its clip.
  EXPECT_TRUE(at(7.2).rolling);
  EXPECT_FLOAT_EQ(at(7.2).controllerHeight, 4);
  EXPECT_FALSE(at(7.9).rolling);
  EXPECT_FLOAT_EQ(at(7.9).controllerHeight, 10);

  // Every obstacle cleared: the runner never went back to a checkpoint.
  for (std::size_t i = 1; i < samples.size(); ++i)
    ASSERT_GE(samples[i].z, samples[i - 1].z) << "back at " << samples[i].time << " s";
  const Sample& last = samples.back();
  EXPECT_GT(last.z, 1150);
  EXPECT_TRUE(last.running);
  // The tutorial holds the speed at its start.
  EXPECT_FLOAT_EQ(last.speed, 110);

  // The chase camera behind and above, three quarters of the lane out.
  EXPECT_NEAR(last.camera.z, last.z - 33, 1.0f);
  EXPECT_NEAR(last.camera.y, 33, 0.5f);
  EXPECT_NEAR(last.camera.x, 15, 0.5f);
  EXPECT_EQ(GameStats::Instance().meters, std::nearbyint(last.z / 8));
  ExpectNoErrors();
}

TEST_F(ScriptedRunTest, SteadyRunningFramesOfTheRealGameAllocateNothing) {
  Boot(kTutorialScript);
  // Landed after the jump; the roll comes at 6.95 s.
  ASSERT_TRUE(StepUntil([this] { return rt().time.time >= 4.5; }, 600));
  ASSERT_TRUE(Game::Instance()->IsInRunningMode());
  const UISliderInController* toasts = UISliderInController::Instance();
  ASSERT_NE(toasts, nullptr);
  int allocating = 0, hints = 0;
  std::uint64_t most = 0;
  while (rt().time.time < 6.8 && !session->ended()) {
    const std::size_t shownBefore = toasts->currentMessage().size();
    testsupport::AllocationScope scope;
    session->Step();
    // The frame that shows the roll hint starts its arrow and queues its text: once, not steady.
    if (!toasts->currentMessage().empty() && toasts->currentMessage().size() != shownBefore) {
      ++hints;
      continue;
    }
    if (scope.Count() == 0) continue;
    ++allocating;
    most = std::max(most, scope.Count());
  }
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(allocating, 0) << "at most " << most << " in a frame";
  EXPECT_TRUE(Game::Instance()->IsInRunningMode());
}

TEST_F(ScriptedRunTest, AReturningPlayersRunRampsTheSpeedAndReplaysAfterTheGameOver) {
  // The first session finishes the tutorial; the profile is saved at quit.
  {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    engine::Runtime first(options);
    DriverSession boot(first, kFrame);
    ASSERT_TRUE(boot.Boot());
    for (int i = 0; i < 120 && !boot.menuShown(); ++i) boot.Step();
    ASSERT_TRUE(boot.menuShown()) << boot.failure();
    GameDataInfo::Instance().tutorialCompleted(true);
    first.Quit();
  }

  Boot("0 start\n+1 start   # the replay, once the game-over screen shows\n");
  ASSERT_TRUE(StepUntil([] { return Game::Instance() && Game::Instance()->IsInRunningMode(); }, 600))
      << session->failure();
  EXPECT_TRUE(GameDataInfo::Instance().tutorialCompleted());
  // The speed climbs 0.55 a second from 110 while the run lasts.
  int ramped = 0;
  for (int frame = 0; frame < 60 * 60 && session->Step() && Game::Instance()->IsInRunningMode(); ++frame) {
    const float elapsed = static_cast<float>(rt().time.time) - Runner().speed->internalStartTime;
    ASSERT_NEAR(Game::Instance()->CurrentSpeed(), 110 + 0.55f * elapsed, 0.05f);
    ++ramped;
  }
  EXPECT_GT(ramped, 30);
  EXPECT_GT(Game::Instance()->CurrentSpeed(), 110.3f);

  ASSERT_TRUE(StepUntil([] { return TopScreen() == "EndlessGameoverUI"; }, 60 * 30)) << session->failure();
  ASSERT_TRUE(StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 600)) << session->failure();
  EXPECT_EQ(TopScreen(), "IngameUI");
  EXPECT_LT(Runner().z, 50);
  ExpectNoErrors();
}

// Content that is missing or broken ends the session with a message that names it.
TEST_F(ScriptedRunTest, MissingOrBrokenContentIsNamed) {
  struct Case {
    const char* what;
    DriverSession::ContentRegistrar registrar;
    bool boots;
    const char* message;
  };
  auto emptyTemplate = [](const char* path) {
    return [path](engine::ResourceStore& r) {
      RegisterContent(r);
      r.RegisterTemplate(path, [](engine::SceneObject&) {});
    };
  };
  const Case cases[] = {
      {"no game scene", [](engine::ResourceStore& r) { RegisterStartScene(r, kStartSceneName, 0); }, false,
       "no game scene \"Merge\" is registered"},
      {"an empty game scene",
       [](engine::ResourceStore& r) {
         RegisterContent(r);
         r.RegisterScene(kGameSceneName, [](engine::Scene&) {}, 1);
       },
       true, "holds no game controller"},
      {"a main menu without its screen", emptyTemplate("Prefabs/screens/FrontUI"), true,
       "the main menu \"FrontUI\" did not show"},
      {"a heads-up display without its screen", emptyTemplate("Prefabs/screens/IngameUI"), true,
       "the heads-up display \"IngameUI\" did not show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RuntimeOptions options;
    options.dataDir = testsupport::MakeTempDir("content");
    {
      engine::Runtime runtime(options);
      std::string error;
      DriverSession broken(runtime, kFrame, *ParseScript("0 start\n", kFrame, error), nullptr, c.registrar);
      EXPECT_EQ(broken.Boot(), c.boots);
      for (int i = 0; i < 60 * 20 && broken.Step();) ++i;
      EXPECT_TRUE(broken.failed());
      EXPECT_NE(broken.failure().find(c.message), std::string::npos) << broken.failure();
    }
    std::filesystem::remove_all(options.dataDir);
  }
}

}  // namespace
