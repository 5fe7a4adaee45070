// AI plans moving, turning and fading an object over known frames.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Random.h"
#include "game/data/AiTable.h"
#include "game/data/Singleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// Runs AI plans built in memory on a single object. The helpers register a record under a number,
// fill in its path or fade plan, and the test starts it with an expression such as "ai(7)". 40
// frames make one second.
class AIPlans : public FieldBattleFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the object is added to its field.
    FieldBattleFixture::SetUp();
    object = TestObject::create();
    m_held = object;  // looked at after it has left
    field->addObject(object);
  }
  void TearDown() override {
    // Released before the singletons are reset, so the object does not outlive the AI records its
    // plans came from. The fixture's destructor would run too late for that.
    m_held.reset();
    resetSingletons();
  }

  AIPoints points(std::initializer_list<Vec2> at) {
    AIPoints out;
    for (const Vec2& p : at) {
      auto point = std::make_unique<CTAIPoint>();
      point->m_position.x = int(p.x);
      point->m_position.y = int(p.y);
      // The list holds plain pointers and m_points owns the points. Growing that vector moves the
      // owners, not the points, so the pointers stay valid.
      out.push_back(point.get());
      m_points.push_back(std::move(point));
    }
    return out;
  }
  CTAI* record(unsigned tid) {
    auto ai = std::make_unique<CTAI>();
    // The map is handed nothing but the record, so the number has to be set before the insertion.
    ai->TID = tid;
    CTAI* raw = ai.get();
    CTAIManager::instance()->m_aiMap.insert(std::move(ai));
    return raw;
  }
  void path(CTAI* ai, AIPoints pts, float duration, int legs) {
    ai->m_path = std::make_unique<SAIPathPlan>();
    ai->m_path->m_duration = duration;
    ai->m_path->m_legs = legs;
    ai->m_path->m_points = std::move(pts);
  }
  void fade(CTAI* ai, AIPoints pts, bool startVisible, bool random, int maxCount) {
    ai->m_fade = std::make_unique<SAIFadePlan>();
    ai->m_fade->m_visibleTime = 0.5f;
    ai->m_fade->m_hiddenTime = 0.5f;
    ai->m_fade->m_startVisible = startVisible ? 1 : 0;
    ai->m_fade->m_random = random;
    ai->m_fade->m_maxCount = maxCount;
    ai->m_fade->m_points = std::move(pts);
  }
  void expectAt(const Vec2& expected, const char* when) {
    EXPECT_NEAR(object->getPositionX(), expected.x, 0.05f) << when;
    EXPECT_NEAR(object->getPositionY(), expected.y, 0.05f) << when;
  }
  // The object is the field's one child, so an empty field means it has left.
  bool objectGone() const { return field->getChildrenCount() == 0; }

  TestObject* object = nullptr;
  engine::RefPtr<TestObject> m_held;
  std::vector<std::unique_ptr<CTAIPoint>> m_points;
};

}  // namespace

TEST_F(AIPlans, PathRunsThereAndBackThroughItsPointsPlusTheStartOffset) {
  path(record(7), points({Vec2(100, 100), Vec2(200, 100), Vec2(200, 200)}), 1.f, 0);
  object->setInit(Vec2(10, 0));
  object->AI("ai(7)");
  // A leg is one pass over all the points, lasting 1 s. Half way is the middle point (200, 100),
  // and the start offset of (10, 0) makes it (210, 100).
  frames(20);
  expectAt(Vec2(210, 100), "half way out");
  frames(20);
  expectAt(Vec2(210, 200), "at the end");
  frames(20);
  expectAt(Vec2(210, 100), "half way back");
  frames(20);
  expectAt(Vec2(110, 100), "back at the start");
  // A leg limit of 0 flies for ever.
  frames(400);
  EXPECT_FALSE(objectGone());
  EXPECT_EQ(object->aiPathLegs(), 0);
}

TEST_F(AIPlans, PathLegLimitRemovesTheObjectAfterTheLastLeg) {
  path(record(8), points({Vec2(0, 0), Vec2(50, 0)}), 0.5f, 1);
  object->AI("ai(8)");
  frames(20);
  EXPECT_FALSE(objectGone());
  // After 0.5 s the leg is counted but the object is still in the field; it is gone by the end of
  // the next 0.5 s.
  EXPECT_EQ(object->aiPathLegs(), 1);
  frames(20);
  EXPECT_TRUE(objectGone());
  EXPECT_EQ(field->dead.size(), 1u);
}

TEST_F(AIPlans, RotatePlanTurnsForEver) {
  CTAI* ai = record(9);
  ai->m_rotate = std::make_unique<SAIRotatePlan>();
  ai->m_rotate->m_duration = 2.f;
  ai->m_rotate->m_angle = 90.f;
  object->AI("skill(1)ai(9)");
  EXPECT_EQ(object->getTAI(), nullptr);  // only kinds with AI tables report it
  frames(40);
  // 90° in 2 s is 45° after one second. After four seconds it stands at 180°, so the turn repeats
  // instead of stopping at 90°.
  EXPECT_NEAR(object->getRotation(), 45.f, 1e-2f);
  frames(120);
  EXPECT_NEAR(object->getRotation(), 180.f, 1e-2f);
}

TEST_F(AIPlans, FadeShownOnceWithAMaximumOfOne) {
  fade(record(10), points({Vec2(10, 10), Vec2(20, 20)}), true, false, 1);
  object->AI("ai(10)");
  EXPECT_EQ(object->getOpacity(), 0);
  // 0.3 s of fading in, followed by 0.5 s shown, 0.3 s of fading out and 0.5 s hidden, make up the
  // 1.6 s cycle.
  frames(12);
  EXPECT_EQ(object->getOpacity(), 255);
  expectAt(Vec2(10, 10), "shown");
  EXPECT_FALSE(object->isNihility());
  frames(20);  // 0.8 s: fades out at the same point
  expectAt(Vec2(10, 10), "fading out");
  frames(12);  // 0.3 s later it is intangible
  EXPECT_TRUE(object->isNihility());
  EXPECT_FALSE(objectGone());
  frames(20);  // 1.6 s: would reappear at the next point, but leaves instead
  EXPECT_TRUE(objectGone());
  // The object had already moved to the next point when the limit of one showing removed it.
  expectAt(Vec2(20, 20), "last place");
}

TEST_F(AIPlans, FadeStartingHiddenAppearsAtTheNextPointEachCycle) {
  fade(record(11), points({Vec2(1, 1), Vec2(2, 2), Vec2(3, 3)}), false, false, 0);
  object->AI("ai(11)");
  EXPECT_TRUE(object->isNihility());
  EXPECT_EQ(object->getOpacity(), 0);
  // Shown at 0.5 s, then every 1.6 s.
  const Vec2 expected[] = {Vec2(1, 1), Vec2(2, 2), Vec2(3, 3), Vec2(1, 1)};
  // The hidden time of 0.5 s passes first. Each later step of 64 frames is one cycle, and the
  // fourth showing wraps round to the first point.
  frames(20);
  for (const Vec2& at : expected) {
    EXPECT_FALSE(object->isNihility());
    expectAt(at, "shown");
    frames(64);
  }
  EXPECT_FALSE(objectGone());
}

TEST_F(AIPlans, RandomFadePicksEachPointByADraw) {
  fade(record(12), points({Vec2(1, 1), Vec2(2, 2), Vec2(3, 3), Vec2(4, 4), Vec2(5, 5)}), false, true, 0);
  engine::globalRandom().seed(77);
  // A second generator with the same seed foretells the draws, which works as long as nothing else
  // draws from the global one meanwhile. Point k lies at (k, k), so the position reveals which was
  // picked.
  engine::Random48 mirror;
  mirror.seed(77);
  object->AI("ai(12)");
  frames(20);
  const float first = float(1 + mirror.nextLong() % 5);
  expectAt(Vec2(first, first), "first showing");
  // The plan draws again before fading out, so one showing uses two numbers.
  frames(32);  // fades out, possibly after a jump
  const float second = float(1 + mirror.nextLong() % 5);
  expectAt(Vec2(second, second), "fading out");
}

TEST_F(AIPlans, NoRecordNoPlans) {
  testing_support::LogCapture log;
  for (const char* exps : {"", "ai(404)", "ai()", "move(1)"}) {
    object->AI(exps);
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u) << exps;
  }
  // An unknown number is logged once and otherwise ignored.
  EXPECT_EQ(log.count("no AI record 404"), 1u);
  frames(40);
  EXPECT_EQ(object->getPosition(), Vec2());
}
