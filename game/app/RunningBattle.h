#pragma once
// What the battle's dialogs change in the battle on the stage, without
// including it. Each does nothing when no battle is on the stage.

// The dragon's key and stick steering stops on both axes until the next
// direction input (a key held while a dialog was open is never released to it).
void stopBattleSteering();
// Tells the battle which revive choice the player made, just before its callback.
void setBattleReviveCode(int code);
