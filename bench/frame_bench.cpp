// The frame loop's cost against floors that do the same calls without an engine:
//   - components: one frame of a scene whose components each have an update, against a packed loop of
//     the same number of virtual calls on the same components, the two taking turns in each iteration
//     (goal: at most 1.5 times the floor at 10,000), at 1,000, 10,000 and 100,000 components, with the
//     growth of the cost per component;
//   - waiting routines: the same frame with 10,000 routines waiting on WaitForSeconds (should add nearly
//     nothing);
//   - resuming routines: a frame of 10,000 routines that wait for the next frame, against a loop of
//     10,000 bare coroutine resumes (goal: at most 3 times).
// Each benchmark runs several repetitions; the summary gives medians and the median of the repetitions'
// ratios (repetition i of one side against repetition i of the other), with the machine's load (as
// `uptime` prints it) beside the goals' figures.
//
//   build/release/bench/frame_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace {

using namespace platform;
using glix::bench::Median;
using glix::bench::MedianRatio;
using glix::bench::SummaryReporter;

constexpr int kRepetitions = 9;
constexpr int kRoutines = 10'000;
constexpr int kRatioComponents = 10'000;
constexpr double kComponentsGoal = 1.5;  // engine frame / packed loop at 10,000 components
constexpr double kGoal = 3.0;            // routine frame / bare resumes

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
// A component without an update, owner of the resuming routines.
struct RoutineHost : Component {};

Routine Sleeper(float seconds) {
    co_await WaitForSeconds{seconds};
}

Routine EveryFrame(uint64_t* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

// An engine on a manual clock with the benchmark's scene loaded and one frame stepped.
struct Bench {
    glix::bench::BenchEngine bench;
    std::vector<Spinner*> spinners;
    RoutineHost* host = nullptr;
    uint64_t resumes = 0;

    Bench(int components, int sleepers, int resumers) {
        bench.LoadScene("Bench", [this, components](Scene& scene) {
            SceneObject* root = scene.CreateObject("Root");
            host = root->AddComponent<RoutineHost>();
            for (int i = 0; i < components; ++i) {
                SceneObject* o = root->CreateChild("Spinner");
                spinners.push_back(i % 2 ? static_cast<Spinner*>(o->AddComponent<SpinnerA>())
                                         : static_cast<Spinner*>(o->AddComponent<SpinnerB>()));
            }
        });
        // Waits spread over the future, none due while the benchmark runs.
        for (int i = 0; i < sleepers; ++i) host->StartCoroutine(Sleeper(1e6f + static_cast<float>(i)));
        for (int i = 0; i < resumers; ++i) host->StartCoroutine(EveryFrame(&resumes));
        Frame();
    }
    void Frame() { bench.Frame(); }
};

// The frame and its floor taking turns on the same components: each iteration runs the packed loop of
// their virtual calls and one engine frame, in turns (the floor first in even iterations, the frame first
// in odd ones), so that both sides see the same load of the machine and the same memory. The iteration's
// time is the frame's; the "floor" counter is the floor's time per iteration (in microseconds), "ratio"
// the frame's over the floor's across the repetition.
void BM_EngineFrameAgainstFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Bench b(static_cast<int>(state.range(0)), 0, 0);
    const std::vector<Spinner*> calls = b.spinners;
    Clock::duration frameTotal{}, floorTotal{};
    bool floorFirst = true;
    auto floor = [&] {
        auto start = Clock::now();
        for (Spinner* s : calls) s->Update();
        benchmark::ClobberMemory();
        return Clock::now() - start;
    };
    auto frame = [&] {
        auto start = Clock::now();
        b.Frame();
        benchmark::ClobberMemory();
        return Clock::now() - start;
    };
    for (auto _ : state) {
        Clock::duration floorTime{}, frameTime{};
        if (floorFirst) {
            floorTime = floor();
            frameTime = frame();
        } else {
            frameTime = frame();
            floorTime = floor();
        }
        floorFirst = !floorFirst;
        frameTotal += frameTime;
        floorTotal += floorTime;
        state.SetIterationTime(std::chrono::duration<double>(frameTime).count());
    }
    const double floorSeconds = std::chrono::duration<double>(floorTotal).count();
    state.counters["floor"] = floorSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = floorSeconds > 0 ? std::chrono::duration<double>(frameTotal).count() / floorSeconds : 0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The frame alone, the base of the waiting routines' figure.
void BM_EngineFrame(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), 0, 0);
    for (auto _ : state) b.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineFrame_WaitingRoutines(benchmark::State& state) {
    Bench b(kRatioComponents, kRoutines, 0);
    for (auto _ : state) b.Frame();
}

// The floor of resuming routines: coroutines that do the same work and suspend unconditionally, resumed
// from a packed list of their handles.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

BareTask BareEveryFrame(uint64_t* counter) {
    for (;;) {
        ++*counter;
        co_await std::suspend_always{};
    }
}

void BM_Floor_CoroutineResumes(benchmark::State& state) {
    uint64_t resumes = 0;
    std::vector<std::coroutine_handle<BareTask::promise_type>> handles;
    for (int i = 0; i < kRoutines; ++i) handles.push_back(BareEveryFrame(&resumes).handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    benchmark::DoNotOptimize(resumes);
}

void BM_EngineFrame_ResumingRoutines(benchmark::State& state) {
    Bench b(0, 0, kRoutines);
    for (auto _ : state) b.Frame();
    benchmark::DoNotOptimize(b.resumes);
}

// An engine frame with nothing in it, to tell the routines' part of a frame from the frame's own.
void BM_EngineFrame_Empty(benchmark::State& state) {
    Bench b(0, 0, 0);
    for (auto _ : state) b.Frame();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(10'000)->Arg(100'000);
}

BENCHMARK(BM_EngineFrameAgainstFloor)
    ->Apply(Sizes)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_EngineFrame)->Arg(kRatioComponents)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_EngineFrame_WaitingRoutines)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_Floor_CoroutineResumes)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_EngineFrame_ResumingRoutines)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_EngineFrame_Empty)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    const std::string loadAtStart = glix::bench::MachineLoad();
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;

    auto get = [&](const std::string& name) -> const std::vector<double>& { return reporter.Times(name); };
    bool ok = true;
    std::printf("\nmedians of %d repetitions\n", kRepetitions);

    std::printf("components (one update each), the frame and the packed loop taking turns:\n");
    std::printf("  %9s %14s %14s %8s %12s %12s\n", "count", "frame us", "floor us", "ratio", "frame ns/c",
                "floor ns/c");
    double frameNs1k = 0, frameNs100k = 0, floorNs1k = 0, floorNs100k = 0;
    for (int n : {1'000, 10'000, 100'000}) {
        std::string name = "BM_EngineFrameAgainstFloor/" + std::to_string(n);
        const auto& frame = get(name);
        const auto& floor = reporter.Counter(name, "floor");
        const auto& ratios = reporter.Counter(name, "ratio");
        if (frame.empty() || floor.empty() || ratios.empty()) continue;
        double ratio = Median(ratios);
        double frameNs = Median(frame) * 1000.0 / n, floorNs = Median(floor) * 1000.0 / n;
        std::printf("  %9d %14.1f %14.1f %8.2f %12.2f %12.2f\n", n, Median(frame), Median(floor), ratio, frameNs,
                    floorNs);
        if (n == 1'000) frameNs1k = frameNs, floorNs1k = floorNs;
        if (n == 100'000) frameNs100k = frameNs, floorNs100k = floorNs;
        if (n == kRatioComponents) {
            std::printf("  engine frame / floor at %d = %.2f (at most %.1f wanted): %s   [load %s, at the start %s]\n",
                        n, ratio, kComponentsGoal, ratio <= kComponentsGoal ? "ok" : "TOO SLOW",
                        glix::bench::MachineLoad().c_str(), loadAtStart.c_str());
            ok = ok && ratio <= kComponentsGoal;
        }
    }
    if (frameNs1k > 0 && floorNs1k > 0 && frameNs100k > 0)
        std::printf("  growth of the cost per component from 1,000 to 100,000: frame %.2fx, floor %.2fx\n",
                    frameNs100k / frameNs1k, floorNs100k / floorNs1k);

    const auto& waiting = get("BM_EngineFrame_WaitingRoutines");
    const auto& bare = get("BM_EngineFrame" + std::string("/") + std::to_string(kRatioComponents));
    if (!waiting.empty() && !bare.empty())
        std::printf("waiting routines: %d on WaitForSeconds add %.1f us to the frame of %d components\n", kRoutines,
                    Median(waiting) - Median(bare), kRatioComponents);

    const auto& resuming = get("BM_EngineFrame_ResumingRoutines");
    const auto& resumes = get("BM_Floor_CoroutineResumes");
    const auto& empty = get("BM_EngineFrame_Empty");
    if (!resuming.empty() && !resumes.empty()) {
        double ratio = MedianRatio(resuming, resumes);
        std::printf(
            "resuming routines: %d on NextFrame %.1f us a frame (an empty frame %.2f us), %d bare "
            "coroutine resumes %.1f us\n",
            kRoutines, Median(resuming), Median(empty), kRoutines, Median(resumes));
        std::printf("  routine frame / floor = %.2f (at most %.0f wanted): %s   [load %s]\n", ratio, kGoal,
                    ratio <= kGoal ? "ok" : "TOO SLOW", glix::bench::MachineLoad().c_str());
        ok = ok && ratio <= kGoal;
    }
    return ok ? 0 : 1;
}
