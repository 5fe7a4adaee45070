/*
 * Starts a packaged stage without a window, plays it frame by frame and clears the global state
 * afterwards. play repeats stepFrame, which refills an invincible dragon, lets steer turn the goal
 * from aimAt into key presses, answers a pause and then steps the world once. m_battle is looked
 * up once, after the scene has started, and may be null. scriptStep and enemiesLeft describe where
 * a run stopped, and scriptSeconds estimates from the level's script how long it may last.
 */
#include "tests/content/stages/StagePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/CFSObject.h"
#include "game/data/EnemyTable.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"
#include "tests/game/battle/level/CountedEnemies.h"
#include "tests/game/data/ContentPack.h"

using engine::KeyCode;
using engine::Vec2;


// The order counts: the random generator is seeded before the tables are loaded, the stage is
// prepared after them, and the dragon's levels and the enemy counting are in place before the
// scene is built.
StagePlay::StagePlay(const std::string& stage, int dragonLevel, unsigned seed) : world(builtContentDir()) {
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  engine::globalRandom().seed(seed);
  loadContentPack();
  prepareLevelPlay(stage);
  if (CHero* hero = CUser::instance()->getequipedHero()) {
    hero->setHPLv(dragonLevel);
    hero->setHurtLv(dragonLevel);
    hero->setAwakeLv(dragonLevel);
    hero->setSidewalkLv(dragonLevel);
    hero->setSkillpowerLv(dragonLevel);
    hero->InitHeroAttribute();
  }
  counted_enemies::install();
  world.run(CFightScene::scene());
  m_battle = CFightScene::instance();
}

// The world is a member, so it is destroyed only after this body has ended its director, emptied
// the caches and reset the singletons.
StagePlay::~StagePlay() {
  counted_enemies::all().clear();
  world.director()->end();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  resetFightKinds();
  resetSingletons();
}

const CTGameCopy* StagePlay::level() const {
  const _CBatchLinked* script = m_battle ? m_battle->getMainScript() : nullptr;
  return script ? script->m_copy : nullptr;
}

// Counts only the frames really stepped: if the 40th wins the level, the next stepFrame returns
// false and 40 comes back.
int StagePlay::play(int frames) {
  int frame = 0;
  while (frame < frames && stepFrame()) ++frame;
  return frame;
}

bool StagePlay::stepFrame() {
  if (!m_battle || m_battle->isMissionComplete() || m_battle->isGameOver()) return false;
  CFSObject* hero = dragon();
  if (m_invincible && hero) {
    hero->addStatus(FS_INVINCIBLE);
    // toHP is given the missing points, not the target: at 180 of 500 it gets 320.
    if (hero->getCurHP() < hero->getBaseHP()) hero->toHP(hero->getBaseHP() - hero->getCurHP());
  }
  steer();
  // A tutorial guide pauses the battle until the player answers it, as Enter does.
  if (m_battle->isPaused()) world.pressKey(KeyCode::KEY_KP_ENTER);
  world.step(1);
  return true;
}

void StagePlay::press(KeyCode key, bool down) {
  const KeyCode keys[4] = {KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_UP_ARROW,
                           KeyCode::KEY_DOWN_ARROW};
  const int i = int(std::find(keys, keys + 4, key) - keys);
  // Only a change is sent to the world, so a key held over many frames goes down once.
  if (m_down[i] == down) return;
  m_down[i] = down;
  if (down) {
    world.keyDown(key);
  } else {
    world.keyUp(key);
  }
}

// Towards the left third of the field, level with the nearest enemy ahead on
// screen (the middle when there is none), with a dead band of 8 points.
void StagePlay::steer() {
  CFSObject* hero = dragon();
  if (!hero) return;
  const Vec2 at = hero->getCenterPosition();
  CFightScene::ObjectList enemies;
  m_battle->getAllScreenInnerEnemy(enemies);
  // Enemies ahead come first: one level with the dragon or behind it cannot be shot.
  float goalY = 240.f, best = -1.f;
  bool ahead = false;
  // One pass finds the nearest enemy by squared distance. With the dragon at (200, 240), an enemy
  // at (220, 250) is taken first; one at (500, 300) is ahead, so best is cleared and it wins
  // although farther; after that an enemy at (210, 240) is passed over.
  for (CFSObject* enemy : enemies) {
    const Vec2 p = enemy->getCenterPosition();
    const bool isAhead = p.x > at.x + 40.f;
    const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
    if (isAhead && !ahead) best = -1.f;
    if ((isAhead || !ahead) && (best < 0.f || d < best)) best = d, goalY = p.y;
    ahead = ahead || isAhead;
  }
  // With the dragon at (230, 240) and the goal at (200, 300) the difference is (-30, 60): left and
  // up are held, right and down are up.
  const Vec2 d = aimAt(Vec2(200.f, goalY)) - at;
  // A release stops its axis, so the opposite key is let go first.
  press(KeyCode::KEY_LEFT_ARROW, d.x < -8.f);
  press(KeyCode::KEY_RIGHT_ARROW, d.x > 8.f);
  press(KeyCode::KEY_DOWN_ARROW, d.y < -8.f);
  press(KeyCode::KEY_UP_ARROW, d.y > 8.f);
}

// The level's own coins still to take, ahead or just passing the dragon.
Vec2 StagePlay::aimAt(const Vec2& enemyGoal) const {
  if (m_aim == Aim::Enemies) return enemyGoal;
  const Vec2 at = dragon()->getCenterPosition();
  CFightScene::ObjectList golds;
  m_battle->getAllGold(golds);
  const CFSObject* nearest = nullptr;
  for (const CFSObject* gold : golds) {
    const auto* coin = dynamic_cast<const CFSBaseGold*>(gold);
    const Vec2 p = gold->getCenterPosition();
    if (!coin || !coin->isEntered() || coin->isInvincible() || p.x < at.x - 40.f || p.x > 800.f) continue;
    // Chosen by smallest x, not by distance: with the dragon at x = 200, a coin at 170 is
    // preferred to one at 400, and one at 150 is already too far behind.
    if (!nearest || p.x < nearest->getCenterPosition().x) nearest = gold;
  }
  if (!nearest) return enemyGoal;
  const Vec2 coin = nearest->getCenterPosition();
  // Into the coin; or clear of it by a third of the field, on the side with more room.
  if (m_aim == Aim::Treasure) return coin;
  if (std::fabs(enemyGoal.y - coin.y) > 160.f) return enemyGoal;
  // An enemy goal at y = 280 is too close to a coin at 300, so the dragon heads for 100; a coin at
  // 200 would send it to 400.
  return Vec2(enemyGoal.x, coin.y > 240.f ? coin.y - 200.f : coin.y + 200.f);
}

std::string StagePlay::scriptStep() const {
  const _CBatchLinked* script = m_battle ? m_battle->getMainScript() : nullptr;
  if (!script) return "no script";
  if (script->m_index < 0 || size_t(script->m_index) >= script->m_nodes.size()) return "past the last command";
  const _CBatchBase* node = script->m_nodes[size_t(script->m_index)].get();
  std::string text = "command " + std::to_string(script->m_index) + " ";
  if (const auto* set = dynamic_cast<const _CBatchSet*>(node)) {
    text += set->m_setEnd ? "setEnd(" : "set(";
    for (const auto& batch : set->m_batches) {
      int waiting = 0;
      // An entry holds up a set until it is created, and a setEnd until it is finished as well:
      // with one entry not created and two created but unfinished, a setEnd shows 3 and a set
      // shows 1.
      for (const auto& entry : batch->m_copyObjects) waiting += !entry->m_created || (set->m_setEnd && !entry->m_finished);
      text += std::to_string(batch->m_record->TID) + (waiting ? " waiting on " + std::to_string(waiting) : "") + ",";
    }
    return text + ")";
  }
  if (dynamic_cast<const _CBatchEventDelay*>(node)) return text + "delayTime";
  if (const auto* speed = dynamic_cast<const _CBatchEventSpeed*>(node)) return text + (speed->m_isEnd ? "speedEnd" : "speed");
  if (dynamic_cast<const _CBatchEventEnd*>(node)) return text + "end";
  return text + "(plot, sound or timeLinked)";
}

std::string StagePlay::enemiesLeft() const {
  std::string text;
  CFightScene::ObjectList enemies;
  if (m_battle) m_battle->getAllEnemy(enemies);
  for (CFSObject* object : enemies) {
    const auto* enemy = dynamic_cast<const CFSEnemy*>(object);
    const Vec2 p = object->getCenterPosition();
    text += " [" + std::string(enemy && enemy->getTEnemy() ? enemy->getTEnemy()->m_Name : "?") + " at " +
            std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " hp " + std::to_string(object->getCurHP()) +
            "/" + std::to_string(object->getBaseHP()) + (object->isNihility() ? " intangible" : "") +
            (object->isInvincible() ? " invincible" : "") + "]";
  }
  return text.empty() ? " none" : text;
}

float scriptSeconds(const CTGameCopy& level, float perWave, float perBoss) {
  ExpItemList commands;
  _expressions(level.m_BatchLinked.c_str(), commands);
  float seconds = 0.f;
  for (const ExpItem& command : commands) {
    const std::string& name = command.first;
    if (name == "delayTime") seconds += argFloat(command.second, 0);
    // The first argument counts twice and the third once: a speedEnd with 2, 50 and 10 adds 14
    // seconds.
    if (name == "speedEnd") seconds += 2.f * argFloat(command.second, 0) + argFloat(command.second, 2);
    if (name != "set" && name != "setEnd") continue;
    float farthest = 0.f;
    bool boss = false;
    for (const std::string& id : command.second) {
      const CTBatch* batch = level.m_batchMap.find(unsigned(std::atoi(id.c_str())));
      const auto* objects = batch ? level.findObjectMap(batch->m_ObjectPlan) : nullptr;
      if (!objects) continue;
      for (const auto& entry : *objects) {
        farthest = std::max(farthest, entry.second->m_BatchPositionX);
        ExpItem object;
        if (!_expressions(entry.second->m_ObjectExps.c_str(), object) || object.first != "enemy") continue;
        const CTEnemy* enemy = CTEnemyManager::instance()->m_enemyMap.find(unsigned(argInt(object.second, 0)));
        boss = boss || (enemy && (enemy->m_Type == 4 || enemy->m_Type == 5));
      }
    }
    // The farthest entry over all the command's batches gives the scroll time: 1200 points at
    // speed 100 take 12 seconds. A setEnd then adds a single margin, however many batches it
    // names.
    if (level.m_BatchSpeed > 0.f) seconds += farthest / level.m_BatchSpeed;
    if (name == "setEnd") seconds += boss ? perBoss : perWave;
  }
  return seconds;
}
