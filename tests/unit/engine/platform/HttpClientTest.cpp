/*
 * Drives a real HttpClient against small servers on the local machine and checks what comes back,
 * when, and on which thread. Requests go out through send, their results queue inside the client,
 * and callbacks run when the test calls dispatchResponses, so most tests poll with waitFor or go
 * through fetch, which does both. Short timeouts keep the failing cases quick. Tests of cancelling
 * and closing count callbacks, and one test starts a separate program to see what a process has
 * loaded before and after its first request.
 */
#include "engine/platform/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/unit/support/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::closedPort;
using testing_support::LocalServer;

// Checks the condition before the clock, so one that already holds returns without sleeping. The
// condition may do work of its own: fetch dispatches responses inside it, once every 2 ms or so.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The total limit is the shorter one, so a server that accepts and then goes silent ends its
// request after about 300 ms. The cancel test sleeps 500 ms on the strength of that; raise this
// limit and that sleep has to grow with it.
HttpClient::Options quickOptions() {
    HttpClient::Options options;
    options.connectTimeout = 1000ms;
    options.totalTimeout = 300ms;
    return options;
}

// Sends one request and dispatches until its response comes back.
HttpResponse fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> response;
    client.send(std::move(request), [&](const HttpResponse& r) { response = r; });
    // Dispatching inside the condition makes the callback run on this thread, so response needs no
    // lock although the transfer goes on elsewhere.
    bool arrived = waitFor([&] {
        client.dispatchResponses();
        return response.has_value();
    });
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function has one to return. After a timeout the caller gets a default response.
    EXPECT_TRUE(arrived);
    return response.value_or(HttpResponse{});
}

TEST(HttpClient, DeliversTheResponseOnlyWhenDispatchedOnTheCallingThread) {
    LocalServer server([](const LocalServer::Connection& c) { c.reply(200, "{\"status\":0}"); });
    HttpClient client;
    std::optional<HttpResponse> response;
    std::thread::id ranOn;
    client.send({server.url("/status"), HttpRequest::Method::Post, "lang=zh", "switch"},
                [&](const HttpResponse& r) {
                    response = r;
                    ranOn = std::this_thread::get_id();
                });

    // Waiting without dispatching proves that the response is queued. The sleep that follows gives
    // a callback made too early, from another thread, time to show itself.
    ASSERT_TRUE(waitFor([&] { return client.responsesWaiting() == 1; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(response.has_value());

    client.dispatchResponses();
    ASSERT_TRUE(response.has_value());
    // The callback noted the thread it ran on; it has to be the one that called dispatchResponses.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "{\"status\":0}");
    EXPECT_EQ(response->tag, "switch");
    EXPECT_TRUE(response->error.empty());
    EXPECT_EQ(client.responsesWaiting(), 0u);

    std::string request = server.lastRequest();
    // rfind with position 0 can match only at the very start, so this is a prefix test on the
    // request line.
    EXPECT_EQ(request.rfind("POST /status ", 0), 0u) << request;
    // The body ends the raw request, and "lang=zh" is 7 characters long.
    EXPECT_EQ(request.substr(request.size() - 7), "lang=zh");
}

// One row of the table below: how the server behaves and what the client must report. An empty
// errorContains is found in any string, so those rows put no condition on the error text.
struct Case {
    const char* name;
    LocalServer::Handler handler;
    bool succeeded;
    long status;
    const char* errorContains;
    size_t bodySize;
};

// Without a Content-Length the body ends where the connection closes, so the client can't know the
// size beforehand and has to count as it reads. With one, the size is known from the headers.
void streamBody(const LocalServer::Connection& c, size_t bytes, bool announceLength) {
    std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (announceLength) head += "Content-Length: " + std::to_string(bytes) + "\r\n";
    c.send(head + "\r\n");
    const std::string piece(4096, 'x');
    for (size_t sent = 0; sent < bytes; sent += piece.size()) {
        // The last piece is cut to fit: 65537 bytes go out as 16 pieces of 4096 and one of a
        // single byte.
        c.send(piece.substr(0, std::min(piece.size(), bytes - sent)));
    }
}

TEST(HttpClient, BoundsEveryTransfer) {
    // Has to equal the client's own default cap, since quickOptions doesn't set one. The rows at
    // kCap and kCap + 1 pin the limit to the byte: 65536 passes, 65537 fails.
    constexpr size_t kCap = 64 * 1024;
    const Case cases[] = {
        {"not found", [](auto& c) { c.reply(404, "gone"); }, false, 404, "404", 4},
        {"stalled server", [](auto& c) { c.stall(); }, false, 0, "timed out", 0},
        {"body at the cap", [](auto& c) { streamBody(c, kCap, false); }, true, 200, "", kCap},
        {"body over the cap, no length", [](auto& c) { streamBody(c, kCap + 1, false); }, false,
         200, "larger than", 0},
        {"body over the cap, announced", [](auto& c) { streamBody(c, 10 * kCap, true); }, false,
         200, "larger than", 0},
        {"redirects followed",
         [](auto& c) {
             // Each hop is a request of its own, answered by its path: / leads to /a, /a to /b,
             // and only the last body, 4 bytes, may be reported.
             if (c.path() == "/") c.reply(302, "", "Location: /a\r\n");
             if (c.path() == "/a") c.reply(301, "", "Location: /b\r\n");
             if (c.path() == "/b") c.reply(200, "here");
         },
         true, 200, "", 4},
        {"endless redirects", [](auto& c) { c.reply(302, "", "Location: /again\r\n"); }, false, 302,
         "redirect", 0},
        {"redirect off http", [](auto& c) { c.reply(302, "", "Location: file:///etc/passwd\r\n"); },
         false, 302, "file", 0},
    };
    // One client serves all rows, so a transfer that failed or was cut off must not spoil the next
    // one. The server is new for each row.
    HttpClient client(quickOptions());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LocalServer server(test.handler);
        auto started = std::chrono::steady_clock::now();
        HttpResponse response = fetch(client, {server.url(), HttpRequest::Method::Get, "", ""});
        // Well above the 300 ms limit to allow for a slow machine, yet below the 5 s after which
        // waitFor gives up.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_EQ(response.succeeded, test.succeeded);
        EXPECT_EQ(response.status, test.status);
        EXPECT_NE(response.error.find(test.errorContains), std::string::npos) << response.error;
        EXPECT_EQ(response.body.size(), test.bodySize);
    }
}

TEST(HttpClient, RefusedConnectionAndForeignSchemesFail) {
    HttpClient client(quickOptions());
    for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort()) + "/",
                            std::string("ftp://127.0.0.1/file"), std::string("not a url")}) {
        SCOPED_TRACE(url);
        HttpResponse response = fetch(client, {url, HttpRequest::Method::Get, "", ""});
        EXPECT_FALSE(response.succeeded);
        // No HTTP answer was received, so there is no status to report and the reason is in error
        // alone.
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.error.empty());
    }
}

// Curl and what it brings are opened by the first request, never before: a run
// without a status address does not load them at all.
TEST(HttpClient, OpensTheHttpLibraryOnlyWhenARequestGoesOut) {
    const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    // A separate process is needed: in this one the other tests may already have loaded the
    // library. The program's path comes from the build as a macro.
    const std::string command = std::string(TA_FIRST_REQUEST) + " " + url;
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string said;
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, child)) said += buffer;
    const int status = ::pclose(child);
    // At start, with an idle client, after the request's (refused) answer.
    EXPECT_EQ(said, "no\nno\nyes\n");
    // pclose returns a wait status, not an exit code, so it has to be taken apart with the wait
    // macros.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(HttpClient, CancelledOrOrphanedRequestsNeverCallBack) {
    LocalServer server([](const LocalServer::Connection& c) {
        if (c.path() == "/stall") return c.stall();
        c.reply(200, "ok");
    });
    HttpClient client(quickOptions());
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };

    // Cancelled in flight: the transfer is aborted, so not even its timeout comes back.
    auto inFlight = client.send({server.url("/stall"), HttpRequest::Method::Get, "", ""}, count);
    client.cancel(inFlight);
    // Cancelled after its response arrived but before dispatch.
    auto arrived = client.send({server.url("/"), HttpRequest::Method::Get, "", ""}, count);
    // Exactly one response waits: the request cancelled in flight has added none.
    ASSERT_TRUE(waitFor([&] { return client.responsesWaiting() == 1; }));
    client.cancel(arrived);
    // Sent for an owner that has gone by the time of dispatch.
    auto owner = std::make_shared<int>(0);
    client.send({server.url("/"), HttpRequest::Method::Get, "", ""}, owner, count);
    // Two, because a response cancelled after its arrival keeps its place in the queue until
    // dispatch, where it is dropped.
    ASSERT_TRUE(waitFor([&] { return client.responsesWaiting() == 2; }));
    // Drops the test's only reference. The callback stays silent only if the client doesn't keep
    // the owner alive itself.
    owner.reset();

    std::this_thread::sleep_for(500ms);  // past the stalled request's timeout
    // A timeout reported for the cancelled /stall request would have made this 3.
    EXPECT_EQ(client.responsesWaiting(), 2u);
    client.dispatchResponses();
    EXPECT_EQ(calls, 0);

    // A live owner still hears back.
    auto alive = std::make_shared<int>(0);
    client.send({server.url("/"), HttpRequest::Method::Get, "", ""}, alive, count);
    ASSERT_TRUE(waitFor([&] {
        client.dispatchResponses();
        return calls == 1;
    }));
}

TEST(HttpClient, ShutsDownPromptlyWithRequestsInFlight) {
    LocalServer server([](const LocalServer::Connection& c) {
        if (c.path() == "/stall") return c.stall();
        c.reply(200, "fast");
    });
    // Atomic, so that a callback made from another thread while the client closes would be counted
    // correctly too.
    std::atomic<int> stalledCalls{0};
    auto started = std::chrono::steady_clock::now();
    {
        HttpClient client;  // default 10 s timeout: closing must not wait for it
        for (int i = 0; i < 3; ++i) {
            client.send({server.url("/stall"), HttpRequest::Method::Get, "", ""},
                        [&](const HttpResponse&) { ++stalledCalls; });
        }
        // Stalled transfers do not hold up others.
        HttpResponse fast = fetch(client, {server.url("/fast"), HttpRequest::Method::Get, "", ""});
        EXPECT_EQ(fast.body, "fast");
    }
    // The client was destroyed at the end of the block above, so this time includes its shutdown
    // with three transfers still open.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(stalledCalls, 0);
}

}  // namespace
