#pragma once
// Replacing the running scene from the front end. The battle is made here, so
// the screens and dialogs that open one never include it.

namespace engine {
class Scene;
}

// Replaces the running scene at once; false, leaving it, for a scene that
// could not be made (null).
bool replaceRunningScene(engine::Scene* scene);
// The same through a fade of the given seconds.
bool fadeToScene(engine::Scene* scene, float seconds);
// The same with the new scene uncovered from the middle of the screen outwards.
bool progressToScene(engine::Scene* scene, float seconds);

// A battle of the profile's selected stage (the boss level in the boss mode).
engine::Scene* createBattleScene();
