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

// Makes the game's application delegate for the level of the command line,
// which the host owns; the game library supplies one (game/app/GameApplication.h).
using ApplicationFactory = std::unique_ptr<engine::Application> (*)(const std::string& stage, const std::string& tool);

// The process exit status. With no factory the host shows the engine check scene.
int runHost(const Options& options, ApplicationFactory makeApplication);

// A program's whole entry: the command line read, --help answered, then the run.
int hostMain(int argc, char** argv, ApplicationFactory makeApplication);

}  // namespace host
