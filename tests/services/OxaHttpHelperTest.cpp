// Platform services tests: the HTTP object, its request routines and the country lookup.
#include "services/OxaHttpHelper.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "services/LeaderboardFixture.h"

namespace {

using servicestest::Heard;
using testsupport::ScriptedReply;

// Scripts replies on the fixture's local server, starts requests through the HTTP object and pumps
// frames until a listener has recorded its answer. MakeRequest posts when it is given fields and
// gets when it is not, and it reports failure as an empty reply. The country lookup behaves
// differently: its listener hears nothing at all when the service fails. Because answers arrive in
// later frames, a test has to pump before it reads what was heard. The lookup tests share this
// fixture and add only the setting that holds the service address.
class OxaHttpHelperTest : public servicestest::LeaderboardTest {
 protected:
  OxaHttpHelper& http() { return OxaHttpHelper::Instance(); }
};

TEST_F(OxaHttpHelperTest, TheInstanceIsOneObjectThatSurvivesSceneLoads) {
  OxaHttpHelper& first = OxaHttpHelper::Instance();
  EXPECT_EQ(first.object().name(), "HttpHelper");
  EXPECT_TRUE(first.object().scene() == &rt().world.PersistentScene());
  EXPECT_EQ(&OxaHttpHelper::Instance(), &first);
  // After this, `first` must not be used. The next Instance() call has to supply a working object
  // again, so callers should fetch the instance and not keep a reference to it.
  engine::DestroyImmediate(first.object());
  OxaHttpHelper& again = OxaHttpHelper::Instance();
  EXPECT_NE(&again, nullptr);
  EXPECT_EQ(again.object().name(), "HttpHelper");
}

TEST_F(OxaHttpHelperTest, AFormSendsEveryKeyedFieldAndEmptyValuesStayEmpty) {
  server.Reply("/cmd", "fine");
  Heard heard;
  // Three pairs go in and two come out: the pair with the empty key is dropped, while appid is
  // sent although its value is empty.
  http().MakeRequest(server.url() + "/cmd", heard.Listener(), {{"uid", kDeviceId}, {"", "skipped"}, {"appid", ""}});
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(heard.replies[0], "fine");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].fields, (engine::WebFields{{"uid", kDeviceId}, {"appid", ""}}));
}

TEST_F(OxaHttpHelperTest, NoFieldsMakeAGet) {
  server.Reply("/time", "1546300800");
  Heard heard;
  http().MakeRequest(server.url() + "/time", heard.Listener(), {});
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(server.Requests().at(0).method, "GET");
  EXPECT_EQ(heard.replies[0], "1546300800");
}

TEST_F(OxaHttpHelperTest, FailuresAnswerWithNothingAndNeverInsideTheCall) {
  server.Reply("/err", ScriptedReply{503, "busy"});
  Heard heard;
  // An empty address, a 503 and an unknown path take the same way out. Each gives its listener one
  // empty reply in a later frame, so the three calls add up to three answers.
  http().MakeRequest("", heard.Listener(), {{"k", "v"}});
  http().MakeRequest(server.url() + "/err", heard.Listener(), {{"k", "v"}});
  http().MakeRequest(server.url() + "/nothing-here", heard.Listener(), {});
  EXPECT_EQ(heard.count(), 0u);  // the callers keep their handles before any answer
  ASSERT_TRUE(Pump([&] { return heard.count() == 3; }));
  for (const auto& reply : heard.replies) EXPECT_FALSE(reply.has_value());
}

TEST_F(OxaHttpHelperTest, ARequestStoppedByItsHandleNeverAnswersAndFreesItsTransfer) {
  // The last value holds the reply back until server.Release(), which keeps the transfer open for
  // as long as the test needs.
  server.Reply("/slow", ScriptedReply{200, "late", "text/plain", true});
  Heard heard;
  engine::RoutineHandle handle = http().MakeRequest(server.url() + "/slow", heard.Listener(), {{"k", "v"}});
  ASSERT_TRUE(handle.IsRunning());
  // The request must have reached the server first, so that the stop hits a transfer under way and
  // not one still to begin.
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  http().StopRoutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  // Checked before the release: the stop itself has to free the transfer, not the arrival of the
  // reply.
  EXPECT_EQ(rt().Get<engine::WebSystem>().RunningCount(), 0u);
  server.Release();
  // An answer that must not come cannot be pumped for, so a fixed run of frames gives it the
  // chance to appear.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(heard.count(), 0u);
}

TEST_F(OxaHttpHelperTest, ProgressFollowsTheRequest) {
  EXPECT_FLOAT_EQ(OxaHttpHelper::GetProgress(nullptr), 0.0f);
  auto failed = engine::WebRequest::Get("");
  // A request without an address reports 0.9 and not 1.0, so a caller cannot take full progress as
  // the sign that a request has ended.
  EXPECT_FLOAT_EQ(OxaHttpHelper::GetProgress(failed.get()), 0.9f);
  server.Reply("/ok", "x");
  auto ok = engine::WebRequest::Get(server.url() + "/ok");
  ASSERT_TRUE(Pump([&] { return ok->isDone(); }));
  EXPECT_FLOAT_EQ(OxaHttpHelper::GetProgress(ok.get()), 1.0f);
}

TEST_F(OxaHttpHelperTest, TheAddressRequestPutsEncodedFieldsInTheQuery) {
  server.Reply("/get", "got");
  Heard heard;
  // Unencoded, the ampersand would end the value early, and the server would read name as "a b"
  // with a second field c.
  http().StartGetRequest(server.url() + "/get", {{"name", "a b&c"}}, heard.Listener());
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(server.Requests().at(0).fields, (engine::WebFields{{"name", "a b&c"}}));
}

class CountryLookupTest : public OxaHttpHelperTest {
 protected:
  void SetUp() override {
    OxaHttpHelperTest::SetUp();
    // Written after the base set-up, so the lookups of these tests go to the local server.
    rt().SetSetting(std::string(OxaHttpHelper::CountryLookupUrlSetting), server.url() + "/json/");
  }
};

TEST_F(CountryLookupTest, TheListenerHearsOnlyOfAReply) {
  server.Reply("/json/", R"({"status":"success","countryCode":"DE"})");
  Heard heard;
  http().RequestCountryCode("", heard.Listener());
  ASSERT_TRUE(Pump([&] { return heard.count() == 1; }));
  EXPECT_EQ(heard.replies[0], R"({"status":"success","countryCode":"DE"})");

  server.Reply("/json/", ScriptedReply{500, "down"});
  // The same listener is passed again, so a count that stays at 1 shows that the 500 was
  // swallowed.
  http().RequestCountryCode("", heard.Listener());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(heard.count(), 1u);
}

TEST_F(CountryLookupTest, TheAddressAskedAboutIsEncodedIntoThePath) {
  EXPECT_EQ(OxaHttpHelper::CountryLookupUrl("1.2.3.4"), server.url() + "/json/1.2.3.4");
  // The slash, question mark, equals sign and hash are escaped and the dots stay, so the whole
  // text remains one path segment and can start neither a query nor a fragment.
  EXPECT_EQ(OxaHttpHelper::CountryLookupUrl("../admin?x=1#f"), server.url() + "/json/..%2Fadmin%3Fx%3D1%23f");
  // Without a configured service the result is an empty address, not a bare path.
  rt().SetSetting(std::string(OxaHttpHelper::CountryLookupUrlSetting), "");
  EXPECT_EQ(OxaHttpHelper::CountryLookupUrl("1.2.3.4"), "");
}

}  // namespace
