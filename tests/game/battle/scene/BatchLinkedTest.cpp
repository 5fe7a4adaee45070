// Building a level script from its text: one node per known command, with
// its numbers, and nothing for what the language does not know.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include "game/battle/scene/BatchLinked.h"
#include "game/data/CopyTable.h"

namespace {

// A copy with batches 1 (two entries) and 2 (a plan without records).
class Script : public ::testing::Test {
 protected:
  // A batch names its plan in ObjectPlan, and the elements of that name are the plan's entries:
  // "a" has two, and no element is called "none". The document is gone when the constructor ends,
  // so load must have taken over whatever the tests read later.
  Script() {
    TiXmlDocument document;
    document.Parse("<Batch><TID>1</TID><ObjectPlan>a</ObjectPlan></Batch>"
                   "<Batch><TID>2</TID><ObjectPlan>none</ObjectPlan></Batch>"
                   "<a><TID>1</TID><ObjectExps>enemy(1)</ObjectExps></a>"
                   "<a><TID>2</TID><ObjectExps>enemy(2)</ObjectExps></a>");
    copy.load(&document);
  }
  // Gives nullptr both for an index past the end and for a node of another class, so one ASSERT_NE
  // checks presence and kind. The script keeps ownership of the node.
  template <class Node>
  Node* node(size_t i) {
    return i < script.m_nodes.size() ? dynamic_cast<Node*>(script.m_nodes[i].get()) : nullptr;
  }

  // Declared before the script, which keeps a pointer to it in m_copy, so the copy is destroyed
  // after the script.
  CTGameCopy copy;
  _CBatchLinked script;
};

TEST_F(Script, EveryCommandGivesItsNode) {
  // The quoted argument of timeLinked is a script of its own: its two commands become nodes of the
  // inner script and do not add to the nine out here.
  script.init("set(1,2,9)setEnd(2)delayTime(1.5)speed(2,100,3)speedEnd(1,-50,0.5)plot(7)sound(2.5)"
              "timeLinked(\"set(1)delayTime(4)\")end()",
              &copy);
  ASSERT_EQ(script.m_nodes.size(), 9u);
  auto* set = node<_CBatchSet>(0);
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(set->m_setEnd);
  ASSERT_EQ(set->m_batches.size(), 2u);  // batch 9 has no record
  EXPECT_EQ(set->m_batches[0]->m_copyObjects.size(), 2u);
  EXPECT_TRUE(set->m_batches[1]->m_copyObjects.empty());
  ASSERT_NE(node<_CBatchSet>(1), nullptr);
  EXPECT_TRUE(node<_CBatchSet>(1)->m_setEnd);
  ASSERT_NE(node<_CBatchEventDelay>(2), nullptr);
  EXPECT_FLOAT_EQ(node<_CBatchEventDelay>(2)->m_time, 1.5f);
  auto* speed = node<_CBatchEventSpeed>(3);
  ASSERT_NE(speed, nullptr);
  EXPECT_FALSE(speed->m_isEnd);
  EXPECT_FLOAT_EQ(speed->m_time, 2.f);
  EXPECT_FLOAT_EQ(speed->m_delta, 100.f);
  EXPECT_FLOAT_EQ(speed->m_hold, 3.f);
  ASSERT_NE(node<_CBatchEventSpeed>(4), nullptr);
  EXPECT_TRUE(node<_CBatchEventSpeed>(4)->m_isEnd);
  EXPECT_FLOAT_EQ(node<_CBatchEventSpeed>(4)->m_delta, -50.f);
  ASSERT_NE(node<_CBatchPlot>(5), nullptr);
  EXPECT_EQ(node<_CBatchPlot>(5)->m_plotId, 7u);
  ASSERT_NE(node<_CBatchSound>(6), nullptr);
  // The one argument of sound is kept twice, as a number and as text.
  EXPECT_FLOAT_EQ(node<_CBatchSound>(6)->m_time, 2.5f);
  EXPECT_EQ(node<_CBatchSound>(6)->m_name, "2.5");
  auto* linked = node<_CBatchTimeLinked>(7);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->m_script->m_nodes.size(), 2u);
  // The inner script looks up its batches in the same copy as the outer one.
  EXPECT_EQ(linked->m_script->m_copy, &copy);
  EXPECT_NE(node<_CBatchEventEnd>(8), nullptr);
  EXPECT_TRUE(script.holds(linked->m_script.get()));
}

TEST_F(Script, UnknownAndEmptyCommandsAddNothingAndMissingNumbersReadAsZero) {
  // A set or setEnd without numbers gives no node at all, and neither does the unknown jump, so
  // speed and delayTime move up to places 0 and 1.
  script.init("set()setEnd()jump(3)speed()delayTime()", &copy);
  ASSERT_EQ(script.m_nodes.size(), 2u);
  ASSERT_NE(node<_CBatchEventSpeed>(0), nullptr);
  EXPECT_FLOAT_EQ(node<_CBatchEventSpeed>(0)->m_hold, 0.f);
  ASSERT_NE(node<_CBatchEventDelay>(1), nullptr);
  EXPECT_FLOAT_EQ(node<_CBatchEventDelay>(1)->m_time, 0.f);
}

TEST_F(Script, ResetStartsEverythingOver) {
  script.init("set(1)end()", &copy);
  auto* set = node<_CBatchSet>(0);
  // Dirties every level by hand: the script, its set, the batch and one of the batch's objects.
  // The object is the second one, so a reset that stopped at the first would be noticed.
  script.m_index = 1;
  script.m_finished = true;
  set->m_done = true;
  set->m_batches[0]->m_clock = 7.f;
  set->m_batches[0]->m_done = true;
  set->m_batches[0]->m_copyObjects[1]->m_created = true;
  set->m_batches[0]->m_copyObjects[1]->m_finished = true;
  script.reset();
  EXPECT_EQ(script.m_index, 0);
  EXPECT_FALSE(script.m_finished);
  EXPECT_FALSE(set->m_done);
  EXPECT_FLOAT_EQ(set->m_batches[0]->m_clock, 0.f);
  EXPECT_FALSE(set->m_batches[0]->m_done);
  EXPECT_FALSE(set->m_batches[0]->m_copyObjects[1]->m_created);
  EXPECT_FALSE(set->m_batches[0]->m_copyObjects[1]->m_finished);
}

TEST_F(Script, InitReplacesTheScriptAndAScriptWithoutCopyIsEmptySets) {
  script.init("end()", &copy);
  // The second init must leave one node, not two. Without a copy batch 1 cannot be found, yet
  // set(1) still gives a node, unlike set() with no number.
  script.init("set(1)", nullptr);
  ASSERT_EQ(script.m_nodes.size(), 1u);
  EXPECT_TRUE(node<_CBatchSet>(0)->m_batches.empty());
  EXPECT_EQ(script.m_copy, nullptr);
}

}  // namespace
