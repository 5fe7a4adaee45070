#pragma once
// The desktop's base folders (XDG): where the user's data and settings live
// and which system folders hold installed data. Relative values in the
// environment are ignored, as the desktop's rules ask.

#include <string>
#include <vector>

namespace engine {

// $XDG_DATA_HOME, else ~/.local/share (/tmp/.local/share without a home).
std::string xdgDataHome();
// $XDG_CONFIG_HOME, else ~/.config.
std::string xdgConfigHome();
// The data home first, then each folder of $XDG_DATA_DIRS (default
// /usr/local/share and /usr/share), in order, without trailing slashes.
std::vector<std::string> xdgDataFolders();

}  // namespace engine
