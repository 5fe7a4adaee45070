#pragma once
// Status bits of a battle object.

enum emFSStatus {
  FS_NORMAL = 1,       // always set
  FS_INVINCIBLE = 2,   // ignores hits
  FS_SHIELD = 4,       // refuses damage
  FS_NIHILITY = 8,     // intangible: left out of collisions
  FS_DEAD = 16,        // dying or dead
  FS_FREEZE = 32,      // frozen by ice
  FS_ENUP = 64,        // dragon: energy just absorbed, no more until the timer ends
  FS_AOEINV = 128,     // enemy: just hit by an area special
  FS_THUNDER = 256,    // stunned by thunder
};
