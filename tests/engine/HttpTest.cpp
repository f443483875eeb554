/*
 * Sends requests to a server on the loopback interface, or to a handler inside the process, and
 * steps engine frames until the answer arrives. The tests pin down when answers are delivered as
 * well as what they hold: not during the send, not after the owner is cancelled, and not in the
 * same frame for a request sent from a callback. A failure to get any answer is reported as a
 * response with status 0 and an error text.
 */
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "engine/core/Scope.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"

namespace engine {
namespace {

class HttpTest : public support::EngineTest {
 protected:
  HttpResponse exchange(HttpRequest request) {
    const auto answer = Http::send(std::move(request));
    // No answer may be there when send returns, however fast the server is. It arrives while
    // frames run.
    EXPECT_FALSE(answer->has_value());
    EXPECT_TRUE(runUntil([&] { return answer->has_value(); }));
    return answer->value();
  }

  support::LoopbackServer server;
};

TEST_F(HttpTest, GetsAndPosts) {
  const std::string url = server.serve("/page", {.body = "hello"});
  const HttpResponse page = exchange({.url = url});
  EXPECT_TRUE(page.ok());
  EXPECT_EQ(page.body, "hello");

  // The explicit length keeps the zero byte and the b after it, and the server has to receive all
  // three bytes.
  const std::string body("a\0b", 3);
  EXPECT_TRUE(exchange({.url = url, .postBody = body}).ok());
  // Index 0 is the GET from above.
  const auto request = server.requests().at(1);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/json");
  EXPECT_EQ(request.body, body);
}

TEST_F(HttpTest, AnErrorPageIsAnAnswerWithItsBody) {
  const HttpResponse page = exchange({.url = server.serve("/gone", {.status = 404, .body = "no"})});
  EXPECT_FALSE(page.ok());
  EXPECT_EQ(page.status, 404);
  EXPECT_EQ(page.body, "no");
}

TEST_F(HttpTest, SaysWhyNoAnswerCame) {
  const support::TempDir folder;
  const std::string file = "file://" + folder.write("private.txt", "secret").string();
  // In turn: a server that does not answer, a file that exists and could be read, an empty
  // address, and a local address with no handler set. The file's content must not turn up in the
  // body.
  for (const std::string& url : {server.deadUrl(), file, std::string(), std::string("local://x")}) {
    const HttpResponse response = exchange({.url = url});
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_NE(response.error, "") << url;
  }
}

TEST_F(HttpTest, TimesOutOnTheEnginesClock) {
  const auto response = exchange({.url = server.serve("/slow", {.stall = true}), .timeout = 0.25f});
  EXPECT_EQ(response.error, "Request timeout");
  // Nothing ran before the request, so the clock's reading is the time the request took.
  EXPECT_NEAR(Time::realNow(), 0.25, 0.05);
}

TEST_F(HttpTest, ARequestIsDroppedWithItsOwner) {
  Scope scope;
  Http::send({.url = server.serve("/slow", {.stall = true}), .timeout = 0.1f}, scope,
             [](const HttpResponse&) { ADD_FAILURE(); });
  // Two frames are well short of the timeout, so the request is still open when its scope is
  // cancelled. The second that follows is long enough for the timeout to have reached the
  // callback.
  frames(2);
  scope.cancel();
  run(1);
}

TEST_F(HttpTest, ARequestSentFromAnAnswerWaitsForTheNextFrame) {
  Http::serveLocally([](const HttpRequest& request) { return HttpResponse{200, request.url}; });
  std::vector<std::string> answers;
  const auto note = [&](const HttpResponse& response) { answers.push_back(response.body); };
  Http::send({.url = "local://first"}, nullptr, [&](const HttpResponse& response) {
    note(response);
    // Sent while the first answer is being delivered. If it were answered in the same pass, two
    // such requests could keep one frame going forever.
    Http::send({.url = "local://second"}, nullptr, note);
  });
  frames();
  EXPECT_THAT(answers, testing::ElementsAre("local://first"));
  frames(5);
  EXPECT_THAT(answers, testing::ElementsAre("local://first", "local://second"));
}

}  // namespace
}  // namespace engine
