/*
 * Runs the HTTP client against a local test server and checks how each request ends. Get hands
 * back a handle that is pending until Poll finishes the transfer, or already failed when the
 * request is malformed; the handle then carries status, failure kind, body, headers and error
 * text. The cases cover replies, redirects, time-outs, size caps, cancelling, certificates and
 * what may appear in logs. The last test opens the curl library itself by file name.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/net/QueryBuilder.h"
#include "engine/net/Url.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

using namespace eng;
using gktest::LogCapture;
using nettest::TestServer;

namespace {

// Polls until the request finishes; false if it is still pending after `seconds`.
bool WaitFor(HttpClient& client, const HttpRequest& r, double seconds = 10) {
    // Uses the steady clock, so a change of the system time can't shorten or stretch the wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (r.IsPending() && std::chrono::steady_clock::now() < end) client.Poll(20);
    // True for a failed request as well: finished only means no longer pending, so callers check
    // the status or failure themselves.
    return r.IsFinished();
}

// A server with the routes the tests share. The client is declared after the
// server so it closes its connections before the server stops.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The routes are set before Start, so no request can arrive while they are still being
        // added.
        auto& s = server.Server();
        s.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            helloHits++;
            res.set_header("X-Test", "yes");
            // Sends the Accept header back in the body, which lets a test see that its request
            // headers arrived.
            res.set_content("hi there, " + req.get_header_value("Accept"), "text/plain; charset=utf-8");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello", 302); });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the hold, so a test can watch slowHits to learn that its request has
            // reached the server and is now stalled.
            slowHits++;
            server.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            // The query must carry a number in n, because std::stoul throws on an empty string.
            size_t n = std::stoul(req.get_param_value("n"));
            res.set_content(std::string(n, 'x'), "text/plain");
        });
        s.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            size_t n = std::stoul(req.get_param_value("n"));
            // No total length is given, so the client can't know the size ahead. The provider is
            // called again with a growing offset: n = 1001 sends 500, 500 and 1 bytes, and the
            // call at offset 1001 ends the reply.
            res.set_chunked_content_provider("text/plain", [n](size_t offset, httplib::DataSink& sink) {
                if (offset >= n) {
                    sink.done();
                    return true;
                }
                std::string piece(std::min<size_t>(500, n - offset), 'y');
                return sink.write(piece.data(), piece.size());
            });
        });
        s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            // The parameters are kept sorted by key, so the output order does not depend on the
            // order in the address.
            for (const auto& [k, v] : req.params) out += "[" + k + "]=[" + v + "]\n";
            res.set_content(out, "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }

    TestServer server;
    // Atomic because the handlers run on the server's threads while the test reads the counts.
    std::atomic<int> helloHits{0};
    std::atomic<int> slowHits{0};
    HttpClient client;
};

} // namespace

TEST_F(HttpClientTest, TextReplyWithHeaders) {
    HttpOptions o;
    o.headers = {{"Accept", "application/json"}};
    HttpRequest r = client.Get(server.Url("/hello?x=1"), o);
    // No Poll has run yet, so the request can't have finished, however fast the server is.
    EXPECT_TRUE(r.IsPending());
    EXPECT_EQ(client.PendingCount(), 1);
    ASSERT_TRUE(WaitFor(client, r));
    EXPECT_EQ(r.Status(), HttpStatus::Done) << r.Error();
    EXPECT_EQ(r.Failure(), HttpFailure::None);
    EXPECT_EQ(r.StatusCode(), 200);
    EXPECT_EQ(r.Body(), "hi there, application/json");
    EXPECT_EQ(r.Error(), "");
    // Header names are matched without regard to case, and a missing header reads as an empty
    // string.
    EXPECT_EQ(r.Header("x-test"), "yes");
    EXPECT_EQ(r.Header("CONTENT-TYPE"), "text/plain; charset=utf-8");
    EXPECT_EQ(r.Header("absent"), "");
    // The handle reports its address without the query: "?x=1" is gone.
    EXPECT_EQ(r.Url(), server.Url("/hello"));
    EXPECT_EQ(client.PendingCount(), 0);

    HttpRequest copy = r;
    EXPECT_TRUE(copy == r);
}

TEST_F(HttpClientTest, ManyRequestsRunTogether) {
    // The test server's listen backlog is 5; more at once only waits for SYN retries.
    std::vector<HttpRequest> rs;
    for (int i = 0; i < 4; ++i) rs.push_back(client.Get(server.Url("/hello")));
    rs.push_back(client.Get(server.Url("/missing")));
    EXPECT_EQ(client.PendingCount(), 5);
    // Polling for one request moves the others along too, so the later waits may find theirs
    // already finished.
    for (auto& r : rs) ASSERT_TRUE(WaitFor(client, r));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rs[i].IsDone()) << i;
    EXPECT_TRUE(rs[4].IsFailed());
    EXPECT_EQ(helloHits, 4);
}

TEST_F(HttpClientTest, ErrorStatusFailsButKeepsTheReply) {
    HttpRequest r = client.Get(server.Url("/missing"));
    ASSERT_TRUE(WaitFor(client, r));
    EXPECT_EQ(r.Status(), HttpStatus::Failed);
    // A complete reply with an error status still counts as a failure, so the kind is what
    // separates it from a broken transfer.
    EXPECT_EQ(r.Failure(), HttpFailure::ErrorStatus);
    EXPECT_EQ(r.StatusCode(), 404);
    EXPECT_EQ(r.Error(), "HTTP 404");
    EXPECT_EQ(r.Body(), "no such page");
}

TEST_F(HttpClientTest, RedirectIsRefusedNotFollowed) {
    HttpRequest r = client.Get(server.Url("/moved"));
    ASSERT_TRUE(WaitFor(client, r));
    EXPECT_EQ(r.Failure(), HttpFailure::Redirect);
    EXPECT_EQ(r.Error(), "redirect refused");
    EXPECT_EQ(r.StatusCode(), 302);
    EXPECT_EQ(r.Header("Location"), "/hello");
    // The target was never asked for. The caller still gets the 302 and the Location header and
    // can decide for itself.
    EXPECT_EQ(helloHits, 0);
}

TEST_F(HttpClientTest, TimeOutEndsAStalledReply) {
    HttpOptions o;
    o.timeout = 0.3f;
    HttpRequest r = client.Get(server.Url("/slow"), o);
    // The wait of 5 s is far longer than the 0.3 s time-out, so a false here means that the
    // time-out did not end the request.
    ASSERT_TRUE(WaitFor(client, r, 5));
    EXPECT_EQ(r.Failure(), HttpFailure::Timeout) << r.Error();
    EXPECT_FALSE(r.Error().empty());
    EXPECT_EQ(r.Body(), "");
    // The request did reach the server, so the time spent waiting for a reply counts towards the
    // time-out, not just connecting.
    EXPECT_EQ(slowHits, 1);
}

TEST_F(HttpClientTest, BodyCapHoldsWithAndWithoutContentLength) {
    // size is what the server sends and cap what the client accepts. The cap is inclusive: 1000
    // bytes pass at a cap of 1000, and 1001 fail even though the first two chunks of 500 fit.
    struct Case { const char* route; size_t size; size_t cap; bool ok; };
    const Case cases[] = {
        {"/big", 10000, 1000, false},      // refused from Content-Length
        {"/chunked", 10000, 1000, false},  // refused while streaming
        {"/big", 1000, 1000, true},        // exactly at the cap is fine
        {"/chunked", 1000, 1000, true},
        {"/chunked", 1001, 1000, false},
    };
    for (const Case& c : cases) {
        HttpOptions o;
        o.maxBodyBytes = c.cap;
        HttpRequest r = client.Get(server.Url(std::string(c.route) + "?n=" + std::to_string(c.size)), o);
        ASSERT_TRUE(WaitFor(client, r));
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.size));
        if (c.ok) {
            EXPECT_TRUE(r.IsDone()) << r.Error();
            EXPECT_EQ(r.Body().size(), c.size);
        } else {
            EXPECT_EQ(r.Failure(), HttpFailure::TooLarge) << r.Error();
            EXPECT_EQ(r.Error(), "reply body over the size cap of 1000 bytes");
            EXPECT_EQ(r.Body(), "");  // never half a body
        }
    }
}

TEST_F(HttpClientTest, QueryStringNeverReachesErrorsOrLogs) {
    // A port that was just free: nothing listens there.
    int closedPort = 0;
    {
        TestServer probe;
        ASSERT_TRUE(probe.Start());
        closedPort = probe.Port();
    }
    // The checks below look for the key as well as the value, so a message that hid only the
    // values would still fail.
    const std::string query = "?cardNo=SECRET110101&realName=%E5%BC%A0";
    struct Case { std::string url; HttpFailure failure; double timeout; };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/check" + query, HttpFailure::Connect, 5},
        {server.Url("/missing" + query), HttpFailure::ErrorStatus, 5},
        {server.Url("/moved" + query), HttpFailure::Redirect, 5},
        {server.Url("/slow" + query), HttpFailure::Timeout, 0.3},
        {server.Url("/big" + query + "&n=5000"), HttpFailure::TooLarge, 5},
        {"http://bad host/check" + query, HttpFailure::BadUrl, 5},
        {"ftp://127.0.0.1/check" + query, HttpFailure::BadUrl, 5},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the lines checked belong to this request alone.
        LogCapture log;
        HttpOptions o;
        o.timeout = static_cast<float>(c.timeout);
        // Small enough to refuse the 5000 bytes of /big, yet large enough for the 12 bytes of
        // /missing, which must fail by its status instead.
        o.maxBodyBytes = 100;
        HttpRequest r = client.Get(c.url, o);
        ASSERT_TRUE(WaitFor(client, r));
        SCOPED_TRACE(Url::ForLog(c.url));
        EXPECT_EQ(r.Failure(), c.failure) << r.Error();
        EXPECT_FALSE(r.Error().empty());
        for (const std::string& text : {r.Error(), r.Url()}) {
            EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
            EXPECT_EQ(text.find("cardNo"), std::string::npos) << text;
        }
        auto lines = log.Lines();
        // Without this, the loop below would pass on an empty log without having checked anything.
        EXPECT_FALSE(lines.empty());
        for (const LogMessage& line : lines) {
            EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("cardNo"), std::string::npos) << line.text;
        }
    }
}

TEST_F(HttpClientTest, EncodedValuesArriveAsTyped) {
    // Holds the characters that have a meaning of their own in a query. Sent as it stands, the &
    // would end the value after "A" and the # would cut off the rest.
    const std::string name = "A&b=c?d#e +%";
    const std::string number = "\xE5\xBC\xA0\xE4\xB8\x89 1/2";  // 张三 1/2
    std::string url = QueryBuilder(server.Url("/echo")).Add("cardNo", number).Add("realName", name).Build();
    HttpRequest r = client.Get(url);
    ASSERT_TRUE(WaitFor(client, r));
    ASSERT_TRUE(r.IsDone()) << r.Error();
    EXPECT_EQ(r.Body(), "[cardNo]=[" + number + "]\n[realName]=[" + name + "]\n");
}

TEST_F(HttpClientTest, BadRequestsFailAtOnce) {
    struct Case { std::string url; std::vector<std::pair<std::string, std::string>> headers; };
    // Covers an empty address, schemes other than HTTP and a missing scheme, then headers with a
    // line break in the value, a line break in the name and an empty name. A line break let
    // through would start another header line in the request.
    const Case cases[] = {
        {"", {}},
        {"file:///etc/passwd", {}},
        {"ftp://127.0.0.1/x", {}},
        {"127.0.0.1/hello", {}},
        {server.Url("/hello"), {{"X-A", "1\r\nX-Injected: 2"}}},
        {server.Url("/hello"), {{"X-A\n", "1"}}},
        {server.Url("/hello"), {{"", "1"}}},
    };
    LogCapture log;
    for (const Case& c : cases) {
        HttpOptions o;
        o.headers = c.headers;
        HttpRequest r = client.Get(c.url, o);
        // The failure is there as soon as Get returns, with no Poll in between.
        EXPECT_EQ(r.Failure(), HttpFailure::BadUrl) << c.url;
    }
    EXPECT_EQ(client.PendingCount(), 0);
    // Each refusal logs exactly one line: 7 cases, 7 lines.
    EXPECT_EQ(log.Lines().size(), std::size(cases));
    EXPECT_EQ(helloHits, 0);

    // A handle that came from no client counts as failed, not pending, so nobody waits for it
    // forever.
    HttpRequest empty;
    EXPECT_TRUE(empty.IsFailed());
    EXPECT_EQ(empty.Error(), "no request");
}

TEST_F(HttpClientTest, CancelStopsAPendingRequestOnly) {
    HttpRequest slow = client.Get(server.Url("/slow"));
    HttpRequest fast = client.Get(server.Url("/hello"));
    // Polls until the server has the slow request, so that Cancel meets a transfer under way. The
    // limit of 10 rounds keeps the loop from hanging.
    for (int i = 0; i < 10 && slowHits == 0; ++i) client.Poll(20);
    slow.Cancel();
    EXPECT_EQ(slow.Failure(), HttpFailure::Cancelled);
    EXPECT_EQ(slow.Error(), "cancelled");
    // The fast request may or may not have finished during those polls, so the expected count is
    // taken from its own state.
    EXPECT_EQ(client.PendingCount(), fast.IsPending() ? 1 : 0);
    ASSERT_TRUE(WaitFor(client, fast));
    EXPECT_TRUE(fast.IsDone());
    fast.Cancel();  // too late: nothing changes
    EXPECT_TRUE(fast.IsDone());
    EXPECT_EQ(client.Poll(), 0);
    // Neither the later polls nor the other request's end change the outcome of a cancelled one.
    EXPECT_EQ(slow.Failure(), HttpFailure::Cancelled);

    HttpRequest a = client.Get(server.Url("/slow"));
    HttpRequest b = client.Get(server.Url("/slow"));
    // No Poll has run since the two calls to Get, so requests that have made no progress yet are
    // cancelled too.
    client.CancelAll();
    EXPECT_EQ(a.Failure(), HttpFailure::Cancelled);
    EXPECT_EQ(b.Failure(), HttpFailure::Cancelled);
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST_F(HttpClientTest, HandlesOutliveTheirClient) {
    // Declared outside the block so that it outlives the client. When the client is destroyed, the
    // pending request ends as ClientGone and the handle stays readable.
    HttpRequest r;
    {
        HttpClient shortLived;
        r = shortLived.Get(server.Url("/slow"));
        for (int i = 0; i < 10 && slowHits == 0; ++i) shortLived.Poll(20);
    }
    EXPECT_EQ(r.Failure(), HttpFailure::ClientGone);
    EXPECT_EQ(r.Error(), "client shut down");

    // And a client whose caller dropped the handle finishes the transfer quietly.
    client.Get(server.Url("/hello"));
    // Goes on while Poll reports work left, for at most 200 rounds. The single hit checked below
    // shows that the request was sent although nobody held its handle.
    for (int i = 0; i < 200 && client.Poll(10) > 0; ++i) {}
    EXPECT_EQ(client.PendingCount(), 0);
    EXPECT_EQ(helloHits, 1);
}

TEST(HttpClientTls, CertificateAndHostAreChecked) {
    // Declared before the client, as in the fixture, so the client closes its connections before
    // the server stops.
    TestServer server(TestServer::Kind::Https);
    server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    HttpClient client;
    // The CA is given per request. One client runs all the cases and the accepted one comes first,
    // so the second also shows that trust does not carry over to a request without the CA.
    HttpOptions trusted;
    trusted.caCertificatesPem = nettest::CaPem;

    struct Case { std::string url; const HttpOptions* options; bool ok; };
    const HttpOptions system;
    const Case cases[] = {
        {server.Url("/hello"), &trusted, true},
        {server.Url("/hello"), &system, false},                  // our test CA is not in the system's bundle
        {server.Url("/hello", "localhost"), &trusted, false},    // the certificate names 127.0.0.1 only
    };
    for (const Case& c : cases) {
        HttpRequest r = client.Get(c.url, *c.options);
        ASSERT_TRUE(WaitFor(client, r));
        SCOPED_TRACE(c.url);
        if (c.ok) {
            EXPECT_TRUE(r.IsDone()) << r.Error();
            EXPECT_EQ(r.Body(), "secure");
        } else {
            EXPECT_EQ(r.Failure(), HttpFailure::Certificate) << r.Error();
        }
    }
}

TEST_F(HttpClientTest, LogListenerMayStartARequestDuringPoll) {
    // The failure warning is written inside Poll(); a listener reacting with a new
    // request must not upset the transfers being finished.
    std::vector<HttpRequest> started;
    int id = Log::AddListener([&](const LogMessage& m) {
        // The cap of 8 stops the chain if the new requests were to fail as well, since each
        // failure would log a line and start another request.
        if (m.text.find("failed") != std::string::npos && started.size() < 8)
            started.push_back(client.Get(server.Url("/hello")));
    });
    std::vector<HttpRequest> failing;
    for (int i = 0; i < 4; ++i) failing.push_back(client.Get(server.Url("/missing")));
    for (auto& r : failing) ASSERT_TRUE(WaitFor(client, r));
    // Must come before the loop over started: a listener still in place could append to the vector
    // during WaitFor and invalidate the iteration.
    Log::RemoveListener(id);
    // One new request for each failing one, so each failure logs a single line containing
    // "failed".
    ASSERT_EQ(started.size(), 4u);
    for (auto& r : started) {
        ASSERT_TRUE(WaitFor(client, r));
        EXPECT_TRUE(r.IsDone()) << r.Error();
    }
}

TEST(CurlLibrary, OpensTheSystemLibraryAndNamesWhatIsMissing) {
    std::string error;
    auto lib = CurlLibrary::Open("libcurl.so.4", error);
    ASSERT_NE(lib, nullptr) << error;
    // One function from curl's easy interface and one from its multi interface stand for the whole
    // table of loaded pointers.
    EXPECT_NE(lib->easy_setopt, nullptr);
    EXPECT_NE(lib->multi_info_read, nullptr);
    EXPECT_EQ(Curl() != nullptr, true);

    // A file that can't be loaded gives null, and the error names that file.
    EXPECT_EQ(CurlLibrary::Open("libgk-no-such-library.so.9", error), nullptr);
    EXPECT_NE(error.find("libgk-no-such-library.so.9"), std::string::npos) << error;
    // A library without curl's functions is refused, naming the first one it lacks.
    EXPECT_EQ(CurlLibrary::Open("libz.so.1", error), nullptr);
    // This library does load, so the message must name the function that was not found rather than
    // report a file that failed to open.
    EXPECT_NE(error.find("has no curl_global_init"), std::string::npos) << error;
}
