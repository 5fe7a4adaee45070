#pragma once
// What the host shows when no game delegate is linked: coloured sprites, a
// label, a clipped sprite and a particle system on a dark background, the squares
// drawn in memory, the sparks from the content's "particle/spark.png", so a screenshot shows the engine drawing.

namespace engine {
class Scene;
}

namespace host {

// Placement (design units, 800 x 480): red square centred at (150, 360), green
// at (400, 360), blue at (650, 360), each 100 x 100; a yellow square of 200 x 200
// clipped to a circle of radius 60 at (150, 130); a white label at (400, 130);
// white particles rising at (650, 100).
engine::Scene* createEngineCheckScene();

}  // namespace host
