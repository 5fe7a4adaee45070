/*
 * Sends telemetry messages to a local server and checks their exact bodies and what the answers do
 * to the player's profile. Logins and log lines go through one queue in order, while logout and
 * online messages are sent beside it. An answer is posted to the director's task queue and takes
 * effect when a test runs that queue, so the tests first wait for the server and then run the
 * pending tasks. The profile, the client and the director are shared singletons, which are reset
 * for each test.
 */
#include "game/services/HttpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "game/data/InfoTable.h"
#include "game/data/ItemTable.h"
#include "game/profile/User.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TaskPump.h"
#include "tests/support/TempDir.h"

using testing_support::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

// The telemetry client against a loopback server, with a fresh profile (items
// 1, 3 and 4 held, none of them yet) and the director's task queue as the main loop.
class HttpManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSingletons();
    engine::Director::instance()->reset();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.reset();
    files.setContentRoot(content.path());
    files.setWritablePath(writable.path());
    content.write("xml/item.xml", "<item><TID>1</TID></item><item><TID>3</TID></item><item><TID>4</TID></item>");
    // The path is relative to the content root, so the root has to be set and the file written
    // first. Loading comes before anything here asks for CUser, whose default items are those of
    // this table.
    CTItemManager::instance()->loadXml("xml/item.xml");
    engine::HttpSettings quick;
    // The short limits keep the test with a dead and a silent server to about a second for each
    // failed request.
    quick.connectTimeout = 1000ms;
    quick.totalTimeout = 1000ms;
    engine::HttpClient::instance().setSettings(quick);
  }
  void TearDown() override {
    server.reset();
    resetSingletons();
    engine::FileUtils::instance().reset();
  }

  // Starts the server; every body gets the answer the function gives it.
  void serve(std::function<LoopbackHttpServer::Reply(const std::string& body)> answer) {
    server = std::make_unique<LoopbackHttpServer>(
        [answer](const LoopbackHttpServer::Request& r) { return answer(r.body); });
    // Messages go to the address held here, so serve() has to be called before the first message
    // of a test.
    CTInfo::instance()->m_serverAddress = server->url("/telemetry");
  }

  // Sends a log line behind everything queued and waits for the server to get
  // it: by then every earlier queued answer has been posted, and runs here.
  void settle() {
    static int n = 0;
    std::string line = "settle" + std::to_string(++n);
    // The count only tells that something arrived. A logout or online message sent beside the
    // queue may be what raised it, so the loop below looks for the exact line.
    size_t before = server->requests().size();
    HttpManager::instance()->ServerLog(line.c_str());
    ASSERT_TRUE(server->waitForRequests(before + 1, 10s));
    bool seen = false;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!seen && std::chrono::steady_clock::now() < deadline) {
      for (const auto& r : server->requests()) seen = seen || r.body == "5=" + userId + "=" + line;
      if (!seen) server->waitForRequests(server->requests().size() + 1, 50ms);
    }
    ASSERT_TRUE(seen);
    // Until the queue is run here, on the test's own thread, the answers have changed nothing in
    // the profile.
    engine::Director::instance()->getTaskQueue().runPending();
  }

  std::vector<std::string> bodies() const {
    std::vector<std::string> out;
    for (const auto& r : server->requests())
      if (r.body.find("=settle") == std::string::npos) out.push_back(r.body);
    return out;
  }

  unsigned itemCount(unsigned id) const {
    CItem* item = CUser::instance()->getItem(id);
    // An id the profile doesn't hold counts as 0, the same as an item held with none of it.
    return item ? item->getCount() : 0;
  }

  testing_support::TempDir content, writable;
  testing_support::LogCapture log;
  std::unique_ptr<LoopbackHttpServer> server;
  // Has to match the id last given to Login, since the server sees it inside each log line and
  // settle() compares the whole body.
  std::string userId;
};

TEST_F(HttpManagerTest, MessagesCarryTheirExactBodies) {
  serve([](const std::string&) { return LoopbackHttpServer::Reply{200, "XXXX!"}; });
  HttpManager* http = HttpManager::instance();
  http->ServerLog("enter_000");
  http->Login("abc", 1, 999);
  userId = "abc";
  http->ServerLog("finish_3_1_7");
  settle();
  http->Logout(4, 3);
  http->IsOnLine();
  // Six requests: the three queued messages, the line from settle(), the logout and the online
  // message.
  ASSERT_TRUE(server->waitForRequests(6, 10s));

  auto got = bodies();
  // The first three went through the queue and must arrive in the order they were sent. The line
  // logged before the login has an empty id, hence the two equals signs in a row.
  std::vector<std::string> queued(got.begin(), got.begin() + 3);
  EXPECT_EQ(queued, (std::vector<std::string>{"5==enter_000", "1=abc=1=999", "5=abc=finish_3_1_7"}));
  // The logout and the online message are sent independently and may arrive either way round, so
  // they are sorted before the comparison.
  std::sort(got.begin() + 3, got.end());
  EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.end()), (std::vector<std::string>{"2=abc=4=3", "6=1"}));
  for (const auto& r : server->requests()) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/telemetry");
  }
  EXPECT_TRUE(log.contains("Login"));
}

TEST_F(HttpManagerTest, LongMessagesHaveTheirTextFieldCut) {
  serve([](const std::string&) { return LoopbackHttpServer::Reply{200, ""}; });
  HttpManager* http = HttpManager::instance();
  http->Login(std::string(200, 'i'), 1, 999);
  userId = std::string(200, 'i');
  http->ServerLog(std::string(300, 't').c_str());
  ASSERT_TRUE(server->waitForRequests(2, 10s));
  auto got = server->requests();
  ASSERT_EQ(got[0].body.size(), HttpManager::kMessageMax);
  // The bound is 127 characters. The start "1=" takes 2 and the end "=1=999" takes 6, which leaves
  // 119 for the id: the text is cut and the numbers behind it stay whole.
  EXPECT_EQ(got[0].body, "1=" + std::string(127 - 2 - 6, 'i') + "=1=999");
  // The user id alone fills the message: the line is cut to the bound.
  EXPECT_EQ(got[1].body, "5=" + std::string(125, 'i'));
}

TEST_F(HttpManagerTest, ImmediateMessagesDoNotWaitBehindTheQueue) {
  // The login is held by the server until the logout has arrived beside it.
  std::mutex m;
  std::condition_variable cv;
  bool logoutArrived = false;
  serve([&](const std::string& body) {
    std::unique_lock<std::mutex> lock(m);
    if (body[0] == '2') {
      logoutArrived = true;
      cv.notify_all();
      return LoopbackHttpServer::Reply{200, ""};
    }
    // The login is answered with 1 if the logout came in while it was held, and with 9 if not, so
    // m_isSign tells the two apart.
    bool overtaken = cv.wait_for(lock, 5s, [&] { return logoutArrived; });
    return LoopbackHttpServer::Reply{200, overtaken ? "XXXX1=1" : "XXXX1=9"};
  });
  HttpManager::instance()->Login("abc", 1, 999);
  // The login has to be at the server before the logout is sent; otherwise the logout could simply
  // arrive first and prove nothing.
  ASSERT_TRUE(server->waitForRequests(1, 10s));
  HttpManager::instance()->Logout(1, 1);
  userId = "abc";
  settle();
  EXPECT_EQ(CUser::instance()->m_isSign, 1);
}

// One login answer and the profile expected after it. The item fields are total counts, which
// works because the fresh profile starts with none.
struct AnswerCase {
  const char* name;
  int status;
  std::string body;
  int isSign;
  int crystals;  // added
  unsigned item1, item3, item4;
  bool compensated;
};

// GoogleTest finds this function by its name and uses it in messages; without it a case would be
// printed as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class LoginAnswerTest : public HttpManagerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LoginAnswerTest, AppliesWhatTheAnswerSays) {
  const AnswerCase& c = GetParam();
  // Just the login, whose body starts with 1, gets the answer under test; the line from settle()
  // gets an empty one.
  serve([&](const std::string& body) {
    return body[0] == '1' ? LoopbackHttpServer::Reply{c.status, c.body} : LoopbackHttpServer::Reply{200, ""};
  });
  unsigned crystalsBefore = CUser::instance()->getCrystal();
  HttpManager::instance()->Login("abc", 1, 999);
  userId = "abc";
  settle();
  CUser* user = CUser::instance();
  HttpManager* http = HttpManager::instance();
  EXPECT_EQ(user->m_isSign, c.isSign);
  // Crystals start at a default other than 0, so the difference is compared and not the total.
  EXPECT_EQ(static_cast<int>(user->getCrystal() - crystalsBefore), c.crystals);
  EXPECT_EQ(itemCount(1), c.item1);
  EXPECT_EQ(itemCount(3), c.item3);
  EXPECT_EQ(itemCount(4), c.item4);
  EXPECT_EQ(http->m_isCompensation, c.compensated);
  if (c.compensated) {
    EXPECT_EQ(http->m_compensations[0], c.crystals);
  } else {
    // A refused list must leave all five numbers at 0, even if the first ones could be read.
    EXPECT_EQ(http->m_compensations, (std::array<int, 5>{}));
  }
}

// After four leading characters the answer is split at the equals signs. In "1=2=3=50*1*0*4*9"
// code 1 sets the sign value to 2, and the mark 3 announces five numbers: 50 crystals, then 1, 0
// and 4 of items 1, 3 and 4. Fewer than five numbers, or one that is negative, malformed or too
// large, cancels the whole compensation.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginAnswerTest,
    ::testing::Values(
        AnswerCase{"SignOnly", 200, "XXXX1=2", 2, 0, 0, 0, 0, false},
        AnswerCase{"CompensationAlone", 200, "XXXX3=100*0*2*0*0", 0, 100, 0, 2, 0, true},
        AnswerCase{"SignAndCompensation", 200, "XXXX1=2=3=50*1*0*4*9", 2, 50, 1, 0, 4, true},
        AnswerCase{"SignWithoutCompensationMark", 200, "XXXX1=2=0=50*1*0*4*9", 2, 0, 0, 0, 0, false},
        AnswerCase{"SixPieces", 200, "XXXX1=7=a=b=3=5*0*0*0*0", 7, 5, 0, 0, 0, true},
        AnswerCase{"CodeTwo", 200, "XXXX2=x=y=10*0*1*0*0", 0, 10, 0, 1, 0, true},
        AnswerCase{"TooFewNumbers", 200, "XXXX3=1*2*3", 0, 0, 0, 0, 0, false},
        AnswerCase{"NegativeNumber", 200, "XXXX3=-5*0*0*0*0", 0, 0, 0, 0, 0, false},
        AnswerCase{"NotANumber", 200, "XXXX3=1x*0*0*0*0", 0, 0, 0, 0, 0, false},
        AnswerCase{"TooLargeNumber", 200, "XXXX3=99999999999*0*0*0*0", 0, 0, 0, 0, 0, false},
        AnswerCase{"Refusal", 200, "XXXX!1=2", 0, 0, 0, 0, 0, false},
        AnswerCase{"OnlyThePrefix", 200, "XXXX", 0, 0, 0, 0, 0, false},
        AnswerCase{"UnknownCode", 200, "XXXX9=1", 0, 0, 0, 0, 0, false},
        AnswerCase{"OnePiece", 200, "XXXX1", 0, 0, 0, 0, 0, false},
        AnswerCase{"ServerError", 500, "XXXX1=2", 0, 0, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(HttpManagerTest, TheLastAnswerIsKeptAndLogged) {
  serve([](const std::string& body) {
    return body[0] == '1' ? LoopbackHttpServer::Reply{200, "XXXX1=3" + std::string(2000, '0')}
                          : LoopbackHttpServer::Reply{200, ""};
  });
  HttpManager::instance()->Login("abc", 1, 999);
  userId = "abc";
  settle();
  std::string kept = HttpManager::instance()->m_lastAnswer;
  // Without the four leading characters the answer is 3 + 2000 = 2003 characters long, and the
  // first 1023 are kept.
  EXPECT_EQ(kept.size(), 1023u);
  EXPECT_EQ(kept.substr(0, 3), "1=3");
  EXPECT_TRUE(log.contains("onHttpRequestCompleted buffer:1=3"));
  EXPECT_TRUE(log.contains("CUser::instance()->m_isSign:"));
}

TEST_F(HttpManagerTest, OnlineAnswersAreCountedAndSetTheOnlineFlag) {
  struct Step {
    const char* answer;
    int answers;
    bool online;
  };
  // A refusal changes neither the count nor the flag. The four texts differ from one another
  // because the wait below recognises each answer by its text.
  const Step steps[] = {{"XXXX0", 1, true}, {"XXXX!", 1, true}, {"XXXX1", 2, false}, {"XXXX01", 3, true}};
  std::mutex m;
  std::string answer;
  serve([&](const std::string& body) {
    // The answer is changed by the test while the server may be reading it on another thread, so
    // both sides take the lock.
    std::lock_guard<std::mutex> lock(m);
    return LoopbackHttpServer::Reply{200, body == "6=1" ? answer : "XXXX1=5"};
  });
  CUser* user = CUser::instance();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.answer);
    {
      std::lock_guard<std::mutex> lock(m);
      answer = step.answer;
    }
    HttpManager::instance()->IsOnLine();
    // Waits for the kept text and not for the count, since a refusal leaves the count as it was
    // and such a wait would never end.
    ASSERT_TRUE(testing_support::pumpUntil(engine::Director::instance()->getTaskQueue(), [&] {
      return HttpManager::instance()->m_lastAnswer == std::string(step.answer).substr(4);
    }));
    EXPECT_EQ(user->m_onlineAnswers, step.answers);
    EXPECT_EQ(user->m_isOnline, step.online);
  }
  EXPECT_EQ(user->m_isSign, 0) << "an online answer is no login answer";
}

TEST_F(HttpManagerTest, ADeadOrSilentServerChangesNothingAndTheQueueGoesOn) {
  int closedPort;
  {
    // Opened just to obtain a port number. Once this server is destroyed nobody listens there, and
    // a connection to it fails.
    LoopbackHttpServer gone;
    closedPort = gone.port();
  }
  serve([](const std::string& body) {
    if (body[0] == '1') return LoopbackHttpServer::Reply{200, "", true};  // never answers the login
    return LoopbackHttpServer::Reply{200, "XXXX1=4"};
  });
  std::string live = CTInfo::instance()->m_serverAddress;
  CTInfo::instance()->m_serverAddress = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
  HttpManager::instance()->Login("abc", 1, 999);
  // The address can be put back at once because a message keeps the one that was set when it was
  // posted.
  CTInfo::instance()->m_serverAddress = live;
  HttpManager::instance()->Login("abc", 1, 999);
  userId = "abc";
  // Getting through here shows that two failed logins, one refused and one timed out, don't hold
  // up the messages queued behind them.
  settle();
  EXPECT_EQ(CUser::instance()->m_isSign, 0);
  EXPECT_FALSE(HttpManager::instance()->m_isCompensation);
  EXPECT_TRUE(HttpManager::instance()->m_lastAnswer.empty());
}

}  // namespace
