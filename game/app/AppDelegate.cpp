/*
 * Takes the application from launch to shutdown, in an order where later steps use what earlier
 * ones set. The info table gives the design size, the director turns it into a visible size, and
 * that is published before the remaining tables load. The launch choices then change the profile
 * before the first scene is made from it. Sound, vibration, analytics and the login follow once
 * the director has its scene.
 */
#include "game/app/AppDelegate.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/Vibration.h"
#include "engine/render/GLView.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/GameApplication.h"
#include "game/app/LaunchSettings.h"
#include "game/app/LevelPlay.h"
#include "game/app/LogoScene.h"
#include "game/app/SceneChange.h"
#include "game/app/ItemChoice.h"
#include "game/app/SkillChoice.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/data/GameTables.h"
#include "game/data/InfoTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/services/HttpManager.h"
#include "game/tools/background/CFightBackTool.h"
#include "game/tools/background/CMainScene.h"

namespace {
// How long the shutdown waits for a message still leaving (the logout).
constexpr std::chrono::milliseconds kLastMessageWait{800};
}  // namespace

// The exit hook is cleared first, so that no exit request from the profile is passed to the host
// while the application is ending. The audio worker ends next, and the wait for the last message
// comes at the end with a fixed limit, so an unreachable server cannot hold up the shutdown for
// long.
AppDelegate::~AppDelegate() {
  engine::log("APP", "application ends");
  CUser::setExitHook(nullptr);
  CThreadAudio::end();
  engine::HttpClient::instance().waitForImmediate(kLastMessageWait);
}

// Eight bits for each of red, green, blue and alpha, 24 for depth and 8 for stencil.
void AppDelegate::initGLContextAttrs() { setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8}); }

bool AppDelegate::applicationDidFinishLaunching() {
  // The seed has a resolution of one second, so two launches within the same second draw the same
  // random sequence.
  engine::globalRandom().seed(static_cast<long>(std::time(nullptr)));
  // This table is loaded ahead of the others because the design size is needed before the screen
  // information can be set.
  CTInfo* info = CTInfo::instance();
  info->loadXml("xml/info.xml");

  engine::Director* director = engine::Director::instance();
  // The launch goes on without a view; only the title is left unset.
  if (engine::GLView* view = engine::GLView::instance()) view->setTitle("My Game");
  const engine::Size design = designSizeFrom(info->m_win_width, info->m_win_heght);
  director->setDesignResolutionSize(design.width, design.height,
                                    resolutionPolicyFor(director->getFrameSize(), design));
  // An interval of 0.025 seconds asks for 40 frames a second.
  director->setAnimationInterval(0.025f);
  // The visible size depends on the design size and the policy, so it can be read only after both
  // are set.
  const engine::Size visible = director->getVisibleSize();
  setScreenInfo(SScreenInfo{CTInfo::kDesignWidth, CTInfo::kDesignHeight, visible.width, visible.height});

  CThreadAudio::init();
  loadGameTables();
  registerLevelKinds();
  for (const char* sheet : {"dragon", "dragon_awake", "weak"})
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                 std::string(sheet) + ".png");

  // The choices are applied after the tables, because items are looked up there, and before the
  // first scene, because that scene may already be a battle using the profile.
  applySkillChoice(m_launch.skill, m_launch.olderSkill);
  applyItemChoice(m_launch.items);
  engine::Scene* first = _firstScene();
  // Without a scene the launch fails here, before analytics, the login and the exit hook are set
  // up.
  if (!first) return false;
  director->runWithScene(first);
  CThreadAudio::preloadEffect("sound/mobs_dead.ogg");

  CUser* user = CUser::instance();
  applySoundSettings(*user);
  engine::Vibration::setMuted(user->getVibrate());  // the stored setting holds from the launch on

  engine::Analytics& analytics = engine::Analytics::instance();
  const std::string key = analyticsKey();
  // An empty key turns analytics off but does not end the launch. The user calls below are made in
  // either case.
  analytics.setEnabled(!key.empty());
  if (!key.empty()) analytics.start(key, "TV");
  const std::string deviceId = sanitizedDeviceId(engine::DeviceIdentity::identifier());
  const std::string userName = analyticsUserName(deviceId);
  analytics.setUserInfo(userName, 1, 20, "test");
  analytics.setUserLevel(userName);
#ifndef NDEBUG
  engine::log("APP", "phoneid:%s", deviceId.c_str());
#endif
  HttpManager::instance()->Login(deviceId, 1, 999);

  // Leaving the game ends the run through the host's orderly shutdown.
  CUser::setExitHook([] { engine::Application::requestExit(); });
  return true;
}

// A known tool takes precedence over a stage. An unknown tool name is ignored, so the stage
// decides, or the logo when there is none.
engine::Scene* AppDelegate::_firstScene() const {
  const std::string& stage = m_launch.stage;
  if (m_launch.tool == "menu") return CMainScene::scene();
  if (m_launch.tool == "background") return CFightBackTool::scene();
  if (stage.empty()) return LogoScene::scene();
  // A name that is not known still leaves stage 0 prepared, so the battle below can be created
  // either way.
  if (!prepareLevelPlay(stage)) engine::log("APP", "no level \"%s\"; playing the first", stage.c_str());
  engine::log("APP", "level %s: arrows or the controller steer the dragon; it fires by itself", stage.c_str());
  return createBattleScene();
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance()->stopAnimation();
  engine::log("APP", "application enters the background");
}

void AppDelegate::applicationWillEnterForeground() { engine::Director::instance()->startAnimation(); }

std::unique_ptr<engine::Application> createGameApplication(const GameLaunch& launch) {
  return std::make_unique<AppDelegate>(launch);
}
