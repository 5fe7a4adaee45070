#pragma once
// The tutorial router: opens the screen of the player's next guided step.

// True when it replaced the running scene. For now it opens nothing.
bool newbieUI(bool fromBattle);
