#pragma once
// A level script in memory: the commands of a level's "BatchLinked" text as a
// list of nodes (sets of batches, waits, scroll-speed ramps, plot and sound
// steps, parallel loops and the end), with the progress the battle's
// interpreter keeps in them.

#include <memory>
#include <string>
#include <vector>

class CTBatch;
class CTCopyObject;
class CTGameCopy;
class _CBatchLinked;

class _CBatchBase {
 public:
  virtual ~_CBatchBase() = default;
  virtual void reset() { m_done = false; }

  bool m_done = false;
};

// One object entry of a batch.
class _CCopyObject {
 public:
  explicit _CCopyObject(const CTCopyObject* record) : m_record(record) {}
  virtual ~_CCopyObject() = default;
  virtual void reset() { m_created = m_finished = false; }

  const CTCopyObject* m_record;
  bool m_created = false;
  bool m_finished = false;  // an object of the entry has left the battle
};

// One wave: its entries in plan order and its clock along the scroll.
class _CBatch {
 public:
  explicit _CBatch(const CTBatch* record) : m_record(record) {}
  virtual ~_CBatch() = default;
  virtual void reset();

  std::vector<std::unique_ptr<_CCopyObject>> m_copyObjects;
  const CTBatch* m_record;
  float m_clock = 0.f;
  bool m_done = false;
};

// "set" / "setEnd": batches run side by side; a "setEnd" batch also waits for
// every object it made to leave the battle.
class _CBatchSet : public _CBatchBase {
 public:
  // One batch per id that the copy holds a record for.
  void init(const CTGameCopy* copy, const std::vector<unsigned>& ids, bool setEnd);
  void reset() override;

  bool m_setEnd = false;
  std::vector<std::unique_ptr<_CBatch>> m_batches;
};

// "delayTime(t)".
class _CBatchEventDelay : public _CBatchBase {
 public:
  float m_time = 0.f;
};

// "speed(t,delta,hold)" / "speedEnd(t,delta,hold)": a scroll-speed ramp; the
// "speedEnd" form holds the script until the ramp is over.
class _CBatchEventSpeed : public _CBatchBase {
 public:
  float m_time = 0.f;
  float m_delta = 0.f;
  float m_hold = 0.f;
  bool m_isEnd = false;
};

// "end": the script is complete.
class _CBatchEventEnd : public _CBatchBase {};

// "plot(id)": a story dialog.
class _CBatchPlot : public _CBatchBase {
 public:
  unsigned m_plotId = 0;
};

// "sound(x)".
class _CBatchSound : public _CBatchBase {
 public:
  float m_time = 0.f;
  std::string m_name;
};

// "timeLinked(script)": a script of its own that loops beside the main one.
class _CBatchTimeLinked : public _CBatchBase {
 public:
  std::unique_ptr<_CBatchLinked> m_script;
};

class _CBatchLinked {
 public:
  virtual ~_CBatchLinked() { clear(); }

  // Rebuilds the script from the text: one node per known command, in order.
  void init(const char* text, const CTGameCopy* copy);
  // The copy's own "BatchLinked" text.
  void init(const CTGameCopy* copy);
  void clear();
  // Back to the first node with every node, batch and entry as new.
  virtual void reset();
  // Whether script is this one or nested in it.
  bool holds(const _CBatchLinked* script) const;

  const CTGameCopy* m_copy = nullptr;
  std::vector<std::unique_ptr<_CBatchBase>> m_nodes;
  int m_index = 0;
  bool m_finished = false;
};
