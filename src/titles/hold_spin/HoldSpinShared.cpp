/*
 * Turns loosely typed answer data into checked values for the two titles and picks the sound of a
 * line win. The four list readers end in one template that takes a key's list whole or not at all;
 * the last-roll readers first wrap their object in a one-key dictionary, so both sources obey the
 * same rules. Window codes are put into reel order through the same cell recount that the public
 * conversions use. Nothing here keeps state between calls, and bad data is answered with an empty
 * or -1 result, mostly with a log line, rather than with an exception.
 */
#include "titles/hold_spin/HoldSpinShared.h"
#include "titles/hold_spin/HoldSpinEntry.h"
#include "titles/hold_spin/HoldSpinLinePay.h"

#include <cmath>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Time.h"

namespace SlotModule::hold_spin {

namespace {

// The type test must come first: get_ref throws on a value that is no string.
bool HoldSpinSharedIsBlank(const platform::Json& v) {
    return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
}

// A whole number, also one written with a fraction of zero ("5000000000.0", as an answer that went
// through floating point carries money beyond 32 bits), by the answers' checked reader: nothing for a
// fraction, or for a value beyond 64 bits (an unsigned above 2^63 among them).
std::optional<int64_t> HoldSpinSharedWhole(const platform::Json& v) {
    // Text is refused here even when it spells a number, so a list holding "5" is rejected whole;
    // SpCount parses text by itself.
    if (!v.is_number()) return std::nullopt;
    // The double serves the fraction test alone. The result is read again from v, because a double
    // cannot hold every integer above 2^53.
    const std::optional<double> d = AnswerValue::Of<double>(v);
    if (!d || *d != std::floor(*d)) return std::nullopt;
    return AnswerValue::Of<int64_t>(v);
}

// Reads the elements into a local vector and returns it once the last one has passed, so a caller
// never sees part of a list. An empty array is a valid, empty list, which differs from the nullopt
// of a missing key.
template <class T>
std::optional<std::vector<T>> HoldSpinSharedList(const SlotSpDictionary& sp, const std::string& key) {
    // Missing and blank keys are ordinary and return without a log line; the failures further down
    // are logged.
    auto it = sp.find(key);
    if (it == sp.end() || HoldSpinSharedIsBlank(it->second)) return std::nullopt;
    if (!it->second.is_array()) {
        Debug::LogError("hold-and-spin stage: \"" + key + "\" is no list");
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(it->second.size());
    for (const auto& e : it->second) {
        const std::optional<int64_t> whole = HoldSpinSharedWhole(e);
        if (!whole) {
            Debug::LogError("hold-and-spin stage: \"" + key + "\" holds a value that is no whole number");
            return std::nullopt;
        }
        const int64_t v = *whole;
        // Narrow lists are range-checked before the cast, which would otherwise change the value
        // silently: 3000000000 makes SpIntList refuse the list, while SpLongList keeps it.
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            if (v < INT32_MIN || v > INT32_MAX) {
                Debug::LogError("hold-and-spin stage: \"" + key + "\" holds a value beyond 32 bits");
                return std::nullopt;
            }
        }
        out.push_back(static_cast<T>(v));
    }
    return out;
}

}  // namespace

namespace {

// Cell `index` of a window counted in runs of `run` cells (`runs` of them), counted the other way round:
// in runs of `runs` cells. -1 for a cell outside the window, a window without cells or one whose cells
// do not fit 32 bits (the sizes are the machine's, read from outside).
int32_t HoldSpinSharedRecount(int32_t index, int32_t run, int32_t runs) {
    // These tests also keep the division below from a zero divisor.
    if (run <= 0 || runs <= 0 || index < 0) return -1;
    const std::optional<int32_t> cells = AnswerValue::Product(run, runs);
    if (!cells || index >= *cells) return -1;
    // The result is run + runs × place in the run. Row-major cell 8 of a 3 × 5 window (run 5, runs
    // 3) is place 3 of run 1, giving 1 + 3 × 3 = 10, which is column 3, row 1. An empty step
    // passes its emptiness on, so the end yields -1.
    const std::optional<int32_t> at = AnswerValue::Quotient(index, run);           // the run it stands in
    const std::optional<int32_t> runStart = at ? AnswerValue::Product(*at, run) : std::nullopt;
    const std::optional<int32_t> inRun = runStart ? AnswerValue::Difference(index, *runStart) : std::nullopt;
    const std::optional<int32_t> before = inRun ? AnswerValue::Product(runs, *inRun) : std::nullopt;
    const std::optional<int32_t> out = before ? AnswerValue::Sum(*at, *before) : std::nullopt;
    return out.value_or(-1);
}

}  // namespace

int32_t RowMajorToReelMajor(int32_t h, int32_t rows, int32_t columns) {
    // In row-major order a run is one row, hence `columns` cells long.
    return HoldSpinSharedRecount(h, columns, rows);
}

int32_t ReelMajorToRowMajor(int32_t v, int32_t rows, int32_t columns) {
    // Swapping the two sizes gives the inverse: cell 10 of 3 × 5 (run 3, runs 5) is place 1 of run
    // 3, so 3 + 5 × 1 = 8.
    return HoldSpinSharedRecount(v, rows, columns);
}

std::optional<std::vector<int32_t>> SpIntList(const SlotSpDictionary& sp, const std::string& key) {
    return HoldSpinSharedList<int32_t>(sp, key);
}

std::optional<std::vector<int64_t>> SpLongList(const SlotSpDictionary& sp, const std::string& key) {
    return HoldSpinSharedList<int64_t>(sp, key);
}

std::optional<int64_t> SpCount(const SlotSpDictionary& sp, const std::string& key) {
    auto it = sp.find(key);
    if (it == sp.end()) return std::nullopt;
    // The -1 keeps a key that is present but blank apart from a missing one; a written -1 reads
    // the same as blank.
    if (HoldSpinSharedIsBlank(it->second)) return -1;
    if (auto whole = HoldSpinSharedWhole(it->second)) return *whole;
    if (it->second.is_string()) {
        const auto& s = it->second.get_ref<const std::string&>();
        try {
            size_t used = 0;
            const long long v = std::stoll(s, &used);
            // stoll stops at the first character it cannot use, so the length test refuses "12x"
            // and also "5.0", although the number 5.0 is accepted above. Text without digits or
            // beyond 64 bits throws and ends in the log line below.
            if (used == s.size()) return static_cast<int64_t>(v);
        } catch (const std::exception&) {
        }
    }
    Debug::LogError("hold-and-spin stage: \"" + key + "\" is no whole number");
    return std::nullopt;
}

int32_t FeaturePlays(const SlotModule_SlotsResponse* response, int32_t featureId) {
    // A null response counts as no spins.
    int32_t sum = 0;
    if (response)
        for (const auto& f : response->FeatureGameResult)
            if (f.FeatureID == featureId) AnswerValue::Add(sum, f.PlayTimes, "a result's bonus spins");
    return sum;
}

uint64_t FreshSeed() {
    std::random_device rd;
    // The cast comes before the shift, since shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
platform::Routine WaitBounded(std::function<bool()> done, float limit, std::string what) {
    float waited = 0;
    // `done` is asked before the limit is, so an answer arriving in the frame the time runs out
    // still counts, and a flag already set ends the wait without a frame passing.
    while (!done()) {
        if (limit > 0 && waited >= limit) {
            Debug::LogError(what + ": no answer after " + std::to_string(static_cast<int>(limit)) +
                            " s; the bonus goes on");
            co_return;
        }
        waited += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}

std::vector<SlotModule_SymbolAndAttachementRank> RowMajorCodesToRanks(const std::vector<int32_t>& codes, int32_t rows,
                                                                      int32_t columns,
                                                                      const SlotModule_SymbolRankParameter* table) {
    std::vector<SlotModule_SymbolAndAttachementRank> out;
    if (!table || rows <= 0 || columns <= 0) return out;
    const std::optional<int32_t> cells = AnswerValue::Product(rows, columns);
    // Too few codes give an empty window; surplus codes at the end are ignored.
    if (!cells || codes.size() < static_cast<size_t>(*cells)) {
        Debug::LogError("hold-and-spin window: " + std::to_string(codes.size()) + " codes for a " +
                        std::to_string(rows) + " x " + std::to_string(columns) + " window");
        return out;
    }
    out.reserve(static_cast<size_t>(*cells));
    // reel by reel, each from its top: the codes run row by row
    for (int32_t v = 0; v < *cells; ++v) {
        // v is the place being filled and h the code it takes: in a 3 × 5 window v = 1 (column 0,
        // row 1) reads codes[5].
        const int32_t h = ReelMajorToRowMajor(v, rows, columns);
        if (h < 0) return {};
        const std::string key = std::to_string(codes[static_cast<size_t>(h)]);
        SlotModule_SymbolAndAttachementRank pair{};
        // Keys are compared as text and the first match wins. A code without a match keeps the
        // zero rank but is still appended, so later cells stay in place.
        for (const auto& row : table->ServerSymbolRank())
            if (row.KeyString == key) {
                pair.Rank = row.Rank;
                break;
            }
        out.push_back(pair);
    }
    return out;
}

namespace {
// A missing key, or a value that is no object, gives an empty dictionary, which the readers answer
// with nullopt.
SlotSpDictionary HoldSpinSharedOneKey(const platform::Json& object, const std::string& key) {
    SlotSpDictionary sp;
    if (object.is_object())
        if (auto it = object.find(key); it != object.end()) sp.emplace(key, *it);
    return sp;
}
}  // namespace

std::optional<std::vector<int32_t>> LastRollIntList(const platform::Json& object, const std::string& key) {
    return SpIntList(HoldSpinSharedOneKey(object, key), key);
}

std::optional<std::vector<int64_t>> LastRollLongList(const platform::Json& object, const std::string& key) {
    return SpLongList(HoldSpinSharedOneKey(object, key), key);
}

}  // namespace SlotModule::hold_spin

namespace SlotModule::hold_spin {

// Chooses the best line's sound first, then lets a scatter feature replace it if the sort settings
// ask for that. The result is null when no line or feature qualifies or the chosen rank has no
// sound listed.
std::shared_ptr<platform::AudioClip> LineWinSound(const SlotModule_SlotsResponse& response,
                                                  const HoldSpinSortDescends& sort, SlotModule_SymbolRank scatters) {
    const auto soundOf = [&sort](SlotModule_SymbolRank rank) -> std::shared_ptr<platform::AudioClip> {
        for (const auto& p : sort._SymbolAudios)
            if (p.SymbolRank == rank) return p.AudioClip;
        return {};
    };
    // The size is widened to a signed type so that a negative minimum compares correctly.
    const auto counts = [&sort](size_t n) { return static_cast<int64_t>(n) >= sort._theSmallestPrizeCount; };
    // the highest-ranked line; of equal ranks the first
    const SlotModule_LinePayResult* best = nullptr;
    for (const auto& l : response.LinePayResults)
        if (counts(l.LineSymbolRanks.size()) &&
            (!best || static_cast<int64_t>(l.Rank) > static_cast<int64_t>(best->Rank)))
            best = &l;
    std::shared_ptr<platform::AudioClip> clip = best ? soundOf(best->Rank) : nullptr;
    if (!response.FeatureGameResult.empty() && sort._addScatterOrderByDescend)
        for (const auto& f : response.FeatureGameResult) {
            // The separate empty test protects front() when the minimum count is 0 or less.
            if (!counts(f.LineSymbolRanks.size()) || f.LineSymbolRanks.empty()) continue;
            // Ranks are tested as bits, so `scatters` may combine several scatter ranks.
            if (!(static_cast<int32_t>(f.LineSymbolRanks.front()) & static_cast<int32_t>(scatters))) continue;
            // The first matching feature settles the choice, whatever its rank against the line's;
            // without a sound of its own it leaves the line's clip in place.
            if (auto s = soundOf(f.LineSymbolRanks.front())) clip = s;
            break;
        }
    return clip;
}

}  // namespace SlotModule::hold_spin
