// The game: the desktop host running the game library's application.

#include "host/desktop/GameEntry.h"
#include "host/desktop/Host.h"

int main(int argc, char** argv) { return host::hostMain(argc, argv, host::gameApplication); }
