#pragma once
// Mono 16-bit sound made from a name: the same name always gives the same sound.

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;

// Music names ("background", "boss") give a few seconds of a looping phrase,
// every other name a short swept tone.
std::vector<int16_t> synthesise(const std::string& name);

// A stable 32-bit number for a name (FNV-1a).
uint32_t nameHash(const std::string& name);
