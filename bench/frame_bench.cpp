// The frame loop's cost: one frame of a scene with 10,000 active components that each have an update and
// 10,000 routines waiting on WaitForSeconds, against the floor of a plain loop of 10,000 virtual calls
// over the same components. Prints both per-frame times and their ratio (the engine's frame should cost
// no more than 3 times the floor; waiting routines should add nearly nothing).
//
//   build/release/bench/frame_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

namespace {

using namespace platform;

constexpr int kComponents = 10'000;
constexpr int kRoutines = 10'000;

// Two kinds of updating component, so that the floor's call site stays a real virtual call.
struct Spinner : Component {
    void Update() override = 0;
    uint64_t ticks = 0;
};
struct SpinnerA : Spinner {
    void Update() override { ticks += 1; }
};
struct SpinnerB : Spinner {
    void Update() override { ticks += 2; }
};

Routine Sleeper(float seconds) {
    co_await WaitForSeconds{seconds};
}

// An engine on a manual clock with the benchmark's scene loaded and one frame stepped.
struct Bench {
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<Spinner*> spinners;

    explicit Bench(int routines) {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        Engine::Options options;
        options.clock = std::move(c);
        options.randomSeed = 1;
        engine = std::make_unique<Engine>(std::move(options));
        SceneRegistry::Register("Bench", [this](Scene& scene) {
            SceneObject* root = scene.CreateObject("Root");
            for (int i = 0; i < kComponents; ++i) {
                SceneObject* o = root->CreateChild("Spinner");
                spinners.push_back(i % 2 ? static_cast<Spinner*>(o->AddComponent<SpinnerA>())
                                         : static_cast<Spinner*>(o->AddComponent<SpinnerB>()));
            }
        });
        SceneManager::LoadSceneImmediate("Bench");
        // Waits spread over the future, none due while the benchmark runs.
        for (int i = 0; i < routines; ++i) spinners[i % kComponents]->StartCoroutine(Sleeper(1e6f + i));
        Frame();
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine->StepFrame();
    }
};

void BM_Floor_VirtualCalls(benchmark::State& state) {
    Bench b(0);
    std::vector<Spinner*> calls = b.spinners;
    for (auto _ : state) {
        for (Spinner* s : calls) s->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void BM_EngineFrame(benchmark::State& state) {
    Bench b(kRoutines);
    for (auto _ : state) b.Frame();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void BM_EngineFrame_NoRoutines(benchmark::State& state) {
    Bench b(0);
    for (auto _ : state) b.Frame();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

BENCHMARK(BM_Floor_VirtualCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame_NoRoutines)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual and keeps each one's time per iteration (one frame) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            double t = r.GetAdjustedRealTime();  // in the run's unit, microseconds here
            microseconds[r.benchmark_name()] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& t = reporter.microseconds;
    auto floor = t.find("BM_Floor_VirtualCalls");
    auto frame = t.find("BM_EngineFrame");
    auto bare = t.find("BM_EngineFrame_NoRoutines");
    if (floor == t.end() || frame == t.end() || floor->second <= 0) return 0;
    std::printf("\nper frame: engine %.1f us (%d components, %d waiting routines), floor %.1f us (%d virtual calls)\n",
                frame->second, kComponents, kRoutines, floor->second, kComponents);
    if (bare != t.end())
        std::printf("engine without routines: %.1f us; the waiting routines add %.1f us\n", bare->second,
                    frame->second - bare->second);
    double ratio = frame->second / floor->second;
    std::printf("engine frame / floor = %.2f (at most 3 wanted): %s\n", ratio, ratio <= 3.0 ? "ok" : "TOO SLOW");
    return 0;
}
