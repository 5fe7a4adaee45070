// The laser barriers on a small battle field: the rod's boxes on its beam and
// heads, the net's burn cycle, the gun's port script, and kills through any box.

#include <gtest/gtest.h>

#include "game/battle/objects/CFSLaserGun.h"
#include "game/battle/objects/CFSLaserNet.h"
#include "game/battle/objects/CFSLaserRod.h"
#include "game/battle/objects/CLightLine.h"
#include "game/battle/objects/SOBBResult.h"
#include "game/data/BarrierTable.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// One rod, one net and three guns. Gun 1 has two ports and fires before any wait, gun 2 has one
// port and waits 0.5 s first, and gun 3 has no port list at all. The tests below depend on these
// numbers, so a change here moves their expected positions and times.
const char* const kLaserXml =
    "<laserRod><TID>1</TID><LightExpsList>body(beam.png,\"\")</LightExpsList><Atgle>0</Atgle><Hurt>20</Hurt>"
    "<HP>1</HP><HeadTexture>head.png</HeadTexture><Length>200</Length>"
    "<BodyCollidesExps>obb(0,0,200,10)</BodyCollidesExps><HeadCollidesExps>obb(0,0,20,20)</HeadCollidesExps>"
    "</laserRod>"
    "<laserNet><TID>1</TID><Atgle>0</Atgle><WarningFrequency>0.5</WarningFrequency><WarningCount>3</WarningCount>"
    "<WarningBeginDelay>1</WarningBeginDelay><EaseOutRate>2</EaseOutRate><EffectDuration>2</EffectDuration>"
    "<HP>100</HP><BodyCollidesExps>obb(0,0,300,10)</BodyCollidesExps>"
    "<HeadCollidesExps>obb(0,0,20,20)</HeadCollidesExps><LightExpsList>body(beam.png,\"\")</LightExpsList>"
    "<expsEndpointList>pt(0,150,0)pt(0,-150,0)</expsEndpointList>"
    "<expsLineList>inner_line(\"pt(0,150)\",\"pt(0,-150)\")</expsLineList>"
    "<NormalTexture>head.png</NormalTexture><WarnTexture>head.png</WarnTexture></laserNet>"
    "<laserGun><TID>1</TID><HeadTexture>gun.png</HeadTexture><HeadCollidesExps>obb(0,0,40,40)</HeadCollidesExps>"
    "<bodyLightSpeed>400</bodyLightSpeed><LightExpsList>body(beam.png,\"scale_h(2)\")</LightExpsList>"
    "<BodyCollidesExps>obb(0,0,400,16)</BodyCollidesExps><expsPortList>port(0,0,20)port(0,0,-20)</expsPortList>"
    "<expsLinked>laser(0,0)delayTime(0.5)endTime(0.5)</expsLinked><HP>50</HP></laserGun>"
    "<laserGun><TID>2</TID><HeadTexture>gun.png</HeadTexture><HeadCollidesExps>obb(0,0,40,40)</HeadCollidesExps>"
    "<bodyLightSpeed>0</bodyLightSpeed><LightExpsList>body(beam.png,\"\")</LightExpsList>"
    "<BodyCollidesExps>obb(0,0,400,16)</BodyCollidesExps><expsPortList>port(0,0,0)</expsPortList>"
    "<expsLinked>delayTime(0.5)laser(0,0)endTime(1)</expsLinked><HP>50</HP></laserGun>"
    "<laserGun><TID>3</TID><HeadTexture>gun.png</HeadTexture><HeadCollidesExps>obb(0,0,40,40)</HeadCollidesExps>"
    "<BodyCollidesExps>obb(0,0,400,16)</BodyCollidesExps>"
    "<expsLinked>delayTime(0.5)laser(0,0)endTime(1)</expsLinked><HP>50</HP></laserGun>";

class Lasers : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    world.writeContent("xml/barrier.xml", kLaserXml);
    ASSERT_TRUE(CTBarrierManager::instance()->loadXml("xml/barrier.xml"));
    objects_test::writePicture(world, "beam.png", 64, 10);
    objects_test::writePicture(world, "head.png", 20, 20);
    objects_test::writePicture(world, "gun.png", 40, 40);
  }
  void TearDown() override { resetSingletons(); }

  // The mean of the four corners is the centre of the box whatever its rotation.
  static Vec2 centreOf(const CCollideOBB* box) {
    Vec2 sum;
    for (int i = 0; i < 4; ++i) sum = sum + box->getCorner(i);
    return Vec2(sum.x / 4.f, sum.y / 4.f);
  }
  // A plain object with one w x h box at p, its box brought up to date.
  objects_test::TestObject* probeAt(const Vec2& p, float w = 4.f, float h = 4.f) {
    auto* probe = objects_test::TestObject::create();
    probe->addCollide("obb(0,0," + std::to_string(w) + "," + std::to_string(h) + ")", "idle", 0, false,
                      Vec2(0.5f, 0.5f));
    // The box is computed from the object's position when it is updated, so the position has to be
    // set before the two update calls.
    probe->setPosition(p);
    field->addObject(probe);
    probe->updateOBB(0.f);
    probe->updateABB(0.f);
    return probe;
  }
  // Recomputes an object's boxes. Tests call it after adding an object or running frames, since
  // sizes and positions read before that would be out of date.
  static void refresh(CFSObject* object) {
    object->updateOBB(0.f);
    object->updateABB(0.f);
  }
};

}  // namespace

TEST_F(Lasers, MissingRecordsMakeNothing) {
  EXPECT_EQ(CFSLaserRod::create(9), nullptr);
  EXPECT_EQ(CFSLaserNet::create(9), nullptr);
  EXPECT_EQ(CFSLaserGun::create(9), nullptr);
}

TEST_F(Lasers, RodBoxesSitOnItsBeamAndHeads) {
  CFSLaserRod* rod = CFSLaserRod::create(1);
  field->addObject(rod, Vec2(400, 240));
  refresh(rod);
  // The beam's 200 plus a 20-wide head at each end gives 240; the height is that of the heads.
  EXPECT_EQ(rod->getContentSize().width, 240.f);
  EXPECT_EQ(rod->getContentSize().height, 20.f);
  ASSERT_EQ(rod->getCollideCount(), 3);
  const CCollideOBB* beam = rod->getCollideWithTag(1);
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->getSize().width, 200.f);
  EXPECT_NEAR(centreOf(beam).x, 400.f, 0.01f);
  std::vector<float> heads;
  for (int i = 0; i < rod->getCollideCount(); ++i) {
    // Tag 0 marks a head box and tag 1 the beam. The heads come left first, centred on the beam's
    // ends at 400 - 100 and 400 + 100.
    if (rod->getCollide(i)->getTag() == 0) heads.push_back(centreOf(rod->getCollide(i)).x);
  }
  EXPECT_EQ(heads.size(), 2u);
  EXPECT_NEAR(heads[0], 300.f, 0.01f);
  EXPECT_NEAR(heads[1], 500.f, 0.01f);
  EXPECT_TRUE(rod->canHeroAtkTo());
}

TEST_F(Lasers, ARodDiesOfAHitThatLandsOnAnyOfItsBoxes) {
  struct Case {
    const char* box;
    Vec2 at;
    int tag;
  };
  // Each probe is 4 x 4 and touches one box only. The left one covers x 290 to 294, before the
  // beam starts at 300. The right one covers y 246 to 250, above the beam's top at 245 but within
  // the head's at 250.
  const Case cases[] = {{"left head", {292, 240}, 0}, {"beam", {400, 240}, 1}, {"right head", {508, 248}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    CFSLaserRod* rod = CFSLaserRod::create(1);
    field->addObject(rod, Vec2(400, 240));
    refresh(rod);
    objects_test::TestObject* probe = probeAt(c.at);
    SOBBResult result;
    ASSERT_TRUE(probe->isCollide(rod, result, false));
    EXPECT_EQ(result.m_obb2->getTag(), c.tag);
    // Only the beam box can be penetrated; the head boxes cannot.
    EXPECT_EQ(result.m_obb2->isPenetrate(), c.tag == 1);
    // The rod has 1 HP, so losing one kills it whichever box was touched: the boxes share a single
    // HP value.
    EXPECT_TRUE(rod->toHP(-1));
    EXPECT_TRUE(rod->isDead());
    EXPECT_FALSE(rod->canHeroAtkTo());
    // The next round puts a new rod in the same place, so the old probe is taken away first.
    probe->removeFromParent();
  }
  // Away from every box: no contact.
  CFSLaserRod* rod = CFSLaserRod::create(1);
  field->addObject(rod, Vec2(400, 240));
  refresh(rod);
  SOBBResult result;
  // The probe's lower edge is at y = 298, well above the rod's top at 250.
  EXPECT_FALSE(probeAt(Vec2(400, 300))->isCollide(rod, result, false));
}

TEST_F(Lasers, NetBurnsInWindowsAndItsBeamBoxesAreNothingBetween) {
  CFSLaserNet* net = CFSLaserNet::create(1);
  field->addObject(net, Vec2(400, 240));
  ASSERT_EQ(net->getLines().size(), 1u);
  // The line joins the endpoints at y = 150 and y = -150, so it is 300 long.
  EXPECT_FLOAT_EQ(net->getLines()[0]->getLength(), 300.f);
  EXPECT_EQ(net->getEndpoints().size(), 2u);
  // Burning from 2.6 s to 4.6 s, then again 2.6 s after that: 7.2 s to 9.2 s.
  std::vector<int> changes;
  bool burning = net->isBurning();
  for (int f = 1; f <= 400; ++f) {
    frames(1);
    refresh(net);
    // Notes the frame of each change in either direction, so the entries alternate between the
    // start and the end of burning.
    if (net->isBurning() != burning) changes.push_back(f);
    burning = net->isBurning();
    for (int i = 0; i < net->getCollideCount(); ++i) {
      const CCollideOBB* box = net->getCollide(i);
      if (box->getTag() == 1) {
        // The beam boxes stay in the list at all times and are switched off by being made zero, so
        // code that reads them must expect empty ones. The endpoint boxes keep their size
        // throughout.
        EXPECT_EQ(box->isZero(), !burning) << "frame " << f;
      } else {
        EXPECT_FALSE(box->isZero());
      }
    }
  }
  // The times above at 40 frames a second: 2.6 x 40 = 104, 4.6 x 40 = 184, 7.2 x 40 = 288 and 9.2
  // x 40 = 368. The 400 frames end before a third burn could begin.
  const std::vector<int> expected = {104, 184, 288, 368};
  ASSERT_EQ(changes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(changes[i], expected[i], 1) << i;
}

TEST_F(Lasers, AnUnlitNetDoesNotTouchButItsEndpointsDo) {
  CFSLaserNet* net = CFSLaserNet::create(1);
  field->addObject(net, Vec2(400, 240));
  refresh(net);
  SOBBResult result;
  EXPECT_FALSE(probeAt(Vec2(400, 240))->isCollide(net, result, false));
  // An endpoint sits 150 above the net's centre, at y = 390, and its box is solid even while the
  // beam is off.
  EXPECT_TRUE(probeAt(Vec2(400, 390))->isCollide(net, result, false));
  // Starts the burn directly instead of running the warning phase. The refresh after it is needed,
  // because the beam box gets its size only when the boxes are updated.
  net->_startLaserNet();
  refresh(net);
  ASSERT_TRUE(probeAt(Vec2(400, 240))->isCollide(net, result, false));
  EXPECT_EQ(result.m_obb2->getTag(), 1);
}

TEST_F(Lasers, GunPortsFireAtOnceAndStartOverAfterTheirEnd) {
  CFSLaserGun* gun = CFSLaserGun::create(1);
  field->addObject(gun, Vec2(200, 240));
  ASSERT_EQ(gun->getPorts().size(), 2u);
  // "laser" comes before any wait: both ports fire on entering.
  CLightLine* first = gun->getPorts()[0].m_beam;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(gun->getPorts()[1].m_beam, nullptr);
  // The id is kept because the beam will be removed: its pointer must not be followed then, and a
  // new beam could even get the same address.
  const unsigned firstId = first->getObjectId();
  EXPECT_FLOAT_EQ(first->getLength(), 800.f);
  // Half the beam plus half the 40-wide gun, 400 + 20 = 420, so the beam's near end starts at the
  // edge of the gun.
  EXPECT_FLOAT_EQ(first->getPositionX(), (800.f + 40.f) / 2.f);

  frames(10);
  refresh(gun);
  const CCollideOBB* beamBox = nullptr;
  for (int i = 0; i < gun->getCollideCount(); ++i)
    if (gun->getCollide(i)->getTag() == 1 && !beamBox) beamBox = gun->getCollide(i);
  ASSERT_NE(beamBox, nullptr);
  // The box follows the beam's current length, not its full length, so it reaches only as far as
  // the light has come.
  EXPECT_FLOAT_EQ(beamBox->getSize().width, first->getCurLength());
  EXPECT_GT(beamBox->getSize().width, 0.f);
  // The descriptor's height times the body's scale, frame after frame.
  EXPECT_FLOAT_EQ(beamBox->getSize().height, 32.f);
  frames(5);
  refresh(gun);
  // Still 16 x 2 = 32. If each update scaled the previous result, the height would have doubled
  // again.
  EXPECT_FLOAT_EQ(beamBox->getSize().height, 32.f);

  // 0.5 s of waiting and 0.5 s to the end: the beam goes and the script starts over.
  bool gone = false;
  // The script takes 1 s, or 40 frames, and 15 have already run, so 40 more are enough to see the
  // change.
  for (int f = 0; f < 40 && !gone; ++f) {
    frames(1);
    const CLightLine* beam = gun->getPorts()[0].m_beam;
    gone = !beam || beam->getObjectId() != firstId;
  }
  ASSERT_TRUE(gone);
  // The loop also stops on a missing beam, so this requires that the new beam is already there in
  // the frame in which the old one is gone.
  ASSERT_NE(gun->getPorts()[0].m_beam, nullptr);
  EXPECT_NE(gun->getPorts()[0].m_beam->getObjectId(), firstId);
}

TEST_F(Lasers, AGunPortWithoutBeamHasAnInertBox) {
  CFSLaserGun* gun = CFSLaserGun::create(2);
  field->addObject(gun, Vec2(200, 240));
  refresh(gun);
  ASSERT_EQ(gun->getPorts().size(), 1u);
  EXPECT_EQ(gun->getPorts()[0].m_beam, nullptr);
  const CCollideOBB* beamBox = gun->getCollideWithTag(1);
  ASSERT_NE(beamBox, nullptr);
  // The beam box is made together with the gun, before any beam exists, and stays zero until the
  // port fires. The same box object is checked again after firing.
  EXPECT_TRUE(beamBox->isZero());
  // On the beam's path, clear of the head: untouched until the port fires.
  objects_test::TestObject* probe = probeAt(Vec2(500, 240));
  SOBBResult result;
  // The probe is at x = 500, while the gun's head box ends at 220, so only the beam could touch
  // it.
  EXPECT_FALSE(probe->isCollide(gun, result, false));
  EXPECT_TRUE(probeAt(Vec2(200, 240))->isCollide(gun, result, false));
  // 21 frames are 0.525 s, just past the 0.5 s wait that comes before "laser" in this gun's
  // script.
  frames(21);
  refresh(gun);
  ASSERT_NE(gun->getPorts()[0].m_beam, nullptr);
  EXPECT_FALSE(beamBox->isZero());
  EXPECT_TRUE(probe->isCollide(gun, result, false));
}

TEST_F(Lasers, AGunWithoutPortsFiresFromItsCentreWithoutABeamBox) {
  CFSLaserGun* gun = CFSLaserGun::create(3);
  field->addObject(gun, Vec2(200, 240));
  // A record without a port list still gets one port, at the gun's own origin, so it can fire. It
  // gets no box with tag 1, so getCollideWithTag(1) returns null and callers have to check for
  // that.
  ASSERT_EQ(gun->getPorts().size(), 1u);
  EXPECT_EQ(gun->getPorts()[0].m_node->getPosition(), Vec2());
  EXPECT_EQ(gun->getCollideWithTag(1), nullptr);
  frames(21);
  EXPECT_NE(gun->getPorts()[0].m_beam, nullptr);
  // The gun has only port 0; an index past the list is ignored rather than used.
  gun->_backLinked(5);  // no such port: nothing
}
