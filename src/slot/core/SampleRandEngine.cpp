/*
 * Turns a JSON spin request into a JSON result by settling one stop per reel and scoring the
 * window those stops show. SampleRandEngineLoad parses the packaged bundle on first use and keeps
 * the main machine and the free-game strips, which both kinds of spin share along with one random
 * generator. A spin checks its request, takes its stops from the generator or, in checked mode,
 * from the request, and passes them to SampleRandEngineReel, which scores the pay lines and writes
 * the answer. A refused request comes back as nullopt.
 */
#include "slot/core/SampleRandEngine.h"

#include <cmath>
#include <map>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "platform/assets/PackagedResources.h"
#include "platform/data/Json.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/ReelTool.h"

namespace {

constexpr const char* kSampleRandEngineBundle = "aa/bundles/SampleMainGame.bundle";
// This is a rank as the bundle's strips store it, not an engine number; the loader looks it up in
// the rank table to set Machine::wild.
constexpr int32_t kSampleRandEngineWildRank = 16382;
// The two scheme values are bits combined per cell: each cell begins at 64, and a cell on a paying
// line becomes 64 | 1 = 65.
constexpr int32_t kSampleRandEngineStartRoll = 64;  // scheme: the reel starts
constexpr int32_t kSampleRandEngineScore = 1;       // scheme: the cell pays

// All draws advance this one sequence, so adding, dropping or reordering a draw changes every
// later result of a seeded run.
std::mt19937_64& SampleRandEngineGenerator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// A draw in [0, n); n > 0.
int32_t SampleRandEngineDraw(int32_t n) {
    // The generator yields 64 unsigned bits, so the remainder lies in 0 to n - 1 and fits the
    // return type; an n of 0 would divide by zero.
    return static_cast<int32_t>(SampleRandEngineGenerator()() % static_cast<uint64_t>(n));
}

// Returns a pointer into the bundle itself, so it is valid only while the bundle lives. The first
// asset of that name decides: if its data is absent or no object, the result is null and later
// assets of the same name are not tried.
const platform::Json* SampleRandEngineAsset(const platform::Json& bundle, const char* name) {
    auto assets = bundle.find("assets");
    if (assets == bundle.end() || !assets->is_array()) return nullptr;
    for (const auto& a : *assets) {
        if (a.is_object() && a.value("name", "") == name) {
            auto data = a.find("data");
            return data != a.end() && data->is_object() ? &*data : nullptr;
        }
    }
    return nullptr;
}

// The strips of one game of the machine parameter (mode 0 of each reel) as engine numbers.
std::vector<std::vector<int32_t>> SampleRandEngineStrips(const platform::Json& machine, const char* key,
                                                         const std::map<int64_t, int32_t>& numberOf) {
    std::vector<std::vector<int32_t>> strips;
    auto reels = machine.find(key);
    // An absent list gives no strips at all. For the main game that makes the machine unusable;
    // for the free game the loader then falls back to the main strips.
    if (reels == machine.end() || !reels->is_array()) return strips;
    for (const auto& reel : *reels) {
        std::vector<int32_t> strip;
        const platform::Json modes =
            reel.is_object() ? reel.value("_SlotModule_ReelRankMode", platform::Json()) : platform::Json();
        if (modes.is_array() && !modes.empty() && modes[0].is_object()) {
            const platform::Json ranks = modes[0].value("SymbolAndAttachementRanks", platform::Json());
            if (ranks.is_array()) {
                for (const auto& r : ranks) {
                    const std::optional<int64_t> rank =
                        r.is_number_integer() ? AnswerValue::Of<int64_t>(r) : std::nullopt;
                    auto it = rank ? numberOf.find(*rank) : numberOf.end();
                    // An unknown rank becomes 0 instead of being dropped, because a dropped cell
                    // would shift every stop after it. With only ranks 5 and 7 known, as numbers 1
                    // and 3, the ranks 5, 99, 7 give the strip 1, 0, 3.
                    strip.push_back(it == numberOf.end() ? 0 : it->second);
                }
            }
        }
        // Added even when it is empty, so that a strip's index stays its reel's index; the loader
        // looks for empty strips afterwards.
        strips.push_back(std::move(strip));
    }
    return strips;
}

// Rows, columns, pay lines and the wild live in the main machine and serve both games; only the
// strips differ.
struct SampleRandEngineMachines {
    SampleRandEngine::Machine main;
    std::vector<std::vector<int32_t>> freeStrips;
};

// The function-local static runs the loading once, on the first call. A failed load is kept as
// well: later calls return the same empty machines and do not read the bundle again.
const SampleRandEngineMachines& SampleRandEngineLoad() {
    static const SampleRandEngineMachines machines = [] {
        SampleRandEngineMachines out;
        auto text = platform::PackagedResources::ReadText(kSampleRandEngineBundle);
        // Parsing with exceptions turned off gives a discarded value for malformed text, and
        // missing text gives a null value, so the one check below catches both.
        platform::Json bundle = text ? platform::Json::parse(*text, nullptr, false) : platform::Json();
        if (bundle.is_discarded() || !bundle.is_object()) {
            Debug::LogError("SampleRandEngine: the sample bundle is missing or unreadable");
            return out;
        }
        const platform::Json* machine = SampleRandEngineAsset(bundle, "SlotModule_SlotsMachineParameter");
        const platform::Json* ranks = SampleRandEngineAsset(bundle, "SlotModule_SymbolRankParameter");
        const platform::Json* pay = SampleRandEngineAsset(bundle, "SlotModule_PayTableParameter");
        if (!machine || !ranks || !pay) {
            Debug::LogError("SampleRandEngine: the sample bundle lacks its machine, rank or pay-table parameter");
            return out;
        }
        // Maps a rank to the engine number written in its row's KeyString. It has to be filled
        // before the strips are converted and the wild is looked up.
        std::map<int64_t, int32_t> numberOf;
        const platform::Json table = ranks->value("_ServerSymbolRank", platform::Json::array());
        for (const auto& row : table) {
            if (!row.is_object() || !row.contains("Rank") || !row["Rank"].is_number_integer()) continue;
            const std::optional<int64_t> rank = AnswerValue::Of<int64_t>(row["Rank"]);
            const std::string key = row.value("KeyString", "");
            char* end = nullptr;
            // The whole KeyString must be a decimal number, which is why the end pointer has to
            // rest on the terminator: "12" gives 12, while "12a" and an empty key are skipped.
            const long n = std::strtol(key.c_str(), &end, 10);
            // a symbol number beyond 32 bits names no symbol of the engine
            if (!rank || key.empty() || *end != '\0' || n < INT32_MIN || n > INT32_MAX) continue;
            // A rank that appears twice keeps the number of its first row, since emplace does not
            // overwrite.
            numberOf.emplace(*rank, AnswerValueHeld<int32_t>(n));
        }
        SampleRandEngine::Machine& m = out.main;
        // A missing count becomes 0, which the usable test below turns into an empty machine. Both
        // counts must be set before the pay lines are read, because converting a position depends
        // on them.
        m.rows = AnswerValue::Read<int32_t>(*machine, "_WindowRowCount").value_or(0);
        m.columns = AnswerValue::Read<int32_t>(*machine, "_WindowColumnCount").value_or(0);
        m.strips = SampleRandEngineStrips(*machine, "_SlotModule_MainGame_ReelRankInfos", numberOf);
        out.freeStrips = SampleRandEngineStrips(*machine, "_SlotModule_FreeGame_ReelRankInfos", numberOf);
        // Without a row for the wild rank, wild keeps its default of -1.
        if (auto w = numberOf.find(kSampleRandEngineWildRank); w != numberOf.end()) m.wild = w->second;
        // the asset's pay lines run through reel-major cells (column × rows + row); the engine's are row-major
        const platform::Json lines = pay->value("_PayLines", platform::Json::array());
        for (const auto& line : lines) {
            std::vector<int32_t> cells;
            const platform::Json positions =
                line.is_object() ? line.value("Position", platform::Json::array()) : platform::Json::array();
            for (const auto& q : positions) {
                // Positions that are no whole numbers are passed over silently, and without a row
                // count no position can be converted.
                if (!q.is_number_integer() || m.rows <= 0) continue;
                const std::optional<int32_t> cell = AnswerValue::Of<int32_t>(q);
                if (!cell) {
                    Debug::LogError("SampleRandEngine: a line position beyond 32 bits is skipped");
                    continue;
                }
                // With 3 rows and 5 columns, asset position 4 is column 1, row 1, so its row-major
                // cell is 1 × 5 + 1 = 6.
                const std::optional<int32_t> place = ReelTool::Turned(*cell, m.rows, m.columns);
                if (!place) {
                    Debug::LogError("SampleRandEngine: a line position off the window is skipped");
                    continue;
                }
                // A skipped position leaves no gap: the cells after it move up one place, and runs
                // are counted over the shortened line.
                cells.push_back(*place);
            }
            // The line is kept even if no cell is left, so that its index still matches the
            // asset's and the "number" in a prize stays right. With fewer than three cells it
            // cannot pay.
            m.lines.push_back(std::move(cells));
        }
        // a machine whose strips do not cover its window is not played
        bool usable = m.rows > 0 && m.columns > 0 && m.strips.size() >= static_cast<size_t>(m.columns);
        // One empty strip rules out the whole machine, because stops are drawn and wrapped modulo
        // the strip length.
        for (const auto& s : m.strips) usable = usable && !s.empty();
        if (!usable) {
            Debug::LogError("SampleRandEngine: the sample machine's strips do not cover its window");
            // Clearing everything gives callers a single test for "no machine": the main strips
            // are empty.
            out = SampleRandEngineMachines{};
        }
        // A free game with fewer strips than the main game is played on the main strips. After a
        // failed check both lists are empty, so nothing changes here.
        if (out.freeStrips.size() < m.strips.size()) out.freeStrips = m.strips;
        for (auto& s : out.freeStrips)
            if (s.empty()) out.freeStrips = m.strips;
        return out;
    }();
    return machines;
}

// The request as an object; nullopt when it is none.
std::optional<platform::Json> SampleRandEngineRequest(const std::string& input) {
    // Empty input counts as a request without members, so a main or free spin then plays at a bet
    // of 0 instead of being refused.
    platform::Json request = input.empty() ? platform::Json::object() : platform::Json::parse(input, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        Debug::LogError("SampleRandEngine: a request that is no JSON object");
        return std::nullopt;
    }
    return request;
}

// The request's bet per line: "bet_per_line", a number of 0 or more; 0 when absent; nullopt when it is
// something else.
std::optional<double> SampleRandEngineBetPerLine(const platform::Json& request) {
    auto it = request.find("bet_per_line");
    if (it == request.end()) return 0.0;
    const std::optional<double> bet = it->is_number() ? AnswerValue::Of<double>(*it) : std::nullopt;
    if (!bet || *bet < 0) {
        Debug::LogError("SampleRandEngine: \"bet_per_line\" is no number of 0 or more");
        return std::nullopt;
    }
    return *bet;
}

// The window of stops on strips, row-major.
std::vector<int32_t> SampleRandEngineWindow(const std::vector<std::vector<int32_t>>& strips,
                                            const std::vector<int32_t>& stops, int32_t rows, int32_t columns) {
    std::vector<int32_t> window(static_cast<size_t>(rows) * columns, 0);
    for (int32_t c = 0; c < columns; ++c) {
        // Indexed without a check, so callers must bring a non-empty strip and a stop of 0 or more
        // for each column.
        const auto& strip = strips[static_cast<size_t>(c)];
        const int32_t length = static_cast<int32_t>(strip.size());
        // A stop names the strip cell just above the window, hence the + 1, and the remainder
        // wraps past the strip's end. On a strip of 10 cells with 3 rows, stop 8 shows cells 9, 0
        // and 1.
        for (int32_t r = 0; r < rows; ++r)
            window[static_cast<size_t>(r * columns + c)] = strip[static_cast<size_t>((stops[c] + 1 + r) % length)];
    }
    return window;
}

// Makes one draw per column, in column order, over that strip's own length: strips of 20 and 32
// cells give stops of 0 to 19 and 0 to 31. Strips beyond the column count use no draw.
std::vector<int32_t> SampleRandEngineDrawStops(const std::vector<std::vector<int32_t>>& strips, int32_t columns) {
    std::vector<int32_t> stops;
    for (int32_t c = 0; c < columns; ++c)
        stops.push_back(SampleRandEngineDraw(static_cast<int32_t>(strips[static_cast<size_t>(c)].size())));
    return stops;
}

// Scores stops that are already settled and writes the answer. The strips come from the caller
// while the size, pay lines and wild come from the sample machine, so free-game strips are scored
// by the same lines as main-game ones.
std::string SampleRandEngineReel(const std::vector<std::vector<int32_t>>& strips, const std::vector<int32_t>& stops,
                                 double betPerLine) {
    const SampleRandEngine::Machine& m = SampleRandEngine::SampleMachine();
    // no machine, or stops that do not cover it: an answer without a reel
    if (m.columns <= 0 || strips.size() < static_cast<size_t>(m.columns) ||
        stops.size() < static_cast<size_t>(m.columns))
        return "{}";
    // A negative stop would give a negative remainder and an index before the strip. A stop past
    // the end is accepted and wraps: 12 on a strip of 10 shows the same cells as 2, though
    // "stop_pos" still reports 12.
    for (int32_t c = 0; c < m.columns; ++c)
        if (stops[static_cast<size_t>(c)] < 0) return "{}";
    const std::vector<int32_t> window = SampleRandEngineWindow(strips, stops, m.rows, m.columns);
    platform::Json reel = platform::Json::object();
    platform::Json start = platform::Json::array(), stop = platform::Json::array(), index = platform::Json::array(),
                   mode = platform::Json::array(), length = platform::Json::array(), top = platform::Json::array(),
                   bot = platform::Json::array();
    for (int32_t c = 0; c < m.columns; ++c) {
        const auto& strip = strips[static_cast<size_t>(c)];
        const int32_t n = static_cast<int32_t>(strip.size());
        // The start position has no part in the scoring, but it costs one draw per column, so even
        // an answer for given stops moves the generator on.
        start.push_back(SampleRandEngineDraw(n));
        stop.push_back(stops[c]);
        index.push_back(c);
        mode.push_back(0);
        length.push_back(n);
        // The cells just outside the window: with 10 cells, 3 rows and stop 8 the window shows
        // cells 9, 0 and 1, so the top is cell 8 and the bottom is (8 + 3 + 1) % 10 = 2.
        top.push_back(strip[static_cast<size_t>(stops[c] % n)]);
        bot.push_back(strip[static_cast<size_t>((stops[c] + m.rows + 1) % n)]);
    }
    std::vector<int32_t> scheme(window.size(), kSampleRandEngineStartRoll);
    platform::Json linePrizes = platform::Json::array();
    int64_t total = 0;
    for (size_t l = 0; l < m.lines.size(); ++l) {
        const auto& cells = m.lines[l];
        std::vector<int32_t> symbols;
        for (int32_t p : cells)
            if (p >= 0 && static_cast<size_t>(p) < window.size()) symbols.push_back(window[static_cast<size_t>(p)]);
        int32_t symbol = m.wild;
        for (int32_t s : symbols)
            if (s != m.wild) {
                symbol = s;
                break;
            }
        // The run counts from the line's first cell and ends at the first mismatch, so 4 7 7 7 7
        // plays for 4 with a run of 1 and pays nothing.
        size_t run = 0;
        while (run < symbols.size() && (symbols[run] == symbol || symbols[run] == m.wild)) ++run;
        // This also guards the multiplier table, whose last index is 5: a run of six on a longer
        // line is skipped instead of being read past the end.
        if (run < 3 || run > 5) continue;
        // money in 64 bits: the bet per line is rounded half to even
        const int64_t win = static_cast<int64_t>(std::nearbyint(betPerLine * SampleRandEngine::kRunMultipliers[run]));
        // Each line is rounded before it is added, so the total equals the sum of the listed wins.
        // At a bet of 0.25, three runs of 3 are worth 0.5 each, round to 0 each and total 0, not
        // 2.
        total += win;
        platform::Json pos = platform::Json::array(), rank = platform::Json::array();
        // symbols[k] belongs to cells[k] only as long as the filter above drops no cell, which
        // holds because the loader leaves out positions off the window.
        for (size_t k = 0; k < run; ++k) {
            pos.push_back(cells[k]);
            rank.push_back(symbols[k]);
            // The bit is combined with OR, not added, so a cell shared by two paying lines stays
            // at 65.
            scheme[static_cast<size_t>(cells[k])] |= kSampleRandEngineScore;
        }
        // A run is listed and its cells are marked even when its win is 0, as at a bet of 0.
        linePrizes.push_back(
            {{"number", static_cast<int32_t>(l)}, {"win", win}, {"symbol", symbol}, {"pos", pos}, {"rank", rank}});
    }
    reel["start_pos"] = start;
    reel["stop_pos"] = stop;
    reel["index"] = index;
    reel["mode"] = mode;
    reel["reel_length"] = length;
    reel["symbol_top"] = top;
    reel["symbol_bot"] = bot;
    reel["symbol"] = window;
    reel["attach"] = std::vector<int32_t>(window.size(), 0);
    platform::Json entry = platform::Json::object();
    entry["bet_lines"] = static_cast<int32_t>(m.lines.size());
    // Rounded for the report only; the wins use the bet as given. A bet of 2.5 is reported as 2,
    // while a run of 3 still pays 2.5 × 2 = 5.
    entry["bet_per_line"] = static_cast<int64_t>(std::nearbyint(betPerLine));
    entry["id"] = 0;
    entry["multi"] = 1;
    // the pachi-slot sample's stop state, read off the first stop so that it costs no draw: 0 stops the
    // reels plainly at their row, 1 keeps the last reel off a picture line, 2 lets them run to the end
    entry["sp"] = {{"choice_state", stops[0] % 3}};
    entry["scheme"] = scheme;
    entry["symbol"] = window;
    entry["prize"] = {
        {"line", linePrizes},
        {"all_plate", {{"win", 0}, {"pos", platform::Json::array()}, {"rank", platform::Json::array()}, {"type", 0}}}};
    reel["script"] = platform::Json::array({entry});
    platform::Json answer = platform::Json::object();
    answer["reel"] = reel;
    answer["totalWin"] = total;
    return answer.dump();
}

// The common path of main, free and checked spins. In checked mode a "roll" takes precedence over
// "stop_pos"; otherwise both members are ignored and the stops are drawn. Every refusal comes
// before the first draw, so a refused request leaves the generator where it was.
std::optional<std::string> SampleRandEngineSpin(const std::string& input, bool freeGame, bool checked) {
    const SampleRandEngineMachines& machines = SampleRandEngineLoad();
    const SampleRandEngine::Machine& m = machines.main;
    if (m.strips.empty()) return std::nullopt;
    auto request = SampleRandEngineRequest(input);
    if (!request) return std::nullopt;
    auto betPerLine = SampleRandEngineBetPerLine(*request);
    if (!betPerLine) return std::nullopt;
    const auto& strips = freeGame ? machines.freeStrips : m.strips;
    std::vector<int32_t> stops;
    if (checked && request->contains("roll")) {
        // the tester's window, row-major engine numbers: each column at the first stop of its strip that
        // shows it (the reels show their strips, so a window off the strips is no result)
        auto roll = request->find("roll");
        const std::optional<size_t> cells =
            AnswerValue::Product(static_cast<size_t>(m.rows), static_cast<size_t>(m.columns));
        std::vector<int32_t> window;
        if (cells && roll->is_array() && roll->size() == *cells)
            for (const auto& c : *roll) {
                const std::optional<int32_t> number =
                    c.is_number_integer() ? AnswerValue::Of<int32_t>(c) : std::nullopt;
                // A cell that is no whole number of 0 or more is left out, which makes the window
                // too short, so the size test below refuses the whole roll.
                if (number && *number >= 0) window.push_back(*number);
            }
        if (!cells || window.size() != *cells) {
            Debug::LogError("SampleRandEngine: a checked \"roll\" needs one engine number per cell");
            return std::nullopt;
        }
        for (int32_t c = 0; c < m.columns; ++c) {
            const auto& strip = strips[static_cast<size_t>(c)];
            const int32_t length = static_cast<int32_t>(strip.size());
            int32_t found = -1;
            // Tries stops upward from 0, so a pattern that occurs twice gives the lower stop. The
            // stop + 1 + row offset must stay the same as in SampleRandEngineWindow, or the answer
            // would show another window. On the strip 4 5 6 7, a column of 7 4 5 is found at stop
            // 2, which reads cells 3, 0 and 1.
            for (int32_t stop = 0; stop < length && found < 0; ++stop) {
                bool shows = true;
                for (int32_t r = 0; r < m.rows && shows; ++r)
                    shows = strip[static_cast<size_t>((stop + 1 + r) % length)] ==
                            window[static_cast<size_t>(r * m.columns + c)];
                if (shows) found = stop;
            }
            if (found < 0) {
                Debug::LogError("SampleRandEngine: column " + std::to_string(c) +
                                " of a checked \"roll\" is not on its strip");
                return std::nullopt;
            }
            stops.push_back(found);
        }
        return SampleRandEngineReel(strips, stops, *betPerLine);
    }
    if (checked) {
        // the tester's stops, one per reel within its strip
        auto given = request->find("stop_pos");
        if (given == request->end() || !given->is_array() || given->size() != static_cast<size_t>(m.columns)) {
            Debug::LogError("SampleRandEngine: a checked result needs \"stop_pos\", one stop per reel");
            return std::nullopt;
        }
        for (int32_t c = 0; c < m.columns; ++c) {
            const platform::Json& s = (*given)[static_cast<size_t>(c)];
            const std::optional<int32_t> stop = s.is_number_integer() ? AnswerValue::Of<int32_t>(s) : std::nullopt;
            // Stricter than ReelAnswer, which wraps a stop past the strip's end: here 10 on a
            // strip of 10 cells is refused.
            if (!stop || *stop < 0 || static_cast<size_t>(*stop) >= strips[static_cast<size_t>(c)].size()) {
                Debug::LogError("SampleRandEngine: a stop outside its strip");
                return std::nullopt;
            }
            stops.push_back(*stop);
        }
    } else {
        stops = SampleRandEngineDrawStops(strips, m.columns);
    }
    return SampleRandEngineReel(strips, stops, *betPerLine);
}

// Uses neither the machine nor the generator, so it answers even when the bundle could not be
// loaded and does not disturb a seeded run. Only "game_no" is taken from the request, as 0 when
// absent.
std::optional<std::string> SampleRandEngineBonus(const std::string& input) {
    auto request = SampleRandEngineRequest(input);
    if (!request) return std::nullopt;
    platform::Json bg = {{"game_no", AnswerValue::Read<int64_t>(*request, "game_no").value_or(0)},
                         {"id", 0},
                         {"win", 0},
                         {"total_win", 0},
                         {"multi", 1},
                         {"exit", 1},
                         {"sp", platform::Json::object()}};
    return platform::Json{{"bg_script", bg}}.dump();
}

// Gives one entry per reel, each a one-element array around the strip or its length: a single
// strip 4 5 6 becomes [[[4,5,6]]], or [[3]] with counts.
platform::Json SampleRandEngineStripTable(const std::vector<std::vector<int32_t>>& strips, bool counts) {
    platform::Json out = platform::Json::array();
    for (const auto& s : strips) {
        if (counts)
            out.push_back(platform::Json::array({static_cast<int32_t>(s.size())}));
        else
            out.push_back(platform::Json::array({s}));
    }
    return out;
}

}  // namespace

const SampleRandEngine::Machine& SampleRandEngine::SampleMachine() {
    return SampleRandEngineLoad().main;
}

// The same results follow only if the same operations are then called in the same order, since the
// initial windows and the spins draw from one sequence.
void SampleRandEngine::Seed(uint64_t seed) {
    SampleRandEngineGenerator().seed(seed);
}

// Takes the bet as given, without the checks a request goes through. Stops that do not cover the
// machine, or no machine, give "{}" and not a nullopt.
std::string SampleRandEngine::ReelAnswer(const std::vector<int32_t>& stops, double betPerLine, bool freeGame) {
    const SampleRandEngineMachines& machines = SampleRandEngineLoad();
    return SampleRandEngineReel(freeGame ? machines.freeStrips : machines.main.strips, stops, betPerLine);
}

// The request is not read, so malformed input is not refused here. It draws one stop per column
// for each game, main game first: with 5 columns that is ten draws before the first spin.
std::optional<std::string> SampleRandEngine::InitRandomEngine(const std::string& input) {
    (void)input;
    const SampleRandEngineMachines& machines = SampleRandEngineLoad();
    const Machine& m = machines.main;
    if (m.strips.empty()) return std::nullopt;
    platform::Json answer = platform::Json::object();
    answer["prize_toint"] = 1;
    answer["max_line_num"] = static_cast<int32_t>(m.lines.size());
    answer["reel_data_mg"] = SampleRandEngineStripTable(m.strips, false);
    answer["reel_data_count_mg"] = SampleRandEngineStripTable(m.strips, true);
    answer["reel_data_fg"] = SampleRandEngineStripTable(machines.freeStrips, false);
    answer["reel_data_count_fg"] = SampleRandEngineStripTable(machines.freeStrips, true);
    answer["match_check_table"] = m.lines;
    // the first windows a scene shows: a draw of each game, rows above and below the window
    for (const bool fg : {false, true}) {
        const auto& strips = fg ? machines.freeStrips : m.strips;
        const std::vector<int32_t> stops = SampleRandEngineDrawStops(strips, m.columns);
        std::vector<int32_t> top, bot;
        for (int32_t c = 0; c < m.columns; ++c) {
            const auto& s = strips[static_cast<size_t>(c)];
            // The same offsets as "symbol_top" and "symbol_bot" in a spin's answer; they have to
            // change together.
            top.push_back(s[static_cast<size_t>(stops[c] % static_cast<int32_t>(s.size()))]);
            bot.push_back(s[static_cast<size_t>((stops[c] + m.rows + 1) % static_cast<int32_t>(s.size()))]);
        }
        const char* prefix = fg ? "fg" : "mg";
        answer[prefix] = SampleRandEngineWindow(strips, stops, m.rows, m.columns);
        answer[std::string(prefix) + "_top"] = top;
        answer[std::string(prefix) + "_bot"] = bot;
    }
    answer["sp"] = platform::Json::object();
    return answer.dump();
}

std::optional<std::string> SampleRandEngine::GetMainGameResult(const std::string& input) {
    return SampleRandEngineSpin(input, false, false);
}

std::optional<std::string> SampleRandEngine::GetFreeGameResult(const std::string& input) {
    return SampleRandEngineSpin(input, true, false);
}

std::optional<std::string> SampleRandEngine::GetBonusGameResult(const std::string& input) {
    return SampleRandEngineBonus(input);
}

void SampleRandEngine::Register() {
    LocalRandEngineRegistry::Register(kClassName, "Rand_InitRandomEngine", &SampleRandEngine::InitRandomEngine);
    LocalRandEngineRegistry::Register(kClassName, "Rand_GetMainGameResult", &SampleRandEngine::GetMainGameResult);
    LocalRandEngineRegistry::Register(kClassName, "Rand_GetFreeGameResult", &SampleRandEngine::GetFreeGameResult);
    LocalRandEngineRegistry::Register(kClassName, "Rand_GetBonusGameResult", &SampleRandEngine::GetBonusGameResult);
    // Answers with an empty object and not nullopt, which would count as a failure, so loading and
    // saving succeed although nothing is stored.
    const LocalRandEngineFunction nothingKept = [](const std::string&) { return std::optional<std::string>("{}"); };
    LocalRandEngineRegistry::Register(kClassName, "Rand_LoadData", nothingKept);
    LocalRandEngineRegistry::Register(kClassName, "Rand_SaveData", nothingKept);
#ifdef GLIX_TESTER_TOOLS
    // Only the check operations pass true for checked, so in builds without them a "roll" or
    // "stop_pos" in a request has no effect.
    LocalRandEngineRegistry::Register(kClassName, "Rand_CheckMainGameResult",
                                      [](const std::string& in) { return SampleRandEngineSpin(in, false, true); });
    LocalRandEngineRegistry::Register(kClassName, "Rand_CheckFreeGameResult",
                                      [](const std::string& in) { return SampleRandEngineSpin(in, true, true); });
    // The bonus has a fixed outcome with nothing to choose, so the check shares the ordinary
    // operation.
    LocalRandEngineRegistry::Register(kClassName, "Rand_CheckBonusGameResult", &SampleRandEngine::GetBonusGameResult);
#endif
}
