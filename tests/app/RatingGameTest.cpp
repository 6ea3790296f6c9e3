// Runner tests: the rating popup in the real game: the game over of a player's second run asks for
// a rating, and its confirm button opens the store page once and records the rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/PlayedGame.h"
#include "engine/Device.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"

namespace autoplaytest {
namespace {

TEST(RatingGameTest, TheSecondRunsGameOverAsksForARatingAndConfirmingItRecordsIt) {
  Played game({.script = "0 start\n"
                         "+0 wait-screen CelebrationPopup\n"
                         "+2 press Continue\n"
                         "+0 wait-screen RatingPopup\n"
                         "+0.5 press Panel/Ok\n"
                         "+0.5 quit\n"});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  // This run's end is the player's second.
  GameDataInfo::Instance().numberOfRuns(1);
  ASSERT_FALSE(GameDataInfo::Instance().hasRated());
  game.StepUntil([&] { return game.session().quit() || game.session().failed(); }, 60 * 90);
  ASSERT_TRUE(game.session().quit()) << game.session().failure();
  EXPECT_TRUE(GameDataInfo::Instance().hasRated());
  const auto& urls = engine::Application::openedUrls();
  EXPECT_EQ(std::count(urls.begin(), urls.end(), QueltSdk::StorePageUrl()), 1);
  EXPECT_FALSE(UIScreenController::Instance()->IsPopupAlreadyQueued("RatingPopup"));
}

}  // namespace
}  // namespace autoplaytest
