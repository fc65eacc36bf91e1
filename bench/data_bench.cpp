// Benchmarks of the data facilities, with the ratios the client depends on (each the ratio of the medians
// of its repetitions):
//   - decoding a 1 MB MessagePack answer into platform::Json, against msgpack-cxx's own unpack of the same
//     bytes into its zone-allocated objects, the floor (ours should take at most 3 times as long);
//   - decoding maps of 1,000, 10,000 and 100,000 keys: the time per key stays flat (within 2x from the
//     smallest to the largest), against nlohmann's own from_msgpack into its unordered json;
//   - one preference save of one changed key, in stores of 100 and 10,000 keys (well under a millisecond,
//     and not growing with the store).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <malloc.h>

#include <chrono>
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

constexpr int kDataBenchRepetitions = 9;

// Decoding alone, ours and the floor in turns within each iteration, so that both see the same load of
// the machine; the decoded values are released with the clock stopped, and the heap is tidied
// (malloc_trim) before each decode, so that neither pays for consolidating what the other freed. The
// iteration's time is ours; the "ratio" counter is ours / the floor's over the repetition. The
// *WithRelease runs below count the release too.
void BM_DecodeMsgPackAgainstUnpack(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = Answer();
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        ::malloc_trim(0);
        auto start = Clock::now();
        Json value = platform::DecodeMsgPackToJson(bytes);
        auto decoded = Clock::now();
        benchmark::DoNotOptimize(value);
        { Json released = std::move(value); }
        ::malloc_trim(0);
        auto floorStart = Clock::now();
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
        auto floorEnd = Clock::now();
        benchmark::DoNotOptimize(handle);
        ours += decoded - start;
        floor += floorEnd - floorStart;
        state.SetIterationTime(std::chrono::duration<double>(decoded - start).count());
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMsgPackAgainstUnpack)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(kDataBenchRepetitions);

void BM_DecodeMsgPackOursWithRelease(benchmark::State& state) {
    const std::string& bytes = Answer();
    for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeMsgPackToJson(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMsgPackOursWithRelease)->Unit(benchmark::kMillisecond)->Repetitions(kDataBenchRepetitions);

void BM_UnpackMsgPackCxxWithRelease(benchmark::State& state) {
    const std::string& bytes = Answer();
    for (auto _ : state) benchmark::DoNotOptimize(msgpack::unpack(bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_UnpackMsgPackCxxWithRelease)->Unit(benchmark::kMillisecond)->Repetitions(kDataBenchRepetitions);

// A map of `keys` distinct short keys ("k0", "k1", ...) with small integer values, as an answer's "data".
const std::string& ManyKeys(int64_t keys) {
    static std::map<int64_t, std::string> made;
    std::string& bytes = made[keys];
    if (bytes.empty()) {
        Json data = Json::object();
        for (int64_t i = 0; i < keys; ++i) data["k" + std::to_string(i)] = i % 100;
        bytes = platform::EncodeMsgPack(Json{{"code", "200"}, {"data", std::move(data)}});
    }
    return bytes;
}

void BM_DecodeKeysOurs(benchmark::State& state) {
    const std::string& bytes = ManyKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeMsgPackToJson(bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeKeysOurs)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kDataBenchRepetitions);

void BM_DecodeKeysNlohmann(benchmark::State& state) {
    const std::string& bytes = ManyKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::from_msgpack(bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeKeysNlohmann)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kDataBenchRepetitions);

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
BENCHMARK(BM_PreferenceSaveOfOneKey)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kDataBenchRepetitions);

// Keeps the median of each benchmark's repetitions (its time per iteration), to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    std::map<std::string, double> ratios;  // the median of the "ratio" counter
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && run.counters.count("ratio"))
                ratios[run.run_name.function_name] = run.counters.at("ratio");
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    if (reporter.ratios.count("BM_DecodeMsgPackAgainstUnpack"))
        std::printf("MessagePack to Json, %.2f MB: ours / msgpack-cxx unpack = %.2f (must be <= 3.00)\n",
                    static_cast<double>(Answer().size()) / (1 << 20), reporter.ratios["BM_DecodeMsgPackAgainstUnpack"]);
    if (s.count("BM_DecodeMsgPackOursWithRelease") && s.count("BM_UnpackMsgPackCxxWithRelease"))
        std::printf("MessagePack to Json and released again: ours / msgpack-cxx unpack = %.2f\n",
                    s["BM_DecodeMsgPackOursWithRelease"] / s["BM_UnpackMsgPackCxxWithRelease"]);
    double fastest = 0, slowest = 0;
    for (int keys : {1000, 10000, 100000}) {
        std::string ours = "BM_DecodeKeysOurs/" + std::to_string(keys);
        std::string theirs = "BM_DecodeKeysNlohmann/" + std::to_string(keys);
        if (!s.count(ours) || !s.count(theirs)) continue;
        double perKey = s[ours] / keys;
        fastest = fastest == 0 ? perKey : std::min(fastest, perKey);
        slowest = std::max(slowest, perKey);
        std::printf("Map of %d keys: %.1f ns a key, nlohmann's unordered json %.1f ns (ours / nlohmann = %.2f)\n", keys,
                    perKey * 1e9, s[theirs] / keys * 1e9, s[ours] / s[theirs]);
    }
    if (fastest > 0)
        std::printf("Time per key, slowest / fastest of the three maps = %.2f (must be <= 2.00)\n", slowest / fastest);
    if (s.count("BM_PreferenceSaveOfOneKey/100") && s.count("BM_PreferenceSaveOfOneKey/10000"))
        std::printf("Preference save of one key: %.1f us with 10,000 keys, %.1f us with 100 (ratio %.2f)\n",
                    s["BM_PreferenceSaveOfOneKey/10000"] * 1e6, s["BM_PreferenceSaveOfOneKey/100"] * 1e6,
                    s["BM_PreferenceSaveOfOneKey/10000"] / s["BM_PreferenceSaveOfOneKey/100"]);
    benchmark::Shutdown();
    return 0;
}
