#pragma once
// Registers with the battle's factory the object kinds of a level: the
// table-driven straight bullets and launchers and the enemy. Called once
// before the first battle; registering again changes nothing.

void registerLevelKinds();
