/*
 * Ties a manager's file loading and its destruction to the shared record of loaded documents.
 */
#include "game/data/XmlTable.h"

#include "game/data/XmlManager.h"

CXmlTableManager::~CXmlTableManager() {
  // Uses existing() because instance() would create a new record during teardown if the old one is
  // already deleted.
  if (CXmlManager* documents = CXmlManager::existing()) documents->forget(this);
}

bool CXmlTableManager::loadXml(const std::string& path) { return CXmlManager::instance()->loadXml(this, path); }

bool CXmlTableManager::load(const TiXmlNode*) { return true; }
