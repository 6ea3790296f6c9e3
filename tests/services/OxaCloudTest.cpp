// Platform services tests: the leaderboard client's wire protocol (addresses, ordered fields,
// records), its device id and its reply readers.
#include "services/OxaCloud.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/Json.h"
#include "engine/Preferences.h"
#include "services/LeaderboardFixture.h"
#include "services/TopRunManager.h"

namespace {

using Command = OxaCloud::RequestCommand;
using servicestest::Heard;
using Fields = engine::WebFields;

// Runs the real client against the loopback server, which answers "ok" to any address unless a
// test sets another reply. What is checked is what arrived over the wire, not what the client
// meant to send.
class OxaCloudTest : public servicestest::LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    server.SetHandler([](const testsupport::RecordedRequest&) { return testsupport::ScriptedReply{200, "ok"}; });
  }
  OxaCloud& cloud() { return OxaCloud::Instance(); }
};

// One command with the address and fields it must produce. The listener is a parameter of send, so
// the loop can hand each case a fresh one.
struct WireCase {
  const char* name;
  std::function<void(OxaCloud&, OxaCloud::Listener)> send;
  const char* path;
  Fields fields;
};

TEST_F(OxaCloudTest, EachCommandGoesToItsAddressWithItsFieldsInOrder) {
  const std::string id = kDeviceId;
  // The record comes from the client's own function, so the register case checks that it travels
  // unchanged. Its format has a test of its own.
  const std::string registration = OxaCloud::RegistrationRecord("Ann");
  // The device id is sent as "uuid" for the server time, the user name and the name change, but as
  // "uid" for the other four. Numbers travel as decimal text, and an empty month or day is left
  // out altogether. The name with a comma, a semicolon and quotes shows that the encoding brings
  // such characters through intact.
  const std::vector<WireCase> cases = {
      {"server time", [](OxaCloud& c, auto l) { c.RequestServerSecTime(l); }, "/GetServerTime",
       {{"uuid", id}, {"appid", "app-7"}}},
      {"name", [](OxaCloud& c, auto l) { c.RequestCloudName(l); }, "/GetUserName", {{"uuid", id}, {"appid", "app-7"}}},
      {"pull", [](OxaCloud& c, auto l) { c.RequestLeaderBoardsData("Highscore", 0, 19, l, "", "20191", ""); },
       "/PullList",
       {{"uid", id}, {"appid", "app-7"}, {"tag", "Highscore"}, {"start", "0"}, {"end", "19"}, {"week", "20191"}}},
      {"push", [](OxaCloud& c, auto l) { c.SubmitScore("Highscore", 4200, R"({"nick":"A"})", l, "", "20191", ""); },
       "/PushScore",
       {{"uid", id}, {"appid", "app-7"}, {"tag", "Highscore"}, {"score", "4200"}, {"info", R"({"nick":"A"})"},
        {"week", "20191"}}},
      {"name change", [](OxaCloud& c, auto l) { c.SubmitName("Bo, the; \"best\"", l); }, "/UpdateUserName",
       {{"uuid", id}, {"appid", "app-7"}, {"nick", "Bo, the; \"best\""}}},
      {"register", [](OxaCloud& c, auto l) { c.RegisterUser("Ann", l); }, "/Register",
       {{"uid", id}, {"appid", "app-7"}, {"info", registration}}},
      {"user info", [](OxaCloud& c, auto l) { c.UpdateUserInfo(R"({"c":"DE","nick":"Ann"})", l); },
       "/UpdateUserInfo", {{"uid", id}, {"appid", "app-7"}, {"info", R"({"c":"DE","nick":"Ann"})"}}},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The server keeps its record across the cases, so each one compares with the count at its
    // start and expects exactly one more request.
    const std::size_t before = server.RequestCount();
    Heard heard;
    c.send(cloud(), heard.Listener());
    // The listener writes into heard, which is gone when the iteration ends, so the reply has to
    // arrive here first. Pump gives up after 2000 frames of up to 5 ms of waiting each, about ten
    // seconds.
    ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
    EXPECT_EQ(heard.replies[0], "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().path, c.path);
    EXPECT_EQ(requests.back().fields, c.fields);
  }
}

TEST_F(OxaCloudTest, ThePeriodIsTheFirstOfMonthWeekAndDayThatIsSet) {
  // Fixes the tag "Highscore", score 5, start 0 and end 1, so that a check varies just the
  // command, the info and the three periods.
  const auto dic = [&](Command c, const std::string& info, const std::string& m, const std::string& w,
                       const std::string& d) { return cloud().GetUrlDic(c, info, "Highscore", 5, 0, 1, m, w, d); };
  const std::string id = kDeviceId;
  EXPECT_EQ(dic(Command::PushScore, "", "", "20191", ""),
            (Fields{{"uid", id}, {"appid", "app-7"}, {"tag", "Highscore"}, {"score", "5"}, {"week", "20191"}}));
  // Month and week are both given, and the month wins. With no period at all the list ends at
  // "end", as checked two lines further on.
  EXPECT_EQ(dic(Command::PullList, "", "201901", "20191", "").back(), (std::pair<std::string, std::string>{"month", "201901"}));
  EXPECT_EQ(dic(Command::PullList, "", "", "", "20190101").back(), (std::pair<std::string, std::string>{"day", "20190101"}));
  EXPECT_EQ(dic(Command::PullList, "", "", "", "").back().first, "end");
  // The count of a list concerns no single user, so this command sends no device id.
  EXPECT_EQ(dic(Command::GetListCount, "", "", "20191", ""),
            (Fields{{"appid", "app-7"}, {"tag", "Highscore"}, {"week", "20191"}}));
  EXPECT_TRUE(dic(Command::None, "x", "", "", "").empty());
  // Empty info is left out instead of being sent as an empty field.
  EXPECT_EQ(dic(Command::Register, "", "", "", ""), (Fields{{"uid", id}, {"appid", "app-7"}}));
}

TEST_F(OxaCloudTest, AUserInfoWithoutANickIsRefusedAtOnce) {
  for (const std::string info : {"", R"({"c":"DE"})"}) {
    Heard heard;
    // The refusal happens inside the call: the listener has heard its empty reply before any frame
    // runs, and the returned handle is already finished. A caller must be ready for its listener
    // to run before UpdateUserInfo returns.
    const engine::RoutineHandle handle = cloud().UpdateUserInfo(info, heard.Listener());
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(heard.count(), 1u);
    EXPECT_FALSE(heard.replies[0].has_value());
  }
  // Lets any transfer that was started after all reach the server, so that the count of zero is
  // not merely too early.
  Settle();
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(OxaCloudTest, TheRegistrationRecordIsValidJsonWhateverTheName) {
  // A quote or backslash pasted in without escaping would end the string early or start a false
  // escape, and the record would no longer parse.
  for (const std::string name : {"Ann", "say \"hi\"", "back\\slash", "a,b;c", "名前"}) {
    const auto json = engine::ParseJson(OxaCloud::RegistrationRecord(name));
    ASSERT_TRUE(json && json->is_object()) << name;
    // The text is compared as well as the parsed value, which fixes the order of the fields with
    // the nick last. The expected nick is escaped by the same JSON writer.
    EXPECT_EQ(engine::DumpJson(*json), R"({"c":"NOTSET","w":"201833","g":0,"s":0,"b":0,"nick":)" +
                                   engine::DumpJson(engine::Json(name)) + "}");
    EXPECT_EQ((*json)["nick"], name);
  }
}

TEST_F(OxaCloudTest, WithoutAServiceAddressEveryListenerHearsNothing) {
  // An empty address setting stands for no service. Every request must still answer its listener,
  // with nothing, or a caller would wait for good.
  rt().SetSetting(std::string(OxaCloud::UrlSetting), "");
  EXPECT_EQ(OxaCloud::GetUrl(Command::PullList), "");
  Heard heard;
  cloud().RequestServerSecTime(heard.Listener());
  cloud().RequestCloudName(heard.Listener());
  cloud().RequestLeaderBoardsData("Highscore", 0, 19, heard.Listener(), "", "20191", "");
  cloud().SubmitScore("Highscore", 1, "", heard.Listener(), "", "20191", "");
  cloud().SubmitName("Ann", heard.Listener());
  cloud().RegisterUser("Ann", heard.Listener());
  ASSERT_TRUE(Pump([&] { return heard.count() == 6; }));
  for (const auto& reply : heard.replies) EXPECT_FALSE(reply.has_value());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(OxaCloudTest, AddressesAreTheBaseFollowedByTheCommandsName) {
  // The setting is changed after the fixture has set it, so the address must be read anew for each
  // request. The command's name is appended directly, which is why the base ends with a slash.
  rt().SetSetting(std::string(OxaCloud::UrlSetting), "https://board.example/api/");
  EXPECT_EQ(OxaCloud::GetUrl(Command::Register), "https://board.example/api/Register");
  EXPECT_EQ(OxaCloud::GetUrl(Command::GetListCount), "https://board.example/api/GetListCount");
  EXPECT_EQ(OxaCloud::GetUrl(Command::None), "");
}

TEST_F(OxaCloudTest, AnEmptyListReplyIsNoReply) {
  // The request itself succeeds here, but an empty body is passed on as nothing, so a listener
  // sees the same as after a failure.
  server.Reply("/PullList", "");
  Heard heard;
  cloud().RequestLeaderBoardsData("Highscore", 0, 19, heard.Listener(), "", "20191", "");
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_FALSE(heard.replies[0].has_value());
}

TEST_F(OxaCloudTest, TheDeviceIdIsSettledOnceAndKept) {
  // This has to come before GetUid: until an id is stored the manager answers "qvm", and GetUid
  // then writes the real id to the preferences.
  EXPECT_EQ(TopRunManager::GetDeviceUid(), "qvm");
  EXPECT_EQ(cloud().GetUid(), kDeviceId);
  EXPECT_EQ(cloud().UID(), kDeviceId);
  EXPECT_EQ(engine::Preferences::GetString("DeviceUid"), kDeviceId);
  // A stored id wins over what the platform says later.
  rt().SetSetting(engine::device_settings::DeviceId, "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(cloud().GetUid(), kDeviceId);
}

TEST_F(OxaCloudTest, WithoutAPlatformIdTheDeviceIdComesFromTheHeadlessStore) {
  // With an empty platform id the client has to get one elsewhere. It must not settle on the
  // placeholder "qvm", and asking twice must give the same id.
  rt().SetSetting(engine::device_settings::DeviceId, "");
  const std::string id = cloud().GetUid();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, "qvm");
  EXPECT_EQ(cloud().GetUid(), id);
}

// ReadInt limits a number before narrowing it, and gives nothing for a value that is not a number,
// even for the text "5".
TEST(OxaCloudReplies, NumbersAreClampedToThe32BitRange) {
  using engine::Json;
  constexpr auto max = std::numeric_limits<std::int32_t>::max();
  constexpr auto min = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(OxaCloud::ReadInt(Json(5)), 5);
  EXPECT_EQ(OxaCloud::ReadInt(Json(-1)), -1);
  EXPECT_EQ(OxaCloud::ReadInt(Json(4294967297LL)), max);  // would wrap to 1
  EXPECT_EQ(OxaCloud::ReadInt(Json(-4294967297LL)), min);
  // This is 2^64 - 1. Read as a signed 64-bit value it would become -1, so unsigned numbers need
  // their own comparison with the upper limit.
  EXPECT_EQ(OxaCloud::ReadInt(Json(18446744073709551615ULL)), max);
  // Converting a floating-point number beyond the int range is undefined in C++, so it has to be
  // limited before the cast. A fraction in range is cut off, so 7.9 gives 7.
  EXPECT_EQ(OxaCloud::ReadInt(Json(1e30)), max);
  EXPECT_EQ(OxaCloud::ReadInt(Json(7.9)), 7);
  EXPECT_FALSE(OxaCloud::ReadInt(Json("5")));
  EXPECT_FALSE(OxaCloud::ReadInt(Json(nullptr)));
}

TEST(OxaCloudReplies, OnlyTwoAsciiLettersAreACountryCode) {
  struct Case {
    std::optional<std::string> reply;
    std::optional<std::string> code;
  };
  // The case of the letters is kept, so "us" stays "us". "Ü" takes two bytes in UTF-8 and would
  // pass a mere length check, so each byte must be an ASCII letter too. The bare text DE is not
  // JSON, and an array has no countryCode to read.
  const std::vector<Case> cases = {
      {R"({"countryCode":"DE"})", "DE"},
      {R"({"status":"success","countryCode":"us"})", "us"},
      {R"({"countryCode":"DEU"})", std::nullopt},
      {R"({"countryCode":"D"})", std::nullopt},
      {R"({"countryCode":"D1"})", std::nullopt},
      {R"({"countryCode":"../"})", std::nullopt},
      {R"({"countryCode":"D,"})", std::nullopt},
      {R"({"countryCode":"Ü"})", std::nullopt},
      {R"({"countryCode":12})", std::nullopt},
      {R"({"country":"DE"})", std::nullopt},
      {R"(["DE"])", std::nullopt},
      {"DE", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(OxaCloud::ReadCountryCode(c.reply), c.code) << c.reply.value_or("(nothing)");
}

}  // namespace
