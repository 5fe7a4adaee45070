#pragma once
// The host's run: content and profile folders, the window (or none), the
// renderer and audio backends, the game's delegate, the paced frame loop and
// the final screenshot.

#include "host/desktop/Options.h"

namespace host {

// The process exit status.
int runHost(const Options& options);

}  // namespace host
