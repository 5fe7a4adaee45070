// The battle's object factory: kind expressions such as
// "bullet_common(29,0.0f,0.0f)" into new objects. It only makes them; adding
// them to the battle is the caller's job.

#include <set>

#include "engine/base/Log.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/CopyTable.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/GoldTable.h"
#include "game/data/Singleton.h"

namespace {

// The content faults already logged; they join the singletons' reset.
struct LoggedFaults : CSingleton<LoggedFaults> {
  std::set<std::string> lines;
};

// Content faults are logged the first time only: they recur with every wave.
void logOnce(const std::string& line) {
  if (LoggedFaults::instance()->lines.insert(line).second) engine::log("APP", "battle: %s", line.c_str());
}

// Where a "bullet_bezier" flies; false when it has nowhere to go.
bool bezierTarget(const engine::Ref* creator, engine::Vec2& point) {
  CFightScene* scene = CFightScene::instance();
  CFSObject* hero = scene ? scene->getHero() : nullptr;
  if (creator && creator == hero) {
    if (CFSObject* target = scene->randEnemyAndBarrierInner()) {
      point = target->getRandCollideHurtCentrePosition();
    } else {
      point = hero->getCenterPosition() + engine::Vec2(300.f, 0.f);
    }
    return true;
  }
  if (!hero) return false;
  point = hero->getRandCollideHurtCentrePosition();
  return true;
}

void setUpBullet(CFSObject* object, const engine::Ref* creator, const ExpArgs& args, bool timeFlag) {
  auto* bullet = dynamic_cast<IFightBullet*>(object);
  if (!bullet) return;
  bullet->setTimeFlag(timeFlag);
  bullet->setCreatorID(creator ? creator->getObjectId() : 1u);
  object->setInit(engine::Vec2(argFloat(args, 1), argFloat(args, 2)));
}

}  // namespace

size_t CFightScene::createTo(const engine::Ref* creator, const std::string& kind, const ExpArgs& args, ObjectList& out,
                             bool timeFlag) {
  if (kind == "goldSet") {
    const unsigned id = unsigned(argInt(args, 0));
    const CTGoldSet* set = CTGoldManager::instance()->m_goldSetMap.find(id);
    if (!set) return out.size();
    // A set holds coins only. Anything else in it is not made, so a set that
    // names itself, or sets naming each other, cannot nest without end.
    ExpItemMap items;
    _expressions(set->m_expsSetList.c_str(), items);
    for (const auto& item : items) {
      if (item.first == "gold") {
        createTo(creator, item.first, item.second, out, timeFlag);
      } else {
        logOnce("gold set " + std::to_string(id) + " holds \"" + item.first + "\", which is no coin; nothing made");
      }
    }
    return out.size();
  }
  const FightKind* made = findFightKind(kind);
  if (!made || !made->m_maker) {
    logOnce("no object kind \"" + kind + "\"; nothing made");
    return out.size();
  }
  switch (made->m_form) {
    case FightKindForm::Id:
      if (CFSObject* object = made->m_maker(argInt(args, 0))) out.push_back(object);
      break;
    case FightKindForm::Bullet: {
      engine::Vec2 target;
      const bool bezier = kind == "bullet_bezier";
      if (bezier && !bezierTarget(creator, target)) break;
      CFSObject* object = made->m_maker(argInt(args, 0));
      if (!object) break;
      setUpBullet(object, creator, args, timeFlag);
      if (bezier) {
        if (auto* bullet = dynamic_cast<IFightBullet*>(object)) bullet->setAtkTargetPosition(target);
      }
      out.push_back(object);
      break;
    }
    case FightKindForm::Gold: {
      if (args.size() != 1 && args.size() != 3) break;
      // The stage rating counts every coin the level meant to give, made or not.
      ResultManager::instance()->addTreasureTotal();
      CFSObject* object = made->m_maker(argInt(args, 0));
      if (!object) break;
      if (args.size() == 3) object->setInit(engine::Vec2(argFloat(args, 1), argFloat(args, 2)));
      out.push_back(object);
      break;
    }
  }
  return out.size();
}

size_t CFightScene::createTo(const engine::Ref* creator, const std::string& text, ObjectList& out, bool timeFlag) {
  ExpItemMap items;
  _expressions(text.c_str(), items);
  for (const auto& item : items) createTo(creator, item.first, item.second, out, timeFlag);
  return out.size();
}

size_t CFightScene::makeObjects(CFSObject* creator, const std::string& kind, const ExpArgs& args, ObjectList& out,
                                bool timeFlag) {
  return createTo(creator, kind, args, out, timeFlag);
}

CFSObject* CFightScene::createToOne(CFSObject* creator, const std::string& text, bool timeFlag) {
  ObjectList made;
  createTo(creator, text, made, timeFlag);
  return made.empty() ? nullptr : made.front();
}

CFSObject* CFightScene::makeKind(const std::string& kind, int id) {
  const FightKind* made = findFightKind(kind);
  return made && made->m_maker ? made->m_maker(id) : nullptr;
}

float CFightScene::getBaseHPScale() const {
  return m_mainScript && m_mainScript->m_copy ? m_mainScript->m_copy->m_BaseHPScale : 1.f;
}
