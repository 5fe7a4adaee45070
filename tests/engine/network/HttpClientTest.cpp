/*
 * Drives HttpClient against small HTTP servers on the loopback interface and checks what its
 * callbacks receive. Answers wait in a TaskQueue until the test pumps it, so a typical test sends,
 * pumps until enough entries sit in deliveries, and then asserts. The servers' handlers set up the
 * situation under test: a normal reply, an error status, a large body or no answer at all. The
 * last two tests use the process-wide instance instead, whose answers arrive through the
 * Director's queue.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/director/Director.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TaskPump.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpSettings;
using engine::TaskQueue;
using testing_support::LoopbackHttpServer;
using testing_support::pumpUntil;
using namespace std::chrono_literals;

namespace {

// What a callback saw, copied out of the response on the thread it ran on.
struct Delivery {
  // Stays false when the callback was given a null pointer; response then keeps its default values
  // and says nothing about the request.
  bool present = false;
  engine::HttpResponse response;
  std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
 protected:
  HttpSettings quick() {
    HttpSettings s;
    s.connectTimeout = 1000ms;
    s.totalTimeout = 2000ms;
    return s;
  }

  // The callback writes into the fixture, so it must not run after the test has ended. It copies
  // the whole response, so later assertions do not depend on how long the object behind the
  // pointer lives.
  engine::HttpCallback collect() {
    return [this](const HttpResponse* r) {
      Delivery d;
      d.present = r != nullptr;
      if (r) d.response = *r;
      d.thread = std::this_thread::get_id();
      deliveries.push_back(d);
    };
  }

  // The count is the total since the test began, not the number of further answers: a test that
  // has already pumped for 1 and wants one more passes 2.
  bool pumpFor(size_t count) {
    return pumpUntil(tasks, [&] { return deliveries.size() >= count; });
  }

  // Outlives the clients of the fixture's tests, which are locals of the test bodies and so are
  // destroyed before the fixture's members.
  TaskQueue tasks;
  std::vector<Delivery> deliveries;  // only touched on this (the "main") thread
};

TEST_F(HttpClientTest, QueuedRequestsGoOneAfterAnotherAndAnswerOnTheMainThread) {
  std::mutex m;
  int inFlight = 0, mostInFlight = 0;
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& req) {
    {
      // Released before the sleep below. Held until the handler returned, it would make the
      // handlers take turns, and mostInFlight could never rise above 1.
      std::lock_guard<std::mutex> lock(m);
      // Counts this request in before taking the maximum, so a lone request gives 1 and two
      // overlapping ones give 2.
      mostInFlight = std::max(mostInFlight, ++inFlight);
    }
    std::this_thread::sleep_for(20ms);  // gives a second request the chance to overlap
    std::lock_guard<std::mutex> lock(m);
    --inFlight;
    return LoopbackHttpServer::Reply{200, "echo:" + req.body};
  });
  HttpClient client(tasks, quick());
  // The tag ends in the body's first character, which gives tag-1, tag-5 and tag-5; the last two
  // requests differ only in their bodies.
  for (const char* body : {"1=abc=1=999", "5=abc=enter_000", "5=abc=finish_1_2_3"})
    client.send({server.url("/log"), body, std::string("tag-") + body[0]}, collect());

  // Waits on the server without pumping tasks, so the queue has to move from one request to the
  // next without the main thread's help.
  ASSERT_TRUE(server.waitForRequests(3, 10s));
  EXPECT_TRUE(deliveries.empty()) << "answers wait for the main thread";
  ASSERT_TRUE(pumpFor(3));

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, "1=abc=1=999");
  EXPECT_EQ(requests[1].body, "5=abc=enter_000");
  EXPECT_EQ(requests[2].body, "5=abc=finish_1_2_3");
  for (const auto& r : requests) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/log");
  }
  EXPECT_EQ(mostInFlight, 1);
  ASSERT_EQ(deliveries.size(), 3u);
  const char* tags[] = {"tag-1", "tag-5", "tag-5"};
  // Answer i is compared with request i as the server saw it, so this also checks that answers
  // arrive in sending order.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(deliveries[i].present);
    EXPECT_EQ(deliveries[i].thread, std::this_thread::get_id());
    EXPECT_TRUE(deliveries[i].response.succeeded);
    EXPECT_EQ(deliveries[i].response.status, 200);
    EXPECT_EQ(deliveries[i].response.tag, tags[i]);
    EXPECT_EQ(deliveries[i].response.body, "echo:" + requests[i].body);
  }
}

TEST_F(HttpClientTest, ImmediateRequestsRunAtTheSameTime) {
  // Every handler waits until all three requests are in the server at once;
  // requests sent one after another would never get there.
  constexpr int kRequests = 3;
  std::mutex m;
  std::condition_variable cv;
  int arrived = 0;
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
    std::unique_lock<std::mutex> lock(m);
    ++arrived;
    cv.notify_all();
    // The wait gives up the mutex, which lets the other handlers in to raise arrived. A request
    // left alone is cut off by the client's 2 s limit from quick(), before these 5 s are over, and
    // the body check fails.
    bool together = cv.wait_for(lock, 5s, [&] { return arrived >= kRequests; });
    return LoopbackHttpServer::Reply{together ? 200 : 503, together ? "together" : "alone"};
  });
  HttpClient client(tasks, quick());
  for (int i = 0; i < kRequests; ++i) client.sendImmediate({server.url(), "6=1", "IsOnLine"}, collect());

  ASSERT_TRUE(pumpFor(kRequests));
  for (const Delivery& d : deliveries) {
    EXPECT_TRUE(d.response.succeeded);
    EXPECT_EQ(d.response.body, "together");
    EXPECT_EQ(d.response.tag, "IsOnLine");
  }
}

TEST_F(HttpClientTest, FailuresAreReportedAndTheQueueGoesOn) {
  int closedPort;
  {
    // Destroyed at the end of this block, which leaves a port that was in use a moment ago and
    // that this server no longer listens on.
    LoopbackHttpServer gone;
    closedPort = gone.port();
  }
  LoopbackHttpServer silent([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "", true}; });
  LoopbackHttpServer failing([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{500, "oops"}; });
  LoopbackHttpServer alive([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "fine"}; });

  HttpSettings settings = quick();
  // The silent server uses up this whole time, and the requests queued behind it cannot start
  // before it has passed, so a short limit keeps the test quick.
  settings.totalTimeout = 300ms;
  HttpClient client(tasks, settings);
  // The order of sending is the order of the cases below. The one good request comes last, so its
  // success shows that none of the five failures before it stopped the queue.
  client.send({"http://127.0.0.1:" + std::to_string(closedPort) + "/", "a", "down"}, collect());
  client.send({silent.url(), "b", "silent"}, collect());
  client.send({failing.url(), "c", "failing"}, collect());
  client.send({"file:///etc/hostname", "d", "not-http"}, collect());
  client.send({"", "e", "no-address"}, collect());
  client.send({alive.url(), "f", "alive"}, collect());
  ASSERT_TRUE(pumpFor(6));

  // Status 0 goes with requests that never got an HTTP status, while a 500 answer keeps its status
  // and still counts as failed. Only the empty address is answered with a null response.
  struct Expected {
    const char* tag;
    bool present;
    bool succeeded;
    long status;
  };
  const Expected cases[] = {
      {"down", true, false, 0},   {"silent", true, false, 0}, {"failing", true, false, 500},
      {"not-http", true, false, 0}, {"no-address", false, false, 0}, {"alive", true, true, 200},
  };
  ASSERT_EQ(deliveries.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(cases[i].tag);
    EXPECT_EQ(deliveries[i].present, cases[i].present);
    // A null response carries no tag, so this delivery is recognised by its position alone.
    if (!cases[i].present) continue;
    EXPECT_EQ(deliveries[i].response.tag, cases[i].tag);
    EXPECT_EQ(deliveries[i].response.succeeded, cases[i].succeeded);
    EXPECT_EQ(deliveries[i].response.status, cases[i].status);
    // Error text must be there exactly when the request failed, so the 500 answer needs one too.
    EXPECT_EQ(deliveries[i].response.error.empty(), cases[i].succeeded);
  }
  EXPECT_EQ(deliveries[5].response.body, "fine");
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeLimitFails) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
    return LoopbackHttpServer::Reply{200, std::string(5000, 'x')};
  });
  HttpSettings settings = quick();
  // The body of 5000 bytes is over this limit. Raised to 5000 further down, the limit lets the
  // same body through, so a body of exactly the limit is accepted.
  settings.maxResponseBytes = 4096;
  HttpClient client(tasks, settings);
  client.send({server.url(), "1", "big"}, collect());
  // The first answer is awaited before the settings change, so the first request is sure to have
  // run under the lower limit.
  ASSERT_TRUE(pumpFor(1));
  settings.maxResponseBytes = 5000;
  client.setSettings(settings);
  client.send({server.url(), "2", "fits"}, collect());
  ASSERT_TRUE(pumpFor(2));
  EXPECT_FALSE(deliveries[0].response.succeeded);
  // The part received before the limit was passed is not handed over.
  EXPECT_TRUE(deliveries[0].response.body.empty());
  EXPECT_TRUE(deliveries[1].response.succeeded);
  EXPECT_EQ(deliveries[1].response.body.size(), 5000u);
}

TEST_F(HttpClientTest, WaitingForImmediateRequestsIsBounded) {
  LoopbackHttpServer quickServer;
  LoopbackHttpServer silent([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "", true}; });
  HttpSettings settings;
  settings.totalTimeout = 60s;
  HttpClient client(tasks, settings);
  EXPECT_TRUE(client.waitForImmediate(0ms)) << "nothing is running";

  client.sendImmediate({quickServer.url(), "bye", "i"}, collect());
  EXPECT_TRUE(client.waitForImmediate(10s));
  ASSERT_EQ(quickServer.requests().size(), 1u);

  client.sendImmediate({silent.url(), "never answered", "i"}, collect());
  // Makes sure the transfer has reached the server, so the wait below really has something to wait
  // for.
  ASSERT_TRUE(silent.waitForRequests(1, 10s));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(client.waitForImmediate(100ms));
  // 5 s leaves room for a slow machine and is still far below the 60 s that the transfer itself
  // could last.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the wait outlasted its bound";
  // Ends the silent transfer, which could otherwise stay open until its 60 s are over.
  client.shutdown();
}

TEST_F(HttpClientTest, ShutdownCancelsTransfersInFlightAndDeliversNothing) {
  LoopbackHttpServer silent([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "", true}; });
  HttpSettings settings;
  settings.totalTimeout = 60s;  // far beyond any test time-out: only the cancel ends these
  auto client = std::make_unique<HttpClient>(tasks, settings);
  client->send({silent.url(), "queued-1", "q"}, collect());
  client->send({silent.url(), "queued-2", "q"}, collect());
  client->sendImmediate({silent.url(), "now", "i"}, collect());
  ASSERT_TRUE(silent.waitForRequests(2, 10s));  // the first queued one and the immediate one

  client->shutdown();
  // Requests made after the shutdown must vanish without a callback, not even one that reports a
  // failure.
  client->send({silent.url(), "late", "late"}, collect());
  client->sendImmediate({silent.url(), "late", "late"}, collect());
  // The client is destroyed before the queue is looked at, so a task posted during the shutdown or
  // the destruction would be counted below.
  client.reset();

  EXPECT_EQ(tasks.runPending(), 0u);
  EXPECT_TRUE(deliveries.empty());
  for (const auto& r : silent.requests()) EXPECT_NE(r.body, "queued-2") << "a dropped request was sent";
}

}  // namespace

namespace {

TEST(HttpClientInstance, AnswersArriveThroughTheDirectorsTaskQueue) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "ok"}; });
  TaskQueue& frameTasks = engine::Director::instance()->getTaskQueue();
  // An empty string means that no answer has come yet. A null response is therefore turned into
  // the text "none", which ends the pumping and fails the comparison.
  std::string answer;
  HttpClient::instance().sendImmediate({server.url(), "6=1", "IsOnLine"},
                                          [&](const HttpResponse* r) { answer = r ? r->body : "none"; });
  ASSERT_TRUE(pumpUntil(frameTasks, [&] { return !answer.empty(); }));
  EXPECT_EQ(answer, "ok");
}

}  // namespace

namespace {

TEST(HttpClientInstance, TransfersInFlightAreCancelledWhenTheProcessExits) {
  // This style starts the test program afresh for the child process instead of only forking, which
  // matters once earlier tests have started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child must leave with code 3 while two transfers are open; a crash during the destruction
  // of static objects would give another status. The server is never deleted, so it does not close
  // the connections during the exit and the client has to end the transfers itself.
  EXPECT_EXIT(
      {
        auto* silent = new LoopbackHttpServer(
            [](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "", true}; });
        HttpSettings slow;
        slow.totalTimeout = std::chrono::seconds(60);
        HttpClient::instance().setSettings(slow);
        HttpClient::instance().send({silent->url(), "queued", "q"}, {});
        HttpClient::instance().sendImmediate({silent->url(), "now", "i"}, {});
        silent->waitForRequests(2, std::chrono::seconds(10));
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

}  // namespace
