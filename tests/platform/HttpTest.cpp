/*
 * Runs the real HTTP client against a small server in the same process. Answer picks the reply by
 * path, and Fetch sends one request and waits for its completion. The server handles requests away
 * from the test's thread, so what both touch is atomic or a future. One path holds its request
 * until TearDown, which lets the tests try time-outs and the destruction of a busy client.
 */
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/net/CurlHttp.h"
#include "services/server/HttpServer.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

// In seconds, and reached only when something hangs, so a slow machine does not fail a test.
constexpr double PATIENCE = 60;

struct ThreadedHttp : testing::Test {
    // Comes before the members are destroyed, so a handler still waiting at /hang can return
    // before the server goes.
    void TearDown() override { release.set_value(); }

    ServiceResponse Answer(const ServiceRequest& request) {
        ++requests;
        if (request.target == "/hang") released.wait();
        if (request.target == "/long") return ServiceResponse::Text(std::string(2000, 'x'));
        if (request.target == "/missing") return {.status = HttpStatus::NOT_FOUND, .body = "gone"};
        if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/"}}};
        if (request.target == "/trap") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
        return ServiceResponse::Text(request.method + request.Header("x-token") + request.body);
    }

    static HttpResponse Fetch(IHttp& client, HttpRequest request) {
        HttpResponse answer;
        client.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
        // The completion writes into a local variable, so the wait has to come before the return.
        EXPECT_TRUE(client.WaitUntilIdle(PATIENCE));
        return answer;
    }

    // The order matters: the server's handler uses the counter and the future, so they are made
    // before it and outlive it, and the client, made last, goes first.
    ErrorLog errors;
    std::atomic<int> requests = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    HttpServer server{[this](const ServiceRequest& request) { return Answer(request); }};
    std::string url = server.Url();
    std::unique_ptr<IHttp> http = MakeCurlHttp();
};

TEST_F(ThreadedHttp, CarriesMethodHeadersAndBodyAndBringsBackAnyStatus) {
    // The length is given because the zero byte would otherwise end the text; the echo shows that
    // it survives both ways.
    const std::string body("a\0b", 3);
    EXPECT_EQ(Fetch(*http, {"PUT", url, {{"X-Token", "-7-"}}, body}).body, "PUT-7-" + body);
    EXPECT_EQ(Fetch(*http, {"POST", url}).body, "POST");
    EXPECT_EQ(Fetch(*http, {"DELETE", url}).body, "DELETE");
    // The redirect is followed, so the answer is that of the root.
    EXPECT_EQ(Fetch(*http, {.url = url + "/moved"}).body, "GET");

    const HttpResponse missing = Fetch(*http, {.url = url + "/missing"});
    EXPECT_EQ(missing.status, HttpStatus::NOT_FOUND);
    EXPECT_EQ(missing.body, "gone");
}

TEST_F(ThreadedHttp, FailuresComeBackWithAReasonAndNoBody) {
    // In turn: no address, a scheme that is not HTTP, a redirect to such a scheme, 2000 bytes
    // where 1000 are allowed, an answer that does not come within 50 ms, and a header value whose
    // line break would begin another header.
    const std::vector<HttpRequest> doomed{
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = url + "/trap"},
        {.url = url + "/long", .longestAnswer = 1000},
        {.url = url + "/hang", .timeoutSeconds = 0.05},
        {.url = url, .headers = {{"X-Token", "a\r\nX-Other: b"}}},
    };
    for (const HttpRequest& request : doomed) {
        const HttpResponse response = Fetch(*http, request);
        // Status 0 means that no complete answer came; a real 404 keeps its status and body.
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(ThreadedHttp, ThisMachineIsNeverReachedThroughAProxy) {
    // A request sent through this proxy address would fail. The exemption lists are cleared so
    // that the client's own rule is what is tested.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(Fetch(*http, {.url = url}).IsSuccess());
    unsetenv("http_proxy");
}

TEST_F(ThreadedHttp, IdleMeansThatRequestsSentByCompletionsAreDoneToo) {
    std::atomic<int> answers = 0;
    const auto sendTwo = [&] {
        http->Send({.url = url}, [&](const HttpResponse&) {
            http->Send({.url = url}, [&](const HttpResponse& response) { answers += response.IsSuccess(); });
        });
    };
    { const std::jthread first(sendTwo), second(sendTwo), third(sendTwo); }
    // The threads were joined at the end of their block, so the three first requests are already
    // sent. The other three are sent by completions; a client that called itself idle in between
    // would leave fewer than three answers.
    ASSERT_TRUE(http->WaitUntilIdle(PATIENCE));
    EXPECT_EQ(answers, 3);
}

TEST_F(ThreadedHttp, DestroyingTheClientAbandonsWhatIsInFlight) {
    http->Send({.url = url + "/hang", .timeoutSeconds = 3600}, [](const HttpResponse&) { ADD_FAILURE(); });
    while (requests == 0) EXPECT_FALSE(http->WaitUntilIdle(0.01));
    // The loop above has seen the request reach the server, and its time limit is an hour, so it
    // is surely in flight. The client must neither wait for it nor call its completion.
    http.reset();
}

TEST_F(ThreadedHttp, NothingLeavesASimulatedDeviceThatIsOffline) {
    const TempDir folder;
    const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});

    Simulated(platform).device.isOnline = false;
    EXPECT_EQ(Fetch(*platform.http, {.url = url}).status, 0);
    // The server's own count shows that the request was not sent, rather than sent and its answer
    // dropped.
    EXPECT_EQ(requests, 0);

    Simulated(platform).device.isOnline = true;
    EXPECT_TRUE(Fetch(*platform.http, {.url = url}).IsSuccess());
}

}  // namespace
}  // namespace sizzlyn
