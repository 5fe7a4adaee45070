/*
 * Turns a font name into a file path, trying the content first and the system second. Both public
 * functions search through bundledOrSystem, and logOnce keeps each message from repeating for the
 * life of the process.
 */
#include "engine/text/FontResolver.h"

#include <set>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
  std::string x(suffix);
  // The size test comes first because the subtraction would wrap around for a name shorter than
  // the suffix.
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

void logOnce(const std::string& key, const std::string& line) {
  static std::set<std::string> said;
  // insert reports true in second only for a new key, so repeated keys print nothing.
  if (said.insert(key).second) log("RENDER", "%s", line.c_str());
}

// The content's copy of a font, else the system's (logged once), else nothing.
std::optional<std::string> bundledOrSystem(const std::string& bundled, const std::string& system) {
  if (auto path = FileUtils::instance().fullPathForFilename(bundled)) return path;
  struct stat st {};
  if (stat(system.c_str(), &st) != 0) return std::nullopt;
  logOnce(bundled, "the content has no " + bundled + "; using the system's " + system);
  return system;
}

}  // namespace

std::optional<std::string> resolveFontFile(const std::string& fontName) {
  FileUtils& files = FileUtils::instance();
  if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf")) {
    if (auto path = files.fullPathForFilename(fontName)) return path;
    // No return here: a missing font file goes on to the bundled font below.
    logOnce(fontName, "font file " + fontName + " is missing; the bundled font stands in");
  } else if (fontName != "Marker Felt" && !fontName.empty()) {
    logOnce(fontName, "font " + fontName + " is not bundled; the bundled font stands in");
  }
  if (auto path = bundledOrSystem(kBundledFont, kSystemFont)) return path;
  // The fixed key gives one message however many names fail.
  logOnce("<none>", "no font found: labels stay empty");
  return std::nullopt;
}

std::optional<std::string> resolveFallbackFontFile(const std::string& bundled, const std::string& system) {
  if (auto path = bundledOrSystem(bundled, system)) return path;
  // The prefix keeps this key apart from the one bundledOrSystem logs under.
  logOnce("<fallback>" + bundled, "no font for characters outside " + std::string(kBundledFont) + " (" + bundled +
                                      " or " + system + "): they draw as empty boxes");
  return std::nullopt;
}

}  // namespace engine
