// Rank screen tests: the week's board pulled from a loopback service: rows under their medal
// headers, the own row (also beyond the first hundred), the medal tab, the 120 s spacing of
// pulls, a week without data, refusals, unreadable replies, offline, a service that never
// answers, and a cancelled wait whose reply comes later.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "support/LoopbackServer.h"
#include "ui/rank/RankFixture.h"
#include "ui/rank/MyMedalView.h"

namespace ranktest {
namespace {

using Result = RankScreen::PullListResult;

// The runners' scores here fall by 100 a place: Runner1 has 10000, Runner3 9800, Runner10 9100. An
// own score of 9950 lands between the first two runners, so from rank 3 on, each shown runner
// stands one rank below its number: Runner3 is fourth, Runner10 eleventh and Runner19 twentieth.
TEST_F(RankTest, TheWeeksBoardShowsTheOwnRowAndTwentyRowsUnderTheirMedalHeaders) {
  AddBoard(25);
  SetOwnScore(9950);  // second place
  RankScreen* rank = Open();
  ASSERT_NE(rank, nullptr);
  EXPECT_TRUE(LoadingShows());
  ASSERT_TRUE(Settle());

  EXPECT_EQ(rank->result(), Result::Success);
  EXPECT_TRUE(BannerSaid("Get Successed."));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(screens->GetTopScreenName(), "RankScreen");

  const std::vector<std::string> board = Board();
  // Twenty rows and three headers make 23 entries. GOLD at index 0 covers ranks 1 to 3, SILVER at
  // 4 covers ranks 4 to 10, and BRONZE at 12 covers ranks 11 to 20, so a rank's index is the rank
  // itself, plus one past SILVER, plus two past BRONZE.
  ASSERT_EQ(board.size(), 23u);
  EXPECT_EQ(board[0], "GOLD");
  EXPECT_EQ(board[1], "1 Runner1 10000");
  const std::string me = GameDataInfo::Instance().TopRunData().playerName;
  EXPECT_EQ(board[2], "2 " + me + " 9950") << "the own row is ranked among the others";
  EXPECT_EQ(board[4], "SILVER");
  EXPECT_EQ(board[5], "4 Runner3 9800");
  EXPECT_EQ(board[12], "BRONZE");
  EXPECT_EQ(board[13], "11 Runner10 9100");
  EXPECT_EQ(board[22], "20 Runner19 8200");

  // The medal icons are checked on both sides of each boundary, 3 against 4 and 10 against 11,
  // because a limit that is off by one would show there first.
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row01/Medal"), "icon_gold");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row03/Medal"), "icon_gold");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row04/Medal"), "icon_silver");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row10/Medal"), "icon_silver");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row11/Medal"), "icon_bronze");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row01/Flag"), "FR@2x");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row03/Flag"), "DE@2x");

  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Rank"), "2");
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Score"), "9950");
  EXPECT_EQ(Text("HighScore/Title"), "HIGH SCORE");
  ASSERT_NE(Part("HighScore/TimeLeft"), nullptr);
  EXPECT_TRUE(Part("HighScore/TimeLeft")->activeSelf());
  // Wednesday noon of a Monday-based week: four and a half days left, less the moments since.
  EXPECT_THAT(Text("HighScore/TimeLeft/Time"), ::testing::MatchesRegex("10[78]:[0-5][0-9]:[0-5][0-9]  LEFT"));

  GameDataInfo& profile = GameDataInfo::Instance();
  // The stored list holds the own row at index 0 and then the twenty board rows, hence 21. Item 0
  // therefore carries rank 2 here, not rank 1.
  EXPECT_EQ(profile.PendingTopRun().GetCount(), 21);
  EXPECT_EQ(profile.PendingTopRun().GetItem(0).rank, 2);
  EXPECT_FALSE(profile.TopRunHasUp());
  EXPECT_EQ(profile.weeklyHighestScore(), 9950) << "the service's score raises the weekly best";
  EXPECT_EQ(FirstError(), "") << "the screen, its popup and its rows are made as written";
}

// At sixty frames a second, 70 frames take more than a whole second, so the seconds in the text
// must have moved at least once. The second check ties the label to the date manager's current
// remainder, which a label that merely changed would not meet.
TEST_F(RankTest, TheTimeLeftCountsDownEverySecondWhileTheBoardShows) {
  AddBoard(3);
  OpenAndSettle();
  const std::string before = Text("HighScore/TimeLeft/Time");
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_NE(Text("HighScore/TimeLeft/Time"), before);
  EXPECT_EQ(Text("HighScore/TimeLeft/Time"), DateManager::TopRunRemainTimeToString());
}

// The own row keeps its real score when its rank is replaced by "100+", and a list of 120 still
// fills the board with twenty rows and three headers.
TEST_F(RankTest, AnOwnRowBeyondTheFirstHundredShowsOneHundredPlus) {
  AddBoard(120);
  SetOwnScore(5);
  OpenAndSettle();
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Rank"), "100+");
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Score"), "5");
  EXPECT_EQ(Board().size(), 23u);
}

// Rows are reused between lists, so a shorter list has to hide what the longer one left behind.
// Ranks 1 to 4 reach the gold and silver headers but not bronze, which makes six entries.
TEST_F(RankTest, AShortListShowsTheHeadersItReachesAndPutsAwayTheRowsOfALongerOne) {
  AddBoard(20);
  OpenAndSettle();
  ASSERT_EQ(Board().size(), 23u);

  // Four board rows: gold and silver only, and the rows 5 to 20 of the earlier list are gone.
  service.server().Reply("/PullList",
                         R"([{"r":-1,"s":0,"i":"{\"nick\":\"Me\",\"c\":\"GB\"}"},)"
                         R"({"r":1,"s":40,"i":"{\"nick\":\"A\",\"c\":\"US\"}"},)"
                         R"({"r":2,"s":30,"i":"{\"nick\":\"B\",\"c\":\"US\"}"},)"
                         R"({"r":3,"s":20,"i":"{\"nick\":\"C\",\"c\":\"US\"}"},)"
                         R"({"r":4,"s":10,"i":"{\"nick\":\"D\",\"c\":\"US\"}"}])");
  // A successful pull blocks the next one for 120 s. The loop makes 363 calls of 20 frames each,
  // 7260 frames or 121 s at sixty a second; without it the stored twenty rows would show and the
  // new reply would never be asked for.
  screens->_SwitchScreen("FrontUI");
  for (int i = 0; i < 121 * 60; i += 20) Frame(20 * kFrame);
  Open();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Board(), (std::vector<std::string>{"GOLD", "1 A 40", "2 B 30", "3 C 20", "SILVER", "4 D 10"}));
  // The first element of the reply is the own row. Its rank of -1 means no place on the list and
  // shows as "100+", while its flag still comes from the country in the reply.
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Rank"), "100+");
  EXPECT_EQ(SpriteName("HighScore/MyRankParent/MyRank/Flag"), "GB@2x");
}

// The reply carries the own row and thirty others. Row r scores 1000 - r, so the last one shown is
// rank 20 with 980. The list is cut before it is stored as well: 21 entries are kept, not 31.
TEST_F(RankTest, ALongerListThanTheBoardShowsItsFirstTwentyRows) {
  std::string reply = R"([{"r":30,"s":1})";
  for (int r = 1; r <= 30; ++r)
    reply += R"(,{"r":)" + std::to_string(r) + R"(,"s":)" + std::to_string(1000 - r) + R"(,"i":"{\"nick\":\"P)" +
             std::to_string(r) + R"(\"}"})";
  reply += "]";
  service.server().Reply("/PullList", reply);
  RankScreen* rank = OpenAndSettle();
  EXPECT_EQ(rank->result(), Result::Success);
  const std::vector<std::string> board = Board();
  ASSERT_EQ(board.size(), 23u);
  EXPECT_EQ(board.back(), "20 P20 980");
  EXPECT_EQ(GameDataInfo::Instance().PendingTopRun().GetCount(), 21);
}

// Both sides of the spacing are covered: after about a second the stored list shows with no
// loading popup and no request, and after a further 121 s a second request goes out. Five rows
// under two headers give the seven entries.
TEST_F(RankTest, ShowingTheScreenAgainWithinTwoMinutesOfASuccessSendsNoSecondPull) {
  AddBoard(5);
  OpenAndSettle();
  ASSERT_EQ(PullsSent(), 1);
  screens->_SwitchScreen("FrontUI");
  for (int i = 0; i < 60; ++i) Frame();
  Open();
  EXPECT_FALSE(LoadingShows());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PullsSent(), 1);
  EXPECT_EQ(Board().size(), 7u) << "the stored list shows";

  screens->_SwitchScreen("FrontUI");
  for (int i = 0; i < 121 * 60; i += 20) Frame(20 * kFrame);
  Open();
  EXPECT_TRUE(LoadingShows());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PullsSent(), 2);
}

// No board is added, so the service answers that the week has no data. The own row falls back to
// dashes, but its flag still shows the country held in the local profile.
TEST_F(RankTest, AWeekWithoutDataTellsTheServicesWordAndShowsOnlyTheEmptyOwnRow) {
  RankScreen* rank = OpenAndSettle();
  EXPECT_EQ(rank->result(), Result::NoData);
  EXPECT_TRUE(BannerSaid("no data"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_TRUE(Board().empty());
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Rank"), "--");
  EXPECT_EQ(Text("HighScore/MyRankParent/MyRank/Score"), "-----");
  EXPECT_EQ(SpriteName("HighScore/MyRankParent/MyRank/Flag"),
            GameDataInfo::Instance().TopRunData().Country() + "@2x");
  EXPECT_EQ(Text("HighScore/TimeLeft/Time"), "--:--:-- LEFT");
  // Not a success: the next show pulls again.
  screens->_SwitchScreen("FrontUI");
  // No time is let pass here. The loading popup proves that a pull without data does not start the
  // 120 s spacing, which counts from a success.
  Open();
  EXPECT_TRUE(LoadingShows());
}

// One scripted reply with the outcome it must lead to. The name goes into the failure trace, and
// the banner is the exact text the player is told.
struct ReplyCase {
  const char* name;
  testsupport::ScriptedReply reply;
  Result result;
  const char* banner;
};

TEST_F(RankTest, RefusalsAndUnreadableRepliesLeaveTheStoredBoardAndSayWhy) {
  // A message from the service is shown as it came; without one the screen uses its own text for
  // the result. Status 1 means no data, and the statuses 0 and 2 are server errors. A body that
  // cannot be used is a data error, but an empty body or an HTTP 500 counts as a net error, even
  // when the 500 carries text.
  const ReplyCase cases[] = {
      {"service error", {200, R"({"status":2,"msg":"unknown device"})"}, Result::ServerError, "unknown device"},
      {"no data without a message", {200, R"({"status":1})"}, Result::NoData, "No Data."},
      {"error without a message", {200, R"({"status":0})"}, Result::ServerError, "Server Error."},
      {"status in a broken object", {200, R"({"status":)"}, Result::DataError, "Data Error."},
      {"not a list", {200, R"({"rows":3})"}, Result::DataError, "Data Error."},
      {"empty list", {200, "[]"}, Result::DataError, "Data Error."},
      {"no own row", {200, R"([7,{"r":1,"s":5}])"}, Result::DataError, "Data Error."},
      {"garbage", {200, "<html>oops</html>"}, Result::DataError, "Data Error."},
      {"empty reply", {200, ""}, Result::NetError, "Net Error"},
      {"server failure", {500, "boom"}, Result::NetError, "Net Error"},
  };
  AddBoard(3);
  OpenAndSettle();
  const std::vector<std::string> stored = Board();
  // The stored board must hold something, here GOLD and three rows, or the comparison in each case
  // below would pass on an empty board.
  ASSERT_EQ(stored.size(), 4u);
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    service.server().Reply("/PullList", c.reply);
    screens->_SwitchScreen("FrontUI");
    // The spacing that began with the successful pull must run out, or no request would be sent
    // and the scripted reply would go unread.
    for (int i = 0; i < 121 * 60; i += 20) Frame(20 * kFrame);
    // The flag is raised by hand so that finding it lowered afterwards shows that a failed pull
    // clears it too.
    GameDataInfo::Instance().TopRunHasUp(true);
    RankScreen* rank = Open();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(rank->result(), c.result);
    EXPECT_TRUE(BannerSaid(c.banner));
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(Board(), stored);
    EXPECT_FALSE(GameDataInfo::Instance().TopRunHasUp());
  }
}

// The screen is reopened straight after a success, well inside the 120 s, and still reports the
// missing network, so the stored list does not hide that state. The result is there as soon as
// Open returns, and the single pull counted is the earlier one.
TEST_F(RankTest, OfflineTheScreenShowsTheNoNetworkNoticeAndLeavesTheBoard) {
  AddBoard(3);
  OpenAndSettle();
  screens->_SwitchScreen("FrontUI");
  rt().SetSetting(engine::device_settings::Reachability, "none");
  RankScreen* rank = Open();
  EXPECT_EQ(rank->result(), Result::NetError);
  EXPECT_EQ(screens->GetCurrentPopupName(), "NoNetworkPopup");
  EXPECT_FALSE(LoadingShows());
  EXPECT_TRUE(BannerSaid("Net Error"));
  EXPECT_EQ(Board().size(), 4u);
  EXPECT_EQ(PullsSent(), 1);
}

// The last field of the scripted reply holds the answer back until Release is called. The result
// stays None because neither a reply nor a refusal was ever handled.
TEST_F(RankTest, AServiceThatNeverAnswersClosesTheLoadingPopupAfterAMinuteWithoutABanner) {
  service.server().Reply("/PullList", testsupport::ScriptedReply{200, "[]", "text/plain", true});
  RankScreen* rank = Open();
  ASSERT_TRUE(Pump([&] { return PullsSent() == 1; }));
  const std::vector<std::string> before = Banners();
  // The manager drops the request after 30 s; only the give-up, a minute on, closes the popup.
  int quarters = 0;
  // Four frames of 0.25 s make a second, so the bounds of 236 and 244 quarters stand for 59 and 61
  // s. The cap of 400, or 100 s, ends the loop if the popup never closes.
  for (; quarters < 400 && LoadingShows(); ++quarters) Frame(0.25);
  EXPECT_FALSE(LoadingShows());
  EXPECT_GE(quarters, 4 * 59);
  EXPECT_LE(quarters, 4 * 61);
  EXPECT_EQ(Banners(), before);
  EXPECT_EQ(rank->result(), Result::None);
  EXPECT_EQ(screens->GetTopScreenName(), "RankScreen");
  service.server().Release();
}

// The loading popup is no longer the front one when the minute ends, so closing whatever is in
// front would take away the wrong popup. The wait allows 400 frames of 0.25 s, 100 s in all.
TEST_F(RankTest, TheGiveUpClosesOnlyTheLoadingPopup) {
  service.server().Reply("/PullList", testsupport::ScriptedReply{200, "[]", "text/plain", true});
  Open();
  ASSERT_TRUE(Pump([&] { return PullsSent() == 1; }));
  // Another popup comes in front of the loading popup before the minute is up.
  screens->PushPopup(std::string("Task_Popup"));
  ASSERT_EQ(screens->GetCurrentPopupName(), "Task_Popup");
  ASSERT_TRUE(Pump([&] { return !LoadingShows(); }, 400, 0.25));
  EXPECT_EQ(screens->GetCurrentPopupName(), "Task_Popup");
  service.server().Release();
}

// This wait was not cancelled, so the banner still appears although another popup covers the
// loading one. The own row has rank -1 and is not listed, which leaves one header and one row.
TEST_F(RankTest, AReplyClosesTheLoadingPopupByNameWhateverShowsInFront) {
  AddBoard(2);
  service.server().Reply("/PullList", testsupport::ScriptedReply{
      200, R"([{"r":-1,"s":0},{"r":1,"s":90,"i":"{\"nick\":\"Top\",\"c\":\"US\"}"}])", "text/plain", true});
  RankScreen* rank = Open();
  ASSERT_TRUE(Pump([&] { return PullsSent() == 1; }));
  screens->PushPopup(std::string("Task_Popup"));
  service.server().Release();
  ASSERT_TRUE(Pump([&] { return rank->result() == Result::Success; }));
  EXPECT_FALSE(LoadingShows());
  EXPECT_EQ(screens->GetCurrentPopupName(), "Task_Popup");
  EXPECT_TRUE(BannerSaid("Get Successed."));
  EXPECT_EQ(Board(), (std::vector<std::string>{"GOLD", "1 Top 90"}));
}

class RankCancelTest : public RankTest, public ::testing::WithParamInterface<bool> {};

// The own row comes first in the reply and again at its place in the list, so the board shows "2
// Me 50" from the listed copy. Cancelling ends the wait but not the request: its data is still
// taken.
TEST_P(RankCancelTest, ACancelledWaitsLateReplyFillsTheBoardButShowsNoBannerAndClosesNothing) {
  AddBoard(5);
  // The reply comes only once the wait has been cancelled.
  service.server().Reply("/PullList", testsupport::ScriptedReply{
      200, R"([{"r":2,"s":50,"i":"{\"nick\":\"Me\",\"c\":\"GB\"}"},{"r":1,"s":90,"i":"{\"nick\":\"Top\",\"c\":\"US\"}"},)"
           R"({"r":2,"s":50,"i":"{\"nick\":\"Me\",\"c\":\"GB\"}"}])",
      "text/plain", true});
  RankScreen* rank = Open();
  ASSERT_TRUE(Pump([&] { return PullsSent() == 1; }));
  ASSERT_TRUE(LoadingShows());
  const bool byKey = GetParam();
  // True cancels with the Escape key, which is held over one frame so that the screen's update can
  // see it; false clicks the popup's background button.
  if (byKey) {
    rt().input.PressKey(engine::Key::Escape);
    Frame();
    rt().input.ReleaseKey(engine::Key::Escape);
  } else {
    auto* popup = dynamic_cast<RankLoadingPopup*>(screens->GetScreenFromCache(RankLoadingPopup::kName));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(engine::ui::Ui::System().Click(*popup->bgBtn));
  }
  EXPECT_FALSE(LoadingShows());
  EXPECT_TRUE(rank->cancelShow());
  // Something else shows in front when the reply comes.
  screens->PushPopup(std::string("Task_Popup"));
  // The banners are noted after the cancel and before the reply is let go, so that any new one
  // must come from the late reply.
  const std::vector<std::string> before = Banners();
  service.server().Release();
  ASSERT_TRUE(Pump([&] { return rank->result() == Result::Success; }));
  EXPECT_EQ(Board(), (std::vector<std::string>{"GOLD", "1 Top 90", "2 Me 50"}));
  EXPECT_EQ(Banners(), before);
  EXPECT_EQ(screens->GetCurrentPopupName(), "Task_Popup");
}

INSTANTIATE_TEST_SUITE_P(ByBackgroundOrKey, RankCancelTest, ::testing::Bool());

// A count of zero is a real count and shows as "0", while -1 shows as "--".
TEST_F(RankTest, TheMedalTabShowsTheMedalCounts) {
  TopRunData& record = GameDataInfo::Instance().TopRunData();
  record.hasGoldMedal = 2;
  record.hasSliverMedal = 0;
  record.hasBronzeMedal = -1;
  RankScreen* rank = OpenAndSettle();
  EXPECT_EQ(rank->Type(), RankScreen::RankPopupType::HighScore);
  EXPECT_FALSE(Part("Medal")->activeSelf());
  ASSERT_TRUE(engine::ui::Ui::System().Click(*Part("Tabs/Medal")));
  EXPECT_EQ(rank->Type(), RankScreen::RankPopupType::Medal);
  EXPECT_TRUE(Part("Medal")->activeSelf());
  EXPECT_FALSE(Part("HighScore")->activeSelf());
  EXPECT_EQ(Text("Medal/Gold/Amount"), "2");
  EXPECT_EQ(Text("Medal/Silver/Amount"), "0");
  EXPECT_EQ(Text("Medal/Bronze/Amount"), "--");
  ASSERT_TRUE(engine::ui::Ui::System().Click(*Part("Tabs/Score")));
  EXPECT_EQ(rank->Type(), RankScreen::RankPopupType::HighScore);
  EXPECT_TRUE(Part("HighScore")->activeSelf());
  EXPECT_FALSE(Part("Medal")->activeSelf());

  // Leaving the screen resets the tab to None and clears the score toggle, so a later show does
  // not start from the tab last used.
  screens->_SwitchScreen("FrontUI");
  EXPECT_EQ(rank->Type(), RankScreen::RankPopupType::None);
  EXPECT_FALSE(rank->toggleScore->value());
}

// The name is cut to twelve characters, counting the bracketed colour code as ordinary text: eight
// for "[ff0000]" and four for "AVer". With encoding off, the label prints the code and does not
// colour the text. A country that is no plain code must not end up in a sprite name.
TEST_F(RankTest, RemoteNamesAreShownAsPlainTextAndABadCountryShowsTheUnknownFlag) {
  service.server().Reply(
      "/PullList",
      R"([{"r":-1,"s":0},{"r":1,"s":9,"i":"{\"nick\":\"[ff0000]AVeryLongNameIndeed\",\"c\":\"../x\"}"}])");
  OpenAndSettle();
  const engine::SceneObject* name = Part("HighScore/List/Rows/Row01/Name");
  ASSERT_NE(name, nullptr);
  const engine::ui::Label* label = name->GetComponent<engine::ui::Label>();
  EXPECT_FALSE(label->supportEncoding());
  EXPECT_EQ(label->text(), "[ff0000]AVer");
  EXPECT_EQ(SpriteName("HighScore/List/Rows/Row01/Flag"), "NOTSET@2x");
}

}  // namespace
}  // namespace ranktest
