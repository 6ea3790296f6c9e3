// Platform services tests: the top-run manager against a loopback leaderboard: registration,
// held-back commands, the one-request-per-command queue, the time-out, the medals and the country.
#include "services/TopRunManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"
#include "services/LeaderboardFixture.h"

namespace {

using Command = OxaCloud::RequestCommand;
using servicestest::Heard;
using testsupport::RecordedRequest;
using testsupport::ScriptedReply;

// Drives the manager frame by frame against a local server whose handler chooses each reply by
// path and fields. The first Instance() call asks for the device's name; an unknown device is then
// registered, and commands issued meanwhile wait in the queue. A queue record goes when its
// request is answered, replaced, timed out or dropped. The medal tests follow a second pull, for
// the past week, which shares its command with the ordinary one and is told apart by
// updateMadal(). Tests that need commands sent at once call Registered() first.
constexpr const char* kUnknown = R"({"status":0,"msg":"unknown device"})";
constexpr const char* kDone = R"({"status":1,"msg":"ok"})";

// A missing field and an empty one both come back as "", so tests that care which keys were sent
// compare Keys() instead.
std::string Field(const RecordedRequest& r, const char* key) {
  const std::string* v = r.Field(key);
  return v ? *v : std::string();
}

// A list reply: the own row with rank, score and a user-info record.
std::string OwnRow(long long rank, long long score, const std::string& week, long long g = 4, long long s = 2,
                   long long b = 7, const std::string& country = "DE") {
  // The user-info record is turned into text and placed in the row as a string, so the receiver
  // has to parse twice: first the list, then the member "i".
  engine::Json info = engine::Json::object();
  info["c"] = country;
  info["w"] = week;
  info["g"] = g;
  info["s"] = s;
  info["b"] = b;
  info["nick"] = "Ann";
  engine::Json row = engine::Json::object();
  row["r"] = rank;
  // The key "s" carries the score here, while in the inner record the same key carries the `s`
  // argument.
  row["s"] = score;
  row["i"] = engine::DumpJson(info);
  return engine::DumpJson(engine::Json::array({row}));
}

class TopRunManagerTest : public servicestest::LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    // The week key is preset so that pulls need no server time first. The clock test at the end
    // resets it.
    DateManager::RankWeekString = "202410";
    // By default the name is known, so the device counts as registered without a /Register
    // request.
    Answer([](const RecordedRequest& r) -> ScriptedReply {
      if (r.path == "/GetUserName") return {200, "Ann"};
      return {200, kDone};
    });
  }
  // Every request answered by `answer`, by path and fields.
  void Answer(std::function<ScriptedReply(const RecordedRequest&)> answer) { server.SetHandler(std::move(answer)); }

  TopRunData& record() { return GameDataInfo::Instance().TopRunData(); }
  // Creates the manager if need be and waits for the name reply. The Settle afterwards lets
  // follow-up requests finish, so that request counts taken later hold only what the test itself
  // causes.
  TopRunManager& Registered() {
    TopRunManager& m = TopRunManager::Instance();
    EXPECT_TRUE(Pump([&] { return m.hasRegister(); }));
    Settle();
    return m;
  }
  std::vector<std::string> PathsAfter(std::size_t from) {
    const auto paths = server.Paths();
    // `from` is held to the list's size, because an iterator moved past the end would be undefined
    // behaviour.
    return {paths.begin() + static_cast<std::ptrdiff_t>(std::min(from, paths.size())), paths.end()};
  }
  // One second is 60 steps, so Seconds(29) runs 1740 frames.
  void Seconds(double s) { Step(static_cast<int>(s * 60.0)); }
};

TEST_F(TopRunManagerTest, AFreshInstallAsksForItsNameAndRegistersUnderTheProfilesName) {
  Answer([](const RecordedRequest& r) -> ScriptedReply { return {200, r.path == "/GetUserName" ? kUnknown : kDone}; });
  // Read before the manager exists, so this is the name the profile had before any reply could
  // change it.
  const std::string name = record().playerName;
  TopRunManager& manager = TopRunManager::Instance();
  EXPECT_EQ(manager.object().name(), "TopRunManager");
  ASSERT_TRUE(Pump([&] { return manager.hasRegister(); }));
  Settle();
  const auto requests = server.Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/GetUserName");
  // The name request calls the device id "uuid" while the registration calls it "uid"; the two
  // keys are not interchangeable.
  EXPECT_EQ(requests[0].Keys(), (std::vector<std::string>{"uuid", "appid"}));
  EXPECT_EQ(Field(requests[0], "uuid"), kDeviceId);
  EXPECT_EQ(requests[1].path, "/Register");
  EXPECT_EQ(requests[1].Keys(), (std::vector<std::string>{"uid", "appid", "info"}));
  EXPECT_EQ(Field(requests[1], "uid"), kDeviceId);
  EXPECT_EQ(Field(requests[1], "appid"), "app-7");
  EXPECT_EQ(Field(requests[1], "info"), OxaCloud::RegistrationRecord(name));
  EXPECT_EQ(engine::Preferences::GetString("DeviceUid"), kDeviceId);
  EXPECT_TRUE(manager.requestDataForWWW().empty());
  Step();  // an empty queue is noticed in the next frame
  EXPECT_FALSE(manager.isActive());
  // The device id goes to the server and into the preferences, but it must not appear in a log
  // message.
  for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.message.find(kDeviceId), std::string::npos) << entry.message;
}

TEST_F(TopRunManagerTest, TheNameReplyDecidesRegistrationAndTheName) {
  TopRunManager& manager = Registered();
  struct Case {
    std::optional<std::string> reply;
    bool registered;
    std::string name;  // "" keeps the name before
  };
  // Outer white space is trimmed and long names are cut to 12. A reply that is no usable name,
  // such as "ab cd", still proves that the device is known and leaves the old name. Only the
  // unknown-device status, an empty reply or none at all means unregistered.
  const std::vector<Case> cases = {
      {" Abc12\n", true, "Abc12"},
      {"ab cd", true, ""},
      {"statusQuo", true, "statusQuo"},  // a name, not the service's status object
      {"my\"status\"", true, ""},
      {"LongerThanTwelve99", true, "LongerThanTw"},
      {"{\"msg\":\"no status key\"}", true, ""},
      {kUnknown, false, ""},
      {"", false, ""},
      {std::nullopt, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.value_or("(nothing)"));
    record().playerName = "Before";
    const std::size_t before = server.RequestCount();
    // The listener is called directly, so each case tests the reading of one reply without another
    // name request.
    manager.GetUserNameListener(c.reply);
    // Checked before any frame runs: the registration started for an unknown device succeeds
    // during Settle and turns the flag true again.
    EXPECT_EQ(manager.hasRegister(), c.registered);
    EXPECT_EQ(record().playerName, c.name.empty() ? "Before" : c.name);
    Settle();
    const auto paths = PathsAfter(before);
    const bool registering = std::find(paths.begin(), paths.end(), "/Register") != paths.end();
    // A registration is sent exactly when the reply left the device unregistered, so a known
    // device is not registered twice.
    EXPECT_EQ(registering, !c.registered);
    if (!c.registered) {
      EXPECT_TRUE(manager.hasRegister());  // the service took the registration
    }
  }
}

TEST_F(TopRunManagerTest, TheRegistrationReplyIsReadAsTheServiceWritesIt) {
  TopRunManager& manager = Registered();
  struct Case {
    std::optional<std::string> reply;
    bool registered;  // from registered before
  };
  // Only the number 1 confirms: the string "1" is refused, and so is broken text that mentions
  // "status". A reply without any status leaves the flag alone.
  const std::vector<Case> cases = {
      {kDone, true},
      {R"({"status":0,"msg":"taken"})", false},
      {R"({"status":"1"})", false},
      {R"("status" <html>)", false},
      {"", false},
      {std::nullopt, false},
      {"OK", true},                     // no status: as it was
      {R"({"msg":"no status"})", true},  // likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.value_or("(nothing)"));
    // Puts the flag back to true before each case; otherwise the replies that leave it as it was
    // could not be told from refusals.
    manager.GetUserNameListener(std::optional<std::string>("Ann"));
    ASSERT_TRUE(manager.hasRegister());
    manager.RegisterListener(c.reply);
    EXPECT_EQ(manager.hasRegister(), c.registered);
    // A refusal ends the attempt. No registration record remains, and none is queued for another
    // try.
    EXPECT_FALSE(manager.FindRequesetData(Command::Register));
    Settle();
  }
}

TEST_F(TopRunManagerTest, APullBeforeRegistrationWaitsAndGoesOutTheFrameAfter) {
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    if (r.path == "/GetUserName") return {200, kUnknown};
    if (r.path == "/PullList") return {200, OwnRow(3, 50, "202410")};
    return {200, kDone};
  });
  TopRunManager& manager = TopRunManager::Instance();
  Heard heard;
  manager.PullList("Highscore", 0, 19, "", "202410", "", heard.Listener());
  // The record is looked up again after each run of frames, since the queue may change in between
  // and this pointer may no longer be valid.
  const TopRunManager::RequestData* pull = manager.FindRequesetData(Command::PullList);
  ASSERT_TRUE(pull);
  EXPECT_TRUE(pull->waiting);
  EXPECT_FALSE(pull->handle.IsRunning());
  ASSERT_TRUE(Pump([&] { return manager.hasRegister(); }));
  pull = manager.FindRequesetData(Command::PullList);
  ASSERT_TRUE(pull);
  // Registration alone does not send the pull: the record is still waiting when the flag turns
  // true, and the next step starts it.
  EXPECT_TRUE(pull->waiting);
  Step();
  pull = manager.FindRequesetData(Command::PullList);
  ASSERT_TRUE(pull);
  EXPECT_FALSE(pull->waiting);
  EXPECT_TRUE(pull->handle.IsRunning());
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(heard.replies[0], OwnRow(3, 50, "202410"));
  const auto paths = server.Paths();
  const auto reg = std::find(paths.begin(), paths.end(), "/Register");
  const auto list = std::find(paths.begin(), paths.end(), "/PullList");
  ASSERT_NE(reg, paths.end());
  ASSERT_NE(list, paths.end());
  // The server must see the registration before the pull, since the pull was held back for exactly
  // that.
  EXPECT_LT(reg, list);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/PullList"), 1);
}

TEST_F(TopRunManagerTest, AFailedRegistrationDropsTheWaitingCommands) {
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    return {200, r.path == "/GetUserName" ? kUnknown : R"({"status":0,"msg":"no"})"};
  });
  TopRunManager& manager = TopRunManager::Instance();
  Heard heard;
  manager.PullList("Highscore", 0, 19, "", "202410", "", heard.Listener());
  // A second, different command, to show that all waiting records are dropped and not just the
  // first.
  manager.UpdateUserName("Bo", heard.Listener());
  Settle();
  EXPECT_FALSE(manager.hasRegister());
  EXPECT_TRUE(manager.requestDataForWWW().empty());
  // Dropped commands end silently, so a caller must not count on its listener to learn that
  // registration failed.
  EXPECT_EQ(heard.count(), 0u);
  EXPECT_EQ(server.RequestsTo("/PullList").size(), 0u);
}

TEST_F(TopRunManagerTest, TwoPullsInARowStopTheFirstAndOnlyTheSecondAnswers) {
  TopRunManager& manager = Registered();
  Heard first;
  Heard second;
  manager.PullList("Highscore", 0, 19, "", "202410", "", first.Listener());
  // The handle is copied out because the second pull replaces the record that holds it.
  const engine::RoutineHandle firstHandle = manager.FindRequesetData(Command::PullList)->handle;
  manager.PullList("Highscore", 0, 19, "", "202410", "", second.Listener());
  EXPECT_FALSE(firstHandle.IsRunning());
  // The queue keeps one record per command: the newer pull takes the place of the older instead of
  // joining it.
  ASSERT_EQ(manager.requestDataForWWW().size(), 1u);
  ASSERT_TRUE(Pump([&] { return second.count() == 1; }));
  // Frames run on after the second answer, so a late reply to the first pull would still be
  // noticed.
  Settle();
  EXPECT_EQ(first.count(), 0u);
}

TEST_F(TopRunManagerTest, ASecondNameRequestRunsUntrackedBesideTheFirst) {
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    // The held name reply keeps the first request open while the second one starts.
    if (r.path == "/GetUserName") return {200, "Ann", "text/plain", true};
    return {200, kDone};
  });
  TopRunManager& manager = TopRunManager::Instance();
  const engine::RoutineHandle first = manager.FindRequesetData(Command::GetUserName)->handle;
  // One second passes, so that a refreshed record time can be told from the original one.
  Step(60);
  manager.RequestCloudName(nullptr);
  const TopRunManager::RequestData* record = manager.FindRequesetData(Command::GetUserName);
  ASSERT_TRUE(record);
  // The name request is an exception to replacement: the record keeps the first handle and only
  // its time is renewed, while the second request runs without a record of its own.
  EXPECT_TRUE(record->handle == first);
  EXPECT_NEAR(record->time, rt().time.realtimeSinceStartup, 0.05);
  ASSERT_TRUE(Pump([&] { return server.RequestsTo("/GetUserName").size() == 2; }));
  EXPECT_TRUE(first.IsRunning());
  server.Release();
  ASSERT_TRUE(Pump([&] { return manager.hasRegister(); }));
}

TEST_F(TopRunManagerTest, ARequestUnansweredFor30SecondsIsDroppedAndCallsNothing) {
  TopRunManager& manager = Registered();
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    // Only the pull is held back; other commands are answered at once, so the time-out can concern
    // nothing else.
    return {200, r.path == "/PullList" ? OwnRow(1, 1, "202410") : kDone, "text/plain", r.path == "/PullList"};
  });
  Heard heard;
  manager.PullList("Highscore", 0, 19, "", "202410", "", heard.Listener());
  ASSERT_TRUE(Pump([&] { return server.RequestsTo("/PullList").size() == 1; }));
  // 29 seconds stay under the limit and the record must still be there. The two seconds that
  // follow bring it to 31, just past the limit.
  Seconds(29);
  ASSERT_TRUE(manager.FindRequesetData(Command::PullList));
  Seconds(2);
  EXPECT_FALSE(manager.FindRequesetData(Command::PullList));
  EXPECT_FALSE(manager.isActive());
  // The time-out has to end the transfer as well as remove the record; otherwise the late reply
  // could still reach the listener.
  EXPECT_EQ(rt().Get<engine::WebSystem>().RunningCount(), 0u);
  server.Release();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(heard.count(), 0u);
}

// ---- Medals -------------------------------------------------------------------------------

class MedalTest : public TopRunManagerTest {
 protected:
  // The current week's own row points at the past week 202409; that week's own row has `pastRank`.
  void Serve(long long currentRank, long long pastRank, bool holdPast = false) {
    // The two weeks carry different scores, 777 and 100, so a test can tell which reply was used.
    // Only the past week's reply can be held, which leaves the medal pull open while ordinary
    // pulls are answered.
    Answer([=](const RecordedRequest& r) -> ScriptedReply {
      if (r.path == "/GetUserName") return {200, "Ann"};
      if (r.path != "/PullList") return {200, kDone};
      if (Field(r, "week") == "202409") return {200, OwnRow(pastRank, 777, "202409"), "text/plain", holdPast};
      return {200, OwnRow(currentRank, 100, "202409")};
    });
  }
  void Reset() {
    record().hasGoldMedal = record().hasSliverMedal = record().hasBronzeMedal = 0;
    // One week behind the current key 202410, which is what makes the next pull look for a past
    // medal.
    record().weekstring = "202409";
    // A score of 5 matches no reply of Serve, so any change can be traced to the reply that caused
    // it.
    GameDataInfo::Instance().ResetWeeklyHighestScore(5);
  }
  void Medals(int g, int s, int b) {
    EXPECT_EQ(record().hasGoldMedal, g);
    EXPECT_EQ(record().hasSliverMedal, s);
    EXPECT_EQ(record().hasBronzeMedal, b);
  }
};

TEST_F(MedalTest, APastWeeksRankAwardsItsMedalOnceTheWeekHasTurned) {
  struct Case {
    long long rank;
    int g, s, b;  // the record on the server holds 4, 2 and 7
  };
  // Ranks 1 to 3 win gold, 4 to 10 silver and 11 to 20 bronze; 21 and -1 win nothing. The new
  // count is the server's plus one, so rank 4 gives 2 + 1 = 3 silver. The other two counts stay at
  // the local 0.
  const std::vector<Case> cases = {{1, 5, 0, 0},  {3, 5, 0, 0},  {4, 0, 3, 0},  {10, 0, 3, 0},
                                   {11, 0, 0, 8}, {20, 0, 0, 8}, {21, 0, 0, 0}, {-1, 0, 0, 0}};
  TopRunManager& manager = Registered();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Reset();
    // The current week's rank is always 2, which would mean gold, so awarding from the wrong reply
    // shows up in the silver, bronze and empty cases.
    Serve(2, c.rank);
    const std::size_t before = server.RequestCount();
    Heard heard;
    manager.PullList("Highscore", 0, 19, "", "202410", "", heard.Listener());
    Settle();
    Medals(c.g, c.s, c.b);
    EXPECT_EQ(GameDataInfo::Instance().weeklyHighestScore(), 777);
    // The stored week moves on even when no medal was won, so the same past week is not evaluated
    // again.
    EXPECT_EQ(record().weekstring, "202410");
    EXPECT_FALSE(manager.updateMadal());
    const auto requests = server.Requests();
    std::vector<RecordedRequest> sent(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end());
    // One call by the caller leads to three requests in order: its own pull, the past week's pull
    // and the upload of the changed record.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].path, "/PullList");
    EXPECT_EQ(sent[1].fields, (engine::WebFields{{"uid", kDeviceId}, {"appid", "app-7"}, {"tag", "Highscore"},
                                                 {"start", "0"}, {"end", "1"}, {"week", "202409"}}));
    EXPECT_EQ(sent[2].path, "/UpdateUserInfo");
    // Compared with the record as it stands now, so the upload must come after the award and not
    // before it.
    EXPECT_EQ(Field(sent[2], "info"), record().ToUserInfo());
    EXPECT_EQ(heard.count(), 1u);  // the caller hears its own pull only
  }
}

TEST_F(MedalTest, ServerNumbersPastThe32BitRangeAreClampedNotWrapped) {
  TopRunManager& manager = Registered();
  Reset();
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    if (r.path != "/PullList") return {200, kDone};
    // Cut to 32 bits, 4294967297 would become 1 and 4294967396 would become 100, both plausible
    // values. Rank 2 also adds a gold medal, and that addition must not run past the maximum
    // either.
    if (Field(r, "week") == "202409") return {200, OwnRow(2, 4294967396LL, "202409", 4294967297LL)};
    return {200, OwnRow(2, 100, "202409")};
  });
  manager.PullList("Highscore", 0, 19, "", "202410", "", nullptr);
  Settle();
  EXPECT_EQ(record().hasGoldMedal, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GameDataInfo::Instance().weeklyHighestScore(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(MedalTest, AMedalPullStoppedByALaterPullLeavesTheCurrentReplyAlone) {
  TopRunManager& manager = Registered();
  Reset();
  // The past rank 15 means bronze and the current rank 1 would mean gold, so a mix-up of the two
  // replies is visible.
  Serve(1, 15, /*holdPast=*/true);
  manager.PullList("Highscore", 0, 19, "", "202410", "", nullptr);
  // The flag turns true once the first reply has arrived and the past week is being asked for.
  // Only then does the next pull stop a medal pull and not an ordinary one.
  ASSERT_TRUE(Pump([&] { return manager.updateMadal(); }));
  Heard later;
  manager.PullList("Highscore", 0, 19, "", "202410", "", later.Listener());  // stops the medal pull
  // The flag has to fall together with the pull it belongs to. If it stayed up, the next reply,
  // for the current week, would be read as the past week's.
  EXPECT_FALSE(manager.updateMadal());
  ASSERT_TRUE(Pump([&] { return later.count() == 1; }));
  Medals(0, 0, 0);  // the current week's rank 1 is no past medal
  EXPECT_EQ(record().weekstring, "202409");
  EXPECT_EQ(GameDataInfo::Instance().weeklyHighestScore(), 5);
  EXPECT_TRUE(manager.updateMadal());  // the past week is asked for again
  server.Release();
  Settle();
  // Once the reply is let through, the bronze count is the server's 7 plus one for rank 15.
  Medals(0, 0, 8);
  EXPECT_EQ(record().weekstring, "202410");
}

TEST_F(MedalTest, AMedalPullThatTimesOutLeavesTheNextReplyAlone) {
  TopRunManager& manager = Registered();
  Reset();
  Serve(1, 15, /*holdPast=*/true);
  manager.PullList("Highscore", 0, 19, "", "202410", "", nullptr);
  // Two pulls on the server mean that the caller's was answered and the medal pull is now hanging.
  ASSERT_TRUE(Pump([&] { return server.RequestsTo("/PullList").size() == 2; }));
  Seconds(31);
  // Dropping the record at the time-out must clear the flag too, for the same reason as when a
  // pull is stopped.
  EXPECT_FALSE(manager.updateMadal());
  EXPECT_TRUE(manager.requestDataForWWW().empty());
  Heard next;
  manager.PullList("Highscore", 0, 19, "", "202410", "", next.Listener());
  ASSERT_TRUE(Pump([&] { return next.count() == 1; }));
  Medals(0, 0, 0);
  // The stored week has not moved, so the medal is postponed and not lost.
  EXPECT_EQ(record().weekstring, "202409");
  // Lets the held replies go before the test ends.
  server.Release();
}

TEST_F(MedalTest, AMedalPullDroppedOfflineLeavesTheNextReplyAlone) {
  TopRunManager& manager = Registered();
  Reset();
  Serve(1, 15);
  // The caller hears first and the connection goes before the manager asks for the past week.
  manager.PullList("Highscore", 0, 19, "", "202410", "", [&](const OxaCloud::Reply&) { Offline(); });
  Settle();
  // Being offline, the manager drops the medal pull without sending it, and the flag must not
  // remain set for a request that does not exist.
  EXPECT_FALSE(manager.updateMadal());
  EXPECT_EQ(server.RequestsTo("/PullList").size(), 1u);
  // Back online, an ordinary pull is enough to begin the search for the past medal again, because
  // the stored week was left alone.
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  manager.PullList("Highscore", 0, 19, "", "202410", "", nullptr);
  Settle();
  Medals(0, 0, 8);  // from the past week's rank 15, not the current rank 1
  EXPECT_EQ(record().weekstring, "202410");
}

TEST_F(MedalTest, ListRepliesThatDoNotReadChangeNothing) {
  TopRunManager& manager = Registered();
  Reset();
  // The replies fail at successive depths: no list, no row, no members, no user info, unreadable
  // info and info without a week. The last two are large: about a million nested brackets, which
  // must not exhaust the stack, and two mebibytes of plain text.
  const std::vector<std::string> replies = {
      "", "<<<garbage>>>", R"({"status":1,"msg":"no data"})", "[]", "[1]", "[{}]", R"([{"r":1,"s":3}])",
      R"([{"r":1,"s":3,"i":"not json"}])", R"([{"r":1,"s":3,"i":"{}"}])", "[" + std::string(1u << 20, '[') + "]",
      std::string(2u << 20, 'x')};
  for (const std::string& reply : replies) {
    // The reply is captured by value, so the handler owns its text and does not depend on the loop
    // variable.
    Answer([reply](const RecordedRequest&) -> ScriptedReply { return {200, reply}; });
    manager.PullList("Highscore", 0, 19, "", "202410", "", nullptr);
    Settle();
    Medals(0, 0, 0);
    EXPECT_EQ(record().weekstring, "202409");
    EXPECT_FALSE(manager.updateMadal());
    // An unreadable reply still completes its request: the record is removed, and no medal pull
    // follows.
    EXPECT_TRUE(manager.requestDataForWWW().empty());
  }
}

// ---- Country and score --------------------------------------------------------------------

TEST_F(TopRunManagerTest, TheCountryFromTheLookupIsTakenOnlyWhenItIsACountryCode) {
  rt().SetSetting(std::string(OxaHttpHelper::CountryLookupUrlSetting), server.url() + "/json/");
  // The refused codes come first and the valid one last, so each refusal is checked while no
  // country is known.
  for (const std::string code : {"<img src=x>", "DEU", "../", "DE"}) {
    SCOPED_TRACE(code);
    // Set on the field directly; going through Country() would tell the change listeners.
    record().country = "NOTSET";
    Answer([code](const RecordedRequest& r) -> ScriptedReply {
      if (r.path == "/json/") return {200, engine::DumpJson(engine::Json{{"countryCode", code}})};
      if (r.path == "/GetUserName") return {200, "Ann"};
      return {200, kDone};
    });
    // Uploads add up over the passes of the loop, so each pass compares with its own starting
    // count.
    const std::size_t before = server.RequestsTo("/UpdateUserInfo").size();
    TopRunManager& manager = TopRunManager::Instance();
    manager.GetUserNameListener(std::optional<std::string>("Ann"));  // registered, country unknown
    Settle();
    const auto infos = server.RequestsTo("/UpdateUserInfo");
    if (code == "DE") {
      EXPECT_EQ(record().country, "DE");
      // A new country triggers exactly one upload, and the record sent already contains it.
      ASSERT_EQ(infos.size(), before + 1);
      EXPECT_EQ(engine::ParseJson(Field(infos.back(), "info"))->at("c"), "DE");
    } else {
      EXPECT_EQ(record().country, "NOTSET");
      EXPECT_EQ(infos.size(), before);
    }
  }
}

TEST_F(TopRunManagerTest, AConfirmedScoreRaisesTheWeeklyBestAndOfflineNothingIsKept) {
  TopRunManager& manager = Registered();
  Offline();
  // Offline, the score is neither queued nor written to the preferences, so it is not sent later
  // when the connection returns.
  manager.PushScore(900, "", "202410", "", nullptr);
  EXPECT_FALSE(engine::Preferences::HasKey("Score"));
  EXPECT_TRUE(manager.requestDataForWWW().empty());
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  // A weekly best below the pushed 900, so that the confirmed score has something to raise.
  GameDataInfo::Instance().ResetWeeklyHighestScore(10);
  manager.PushScore(900, "", "202410", "", nullptr);
  // While the push is under way the score is kept in the preferences. The confirmation moves it
  // into the weekly best and deletes the key.
  EXPECT_EQ(engine::Preferences::GetInt("Score", 0), 900);
  Settle();
  EXPECT_EQ(GameDataInfo::Instance().weeklyHighestScore(), 900);
  EXPECT_FALSE(engine::Preferences::HasKey("Score"));
  const auto pushes = server.RequestsTo("/PushScore");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].Keys(), (std::vector<std::string>{"uid", "appid", "tag", "score", "week"}));
}

// ---- The service's failures and the manager's end -----------------------------------------

TEST_F(TopRunManagerTest, AServerThatIsDownLeavesTheDeviceUnregisteredAndDropsTheWaitingCommands) {
  std::string dead;
  {
    // This server lives only inside the block, which leaves an address where nothing listens any
    // more: the connection itself fails, not the reply.
    testsupport::LoopbackServer gone;
    dead = gone.url();
  }
  // Must be set before Instance(), which starts the first request.
  rt().SetSetting(std::string(OxaCloud::UrlSetting), dead);
  TopRunManager& manager = TopRunManager::Instance();
  Heard heard;
  manager.PullList("Highscore", 0, 19, "", "202410", "", heard.Listener());
  Settle();
  Step(2);
  EXPECT_FALSE(manager.hasRegister());
  EXPECT_TRUE(manager.requestDataForWWW().empty());
  EXPECT_EQ(heard.count(), 0u);
}

TEST_F(TopRunManagerTest, ADestroyedManagerHearsNoMoreAndIsMadeAnew) {
  Answer([](const RecordedRequest& r) -> ScriptedReply { return {200, "Ann", "text/plain", r.path == "/GetUserName"}; });
  TopRunManager& manager = TopRunManager::Instance();
  // Waits until the name request is on the server, so the manager is destroyed with a transfer
  // open.
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  // The reference `manager` is dead from here on. Existing() reports that without creating a new
  // manager, which Instance() would do.
  engine::DestroyImmediate(manager.object());
  EXPECT_EQ(TopRunManager::Existing(), nullptr);
  // Destroying the manager has to stop its transfers as well; a reply arriving later would
  // otherwise reach a listener whose object is gone.
  EXPECT_EQ(rt().Get<engine::WebSystem>().RunningCount(), 0u);
  server.Release();
  for (int i = 0; i < 20; ++i) Frame();
  TopRunManager& again = TopRunManager::Instance();
  ASSERT_TRUE(Pump([&] { return again.hasRegister(); }));
}

// ---- The server clock through the manager -------------------------------------------------

TEST_F(TopRunManagerTest, TheServerClockSetsTheWeekKeyAndSendsTheQueuedPull) {
  // Removes the week key that SetUp preset, so the key checked below can only come from the
  // server's time.
  DateManager::Reset();
  Answer([](const RecordedRequest& r) -> ScriptedReply {
    if (r.path == "/GetUserName") return {200, "Ann"};
    if (r.path == "/GetServerTime") return {200, "1546300800"};  // 2019-01-01 00:00 UTC, a Tuesday
    if (r.path == "/PullList") return {200, OwnRow(4, 10, "20191")};
    return {200, kDone};
  });
  // Registration has to be complete, otherwise the pull would wait for it.
  Registered();
  Heard heard;
  // Must be added before the time is requested, because the queued pull is sent once the time
  // arrives and its reply goes to this listener.
  DateManager::AddServerTimeCallBack("PullList", heard.Listener());
  DateManager::SetRankWeekString(0, true);
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(DateManager::serverTime, 1546300800);
  // The key is the year followed by the week number without padding: the first of January 2019
  // gives 2019 and 1, hence "20191".
  EXPECT_EQ(DateManager::RankWeekString, "20191");
  EXPECT_EQ(heard.replies[0], OwnRow(4, 10, "20191"));
  const auto pulls = server.RequestsTo("/PullList");
  // One time request leads to exactly one pull, and that pull already carries the new week key
  // instead of an empty one.
  ASSERT_EQ(pulls.size(), 1u);
  EXPECT_EQ(pulls[0].fields, (engine::WebFields{{"uid", kDeviceId}, {"appid", "app-7"}, {"tag", "Highscore"},
                                                {"start", "0"}, {"end", "19"}, {"week", "20191"}}));
  const auto times = server.RequestsTo("/GetServerTime");
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(times[0].Keys(), (std::vector<std::string>{"uuid", "appid"}));
}

}  // namespace
