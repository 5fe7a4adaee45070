// Children, z order, lookup, removal and the enter/exit hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Node;
using engine::RefPtr;

namespace {

// Records its enter and exit hooks into a shared journal.
class Probe : public Node {
 public:
  // The caller gets a probe whose first reference belongs to the autorelease pool, so it must be
  // added to a parent or held in a RefPtr to outlast the pool. The journal is only borrowed and is
  // local to the test body, while the world is a fixture member that outlives the body. Probes are
  // therefore taken out of the running tree before the test returns.
  static Probe* create(std::vector<std::string>* journal, const std::string& name) {
    auto* p = new Probe(journal);
    p->setName(name);
    p->autorelease();
    return p;
  }
  // Node::onEnter enters the children, so writing to the journal after it puts a child's line
  // ahead of its parent's. Recording first would turn the expected "enter child", "enter parent"
  // around.
  void onEnter() override {
    Node::onEnter();
    m_journal->push_back("enter " + getName());
  }
  // The base call comes first here too, so a subtree reports its exits from the leaves up to the
  // removed node.
  void onExit() override {
    Node::onExit();
    m_journal->push_back("exit " + getName());
  }

 private:
  explicit Probe(std::vector<std::string>* journal) : m_journal(journal) {}
  std::vector<std::string>* m_journal;
};

std::vector<std::string> namesOf(const std::vector<Node*>& nodes) {
  std::vector<std::string> out;
  for (Node* n : nodes) out.push_back(n->getName());
  return out;
}

class NodeTree : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(NodeTree, ZOrderIsStableAndNegativeZSortsFirst) {
  Node* parent = Node::create();
  const std::vector<std::pair<const char*, int>> adds = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 0}};
  for (const auto& [name, z] : adds) parent->addChild(Node::create(), z, std::string(name));
  // No frame is stepped in this test, so the order is settled by hand before it is read. The two
  // at z -1 come first as added (b, e), then the zeros (a, c, f), then d.
  parent->sortAllChildren();
  EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));

  // Moving a child keeps the others' relative order; equal z is insertion order, not reorder order.
  parent->reorderChild(parent->getChildByName("a"), 2);
  // Both a and d now have z 2. a still lands before d because it was added earlier, although d
  // reached that z first.
  parent->sortAllChildren();
  EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"b", "e", "c", "f", "a", "d"}));
}

TEST_F(NodeTree, LookupByTagAndName) {
  Node* parent = Node::create();
  Node* tagged = Node::create();
  Node* named = Node::create();
  parent->addChild(tagged, 0, 101);
  parent->addChild(named, 0, std::string("ExitUI"));
  EXPECT_EQ(parent->getChildByTag(101), tagged);
  EXPECT_EQ(parent->getChildByName("ExitUI"), named);
  EXPECT_EQ(parent->getChildByTag(102), nullptr);
  EXPECT_EQ(parent->getChildByName("none"), nullptr);
  // The child called ExitUI was added without a tag, and asking for INVALID_TAG must not return
  // it.
  EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
  parent->removeChildByTag(101);
  EXPECT_EQ(parent->getChildByTag(101), nullptr);
  EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(NodeTree, AddingToARunningParentEntersAtOnceAndRemovalExitsTheSubtree) {
  std::vector<std::string> journal;
  auto* scene = engine::Scene::create();
  world.run(scene);
  Probe* parent = Probe::create(&journal, "parent");
  Probe* child = Probe::create(&journal, "child");
  parent->addChild(child);
  EXPECT_TRUE(journal.empty());  // not in a running tree yet
  scene->addChild(parent);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter child", "enter parent"}));
  EXPECT_TRUE(parent->isRunning());
  EXPECT_TRUE(child->isRunning());

  journal.clear();
  // Once the scene lets go, this reference keeps parent alive, and parent keeps child, so both can
  // still be asked whether they are running.
  RefPtr<Node> keep(parent);
  parent->removeFromParent();
  EXPECT_EQ(journal, (std::vector<std::string>{"exit child", "exit parent"}));
  EXPECT_FALSE(parent->isRunning());
  EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTree, RemovalWithoutCleanupKeepsActionsAndTimers) {
  auto* scene = engine::Scene::create();
  world.run(scene);
  for (bool cleanup : {false, true}) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    // The callback holds calls by reference, and calls lives for one pass of the loop only. The
    // timer must be gone before the pass ends.
    node->schedule([&](float) { ++calls; }, "tick");
    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(cleanup);
    EXPECT_EQ(node->isScheduled("tick"), !cleanup) << "cleanup " << cleanup;
    // Re-adding a node removed without cleanup brings its timer back to life.
    scene->addChild(node);
    // Two frames fire the surviving timer twice. After a removal with cleanup there is no timer
    // left to revive, so the count stays 0.
    world.step(2);
    EXPECT_EQ(calls, cleanup ? 0 : 2) << "cleanup " << cleanup;
    // This removal does clean up, which drops the timer that points at this pass's calls.
    node->removeFromParent();
  }
}

TEST_F(NodeTree, ChildrenMayBeRemovedAndAddedFromEnterHooks) {
  // A child that, on entering, removes its sibling and adds a new one.
  struct Rebuilder : Node {
    Node* victim = nullptr;
    Node* added = nullptr;
    // This hook runs while the parent is still entering its children, so both calls below change
    // the child list in the middle of that walk. The parent has to cope with a sibling vanishing
    // and a new one appearing.
    void onEnter() override {
      Node::onEnter();
      getParent()->removeChild(victim);
      added = Node::create();
      getParent()->addChild(added);
    }
  };
  auto* scene = engine::Scene::create();
  Node* parent = Node::create();
  auto* rebuilder = new Rebuilder();
  rebuilder->autorelease();
  Node* victim = Node::create();
  // The parent's reference goes away when the rebuilder removes the victim, and the checks at the
  // end still read it.
  RefPtr<Node> keepVictim(victim);
  rebuilder->victim = victim;
  // The rebuilder is added before the victim at the same z, so its hook runs before the victim's
  // turn comes.
  parent->addChild(rebuilder);
  parent->addChild(victim);
  scene->addChild(parent);
  // The tree is built while nothing runs, so the hooks fire only here. Afterwards the parent holds
  // two children, the rebuilder and the node it added.
  world.run(scene);
  ASSERT_NE(rebuilder->added, nullptr);
  EXPECT_TRUE(rebuilder->added->isRunning());
  EXPECT_EQ(victim->getParent(), nullptr);
  EXPECT_FALSE(victim->isRunning());
  EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(NodeTree, BadChildrenAreRefusedWithALogLine) {
  testing_support::LogCapture logs;
  Node* parent = Node::create();
  Node* other = Node::create();
  Node* child = Node::create();
  parent->addChild(nullptr);
  parent->addChild(child);
  other->addChild(child);  // already has a parent
  parent->addChild(parent);
  parent->removeChild(nullptr);
  EXPECT_EQ(child->getParent(), parent);
  EXPECT_EQ(other->getChildrenCount(), 0u);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  // One line for each refused call: the null child, the child that already has a parent, the node
  // added to itself and the null removal. The valid addChild logs nothing.
  EXPECT_EQ(logs.lines().size(), 4u);
  EXPECT_EQ(logs.lines()[0].tag, "ENGINE");
}

TEST_F(NodeTree, ObjectIdsAreUniqueAndMonotonic) {
  uint32_t last = 0;
  for (int i = 0; i < 100; ++i) {
    Node* n = Node::create();
    // Being strictly greater than the previous id covers uniqueness as well, since no earlier id
    // can come back in a rising sequence.
    EXPECT_GT(n->getObjectId(), last);
    EXPECT_GT(n->getObjectId(), 1u);
    last = n->getObjectId();
  }
}

TEST_F(NodeTree, PlainNodesAnchorAtTheCornerScenesCoverTheWindow) {
  Node* n = Node::create();
  EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(0.f, 0.f));
  auto* scene = engine::Scene::create();
  EXPECT_EQ(scene->getContentSize(), world.director()->getWinSize());
}

TEST_F(NodeTree, RemoveAllChildrenExitsEachAndGetSceneFindsTheRoot) {
  std::vector<std::string> journal;
  auto* scene = engine::Scene::create();
  world.run(scene);
  Node* holder = Node::create();
  scene->addChild(holder);
  Probe* a = Probe::create(&journal, "a");
  holder->addChild(a);
  holder->addChild(Probe::create(&journal, "b"));
  EXPECT_EQ(a->getScene(), scene);
  EXPECT_EQ(Node::create()->getScene(), nullptr);
  journal.clear();
  holder->removeAllChildren();
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  // The enter lines were cleared above, so these two are one exit for a and one for b. Their order
  // is not checked.
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(NodeTree, MovingToAnotherSchedulerOrActionManagerDropsWhatRanOnTheOld) {
  auto* scene = engine::Scene::create();
  world.run(scene);
  Node* node = Node::create();
  scene->addChild(node);
  node->schedule([](float) {}, "t");
  node->scheduleUpdate();
  EXPECT_TRUE(world.director()->getScheduler()->isScheduled("t", node));
  RefPtr<engine::Scheduler> own = engine::Scheduler::create();
  // Changing the scheduler drops both the named timer and the per-frame update from the old one.
  // They are not carried over, which is why "t" is scheduled again below before the new scheduler
  // is asked for it.
  node->setScheduler(own.get());
  EXPECT_FALSE(world.director()->getScheduler()->isScheduled("t", node));
  EXPECT_FALSE(world.director()->getScheduler()->isUpdateScheduled(node));
  node->schedule([](float) {}, "t");
  EXPECT_TRUE(own->isScheduled("t", node));
  node->removeFromParent();  // cleanup reaches the node's own scheduler
  EXPECT_FALSE(own->isScheduled("t", node));
}
