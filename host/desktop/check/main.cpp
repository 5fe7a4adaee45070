// The host alone: no game, so it shows the engine check scene.

#include "host/desktop/Host.h"

int main(int argc, char** argv) { return host::hostMain(argc, argv, nullptr); }
