#pragma once
// Every table of the game (but the configuration, which the launch reads
// first), each loaded from its file in the launch's order. The results are
// not looked at: a table that fails to load has logged why and stays empty.

void loadGameTables();
