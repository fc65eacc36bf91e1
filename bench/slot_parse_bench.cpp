// Parsing one spin's reel object into the engine result records (decode plus RandEngineProxy's checked
// parse with its reel-major conversion), against decoding the same text with the JSON library alone.
// The parse should take a small multiple of the decode (the report prints the ratio).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "platform/core/SceneObject.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

// A 5 × 3 spin with three steps, each with line prizes and a feature.
const std::string& SpinReelText() {
    // Built on the first call and kept until exit. Both benchmarks fetch the text before their
    // timed loop, so building it is never part of a measured time.
    static const std::string text = [] {
        Json entries = Json::array();
        // Each entry's window has 15 cells with values from 1 to 11, shifted by the entry's index:
        // entry 0 starts 1, 8, 4 and entry 1 starts 2, 9, 5.
        for (int e = 0; e < 3; ++e) {
            Json window = Json::array(), scheme = Json::array();
            for (int c = 0; c < 15; ++c) {
                window.push_back((c * 7 + e) % 11 + 1);
                scheme.push_back(c % 3 == 0 ? 65 : 64);
            }
            Json lines = Json::array();
            for (int l = 0; l < 5; ++l)
                lines.push_back(
                    {{"number", l}, {"win", 40 + l}, {"symbol", 6}, {"pos", {0, 1, 2, 255, 255}}, {"rank", {6, 6, 6}}});
            entries.push_back(
                {{"bet_lines", 25},
                 {"bet_per_line", 4},
                 {"id", e},
                 {"multi", 1},
                 {"sp", {{"collect", {1, 2, 3}}}},
                 {"scheme", scheme},
                 {"symbol", window},
                 {"prize",
                  {{"line", lines},
                   {"feature",
                    {{{"times", 10}, {"win", 0}, {"id", 1}, {"pos", {2, 7, 12}}, {"rank", {11, 11, 11}}}}}}}});
        }
        // The top-level symbol list repeats the first entry's window, while script carries all
        // three entries.
        Json reel = {{"start_pos", {3, 9, 14, 20, 27}},
                     {"stop_pos", {3, 9, 14, 20, 27}},
                     {"index", {0, 1, 2, 3, 4}},
                     {"mode", {0, 0, 0, 0, 0}},
                     {"reel_length", {32, 32, 32, 32, 32}},
                     {"symbol", entries[0]["symbol"]},
                     {"attach", Json::array()},
                     {"symbol_top", {1, 2, 3, 4, 5}},
                     {"symbol_bot", {5, 4, 3, 2, 1}},
                     {"script", entries}};
        return reel.dump();
    }();
    return text;
}

// The pointer to the proxy is borrowed from the loaded scene, so it is used only while this object
// lives. The machine's 3 and 5 match the 15 cells of each window in the text; change them
// together.
struct SlotParseScene {
    glix::bench::BenchEngine bench;
    RandEngineProxy* proxy = nullptr;
    SlotParseScene() {
        bench.LoadScene("SlotParseBench", [this](platform::Scene& scene) {
            proxy = scene.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            auto* machine = scene.CreateObject("Machine")->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
                "9001", 3, 5, std::vector<SlotModule::SlotModule_SymbolIdentity>{});
        });
    }
};

// The engine starts on the first call, so a run that filters out the parse benchmark never pays
// for it. Later calls share the one scene, since the library may enter a benchmark function
// several times while it settles the iteration count.
SlotParseScene& SlotParse() {
    static SlotParseScene scene;
    return scene;
}

// The baseline: each iteration also frees the decoded value, as the temporary dies inside the
// loop.
void BM_SpinReelDecodeOnly(benchmark::State& state) {
    const std::string& text = SpinReelText();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_SpinReelDecodeOnly)->Unit(benchmark::kMicrosecond);

// The text is decoded anew in each iteration, so this time includes the baseline's work; the
// difference between the two is roughly the cost of the checked parse.
void BM_SpinReelDecodeAndParse(benchmark::State& state) {
    const std::string& text = SpinReelText();
    RandEngineProxy* proxy = SlotParse().proxy;
    for (auto _ : state) {
        bool ok = proxy->SetMainGameResult(Json::parse(text));
        benchmark::DoNotOptimize(ok);
        // A rejected text marks the run as an error, so a quick early refusal can't pass for a
        // fast parse.
        if (!ok) state.SkipWithError("the parse failed");
    }
}
BENCHMARK(BM_SpinReelDecodeAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
