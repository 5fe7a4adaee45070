/*
 * Stores the document's texts by key; a failed lookup returns a static empty string, so the
 * reference stays valid after the call.
 */
#include "game/data/TextTable.h"

bool CTTextTable::load(const TiXmlNode* document) { return LoadXmlNode(document, m_texts); }

const std::string& CTTextTable::getLanguage(const char* key) const {
  static const std::string empty;
  if (!key || !*key) return empty;
  auto it = m_texts.find(key);
  return it == m_texts.end() ? empty : it->second;
}
