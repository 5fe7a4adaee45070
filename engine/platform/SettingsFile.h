#pragma once
// The user's settings: lines "name=value" in the settings file
// ($XDG_CONFIG_HOME/dragon-shmup/settings.ini), each overridable by an
// environment variable.

#include <optional>
#include <string>

namespace engine {

// The value of the first line "name=value" of the file; nothing when the file
// cannot be read or has no such line.
std::optional<std::string> settingFromFile(const std::string& path, const std::string& name);

// The environment variable when it is set, else the setting of the file.
std::optional<std::string> settingValue(const char* environmentName, const std::string& path,
                                        const std::string& name);

}  // namespace engine
