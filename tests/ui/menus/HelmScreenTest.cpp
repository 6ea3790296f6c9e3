// Menus tests: the board screen of the real game: the carousel built from the board table and
// order (hidden and model-less boards left out), centring, arrows and taps over the built cells,
// spin and scale, buying and selecting boards, the popup cover and the board count label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Ads.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/PropType.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/menus/UIModelController.h"
#include "support/AllocationCounter.h"
#include "ui/framework/SlotsHelp.h"
#include "tests/ui/menus/BoardScreenFixture.h"
#include "ui/menus/UIHelmetUpdateLabel.h"

namespace testsupport {
namespace {

using HelmScreenTest = BoardScreenTest;
using State = HelmetSelectButton::State;

// The order behind these tests is normal, monster, snowhelm, miami, bouncer, rome, so opening on
// snowhelm centres the third cell. Carousel entry k, cell k and overlay index k must be the same
// board, since the tests address boards by position.
TEST_F(HelmScreenTest, TheCarouselHoldsEveryListedBoardInOrderCentredOnTheCurrentOne) {
  GameDataInfo::Instance().currentHelmet(T::snowhelm);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Top(), "HelmScreen");
  EXPECT_EQ(Built(*screen), Helmets::helmOrder);
  ASSERT_EQ(screen->cells().size(), screen->carousel().size());
  for (std::size_t k = 0; k < screen->carousel().size(); ++k) {
    const HelmScreen::HelmState& state = screen->carousel()[k];
    ASSERT_TRUE(state.helmRoot);
    // The root's name is the position padded to three digits and then the table name, so the board
    // at k = 2 has a name that starts with "002".
    EXPECT_EQ(state.helmRoot->name(), engine::Format("{0:000}{1}", static_cast<int>(k), Helmets::TryGetHelm(state.type)->name));
    EXPECT_EQ(state.helmRoot->layer(), HelmScreen::kCarouselLayer);
    EXPECT_EQ(screen->cells()[k]->GetComponent<OverlayIndex>()->index, static_cast<int>(k));
  }
  EXPECT_EQ(screen->currentHelmShown(), T::snowhelm);
  EXPECT_EQ(Centred(*screen), T::snowhelm);
  EXPECT_EQ(screen->nameLabel->text(), Helmets::TryGetHelm(T::snowhelm)->name);
  // gtest evaluates the streamed message only when the check fails, so a passing run does not call
  // back() on a log that may be empty.
  EXPECT_EQ(Errors(), 0) << logs.Entries().back().message;
}

// The cases fit a straight fall from 30 in the middle to 22 at one and a half cells, and no
// further change beyond that. At 0.75 cells half of the difference of 8 is gone: 30 - 8 * 0.75 /
// 1.5 = 26.
TEST_F(HelmScreenTest, ModelsShrinkWithTheirDistanceFromTheMiddle) {
  struct Case {
    float cells, scale;
  };
  const float c = 240;
  for (const Case& k : {Case{0, 30}, Case{0.75f, 26}, Case{1.5f, 22}, Case{3, 22}})
    EXPECT_NEAR(HelmScreen::ScaleFor(-k.cells * c, c, 0, 30, 22), k.scale, 1e-4) << k.cells;
  // The first argument is the scroll offset and the third the cell's index: an offset of -480 with
  // cells 240 wide brings cell 2 to the middle, so it gets the full 30.
  EXPECT_NEAR(HelmScreen::ScaleFor(-2 * c, c, 2, 30, 22), 30, 1e-4);

  GameDataInfo::Instance().currentHelmet(T::monster);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  Step(2);
  const auto scaleOf = [&](int k) { return screen->carousel()[static_cast<std::size_t>(k)].helmRoot->transform().localScale().x; };
  // With monster, index 1, in the middle, cell 0 is one cell away and comes to about 24.67. Cell 3
  // is two cells away, past the limit of 1.5, and stays at 22.
  EXPECT_NEAR(scaleOf(1), 30, 1e-3);
  EXPECT_NEAR(scaleOf(0), HelmScreen::ScaleFor(-240, 240, 0, 30, 22), 1e-3);
  EXPECT_NEAR(scaleOf(3), 22, 1e-3);
}

// The frame counts assume 60 frames a second: 360 frames are 6 s, half of a turn, hence 180
// degrees. Quaternion::Angle gives the size of the difference, so after 720 frames the full circle
// reads as 0 again.
TEST_F(HelmScreenTest, TheMiddleBoardTurnsAFullCircleInTwelveSecondsAndTheOthersRest) {
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  engine::Transform& middle = screen->carousel()[0].helmTransform->transform();
  // The first two checks measure the turn since this moment, while the later ones compare with the
  // model's own defaultRotation.
  const engine::Quaternion start = middle.localRotation();
  Step(6 * 60);
  EXPECT_NEAR(engine::Quaternion::Angle(start, middle.localRotation()), 180, 0.5);
  Step(6 * 60);
  EXPECT_NEAR(engine::Quaternion::Angle(start, middle.localRotation()), 0, 1);
  // Turned a quarter, then moved off the middle: it eases back to rest.
  Step(3 * 60);
  const HelmScreen::HelmState& first = screen->carousel()[0];
  // By now 900 frames have passed, one and a quarter turns, so the board stands about 90 degrees
  // off its rest. Without this check the last comparison could pass on a board that had not turned
  // at all.
  ASSERT_GT(engine::Quaternion::Angle(middle.localRotation(), first.defaultRotation), 45);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  Step(10 * 60);
  EXPECT_NEAR(engine::Quaternion::Angle(middle.localRotation(), first.defaultRotation), 0, 0.5);
}

TEST_F(HelmScreenTest, ArrowsStepThroughTheBuiltCellsAndPassOverAHiddenBoard) {
  // The table is changed before the screen opens, because the cells are built from it at that
  // point. The profile does not own miami, so the hidden type keeps it out of the carousel.
  Helmets::helmData[T::miami].unlockType = Helmets::UnlockType::hiddenUntillUnlocked;
  GameDataInfo::Instance().currentHelmet(T::snowhelm);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Built(*screen), (std::vector<T>{T::normal, T::monster, T::snowhelm, T::bouncer, T::rome}));
  struct Step {
    const char* arrow;
    T shown;
  };
  // From snowhelm the first step right lands on bouncer, over the missing miami, and the third
  // wraps from rome, the last cell, to normal. The three steps left go back the same way, so the
  // wrap is covered in both directions.
  for (const Step& s : {Step{"RightArrow", T::bouncer}, Step{"RightArrow", T::rome}, Step{"RightArrow", T::normal},
                        Step{"LeftArrow", T::rome}, Step{"LeftArrow", T::bouncer}, Step{"LeftArrow", T::snowhelm}}) {
    ASSERT_TRUE(Press("HelmScreen", s.arrow));
    // The shown board and the scroll position must both be right straight after the press, before
    // a frame runs. The repeat one frame later shows that the per-frame update agrees and does not
    // fall back to the former board.
    EXPECT_EQ(screen->currentHelmShown(), s.shown) << s.arrow;
    EXPECT_EQ(Centred(*screen), s.shown) << s.arrow;
    // The local struct named Step hides the fixture's method, so a bare Step() would build an
    // empty struct here and advance no frame.
    this->Step();
    EXPECT_EQ(screen->currentHelmShown(), s.shown) << "the frame after " << s.arrow;
    EXPECT_EQ(screen->nameLabel->text(), Helmets::TryGetHelm(s.shown)->name);
  }
  // One dot per built cell.
  int dots = 0;
  // Slots can be null or switched off, so the active ones are counted: six boards less the hidden
  // one leave five.
  for (const auto& slot : screen->slotsHelp->slots) dots += slot && slot->object().activeSelf() ? 1 : 0;
  EXPECT_EQ(dots, 5);
  EXPECT_EQ(Errors(), 0);
}

// A board whose model cannot be found is logged and left out instead of getting an empty cell, and
// the boards after it move up by one. Snowhelm, third in the table, becomes index 1 and its root
// is named from "001"; keeping the table's positions would make cell and index disagree.
TEST_F(HelmScreenTest, ABoardWithoutAModelHasNoCellAndTheCellsAreNumberedWithoutIt) {
  Helmets::helmData[T::monster].helmModelName = "helm_nowhere";
  GameDataInfo::Instance().currentHelmet(T::monster);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(logs.Contains("Helm: 'helm_nowhere' not found."));
  EXPECT_EQ(Built(*screen), (std::vector<T>{T::normal, T::snowhelm, T::miami, T::bouncer, T::rome}));
  for (std::size_t k = 0; k < screen->cells().size(); ++k)
    EXPECT_EQ(screen->cells()[k]->GetComponent<OverlayIndex>()->index, static_cast<int>(k));
  // Null is the answer for a board that has no cell, so code that centres on the current board has
  // to cope with finding nothing.
  EXPECT_EQ(screen->ElementToCenterOn(screen->cells(), T::monster), nullptr);
  // The current board has no cell: the carousel shows the first built board, not an empty middle.
  EXPECT_EQ(screen->currentHelmShown(), T::normal);
  EXPECT_EQ(Centred(*screen), T::normal);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  EXPECT_EQ(Centred(*screen), T::snowhelm);
  EXPECT_EQ(screen->carousel()[1].helmRoot->name(), "001" + Helmets::TryGetHelm(T::snowhelm)->name);
}

// The zero-cell edge case: wrapping an arrow step by the cell count, or looking up the cell
// nearest to a tap, has nothing to work with here and must end without a change.
TEST_F(HelmScreenTest, ACarouselWithoutCellsCentresNothingAndItsArrowsDoNothing) {
  for (auto& [type, helm] : Helmets::helmData) helm.helmModelName = "helm_nowhere";
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->carousel().empty());
  EXPECT_TRUE(screen->cells().empty());
  EXPECT_EQ(Centred(*screen), T::notset);
  // Which board is reported without cells is left open. It is read once and must come through both
  // arrows, a tap and 30 frames unchanged.
  const T shown = screen->currentHelmShown();
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  ASSERT_TRUE(Press("HelmScreen", "LeftArrow"));
  screen->ScrollClicked({10, 10});
  Step(30);
  EXPECT_EQ(screen->currentHelmShown(), shown);
  EXPECT_EQ(Top(), "HelmScreen");
}

TEST_F(HelmScreenTest, BuyingABoardTakesItsPriceUnlocksItAndAsksForItsCelebration) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int price = Helmets::TryGetHelm(T::snowhelm)->price;
  // Exactly the price, so the purchase has to succeed at its boundary and leave 0. From normal,
  // two steps right pass monster and reach snowhelm.
  profile.amountOfCoins(price);
  profile.currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  ASSERT_EQ(screen->currentHelmShown(), T::snowhelm);
  HelmetSelectButton& button = *screen->selectBtn;
  EXPECT_EQ(button.activeState(), State::buy);
  // One price icon shows at a time: the coin for snowhelm, the key for bouncer in a later test.
  EXPECT_TRUE(button.buycoinSprite->activeSelf());
  EXPECT_FALSE(button.buykeySprite->activeSelf());
  EXPECT_EQ(button.buypriceLbl->text(), std::to_string(price));
  EXPECT_EQ(button.fillSprite->spriteName(), "Pevra_btn_gman_03");

  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(profile.amountOfCoins(), 0);
  // Find returns a pointer that is null for a board without an entry, so owning a board takes both
  // an entry and a true value. The tests of locked boards accept either a missing entry or false.
  const bool* owned = profile.helmetUnlockStatus().Find(T::snowhelm);
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(*owned);
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("CelebrationPopup"));
  EXPECT_EQ(button.activeState(), State::select);
  // Buying unlocks snowhelm but leaves normal as the current board. A selectInt of 1 stands for an
  // owned board that is not current, 0 for the current one.
  EXPECT_EQ(button.selectInt(), 1);
}

TEST_F(HelmScreenTest, TooFewCoinsOpenTheShortageOfferAndLeaveTheBoardLocked) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int price = Helmets::TryGetHelm(T::snowhelm)->price;
  profile.amountOfCoins(price - 1);
  // The profile does not own this board; making it current just opens the carousel on it without
  // arrow presses.
  profile.currentHelmet(T::snowhelm);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(profile.amountOfCoins(), price - 1);
  const bool* owned = profile.helmetUnlockStatus().Find(T::snowhelm);
  EXPECT_FALSE(owned && *owned);
  EXPECT_EQ(screens->GetCurrentPopupName(), "NotEnoughPopup");
  EXPECT_EQ(screen->selectBtn->activeState(), State::buy);
  // The purchase is closed: a second press tries again.
  screens->ClosePopup("NotEnoughPopup");
  // An attempt that failed but left the purchase marked as running would swallow the next press,
  // and the balance would stay at the price instead of dropping to 0.
  profile.amountOfCoins(price);
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(profile.amountOfCoins(), 0);
}

TEST_F(HelmScreenTest, BoardsBoughtWithKeysShowTheKeyAndTheSecondBoardOffersTheVideo) {
  GameDataInfo::Instance().currentHelmet(T::bouncer);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  HelmetSelectButton& button = *screen->selectBtn;
  EXPECT_EQ(button.activeState(), State::buy);
  EXPECT_FALSE(button.buycoinSprite->activeSelf());
  EXPECT_TRUE(button.buykeySprite->activeSelf());
  // Bouncer is fifth in the order, so three steps left pass miami and snowhelm and end on monster,
  // the second board, whose button shows freeView instead of a price.
  ASSERT_TRUE(Press("HelmScreen", "LeftArrow"));
  ASSERT_TRUE(Press("HelmScreen", "LeftArrow"));
  ASSERT_TRUE(Press("HelmScreen", "LeftArrow"));
  ASSERT_EQ(screen->currentHelmShown(), Helmets::helmOrder[1]);
  EXPECT_EQ(button.activeState(), State::freeView);
  EXPECT_TRUE(button.free->activeSelf());
  EXPECT_FALSE(button.buy->activeSelf());
  // The fill sprite follows the button's state: buying uses the one ending in 03, the free video
  // and the current board the one ending in 02.
  EXPECT_EQ(button.fillSprite->spriteName(), "Pevra_btn_gman_02");
}

TEST_F(HelmScreenTest, SelectingAnOwnedBoardMakesItCurrentAndTheCurrentOneCannotBePressed) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.UnlockHelmet(T::miami);
  profile.currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  HelmetSelectButton& button = *screen->selectBtn;
  EXPECT_EQ(button.activeState(), State::select);
  // The state alone does not tell the current board from another owned one, as both are select;
  // selectInt does, and the two labels follow it. On 0 the touch area is disabled as well.
  EXPECT_EQ(button.selectInt(), 0);
  EXPECT_TRUE(button.selectedLabel->activeSelf());
  EXPECT_FALSE(button.selectLabel->activeSelf());
  EXPECT_FALSE(button.object().GetComponent<engine::ui::TouchArea>()->enabled());

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  ASSERT_EQ(screen->currentHelmShown(), T::miami);
  EXPECT_EQ(button.selectInt(), 1);
  EXPECT_TRUE(button.selectLabel->activeSelf());
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  // The profile and the button both change within the press, with no frame stepped in between.
  EXPECT_EQ(profile.currentHelmet(), T::miami);
  EXPECT_EQ(button.selectInt(), 0);
  EXPECT_EQ(button.fillSprite->spriteName(), "Pevra_btn_gman_02");
}

TEST_F(HelmScreenTest, ATapBringsASideBoardToTheMiddleAndASecondTapSelectsItWhenOwned) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.UnlockHelmet(T::snowhelm);
  profile.currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  // The locked board one cell along: the tap centres it, the second tap does nothing.
  screen->ScrollClicked(TapOver(*screen, 1));
  // The frames run until the spring reports the cell it came to rest on, with a limit of 300, or 5
  // s. The second tap has to wait for this, because a tap on a board still off the middle asks for
  // centring, not for selection.
  ASSERT_TRUE(StepUntil([&] { return screen->centerer()->springFinishedOn() != nullptr; }, 300));
  EXPECT_EQ(screen->currentHelmShown(), T::monster);
  screen->ScrollClicked(TapOver(*screen, 1));
  EXPECT_EQ(profile.currentHelmet(), T::normal);
  // The owned board one further: the first tap centres it, the second selects it.
  screen->ScrollClicked(TapOver(*screen, 2));
  // Read before a frame runs: the tap that starts the scroll must not select the board, although
  // it is already owned.
  EXPECT_EQ(profile.currentHelmet(), T::normal);
  ASSERT_TRUE(StepUntil([&] { return screen->centerer()->springFinishedOn() != nullptr; }, 300));
  EXPECT_EQ(screen->currentHelmShown(), T::snowhelm);
  screen->ScrollClicked(TapOver(*screen, 2));
  EXPECT_EQ(profile.currentHelmet(), T::snowhelm);
  EXPECT_EQ(screen->selectBtn->selectInt(), 0);
}

TEST_F(HelmScreenTest, APopupOverTheScreenHidesTheBoardsUntilItCloses) {
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  screens->QueuePopup("HelmetPopup");
  // The anchor is required to have followed the popup by the next frame, so one frame is stepped
  // after the queueing and one after the closing.
  Step();
  EXPECT_FALSE(screen->scrollAnchor->activeSelf());
  screens->ClosePopup("HelmetPopup");
  Step();
  EXPECT_TRUE(screen->scrollAnchor->activeSelf());
}

TEST_F(HelmScreenTest, TableTextsWithBracesAreShownAsWritten) {
  // The text holds two placeholders and a lone opening brace. Used as a format pattern it would be
  // altered or rejected; passed as an argument, it comes through unread.
  const std::string odd = "Mega {0} {1:X} {";
  Helmets::helmData[T::normal].name = odd;
  GameDataInfo::Instance().currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->nameLabel->text(), odd);
  EXPECT_EQ(screen->carousel()[0].helmRoot->name(), "000" + odd);
}

TEST_F(HelmScreenTest, TheBoardCountShowsADropAtOnceAndCountsARiseUpOneBoardAtATime) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.SetUpgradeAmount(PropType::helmet, 4);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  auto* count = screen->object().FindChild("BoardCount")->GetComponent<UIHelmetUpdateLabel>();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->amountLabel->text(), "4");
  profile.UseUpgrade(PropType::helmet);
  EXPECT_EQ(count->amountLabel->text(), "3");
  EXPECT_FALSE(count->countUpRunning());

  // From 3 the count has to reach 6. The first added board shows at once as 4 with the flash on,
  // and the other two follow one by one.
  profile.IncreaseUpgradeAmount(PropType::helmet, 3);
  EXPECT_EQ(count->amountLabel->text(), "4");
  EXPECT_TRUE(count->blinkSprite->object().activeSelf());
  // Each board: a flash of 0.25 s and a pause of 0.1 s.
  Step(22);
  // A flash and a pause make 0.35 s, or 21 frames. The 22 frames above leave one to spare for 5,
  // and 21 more make 43, just past the 42 at which 6 is due.
  EXPECT_EQ(count->amountLabel->text(), "5");
  Step(21);
  EXPECT_EQ(count->amountLabel->text(), "6");
  // The label reaches 6 before the count-up ends, as the last board still has its flash and pause
  // to run.
  ASSERT_TRUE(StepUntil([&] { return !count->countUpRunning(); }, 120));
  EXPECT_EQ(count->amountLabel->text(), "6");
  EXPECT_FALSE(count->blinkSprite->object().activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(HelmScreenTest, TheSecondBoardsVideoUnlocksItAndAsksForItsCelebration) {
  // This fake has a video ready but does not play it, so the test sends the start, finished and
  // closed events itself, in the order of a video watched to its end.
  engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = true});
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  const T second = Helmets::helmOrder[1];
  ASSERT_EQ(screen->currentHelmShown(), second);
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, static_cast<int>(RewardAdId::FreeHelmet));
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowStart);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdClosed);
  Step(12);
  const bool* owned = profile.helmetUnlockStatus().Find(second);
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(*owned);
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("CelebrationPopup"));
  // Once the celebration has gone, the board offers its selection.
  while (!screens->IsPopupQueueEmpty()) screens->ClosePopup(nullptr);
  // The loop above has emptied the popup queue; this frame lets the screen uncover the boards
  // before scrollAnchor is read.
  Step();
  EXPECT_EQ(screen->selectBtn->activeState(), State::select);
  EXPECT_TRUE(screen->scrollAnchor->activeSelf());
}

TEST_F(HelmScreenTest, WithoutAReadyVideoTheSecondBoardStaysLocked) {
  engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = false});
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  // The id is compared with its value before the press, not with a fixed number, because the SDK
  // object is shared and may hold the id of an earlier request.
  const int before = QueltSdk::Instance().RewardCurID;
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, before);
  Step(12);
  const bool* owned = GameDataInfo::Instance().helmetUnlockStatus().Find(Helmets::helmOrder[1]);
  EXPECT_FALSE(owned && *owned);
  EXPECT_EQ(screen->selectBtn->activeState(), State::freeView);
}

TEST_F(HelmScreenTest, AnAdBoardOpensTheSpecialPack) {
  // With its own type bouncer is bought with keys. The ad type turns the same button into one that
  // opens a popup instead of buying.
  Helmets::helmData[T::bouncer].unlockType = Helmets::UnlockType::ad;
  GameDataInfo::Instance().currentHelmet(T::bouncer);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectBtn->activeState(), State::ad);
  EXPECT_TRUE(screen->selectBtn->ad->activeSelf());
  ASSERT_TRUE(Press("HelmScreen", "SelectButton"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "SpecialPackPopup");
}

TEST_F(HelmScreenTest, TheRunnerStandsOnTheShownBoardAndLeavingTheScreenClearsIt) {
  GameDataInfo::Instance().currentHelmet(T::normal);
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  UIModelController* models = UIModelController::Instance();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->currentHelmetShown(), T::normal);
  EXPECT_NE(models->activeModel(), nullptr);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  EXPECT_EQ(models->currentHelmetShown(), T::snowhelm);
  ASSERT_TRUE(Press("HelmScreen", "Back"));
  Step();
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_EQ(models->activeModel(), nullptr);
  // Shown again, it keeps the board it showed.
  screen = OpenBoards();
  // The arrows browse without selecting, so the profile still has normal as its current board.
  // Snowhelm can therefore not have come from the profile.
  EXPECT_EQ(screen->currentHelmShown(), T::snowhelm);
  EXPECT_EQ(models->currentHelmetShown(), T::snowhelm);
}

TEST_F(HelmScreenTest, SteadyCarouselFramesAllocateNothing) {
  HelmScreen* screen = OpenBoards();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Press("HelmScreen", "RightArrow"));
  // Two seconds for the scroll started by the arrow to settle and for storage that grows on first
  // use to reach its size, before the counting starts.
  Step(120);
  AllocationScope scope;
  Step(120);
  // The middle board keeps turning during the counted frames, so spinning and scaling must work
  // without taking new memory.
  EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
}  // namespace testsupport
