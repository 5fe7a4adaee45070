#pragma once
// The process-wide record of which manager loaded which table file, so that a
// manager reads each of its files once.

#include <map>
#include <string>

#include "game/data/Singleton.h"

class CXmlTableManager;

class CXmlManager : public CSingleton<CXmlManager> {
 public:
  // Reads the file at `path` (inside the content root) through the engine's
  // file utilities and hands the parsed document to the manager's load. A
  // missing or unparsable file gives the manager an empty document, with one
  // log line. The path is remembered when load succeeds; a second call with
  // the same manager and path does nothing and returns true.
  bool loadXml(CXmlTableManager* manager, const std::string& path);
  // The manager registered for the path, or null.
  CXmlTableManager* findDocument(const std::string& path) const;
  // Drops every entry of a manager that goes away.
  void forget(const CXmlTableManager* manager);

 private:
  std::map<std::string, CXmlTableManager*> m_documents;
};
