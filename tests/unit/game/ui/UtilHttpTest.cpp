#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/Ref.h"
#include "game/ui/Util.h"
#include "tests/unit/support/LocalServer.h"

namespace {

// A POST reaches the server with its body, and the target stays alive until
// its callback has run on the thread that dispatches responses.
TEST(UtilHttp, RequestKeepsItsTargetUntilTheCallbackRuns) {
    std::string seen;
    testing_support::LocalServer server([&](const testing_support::LocalServer::Connection& c) {
        seen = c.request;
        c.reply(200, "pong");
    });
    engine::HttpClient client;
    auto* target = new engine::Ref;
    std::string body = "ping";
    std::string reply;
    int targetRefsInCallback = 0;
    Util::startHttpRequest(
        server.url("/GameSwitch.html"), target,
        [&](engine::HttpClient* from, const engine::HttpResponse* response) {
            EXPECT_EQ(from, &client);
            reply = response->body;
            targetRefsInCallback = target->referenceCount();
        },
        engine::HttpRequest::Method::Post, &body, &client);
    target->release();  // the request's reference is now the only one

    for (int i = 0; i < 400 && reply.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        client.dispatchResponses();
    }
    EXPECT_EQ(reply, "pong");
    EXPECT_EQ(targetRefsInCallback, 1);
    EXPECT_NE(seen.find("POST /GameSwitch.html"), std::string::npos);
    EXPECT_NE(seen.find("ping"), std::string::npos);
}

}  // namespace
