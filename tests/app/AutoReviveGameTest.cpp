// Runner tests: a character that revives itself, chosen in a saved profile, gets back up after its
// first crash of a run without the save-me offer, and meets the offer at the next crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Driver.h"
#include "app/Script.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "presentation/CharacterModel.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "support/LaunchesFixture.h"
#include "tests/app/PlayedGame.h"
#include "ui/framework/UIScreenController.h"
#include "world/Track.h"

namespace {

using autoplaytest::kFrame;
using autoplaytest::Played;

int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

bool OfferShown() {
  UIScreenController* screens = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
  return screens && screens->GetCurrentPopupName() == "SaveMePopup";
}

class AutoReviveGameTest : public testsupport::LaunchesTest {
 protected:
  // A first launch in which the player, past the tutorial, has bought the character that revives
  // itself and chosen it; the quit saves the profile.
  void SaveAProfileWithTheCharacterChosen(Characters::CharacterType hero) {
    SaveAProfile([&](GameDataInfo& profile) {
      profile.tutorialCompleted(true);
      const Characters::Model* record = Characters::TryGetModel(hero);
      ASSERT_NE(record, nullptr);
      profile.CollectCharacterPrice(hero, record->Price);
      profile.currentCharacter(static_cast<int>(hero));
    });
  }

  // The next launch, to the main menu, with the save-me offer on and a key to pay for it.
  void Launch(const std::string& scriptText) {
    ASSERT_NO_FATAL_FAILURE(LaunchesTest::Launch(scriptText));
    GameDataInfo::Instance().isSaveMePopupEnabled(true);
    GameDataInfo::Instance().amountOfKeys(1);
  }

  // A wall of trains across the track a little ahead of the running runner.
  void WallAhead() {
    const float z = Played::RunnerZ();
    Track::Instance()->LayEmptyPieces(z, 2000);
    Played::Place("train", {0, 1, 2}, z + 200, 3);
  }

  void ClearWalls() {
    while (engine::SceneObject* wall = runtime->world.FindObject("TestObstacles")) engine::DestroyImmediate(*wall);
  }

};

TEST_F(AutoReviveGameTest, TheCharacterRevivesItselfOnceARunWithoutTheSaveMeOffer) {
  ASSERT_NO_FATAL_FAILURE(SaveAProfileWithTheCharacterChosen(Characters::CharacterType::quembar));
  ASSERT_NO_FATAL_FAILURE(Launch("0 start\n"));
  const Characters::Model& hero = *Characters::TryGetModel(Characters::CharacterType::quembar);
  ASSERT_EQ(hero.ability, Characters::CharacterAbility::AutoRevive);
  ASSERT_EQ(hero.reviveCount, 1);

  // The runner's model dressed itself as the saved choice when the game scene was built.
  CharacterModel& model = *Played::Runner().characterModel;
  EXPECT_EQ(GameDataInfo::Instance().currentCharacter(), static_cast<int>(Characters::CharacterType::quembar));
  ASSERT_TRUE(model.CanAutoRevive());
  ASSERT_TRUE(model.currentRender);
  EXPECT_EQ(model.currentRender->object().parent()->name(), hero.modelName);

  Game& game = *Game::Instance();
  ASSERT_TRUE(StepUntil([&] { return game.IsInRunningMode() && Played::RunnerZ() > 30; }, Frames(10)))
      << session->failure();
  WallAhead();
  ASSERT_TRUE(StepUntil([&] { return !game.IsInRunningMode(); }, Frames(10)));
  const float crashedAt = Played::RunnerZ();
  // The revive clears the track's pieces ahead; the test's wall stands apart from them.
  ClearWalls();

  // Up again and running on, with no offer on the way.
  bool offered = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        offered = offered || OfferShown();
        return game.IsInRunningMode() && Played::RunnerZ() > crashedAt + 50;
      },
      Frames(20)))
      << session->failure();
  EXPECT_FALSE(offered);
  EXPECT_EQ(model.ReviveCount(), 0);
  EXPECT_FALSE(model.CanAutoRevive());

  // The revive is spent: the next crash of the run brings the offer.
  WallAhead();
  EXPECT_TRUE(StepUntil([] { return OfferShown(); }, Frames(20))) << session->failure();
}

TEST_F(AutoReviveGameTest, ACharacterWithoutTheAbilityMeetsTheOfferAtItsFirstCrash) {
  ASSERT_NO_FATAL_FAILURE(SaveAProfileWithTheCharacterChosen(Characters::CharacterType::pelsa));
  ASSERT_NO_FATAL_FAILURE(Launch("0 start\n"));
  EXPECT_FALSE(Played::Runner().characterModel->CanAutoRevive());
  Game& game = *Game::Instance();
  ASSERT_TRUE(StepUntil([&] { return game.IsInRunningMode() && Played::RunnerZ() > 30; }, Frames(10)));
  WallAhead();
  EXPECT_TRUE(StepUntil([] { return OfferShown(); }, Frames(15))) << session->failure();
}

// An edited save naming a character the player never bought: the game plays the first character.
TEST_F(AutoReviveGameTest, ALockedCharacterInTheSaveIsPutBackToTheFirstOne) {
  ASSERT_NO_FATAL_FAILURE(SaveAProfile([](GameDataInfo& profile) {
    profile.currentCharacter(static_cast<int>(Characters::CharacterType::quembar));
    profile.currentThemeIndex(2);
  }));
  ASSERT_NO_FATAL_FAILURE(Launch("0 wait-screen FrontUI\n"));
  EXPECT_EQ(GameDataInfo::Instance().currentCharacter(), 0);
  EXPECT_EQ(GameDataInfo::Instance().currentThemeIndex(), 0);
  CharacterModel& model = *Played::Runner().characterModel;
  EXPECT_FALSE(model.CanAutoRevive());
  EXPECT_EQ(model.currentRender->object().parent()->name(),
            Characters::TryGetModel(Characters::CharacterType::vunto)->modelName);
}

}  // namespace
