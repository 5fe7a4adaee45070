/*
 * Turns names into paths confined to a content root or a writable folder, then reads or replaces
 * whole files there. Names are first folded as text, then compared with a root that ends in a
 * slash. Reads go through fullPathForFilename, which wants an existing regular file; writes and
 * removals go through writablePathFor, which also accepts names that do not exist yet and creates
 * the writable folder on the way.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/XdgFolders.h"

namespace engine {
namespace {

bool isAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates each prefix in turn: "/x/y/" makes "/x/" and then "/x/y/", while the lone "/" is
// skipped. EEXIST counts as success, so repeated calls are harmless.
bool makeDirs(const std::string& dir) {
  std::string partial;
  for (size_t i = 0; i < dir.size(); ++i) {
    partial.push_back(dir[i]);
    if ((dir[i] == '/' || i + 1 == dir.size()) && partial.size() > 1) {
      if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

}  // namespace

// Works on the text alone and does not look at links. "/a//b/../c" becomes "/a/c", "a/.." becomes
// empty, and "/.." is refused just like "../a". A trailing slash is dropped, which is why callers
// that need a folder prefix add it back.
std::optional<std::string> normalizePath(const std::string& path) {
  bool absolute = isAbsolute(path);
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out = absolute ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k) out.push_back('/');
    out += parts[k];
  }
  return out;
}

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::reset() {
  m_contentRoot.clear();
  m_searchPaths.clear();
  m_writablePath.clear();
}

void FileUtils::setContentRoot(const std::string& dir) {
  // An existing folder is taken by its real path, so absolute names can be checked against it.
  char* real = ::realpath(dir.c_str(), nullptr);
  std::string absolute = real ? real : dir;
  std::free(real);
  auto norm = normalizePath(absolute);
  m_contentRoot = norm ? withSlash(*norm) : std::string();
  // The single empty entry stands for the root itself, so the root is searched before any folder
  // added later.
  m_searchPaths.assign(1, std::string());
}

void FileUtils::addSearchPath(const std::string& relativeDir) {
  auto norm = normalizePath(relativeDir);
  if (!norm || isAbsolute(*norm)) {
    log("ENGINE", "search path \"%s\" refused: it must lie inside the content root", relativeDir.c_str());
    return;
  }
  std::string entry = norm->empty() ? std::string() : withSlash(*norm);
  // A duplicate keeps its earlier place in the search order.
  for (const auto& existing : m_searchPaths)
    if (existing == entry) return;
  m_searchPaths.push_back(entry);
}

void FileUtils::setWritablePath(const std::string& dir) {
  auto norm = normalizePath(dir);
  m_writablePath = norm ? withSlash(*norm) : std::string();
}

std::string FileUtils::getWritablePath() {
  if (m_writablePath.empty()) {
    setWritablePath(xdgDataHome() + "/dragon-shmup");
  }
  // Runs on every call, so a folder deleted during the run is made again. A failure is only
  // logged, and the path is still returned.
  if (!makeDirs(m_writablePath))
    log("ENGINE", "cannot create the writable folder %s: %s", m_writablePath.c_str(), std::strerror(errno));
  return m_writablePath;
}

std::optional<std::string> FileUtils::resolveInside(const std::string& root, const std::string& name) const {
  if (root.empty()) return std::nullopt;
  auto norm = normalizePath(root + name);
  if (!norm) return std::nullopt;
  // The root's final slash stops "/data/game/" from matching "/data/gamers/x". The second test
  // admits the root itself, which normalisation leaves without its slash.
  if (norm->compare(0, root.size(), root) != 0 && withSlash(*norm) != root) return std::nullopt;
  return norm;
}

std::optional<std::string> FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  if (isAbsolute(name)) {
    auto norm = normalizePath(name);
    if (!norm) return std::nullopt;
    for (const std::string* root : {&m_contentRoot, &m_writablePath}) {
      if (!root->empty() && norm->compare(0, root->size(), *root) == 0)
        return isRegularFile(*norm) ? norm : std::nullopt;
    }
    log("ENGINE", "path \"%s\" refused: outside the content and writable folders", name.c_str());
    return std::nullopt;
  }
  // The name is folded before a search path is put in front. Otherwise "../x" under "fonts/" would
  // fold to "x" and pass as a name inside the root.
  auto relative = normalizePath(name);
  if (!relative) {
    log("ENGINE", "path \"%s\" refused: it leaves the content root", name.c_str());
    return std::nullopt;
  }
  // The first search path holding a regular file wins; folders of that name are passed over.
  for (const std::string& sp : m_searchPaths) {
    auto full = resolveInside(m_contentRoot, sp + *relative);
    if (full && isRegularFile(*full)) return full;
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
  auto path = fullPathForFilename(name);
  if (!path) {
    log("ENGINE", "file not found: %s", name.c_str());
    return std::nullopt;
  }
  // Files of the writable folder are the user's to change, so they are held to a bound.
  const bool writable = !m_writablePath.empty() && path->compare(0, m_writablePath.size(), m_writablePath) == 0;
  std::vector<uint8_t> data;
  if (readRegularFile(*path, writable ? kStateFileLimit : kNoFileLimit, data) != FileRead::Read) {
    log("ENGINE", "cannot read %s", path->c_str());
    return std::nullopt;
  }
  return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
  auto data = getDataFromFile(name);
  if (!data) return std::nullopt;
  return std::string(data->begin(), data->end());
}

std::optional<std::string> FileUtils::writablePathFor(const std::string& name) {
  std::string root = getWritablePath();
  if (isAbsolute(name)) {
    auto norm = normalizePath(name);
    if (norm && norm->compare(0, root.size(), root) == 0 && norm->size() > root.size()) return norm;
  } else {
    auto full = resolveInside(root, name);
    // resolveInside accepts the root itself, for instance for "."; the length test rejects it
    // here, since a file name is required.
    if (full && full->size() > root.size()) return full;
  }
  log("ENGINE", "path \"%s\" refused: outside the writable folder", name.c_str());
  return std::nullopt;
}

bool FileUtils::writeFileAtomically(const std::string& name, const void* data, size_t size) {
  auto path = writablePathFor(name);
  if (!path) return false;
  // Keeps the final slash. A name such as "saves/a" therefore gets its subfolder created before
  // the temporary file is opened.
  std::string dir = path->substr(0, path->rfind('/') + 1);
  if (!makeDirs(dir)) {
    log("ENGINE", "cannot create %s: %s", dir.c_str(), std::strerror(errno));
    return false;
  }
  // One temporary name per file: a write cut short by a crash leaves it
  // behind, and the next write of the same file removes it and starts anew.
  std::string tmp = *path + ".tmp";
  int fd = createFreshFile(tmp);
  if (fd < 0) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  int savedErrno = errno;
  // The close stands on the left of the && so that the descriptor is released even after a failed
  // write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), path->c_str()) != 0) {
    // With ok still true, the rename is what failed, so its errno replaces the saved one.
    if (ok) savedErrno = errno;
    log("ENGINE", "cannot write %s: %s", path->c_str(), std::strerror(savedErrno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself durable. The new file is already in place, so a
  // failure here does not change the result.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool FileUtils::removeWritableFile(const std::string& name) {
  auto path = writablePathFor(name);
  // Unlinking removes a link itself, not its target. A missing file gives false.
  return path && ::unlink(path->c_str()) == 0;
}

}  // namespace engine
