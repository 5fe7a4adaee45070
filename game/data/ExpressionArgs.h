#pragma once
// Numbers from the arguments of an expression call; a missing argument reads
// as empty text, that is as 0.

#include <cstdlib>

#include "game/data/Expressions.h"

inline int argInt(const ExpArgs& args, size_t i) { return i < args.size() ? std::atoi(args[i].c_str()) : 0; }

inline float argFloat(const ExpArgs& args, size_t i) {
  return i < args.size() ? float(std::strtod(args[i].c_str(), nullptr)) : 0.f;
}
