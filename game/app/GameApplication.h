#pragma once
// The game's application delegate, which the host's entry runs (the caller
// owns it).

#include <memory>

namespace engine {
class Application;
}

std::unique_ptr<engine::Application> createGameApplication();
