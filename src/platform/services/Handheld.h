// Handheld: the phone's vibration motor. The headless device counts the pulses it was asked for.
#pragma once

namespace platform {

class Handheld {
  public:
    // One short vibration pulse.
    static void Vibrate();
    // Pulses asked for in this engine.
    static int vibrationCount();
};

}  // namespace platform
