#pragma once
// The game's sound effects, each exactly `frames` samples long and shaped for
// what it marks; levelling is left to the catalogue.

#include <cstddef>
#include <vector>

namespace soundgen {

std::vector<float> beepEffect(size_t frames);       // a buy button or a stage chosen: a clear beep
std::vector<float> buttonEffect(size_t frames);     // a button pressed: a round pop
std::vector<float> touchEffect(size_t frames);      // a key moving the focus: a soft wooden tick
std::vector<float> equipEffect(size_t frames);      // something unlocked: a clank and a rising ring
std::vector<float> logoEffect(size_t frames);       // the logo stamped down: a deep thump
std::vector<float> startEffect(size_t frames);      // the game started: a bright rising arpeggio
std::vector<float> coinEffect(size_t frames);       // gold picked up: a two-note coin
std::vector<float> explosionEffect(size_t frames);  // an enemy destroyed: a burst that rumbles away
std::vector<float> pickupEffect(size_t frames);     // an item picked up: a sparkling climb
std::vector<float> whooshEffect(size_t frames);     // something sweeping past: a rushing of air

}  // namespace soundgen
