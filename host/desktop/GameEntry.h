#pragma once
// The game's application for the host: the command line's choices handed to
// the game library.

#include <memory>

#include "engine/director/Application.h"
#include "game/app/GameApplication.h"
#include "host/desktop/Options.h"

namespace host {

inline std::unique_ptr<engine::Application> gameApplication(const Options& options) {
  return createGameApplication(GameLaunch{options.stage, options.tool, options.skill, options.oldSkill, options.items});
}

}  // namespace host
