/*
 * Sends real requests over the loopback address to an HTTPS server run by the test, and checks
 * whether each ends with a status and text or with an error. A request starts with
 * WebRequests::get and is driven by repeated calls of poll, which waitFor makes in place of a
 * frame loop. Each test registers its routes, starts the server, and builds URLs from it; only
 * after done() does it read error, status or text. The time limit and the trusted certificate are
 * given when a WebRequests is built, and the limit on an answer's size can be set in the same
 * options.
 */
#include "engine/net/WebRequests.h"
#include "tests/support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::WebRequest;
using engine::WebRequests;
using testing_support::LocalHttpsServer;
using namespace std::chrono_literals;

// Polls as the frame loop would, until the request is done or `limit` has passed.
std::chrono::milliseconds waitFor(WebRequests& web, const WebRequest& request, std::chrono::milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    // Giving up at the limit is not reported: the elapsed time comes back either way, so callers
    // must check done() themselves.
    while (!request.done() && std::chrono::steady_clock::now() - start < limit) {
        web.poll();
        std::this_thread::sleep_for(2ms);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// Gives each test its own server with four routes and a client whose time limit is 300 ms.
class WebRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get("/time", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("{\"time\": \"now\"}", "application/json");
        });
        // The target is another host, so following the redirect would leave this server; the
        // client is expected to report the 302 instead.
        server.routes().Get("/moved", [](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("https://127.0.0.2/elsewhere");
        });
        server.routes().Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Five times the client's 300 ms, and also longer than the 1200 ms the failure test
            // allows, so a client that waited for this answer would be noticed.
            std::this_thread::sleep_for(1500ms);
            r.set_content("late", "text/plain");
        });
        server.start();
    }

    LocalHttpsServer server;
    // Declared after server and therefore destroyed before it, so the client is gone while the
    // server still stands.
    WebRequests web{WebRequests::Options{300ms, LocalHttpsServer::trusted()}};
};

TEST_F(WebRequestsTest, AGetIsAnsweredWithoutBlockingTheFrame) {
    auto request = web.get(server.url("/time"));
    waitFor(web, *request, 3000ms);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "{\"time\": \"now\"}");
}

TEST_F(WebRequestsTest, FailuresEndTheRequestWithAnError) {
    struct Case {
        const char* what;
        std::string url;
        std::string errorPart;
    };
    // The plain http case uses the server's real port and an existing route, so its expected
    // message shows that the scheme alone decided.
    const Case cases[] = {
        {"a plain http address is never fetched", "http://127.0.0.1:" + std::to_string(server.port()) + "/time",
         "only https addresses"},
        {"a redirect is not followed", server.url("/moved"), "HTTP status 302"},
        {"an error status", server.url("/broken"), "HTTP status 500"},
        {"an answer later than the time limit", server.url("/slow"), "timed out"},
        {"nobody listening", "https://127.0.0.1:1/time", ""},
    };
    for (const Case& c : cases) {
        auto request = web.get(c.url);
        const auto took = waitFor(web, *request, 3000ms);
        ASSERT_TRUE(request->done()) << c.what;
        EXPECT_NE(request->error(), "") << c.what;
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << c.what << ": " << request->error();
        // Lies between the 300 ms limit and the 1500 ms of /slow: a late but completed wait fails
        // here, with room left for a busy machine.
        EXPECT_LT(took, 1200ms) << c.what;
    }
}

// A server that streams for as long as anyone listens, and one that sends `n` bytes.
void addFloodRoutes(LocalHttpsServer& server) {
    server.routes().Get("/flood", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string piece(64 * 1024, 'x');
            const auto start = std::chrono::steady_clock::now();
            // Ten seconds outlast both the request's 5 s limit and the 8 s wait of the test below,
            // so the server is never the one to end the answer first. A failed write means the
            // client has gone, and returning false stops the stream.
            while (std::chrono::steady_clock::now() - start < 10s)
                if (!sink.write(piece.data(), piece.size())) return false;
            sink.done();
            return true;
        });
    });
    server.routes().Get("/sized", [](const httplib::Request& q, httplib::Response& r) {
        // stoul throws on a missing or non-numeric n, so a caller must always pass one.
        r.set_content(std::string(std::stoul(q.get_param_value("n")), 'y'), "text/plain");
    });
}

// The flood is what the time service could be made to send: with the 5 s limit alone it would be
// buffered whole, hundreds of megabytes of it.
TEST(WebRequests, AnAnswerPastItsLimitEndsTheRequestAtOnceWithNoText) {
    LocalHttpsServer server;
    addFloodRoutes(server);
    server.start();
    WebRequests web{WebRequests::Options{5000ms, LocalHttpsServer::trusted()}};
    auto request = web.get(server.url("/flood"));
    const auto took = waitFor(web, *request, 8000ms);
    ASSERT_TRUE(request->done());
    // Shows the default limit, since no other is set here: 1048576 bytes are 16 of the 64 KiB
    // pieces, so the seventeenth goes past it.
    EXPECT_EQ(request->error(), "the answer is larger than 1048576 bytes, the most a web answer may bring");
    // What had arrived before the limit is dropped, so a cut-off answer cannot be taken for a
    // whole one.
    EXPECT_TRUE(request->text().empty()) << request->text().size() << " bytes kept";
    EXPECT_LT(took, 2500ms) << "ended by the limit, not by the time limit";
}

TEST(WebRequests, AnAnswerOfTheLimitExactlyIsKept) {
    LocalHttpsServer server;
    addFloodRoutes(server);
    server.start();
    WebRequests::Options options{3000ms, LocalHttpsServer::trusted()};
    // Lowered so that both sides of the edge can be tried with small answers.
    options.answerLimit = 1000;
    WebRequests web{options};
    // The limit is inclusive: 1000 bytes are kept and 1001 refused. An empty answer is a success,
    // not an error.
    const std::pair<std::size_t, bool> cases[] = {{1000, true}, {1001, false}, {0, true}};
    for (auto [size, kept] : cases) {
        auto request = web.get(server.url("/sized?n=" + std::to_string(size)));
        waitFor(web, *request, 3000ms);
        ASSERT_TRUE(request->done()) << size;
        EXPECT_EQ(request->error().empty(), kept) << size << ": " << request->error();
        EXPECT_EQ(request->text().size(), kept ? size : 0) << size;
    }
}

TEST(WebRequests, AServerWhoseCertificateIsNotTrustedIsRefused) {
    // This server is created as "other", while the client below is still given the usual trusted()
    // value, so the two do not match.
    LocalHttpsServer other("other");
    // The route exists and would answer, so the error cannot come from a missing page.
    other.routes().Get("/time",
                       [](const httplib::Request&, httplib::Response& r) { r.set_content("x", "text/plain"); });
    other.start();
    WebRequests web{WebRequests::Options{2000ms, LocalHttpsServer::trusted()}};
    auto request = web.get(other.url("/time"));
    waitFor(web, *request, 3000ms);
    ASSERT_TRUE(request->done());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->text(), "");
}

} // namespace
