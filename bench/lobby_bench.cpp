// The lobby's jackpot tickers: a frame of a lobby of 200 tiles of 5 tickers each over a list of 1,000
// jackpots (the updater's pass over the list and one cached read per ticker, each raising its value),
// against a packed loop of the same reads (the lerp of 1,000 values into an array and 1,000 reads of it).
// It prints the medians and the median ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JackpotProxy.h"
#include "lobby/JackpotUpdater.h"
#include "lobby/JpInfoProxy.h"
#include "platform/core/SceneObject.h"

namespace {

using namespace platform;
using glix::bench::SummaryReporter;

constexpr int kLobbyBenchTiles = 200;
constexpr int kLobbyBenchTickers = 5;
constexpr int kLobbyBenchJackpots = 1000;
constexpr int kLobbyBenchRepetitions = 5;

Jackpot LobbyBenchJackpot(int i, double jp) {
    Jackpot j;
    j.jpClass = "gameJp";
    j.gameId = std::to_string(9000 + i / 4);
    j.room = i % 4;
    j.jp = jp;
    j.jpDefault = 1000;
    j.key = Jackpot::MakeKey(j.jpClass, j.gameId, j.room);
    return j;
}

struct LobbyBenchScene {
    glix::bench::BenchEngine bench;
    double sum = 0;  // what the tickers showed, so that nothing is optimised away

    LobbyBenchScene() {
        bench.LoadScene("LobbyBench", [this](Scene& scene) {
            auto* poll = scene.CreateObject("JpInfoProxy")->AddComponent<JpInfoProxy>();
            poll->CanRunJP = false;
            auto* provider = scene.CreateObject("JackpotProvider")->AddComponent<JackpotProvider>();
            std::vector<Jackpot> list;
            for (int i = 0; i < kLobbyBenchJackpots; ++i) list.push_back(LobbyBenchJackpot(i, 100000.0 + i));
            provider->Jackpots(list);
            auto* updater = scene.CreateObject("JackpotUpdater")->AddComponent<JackpotUpdater>();
            updater->_Provider = Ref<JackpotProvider>(provider);
            SceneObject* root = scene.CreateObject("GameEntranceRoot");
            for (int t = 0; t < kLobbyBenchTiles; ++t) {
                SceneObject* tile = root->CreateChild(std::to_string(t));
                for (int k = 0; k < kLobbyBenchTickers; ++k) {
                    auto* ticker = tile->CreateChild("Jackpot" + std::to_string(k))->AddComponent<JackpotProxy>();
                    const Jackpot j = LobbyBenchJackpot((t * kLobbyBenchTickers + k) % kLobbyBenchJackpots, 0);
                    ticker->ID(j.gameId);
                    ticker->BetLevel(j.room);
                    ticker->_OnScore.AddListener([this](double v) { sum += v; });
                }
            }
        });
        Frame();
        JackpotUpdater::Instance()->Initialize();
        // the displays find their jackpots once
        Frame();
    }
    void Frame() { bench.Frame(); }
};

void BM_LobbyTickersFrame(benchmark::State& state) {
    LobbyBenchScene scene;
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(scene.sum);
}

// The same reads packed: one pass of lerps into an array, then a read per ticker of a fixed position.
void BM_PackedTickerReads(benchmark::State& state) {
    std::vector<double> previous(kLobbyBenchJackpots), next(kLobbyBenchJackpots), current(kLobbyBenchJackpots);
    for (int i = 0; i < kLobbyBenchJackpots; ++i) {
        previous[i] = 95000.0 + i;
        next[i] = 100000.0 + i;
    }
    std::vector<int> positions(kLobbyBenchTiles * kLobbyBenchTickers);
    for (size_t p = 0; p < positions.size(); ++p) positions[p] = static_cast<int>(p % kLobbyBenchJackpots);
    double ratio = 0, sum = 0;
    for (auto _ : state) {
        ratio = ratio >= 1 ? 0 : ratio + 1.0 / 1200.0;
        for (int i = 0; i < kLobbyBenchJackpots; ++i)
            current[i] = previous[i] > next[i] ? next[i] : previous[i] + (next[i] - previous[i]) * ratio;
        for (int p : positions) sum += current[p];
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_LobbyTickersFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kLobbyBenchRepetitions);
BENCHMARK(BM_PackedTickerReads)->Unit(benchmark::kMicrosecond)->Repetitions(kLobbyBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const std::string frameText = "frame of " + std::to_string(kLobbyBenchTiles) + " tiles of " +
                                  std::to_string(kLobbyBenchTickers) + " tickers over " +
                                  std::to_string(kLobbyBenchJackpots) + " jackpots";
    glix::bench::PrintComparison(kLobbyBenchRepetitions, reporter.Times("BM_LobbyTickersFrame"), frameText,
                                 reporter.Times("BM_PackedTickerReads"), "packed loop of the same reads",
                                 "the packed loop");
    return 0;
}
