#pragma once
// Things a user or another program can leave where the game expects one of its
// files: each kind is put in place of a path, replacing what was there.

#include <string>

namespace testing_support {

enum class Hostile { Fifo, Folder, LinkToDevZero, LinkElsewhere };

const char* describe(Hostile kind);

// Puts the thing at `path`; a link elsewhere points at `target`. Fails the test when it cannot.
void placeHostile(const std::string& path, Hostile kind, const std::string& target = "");

}  // namespace testing_support
