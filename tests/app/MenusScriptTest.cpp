// Runner tests: the menus tour of app/scripts/menus.txt on a returning player's profile (the one
// the profile tool makes): a character bought and chosen, the boards, a chest opened and an
// achievement claimed, each screen and popup in turn, and the saved profile holding all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProfileDump.h"
#include "core/GlobalInit.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/RewardType.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenLog.h"
#include "support/ScriptFile.h"
#include "support/SessionFixture.h"

namespace {

class MenusScriptTest : public testsupport::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    GlobalInit::LoadTables();
    GameDataInfo& profile = GameDataInfo::Instance();
    testsupport::ReturningPlayer{.coins = 3000, .tutorialDone = true, .silverChests = 1, .completedAchievement = 0}
        .ApplyTo(profile);
    profile.Save();
    const Task& first = TasksManager::Instance().GetTaskInfo(TasksManager::TASK_SLOTS).task;
    coinReward = first.rewardType == RewardType::Coin ? first.rewardAmount : 0;
  }
  int coinReward = 0;
};

TEST_F(MenusScriptTest, TheToursScriptBuysChoosesOpensAndClaimsAndComesBackToTheMenu) {
  const std::string script = testsupport::ScriptFileText("menus.txt");
  ASSERT_FALSE(script.empty());
  testsupport::ScreenLog lines;
  Boot(script, {}, lines.file());
  for (int i = 0; i < 60 * 60 && session->Step(); ++i) {
  }
  ASSERT_TRUE(session->quit()) << session->failure() << "\n" << lines.Text();
  EXPECT_EQ(lines.Changes(),
            (std::vector<std::string>{"screen FrontUI", "screen CharacterScreen", "popup CelebrationPopup",
                                      "screen CharacterScreen", "screen FrontUI", "screen HelmScreen",
                                      "screen FrontUI", "screen ChestScreen", "popup ChestPopup",
                                      "screen ChestScreen", "screen FrontUI", "screen AchievementUI",
                                      "popup GetFreeRewardPopup", "screen AchievementUI", "screen FrontUI"}));

  // What --dump-profile shows afterwards: the saved files, not the profile in memory.
  const engine::Json saved = ProfileToJson();
  const engine::Json& keys = saved.at("keys");
  EXPECT_EQ(keys.at("CurrentCharacter"), std::to_string(static_cast<int>(Characters::CharacterType::dravo)));
  EXPECT_EQ(keys.at("AmountOfCoins"), std::to_string(3000 - 2500 + coinReward));
  EXPECT_EQ(keys.at("AchievementReward").get<std::string>().substr(0, 5), "True,");
  EXPECT_EQ(keys.at("AmountOfSliverChestsOpened"), "1");
  EXPECT_EQ(saved.at("consumables").at("sliverChest"), 0);
  EXPECT_TRUE(GameDataInfo::Instance().IsCharacterTypeUnlock(Characters::CharacterType::dravo));
}

}  // namespace
