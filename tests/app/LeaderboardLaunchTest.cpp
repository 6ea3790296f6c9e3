// Runner tests: the game pointed at a leaderboard service: in process, a fresh install asks for
// its name and registers; as a command, two launches on one data folder are one player.
#include <gtest/gtest.h>

#include "support/RunRunner.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Web.h"
#include "profile/GameDataInfo.h"
#include "services/OxaCloud.h"
#include "services/TopRunManager.h"
#include "support/LeaderboardService.h"
#include "support/SessionFixture.h"

namespace {

using testsupport::RecordedRequest;

// A field the request lacks reads as an empty string, so a comparison on it fails as an ordinary
// expectation instead of dereferencing null.
std::string Field(const RecordedRequest& r, const char* key) {
  const std::string* v = r.Field(key);
  return v ? *v : std::string();
}

class LeaderboardLaunchTest : public testsupport::SessionTest {
 protected:
  // The fixture is built anew for each test, so request positions and counts start from zero in
  // every one.
  testsupport::LeaderboardService service;
};

TEST_F(LeaderboardLaunchTest, AFreshInstallAsksForItsNameAndRegistersAsTheGameStarts) {
  // Both settings go in before Boot, so the game already has them as it starts.
  rt().SetSetting(std::string(OxaCloud::UrlSetting), service.url());
  rt().SetSetting(std::string(OxaCloud::AppIdSetting), "runner-test");
  Boot("");
  ASSERT_TRUE(StepUntil([&] {
    // Each check first gives web traffic a chance to move, since the answers come from a server
    // outside the game's own stepping.
    rt().Get<engine::WebSystem>().WaitForActivity(2);
    const TopRunManager* manager = TopRunManager::Existing();
    return manager && manager->hasRegister();
  }, 3000)) << FirstError();
  const auto requests = service.server().Requests();
  // Guards the indexing below; a minimum rather than an exact count, as more requests may follow
  // the registration.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/GetUserName");
  EXPECT_EQ(requests[0].Keys(), (std::vector<std::string>{"uuid", "appid"}));
  EXPECT_EQ(requests[1].path, "/Register");
  EXPECT_EQ(requests[1].Keys(), (std::vector<std::string>{"uid", "appid", "info"}));
  EXPECT_EQ(Field(requests[1], "appid"), "runner-test");
  const std::string uid = Field(requests[1], "uid");
  // The same id travels under two names: "uuid" when asking for the name, "uid" when registering.
  EXPECT_EQ(Field(requests[0], "uuid"), uid);
  const std::string name = GameDataInfo::Instance().TopRunData().playerName;
  EXPECT_EQ(Field(requests[1], "info"), OxaCloud::RegistrationRecord(name));
  ASSERT_TRUE(service.FindPlayer(uid));
  EXPECT_EQ(service.FindPlayer(uid)->nick, name);
  for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.message.find(uid), std::string::npos) << entry.message;
}

TEST_F(LeaderboardLaunchTest, WithoutAServiceTheGameMakesNoManagerAndSendsNothing) {
  Boot("");
  // The condition never holds, so the wait runs to its limit and gives the game time to send
  // something; its result is of no interest.
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(TopRunManager::Existing(), nullptr);
  EXPECT_EQ(service.server().RequestCount(), 0u);
}

using testsupport::RunResult;
using testsupport::RunRunner;

TEST(LeaderboardRunnerCommand, TwoLaunchesOnOneDataFolderAreOnePlayerToTheService) {
  const std::filesystem::path folder = testsupport::MakeTempDir("leaderboard");
  testsupport::LeaderboardService service;
  const std::string arguments =
      "--autoplay --runs 2 --leaderboard " + service.url() + " --data-dir " + (folder / "data").string();
  const RunResult first = RunRunner(arguments);
  ASSERT_EQ(first.status, 0) << first.out;
  const auto requests = service.server().Requests();
  ASSERT_GE(requests.size(), 2u) << first.out;
  EXPECT_EQ(requests[0].path, "/GetUserName");
  EXPECT_EQ(requests[1].path, "/Register");
  EXPECT_EQ(requests[1].Keys(), (std::vector<std::string>{"uid", "appid", "info"}));
  const std::string uid = Field(requests[1], "uid");
  // Field gives an empty string for a missing uid, and searching for an empty string matches at
  // position 0, so the next check would fail for the wrong reason.
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(first.out.find(uid), std::string::npos) << "the device id is never printed";
  ASSERT_EQ(service.PlayerCount(), 1u);

  // The service's list keeps growing across launches, so this count is the index of the second
  // launch's first request: after 5 requests, that is again[5].
  const std::size_t before = requests.size();
  const RunResult second = RunRunner(arguments);
  ASSERT_EQ(second.status, 0) << second.out;
  const auto again = service.server().Requests();
  ASSERT_GT(again.size(), before);
  EXPECT_EQ(again[before].path, "/GetUserName");
  EXPECT_EQ(Field(again[before], "uuid"), uid);
  // Starts at the second launch, because the first one's own registration sits at index 1.
  for (std::size_t i = before; i < again.size(); ++i) EXPECT_NE(again[i].path, "/Register");
  EXPECT_EQ(service.PlayerCount(), 1u);
  std::filesystem::remove_all(folder);
}

TEST(LeaderboardRunnerCommand, ALeaderboardAddressMustBeAWebAddress) {
  // In turn: another scheme, no scheme, no host, and a space in the host, where the inner quotes
  // keep the address one argument.
  for (const std::string bad : {"ftp://x", "127.0.0.1:80", "http://", "\"http://a b\""}) {
    const RunResult run = RunRunner("--frames 1 --leaderboard " + bad);
    EXPECT_EQ(run.status, 2) << bad << "\n" << run.out;
    EXPECT_NE(run.out.find("--leaderboard"), std::string::npos) << run.out;
  }
}

}  // namespace
