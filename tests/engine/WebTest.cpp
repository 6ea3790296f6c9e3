// Tests of the platform layer's web requests against a loopback server.
#include "engine/Web.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::WebRequest;
using engine::WebSystem;
using testsupport::LoopbackServer;
using testsupport::ScriptedReply;

// Each test gets a new server on the loopback interface and a runtime whose frames carry its
// requests forward, so counts and replies never pass from one test to another.
class WebTest : public testsupport::RuntimeTest {
 protected:
  WebSystem& web() { return rt().Get<WebSystem>(); }
  // Frames of 1/60 s, each after waiting briefly for the network, until `done` holds.
  template <class F>
  bool Pump(F done, int maxFrames = 3000) {
    // The condition is asked before each frame, so one that already holds costs no frame. The
    // default cap of 3000 frames is 50 seconds on the runtime's clock, far beyond the 2 second
    // time-out tested below.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      web().WaitForActivity(5);
      Step();
    }
    // Asked once more after the loop, so a request that finishes in the very last frame still
    // counts as done.
    return done();
  }
  bool PumpDone(const std::shared_ptr<WebRequest>& r) {
    return Pump([&] { return r->isDone(); });
  }
  LoopbackServer server;
};

TEST_F(WebTest, GetAnswersWithTheReplyBody) {
  server.Reply("/hello", "world");
  auto request = WebRequest::Get(server.url() + "/hello");
  // No frame has run since Get, so the reply cannot have been taken in yet.
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(PumpDone(request));
  EXPECT_FALSE(request->hasError()) << request->error();
  EXPECT_EQ(request->text(), "world");
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(WebTest, PostSendsTheFieldsInTheirOrderWithSeparatorsIntact) {
  server.Reply("/form", "ok");
  // Values that break if written raw: & and = would split the field, + would read back as a space,
  // and % would start an escape. The empty value must keep its field.
  const engine::WebFields fields = {{"uid", "a&b=c"},   {"appid", ""},        {"nick", "Ann Lee; \"x\", 100%"},
                                    {"a", "ünï 名前"},   {"info", "{\"c\":1}"}, {"plus", "1+1"}};
  auto request = WebRequest::Post(server.url() + "/form", fields);
  ASSERT_TRUE(PumpDone(request));
  ASSERT_FALSE(request->hasError()) << request->error();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].fields, fields);
}

TEST_F(WebTest, QueryFieldsArePercentEncodedIntoTheAddress) {
  // With no fields the address stays as it is, without a trailing question mark.
  EXPECT_EQ(engine::UrlWithQuery("http://h/p", {}), "http://h/p");
  // Form style encoding: a space becomes +, & becomes %26, and an empty value keeps its equals
  // sign.
  EXPECT_EQ(engine::UrlWithQuery("http://h/p", {{"a b", "x&y"}, {"k", ""}}), "http://h/p?a+b=x%26y&k=");
  server.Reply("/q", "ok");
  auto request = WebRequest::Get(engine::UrlWithQuery(server.url() + "/q", {{"week", "20191"}, {"n", "a/b?c"}}));
  ASSERT_TRUE(PumpDone(request));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].fields, (engine::WebFields{{"week", "20191"}, {"n", "a/b?c"}}));
}

TEST_F(WebTest, AddressesThatCannotBeAskedFailAtOnce) {
  for (const std::string url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x"}) {
    auto request = WebRequest::Get(url);
    // Checked without a frame between: a missing or unsupported scheme is refused inside Get, so
    // callers must be ready for a request that is done when they receive it.
    EXPECT_TRUE(request->isDone()) << url;
    EXPECT_TRUE(request->hasError()) << url;
  }
  EXPECT_EQ(web().RunningCount(), 0u);
}

TEST_F(WebTest, AServerThatIsDownGivesAnError) {
  std::string url;
  {
    // Lives just long enough to give a real address; at the end of the block it is gone and
    // nothing answers there.
    LoopbackServer gone;
    url = gone.url() + "/x";
  }
  auto request = WebRequest::Get(url);
  ASSERT_TRUE(PumpDone(request));
  EXPECT_TRUE(request->hasError());
}

TEST_F(WebTest, AnErrorStatusIsAnErrorAndKeepsItsBody) {
  server.Reply("/broken", ScriptedReply{500, "boom"});
  auto request = WebRequest::Post(server.url() + "/broken", {{"k", "v"}});
  ASSERT_TRUE(PumpDone(request));
  // The exchange itself worked, yet the status makes it an error. Callers can still read the code
  // and the body for the reason.
  EXPECT_TRUE(request->hasError());
  EXPECT_EQ(request->responseCode(), 500);
  EXPECT_EQ(request->text(), "boom");
}

TEST_F(WebTest, ASlowServerRunsIntoTheTimeOutOnTheRuntimesClock) {
  web().timeoutSeconds = 2;
  // The reply is held back until Release, so the time-out is the one way this request can end.
  server.Reply("/slow", ScriptedReply{200, "late", "text/plain", true});
  auto request = WebRequest::Get(server.url() + "/slow");
  // Waits until the server has the request, so what runs out is the wait for the reply and not the
  // connecting.
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  const double started = rt().time.realtimeSinceStartup;
  ASSERT_TRUE(PumpDone(request));
  EXPECT_EQ(request->error(), "timed out");
  // Timing starts when the server has seen the request, some frames after Get, so up to half a
  // second less than the limit is accepted.
  EXPECT_GE(rt().time.realtimeSinceStartup - started, 2.0 - 0.5);
  EXPECT_EQ(web().RunningCount(), 0u);
  server.Release();
}

TEST_F(WebTest, DroppingARunningRequestAbortsAndFreesIt) {
  server.Reply("/slow", ScriptedReply{200, "late", "text/plain", true});
  auto request = WebRequest::Get(server.url() + "/slow");
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  EXPECT_EQ(web().RunningCount(), 1u);
  // Drops the last reference. The running count falls at once, without a frame, so the web system
  // must not keep the request alive itself.
  request.reset();
  EXPECT_EQ(web().RunningCount(), 0u);
  server.Release();
  // Gives the released reply some frames to arrive, though its request no longer exists.
  Step(5);
}

TEST_F(WebTest, AbortEndsTheRequestAsAborted) {
  server.Reply("/slow", ScriptedReply{200, "late", "text/plain", true});
  auto request = WebRequest::Get(server.url() + "/slow");
  request->Abort();
  // Takes effect inside Abort; no frame is needed to see the request as done.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "aborted");
  EXPECT_EQ(web().RunningCount(), 0u);
  server.Release();
}

TEST_F(WebTest, HugeRepliesAreReadWholeUpToTheLimitAndRefusedPastIt) {
  // 3 << 20 is 3,145,728 bytes, three times the limit set further down, so the same reply can be
  // tried on both sides of it.
  const std::string big(3u << 20, 'x');
  server.Reply("/big", big);
  auto whole = WebRequest::Get(server.url() + "/big");
  ASSERT_TRUE(PumpDone(whole));
  ASSERT_FALSE(whole->hasError()) << whole->error();
  EXPECT_EQ(whole->text().size(), big.size());

  web().maxReplyBytes = 1u << 20;
  auto refused = WebRequest::Get(server.url() + "/big");
  ASSERT_TRUE(PumpDone(refused));
  EXPECT_TRUE(refused->hasError());
  // Whatever part had been read when the reply was refused must still keep to the limit.
  EXPECT_LE(refused->text().size(), web().maxReplyBytes);
}

TEST_F(WebTest, ARequestThatOutlivesItsRuntimeReadsAsAborted) {
  server.Reply("/slow", ScriptedReply{200, "late", "text/plain", true});
  // Declared outside the block so that it outlives the inner runtime, whose end must leave it
  // readable and finished.
  std::shared_ptr<WebRequest> request;
  {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    engine::Runtime inner(options);
    request = WebRequest::Get(server.url() + "/slow");
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(request->hasError());
  server.Release();
}

}  // namespace
