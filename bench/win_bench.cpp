// The frames of a winning spin's presentation on a 5 × 3 slot machine: the win player showing 20 pay
// lines over all 15 cells in 3 cycles, each cell's win effect an animation effect whose state machine
// begins and ends it (half a second per cycle), against the bare frame of the same scene with no showing.
// Each iteration is one frame at 60 frames a second; a showing that has ended starts again, so the
// presentation's frames include its start. It prints the medians and the median ratio of the two.
//
//   build/release/bench/win_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/win/WinPlayer.h"

namespace {

using namespace platform;
using glix::bench::SummaryReporter;

constexpr int kWinBenchRepetitions = 9;
constexpr int kWinBenchLines = 20;
constexpr int kWinBenchCycles = 3;

// A win frame: plays for half a second, then rests; the state's exit ends the effect.
const char* kWinBenchEffect = R"({
  "name": "WinFrame",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "WinCount", "type": "Int"},
                 {"name": "Exit", "type": "Trigger"}],
  "layers": [{"defaultState": "Win", "states": [
    {"name": "Win", "length": 0.5, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1},
                     {"to": "Rest", "conditions": [{"parameter": "Exit"}]}]},
    {"name": "Rest", "length": 0.1, "loop": true}
  ]}]
})";

// Hands the effect back to its pool when it ends, as the effects' own animations do.
struct WinBenchReturn : Component {
    WinBenchReturn() {
        RegisterMessage("End", [this] {
            if (auto* e = GetComponent<Effect>()) e->Despawn();
        });
    }
};

struct WinBenchScene {
    glix::bench::BenchEngine bench;
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> record;
    SlotModule::WinPlayer* player = nullptr;
    bool stopped = true;
    int64_t showings = 0;  // showings that ended
    int64_t effects = 0;   // effects that began

    WinBenchScene() {
        RegisterEffectStateBehaviours();
        controller = AnimatorController::FromJsonText(kWinBenchEffect);

        std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
        for (int bit = 0; bit < 10; ++bit) {
            SlotModule::SlotModule_SymbolIdentity id;
            id._Rank = static_cast<SlotModule::SlotModule_SymbolRank>(1 << bit);
            id._WinEffectName = "Win" + std::to_string(bit);
            ids.push_back(id);
        }
        auto parameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9001", 3, 5, ids);
        bench.LoadScene("WinBench", [this, parameter](Scene& scene) {
            SceneObject* machineObject = scene.CreateObject("Machine");
            auto* machine = machineObject->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = parameter;
            for (int r = 0; r < 5; ++r) {
                SceneObject* reel = machineObject->CreateChild("Reel" + std::to_string(r));
                reel->AddComponent<SlotModule_Reel>()->_OrderIndex = r;
                for (int v = 0; v < 5; ++v) {
                    SceneObject* view = reel->CreateChild("Symbol" + std::to_string(v));
                    auto* symbol = view->AddComponent<SlotModule_Symbol>();
                    symbol->_Attachement = view->CreateChild("Attachement")->AddComponent<SlotModule_Symbol>();
                }
            }
            SceneObject* poolObject = scene.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            for (int bit = 0; bit < 10; ++bit) {
                scenes::AddPoolTemplate(poolObject->transform(), "Win" + std::to_string(bit),
                                        [this](SceneObject& root) {
                                            root.AddComponent<Animator>()->setRuntimeAnimatorController(controller);
                                            root.AddComponent<AnimationEffect>();
                                            root.AddComponent<WinBenchReturn>();
                                        });
            }
            player = scene.CreateObject("WinPlayer")->AddComponent<SlotModule::WinPlayer>();
            player->_EffectRoot = scene.CreateObject("EffectRoot")->transform();
            player->_PlayEffectTimes = kWinBenchCycles;
        });
        Frame();
        // every cell shows a base symbol; the 20 lines cover every cell
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> window;
        for (int i = 0; i < 15; ++i)
            window.push_back({static_cast<SlotModule::SlotModule_SymbolRank>(1 << (i % 5)), {}});
        SlotsMachine::Instance()->SlotModule_Initialize(window);
        record = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        record->Bet = 100;
        record->CurrentScore = 5000;
        for (int l = 0; l < kWinBenchLines; ++l) {
            SlotModule::SlotModule_LinePayResult line;
            for (int r = 0; r < 5; ++r) {
                // the first three lines are the rows, so every cell wins
                const int row = l < 3 ? l : (l + r * (l % 3 + 1)) % 3;
                const int pos = r * 3 + row;
                line.Position.push_back(pos);
                line.LineSymbolRanks.push_back(window[pos].Rank);
            }
            line.Rank = line.LineSymbolRanks.front();
            line.LineCountType = 5;
            line.Prize = 50;
            record->LinePayResults.push_back(line);
        }
        player->_OnStop.AddListener([this](auto) {
            stopped = true;
            ++showings;
        });
        player->_OnPlayEffectIndex.AddListener([this](int32_t) { ++effects; });
    }
    void Frame() { bench.Frame(); }
    void WinFrame() {
        if (stopped) {
            stopped = false;
            player->Play(record);
        }
        Frame();
    }
};

void BM_BareFrame(benchmark::State& state) {
    WinBenchScene scene;
    for (auto _ : state) scene.Frame();
}

void BM_WinPresentationFrame(benchmark::State& state) {
    WinBenchScene scene;
    for (auto _ : state) scene.WinFrame();
    // a showing is 3 cycles of 15 effects: these tell that the frames really showed them
    state.counters["showings"] = static_cast<double>(scene.showings);
    state.counters["effects"] = static_cast<double>(scene.effects);
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kWinBenchRepetitions);
BENCHMARK(BM_WinPresentationFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kWinBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const std::string winText = "frame of a winning spin's presentation (" + std::to_string(kWinBenchLines) +
                                " lines, 15 cells, " + std::to_string(kWinBenchCycles) + " cycles)";
    glix::bench::PrintComparison(kWinBenchRepetitions, reporter.Times("BM_WinPresentationFrame"), winText,
                                 reporter.Times("BM_BareFrame"), "bare frame", "the bare frame");
    return 0;
}
