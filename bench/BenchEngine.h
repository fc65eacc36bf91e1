// The engine every benchmark runs its scene in: a clock the benchmark moves by hand, a fixed random seed,
// the scene made by a builder and loaded at once, and a frame of 1/60 s.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

namespace glix::bench {

class BenchEngine {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit BenchEngine(uint64_t randomSeed = 1) {
        auto clock = std::make_unique<platform::ManualClock>();
        clock_ = clock.get();
        platform::Engine::Options options;
        options.clock = std::move(clock);
        options.randomSeed = randomSeed;
        engine_ = std::make_unique<platform::Engine>(std::move(options));
    }

    // Registers the scene `name` made by `build` and loads it at once, in place of the loaded one.
    void LoadScene(const std::string& name, platform::SceneBuilder build) {
        platform::SceneRegistry::Register(name, std::move(build));
        platform::SceneManager::LoadSceneImmediate(name);
    }
    // Moves the clock by `seconds` and runs one frame.
    void Frame(double seconds = kFrameSeconds) {
        clock_->Advance(seconds);
        engine_->StepFrame();
    }
    // A frame without moving the clock.
    void Step() { engine_->StepFrame(); }

    platform::ManualClock& clock() { return *clock_; }
    platform::Engine& engine() { return *engine_; }

  private:
    platform::ManualClock* clock_ = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace glix::bench
