// The hold-and-spin bonus's reels turning: a frame in which the 15 cell reels of ZORadav's bonus machine
// each turn once and the value component on each of their symbols takes the strip value of its turn
// (one element in, the last one out), against a packed loop of the same list shifts on plain arrays.
// It prints the medians and the median ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "titles/hold_spin/ZORadav.h"

namespace {

using namespace platform;
using namespace SlotModule;

constexpr int kHoldSpinBenchReels = 15;
constexpr int kHoldSpinBenchViews = 3;
constexpr int kHoldSpinBenchStrip = 24;
constexpr int kHoldSpinBenchRepetitions = 5;

struct HoldSpinBenchMachine {
    glix::bench::BenchEngine bench;
    std::vector<SlotModule_Reel*> reels;
    int turn = 0;

    HoldSpinBenchMachine() {
        bench.LoadScene("HoldSpinBench", [this](Scene& scene) {
            auto* stage = scene.CreateObject("Stage")->AddComponent<ZORadav_BetLevelData>();
            stage->_ReelExtraParameter = std::make_shared<ZORadav_ReelExtraParameter>();
            auto* machine = scene.CreateObject("Bonus")->AddComponent<ZORadav_BonusGameSlotsMachine>();
            // the machine turns on the local engine's back end, as the bonus does on that back end
            machine->_DllBackend = machine->sceneObject()->AddComponent<DllSlotMachineBackend>();
            for (int r = 0; r < kHoldSpinBenchReels; ++r) {
                SceneObject* reelObject = machine->sceneObject()->CreateChild("Reel" + std::to_string(r));
                auto* reel = reelObject->AddComponent<SlotModule_Reel>();
                reel->_OrderIndex = r;
                for (int v = 0; v < kHoldSpinBenchViews; ++v) {
                    SceneObject* view = reelObject->CreateChild("Symbol" + std::to_string(v));
                    auto* setting = view->AddComponent<ZORadav_SymbolRankOtherSetting>();
                    setting->SymbolIndex = v;
                    setting->ReelIndex = r;
                    setting->_ReelSymbolCount = kHoldSpinBenchViews;
                    setting->MagnificationList->assign(kHoldSpinBenchViews, 0);
                    reel->_OnTurnSymbol.AddPersistentListener(setting, &ZORadav_SymbolRankOtherSetting::SetReelMode);
                }
                machine->SlotModule_Reels.emplace_back(reel);
                reels.push_back(reel);
            }
        });
    }
    void Frame() {
        ++turn;
        for (auto* reel : reels) reel->_OnTurnSymbol.Invoke(0, 0, turn % kHoldSpinBenchStrip, kHoldSpinBenchStrip);
        bench.Frame();
    }
};

void BM_HoldSpinReelsTurnFrame(benchmark::State& state) {
    HoldSpinBenchMachine machine;
    for (auto _ : state) machine.Frame();
}

void BM_PackedListShifts(benchmark::State& state) {
    std::array<std::array<int32_t, kHoldSpinBenchViews>, kHoldSpinBenchReels * kHoldSpinBenchViews> lists{};
    std::array<int32_t, kHoldSpinBenchStrip> strip{};
    for (int i = 0; i < kHoldSpinBenchStrip; ++i) strip[static_cast<size_t>(i)] = i % 4;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        for (auto& list : lists) {
            std::move_backward(list.begin(), list.end() - 1, list.end());
            list[0] = strip[static_cast<size_t>(turn % kHoldSpinBenchStrip)];
        }
        benchmark::DoNotOptimize(lists);
    }
}

BENCHMARK(BM_HoldSpinReelsTurnFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kHoldSpinBenchRepetitions);
BENCHMARK(BM_PackedListShifts)->Unit(benchmark::kMicrosecond)->Repetitions(kHoldSpinBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    glix::bench::SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    glix::bench::PrintComparison(kHoldSpinBenchRepetitions, reporter.Times("BM_HoldSpinReelsTurnFrame"),
                                 "frame of 15 bonus reels turning with a value on each symbol",
                                 reporter.Times("BM_PackedListShifts"), "packed loop of the same list shifts",
                                 "the packed loop");
    return 0;
}
