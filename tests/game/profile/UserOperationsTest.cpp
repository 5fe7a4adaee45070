// What the profile's operations change and which file each writes.
#include <array>

#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

class UserOperationsTest : public ProfileFixture {};

TEST_F(UserOperationsTest, CrystalLimits) {
  CUser* u = user();
  // 100000000 is one above the highest balance accepted; 99999999 is the last that is taken as
  // given.
  u->setCrystal(100000000);
  EXPECT_EQ(u->getCrystal(), 8000u);
  u->setCrystal(99999999);
  EXPECT_EQ(u->getCrystal(), 99999999u);
  u->setCrystal(30);
  u->addCrystal(-50);
  EXPECT_EQ(u->getCrystal(), 30u) << "a sum below 0 is refused";
  // 30 + 100000000 is over the limit and is refused whole, where Compensate() fills up to the
  // limit instead.
  u->addCrystal(100000000);
  EXPECT_EQ(u->getCrystal(), 30u);
  u->addCrystal(-30);
  EXPECT_EQ(u->getCrystal(), 0u);
  restart();
  EXPECT_EQ(user()->getCrystal(), 0u);
}

TEST_F(UserOperationsTest, ItemsAreAddedUsedAndSaturated) {
  CUser* u = user();
  EXPECT_EQ(u->addItem(5, 1), nullptr);
  EXPECT_EQ(u->getItem(5), nullptr);
  EXPECT_EQ(u->addItem(77, 1), nullptr) << "the item table lacks it";
  CItem* revive = u->addItem(1, 3);
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->getCount(), 3);
  // Using more than is held stops at 0; 3 - 5 wrapped to 16 bits would be 65534.
  u->useItem(1, 5);
  EXPECT_EQ(revive->getCount(), 0);
  u->addItem(1, 3);
  u->useItem(1, 2);
  EXPECT_EQ(revive->getCount(), 1);
  // Negative amounts are refused, counts saturate instead of wrapping.
  EXPECT_EQ(u->addItem(1, -4), nullptr);
  u->useItem(1, -4);
  EXPECT_EQ(revive->getCount(), 1);
  // 1 + 70000 = 70001 would wrap to 4465 in 16 bits.
  u->addItem(1, 70000);
  EXPECT_EQ(revive->getCount(), 65535);
  u->addItem(1, 1);
  EXPECT_EQ(revive->getCount(), 65535);
  // A stack not yet held starts with what was added, at least one.
  EXPECT_EQ(u->addItem(2, 0)->getCount(), 1);
  // A used-up stack is still held with a count of 0, so the next add counts up from there, and
  // after a restart it reads as 0 rather than as missing.
  u->useItem(2, 1);
  EXPECT_EQ(u->addItem(2, 4)->getCount(), 4);
  u->useItem(2, 4);
  restart();
  EXPECT_EQ(user()->getItem(1)->getCount(), 65535);
  EXPECT_EQ(user()->getItem(2)->getCount(), 0);
}

TEST_F(UserOperationsTest, CompensationAddsOnlyWhatItMayAndSaysWhatItAdded) {
  // granted tells what was really added. 10000000 crystals are the most in one call, and one more
  // is refused whole. With 99999000 held, 5000 would make 100004000, so only 999 are added.
  // Negative amounts add nothing, and 70000 items become 65535. The fifth amount, 99, grants 0 in
  // every row.
  struct Case {
    unsigned startCrystals;
    int crystals, item1, item3, item4;
    unsigned wantCrystals;
    int want1, want3, want4;
    std::array<int, 5> granted;
  } cases[] = {
      {8000, 500, 1, 2, 3, 8500, 1, 2, 3, {500, 1, 2, 3, 0}},
      {8000, 10000001, 0, 0, 0, 8000, 0, 0, 0, {0, 0, 0, 0, 0}},
      {8000, 10000000, 0, 0, 0, 10008000, 0, 0, 0, {10000000, 0, 0, 0, 0}},
      {8000, -100, -1, 70000, 0, 8000, 0, 65535, 0, {0, 0, 65535, 0, 0}},
      {99999000, 5000, 0, 0, 0, 99999999, 0, 0, 0, {999, 0, 0, 0, 0}},  // held at the cap
  };
  for (const auto& c : cases) {
    // Balances and item counts carry over in the files, so a row starts from its own numbers only
    // after the folder is emptied and the profile reloaded.
    std::filesystem::remove_all(save.path());
    std::filesystem::create_directories(save.path());
    restart();
    CUser* u = user();
    u->setCrystal(c.startCrystals);
    EXPECT_EQ(u->Compensate(c.crystals, c.item1, c.item3, c.item4, 99), c.granted) << c.crystals;
    restart();
    u = user();
    EXPECT_EQ(u->getCrystal(), c.wantCrystals) << c.crystals;
    EXPECT_EQ(u->getItem(1)->getCount(), c.want1);
    EXPECT_EQ(u->getItem(3)->getCount(), c.want3);
    EXPECT_EQ(u->getItem(4)->getCount(), c.want4);
  }
  // Items not held are not created.
  user()->Compensate(0, 0, 0, 0, 0);
  EXPECT_EQ(user()->getItem(2), nullptr);
}

TEST_F(UserOperationsTest, DragonsAndSkillsAreAddedOnceAndEquipped) {
  CUser* u = user();
  u->AddHero(CHero::create(2, 1));
  // The raised level is the marker: had the second AddHero replaced the dragon, it would be back
  // at 1.
  u->findHeroWithTID(2)->levelUptoNextHP(false);
  u->AddHero(CHero::create(2, 1));  // already held: nothing changes
  EXPECT_EQ(u->findHeroWithTID(2)->getHPLv(), 2);
  u->setequipedHero(9);
  EXPECT_EQ(u->getequipedHero()->getTid(), 1u);
  u->setequipedHero(2);
  EXPECT_EQ(u->getequipedHero()->getTid(), 2u);
  EXPECT_FALSE(u->findHeroWithTID(1)->isEquip());
  EXPECT_EQ(u->findHeroWithUID(2), u->findHeroWithTID(2));
  u->findHeroWithTID(2)->levelUptoNextHP(true);  // writes the dragon file

  u->Addskill(CSkill::create(2));
  u->Addskill(CSkill::create(2));
  std::vector<CSkill*> equipped;
  EXPECT_EQ(u->getAllUpSkill(equipped), 1u);
  EXPECT_EQ(equipped[0]->getTid(), 1u);

  restart();
  EXPECT_EQ(user()->getequipedHero()->getTid(), 2u);
  // Created at level 1 and raised twice; the single write after the second raise carries both.
  EXPECT_EQ(user()->getequipedHero()->getHPLv(), 3);
  EXPECT_NE(user()->findSkillWithTID(2), nullptr);
}

TEST_F(UserOperationsTest, LockedSkillIsChosenAmongThoseNotHeld) {
  CUser* u = user();
  // Skills 2 and 3 are both free and either may come back, hence the repeated calls. The result is
  // a table id, with 0 once no skill is left to unlock.
  for (int i = 0; i < 20; ++i) {
    unsigned tid = u->IsAllSkillUnlock();
    EXPECT_TRUE(tid == 2 || tid == 3) << tid;
  }
  u->Addskill(CSkill::create(2));
  EXPECT_EQ(u->IsAllSkillUnlock(), 3u);
  u->Addskill(CSkill::create(3));
  EXPECT_EQ(u->IsAllSkillUnlock(), 0u);
}

TEST_F(UserOperationsTest, BattleGuideIsDoneWhenEveryTriggerWithoutRecordIsSet) {
  CUser* u = user();
  EXPECT_FALSE(u->isLevelupAllEnd());
  // Flags whose trigger has no record are set at once; otherwise isLevelupAllEnd() would wait for
  // something the table never asks for. The three records leave three flags unset.
  u->initLevelupAllEnd();
  // The table has records for "oneEnterLevelup", "oneAppearGold" and "oneAppearBatch".
  EXPECT_FALSE(u->m_oneEnterLevelup);
  EXPECT_FALSE(u->m_oneAppearGold);
  EXPECT_FALSE(u->m_battleGuideEnd);
  EXPECT_TRUE(u->m_oneAppearEnemy);
  EXPECT_TRUE(u->m_oneAppearAwaken);
  EXPECT_FALSE(u->isLevelupAllEnd());
  u->m_oneEnterLevelup = u->m_oneAppearGold = true;
  EXPECT_FALSE(u->isLevelupAllEnd());
  u->m_battleGuideEnd = true;
  EXPECT_TRUE(u->isLevelupAllEnd());
}

TEST_F(UserOperationsTest, SettingsFiles) {
  CUser* u = user();
  EXPECT_FALSE(u->getVibrate());
  bool music = true, effects = false;
  // Without a file the call returns false and leaves both arguments as they came in, which the
  // presets true and false make visible.
  EXPECT_FALSE(u->getMusicSet(music, effects));
  EXPECT_TRUE(music);
  EXPECT_FALSE(effects);
  EXPECT_TRUE(u->getIsOpenStory());

  u->saveVibrate(true);
  u->saveMusicSet(false, true, false);
  restart();
  u = user();
  // The saved story flag is false, but it is loaded only by the getMusicSet() call below; until
  // then the default, true, shows. Code that needs the flag must read the sound settings first.
  EXPECT_TRUE(u->getIsOpenStory()) << "the story flag is read with the sound settings";
  EXPECT_TRUE(u->getVibrate());
  EXPECT_TRUE(u->getMusicSet(music, effects));
  EXPECT_FALSE(music);
  EXPECT_TRUE(effects);
  EXPECT_FALSE(u->getIsOpenStory());

  // A one-byte sound file sets the music flag only.
  writePlain("tmpmu_1.5.0.dt", byte(1));
  music = false;
  effects = false;
  // There was no restart after the write, so getMusicSet() reads the file anew instead of keeping
  // earlier values.
  EXPECT_TRUE(u->getMusicSet(music, effects));
  EXPECT_TRUE(music);
  EXPECT_FALSE(effects);
}

TEST_F(UserOperationsTest, TutorialSettersWriteTheUserFile) {
  struct Case {
    const char* what;
    std::function<void(CUser*)> change;
    std::function<bool(CUser*)> kept;
  } cases[] = {
      {"status", [](CUser* u) { u->setUInewbieStatus(3); }, [](CUser* u) { return u->getUInewbieStatus() == 3; }},
      {"step", [](CUser* u) { u->setUInewbieStep(7); }, [](CUser* u) { return u->getUInewbieStep() == 7; }},
      {"levelled", [](CUser* u) { u->setUInewbieisLevelUped(true); }, [](CUser* u) { return u->getUInewbieisLevelUped(); }},
      {"item", [](CUser* u) { u->setUInewbieisbuyedItem(true); }, [](CUser* u) { return u->getUInewbieisbuyedItem(); }},
      {"skill", [](CUser* u) { u->setUInewbieisbuyedSkill(true); }, [](CUser* u) { return u->getUInewbieisbuyedSkill(); }},
      {"role", [](CUser* u) { u->setequipedRoleId(9); }, [](CUser* u) { return u->getequipedRoleId() == 9; }},
  };
  for (const auto& c : cases) {
    c.change(user());
    restart();
    EXPECT_TRUE(c.kept(user())) << c.what;
  }
  // The selected stage and the notice flag live in memory only.
  user()->setselectStageID(9);
  user()->setNotified();
  EXPECT_TRUE(user()->isNotified());
  restart();
  EXPECT_EQ(user()->getselectStageID(), 0);
  EXPECT_FALSE(user()->isNotified());
}

TEST_F(UserOperationsTest, ExitEndsTheProcessWithStatusZero) {
  // EXPECT_EXIT runs the call in a child process, so the test process itself lives on.
  EXPECT_EXIT(user()->exitApp(), ::testing::ExitedWithCode(0), "");
}

TEST_F(UserOperationsTest, AnInstalledExitHookTakesOverAndExitReturns) {
  int calls = 0;
  CUser::setExitHook([&] { ++calls; });
  user()->exitApp();
  EXPECT_EQ(calls, 1);
  // The hook is set on the class and refers to the local calls, so it must be removed before this
  // test returns. Removing it also brings back the real exit, which the next line checks.
  CUser::setExitHook(nullptr);
  EXPECT_EXIT(user()->exitApp(), ::testing::ExitedWithCode(0), "");
}
