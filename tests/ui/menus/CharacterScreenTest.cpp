// Menus tests: the character screen of the real game: the select-or-buy button's rule table, the
// arrows and the swipe through a display order shorter than the table, buying with enough and
// too few coins, selecting, and the skill line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Root.h"
#include "profile/CharacterThemes.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/ui/menus/CharacterScreenFixture.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/menus/SlidingBlockHelp.h"

namespace testsupport {
namespace {

using State = CharacterSelectButton::State;
using Unlock = Characters::UnlockType;

// The cases run in turn on one open screen and one profile, so what a case prepares stays in force
// for those after it. A new row must not rely on a fresh profile, and must not unlock a pair that
// a later row expects to be locked.
TEST_F(CharacterScreenTest, TheSelectButtonFollowsItsRuleTable) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* rule;
    Type type;
    int themeId;
    std::function<void()> prepare;
    State state;
    const char* background;
    const char* shown;  // the state object that shows
    std::vector<std::pair<const char*, std::string>> labels;
  };
  // Ownership of the character decides how a locked outfit looks: dravo is not owned, so outfit 1
  // reads Locked, while vunto is owned, so outfit 2 can be bought. For a base look the way of
  // unlocking decides: two videos watched give FreeView with "2/6", a price in coins or fragments
  // gives Buy, and the ad type on a character that is not second gives Ad.
  const std::vector<Case> cases{
      {"the selected pair", Type::vunto, 0, [] {}, State::Select, "Pevra_btn_gman_02", "Select",
       {{"Select/Selected", "Selected"}}},
      {"an owned outfit not selected", Type::vunto, 1, [] { Profile().UnlockCharacterTheme(Type::vunto, 1); },
       State::Select, "Pevra_btn_gman_03", "Select", {{"Select/Select", "Select"}}},
      {"the second character, locked, base look", Type::pelsa, 0, [] { Profile().WatchvideoForCharacter(2); },
       State::FreeView, "Pevra_btn_gman_02", "FreeView", {{"FreeView/Count", "2/6"}}},
      {"a locked outfit of a locked character", Type::dravo, 1, [] {}, State::Locked, "Pevra_btn_gman_01", "Locked",
       {{"Locked/Amount", "25"}, {"Locked/Describe", CharacterThemes::GetThemeForCharacter(Type::dravo, 1)->unlockDescription}}},
      {"a character for coins", Type::dravo, 0, [] {}, State::Buy, "Pevra_btn_gman_03", "Buy",
       {{"Buy/Amount", "2500"}, {"Buy/YouHave", ""}}},
      {"a character for fragments", Type::kemor, 0, [] { Profile().amountOfFragments(7); }, State::Buy,
       "Pevra_btn_gman_03", "Buy", {{"Buy/Amount", "30"}, {"Buy/YouHave", "You Have 7"}}},
      {"a locked outfit of an owned character", Type::vunto, 2, [] {}, State::Buy, "Pevra_btn_gman_03", "Buy",
       {{"Buy/Amount", "4000"}, {"Buy/YouHave", ""}}},
      {"a character for videos, not second", Type::bexa, 0,
       [] { Characters::characterData[Type::bexa].unlockType = Unlock::ad; }, State::Ad, "Pevra_btn_gman_03", "Ad",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // The preparation comes before ShowPair because that call makes the screen refresh for the
    // pair; the button is then read in the state the case set up.
    c.prepare();
    ShowPair(c.type, c.themeId);
    CharacterSelectButton& button = SelectButton();
    EXPECT_EQ(button.state, c.state);
    EXPECT_EQ(button.fillBgSpr->spriteName(), c.background);
    // All five state objects are looked at, not just the expected one, so an object left active by
    // the previous case fails the test.
    for (const char* part : {"Select", "Buy", "Locked", "Ad", "FreeView"})
      EXPECT_EQ(Shows("Center/SelectButton/" + std::string(part)), std::string(part) == c.shown) << part;
    // A label expected to be empty, such as YouHave for a price in coins, must still be active:
    // the text is blanked and the object is not hidden.
    for (const auto& [path, text] : c.labels) {
      EXPECT_EQ(Text("Center/SelectButton/" + std::string(path)), text) << path;
      EXPECT_TRUE(Shows("Center/SelectButton/" + std::string(path))) << path;
    }
  }
  EXPECT_EQ(Errors(), 0) << FirstError();
}

// The unit icon follows the kind of price: kemor costs fragments, bexa diamonds and oru coins. The
// Buy and Locked parts have a Unit sprite each, so both are checked.
TEST_F(CharacterScreenTest, TheUnitSpritesNameTheCurrency) {
  ASSERT_TRUE(Open());
  ShowPair(Type::kemor, 0);
  EXPECT_EQ(Part<engine::ui::Sprite>("Center/SelectButton/Buy/Unit")->spriteName(), "fragment");
  ShowPair(Type::bexa, 0);
  EXPECT_EQ(Part<engine::ui::Sprite>("Center/SelectButton/Buy/Unit")->spriteName(), "diamond");
  ShowPair(Type::oru, 0);
  EXPECT_EQ(Part<engine::ui::Sprite>("Center/SelectButton/Buy/Unit")->spriteName(), "jinbi");
  // Oru is not owned, so its outfit 2 comes up as Locked and the icon to read is the one under
  // that part.
  ShowPair(Type::oru, 2);
  EXPECT_EQ(SelectButton().state, State::Locked);
  EXPECT_EQ(Part<engine::ui::Sprite>("Center/SelectButton/Locked/Unit")->spriteName(), "jinbi");
}

TEST_F(CharacterScreenTest, TheArrowsWrapByTheDisplayOrderNotByTheTable) {
  // The table holds nine characters; the order shows three of them.
  Characters::characterOrder = {Type::vunto, Type::dravo, Type::kemor};
  // Stored before the screen opens, so that arriving at kemor by the arrows can be told from
  // arriving with the base look, outfit 0.
  Profile().SetLastSelectedTheme(Type::kemor, 1);
  ASSERT_TRUE(Open());
  ASSERT_EQ(Manager().CurrentShowCharacterType(), Type::vunto);
  // From vunto, three presses go through dravo and kemor and wrap to vunto; the fourth ends on
  // dravo, where the leftward run begins.
  const std::vector<Type> right{Type::dravo, Type::kemor, Type::vunto, Type::dravo};
  for (Type expected : right) {
    ASSERT_TRUE(Press("RightArrow"));
    EXPECT_EQ(Manager().CurrentShowCharacterType(), expected);
  }
  // From dravo the first press reaches vunto, the front of the order, and the second wraps to
  // kemor at its back.
  const std::vector<Type> left{Type::vunto, Type::kemor, Type::dravo};
  for (Type expected : left) {
    ASSERT_TRUE(Press("LeftArrow"));
    EXPECT_EQ(Manager().CurrentShowCharacterType(), expected);
  }
  // The outfit is the one last chosen for the character; browsing selects nothing.
  ASSERT_TRUE(Press("RightArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::kemor);
  EXPECT_EQ(Manager().CurrentShowCharacterThemeId(), 1);
  // The player's character in the profile is still vunto: the arrows change the shown pair in the
  // manager and leave the selection alone.
  EXPECT_EQ(Profile().currentCharacter(), static_cast<int>(Type::vunto));
  // The dot row has a dot per character of the order, the marker on the shown one.
  SlotsHelp& dots = *Part<SlotsHelp>("Dots");
  // The row may have more slots than the order has characters, and a slot may be empty, so the
  // active ones are counted rather than the size of the list.
  int shownDots = 0;
  for (const auto& dot : dots.slots) shownDots += dot && dot->object().activeSelf() ? 1 : 0;
  EXPECT_EQ(shownDots, 3);
  // Kemor is third in the order, hence slot 2.
  EXPECT_EQ(dots.select->transform().position(), dots.slots[2]->transform().position());
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(CharacterScreenTest, ACharacterOutsideTheOrderStepsToTheFirst) {
  Characters::characterOrder = {Type::dravo, Type::kemor};
  ASSERT_TRUE(Open());
  // The profile's vunto is not in the order: the screen shows the first.
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::dravo);
  // Sets the shown type in the manager without refreshing the screen; the arrow starts from the
  // manager's value. Oru has no place in the order, so even the left arrow goes to the first
  // entry, and the next press wraps from there to the last.
  Manager().CurrentShowCharacterType(Type::oru);
  ASSERT_TRUE(Press("LeftArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::dravo);
  ASSERT_TRUE(Press("LeftArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::kemor);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

// Here the order is left as the game defines it, and the ends are taken from the list itself, so
// the test holds when characters are added or moved.
TEST_F(CharacterScreenTest, TheRealOrderWrapsFromTheFirstToTheLast) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("LeftArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Characters::characterOrder.back());
  ASSERT_TRUE(Press("RightArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Characters::characterOrder.front());
}

// Positive y is up. The axis with the larger movement decides, so (10, 2) is Right and (1, -10) is
// Down. On an exact diagonal the vertical direction is taken: (5, 5) gives Up and (-5, -5) gives
// Down. No movement gives None, which lets a caller tell a resting finger from a swipe.
TEST(SwipeDirection, TheLargestUnitDirectionWinsRightFirst) {
  struct Case {
    engine::Vector2 movement;
    SwipeDir direction;
  };
  for (const Case& c : {Case{{10, 2}, SwipeDir::Right}, Case{{-10, 2}, SwipeDir::Left}, Case{{1, -10}, SwipeDir::Down},
                        Case{{1, 10}, SwipeDir::Up}, Case{{0, 0}, SwipeDir::None}, Case{{5, 5}, SwipeDir::Up},
                        Case{{-5, -5}, SwipeDir::Down}})
    EXPECT_EQ(SlidingBlockHelp::Direction(c.movement), c.direction) << c.movement.x << "," << c.movement.y;
}

class CharacterSwipeTest : public CharacterScreenTest {
 protected:
  // The screen pixel of a UI point, the UI root's scale applied.
  engine::Vector2 ScreenPoint(float x, float y) const {
    // The adjustment is UI units per screen pixel, so dividing by it gives pixels. With an
    // adjustment of 2, a point 300 units above the centre lies 150 pixels above the middle of the
    // screen.
    const float scale = screens->root->pixelSizeAdjustment();
    return {engine::Screen::width() * 0.5f + x / scale, engine::Screen::height() * 0.5f + y / scale};
  }
};

TEST_F(CharacterSwipeTest, ALongSwipeOnTheAreaStepsAndATinyOneKeepsTheSwipeOpen) {
  ASSERT_TRUE(Open());
  SlidingBlockHelp& swipe = *Screen()->GetComponent<SlidingBlockHelp>();
  // 300 units above the centre lies inside the swipe area; the next test uses a point 400 below
  // the centre as one outside it.
  const engine::Vector2 start = ScreenPoint(0, 300);
  rt().input.FingerDown(0, start);
  Step();
  ASSERT_TRUE(swipe.isSwipeOpen());
  // A hundredth of a pixel is too little to count as a swipe: it must neither change the character
  // nor use up the touch, so the longer move that follows can still do so.
  rt().input.FingerMove(0, {start.x + 0.01f, start.y});
  Step();
  EXPECT_TRUE(swipe.isSwipeOpen());
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::vunto);
  rt().input.FingerMove(0, {start.x + 200, start.y + 10});
  Step();
  // The swipe is settled while the finger is still down: it closes and the character changes on
  // the move, before the release. Rightwards steps forward, as the right arrow does.
  EXPECT_FALSE(swipe.isSwipeOpen());
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Characters::characterOrder[1]);
  rt().input.FingerUp(0);
  // The release gets frames of its own before the next touch with the same finger, so the two
  // swipes stay separate.
  Step(2);
  // Leftwards steps back.
  rt().input.FingerDown(0, start);
  Step();
  rt().input.FingerMove(0, {start.x - 200, start.y});
  Step();
  rt().input.FingerUp(0);
  Step(2);
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::vunto);
}

TEST_F(CharacterSwipeTest, ASwipeStartingOutsideTheAreaOrGoingUpDoesNothing) {
  ASSERT_TRUE(Open());
  SlidingBlockHelp& swipe = *Screen()->GetComponent<SlidingBlockHelp>();
  const engine::Vector2 outside = ScreenPoint(0, -400);
  rt().input.FingerDown(0, outside);
  Step();
  // Where the finger goes down decides: a touch that starts outside never opens a swipe, so the
  // 200 pixels that follow have nothing to act on.
  EXPECT_FALSE(swipe.isSwipeOpen());
  rt().input.FingerMove(0, {outside.x + 200, outside.y});
  Step();
  rt().input.FingerUp(0);
  Step(2);
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::vunto);
  const engine::Vector2 start = ScreenPoint(0, 300);
  rt().input.FingerDown(0, start);
  Step();
  rt().input.FingerMove(0, {start.x, start.y + 200});
  Step();
  // Unlike the touch outside, this one did open a swipe; the upward move ends it without changing
  // the character.
  EXPECT_FALSE(swipe.isSwipeOpen());
  rt().input.FingerUp(0);
  Step(2);
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::vunto);
}

TEST_F(CharacterScreenTest, BuyingWithEnoughCoinsUnlocksSelectsCelebratesAndSaves) {
  ASSERT_TRUE(Open());
  // The price of dravo is 2500 coins, so 3000 leave 500.
  Profile().amountOfCoins(3000);
  ShowPair(Type::dravo, 0);
  ASSERT_EQ(SelectButton().state, State::Buy);
  std::vector<std::pair<Type, int>> unlocked;
  // Records the calls themselves, so the comparison below catches a second notification as well as
  // a wrong pair.
  Manager().onUnlockCharacter.Add([&unlocked](Type type, int themeId) { unlocked.emplace_back(type, themeId); });
  ASSERT_TRUE(Press("Center/SelectButton"));
  EXPECT_EQ(Profile().amountOfCoins(), 500);
  EXPECT_TRUE(Profile().IsCharacterTypeUnlock(Type::dravo));
  EXPECT_EQ(Profile().currentCharacter(), static_cast<int>(Type::dravo));
  EXPECT_EQ(Profile().UpgradeCharacterAttributeCount(), 3);
  // The profile has nothing left to write right after the press: the purchase is saved at once,
  // without waiting for another frame.
  EXPECT_FALSE(Profile().dirty());
  EXPECT_EQ(unlocked, (std::vector<std::pair<Type, int>>{{Type::dravo, 0}}));
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("CelebrationPopup"));
  // The button now says the bought character is the one selected.
  EXPECT_EQ(SelectButton().state, State::Select);
  EXPECT_TRUE(SelectButton().isSelected);
  EXPECT_FALSE(Shows("Attributes/Mask"));
}

TEST_F(CharacterScreenTest, BuyingWithTooFewCoinsOpensTheShortageOfferAndLeavesTheButton) {
  ASSERT_TRUE(Open());
  Profile().amountOfCoins(100);
  ShowPair(Type::dravo, 0);
  // The mask covers the attributes while the character is not owned; the purchase in the test
  // before takes it away.
  EXPECT_TRUE(Shows("Attributes/Mask"));
  ASSERT_TRUE(Press("Center/SelectButton"));
  // A refused purchase must leave the profile as it was: no coins taken, nothing unlocked, and the
  // selection unchanged.
  EXPECT_EQ(Profile().amountOfCoins(), 100);
  EXPECT_FALSE(Profile().IsCharacterTypeUnlock(Type::dravo));
  EXPECT_EQ(Profile().currentCharacter(), static_cast<int>(Type::vunto));
  EXPECT_EQ(screens->GetCurrentPopupName(), "NotEnoughPopup");
  EXPECT_EQ(SelectButton().state, State::Buy);
  EXPECT_EQ(Text("Center/SelectButton/Buy/Amount"), "2500");
}

TEST_F(CharacterScreenTest, SelectingMakesThePairThePlayersAndPressingAgainDoesNothing) {
  // Pays the full price of 30 fragments in advance, so kemor is owned when the screen opens but
  // not selected.
  Profile().CollectCharacterPrice(Type::kemor, 30);
  ASSERT_TRUE(Open());
  int selections = 0;
  Manager().onSelectCharacter.Add([&selections] { ++selections; });
  ShowPair(Type::kemor, 0);
  ASSERT_EQ(SelectButton().state, State::Select);
  // The Select state stands for both an owned pair and the chosen one; isSelected and the two
  // labels below tell them apart.
  EXPECT_FALSE(SelectButton().isSelected);
  ASSERT_TRUE(Press("Center/SelectButton"));
  EXPECT_EQ(Profile().currentCharacter(), static_cast<int>(Type::kemor));
  EXPECT_EQ(Profile().currentThemeIndex(), 0);
  EXPECT_TRUE(SelectButton().isSelected);
  EXPECT_TRUE(Shows("Center/SelectButton/Select/Selected"));
  EXPECT_FALSE(Shows("Center/SelectButton/Select/Select"));
  ASSERT_TRUE(Press("Center/SelectButton"));
  // Both presses reached the button, yet the event was raised once: pressing the pair already
  // selected is ignored.
  EXPECT_EQ(selections, 1);
  // The shown pair is kept when the screen is left and entered again.
  screens->PushScreen("FrontUI");
  Step();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Manager().CurrentShowCharacterType(), Type::kemor);
}

TEST_F(CharacterScreenTest, TheVideoButtonWithoutAVideoShowsTheNetworkBanner) {
  ASSERT_TRUE(Open());
  ShowPair(Characters::characterOrder[1], 0);
  ASSERT_EQ(SelectButton().state, State::FreeView);
  EXPECT_EQ(Text("Center/SelectButton/FreeView/Count"), "0/6");
  // A precondition: with a video ready, the press would take another path than the one tested
  // here.
  ASSERT_FALSE(QueltSdk::Instance().HasRewardAd());
  ASSERT_TRUE(Press("Center/SelectButton"));
  // The failed try must not count as a view or change what the button offers.
  EXPECT_EQ(SelectButton().state, State::FreeView);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

// The game pays each finished character video; the screen shows the count, and the sixth unlocks.
TEST_F(CharacterScreenTest, SixFinishedVideosUnlockTheSecondCharacterAndTheButtonFollows) {
  const Type second = Characters::characterOrder[1];
  ASSERT_TRUE(Open());
  ShowPair(second, 0);
  // Raises the SDK's finished event directly, so no video has to be loaded or shown. The twelve
  // frames give the game time to pay the view and the screen time to show the new count.
  auto finishVideo = [this] {
    QueltSdkListener::OnAdEvent().Raise(QueltSdk::AdEventType::RewardAdShowFinished,
                                        static_cast<int>(RewardAdId::CharacterVideo), "");
    Step(12);
  };
  // Five views take the label from "1/6" to "5/6" and must leave the character locked; the sixth
  // is made apart because it unlocks.
  for (int views = 1; views <= 5; ++views) {
    finishVideo();
    EXPECT_EQ(Text("Center/SelectButton/FreeView/Count"), std::to_string(views) + "/6");
  }
  EXPECT_FALSE(Profile().IsCharacterTypeUnlock(second));
  finishVideo();
  EXPECT_TRUE(Profile().IsCharacterTypeUnlock(second));
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("CelebrationPopup"));
  // Once the celebration is closed, the button offers the character for play, not another video.
  screens->ClosePopup("CelebrationPopup");
  Step();
  EXPECT_EQ(SelectButton().state, State::Select);
  // Unlocking by videos does not select the character, whereas buying with coins does: the player
  // still has to press the button.
  EXPECT_FALSE(SelectButton().isSelected);
  EXPECT_FALSE(Shows("Attributes/Mask"));
}

TEST_F(CharacterScreenTest, TheAdStatePushesTheSpecialPackPopup) {
  // The unlock type is changed in the table before the screen opens, because bexa is otherwise
  // sold for diamonds and would not reach the Ad state.
  Characters::characterData[Type::bexa].unlockType = Unlock::ad;
  ASSERT_TRUE(Open());
  ShowPair(Type::bexa, 0);
  ASSERT_EQ(SelectButton().state, State::Ad);
  ASSERT_TRUE(Press("Center/SelectButton"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "SpecialPackPopup");
  screens->ClosePopup("SpecialPackPopup");
  // An empty queue after one close shows that the press queued a single popup.
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST(CharacterSkill, TheSkillLineNamesTheRevivesAndIsEmptyBeyondFour) {
  struct Case {
    Characters::CharacterAbility ability;
    int revives;
    const char* text;
  };
  using A = Characters::CharacterAbility;
  // The counts 1 to 4 have words of their own. For 0 or 5 the word is empty and the text around it
  // stays, which leaves two spaces in "Revive  free". Without an ability the whole line is empty,
  // whatever the count.
  for (const Case& c : {Case{A::AutoRevive, 1, "Revive once free"}, Case{A::AutoRevive, 2, "Revive twice free"},
                        Case{A::AutoRevive, 3, "Revive thrice free"}, Case{A::AutoRevive, 4, "Revive quartic free"},
                        Case{A::AutoRevive, 5, "Revive  free"}, Case{A::AutoRevive, 0, "Revive  free"},
                        Case{A::None, 2, ""}}) {
    Characters::Model model;
    model.ability = c.ability;
    model.reviveCount = c.revives;
    EXPECT_EQ(CharacterScreen::SkillText(model), c.text) << c.revives;
  }
}

// Quembar revives once, vunto has no skill. Showing vunto second checks that the line is hidden
// again and does not linger from the character before.
TEST_F(CharacterScreenTest, TheSkillLineShowsOnlyForACharacterWithASkill) {
  ASSERT_TRUE(Open());
  ShowPair(Type::quembar, 0);
  EXPECT_TRUE(Shows("Skill"));
  EXPECT_EQ(Text("Skill/Describe"), "Revive once free");
  ShowPair(Type::vunto, 0);
  EXPECT_FALSE(Shows("Skill"));
}

TEST_F(CharacterScreenTest, TableTextsWithBadPlaceholdersAreShownAsWritten) {
  // The outfit list leaves out the base look, so index 0 here is the outfit shown as id 1 below.
  CharacterThemes::characterCustomThemes[Type::dravo][0].unlockDescription = "Collect {0 of {7} fragments}";
  // The texts hold an unclosed brace, an index with an unknown format and a lone brace at the end.
  // Each must come through unchanged and without a logged error, so a mistake in the table cannot
  // break the screen.
  Characters::characterData[Type::dravo].attributes[1].decription = "Longer {1:Q} double {";
  ASSERT_TRUE(Open());
  ShowPair(Type::dravo, 1);
  EXPECT_EQ(Text("Center/SelectButton/Locked/Describe"), "Collect {0 of {7} fragments}");
  EXPECT_EQ(Text("Attributes/Cell1/Describe"), "Longer {1:Q} double {");
  EXPECT_EQ(Errors(), 0) << FirstError();
}

}  // namespace
}  // namespace testsupport
