#pragma once
// How the host finds the game: the game library defines this function and
// returns its application delegate (the host owns and deletes it). Declared
// weak so that the host still links, and shows the engine check scene, while
// the game provides no delegate.

namespace engine {
class Application;
}

engine::Application* dragonCreateApplication() __attribute__((weak));
