/*
 * Gathers what a level uses by walking the expression strings of its script and objects. stageUse
 * feeds them to a UseWalk, whose text records each call and passes it to follow; follow looks up
 * the record an id names and hands that record's own expressions back to text. The stage lists at
 * the end are fixed, and numberedStages depends on the order packagedStages builds.
 */
#include "tests/content/stages/StageUse.h"

#include "game/data/AiTable.h"
#include "game/data/CopyTable.h"
#include "game/data/DropTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/GoldTable.h"

namespace {

class UseWalk {
 public:
  explicit UseWalk(StageUse& use) : m_use(use) {}

  void script(const std::string& text) {
    ExpItemList items;
    _expressions(text.c_str(), items);
    for (const ExpItem& item : items) {
      m_use.commands.insert(item.first);
      // A linked script is itself script text in the first argument, so its commands land in the
      // same set.
      if (item.first == "timeLinked" && !item.second.empty()) script(item.second[0]);
    }
  }

  void text(const std::string& text) {
    ExpItemList items;
    _expressions(text.c_str(), items);
    for (const ExpItem& item : items) {
      m_use.calls.insert(item.first);
      follow(item);
      // An argument with a bracket is a nested expression: "drop(3)" is walked as a call of its
      // own, a plain "3" is not.
      for (const std::string& arg : item.second)
        if (arg.find('(') != std::string::npos) this->text(arg);
    }
  }

 private:
  void follow(const ExpItem& item) {
    const std::string& name = item.first;
    const ExpArgs& args = item.second;
    const CTEnemySkillManager* skills = CTEnemySkillManager::instance();
    if (name == "enemy" && args.size() == 1) m_use.enemies.insert(unsigned(argInt(args, 0)));
    if (name == "ai") ai(unsigned(argInt(args, 0)));
    if (name == "hp_ai" || name == "plot_hp_ai" || name == "plot_hp_max_ai" || name == "plot_hp_transform_ai")
      ai(unsigned(argInt(args, 2)));
    if (name == "goldSet") {
      const CTGoldSet* set = CTGoldManager::instance()->m_goldSetMap.find(unsigned(argInt(args, 0)));
      // insert reports true only the first time, so a gold set that leads back to itself is not
      // walked again; drops below work the same way.
      if (set && m_goldSets.insert(set->TID).second) text(set->m_expsSetList);
    }
    if (name == "drop" && args.size() == 1) {
      const CTDrop* drop = CTDropManager::instance()->m_dropMap.find(unsigned(argInt(args, 0)));
      if (drop && m_use.drops.insert(drop->TID).second) text(drop->m_exps);
    }
    // Read for every call, but it is a skill's id only in the branches below.
    const unsigned id = unsigned(argInt(args, 0));
    if (name == "skill_callEnemy") {
      if (const auto* r = skills->m_callEnemyMap.find(id)) text(r->m_expsCallEnemyLinked);
    } else if (name == "skill_callMeteo") {
      if (const auto* r = skills->m_callMeteoMap.find(id)) text(r->m_expsMeteo);
    } else if (name == "skill_callBullet") {
      if (const auto* r = skills->m_callBulletMap.find(id)) text(r->m_expsCallBulletLinked);
    }
  }

  void ai(unsigned id) {
    const CTAI* record = CTAIManager::instance()->m_aiMap.find(id);
    // An id without a record is left out of the result. A known one is entered before its texts
    // are walked, which stops an AI that refers back to itself.
    if (!record || !m_use.ais.insert(id).second) return;
    text(record->m_expsEffectList);
    text(record->m_expsPlanList);
    if (!record->m_path) return;
    if (record->m_path->m_legs > 0) m_use.legLimit = true;
    for (const CTAIPoint* point : record->m_path->m_points) text(point->m_expsEffectList);
  }

  StageUse& m_use;
  std::set<unsigned> m_goldSets;
};

}  // namespace

StageUse stageUse(const CTGameCopy& copy) {
  StageUse use;
  UseWalk walk(use);
  walk.script(copy.m_BatchLinked);
  for (const auto& plan : copy.m_objectPlans) {
    for (const auto& entry : plan.second) {
      const CTCopyObject& o = *entry.second;
      for (const std::string* t : {&o.m_ObjectExps, &o.m_ShowExps, &o.m_AI, &o.m_effectExpsList, &o.m_expsDrop})
        walk.text(*t);
    }
  }
  return use;
}

const std::vector<StageName>& packagedStages() {
  static const std::vector<StageName> stages = [] {
    std::vector<StageName> out;
    // The numbered stages 0 to 15 must stay in front, because numberedStages takes the first
    // sixteen entries.
    for (int i = 0; i < 16; ++i)
      out.push_back(StageName{std::to_string(i), "xml/copy/copy" + std::to_string(i) + ".xml"});
    out.push_back(StageName{"000", "xml/copy/copy000.xml"});
    out.push_back(StageName{"999", "xml/copy/copy999.xml"});
    return out;
  }();
  return stages;
}

std::vector<StageName> numberedStages() {
  const std::vector<StageName>& all = packagedStages();
  return std::vector<StageName>(all.begin(), all.begin() + 16);
}
