// Content tests: the start scene: the launch (first launch marked and saved, a later one not
// saved, the tables loaded once when the scene comes again), the loading bar and its hand-over,
// and the splash fitted to the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/Content.h"
#include "core/GlobalInit.h"
#include "core/LaunchAdpter.h"
#include "core/LoadScene.h"
#include "core/ProfileLink.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

namespace fs = std::filesystem;

class StartSceneTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    RegisterContent(rt().resources);
  }

  // From the start scene to the main menu.
  void BootToMenu() {
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(StepUntil([] {
      return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
    }, 120));
  }

  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> SaveFiles() const {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(dataDir()))
      if (entry.path().filename().string().rfind("playerdata", 0) == 0)
        files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
  }

  engine::LogCapture logs;
};

TEST_F(StartSceneTest, AFirstLaunchStampsTheProfileCountsTheCharacterAndSaves) {
  const engine::DateTime now = *engine::DateTime::TryCreate(2024, 3, 5, 10, 20, 30);
  engine::WallClock::SetFixed(now);
  std::vector<std::tuple<TaskTarget, int, int>> reports;
  ProfileLink::hooks().PlayerDidThis = [&reports](TaskTarget target, int magnitude, int ignore) {
    reports.emplace_back(target, magnitude, ignore);
  };
  BootToMenu();
  engine::WallClock::UseSystem();
  GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_TRUE(profile.isFirstOpenDay());
  EXPECT_EQ(profile.firstInstallDate(), now);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), std::make_tuple(TaskTarget::HaveCharacters, 1, -1));
  EXPECT_FALSE(SaveFiles().empty());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartSceneTest, ALaterLaunchSavesNothingAtStartUp) {
  {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    engine::Runtime first(options);
    RegisterContent(first.resources);
    first.resources.LoadScene(kStartSceneName);
    first.StepFrames(10, kFrame);
    first.Quit();
  }
  const auto before = SaveFiles();
  ASSERT_FALSE(before.empty());
  BootToMenu();
  EXPECT_TRUE(GameDataInfo::Instance().isFirstOpenDay());
  EXPECT_EQ(SaveFiles(), before);
}

TEST_F(StartSceneTest, TheStartSceneLoadedAgainLeavesTheFirstLaunchInCharge) {
  BootToMenu();
  GlobalInit* launch = rt().world.FindFirst<GlobalInit>(true);
  ASSERT_NE(launch, nullptr);
  // A reload of the tables would fill this again.
  Upgrades::upgrades.clear();
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  BootToMenu();
  std::vector<GlobalInit*> launches;
  rt().world.FindAll(launches, true);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches.front(), launch);
  EXPECT_TRUE(Upgrades::upgrades.empty());
}

TEST_F(StartSceneTest, TheBarMovesWhileTheSceneLoadsAndHoldsInTheFrameItIsDone) {
  rt().resources.asyncLoadFrames = 10;
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  LoadScene* loading = rt().world.FindFirst<LoadScene>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->slider, 0);
  EXPECT_EQ(loading->global.get(), rt().world.FindFirst<GlobalInit>(true));
  float last = 0;
  int frames = 0;
  while (!LoadScene::finished && frames < 30) {
    Step();
    ++frames;
    if (LoadScene::finished) {
      EXPECT_FLOAT_EQ(loading->slider, last);
      break;
    }
    // The load moves 0.09 a frame from the second frame on, and the bar reads the seconds of
    // loading before the frame: s = progress + 0.1 + seconds / 2, the bar a quarter of it.
    const float before = static_cast<float>(frames - 1);
    EXPECT_NEAR(loading->slider, 0.25f * (0.09f * before + 0.1f + before * static_cast<float>(kFrame) / 2), 1e-5f)
        << frames;
    last = loading->slider;
  }
  ASSERT_TRUE(LoadScene::finished);
  EXPECT_EQ(frames, 11);
  EXPECT_NE(rt().world.FindFirst<LoadScene>(true), nullptr);
  Step();
  EXPECT_EQ(rt().world.FindFirst<LoadScene>(true), nullptr);
}

TEST(LoadSceneProgressTest, TheBarFollowsItsTwoPieces) {
  struct Case {
    float progress, loadingTime, wait, bar;
  };
  const Case cases[] = {
      {0, 0, 2, 0.025f},         // the copy share alone
      {0.5f, 0, 2, 0.15f},       // an operation half done
      {0.5f, 1, 2, 0.275f},      // and a second of loading: 0.125 a second
      {0.9f, 1.5f, 2, 0.4375f},  // s = 1.75, where the pieces meet
      {0.9f, 2.0f, 1, 1.0f},     // s = 3: full
      {1.0f, 2.5f, 1, 1.27f},    // beyond: the raw value goes on; the bar holds it at 1
      {0.5f, 5, 0, 0.15f},       // a wait of 0 leaves the time out
  };
  for (const Case& c : cases) {
    LoadScene loading;
    loading.progress = c.progress;
    loading.loadingTime = c.loadingTime;
    loading.wait = c.wait;
    EXPECT_NEAR(loading.Progress(), c.bar, 1e-5f) << c.progress << " " << c.loadingTime << " " << c.wait;
  }
}

TEST(LaunchAdpterTest, TheSplashFitsTheRootHeightOnTallScreensAndTheWidthOtherwise) {
  struct Case {
    LaunchAdpter::Widget laidOut;
    int screenWidth, screenHeight;
    LaunchAdpter::Widget fitted;
  };
  const LaunchAdpter::Root root;  // 1280 high
  const Case cases[] = {
      {{720, 1280}, 1080, 2340, {720, 1280}},   // taller than 16:9: the root's height
      {{800, 1200}, 1080, 2340, {853, 1280}},   // ... and the width by the picture's ratio, cut
      {{800, 1200}, 720, 1280, {720, 1080}},    // exactly 16:9: the screen's width
      {{800, 1200}, 1536, 2048, {960, 1440}},   // 4:3
      {{0, 1200}, 1536, 2048, {0, 1200}},       // no shape to fit
      {{800, 1200}, 0, 2048, {800, 1200}},
  };
  for (const Case& c : cases) {
    const LaunchAdpter::Widget got = LaunchAdpter::Fit(c.laidOut, root, c.screenWidth, c.screenHeight);
    EXPECT_EQ(got.width, c.fitted.width) << c.screenWidth << "x" << c.screenHeight;
    EXPECT_EQ(got.height, c.fitted.height) << c.screenWidth << "x" << c.screenHeight;
  }
}

}  // namespace
