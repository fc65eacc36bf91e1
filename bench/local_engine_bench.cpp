// One spin of the sample machine on the client's own local engine (the engine's draw and answer text,
// its decode, and the engine service's checked parse with its reel-major conversion), against decoding
// the same kind of answer text with the JSON library alone. The report prints the ratio. Run it from the
// repository's root: the engine reads the sample bundle under assets/packaged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SlotsMachine.h"

namespace {

using glix::bench::SummaryReporter;
using platform::Json;

constexpr int kLocalEngineBenchRepetitions = 5;
constexpr double kLocalEngineBenchBet = 50;

struct LocalEngineScene {
    glix::bench::BenchEngine bench;
    RandEngineProxy* proxy = nullptr;
    std::string answer;  // one answer of the engine, for the decode alone
    LocalEngineScene() {
        platform::Application::setStreamingAssetsPath("assets/packaged");
        SampleRandEngine::Register();
        SampleRandEngine::Seed(1);
        bench.LoadScene("LocalEngineBench", [this](platform::Scene& scene) {
            proxy = scene.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            proxy->_GameSlotType = SlotModule::SlotType::MainGame;
            proxy->_libRandEngineClassName = SampleRandEngine::kClassName;
            auto* machine = scene.CreateObject("Machine")->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
                "9011", 3, 5, std::vector<SlotModule::SlotModule_SymbolIdentity>{});
        });
        proxy->Initialize();
        answer = SampleRandEngine::GetMainGameResult(Json{{"bet_per_line", 10}}.dump()).value_or("");
    }
};

LocalEngineScene& LocalEngine() {
    static LocalEngineScene scene;
    return scene;
}

void BM_LocalEngineAnswerDecodeOnly(benchmark::State& state) {
    const std::string& text = LocalEngine().answer;
    if (text.empty()) state.SkipWithError("the sample bundle was not found");
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}

void BM_LocalEngineSpin(benchmark::State& state) {
    RandEngineProxy* proxy = LocalEngine().proxy;
    for (auto _ : state) {
        bool ok = proxy->GetResult(kLocalEngineBenchBet);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the local engine's spin failed");
    }
}

BENCHMARK(BM_LocalEngineAnswerDecodeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(kLocalEngineBenchRepetitions);
BENCHMARK(BM_LocalEngineSpin)->Unit(benchmark::kMicrosecond)->Repetitions(kLocalEngineBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    glix::bench::PrintComparison(kLocalEngineBenchRepetitions, reporter.Times("BM_LocalEngineSpin"),
                                 "a local-engine spin of the sample machine",
                                 reporter.Times("BM_LocalEngineAnswerDecodeOnly"),
                                 "decoding the local engine's answer text", "the decode alone");
    return 0;
}
