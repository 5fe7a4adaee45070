/*
 * Gives a setting from the environment or, failing that, from a scan of the settings file, which
 * is read again at each lookup because nothing is kept here.
 */
#include "engine/platform/SettingsFile.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/platform/RegularFile.h"

namespace engine {

std::optional<std::string> settingFromFile(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (readRegularFile(path, kStateFileLimit, bytes) != FileRead::Read) return std::nullopt;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  // The '=' is part of the match, so asking for "vol" does not find "volume=3".
  const std::string prefix = name + "=";
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::string value = line.substr(prefix.size());
    // getline cuts at '\n' only; a file with CRLF line ends would leave '\r' on the value.
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return value;
  }
  return std::nullopt;
}

std::optional<std::string> settingValue(const char* environmentName, const std::string& path,
                                        const std::string& name) {
  // A variable set to an empty string still wins over the file.
  if (const char* env = std::getenv(environmentName)) return std::string(env);
  return settingFromFile(path, name);
}

}  // namespace engine
