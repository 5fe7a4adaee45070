#pragma once
// The 16-character key of the enciphered files in the writable folder. It is a
// setting, looked up in this order: the environment variable
// DRAGON_SHMUP_PROFILE_KEY; the line "profile_key=<key>" of the settings file;
// our default. A value that is not 16 characters long is passed over with a log
// line naming where it came from. The key itself is never logged.

#include <string>

#include "engine/platform/Xxtea.h"

namespace engine {

class CipherKey {
 public:
  static constexpr size_t kLength = 16;

  // The key in use, looked up on first use and kept until reset().
  static xxtea::Key get();

  // Settings file to look in; the default is $XDG_CONFIG_HOME/dragon-shmup/settings.ini
  // (or ~/.config/dragon-shmup/settings.ini). Setting it forgets the key in use.
  static void setSettingsFile(const std::string& path);
  static std::string settingsFile();

  // Forgets the key in use, so that the next get() looks the setting up again.
  static void reset();
};

}  // namespace engine
