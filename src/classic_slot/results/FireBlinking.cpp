/*
 * Start looks up the object's Image once, and Update gives it a fresh noise-driven alpha each
 * frame, or does nothing without an image.
 */
#include "classic_slot/results/FireBlinking.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Noise.h"
#include "platform/ui/Image.h"

void FireBlinking::Start() { _image = GetComponent<platform::Image>(); }

float FireBlinking::Alpha(float noise) const {
    // Gradient noise can stray slightly outside 0 .. 1, hence the clamp.
    return minIntensity + std::clamp(noise, 0.0f, 1.0f) * (maxIntensity - minIntensity);
}

void FireBlinking::Update() {
    if (!_image) return;
    const float n = platform::PerlinNoise(platform::Random::Range(0.0f, 150.0f), static_cast<float>(platform::Time::time()));
    _image->setColor(platform::Color{1, 1, 1, Alpha(n)});
}
