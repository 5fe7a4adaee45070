// The plain bytes of every profile file, written and read back.
#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

class UserFileLayoutTest : public ProfileFixture {};

namespace {

// 29 bytes without padding: 4 + 4 + 1 + 5 * 4. A negative level is stored as its two's complement,
// so -5 becomes FB FF FF FF.
std::string heroRecord(uint32_t tid, int level, bool equip, int hp, int hurt, int skill, int side, int awake) {
  return le32(tid) + le32(level) + byte(equip) + le32(hp) + le32(hurt) + le32(skill) + le32(side) + le32(awake);
}

// The user record with every field distinct, as the profile below writes it.
std::string userRecord(bool withOpentimes) {
  // Tests below patch this record by byte offset: crystals at 0 and again at 4, highest stage at
  // 10, stage results from 14, tutorial status at 78, guided battle at 103. The whole record is
  // 140 bytes. A field added or resized here shifts the offsets behind it.
  std::string r = le32(777) + le32(777) + byte(0) + byte(0) + le32(4);
  for (int i = 0; i < 16; ++i) r += le32(i < 3 ? i : static_cast<uint32_t>(-1));
  r += le32(6) + le32(9);
  r += byte(1) + byte(0) + byte(1) + byte(0);                                  // level up, item, skill, story
  r += byte(1) + byte(0) + byte(0) + byte(0) + byte(0) + byte(0) + byte(0) + byte(1) + byte(0);  // guide flags
  r += le32(0);
  r += byte(1) + byte(1) + byte(0);  // guided battle, skill gift, dragon gift
  r += std::string(13, '\0');
  // Day, month and year of the fixture's fixed clock; the month counts from zero, so June is 5.
  r += le32(15) + le32(5) + le32(2026);
  r += le32(2);
  r += byte(0);
  if (withOpentimes) r += le32(3);
  return r;
}

}  // namespace

TEST_F(UserFileLayoutTest, DragonSkillAndItemFilesHoldFixedRecordsInTableIdOrder) {
  CUser* u = user();
  u->AddHero(CHero::create(2, 1));
  CHero* fire = u->findHeroWithTID(1);
  fire->setHPLv(2);
  fire->setHurtLv(3);
  fire->setSkillpowerLv(4);
  fire->setSidewalkLv(5);
  fire->setAwakeLv(6);
  u->saveHeroInfoToLocalFile();
  const std::string heroes = plain("tmp1_1.5.0.dt");
  ASSERT_EQ(heroes.size(), 58u);
  EXPECT_EQ(heroes, heroRecord(1, 1, true, 2, 3, 4, 5, 6) + heroRecord(2, 1, false, 1, 1, 1, 1, 1));

  u->Addskill(CSkill::create(3));
  // Addskill writes its file without a separate save call, and so does addItem below. The skill
  // held from the start stays equipped and the added one is not.
  EXPECT_EQ(plain("tmp2_1.5.0.dt"), le32(1) + byte(1) + le32(3) + byte(0));

  u->addItem(3, 0x0102);
  EXPECT_EQ(plain("tmp3_1.5.0.dt"), le32(1) + le16(0) + le32(3) + le16(0x0102) + le32(4) + le16(0));

  restart();
  CHero* back = user()->findHeroWithTID(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getSidewalkLv(), 5);
  EXPECT_FLOAT_EQ(back->getsidewalkTime(), 2.5f) << "values are recomputed from the levels read";
  EXPECT_EQ(user()->findHeroWithTID(2)->getHurtLv(), 1);
  EXPECT_EQ(user()->getItem(3)->getCount(), 0x0102);
}

TEST_F(UserFileLayoutTest, UserRecordFieldByField) {
  CUser* u = user();
  // These assignments change memory only. The setters further down write the file, and setCrystal
  // comes last, so its write holds all of them.
  u->m_highestStage = 4;
  for (int i = 0; i < 3; ++i) u->m_stageResults[i] = i;
  u->m_guidedBattleDone = true;
  u->m_oneEnterLevelup = true;
  u->m_oneAppearAwaken = true;
  u->m_signOpentimes = 3;
  u->setUInewbieisLevelUped(true);
  u->setUInewbieisbuyedSkill(true);
  u->setUInewbieStatus(6);
  u->setUInewbieStep(9);
  u->getskill();
  u->setCrystal(777);
  EXPECT_EQ(plain("tmp4_1.5.0.dt"), userRecord(true));

  restart();
  u = user();
  EXPECT_EQ(u->getCrystal(), 777u);
  EXPECT_EQ(u->m_highestStage, 4);
  EXPECT_EQ(u->getselectStageID(), 5);
  EXPECT_EQ(u->m_stageResults[1], 1);
  EXPECT_EQ(u->m_stageResults[3], -1);
  EXPECT_TRUE(u->m_oneEnterLevelup);
  EXPECT_TRUE(u->m_oneAppearAwaken);
  EXPECT_FALSE(u->m_oneAppearGold);
  EXPECT_EQ(u->m_signOpentimes, 3);
}

TEST_F(UserFileLayoutTest, UserRecordReaderTakesTheSecondCrystalCopyAndClampsRanges) {
  // The highest stage is held to -1..15, a result to -1..3 and the status to 0..8. The selected
  // stage is one past the highest but stops at 15: 3 selects 4, 99 becomes 15 and selects 15, -5
  // becomes -1 and selects 0.
  struct Case {
    const char* what;
    int highest, result, status;
    int wantHighest, wantSelected, wantResult, wantStatus;
  } cases[] = {
      {"in range", 3, 2, 5, 3, 4, 2, 5},
      {"last stage", 15, 0, 8, 15, 15, 0, 8},
      {"beyond the stages", 99, 7, 42, 15, 15, 3, 8},
      {"below", -5, -9, -1, -1, 0, -1, 0},
  };
  for (const auto& c : cases) {
    std::string r = userRecord(true);
    r.replace(0, 4, le32(1));  // the first copy is ignored
    r.replace(10, 4, le32(c.highest));
    r.replace(14, 4, le32(c.result));
    r.replace(78, 4, le32(c.status));
    writePlain("tmp4_1.5.0.dt", r);
    restart();
    CUser* u = user();
    EXPECT_EQ(u->getCrystal(), 777u) << c.what;
    EXPECT_EQ(u->m_highestStage, c.wantHighest) << c.what;
    EXPECT_EQ(u->getselectStageID(), c.wantSelected) << c.what;
    EXPECT_EQ(u->m_stageResults[0], c.wantResult) << c.what;
    EXPECT_EQ(u->getUInewbieStatus(), c.wantStatus) << c.what;
  }
}

TEST_F(UserFileLayoutTest, ShortUserFileFillsOnlyTheFieldsItHolds) {
  const std::string full = userRecord(true);
  // Cut inside the tutorial status: crystals and stages are read, the rest keeps its defaults.
  writePlain("tmp4_1.5.0.dt", full.substr(0, 80));
  // This first user() call loads the profile, so the file had to be in place before it. The cut
  // leaves two of the four status bytes (78 to 81); a field that is not whole is not taken, and
  // status and step keep 0 and 1.
  CUser* u = user();
  EXPECT_EQ(u->getCrystal(), 777u);
  EXPECT_EQ(u->m_highestStage, 4);
  EXPECT_EQ(u->getUInewbieStatus(), 0);
  EXPECT_EQ(u->getUInewbieStep(), 1);
  // No first launch date was read, so today becomes it and the user file is written whole.
  EXPECT_EQ(plain("tmp4_1.5.0.dt").size(), 140u);
}

TEST_F(UserFileLayoutTest, GuideFlagsAreClearedUnlessTheGuidedBattleWasDone) {
  std::string r = userRecord(true);
  // The guide flags at offsets 90 and 97 are still 1 in the file; it is the reader that drops
  // them.
  r[103] = 0;  // guided battle done
  writePlain("tmp4_1.5.0.dt", r);
  CUser* u = user();
  EXPECT_FALSE(u->m_oneEnterLevelup);
  EXPECT_FALSE(u->m_oneAppearAwaken);
  EXPECT_TRUE(u->getUInewbieisLevelUped()) << "the other tutorial flags stay";
}

TEST_F(UserFileLayoutTest, HandBuiltRecordFilesReadAsThePlayerExpects) {
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    // An ASSERT inside a check ends only that lambda, not the test, so the remaining cases still
    // run.
    std::function<void(CUser*)> check;
  } cases[] = {
      {"one skill record", "tmp2_1.5.0.dt", le32(3) + byte(1),
       [](CUser* u) {
         ASSERT_NE(u->findSkillWithTID(3), nullptr);
         EXPECT_TRUE(u->findSkillWithTID(3)->isUpEquip());
         EXPECT_EQ(u->findSkillWithTID(1), nullptr);
         EXPECT_EQ(u->getequipedskillId(), 3u);
       }},
      {"a skill file too short for a record counts as missing", "tmp2_1.5.0.dt", le32(3),
       [](CUser* u) {
         // Four bytes are less than one 5-byte record, so the profile starts as it does without a
         // file, with skill 1 equipped. In the case above, a single whole record is enough to keep
         // skill 1 out.
         EXPECT_TRUE(u->findSkillWithTID(1)->isUpEquip());
         EXPECT_EQ(u->findSkillWithTID(3), nullptr);
       }},
      {"an item the table lacks is skipped", "tmp3_1.5.0.dt", le32(4) + le16(2) + le32(77) + le16(5) + le32(2) + le16(1),
       [](CUser* u) {
         std::vector<CItem*> items;
         // The unknown record is passed over by its full six bytes, so item 2 behind it is still
         // read.
         EXPECT_EQ(u->getAllItem(items), 2u);
         EXPECT_EQ(u->getItem(4)->getCount(), 2);
         EXPECT_EQ(u->getItem(2)->getCount(), 1);
       }},
      {"a repeated dragon keeps the first; an unknown one is skipped", "tmp1_1.5.0.dt",
       heroRecord(2, 1, false, 3, 1, 1, 1, 1) + heroRecord(2, 1, true, 4, 1, 1, 1, 1) +
           heroRecord(66, 1, true, 1, 1, 1, 1, 1) + "xyz",
       [](CUser* u) {
         ASSERT_NE(u->findHeroWithTID(2), nullptr);
         // HP level 3 comes from the first record; the second, with level 4 and the equip flag, is
         // dropped whole. The trailing "xyz" is too short for a record and is ignored.
         EXPECT_EQ(u->findHeroWithTID(2)->getHPLv(), 3);
         EXPECT_EQ(u->findHeroWithTID(66), nullptr);
         EXPECT_EQ(u->findHeroWithTID(1), nullptr);
         // No dragon kept carries the equip flag, so the lowest is equipped.
         ASSERT_NE(u->getequipedHero(), nullptr);
         EXPECT_EQ(u->getequipedHero()->getTid(), 2u);
         EXPECT_TRUE(u->getequipedHero()->isEquip());
       }},
      {"only unknown dragons: the default dragon", "tmp1_1.5.0.dt", heroRecord(66, 1, true, 1, 1, 1, 1, 1),
       [](CUser* u) { EXPECT_EQ(u->getequipedHero()->getTid(), 1u); }},
      {"hostile levels are held in range", "tmp1_1.5.0.dt",
       heroRecord(1, 0x7FFFFFFF, true, 0x7FFFFFFF, -5, 0, 20, 1),
       [](CUser* u) {
         CHero* h = u->getequipedHero();
         EXPECT_EQ(h->getHurtLv(), 1);
         EXPECT_EQ(h->getSkillpowerLv(), 1);
         // Dragon 1 has 20 level rows, so the huge HP level ends at the top and no upgrade price
         // is left to add up. Levels below 1 become 1, while 20, the last row, is kept.
         EXPECT_TRUE(h->isTopLevelHP());
         EXPECT_EQ(h->getHPUpToTopCrystal(), 0);
         EXPECT_EQ(h->getSidewalkLv(), 20);
         EXPECT_FLOAT_EQ(h->getsidewalkTime(), 10.0f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case plants one file; without clearing the folder, files from earlier cases would be
    // read along with it.
    std::filesystem::remove_all(save.path());
    std::filesystem::create_directories(save.path());
    writePlain(c.file, c.bytes);
    restart();
    c.check(user());
  }
}

TEST_F(UserFileLayoutTest, SignInRecordAndTheSmallFiles) {
  CUser* u = user();
  u->initSign();
  u->m_signPackages[1].taken = true;
  u->m_signDays[2].status = SUserSignDay::MISSED;
  u->saveSignInfoToLocalFile();
  // Both dates run year, month, day, the reverse of the user record. After them come a package
  // count with 5-byte entries and a day count with 8-byte entries, the days sorted by "day" and
  // not in the order of the table.
  std::string expected = le32(2026) + le32(5) + le32(15) + le32(3) + le32(2026) + le32(5) + le32(15);
  expected += le32(2) + le32(1) + byte(0) + le32(2) + byte(1);
  expected += le32(5);
  for (uint32_t tid : {11u, 12u, 13u, 14u, 15u}) expected += le32(tid) + le32(tid == 13 ? 1 : (tid == 11 ? 2 : 0));
  EXPECT_EQ(plain("tmp5_1.5.0.dt"), expected);

  u->m_signOpentimes = 0x01020304;
  u->saveSignOpentimesToLocalFile();
  EXPECT_EQ(plain("tmpSignOpentimes_1.4.2.dt"), le32(0x01020304));
  u->saveVibrate(true);
  EXPECT_EQ(plain("tmpvib_1.5.0.dt"), byte(1));
  u->saveMusicSet(true, false, true);
  EXPECT_EQ(plain("tmpmu_1.5.0.dt"), byte(1) + byte(0) + byte(1));
}

TEST_F(UserFileLayoutTest, HostileSignInCountsEndTheReading) {
  // The second date is the last sign-in. Its day is 14 while the clock says 15, so a match below
  // shows that the value came from the file.
  const std::string head = le32(2026) + le32(5) + le32(15) + le32(3) + le32(2026) + le32(5) + le32(14);
  // A count is checked against the bytes left before any entry is taken: three days need 24 bytes
  // and only 8 are there, so none is read, although one would fit. What was read before the bad
  // count stays.
  struct Case {
    const char* what;
    std::string bytes;
    size_t packages, days;
  } cases[] = {
      {"huge package count", head + le32(0x7FFFFFFF) + le32(1) + byte(0), 0, 0},
      {"negative package count", head + le32(static_cast<uint32_t>(-1)), 0, 0},
      {"day count beyond the bytes", head + le32(1) + le32(1) + byte(1) + le32(3) + le32(11) + le32(2), 1, 0},
      {"whole", head + le32(0) + le32(1) + le32(11) + le32(3), 0, 1},
  };
  for (const auto& c : cases) {
    writePlain("tmp5_1.5.0.dt", c.bytes);
    restart();
    EXPECT_EQ(user()->m_signPackages.size(), c.packages) << c.what;
    EXPECT_EQ(user()->m_signDays.size(), c.days) << c.what;
    EXPECT_EQ(user()->m_lastSignDay, 14) << c.what;
  }
}
