#include "game/data/XmlManager.h"

#include <tinyxml.h>

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/XmlText.h"
#include "game/data/XmlTable.h"

namespace {

// The document of the file, or an empty one (with a log line) when the file is
// missing or does not parse.
void parseTableFile(const std::string& path, TiXmlDocument& document) {
  engine::FileUtils& files = engine::FileUtils::instance();
  // Tables are content: the file found must lie in the content root (the file
  // utilities would also accept the writable folder). The resolved path is
  // checked, so that ".." cannot lead out of the root.
  const std::string& root = files.getContentRoot();
  auto full = files.fullPathForFilename(path);
  if (full && (root.empty() || full->compare(0, root.size(), root) != 0)) {
    engine::log("APP", "table file \"%s\" refused: outside the content folder", path.c_str());
    return;
  }
  // Read from the path just resolved, not resolved again by name.
  std::vector<uint8_t> bytes;
  if (!full || engine::readRegularFile(*full, engine::kNoFileLimit, bytes) != engine::FileRead::Read) {
    engine::log("APP", "table file \"%s\" is missing: its table stays empty", path.c_str());
    return;
  }
  const std::string buffer = engine::xmlParseText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const char* text = buffer.c_str();
  // Rows and columns are tracked only to report an error, so the first parse
  // goes without them and a failed file is parsed again to place the error.
  document.SetTabSize(0);
  document.Parse(text, nullptr, TIXML_ENCODING_UTF8);
  if (!document.Error()) return;
  document.Clear();
  document.SetTabSize(4);
  document.Parse(text, nullptr, TIXML_ENCODING_UTF8);
  engine::log("APP", "table file \"%s\" does not parse (row %d, column %d: %s): its table stays empty",
              path.c_str(), document.ErrorRow(), document.ErrorCol(), document.ErrorDesc());
  document.Clear();
}

}  // namespace

bool CXmlManager::loadXml(CXmlTableManager* manager, const std::string& path) {
  if (!manager || path.empty()) return false;
  auto known = m_documents.find(path);
  if (known != m_documents.end() && known->second == manager) return true;

  TiXmlDocument document;
  parseTableFile(path, document);
  const bool loaded = manager->load(&document);
  if (loaded) {
    manager->m_path = path;
    m_documents.emplace(path, manager);
  }
  return loaded;
}

CXmlTableManager* CXmlManager::findDocument(const std::string& path) const {
  auto it = m_documents.find(path);
  return it == m_documents.end() ? nullptr : it->second;
}

void CXmlManager::forget(const CXmlTableManager* manager) {
  for (auto it = m_documents.begin(); it != m_documents.end();) {
    if (it->second == manager)
      it = m_documents.erase(it);
    else
      ++it;
  }
}
