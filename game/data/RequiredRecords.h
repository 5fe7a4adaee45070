#pragma once
// The records the game cannot start a profile without: dragon 1 with a level
// row for level 1, skill 1 and the items 1, 3 and 4.

// Logs one line for every required record the loaded tables lack; returns
// how many are missing (0 when the content is complete).
int logMissingRequiredRecords();
