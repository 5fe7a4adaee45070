#pragma once
// Random numbers for effects and spawners, drawn from the engine's 48-bit generator.

// Uniform in [smaller bound, larger bound]; the bound itself when both are equal.
float RandomFloat(float min, float max);
// Uniform in [-1, 1], from 15 bits of one draw.
float RandomFloat();
// Uniform in [0, 1): the generator's next value over 2^31 (the battle's rolls).
float RandomUniform();
