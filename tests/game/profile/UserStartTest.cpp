// The construction of the profile from an empty folder and from each file.
#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class UserStartTest : public ProfileFixture {};

TEST_F(UserStartTest, FirstLaunchGivesTheDefaultsAndWritesSkillAndUserFiles) {
  CUser* u = user();
  EXPECT_EQ(u->getCrystal(), 8000u);
  ASSERT_NE(u->findSkillWithTID(1), nullptr);
  EXPECT_TRUE(u->findSkillWithTID(1)->isUpEquip());
  EXPECT_EQ(u->getequipedskillId(), 1u);
  EXPECT_EQ(u->getequipedRoleId(), 2u);
  ASSERT_NE(u->getequipedHero(), nullptr);
  EXPECT_EQ(u->getequipedHero()->getTid(), 1u);
  EXPECT_EQ(u->getequipedHero()->getLevel(), 1);
  std::vector<CItem*> items;
  ASSERT_EQ(u->getAllItem(items), 3u);
  const unsigned ids[] = {1, 3, 4};
  // The default items exist as entries with a count of 0, so looking one up finds an item even
  // before the player owns any.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i]->uid, ids[i]);
    EXPECT_EQ(items[i]->getCount(), 0);
  }
  // The selected stage is the one after the highest finished stage: -1 gives 0 here, and a
  // restored 6 gives 7 in the next test.
  EXPECT_EQ(u->getselectStageID(), 0);
  EXPECT_EQ(u->m_highestStage, -1);
  EXPECT_EQ(u->m_stageCount, 16);
  EXPECT_EQ(u->getSignDays(), 1);
  EXPECT_FALSE(u->m_isOldVersion);
  // Only the skill and the user file are written at the first launch.
  EXPECT_TRUE(exists("tmp2_1.5.0.dt"));
  EXPECT_TRUE(exists("tmp4_1.5.0.dt"));
  for (const char* name : {"tmp1_1.5.0.dt", "tmp3_1.5.0.dt", "tmp5_1.5.0.dt", "tmpSignOpentimes_1.4.2.dt"})
    EXPECT_FALSE(exists(name)) << name;
  // The first launch date is kept: a later day counts on from it.
  restart();
  setToday(2026, 6, 20);
  // The launch day itself counts, so from 15 to 20 June makes 6.
  EXPECT_EQ(user()->getSignDays(), 6);
}

TEST_F(UserStartTest, EverySavedChangeIsRestoredExactly) {
  CUser* u = user();
  u->setCrystal(1234);
  u->addItem(3, 7);
  u->AddHero(CHero::create(2, 1));
  u->findHeroWithTID(2)->levelUptoHurt(4);
  u->setequipedHero(2);
  u->Addskill(CSkill::create(3));
  u->findSkillWithTID(3)->setEquiped(true);
  u->setequipedskillId(3);
  u->setequipedRoleId(5);
  // Assigning to a field saves nothing by itself. These values reach the user file through a later
  // call that writes the whole record, so they have to be set before the last such call.
  u->m_highestStage = 6;
  u->m_stageResults[2] = 3;
  u->m_guidedBattleDone = true;
  u->m_oneAppearGold = true;
  u->setUInewbieStatus(8);
  u->setUInewbieStep(4);
  u->setUInewbieisbuyedSkill(true);
  u->getdragon();
  u->m_signOpentimes = 2;
  // The opening count is saved by a call of its own, apart from the sign days saved below.
  u->saveSignOpentimesToLocalFile();
  u->initSign();
  // initSign fills the day list, so the status can only be set after it, and it has to be set
  // before the save.
  u->m_signDays[0].status = SUserSignDay::TAKEN;
  u->saveSignInfoToLocalFile();
  u->saveVibrate(true);
  u->saveMusicSet(false, true, false);

  restart();
  u = user();
  EXPECT_EQ(u->getCrystal(), 1234u);
  EXPECT_EQ(u->getItem(3)->getCount(), 7);
  EXPECT_EQ(u->getequipedHero()->getTid(), 2u);
  EXPECT_FALSE(u->findHeroWithTID(1)->isEquip());
  EXPECT_EQ(u->getequipedHero()->getHurtLv(), 4);
  EXPECT_EQ(u->getequipedHero()->getHurt(), 40);
  // Skills 1 and 3 are both flagged as equipped, and after a restart the current skill is found
  // again from those flags. The choice of 3 made before the restart is therefore not what comes
  // back.
  EXPECT_EQ(u->getequipedskillId(), 1u) << "the first equipped skill in table id order";
  EXPECT_TRUE(u->findSkillWithTID(3)->isUpEquip());
  EXPECT_EQ(u->getequipedRoleId(), 5u);
  EXPECT_EQ(u->m_highestStage, 6);
  EXPECT_EQ(u->getselectStageID(), 7);
  EXPECT_EQ(u->m_stageResults[2], 3);
  EXPECT_TRUE(u->m_oneAppearGold);
  EXPECT_EQ(u->getUInewbieStatus(), 8);
  EXPECT_EQ(u->getUInewbieStep(), 4);
  EXPECT_TRUE(u->getUInewbieisbuyedSkill());
  EXPECT_FALSE(u->getUInewbieisbuyedItem());
  EXPECT_EQ(u->m_signOpentimes, 2);
  ASSERT_EQ(u->m_signDays.size(), 5u);
  EXPECT_EQ(u->m_signDays[0].status, SUserSignDay::TAKEN);
  EXPECT_EQ(u->m_signYear, 2026);
  EXPECT_EQ(u->m_lastSignDay, 15);
  EXPECT_TRUE(u->getVibrate());
  // Both start at the opposite of the saved value, so a getter that failed to write them would be
  // noticed.
  bool music = true, effects = false;
  EXPECT_TRUE(u->getMusicSet(music, effects));
  EXPECT_FALSE(music);
  EXPECT_TRUE(effects);
  EXPECT_FALSE(u->getIsOpenStory());
}

TEST_F(UserStartTest, OldVersionFilesAreUsedForTheWholeRun) {
  user()->setCrystal(4321);
  std::string current = plain("tmp4_1.5.0.dt");
  // The current record is 140 bytes long and ends with the 4-byte opening count, so its first 136
  // bytes form an old-version record.
  ASSERT_EQ(current.size(), 140u);
  // An old-version user file is the same record without the opening count.
  resetSingletons();
  // The current-version files have to go, so that the old-version user file is the only one the
  // next profile can find.
  std::filesystem::remove_all(save.path());
  std::filesystem::create_directories(save.path());
  restart();
  // The file is put in place before user() is called, because that is where the new profile reads
  // it.
  writePlain("tmp4_1.4.2.dt", current.substr(0, 136));
  CUser* u = user();
  EXPECT_TRUE(u->m_isOldVersion);
  EXPECT_EQ(u->getCrystal(), 4321u);
  u->addItem(1, 2);
  u->saveVibrate(true);
  u->m_signOpentimes = 1;
  u->saveSignOpentimesToLocalFile();
  // The amount is the one already held, so the user record can be compared byte for byte with the
  // old one. The opening count set to 1 above must not show up in it.
  u->setCrystal(4321);
  EXPECT_EQ(plain("tmp4_1.4.2.dt"), current.substr(0, 136)) << "the same record without the opening count";
  for (const char* name : {"tmp2_1.4.2.dt", "tmp3_1.4.2.dt", "tmpvib_1.4.2.dt", "tmpSignOpentimes_1.4.2.dt"})
    EXPECT_TRUE(exists(name)) << name;
  for (const char* name : {"tmp4_1.5.0.dt", "tmp3_1.5.0.dt", "tmpvib_1.5.0.dt", "tmpSignOpentimes_1.5.0.dt"})
    EXPECT_FALSE(exists(name)) << name;
}

// Each change lands in a different file: crystals in tmp4, the hero in tmp1, the item count in
// tmp3 and the skill in tmp2. Each case removes one of them and looks for the defaults of that
// part; the first three also check that a value from another file survived.
TEST_F(UserStartTest, EachFileMissingFallsBackToItsOwnDefaults) {
  CUser* u = user();
  u->setCrystal(500);
  u->addItem(4, 9);
  u->AddHero(CHero::create(3, 1));
  u->setequipedHero(3);
  u->Addskill(CSkill::create(2));
  struct Case {
    const char* file;
    std::function<void(CUser*)> check;
  } cases[] = {
      {"tmp4_1.5.0.dt",
       [](CUser* v) {
         EXPECT_EQ(v->getCrystal(), 8000u);
         EXPECT_EQ(v->getItem(4)->getCount(), 9);
       }},
      {"tmp1_1.5.0.dt",
       [](CUser* v) {
         EXPECT_EQ(v->getequipedHero()->getTid(), 1u);
         EXPECT_EQ(v->findHeroWithTID(3), nullptr);
         EXPECT_EQ(v->getCrystal(), 500u);
       }},
      {"tmp3_1.5.0.dt",
       [](CUser* v) {
         EXPECT_EQ(v->getItem(4)->getCount(), 0);
         EXPECT_EQ(v->getequipedHero()->getTid(), 3u);
       }},
      {"tmp2_1.5.0.dt",
       [](CUser* v) {
         EXPECT_EQ(v->findSkillWithTID(2), nullptr);
         EXPECT_EQ(v->getequipedRoleId(), 2u);
       }},
  };
  const std::string saved = save.path() + "saved/";
  // Without the recursive option only the files directly in the folder are copied, so the new
  // saved/ folder inside it is not copied into itself.
  std::filesystem::copy(save.path(), saved);
  for (const auto& c : cases) {
    std::filesystem::remove(save.path() + c.file);
    // The backup has to go as well. A missing file is otherwise read from its backup, and the case
    // would see saved values instead of defaults.
    std::filesystem::remove(save.path() + c.file + std::string(".bak"));
    restart();
    c.check(user());
    // Back to the full set of files.
    for (const auto& entry : std::filesystem::directory_iterator(saved))
      std::filesystem::copy_file(entry.path(), save.path() + entry.path().filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(UserStartTest, DamagedFileIsReadFromItsBackupAndBothDamagedGiveDefaults) {
  user()->setCrystal(100);
  // The second save turns the file holding 100 into the backup, which is why 100 and not 200 comes
  // back once the main file is damaged.
  user()->setCrystal(200);
  save.write("tmp4_1.5.0.dt", "scrambled");
  restart();
  EXPECT_EQ(user()->getCrystal(), 100u);
  EXPECT_TRUE(logs.contains("damaged"));
  // The main file is damaged again together with its backup, so neither copy can be read and the
  // crystals fall back to the default 8000.
  save.write("tmp4_1.5.0.dt", "scrambled");
  save.write("tmp4_1.5.0.dt.bak", "scrambled too");
  restart();
  EXPECT_EQ(user()->getCrystal(), 8000u);
}

TEST_F(UserStartTest, MissingFileIsReadFromItsBackupAndLaterSavesKeepIt) {
  user()->setCrystal(100);
  user()->setCrystal(200);  // the backup now holds 100
  std::filesystem::remove(save.path() + "tmp4_1.5.0.dt");
  restart();
  EXPECT_EQ(user()->getCrystal(), 100u);
  EXPECT_TRUE(logs.contains("read the backup"));
  // Two saves: the second turns the first into the backup; neither is the defaults.
  user()->addCrystal(1);
  user()->addCrystal(1);
  std::filesystem::remove(save.path() + "tmp4_1.5.0.dt");
  restart();
  // The saves wrote 101 and then 102, so the backup holds 101. Had the start gone on from the
  // defaults, it would hold 8001.
  EXPECT_EQ(user()->getCrystal(), 101u);
}

TEST_F(UserStartTest, FailedWriteKeepsTheStateAndTheNextChangeWritesAgain) {
  user()->setCrystal(100);
  const std::string blocker = save.path() + "tmp4_1.5.0.dt.tmp";
  // A directory with the name of the temporary file keeps that file from being opened for writing,
  // so the save fails before it touches the real file.
  std::filesystem::create_directory(blocker);
  user()->setCrystal(200);
  EXPECT_EQ(user()->getCrystal(), 200u);
  EXPECT_TRUE(logs.contains("not saved"));
  std::filesystem::remove(blocker);
  // The amount in memory stayed at 200 although it was not saved. The next save writes the whole
  // record, so 205 also carries the change that failed.
  user()->addCrystal(5);
  restart();
  EXPECT_EQ(user()->getCrystal(), 205u);
}

// A hero, skill or stage that the tables don't know must not be dropped on load, because the next
// save would then write the shortened state over good files.
TEST_F(UserStartTest, TablesThatFailToLoadCostNoSavedProgress) {
  CUser* u = user();
  u->AddHero(CHero::create(2, 3));
  u->Addskill(CSkill::create(3));
  u->m_highestStage = 6;
  u->saveUserInfoToLocalFile();

  // One run with broken dragon, skill and stage tables, which saves again.
  content.write("xml/hero.xml", "<hero><TID>");
  content.write("xml/skill.xml", "<Skill");
  content.write("xml/gameLevelInfo.xml", "<info");
  restart();
  u = user();
  ASSERT_NE(u->findHeroWithTID(2), nullptr);
  EXPECT_NE(u->findSkillWithTID(3), nullptr);
  EXPECT_EQ(u->m_highestStage, 6);
  // These saves are the critical step: whatever the run had lost while loading would now be lost
  // on disk too.
  u->setCrystal(10);
  u->saveHeroInfoToLocalFile();
  u->saveSkillInfoToLocalFile();

  // The tables mended: everything is still there.
  SetUp();
  u = user();
  ASSERT_NE(u->findHeroWithTID(2), nullptr);
  EXPECT_EQ(u->findHeroWithTID(2)->getLevel(), 3);
  EXPECT_NE(u->findSkillWithTID(3), nullptr);
  EXPECT_EQ(u->m_highestStage, 6);
  // The 10 was set during the broken run, so the files read here are those that run wrote and not
  // untouched earlier ones.
  EXPECT_EQ(u->getCrystal(), 10u);
}
