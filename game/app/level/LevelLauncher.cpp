// One level on its own in the desktop host's window: the tables, the profile
// and the dragon's sheets are loaded as the game's launch does, then the
// battle of the chosen level (the first unless the host names another) runs
// at once, played as a returning player plays it (the guided level as a new
// player); its end leads on through the battle's dialogs.
// It stands in for the game's launch and screens until they exist; the host
// runs it through createGameApplication.

#include <ctime>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/GameApplication.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/GameTables.h"
#include "game/data/InfoTable.h"
#include "game/data/ScreenInfo.h"
#include "game/services/CThreadAudio.h"

namespace {

class CLevelLauncher : public engine::Application {
 public:
  explicit CLevelLauncher(const std::string& stage) : m_stage(stage) {}
  // The audio worker stops here, before the host closes the audio device it plays on.
  ~CLevelLauncher() override { CThreadAudio::end(); }

  bool applicationDidFinishLaunching() override {
    engine::globalRandom().seed(unsigned(std::time(nullptr)));
    CTInfo* info = CTInfo::instance();
    info->loadXml("xml/info.xml");
    engine::Director* director = engine::Director::getInstance();
    const float w = info->m_win_width > 0.f ? info->m_win_width : 800.f;
    const float h = info->m_win_heght > 0.f ? info->m_win_heght : 480.f;
    const engine::Size frame = director->getFrameSize();
    const bool wider = frame.height > 0.f && frame.width / frame.height > w / h;
    director->setDesignResolutionSize(w, h, wider ? engine::ResolutionPolicy::FIXED_WIDTH
                                                  : engine::ResolutionPolicy::FIXED_HEIGHT);
    director->setAnimationInterval(0.025f);
    const engine::Size visible = director->getVisibleSize();
    setScreenInfo(SScreenInfo{800.f, 480.f, visible.width, visible.height});
    CThreadAudio::init();
    loadGameTables();
    if (!prepareLevelPlay(m_stage)) engine::log("APP", "no level \"%s\"; playing the first", m_stage.c_str());

    engine::Scene* battle = CFightScene::scene();
    if (!battle) return false;
    director->runWithScene(battle);
    engine::log("APP", "level %s: arrows or the controller steer the dragon; it fires by itself", m_stage.c_str());
    return true;
  }
  void applicationDidEnterBackground() override { engine::Director::getInstance()->pause(); }
  void applicationWillEnterForeground() override { engine::Director::getInstance()->resume(); }

 private:
  std::string m_stage;
};

}  // namespace

std::unique_ptr<engine::Application> createGameApplication(const std::string& stage) {
  return std::make_unique<CLevelLauncher>(stage);
}
