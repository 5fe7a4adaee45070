#pragma once
// The battle items a launch chooses: the profile holds n of each item the
// battle uses (1, 3, 4 and 5), within each stack's maximum; -1 keeps the
// profile's own.

void applyItemChoice(int n);
