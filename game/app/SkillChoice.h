#pragma once
// The skill a launch chooses: profile skill N equipped, added to the profile
// when it lacks one (0 equips no profile skill, so the default wheel skill
// casts; -1 keeps the profile's own), and an older skill class 1 to 6 built
// in place of the one the equipped id picks (0: none).

void applySkillChoice(int skill, int olderClass);
