// Clocks of the frame loop: seconds since the engine started, never going back. The executable runs on
// the real clock; tests run on a manual one that only moves when told.
#pragma once

#include <chrono>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class RealClock : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock : public Clock {
  public:
    double Now() const override { return now_; }
    // Moves forward by `seconds` (negative amounts are ignored).
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

  private:
    double now_ = 0.0;
};

}  // namespace platform
