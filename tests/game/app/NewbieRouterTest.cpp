// The tutorial router over the profile facts it reads: the screen it opens, the
// status and step it writes, and what it returns.

#include "game/app/NewbieRouter.h"

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"

namespace {

using front_end_test::FrontEnd;

// Profile facts a case starts from.
void upgraded(CUser* u) { u->getequipedHero()->levelUptoNextHurt(true); }
void upgradeFlag(CUser* u) { u->setUInewbieisLevelUped(true); }
void itemFlag(CUser* u) { u->setUInewbieisbuyedItem(true); }
void skillFlag(CUser* u) { u->setUInewbieisbuyedSkill(true); }
// One piece of item 4 is added and spent first, so a count of 0 stands for an item that was owned
// and used up, which differs from the case that never had it. A count of 2 leaves two in hand.
void guidedItems(CUser* u, int count) {
  u->addItem(4, 1);
  u->useItem(4, 1);
  if (count > 0) u->addItem(4, count);
}
// Exactly n skills carry the equip flag.
void equippedSkills(CUser* u, int n) {
  // The flag is written both ways, so skills beyond n lose an equip flag they had. With n = 1,
  // skill 1 is equipped while 2 and 3 are created if missing and left unequipped.
  for (unsigned tid = 1; tid <= 3; ++tid) {
    if (!u->findSkillWithTID(tid)) u->Addskill(CSkill::create(tid));
    u->findSkillWithTID(tid)->setEquiped(static_cast<int>(tid) <= n);
  }
}

// Each case runs from an empty scene, and shown() turns whatever replaced it into a short string
// that the case table can hold, with the caller or scene id appended where the screen keeps one.
class Router : public FrontEnd {
 protected:
  // What the running scene shows, by name.
  std::string shown() const {
    if (showing<CLobby>()) return "lobby";
    if (auto* d = showing<CDragLevelup>()) return "dragons " + std::to_string(d->getCaller());
    if (auto* s = showing<CSkillUI>()) return "skills " + std::to_string(s->getSceneId());
    if (auto* m = showing<ui_StageSelect>()) return "map " + std::to_string(m->getSceneId());
    if (showing<CFightScene>()) return "battle";
    // Comparing with the starting scene separates a router that opened nothing from one that
    // opened a screen this helper does not know.
    return world.director()->getRunningScene() == m_start ? "unchanged" : "something else";
  }
  void startOn() {
    m_start = engine::Scene::create();
    world.run(m_start);
  }
  // Kept just to compare addresses; the director runs the scene, and this pointer is not used to
  // reach into it.
  engine::Scene* m_start = nullptr;
};

// A step that is done moves the status up by one, sets the step to 1 and opens the screen that
// follows; a step still open leaves both values alone and opens its own screen. Status 4 with item
// 4 in hand becomes 5 and starts the battle, while without it the map opens and 4 stays.
TEST_F(Router, EachStatusOpensItsScreenAndMovesOnWhereTheStepIsDone) {
  struct Case {
    const char* what;
    int status;
    std::function<void(CUser*)> facts;
    const char* shown;
    int statusAfter, stepAfter;  // step 9 is where each case starts: no write
    bool returned;
  } cases[] = {
      {"new player", 0, nullptr, "lobby", 0, 9, true},
      {"lobby step", 1, nullptr, "lobby", 1, 9, true},
      {"dragon step, not upgraded", 2, nullptr, "dragons 0", 2, 9, true},
      {"dragon step, attack level 2", 2, upgraded, "lobby", 3, 1, true},
      {"dragon step, upgrade flag", 2, upgradeFlag, "lobby", 3, 1, true},
      {"after the upgrade", 3, nullptr, "lobby", 3, 9, true},
      {"item step, no item", 4, nullptr, "map 0", 4, 9, true},
      {"item step, item 4 used up", 4, [](CUser* u) { guidedItems(u, 0); }, "map 0", 4, 9, true},
      {"item step, item 4 at hand", 4, [](CUser* u) { guidedItems(u, 2); }, "battle", 5, 1, true},
      {"item step, item flag", 4, itemFlag, "battle", 5, 1, true},
      {"item bought", 5, nullptr, "unchanged", 5, 9, false},
      {"skill step, one skill", 6, [](CUser* u) { equippedSkills(u, 1); }, "skills 0", 6, 9, true},
      {"skill step, two skills", 6, [](CUser* u) { equippedSkills(u, 2); }, "map 0", 7, 1, true},
      {"skill step, skill flag", 6,
       [](CUser* u) {
         equippedSkills(u, 1);
         skillFlag(u);
       },
       "map 0", 7, 1, true},
      {"stage step", 7, nullptr, "map 0", 7, 9, true},
      {"finished", 8, nullptr, "unchanged", 8, 9, false},
      {"unknown status", 9, nullptr, "unchanged", 9, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tables may be dropped here because the pass before ended on an empty scene, so no screen
    // still holds their records.
    freshProfile();
    startOn();
    user()->setUInewbieStatus(c.status);
    user()->setUInewbieStep(9);
    if (c.facts) c.facts(user());
    EXPECT_EQ(newbieUI(true), c.returned);
    // What the router wrote, before the screen it opened enters.
    EXPECT_EQ(user()->getUInewbieStatus(), c.statusAfter);
    // Status and step are read before the next frame, since a lobby that enters during that frame
    // moves the status on to 8 and would hide what the router wrote.
    EXPECT_EQ(user()->getUInewbieStep(), c.stepAfter);
    world.step();
    EXPECT_EQ(shown(), c.shown);
    // Entering the lobby finishes the tutorial.
    const int statusShown = std::string(c.shown) == "lobby" ? 8 : c.statusAfter;
    EXPECT_EQ(user()->getUInewbieStatus(), statusShown);
    // A move to the next status is saved at once.
    startOn();
    // Where nothing moved on, there is no save to check. For the others, the empty scene has
    // already replaced the screen, so the restart can reload the tables. A case that went to the
    // lobby reads back status 8 with step 1.
    if (c.stepAfter != 1) continue;
    restartProfile();
    EXPECT_EQ(user()->getUInewbieStatus(), statusShown);
    EXPECT_EQ(user()->getUInewbieStep(), 1);
  }
}

// Status 7 opens the same map with false as it does with true in the table above.
TEST_F(Router, TheArgumentChangesNothing) {
  startOn();
  user()->setUInewbieStatus(7);
  EXPECT_TRUE(newbieUI(false));
  world.step();
  EXPECT_EQ(shown(), "map 0");
}

}  // namespace
