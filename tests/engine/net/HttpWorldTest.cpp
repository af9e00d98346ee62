#include "engine/net/Http.h"
#include "engine/net/HttpSystem.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace eng;
using nettest::TestServer;

namespace {

class Fetcher : public Behaviour {
public:
    std::vector<std::string> trace;
    std::shared_ptr<HttpOperation> op;
};

Routine Fetch(Fetcher* f, std::string url) {
    f->op = Http::Get(url);
    co_await f->op;
    f->trace.push_back((f->op->Succeeded() ? "ok " : "failed ") + std::to_string(f->op->StatusCode()) + " " +
                       f->op->Body() + "@" + std::to_string(Time::FrameCount()));
}

class HttpWorldTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Server().Get("/holiday", [](const httplib::Request&, httplib::Response& res) { res.set_content("0", "text/plain"); });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        server.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.Start());
        fetcher = SceneObject::Create("Guard")->AddComponent<Fetcher>();
    }
    // Steps until the operation is finished; the frame in which it finished, or 0.
    int64_t StepUntilFinished(const std::shared_ptr<HttpOperation>& op) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!op->IsDone() && std::chrono::steady_clock::now() < end) {
            Step();
            if (!op->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return op->IsDone() ? Time::FrameCount() : 0;
    }

    // The fixture's TearDown ends the world, and with it the client, before the server goes.
    TestServer server;
    Fetcher* fetcher = nullptr;
};

} // namespace

ENG_REGISTER(HttpWorldTestTypes) { Reg<Fetcher, Behaviour>("HttpWorldTestFetcher"); }

TEST_F(HttpWorldTest, ARoutineAwaitsARequestPolledByTheWorld) {
    struct Case { const char* path; const char* result; };
    const Case cases[] = {{"/holiday", "ok 200 0"}, {"/missing", "failed 404 no"}};
    for (const Case& c : cases) {
        fetcher->trace.clear();
        fetcher->StartCoroutine(Fetch(fetcher, server.Url(c.path)));
        int64_t finished = StepUntilFinished(fetcher->op);
        ASSERT_NE(finished, 0) << c.path;
        EXPECT_TRUE(fetcher->trace.empty());  // replies arrive at the end of a frame
        Step();
        EXPECT_EQ(fetcher->trace, std::vector<std::string>{c.result + ("@" + std::to_string(finished + 1))});
    }
    ASSERT_NE(Http::Client(), nullptr);
    EXPECT_EQ(Http::Client(), &world->GetSystem<HttpSystem>()->Client());
    EXPECT_EQ(Http::Client()->PendingCount(), 0);
}

TEST_F(HttpWorldTest, ACancelledRequestResumesItsWaiterOnTheNextFrame) {
    fetcher->StartCoroutine(Fetch(fetcher, server.Url("/slow")));
    Step();
    fetcher->op->Cancel();
    Step();
    ASSERT_EQ(fetcher->trace.size(), 1u);
    EXPECT_EQ(fetcher->trace[0].rfind("failed 0 @", 0), 0u) << fetcher->trace[0];
    EXPECT_EQ(fetcher->op->Request().Failure(), HttpFailure::Cancelled);
}

TEST_F(HttpWorldTest, RequestsEndWithTheirWorld) {
    auto op = Http::Get(server.Url("/slow"));
    Step();
    world.reset();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Request().Failure(), HttpFailure::ClientGone);
    auto orphan = Http::Get(server.Url("/holiday?cardNo=123"));
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_FALSE(orphan->Succeeded());
    EXPECT_TRUE(log.Contains("without a world"));
    EXPECT_FALSE(log.Contains("cardNo"));
}
