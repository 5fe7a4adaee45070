#pragma once
// The host's run: content and profile folders, the window (or none), the
// renderer and audio backends, the game's delegate, the paced frame loop and
// the final screenshot.

#include <memory>
#include <string>

#include "host/desktop/Options.h"

namespace engine {
class Application;
}

namespace host {

// Makes the game's application delegate for what the command line chose,
// which the host owns; the game supplies one (host/desktop/GameEntry.h).
using ApplicationFactory = std::unique_ptr<engine::Application> (*)(const Options& options);

// The process exit status. With no factory the host shows the engine check scene.
int runHost(const Options& options, ApplicationFactory makeApplication);

// A program's whole entry: the command line read, --help answered, then the run.
int hostMain(int argc, char** argv, ApplicationFactory makeApplication);

}  // namespace host
