#pragma once
// The table layer: records (CXmlTable) read from the child elements of one
// element, kept by "TID" in a CXmlTableMap, and the managers (CXmlTableManager)
// that read one whole table file. A table file has no root element: its
// top-level elements are either single values or records.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"

// Reads the element named like the member (the member without its "m_").
#define LOAD_XML_FIELD(node, field) LoadXmlNode(node, #field, m_##field)

class CXmlTable {
 public:
  typedef unsigned Key;

  virtual ~CXmlTable() = default;
  // Reads the record's values from the children of its element.
  virtual bool load(const TiXmlNode* node) = 0;

  // The key a record is filed by: its "TID". Records keyed otherwise hide both.
  bool loadKey(const TiXmlNode* node) { return LoadXmlNode(node, "TID", TID); }
  Key key() const { return TID; }

  unsigned TID = 0;
};

// Records of one kind by key, ascending. Copies share the records.
template <class T>
class CXmlTableMap {
 public:
  typedef typename T::Key Key;
  typedef std::map<Key, std::shared_ptr<T>> Map;

  T* find(Key tid) const {
    auto it = m_records.find(tid);
    return it == m_records.end() ? nullptr : it->second.get();
  }
  // Files the record unless its key is taken (the earlier record stays).
  bool insert(std::unique_ptr<T> record) {
    const Key key = record->key();
    return m_records.emplace(key, std::shared_ptr<T>(std::move(record))).second;
  }
  // Appends every record, then sorts the vector by key ascending.
  size_t getAllAscendingSort(std::vector<T*>& out) const {
    for (const auto& entry : m_records) out.push_back(entry.second.get());
    std::sort(out.begin(), out.end(), _ascending_);
    return out.size();
  }
  static bool _ascending_(const T* a, const T* b) { return a->key() < b->key(); }

  size_t size() const { return m_records.size(); }
  bool empty() const { return m_records.empty(); }
  typename Map::const_iterator begin() const { return m_records.begin(); }
  typename Map::const_iterator end() const { return m_records.end(); }

 private:
  Map m_records;
};

// Reads every child of the parent named `name` as one record; a record without
// key, one whose load fails and one whose key is taken are dropped. True when
// the map grew.
template <class T>
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlTableMap<T>& map);

// Reads the text of the named child element as expression calls into the
// container (a list, a single item or a multimap); false when it has no text.
template <class Items>
bool LoadXmlExpressions(const TiXmlNode* parent, const char* name, Items& items) {
  std::string text;
  if (!LoadXmlNode(parent, name, text)) return false;
  _expressions(text.c_str(), items);
  return true;
}

class CXmlTableManager {
 public:
  virtual ~CXmlTableManager();
  // Reads the file once (see CXmlManager::loadXml).
  bool loadXml(const std::string& path);
  // Reads the table's values and records from the document's top-level nodes.
  virtual bool load(const TiXmlNode* document);
  const std::string& getPath() const { return m_path; }

 private:
  friend class CXmlManager;
  std::string m_path;
};

template <class T>
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlTableMap<T>& map) {
  if (!parent || !name) return false;
  const size_t before = map.size();
  for (const TiXmlNode* child = parent->FirstChild(name); child; child = child->NextSibling(name)) {
    auto record = std::make_unique<T>();
    if (!record->loadKey(child) || !record->load(child)) continue;
    map.insert(std::move(record));
  }
  return map.size() > before;
}
