// Platform services tests: the leaderboard's clock: week keys of the service time (the turn of
// the year included), the time left in the week, and the pull and push that wait for the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/RealTimeTracker.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "services/DateManager.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UISliderInController.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The service sends its time as decimal text in Unix seconds, so a test passes Utc(2019, 1, 1) to
// the clock as "1546300800".
std::string SecondsOf(const DateTime& utc) { return std::to_string(utc.ToUnixSeconds()); }

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// A stand-in for the top-run manager that keeps what the clock asked of it.
class DateManagerTest : public testsupport::RuntimeTest {
 protected:
  static constexpr double kQuarter = 0.25;

  struct Sent {
    std::string what;
    int score = 0;
    std::string tag, month, week, day;
    int start = 0, end = 0;
    DateManager::Listener listener;
  };

  void SetUp() override {
    RuntimeTest::SetUp();
    RealTimeTracker::Spawn();
    // Frames of whole quarter seconds keep the float clock exact, so the second texts are too.
    Step(1, kQuarter);
    DateManager::requests.getServerTime = [this](DateManager::Listener listener) {
      sent.push_back({"GetServerTime", 0, "", "", "", "", 0, 0, std::move(listener)});
    };
    DateManager::requests.pushScore = [this](int score, const std::string& month, const std::string& week,
                                             const std::string& day, DateManager::Listener listener) {
      sent.push_back({"PushScore", score, "", month, week, day, 0, 0, std::move(listener)});
    };
    DateManager::requests.pullList = [this](const std::string& tag, int start, int end, const std::string& month,
                                            const std::string& week, const std::string& day,
                                            DateManager::Listener listener) {
      sent.push_back({"PullList", 0, tag, month, week, day, start, end, std::move(listener)});
    };
  }
  void TearDown() override {
    DateManager::requests = {};
    RuntimeTest::TearDown();
  }

  // Real seconds pass in one frame.
  void Wait(double seconds) { rt().Step(seconds); }

  // The service answers the latest time request.
  void AnswerTime(const DateManager::Reply& reply) {
    // The search runs from the newest entry back, so with two time requests open the later one is
    // answered. The earlier one stays reachable through its index in sent.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->what != "GetServerTime") continue;
      // The listener is copied before it is called because a good time reply can send the waiting
      // pull or push, which appends to sent. That may reallocate the vector and destroy the stored
      // function while it is still running.
      DateManager::Listener listener = it->listener;
      listener(reply);
      return;
    }
    ADD_FAILURE() << "no time was asked for";
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const Sent& s : sent) n += s.what == what;
    return n;
  }

  std::vector<Sent> sent;
};

TEST(DateManagerWeekKeyTest, WorkedWeekKeysAcrossTheTurnOfTheYear) {
  struct Row {
    DateTime serviceTime;
    int weekday;  // Sunday 0 .. Saturday 6
    std::string key;
  };
  // A key is the year followed by the week number without padding: "20191" is week 1 of 2019 and
  // "201952" is week 52. Saturday 28 December 2019 still counts to 2019, while the 29th and the
  // 31st are expected under 2020. Sunday 31 December 2017 keeps its own year with week 53. The
  // last row is the final second of week 5, which began on Monday 28 January.
  const std::vector<Row> rows = {
      {Utc(2018, 8, 13), 1, "201833"},      {Utc(2019, 1, 1), 2, "20191"},
      {Utc(2019, 1, 6), 0, "20191"},        {Utc(2019, 1, 7), 1, "20192"},
      {Utc(2019, 12, 28, 10), 6, "201952"}, {Utc(2019, 12, 29, 10), 0, "20201"},
      {Utc(2019, 12, 31), 2, "20201"},      {Utc(2017, 12, 31, 12), 0, "201753"},
      {Utc(2019, 2, 3, 23, 59, 59), 0, "20195"},
  };
  for (const Row& row : rows) {
    const DateTime date = DateManager::TranslateServeTicksToDateTime(row.serviceTime.ToUnixSeconds());
    EXPECT_EQ(date, row.serviceTime);
    EXPECT_EQ(date.DayOfWeek(), row.weekday) << date.ToIsoText();
    EXPECT_EQ(DateManager::CalcWeekRankString(date), row.key) << date.ToIsoText();
    // The static deltaTime holds the seconds from the service time to the next UTC midnight. At
    // 10:00 that is 14 hours, or 50400; at 23:59:59 it is 1; at midnight it is a full 86400 and
    // not 0.
    EXPECT_DOUBLE_EQ(DateManager::deltaTime, (date.Date().AddDays(1) - date).TotalSeconds());
  }
}

// The flag picks the first day of the week, false for Monday and true for Sunday. The same Sunday,
// 6 January 2019, is therefore in week 1 by one count and in week 2 by the other.
TEST(DateManagerWeekKeyTest, WeeksOfTheYearAndTheStartOfTheNextWeek) {
  // 2019 began on a Tuesday: Monday-based, 1 January is in week 1 and Monday 7 January starts week 2.
  EXPECT_EQ(DateManager::CalcWeekOfYear(Utc(2019, 1, 6), false), 1);
  EXPECT_EQ(DateManager::CalcWeekOfYear(Utc(2019, 1, 7), false), 2);
  // Sunday-based, Sunday 6 January starts week 2.
  EXPECT_EQ(DateManager::CalcWeekOfYear(Utc(2019, 1, 5), true), 1);
  EXPECT_EQ(DateManager::CalcWeekOfYear(Utc(2019, 1, 6), true), 2);

  // TimeSpan takes days, hours, minutes and seconds. At the first instant of a week the full seven
  // days remain, not zero, whichever day the week starts on.
  EXPECT_EQ(DateManager::CalcRemainTimeToWeekend(Utc(2019, 1, 7), false), engine::TimeSpan(7, 0, 0, 0));
  EXPECT_EQ(DateManager::CalcRemainTimeToWeekend(Utc(2019, 1, 6, 23, 59, 30), false), engine::TimeSpan(0, 0, 0, 30));
  EXPECT_EQ(DateManager::CalcRemainTimeToWeekend(Utc(2019, 1, 6), true), engine::TimeSpan(7, 0, 0, 0));
  // Noon on Saturday is 12 hours before a Sunday-based week ends.
  EXPECT_EQ(DateManager::CalcRemainTimeToWeekend(Utc(2019, 1, 5, 12), true), engine::TimeSpan(0, 12, 0, 0));
}

TEST_F(DateManagerTest, TheTimeLeftTextFollowsTheServiceClock) {
  EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "");  // no service time yet: nothing from 1970

  struct Row {
    DateTime serviceTime;
    double realSecondsAfter;
    std::string text;
  };
  // Hours are not folded into days, so a fresh week reads 168:00:00, and hours below ten get no
  // leading zero. From Thursday 10 January 14:05:09 to Monday the 14th there are 3 days, 9:54:51,
  // which gives 72 + 9 = 81 hours.
  const std::vector<Row> rows = {
      {Utc(2019, 1, 6, 23, 59, 30), 0, "0:00:30  LEFT"},
      {Utc(2019, 1, 7), 0, "168:00:00  LEFT"},
      {Utc(2019, 1, 7), 90, "167:58:30  LEFT"},
      {Utc(2019, 1, 10, 14, 5, 9), 0, "81:54:51  LEFT"},
  };
  for (const Row& row : rows) {
    // Calling the listener directly skips the request and sets the service time anew, so the
    // seconds waited for an earlier row do not carry over into this one.
    DateManager::GetServerTimeListener(SecondsOf(row.serviceTime));
    Wait(row.realSecondsAfter);
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(), row.text) << row.serviceTime.ToIsoText();
  }
  // The week ends on the service's Monday even when the device has not fetched since.
  DateManager::GetServerTimeListener(SecondsOf(Utc(2019, 1, 6, 23, 59, 30)));
  // 31 seconds after 23:59:30 is one second into Monday, so the countdown has started over just
  // below 168 hours. Comparing the hours is enough to tell that from a countdown stuck at zero.
  Wait(31);
  EXPECT_EQ(DateManager::TopRunRemainTimeToString().substr(0, 4), "167:");
}

TEST_F(DateManagerTest, APullWaitsForTheServiceTimeAndGoesOutWithItsWeek) {
  int answered = 0;
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { ++answered; });
  // The old score of 77 makes the later check mean something: SetRankWeekString has to overwrite
  // it with the 0 it is given, even though no service time is known yet.
  engine::Preferences::SetInt("Score", 77);
  DateManager::SetRankWeekString(0, true);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].what, "GetServerTime");
  EXPECT_EQ(engine::Preferences::GetInt("Score", -1), 0);
  EXPECT_FALSE(DateManager::RankWeekString);

  AnswerTime(SecondsOf(Utc(2019, 1, 1)));
  EXPECT_EQ(DateManager::RankWeekString.value_or(""), "20191");
  ASSERT_EQ(sent.size(), 2u);
  // This reference points into sent and holds only until the next request is appended, so the pull
  // is examined and answered before SetRankWeekString runs again.
  const Sent& pull = sent[1];
  EXPECT_EQ(pull.what, "PullList");
  EXPECT_EQ(pull.tag, "Highscore");
  EXPECT_EQ(pull.start, 0);
  EXPECT_EQ(pull.end, 19);
  EXPECT_EQ(pull.month, "");
  EXPECT_EQ(pull.week, "20191");
  EXPECT_EQ(pull.day, "");
  // Answering the pull runs the callback stored under "PullList" and uses it up. A later pull
  // needs a new registration, which is why the test adds one before it waits.
  pull.listener(std::string("[]"));
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(DateManager::serverTimeCallback.empty());

  // The key holds for the rest of the service's day (24 hours after a midnight reply) ...
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { ++answered; });
  // A day has 86400 seconds, so this stops one second before the key expires, and the next call
  // pulls at once with the known week. The two seconds waited further down lead to 86401, past the
  // end of the day.
  Wait(86399);
  DateManager::SetRankWeekString(0, true);
  EXPECT_EQ(Count("GetServerTime"), 1);
  EXPECT_EQ(Count("PullList"), 2);
  EXPECT_EQ(sent.back().week, "20191");
  // ... and is fetched again once the day has ended.
  Wait(2);
  DateManager::SetRankWeekString(0, false);
  EXPECT_EQ(Count("GetServerTime"), 2);
  // With the day over, the call has asked for the time again, and no further pull goes out while
  // that request is unanswered.
  EXPECT_EQ(Count("PullList"), 2);
}

TEST_F(DateManagerTest, AQueuedPushGoesOutBeforeThePullWithTheStoredScore) {
  std::vector<std::string> heard;
  // The pull callback is registered first on purpose. The push must still be sent first, so the
  // order cannot come from the order of registration.
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { heard.push_back("pull"); });
  DateManager::AddServerTimeCallBack("PushScore", [&](const DateManager::Reply&) { heard.push_back("push"); });
  DateManager::SetRankWeekString(420, true);
  EXPECT_EQ(engine::Preferences::GetInt("Score", -1), 420);
  AnswerTime(SecondsOf(Utc(2018, 8, 13, 9)));
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].what, "PushScore");
  // The score sent is the 420 that SetRankWeekString stored before the time was known.
  EXPECT_EQ(sent[1].score, 420);
  EXPECT_EQ(sent[1].week, "201833");
  EXPECT_EQ(sent[2].what, "PullList");
  sent[1].listener(std::string("{\"status\":1}"));
  sent[2].listener(std::string("[]"));
  EXPECT_EQ(heard, (std::vector<std::string>{"push", "pull"}));
}

TEST_F(DateManagerTest, AReplyThatIsNoTimeShowsConnectErrorAndKeepsTheCallbacks) {
  rt().world.BeginBatch();
  UISliderInController& banners = engine::SceneObject::Create("SlideIns").AddComponent<UISliderInController>();
  rt().world.EndBatch();
  Step(1, kQuarter);
  banners.stopping = true;  // queue only: no views in this scene

  int answered = 0;
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { ++answered; });
  DateManager::SetRankWeekString(0, true);
  // The bad replies are a failed request, empty text, letters, digits followed by letters, a
  // fraction, and a number too large for 64 bits. Reading just the leading digits would wrongly
  // accept "12abc" and "1.5".
  const std::vector<DateManager::Reply> bad = {std::nullopt, "", "abc", "12abc", "1.5", "99999999999999999999"};
  for (const DateManager::Reply& reply : bad) {
    AnswerTime(reply);
    // A serverTime of -1 means that no time is known. It must hold after each bad reply, so a
    // partly read number may not be left behind.
    EXPECT_EQ(DateManager::serverTime, -1) << reply.value_or("(none)");
    EXPECT_FALSE(DateManager::RankWeekString);
  }
  ASSERT_FALSE(banners.queueSliderIn.empty());
  EXPECT_EQ(banners.queueSliderIn.back().type, UISliderInController::SlideInType::TopRunTip);
  EXPECT_EQ(banners.queueSliderIn.back().payload, "Connect Error.");
  EXPECT_EQ(Count("PullList"), 0);
  EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "");

  // The next fetch that succeeds sends what waited.
  DateManager::SetRankWeekString(0, true);
  AnswerTime(SecondsOf(Utc(2019, 12, 29, 10)));
  ASSERT_EQ(Count("PullList"), 1);
  EXPECT_EQ(sent.back().week, "20201");
  sent.back().listener(std::string("[]"));
  EXPECT_EQ(answered, 1);
}

TEST_F(DateManagerTest, WhileNoTimeIsKnownEveryCallAsksAndOnlyTheLaterPullRuns) {
  std::vector<std::string> heard;
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { heard.push_back("first"); });
  DateManager::SetRankWeekString(0, true);
  // Registering under a name already in use replaces the waiting callback, so "first" is dropped
  // and one pull serves both calls.
  DateManager::AddServerTimeCallBack("PullList", [&](const DateManager::Reply&) { heard.push_back("second"); });
  DateManager::SetRankWeekString(0, true);
  EXPECT_EQ(Count("GetServerTime"), 2);

  AnswerTime(SecondsOf(Utc(2019, 1, 7)));
  ASSERT_EQ(Count("PullList"), 1);
  sent.back().listener(std::string("[]"));
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  // A reply to the earlier time request comes too late to send anything twice.
  sent[0].listener(SecondsOf(Utc(2019, 1, 7)));
  EXPECT_EQ(Count("PullList"), 1);
}

TEST_F(DateManagerTest, ARuntimeThatEndsTakesItsServiceTimeWithIt) {
  {
    // A second runtime lives inside the fixture's own and ends with this block. The checks after
    // the block show that its end resets the static clock state, which would otherwise leak into
    // whatever runs next.
    engine::Runtime next;
    DateManager::AddServerTimeCallBack("PullList", [](const DateManager::Reply&) {});
    DateManager::GetServerTimeListener(SecondsOf(Utc(2019, 1, 7)));
    ASSERT_EQ(DateManager::RankWeekString.value_or(""), "20192");
  }
  EXPECT_EQ(DateManager::serverTime, -1);
  EXPECT_EQ(DateManager::time, -1);
  EXPECT_FALSE(DateManager::RankWeekString);
  EXPECT_TRUE(DateManager::serverTimeCallback.empty());
}

}  // namespace
