#pragma once
// File access for the game: packaged content under a content root (with search
// paths inside it) and a writable folder for the profile and other state.
//
// Names are resolved like this: a relative name is looked up in each search
// path of the content root, in order; it may not climb out of the root ("..").
// An absolute name is accepted only inside the content root or the writable
// folder. Anything else resolves to nothing, with one log line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& instance();

  // Folder of the packaged content; search paths are reset to the root alone.
  void setContentRoot(const std::string& dir);
  const std::string& getContentRoot() const { return m_contentRoot; }
  // A folder inside the content root searched after those added before it.
  void addSearchPath(const std::string& relativeDir);
  const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

  // Writable folder, always ending in '/', created on first use. Default:
  // $XDG_DATA_HOME/dragon-shmup/ or ~/.local/share/dragon-shmup/.
  void setWritablePath(const std::string& dir);
  std::string getWritablePath();

  // Full path of an existing file, or nothing.
  std::optional<std::string> fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const { return fullPathForFilename(name).has_value(); }

  // Whole-file reads of regular files; nothing (and a log line) when the file is
  // missing or unreadable. Files of the writable folder are held to kStateFileLimit.
  std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& name) const;
  std::optional<std::string> getStringFromFile(const std::string& name) const;

  // Whole-file write of a file in the writable folder (a plain name or a full
  // path inside it), atomic: temporary file (created anew, never through a
  // link), flush, fsync, rename over the old file, fsync of the folder. The old
  // file is either kept whole or replaced whole.
  bool writeFileAtomically(const std::string& name, const void* data, size_t size);
  bool removeWritableFile(const std::string& name);

  // Full path of a name in the writable folder; nothing when the name would leave it.
  std::optional<std::string> writablePathFor(const std::string& name);

  // Forgets every setting (tests).
  void reset();

 private:
  std::optional<std::string> resolveInside(const std::string& root, const std::string& name) const;

  std::string m_contentRoot;
  std::vector<std::string> m_searchPaths;  // relative to the root, each ending in '/' or empty
  std::string m_writablePath;
};

// Lexical normalisation: folds "." and "a/.." and repeated slashes. Returns
// nothing when a relative path climbs above its start.
std::optional<std::string> normalizePath(const std::string& path);

}  // namespace engine
