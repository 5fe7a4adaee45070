// The application delegate's launch and lifecycle on a copy of the built
// content's tables whose configuration names a loopback telemetry server.

#include "game/app/AppDelegate.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/network/HttpClient.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CipherKey.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/Vibration.h"
#include "game/app/TitleUI.h"
#include "game/data/ScreenInfo.h"
#include "game/tools/background/CMainScene.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

using namespace std::chrono_literals;

namespace {

// The built tables with a configuration of our own.
std::string contentWithServer(const testing_support::TempDir& dir, const std::string& server) {
  // The tables are copied first so that the configuration written next replaces the copy's and
  // leaves the built content alone.
  std::filesystem::copy(builtContentDir() + "/xml", dir.path() + "xml", std::filesystem::copy_options::recursive);
  dir.write("xml/info.xml", "<win_width>800</win_width><win_heght>480</win_heght><serverAddress>" + server +
                                "</serverAddress>");
  return dir.path();
}

// Launches the real delegate in a headless world. Settings, audio queues and singletons are
// process-wide, so they are put back both before and after each test.
class Launch : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration: the content directory and the
  // server must stay declared before the world, whose argument uses both.
  Launch() : world(contentWithServer(content, server.url("/t"))) {
    CThreadAudio::resetForTests();
    unsetenv("DRAGON_SHMUP_ANALYTICS_KEY");
    engine::CipherKey::setSettingsFile(content.path() + "settings.ini");
    engine::Application::clearExitRequest();
  }
  ~Launch() override {
    // The delegate has to end while the director and the singletons are still in place; left to
    // the member's own destruction, it would end after they were reset.
    app.reset();
    engine::Director::instance()->reset();
    resetSingletons();
    CThreadAudio::resetForTests();
    unsetenv("DRAGON_SHMUP_ANALYTICS_KEY");
    engine::CipherKey::setSettingsFile("");
    engine::Analytics::instance().setEnabled(true);
    engine::Vibration::setMuted(false);
    engine::Application::clearExitRequest();
  }
  // The assertion in here leaves only this helper, so a test goes on after a failed launch and
  // must check the scene itself before using it.
  void launch(const std::string& tool = "") {
    app = std::make_unique<AppDelegate>(GameLaunch{"", tool});
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    world.step();
  }
  // Reads one JSON object per line. A file that was never written gives an empty list, which is
  // how a test sees that nothing was recorded.
  std::vector<nlohmann::json> analytics() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(world.writableDir() + engine::Analytics::kFileName);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  testing_support::TempDir content;
  testing_support::LoopbackHttpServer server;
  testing_support::HeadlessWorld world;
  std::unique_ptr<AppDelegate> app;
};

TEST_F(Launch, StartsAtTheTitleAtFortyFramesASecondAndLogsIn) {
  launch();
  engine::Scene* scene = world.director()->getRunningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<TitleUI*>(scene->getChildren()[0]), nullptr) << "the logo passed to the title unseen";
  // Forty frames a second: 1 / 40 = 0.025.
  EXPECT_FLOAT_EQ(world.director()->getAnimationInterval(), 0.025f);
  EXPECT_EQ(world.director()->getDesignResolutionSize(), engine::Size(800, 480));
  EXPECT_EQ(g_ScreenInfo.m_designWidth, 800.f);
  // The login travels over a real loopback connection, outside the world's stepped time, so the
  // test waits for it by the clock, for ten seconds at most.
  ASSERT_TRUE(server.waitForRequests(1, 10s));
  EXPECT_EQ(server.requests()[0].body, "1=" + engine::DeviceIdentity::identifier() + "=1=999");
}

TEST_F(Launch, TheMenuToolStartsAtTheDeveloperMenu) {
  launch("menu");
  engine::Scene* scene = world.director()->getRunningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<CMainScene*>(scene->getChildren()[0]), nullptr);
}

TEST_F(Launch, WithAKeyAnalyticsNamesTheUserWithoutOneItRecordsNothing) {
  launch();
  EXPECT_TRUE(analytics().empty());
  app.reset();
  resetSingletons();
  const std::string key = "0123456789abcdef01234567";
  // The key has to be in the environment before the second launch, which is the one expected to
  // record.
  setenv("DRAGON_SHMUP_ANALYTICS_KEY", key.c_str(), 1);
  launch();
  const std::string name = "vartle_" + engine::DeviceIdentity::identifier();
  auto records = analytics();
  // All three belong to the second launch, as the first left the file empty.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["event"], "start");
  EXPECT_EQ(records[0]["channel"], "TV");
  EXPECT_EQ(records[1]["user"], name);
  EXPECT_EQ(records[1]["sex"], 1);
  EXPECT_EQ(records[1]["age"], 20);
  EXPECT_EQ(records[1]["platform"], "test");
  EXPECT_EQ(records[2]["level"], name);
  std::ifstream in(world.writableDir() + engine::Analytics::kFileName);
  std::stringstream text;
  text << in.rdbuf();
  // The raw text is searched instead of the parsed fields, so the key would be found under
  // whatever name it was written.
  EXPECT_EQ(text.str().find(key), std::string::npos) << "the key was written";
}

TEST_F(Launch, TheStoredVibrationSettingHoldsFromTheLaunchOn) {
  for (bool muted : {true, false}) {
    CUser::instance()->saveVibrate(muted);
    // The flag is first set to the opposite of the stored value, so only the launch itself can
    // make the check below pass.
    engine::Vibration::setMuted(!muted);
    launch();
    EXPECT_EQ(engine::Vibration::isMuted(), muted);
    app.reset();
    resetSingletons();
  }
}

TEST_F(Launch, TheBackgroundStopsOnlyTheAnimationAndLeavingEndsInAnOrderlyWay) {
  launch();
  engine::Director* director = world.director();
  // Emptied here so that the later count covers just the way into the background and back.
  CThreadAudio::m_stopBackgroundMusicqueue.clear();
  app->applicationDidEnterBackground();
  EXPECT_FALSE(director->isAnimating());
  EXPECT_FALSE(director->isPaused());
  const unsigned frames = director->getTotalFrames();
  world.step(3);
  EXPECT_EQ(director->getTotalFrames(), frames) << "no frame runs in the background";
  app->applicationWillEnterForeground();
  EXPECT_TRUE(director->isAnimating());
  world.step();
  // Exactly one more: the three steps spent in the background are not made up for.
  EXPECT_EQ(director->getTotalFrames(), frames + 1);
  EXPECT_EQ(CThreadAudio::m_stopBackgroundMusicqueue.size(), 0u) << "the music was not touched";

  // Leaving the game asks the host to end the run; the delegate's end stops the audio worker.
  EXPECT_FALSE(engine::Application::isExitRequested());
  CUser::instance()->exitApp();
  EXPECT_TRUE(engine::Application::isExitRequested());
  // The capture must begin before the delegate is destroyed, since that is when the line is
  // logged. It is looked for without waiting, so the worker must have ended by the time the reset
  // returns.
  testing_support::LogCapture log;
  app.reset();
  EXPECT_TRUE(log.contains("thread_task  end"));
}

}  // namespace
