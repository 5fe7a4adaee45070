/*
 * Supplies one process-wide key, looked up lazily and then cached. The first get() walks the
 * sources in order and turns the winning text into a key; later calls return the cached copy until
 * a reset or a new settings path clears it. One mutex guards both the cache and the path.
 */
#include "engine/platform/CipherKey.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/XdgFolders.h"

namespace engine {
namespace {

constexpr const char* kEnvironmentName = "DRAGON_SHMUP_PROFILE_KEY";
constexpr const char* kSettingName = "profile_key";
constexpr const char* kDefaultKey = "dragon-shmup-v1!";

std::mutex g_mutex;
std::optional<xxtea::Key> g_key;
// Empty means the default path, which is worked out afresh whenever it is needed.
std::string g_settingsFile;

std::string defaultSettingsFile() {
  return xdgConfigHome() + "/dragon-shmup/settings.ini";
}

bool usable(const std::optional<std::string>& value, const std::string& source) {
  if (!value) return false;
  // The length is counted in bytes. A 15-byte environment value is logged and the search moves on
  // to the settings file.
  if (value->size() == CipherKey::kLength) return true;
  log("ENGINE", "profile key from %s ignored: it must be %zu characters", source.c_str(), CipherKey::kLength);
  return false;
}

std::string lookUp(const std::string& settingsPath) {
  const char* env = std::getenv(kEnvironmentName);
  std::optional<std::string> fromEnv = env ? std::optional<std::string>(env) : std::nullopt;
  if (usable(fromEnv, kEnvironmentName)) return *fromEnv;
  std::optional<std::string> fromFile = settingFromFile(settingsPath, kSettingName);
  if (usable(fromFile, settingsPath)) return *fromFile;
  return kDefaultKey;
}

}  // namespace

xxtea::Key CipherKey::get() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The lookup runs with the lock held, so threads racing for the first key cause a single lookup.
  if (!g_key) g_key = xxtea::keyFromText(lookUp(g_settingsFile.empty() ? defaultSettingsFile() : g_settingsFile));
  return *g_key;
}

void CipherKey::setSettingsFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_settingsFile = path;
  g_key.reset();
}

std::string CipherKey::settingsFile() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_settingsFile.empty() ? defaultSettingsFile() : g_settingsFile;
}

void CipherKey::reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_key.reset();
}

}  // namespace engine
