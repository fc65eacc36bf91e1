// A finger on the screen as Input reports it for one frame.
#pragma once

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{};       // screen pixels from the lower-left corner
    Vector2 rawPosition{};    // where it went down
    Vector2 deltaPosition{};  // since the last frame
    float deltaTime = 0;      // seconds since the last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
};

// The device's motion sensor: its attitude and rates, when it has one and it is enabled.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude{};
    Vector3 rotationRate{};
    Vector3 gravity{0, -1, 0};
    Vector3 userAcceleration{};
    float updateInterval = 1.0f / 60.0f;
};

}  // namespace platform
