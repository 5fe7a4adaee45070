/*
 * Turns a level script's text into a list of owned nodes. _CBatchLinked::init() splits the text
 * into commands and makeNode() builds a node for each, recursing for a nested script. Sets look up
 * their batches and object entries in the copy and keep plain pointers to its records, so the copy
 * must outlive the script. Progress lives in the nodes themselves, and reset() rewinds it without
 * parsing again.
 */
#include "game/battle/scene/BatchLinked.h"

#include "game/data/ExpressionArgs.h"
#include "game/data/CopyTable.h"

namespace {

std::unique_ptr<_CBatchBase> makeSet(const CTGameCopy* copy, const ExpArgs& args, bool setEnd) {
  // A set without ids adds no node at all, while one whose ids are all unknown still becomes a
  // node, with no batches.
  if (args.empty()) return nullptr;
  std::vector<unsigned> ids;
  for (size_t i = 0; i < args.size(); ++i) ids.push_back(unsigned(argInt(args, i)));
  auto set = std::make_unique<_CBatchSet>();
  set->init(copy, ids, setEnd);
  return set;
}

std::unique_ptr<_CBatchBase> makeSpeed(const ExpArgs& args, bool isEnd) {
  auto speed = std::make_unique<_CBatchEventSpeed>();
  speed->m_time = argFloat(args, 0);
  speed->m_delta = argFloat(args, 1);
  speed->m_hold = argFloat(args, 2);
  speed->m_isEnd = isEnd;
  return speed;
}

// The node of one command; null for a command that adds none.
std::unique_ptr<_CBatchBase> makeNode(const CTGameCopy* copy, const ExpItem& item) {
  const std::string& name = item.first;
  const ExpArgs& args = item.second;
  if (name == "set") return makeSet(copy, args, false);
  if (name == "setEnd") return makeSet(copy, args, true);
  if (name == "delayTime") {
    auto delay = std::make_unique<_CBatchEventDelay>();
    delay->m_time = argFloat(args, 0);
    return delay;
  }
  if (name == "speed") return makeSpeed(args, false);
  if (name == "speedEnd") return makeSpeed(args, true);
  if (name == "end") return std::make_unique<_CBatchEventEnd>();
  if (name == "plot") {
    auto plot = std::make_unique<_CBatchPlot>();
    plot->m_plotId = unsigned(argInt(args, 0));
    return plot;
  }
  if (name == "sound") {
    auto sound = std::make_unique<_CBatchSound>();
    // The single argument is read both as a number and as text.
    sound->m_time = argFloat(args, 0);
    sound->m_name = args.empty() ? std::string() : args[0];
    return sound;
  }
  if (name == "timeLinked") {
    auto linked = std::make_unique<_CBatchTimeLinked>();
    linked->m_script = std::make_unique<_CBatchLinked>();
    // The argument is itself a script text and goes through the same parser against the same copy;
    // without an argument the nested script gets an empty text.
    linked->m_script->init(args.empty() ? "" : args[0].c_str(), copy);
    return linked;
  }
  // An unknown command yields null, which init() drops, so m_index counts nodes kept and not
  // commands in the text.
  return nullptr;
}

}  // namespace

void _CBatch::reset() {
  m_clock = 0.f;
  m_done = false;
  for (auto& entry : m_copyObjects) entry->reset();
}

void _CBatchSet::init(const CTGameCopy* copy, const std::vector<unsigned>& ids, bool setEnd) {
  m_setEnd = setEnd;
  m_done = false;
  if (!copy) return;
  // Batches follow the order of the ids. A repeated id gets a batch of its own each time, with
  // separate clock and entries on the same record.
  for (unsigned id : ids) {
    const CTBatch* record = copy->m_batchMap.find(id);
    if (!record) continue;
    auto batch = std::make_unique<_CBatch>(record);
    // A batch whose object plan isn't found is still added, with no entries.
    if (const CXmlTableMap<CTCopyObject>* plan = copy->findObjectMap(record->m_ObjectPlan)) {
      for (const auto& entry : *plan) batch->m_copyObjects.push_back(std::make_unique<_CCopyObject>(entry.second.get()));
    }
    m_batches.push_back(std::move(batch));
  }
}

void _CBatchSet::reset() {
  _CBatchBase::reset();
  // The base call clears only the set's own done flag; clocks and entry flags are cleared batch by
  // batch.
  for (auto& batch : m_batches) batch->reset();
}

void _CBatchLinked::init(const char* text, const CTGameCopy* copy) {
  // The old nodes are destroyed first, so pointers to them or to their nested scripts are invalid
  // after a rebuild.
  clear();
  m_index = 0;
  m_copy = copy;
  m_finished = false;
  ExpItemList items;
  _expressions(text, items);
  for (const ExpItem& item : items) {
    if (auto node = makeNode(copy, item)) m_nodes.push_back(std::move(node));
  }
}

void _CBatchLinked::init(const CTGameCopy* copy) { init(copy ? copy->m_BatchLinked.c_str() : "", copy); }

void _CBatchLinked::clear() { m_nodes.clear(); }

void _CBatchLinked::reset() {
  m_index = 0;
  m_finished = false;
  for (auto& node : m_nodes) node->reset();
}

// Searches depth first through the parallel loops. If the main script loops A and A loops B, main
// holds B, but B doesn't hold main.
bool _CBatchLinked::holds(const _CBatchLinked* script) const {
  if (script == this) return true;
  for (const auto& node : m_nodes) {
    auto* linked = dynamic_cast<const _CBatchTimeLinked*>(node.get());
    if (linked && linked->m_script->holds(script)) return true;
  }
  return false;
}
