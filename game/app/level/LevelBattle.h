#pragma once
// A battle of the level that the host's command line names, played again from
// its start whenever it is won or lost: for playing one level on its own.

namespace engine {
class Scene;
}

// Null when the battle cannot be made.
engine::Scene* levelBattleScene();
