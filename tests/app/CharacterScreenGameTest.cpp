// Runner tests: the character screen in the real game, pressed as a player would from the main
// menu: the arrows, buying a character, closing its celebration, selecting an owned one, and back;
// the saved profile then holds the purchase and the selection.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ScreenInspector.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "support/SavedProfile.h"
#include "support/ScreenLog.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/CharacterScreenManager.h"

namespace {

using Type = Characters::CharacterType;


class CharacterScreenGameTest : public testsupport::SessionTest {
 protected:
  static UIScreenController& Screens() { return *UIScreenController::Instance(); }
  static GameDataInfo& Profile() { return GameDataInfo::Instance(); }

  // Plays the session to its end; a celebration on top is tapped away as a finger would, once a
  // second, until it closes.
  void PlayToEnd(int maxFrames = 60 * 90) {
    for (int i = 0; i < maxFrames && session->Step(); ++i) {
      if (Screens().GetCurrentPopupName() != "CelebrationPopup" || i % 60 != 0) continue;
      const UIBaseScreen* popup = Screens().GetScreenFromCache("CelebrationPopup");
      if (engine::SceneObject* tap = popup ? popup->object().FindChild("Continue") : nullptr)
        engine::ui::Ui::System().Click(*tap);
    }
    EXPECT_TRUE(session->ended());
  }

  testsupport::ScreenLog lines;
};

TEST_F(CharacterScreenGameTest, FromTheMainMenuThroughArrowsBuySelectAndBack) {
  // Display order: vunto, pelsa, dravo, kemor ...; dravo is sold for 2500 coins.
  Boot("0 wait-screen FrontUI\n"
       "+0.5 press BottomCenter/Characters\n+0 wait-screen CharacterScreen\n"
       "+0.3 press RightArrow\n+0.3 press RightArrow\n+0.3 press SelectButton\n"
       "+0 wait-screen CelebrationPopup\n+0 wait-screen CharacterScreen\n"
       "+0.3 press RightArrow\n+0.3 press SelectButton\n"
       "+0.3 press LeftArrow\n+0.3 press Footer/Back\n+0 wait-screen FrontUI\n+0.5 quit\n",
       {}, lines.file());
  // A returning player: past the tutorial, so the menu shows its corner doors.
  Profile().tutorialCompleted(true);
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  // The player has saved up for dravo and collected kemor's fragments.
  Profile().amountOfCoins(3000);
  Profile().CollectCharacterPrice(Type::kemor, 30);
  PlayToEnd();
  ASSERT_TRUE(session->quit()) << session->failure() << "\n" << lines.Text();

  EXPECT_EQ(lines.Changes(), (std::vector<std::string>{"screen FrontUI", "screen CharacterScreen",
                                                       "popup CelebrationPopup", "screen CharacterScreen",
                                                       "screen FrontUI"}));
  EXPECT_EQ(Profile().amountOfCoins(), 500);
  EXPECT_TRUE(Profile().IsCharacterTypeUnlock(Type::dravo));
  EXPECT_EQ(Profile().currentCharacter(), static_cast<int>(Type::kemor));
  // The last arrow only browsed: dravo is shown, kemor stays the one to run with.
  EXPECT_EQ(CharacterScreenManager::Instance().CurrentShowCharacterType(), Type::dravo);
  EXPECT_FALSE(Profile().dirty());

  engine::Json saved = testsupport::SavedProfile(dataDir());
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], "500");
  EXPECT_EQ(saved["keys"]["CurrentCharacter"], std::to_string(static_cast<int>(Type::kemor)));
}

}  // namespace
