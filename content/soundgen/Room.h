#pragma once
// A small room reverb for a loop.

#include <vector>

namespace soundgen {

// The room's answer to a loop, itself a loop: the input runs through the room
// twice and the second pass is kept, so the echo of the end rings into the start.
std::vector<float> loopedRoom(const std::vector<float>& send);

}  // namespace soundgen
