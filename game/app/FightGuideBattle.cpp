/*
 * Carries out the guide's requests on the battle that is running. The scene is looked up at each
 * call and no pointer is kept, so one shared object serves every battle in turn and cannot hold on
 * to one that has ended.
 */
#include "game/app/FightGuideBattle.h"

#include "game/app/RunningBattle.h"

#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/AwakeSkill.h"

namespace {

// A missing battle, a missing hero and a hero of another class all give null, so callers need a
// single check.
CFSBaseHero* heroOf(const CFightScene* battle) {
  return battle ? dynamic_cast<CFSBaseHero*>(battle->getHero()) : nullptr;
}

class FightGuideBattle : public INewbieGuideBattle {
 public:
  void pauseBattle() override {
    if (CFightScene* battle = CFightScene::instance()) battle->pauseTo(true);
  }
  void resumeBattle() override {
    if (CFightScene* battle = CFightScene::instance()) battle->resumeTo(true);
  }
  void fillEnergy() override {
    // The target is the hero's own getBaseEN value, so the fill suits whichever dragon is flying.
    if (CFSBaseHero* hero = heroOf(CFightScene::instance())) hero->toEN(hero->getBaseEN());
  }
  void readyAwake() override {
    CFightScene* battle = CFightScene::instance();
    if (battle && battle->getAwakeSkill()) battle->getAwakeSkill()->Ready(false);
  }
  void stopSteering() override { stopBattleSteering(); }
};

FightGuideBattle g_battle;  // stateless

}  // namespace

INewbieGuideBattle& fightGuideBattle() { return g_battle; }
