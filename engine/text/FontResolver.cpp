#include "engine/text/FontResolver.h"

#include <set>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
  std::string x(suffix);
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

void logOnce(const std::string& key, const std::string& line) {
  static std::set<std::string> said;
  if (said.insert(key).second) log("RENDER", "%s", line.c_str());
}

}  // namespace

std::optional<std::string> resolveFontFile(const std::string& fontName) {
  FileUtils& files = FileUtils::instance();
  if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf")) {
    if (auto path = files.fullPathForFilename(fontName)) return path;
    logOnce(fontName, "font file " + fontName + " is missing; the bundled font stands in");
  } else if (fontName != "Marker Felt" && !fontName.empty()) {
    logOnce(fontName, "font " + fontName + " is not bundled; the bundled font stands in");
  }
  if (auto path = files.fullPathForFilename(kBundledFont)) return path;
  struct stat st {};
  if (stat(kSystemFont, &st) == 0) {
    logOnce(kBundledFont, std::string("the content has no ") + kBundledFont + "; using the system's " + kSystemFont);
    return std::string(kSystemFont);
  }
  logOnce("<none>", "no font found: labels stay empty");
  return std::nullopt;
}

}  // namespace engine
