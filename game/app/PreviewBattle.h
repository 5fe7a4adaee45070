#pragma once
// The demonstration battle a screen shows as a live preview: the dragon of a
// table record flying and firing on its own, with nothing else of a battle.
// It is made here so that the screens never include the battle.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class CTHero;

// Makes the demonstration battle of the record and adds it to parent at z,
// named and placed as given, with the dragon deaf to touches and keys. Null,
// and nothing added, when there is no record or no battle can be made.
engine::Node* addPreviewBattle(const CTHero* record, engine::Node* parent, int z, const std::string& name,
                               const engine::Vec2& position);

// The running battle's dragon fires its power-up bullets for the seconds;
// false when no battle runs or it has no dragon.
bool previewPowerUp(float seconds);
