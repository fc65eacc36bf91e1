// Gradient noise in two dimensions: a smooth pseudo-random field that flickering lights and wobbles
// sample. Values lie in about 0..1 (0.5 on the whole-number grid, rarely a little outside), and the
// same point always gives the same value.
#pragma once

namespace platform {

float PerlinNoise(float x, float y);

}  // namespace platform
