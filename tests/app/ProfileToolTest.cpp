// Tests of the test tools: the profile tool prepares a returning player that the game then loads,
// and refuses what it cannot prepare.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Json.h"
#include "support/RunRunner.h"
#include "support/RuntimeFixture.h"
#include "support/SavedProfile.h"

namespace {

int ProfileTool(const std::string& arguments) {
  // Only the exit status is kept. The shell drops the error output, and it also splits the
  // arguments at spaces.
  return testsupport::RunCommand(std::string(PROFILE_TOOL_EXE) + " " + arguments + " 2>/dev/null").status;
}

TEST(ProfileToolTest, TheGameLoadsThePreparedPlayer) {
  const std::filesystem::path dir = testsupport::MakeTempDir("profile-tool");
  ASSERT_EQ(ProfileTool(dir.string() + " --coins 3000 --keys 7 --tutorial-done"), 0);
  // Read back through the game's own loading, so the check covers what the game sees, with numbers
  // and flags as text.
  engine::Json saved = testsupport::SavedProfile(dir);
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], "3000");
  EXPECT_EQ(saved["keys"]["AmountOfKeys"], "7");
  EXPECT_EQ(saved["keys"]["TutorialCompleted"], "True");
}

TEST(ProfileToolTest, ABadOptionIsAUsageErrorAndWritesNothing) {
  // In turn: an achievement number that is refused, a negative count, an option without its value,
  // a word in place of a number, and an option that is not accepted.
  for (const char* bad : {"--complete-achievement 20", "--coins -1", "--coins", "--silver-chests many", "--lives 3"}) {
    // A new folder for each case, so a file left by one cannot fail the next.
    const std::filesystem::path dir = testsupport::MakeTempDir("profile-tool");
    EXPECT_EQ(ProfileTool(dir.string() + " " + bad), 2) << bad;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << bad;
  }
  // The folder is required: options alone are a usage error too.
  EXPECT_EQ(ProfileTool("--coins 5"), 2);
}

}  // namespace
