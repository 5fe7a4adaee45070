#pragma once
// The game's music, one composition a function.

#include "Score.h"

namespace soundgen {

Track titleTrack();   // the title screen: calm and broad, D major
Track storyTrack();   // the opening story: a gentle waltz, A minor
Track lobbyTrack();   // the menus after the title: light and easy, F major
Track battleTrack();  // a level under way: driving, E minor
Track bossTrack();    // a boss on the field: tense and heavy, C sharp minor

}  // namespace soundgen
