#include "tests/game/battle/skills/SkillFixture.h"

std::vector<Spawned*> Spawned::s_made;
