// Benchmarks of the data facilities, with the ratios the client depends on:
//   - decoding a 1 MB MessagePack answer into platform::Json, against nlohmann's own from_msgpack on the
//     same bytes (ours should take at most 1.5 times as long);
//   - one preference save of one changed key, in stores of 100 and 10,000 keys (well under a millisecond,
//     and not growing with the store).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/data/MsgPack.h"
#include "platform/store/PreferenceStore.h"

namespace {

using platform::Json;

// An answer of about 1 MB shaped like the servers' ones: an envelope around a list of records.
const std::string& Answer() {
    static const std::string bytes = [] {
        Json list = Json::array();
        std::string packed;
        for (int i = 0; packed.size() < (1u << 20); ++i) {
            for (int k = 0; k < 100; ++k, ++i) {
                list.push_back({{"id", i},
                                {"name", "player" + std::to_string(i)},
                                {"gold", int64_t{1} << 33 | i},
                                {"rate", i * 0.25},
                                {"vip", i % 2 == 0},
                                {"tags", {"a", "bb", "ccc"}},
                                {"seat", {{"room", i % 6}, {"number", i % 50}}}});
            }
            packed = platform::EncodeMsgPack(Json{{"code", "200"}, {"message", ""}, {"data", {{"list", list}}}});
        }
        return packed;
    }();
    return bytes;
}

void BM_DecodeMsgPackOurs(benchmark::State& state) {
    const std::string& bytes = Answer();
    for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeMsgPackToJson(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMsgPackOurs)->Unit(benchmark::kMillisecond);

void BM_DecodeMsgPackNlohmann(benchmark::State& state) {
    const std::string& bytes = Answer();
    for (auto _ : state) benchmark::DoNotOptimize(Json::from_msgpack(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMsgPackNlohmann)->Unit(benchmark::kMillisecond);

void BM_PreferenceSaveOfOneKey(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("glix-bench-" + std::to_string(keys));
    std::filesystem::remove_all(folder);
    {
        platform::PreferenceStore store(folder / "PlayerPrefs.sqlite");
        for (int i = 0; i < keys; ++i)
            store.SetString("key" + std::to_string(i), "{\"value\":" + std::to_string(i) + ",\"text\":\"some data\"}");
        store.Save();
        int n = 0;
        for (auto _ : state) {
            store.SetInt("key" + std::to_string(n % keys), n);
            store.Save();
            ++n;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceSaveOfOneKey)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    if (s.count("BM_DecodeMsgPackOurs") && s.count("BM_DecodeMsgPackNlohmann"))
        std::printf("MessagePack to Json, %.2f MB: ours / nlohmann = %.2f (must be <= 1.50)\n",
                    static_cast<double>(Answer().size()) / (1 << 20),
                    s["BM_DecodeMsgPackOurs"] / s["BM_DecodeMsgPackNlohmann"]);
    if (s.count("BM_PreferenceSaveOfOneKey/100") && s.count("BM_PreferenceSaveOfOneKey/10000"))
        std::printf("Preference save of one key: %.1f us with 10,000 keys, %.1f us with 100 (ratio %.2f)\n",
                    s["BM_PreferenceSaveOfOneKey/10000"] * 1e6, s["BM_PreferenceSaveOfOneKey/100"] * 1e6,
                    s["BM_PreferenceSaveOfOneKey/10000"] / s["BM_PreferenceSaveOfOneKey/100"]);
    benchmark::Shutdown();
    return 0;
}
