// Benchmarks of the data facilities, with the ratios the client depends on (each the ratio of the medians
// of its repetitions):
//   - decoding a 1 MB MessagePack answer into platform::Json, against msgpack-cxx's own unpack of the same
//     bytes into its zone-allocated objects, the floor (ours should take at most 3 times as long);
//   - decoding maps of 1,000, 10,000 and 100,000 keys, in turns with a floor of like work (the same keys
//     filed in a plain hash table of the same size): the time per key grows from the fastest size to the
//     slowest by at most 1.3 times what the floor's grows by (the floor's growth is the machine's caches'
//     and memory's), each size beside nlohmann's own from_msgpack into its unordered json;
//   - the same decoding and releasing again, against msgpack-cxx's unpack and release of the same bytes (at
//     most 2 times), measured two ways: in a steady loop of each alone, and with the two taking turns (ten
//     of ours, then ten of msgpack-cxx's, in each of nine rounds), as a client decodes between other work:
//     a loop of ours alone hides what the decoder pays when other allocations come between its runs;
//   - arrays of 4 MB of nils decoded and released, with the most the heap held beside the time: never
//     more than the decoders' allowance for the input (16 MB and 16 bytes an input byte); 50 MB of nils,
//     and a JSON text of 50 MB of empty lists, refused by the bound on the decoded size (512 MB) before
//     they are built, with the most the heap held meanwhile;
//   - one preference save of one changed key, in stores of 100 and 10,000 keys (well under a millisecond,
//     and not growing with the store).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/BenchSummary.h"
#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"
#include "platform/store/PreferenceStore.h"

namespace {

using platform::Json;

// The heap the program holds, counted by the operator new and delete of this program (below), and the
// most it held since the last StartPeak. The benchmarks run on one thread.
struct DataBenchHeap {
    static inline int64_t now = 0, peak = 0;
    static void Took(void* block) {
        now += static_cast<int64_t>(::malloc_usable_size(block));
        peak = std::max(peak, now);
    }
    static void Gave(void* block) { now -= static_cast<int64_t>(::malloc_usable_size(block)); }
    static void StartPeak() { peak = now; }
    // The most held since StartPeak, beyond what was held then.
    static int64_t PeakSince(int64_t start) { return peak - start; }
};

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

// The most the maps' time per key may grow from the fastest size to the slowest, beyond what the floor's
// grows by on the same machine in the same turns (see BM_DecodeKeysInTurns).
constexpr double kDataBenchGrowthGoal = 1.3;

using DataBenchClock = std::chrono::steady_clock;

// Ours and the floor timed within one iteration: the iteration's time is ours, and the "ratio" counter
// (set by Finish) ours / the floor's over the repetition.
struct DataBenchTurns {
    DataBenchClock::duration ours{}, floor{};
    void Add(benchmark::State& state, DataBenchClock::duration oursTime, DataBenchClock::duration floorTime) {
        ours += oursTime;
        floor += floorTime;
        state.SetIterationTime(std::chrono::duration<double>(oursTime).count());
    }
    void Finish(benchmark::State& state) const {
        state.counters["ratio"] =
            std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
    }
};

// Decoding alone, ours and the floor in turns within each iteration, so that both see the same load of
// the machine; the decoded values are released with the clock stopped. Neither side's memory is given
// back to the system between the turns (no malloc_trim): our decoder keeps what it freed in a cache of
// its thread that a trim cannot reach, so trimming would fault msgpack-cxx's memory in again each turn
// and not ours. The iteration's time is ours; the "ratio" counter is ours / the floor's over the
// repetition. The *WithRelease runs below count the release too.
void BM_DecodeMsgPackAgainstUnpack(benchmark::State& state) {
    using Clock = DataBenchClock;
    const std::string& bytes = Answer();
    DataBenchTurns turns;
    for (auto _ : state) {
        auto start = Clock::now();
        Json value = platform::DecodeMsgPackToJson(bytes);
        auto decoded = Clock::now();
        benchmark::DoNotOptimize(value);
        { Json released = std::move(value); }
        auto floorStart = Clock::now();
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
        auto floorEnd = Clock::now();
        benchmark::DoNotOptimize(handle);
        turns.Add(state, decoded - start, floorEnd - floorStart);
    }
    turns.Finish(state);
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

// Ours and msgpack-cxx's taking turns: each iteration is one round of ten decodes and releases of ours,
// then ten of msgpack-cxx's, of the same bytes. The iteration's time is ours; "ratio" ours /
// msgpack-cxx's over the repetition.
constexpr int kDataBenchTurn = 10;
void BM_DecodeAndReleaseInTurns(benchmark::State& state) {
    using Clock = DataBenchClock;
    const std::string& bytes = Answer();
    DataBenchTurns turns;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kDataBenchTurn; ++i) benchmark::DoNotOptimize(platform::DecodeMsgPackToJson(bytes));
        auto oursEnd = Clock::now();
        for (int i = 0; i < kDataBenchTurn; ++i) benchmark::DoNotOptimize(msgpack::unpack(bytes.data(), bytes.size()));
        auto floorEnd = Clock::now();
        turns.Add(state, oursEnd - start, floorEnd - oursEnd);
    }
    turns.Finish(state);
}
BENCHMARK(BM_DecodeAndReleaseInTurns)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kDataBenchRepetitions);

void BM_UnpackMsgPackCxxWithRelease(benchmark::State& state) {
    const std::string& bytes = Answer();
    for (auto _ : state) benchmark::DoNotOptimize(msgpack::unpack(bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_UnpackMsgPackCxxWithRelease)->Unit(benchmark::kMillisecond)->Repetitions(kDataBenchRepetitions);

// An array32 of `count` nils: a 5-byte head and one byte a nil, each 16 bytes once decoded.
const std::string& NilArray(int64_t count) {
    static std::map<int64_t, std::string> made;
    std::string& bytes = made[count];
    if (bytes.empty()) {
        uint32_t n = static_cast<uint32_t>(count);
        bytes = {static_cast<char>(0xDD), static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                 static_cast<char>(n >> 8), static_cast<char>(n)};
        bytes.append(n, static_cast<char>(0xC0));
    }
    return bytes;
}

// A JSON text of `bytes` bytes of empty lists: "[[],[],...,[]]".
const std::string& EmptyLists(int64_t bytes) {
    static std::map<int64_t, std::string> made;
    std::string& text = made[bytes];
    if (text.empty()) {
        text.reserve(static_cast<size_t>(bytes) + 3);
        text = "[[]";
        while (static_cast<int64_t>(text.size()) + 4 <= bytes) text += ",[]";
        text += ']';
    }
    return text;
}

// Decoding and releasing an array of nils (arg 0) or a JSON text of empty lists (arg 1); the "peak" counter
// is the most the heap held meanwhile beyond what it held before (in bytes), "allowance" what the decoders
// allow the input, "refused" 1 when the decoder refused it.
void BM_DecodeAndReleaseNils(benchmark::State& state) {
    const bool json = state.range(1) == 1;
    const std::string& bytes = json ? EmptyLists(state.range(0)) : NilArray(state.range(0));
    int64_t peak = 0;
    bool refused = false;
    for (auto _ : state) {
        int64_t start = DataBenchHeap::now;
        DataBenchHeap::StartPeak();
        try {
            Json value = json ? platform::ParseJson(bytes) : platform::DecodeMsgPackToJson(bytes);
            benchmark::DoNotOptimize(value);
        } catch (const platform::DecodeError&) {
            refused = true;
        }
        peak = std::max(peak, DataBenchHeap::PeakSince(start));
    }
    platform::DecodeLimits limits;
    state.counters["peak"] = static_cast<double>(peak);
    state.counters["allowance"] =
        static_cast<double>(std::min(limits.maxMemory, limits.minMemory + limits.memoryPerInputByte * bytes.size()));
    state.counters["refused"] = refused ? 1 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeAndReleaseNils)
    ->Args({int64_t{4} << 20, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kDataBenchRepetitions);
BENCHMARK(BM_DecodeAndReleaseNils)
    ->Args({int64_t{50} << 20, 0})
    ->Args({int64_t{50} << 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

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

// The floor of the maps' decoding: like work with nothing of the decoder in it. The same keys, read in the
// same order from the same bytes, appended with their values to a list of members reserved to the map's
// count, each filed by the same keyed hash in an open-addressing index of as many slots as the decoded
// object's, then released. What its time per key grows by from the small map to the large one is the
// machine's (its caches and memory), so the decoder is judged by its growth against this one's.
class DataBenchFloorMap {
  public:
    // The "data" map of a ManyKeys answer: where its members start in `bytes`, and how many it holds.
    explicit DataBenchFloorMap(const std::string& bytes) : bytes_(bytes) {
        const std::string data = std::string(1, '\xA4') + "data";  // the key "data" as a short text
        const size_t at = bytes.find(data);
        if (at == std::string::npos || at + 5 + 5 > bytes.size()) throw std::runtime_error("no data map");
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at + 5;
        if (p[0] == 0xDE) {
            count_ = size_t{p[1]} << 8 | p[2];
            start_ = at + 5 + 3;
        } else if (p[0] == 0xDF) {
            count_ = size_t{p[1]} << 24 | size_t{p[2]} << 16 | size_t{p[3]} << 8 | p[4];
            start_ = at + 5 + 5;
        } else if ((p[0] & 0xF0) == 0x80) {
            count_ = p[0] & 0x0F;
            start_ = at + 5 + 1;
        } else {
            throw std::runtime_error("the data map's head is not a map's");
        }
        slots_ = platform::Json::object_t::SlotsFor(count_);
    }

    // Builds the members and their index once and releases them; the number of members made.
    [[gnu::noinline]] size_t Build() const {
        using Member = std::pair<std::string, platform::Json>;
        std::vector<Member> members;
        members.reserve(count_);
        std::vector<uint64_t> index(slots_, kFree);  // a member's place (high half) and its key's hash
        const size_t mask = slots_ - 1;
        const char* p = bytes_.data() + start_;
        for (size_t n = 0; n < count_; ++n) {
            const auto head = static_cast<unsigned char>(*p++);  // the keys are short texts (fixstr)
            const std::string_view key(p, head & 0x1F);
            p += key.size();
            const auto value = static_cast<unsigned char>(*p++);  // and the values small integers (fixint)
            const uint32_t hash = platform::Json::object_t::KeyHash(key);
            size_t at = hash & mask;
            while (index[at] != kFree) {
                if (static_cast<uint32_t>(index[at]) == hash && members[index[at] >> 32].first == key) return 0;
                at = (at + 1) & mask;
            }
            index[at] = uint64_t{members.size()} << 32 | hash;
            members.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(value));
        }
        benchmark::DoNotOptimize(members.data());
        benchmark::DoNotOptimize(index.data());
        return members.size();
    }

    size_t count() const { return count_; }

  private:
    static constexpr uint64_t kFree = ~uint64_t{0};
    const std::string& bytes_;
    size_t start_ = 0, count_ = 0, slots_ = 0;
};

// The three maps decoded in turns within each iteration, the same number of keys of each (a hundred of
// 1,000, ten of 10,000, one of 100,000), so that all three see the same load of the machine: the three
// sizes' runs one after the other saw different loads, and their ratio moved by half from run to run.
// Each size's decodes are followed by as many builds of its floor (DataBenchFloorMap), so that the floor
// sees the same load too. Counters: "nsN" and "floorN" the time per key of the maps of N keys, decoded and
// built by the floor; "growth" the slowest size's time per key / the fastest's, "floorGrowth" the same of
// the floor, and "ratio" growth / floorGrowth, over the repetition.
constexpr int64_t kDataBenchKeySizes[] = {1000, 10000, 100000};

void BM_DecodeKeysInTurns(benchmark::State& state) {
    DataBenchClock::duration spent[3]{}, floorSpent[3]{};
    std::vector<DataBenchFloorMap> floors;
    for (int64_t keys : kDataBenchKeySizes) {
        floors.emplace_back(ManyKeys(keys));
        if (floors.back().count() != static_cast<size_t>(keys) || floors.back().Build() != static_cast<size_t>(keys)) {
            state.SkipWithError("the floor does not read the map's keys");
            return;
        }
    }
    // the two sides take the first turn in turns, so neither always runs on the other's leavings
    bool floorFirst = false;
    for (auto _ : state) {
        for (int size = 0; size < 3; ++size) {
            const std::string& bytes = ManyKeys(kDataBenchKeySizes[size]);
            const int64_t times = 100000 / kDataBenchKeySizes[size];
            auto ours = [&] {
                const auto start = DataBenchClock::now();
                for (int64_t n = 0; n < times; ++n) benchmark::DoNotOptimize(platform::DecodeMsgPackToJson(bytes));
                spent[size] += DataBenchClock::now() - start;
            };
            auto floor = [&] {
                const auto start = DataBenchClock::now();
                for (int64_t n = 0; n < times; ++n) benchmark::DoNotOptimize(floors[size].Build());
                floorSpent[size] += DataBenchClock::now() - start;
            };
            if (floorFirst) {
                floor();
                ours();
            } else {
                ours();
                floor();
            }
        }
        floorFirst = !floorFirst;
    }
    // The slowest size's time per key / the fastest's, of one side.
    auto growth = [&](const DataBenchClock::duration (&times)[3], const char* counter) {
        double fastest = 0, slowest = 0;
        for (int size = 0; size < 3; ++size) {
            const double perKey = std::chrono::duration<double>(times[size]).count() /
                                  (100000.0 * static_cast<double>(state.iterations()));
            state.counters[counter + std::to_string(kDataBenchKeySizes[size])] = perKey * 1e9;
            fastest = size == 0 ? perKey : std::min(fastest, perKey);
            slowest = std::max(slowest, perKey);
        }
        return fastest > 0 ? slowest / fastest : 0;
    };
    const double ours = growth(spent, "ns"), floor = growth(floorSpent, "floor");
    state.counters["growth"] = ours;
    state.counters["floorGrowth"] = floor;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
}
BENCHMARK(BM_DecodeKeysInTurns)->Unit(benchmark::kMillisecond)->Repetitions(kDataBenchRepetitions);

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
    std::map<std::string, double> ratios;             // the median of the "ratio" counter
    std::map<std::string, double> medians;            // the median of each counter, by "name#counter"
    std::map<std::string, double> peaks, allowances;  // the largest "peak" of the repetitions, and "allowance"
    std::map<std::string, bool> refused;              // whether any repetition was refused
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Iteration && run.counters.count("peak")) {
                peaks[name] = std::max(peaks[name], static_cast<double>(run.counters.at("peak")));
                allowances[name] = run.counters.at("allowance");
                refused[name] = refused[name] || run.counters.at("refused") > 0;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                for (const auto& [counter, value] : run.counters)
                    medians[run.run_name.function_name + "#" + counter] = value;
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

// The program's operator new and delete: the heap's own, counted (see DataBenchHeap).
void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    DataBenchHeap::Took(block);
    return block;
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* block) noexcept {
    if (!block) return;
    DataBenchHeap::Gave(block);
    std::free(block);
}
void operator delete[](void* block) noexcept {
    ::operator delete(block);
}
void operator delete(void* block, std::size_t) noexcept {
    ::operator delete(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    ::operator delete(block);
}
// Aligned (the decoded values' blocks and their regions' chunks), counted the same way.
void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    void* block = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
    if (!block) throw std::bad_alloc();
    DataBenchHeap::Took(block);
    return block;
}
void operator delete(void* block, std::align_val_t) noexcept {
    ::operator delete(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    ::operator delete(block);
}

int main(int argc, char** argv) {
    // The heap keeps what is freed rather than giving it back to the system at once. Otherwise whether a
    // run of msgpack-cxx's unpack (or of ours) pays the system's page faults for its memory again depends
    // on where the other side's blocks happen to lie (a block kept at the heap's top stops the trim):
    // that alone doubled or halved the floor the ratios are taken against.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    bool ok = true;
    // Prints a figure beside its goal (at most `goal`) and keeps whether it was met.
    auto against = [&](const char* what, double figure, double goal) {
        bool met = figure <= goal;
        std::printf("%s = %.2f (at most %.2f wanted): %s   [load %s]\n", what, figure, goal, met ? "ok" : "TOO SLOW",
                    glix::bench::MachineLoad().c_str());
        ok = ok && met;
    };
    if (reporter.ratios.count("BM_DecodeMsgPackAgainstUnpack"))
        against(("MessagePack to Json, " + std::to_string(Answer().size() >> 10) + " KB: ours / msgpack-cxx unpack")
                    .c_str(),
                reporter.ratios["BM_DecodeMsgPackAgainstUnpack"], 3.0);
    if (s.count("BM_DecodeMsgPackOursWithRelease") && s.count("BM_UnpackMsgPackCxxWithRelease"))
        against("MessagePack to Json and released again, in a steady loop: ours / msgpack-cxx unpack",
                s["BM_DecodeMsgPackOursWithRelease"] / s["BM_UnpackMsgPackCxxWithRelease"], 2.0);
    if (reporter.ratios.count("BM_DecodeAndReleaseInTurns")) {
        std::printf(
            "MessagePack to Json and released again, taking turns (%d of ours, then %d of msgpack-cxx's): "
            "ours %.2f ms a round\n",
            kDataBenchTurn, kDataBenchTurn, s["BM_DecodeAndReleaseInTurns"] * 1e3);
        against("  ours / msgpack-cxx unpack, taking turns", reporter.ratios["BM_DecodeAndReleaseInTurns"], 2.0);
    }
    const double mb = 1 << 20;
    {
        std::string name = "BM_DecodeAndReleaseNils/" + std::to_string(int64_t{4} << 20) + "/0";
        if (s.count(name) && reporter.peaks.count(name)) {
            bool within = !reporter.refused[name] && reporter.peaks[name] <= reporter.allowances[name];
            std::printf(
                "Array of 4 MB of nils decoded and released: %.1f ms, the heap's peak %.1f MB of its %.1f MB "
                "allowance (must be within): %s\n",
                s[name] * 1e3, reporter.peaks[name] / mb, reporter.allowances[name] / mb, within ? "ok" : "OVER");
            ok = ok && within;
        }
    }
    for (int json : {0, 1}) {
        std::string name = "BM_DecodeAndReleaseNils/" + std::to_string(int64_t{50} << 20) + "/" + std::to_string(json);
        if (!s.count(name) || !reporter.peaks.count(name)) continue;
        // Refused, and the heap held meanwhile well under 1 GiB with the input's bytes.
        bool met = reporter.refused[name] && reporter.peaks[name] + 50 * mb <= 1024 * mb;
        std::printf(
            "%s: %s in %.1f ms, the heap's peak %.1f MB beside the input (the decoded size's bound %.1f MB; "
            "refused, under 1 GiB with the input wanted): %s\n",
            json ? "JSON text of 50 MB of empty lists" : "Array of 50 MB of nils",
            reporter.refused[name] ? "refused" : "decoded", s[name] * 1e3, reporter.peaks[name] / mb,
            reporter.allowances[name] / mb, met ? "ok" : "OVER");
        ok = ok && met;
    }
    for (int keys : {1000, 10000, 100000}) {
        std::string ours = "BM_DecodeKeysOurs/" + std::to_string(keys);
        std::string theirs = "BM_DecodeKeysNlohmann/" + std::to_string(keys);
        if (!s.count(ours) || !s.count(theirs)) continue;
        std::printf("Map of %d keys: %.1f ns a key, nlohmann's unordered json %.1f ns (ours / nlohmann = %.2f)\n", keys,
                    s[ours] / keys * 1e9, s[theirs] / keys * 1e9, s[ours] / s[theirs]);
    }
    if (reporter.ratios.count("BM_DecodeKeysInTurns")) {
        auto& m = reporter.medians;
        const std::string turns = "BM_DecodeKeysInTurns#";
        std::printf("Maps decoded in turns, time per key at 1,000 / 10,000 / 100,000 keys: ours %.1f / %.1f / %.1f ns, "
                    "the floor (the same keys filed in a plain hash table) %.1f / %.1f / %.1f ns\n",
                    m[turns + "ns1000"], m[turns + "ns10000"], m[turns + "ns100000"], m[turns + "floor1000"],
                    m[turns + "floor10000"], m[turns + "floor100000"]);
        std::printf("Time per key, slowest / fastest of the three maps decoded in turns = %.2f, the floor's %.2f\n",
                    m[turns + "growth"], m[turns + "floorGrowth"]);
        against("  ours' growth / the floor's", reporter.ratios["BM_DecodeKeysInTurns"], kDataBenchGrowthGoal);
    }
    if (s.count("BM_PreferenceSaveOfOneKey/100") && s.count("BM_PreferenceSaveOfOneKey/10000"))
        std::printf("Preference save of one key: %.1f us with 10,000 keys, %.1f us with 100 (ratio %.2f)\n",
                    s["BM_PreferenceSaveOfOneKey/10000"] * 1e6, s["BM_PreferenceSaveOfOneKey/100"] * 1e6,
                    s["BM_PreferenceSaveOfOneKey/10000"] / s["BM_PreferenceSaveOfOneKey/100"]);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
