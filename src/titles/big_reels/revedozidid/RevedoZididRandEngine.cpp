/*
 * Turns a line index and the player's bet level into one request to the local engine, then swaps
 * the tables of the answer into the engine's shared record. InitRandEngine works in stages: it
 * checks the index and the bet, builds the request with Input, parses the answer and fills a copy
 * of the record. Its false returns come before the copy is assigned, so a failed call leaves the
 * old tables in use. Listeners and SoundCheck run last, when the new tables are already in place.
 * _currentIndex carries the line index from one call to the next.
 */
#include "titles/big_reels/revedozidid/RevedoZididRandEngine.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/data/JsonText.h"
#include "platform/data/Record.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"

namespace {

// The list drives both the presence check and the copy in InitRandEngine, so a key added here also
// becomes mandatory in the answer.
constexpr const char* kRevedoZididInitKeys[] = {
    "prize_toint",        "prize_weight_table_mg", "all_plate_przie_table_mg", "reel_data_mg",
    "reel_data_count_mg", "prize_weight_table_fg", "all_plate_przie_table_fg", "reel_data_fg",
    "reel_data_count_fg"};

// Anything but a list gives an empty list, and entries that are not numbers are kept: [3, 255, 7]
// becomes [3, 7].
platform::Json RevedoZididDropFiller(const platform::Json& list) {
    platform::Json out = platform::Json::array();
    if (!list.is_array()) return out;
    for (const auto& v : list)
        if (!(v.is_number() && AnswerValue::Of<double>(v) == 255.0)) out.push_back(v);
    return out;
}

}  // namespace

std::optional<platform::Json> RevedoZidid_CustomizedRandEngine::Input(int32_t lines, int32_t betLevel, double bet,
                                                                      double maxBet) {
    if (lines <= 0) return std::nullopt;
    // A bet of 50 on 25 lines gives 2.0 per line. Zero lines were refused above, so the finite
    // check is left to catch a bet that is itself NaN or infinite.
    const double perLine = bet / static_cast<double>(lines);
    if (!std::isfinite(perLine)) return std::nullopt;
    platform::Json in = platform::Json::object();
    in["bet_lines"] = lines;
    in["bet_per_line"] = perLine;
    in["bet_rate"] = 1.0;
    in["max_bet"] = maxBet;
    in["mg_setup_rate"] = 0;
    in["mg_setup_rate_type"] = 0;
    in["mode_index"] = betLevel;
    return in;
}

bool RevedoZidid_CustomizedRandEngine::InitRandEngine(int32_t betLinesIndex) {
    if (betLinesIndex < 0 || static_cast<size_t>(betLinesIndex) >= _betLines.size()) {
        Debug::LogError("RevedoZidid_CustomizedRandEngine: line index " + std::to_string(betLinesIndex) +
                        " is not in the line table; the engine is not set up");
        return false;
    }
    // A missing singleton ends the call without a log entry, unlike the other refusals.
    if (!PlayerProxy::IsExist() || !PayTable::IsExist() || !RandEngineProxy::IsExist()) return false;
    const int32_t level = PlayerProxy::Instance()->BetLevel();
    const int32_t sub = PlayerProxy::Instance()->ChildBetLevel();
    const auto& bets = PayTable::Instance()->SlotModule_Bets();
    if (level < 0 || static_cast<size_t>(level) >= bets.size() || sub < 0 ||
        static_cast<size_t>(sub) >= bets[static_cast<size_t>(level)].SubBet.size()) {
        Debug::LogError("RevedoZidid_CustomizedRandEngine: bet level " + std::to_string(level) + "/" +
                        std::to_string(sub) + " is not in the bet table; the engine is not set up");
        return false;
    }
    const auto& subBets = bets[static_cast<size_t>(level)].SubBet;
    const int32_t lines = _betLines[static_cast<size_t>(betLinesIndex)];
    // The last sub-bet goes in as the maximum, so the table must list its sub-bets in ascending
    // order. back() has an element to return because sub was checked against the size.
    const auto input = Input(lines, level, subBets[static_cast<size_t>(sub)], subBets.back());
    if (!input) {
        Debug::LogError("RevedoZidid_CustomizedRandEngine: " + std::to_string(lines) +
                        " lines give no bet per line; the engine call is refused");
        return false;
    }
    RandEngineProxy* engine = RandEngineProxy::Instance();
    const auto text = engine->GetJsonString("Rand_InitRandomEngine", platform::DumpJson(*input));
    platform::Json answer;
    if (!text || !platform::TryParseJson(*text, answer) || !answer.is_object()) {
        Debug::LogError("RevedoZidid_CustomizedRandEngine: the engine's answer is no object; its tables are kept");
        return false;
    }
    for (const char* key : kRevedoZididInitKeys)
        if (!answer.contains(key)) {
            Debug::LogError(std::string("RevedoZidid_CustomizedRandEngine: the engine's answer lacks \"") + key +
                            "\"; its tables are kept");
            return false;
        }
    platform::Json tables = platform::Json::object();
    for (const char* key : kRevedoZididInitKeys) tables[key] = answer[key];
    // Replaces the raw copies the loop has just made. The answer itself keeps its filler, and that
    // unfiltered form is what the _OnInit listeners receive.
    tables["all_plate_przie_table_mg"] = RevedoZididDropFiller(answer["all_plate_przie_table_mg"]);
    tables["all_plate_przie_table_fg"] = RevedoZididDropFiller(answer["all_plate_przie_table_fg"]);
    // The tables are read into a copy, because a malformed one can throw after earlier fields were
    // already overwritten; the shared record is replaced in one step below.
    InitRandomEngine record = engine->RandomEngine;
    try {
        platform::FromJsonOverwrite(tables, record);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("RevedoZidid_CustomizedRandEngine: the engine's tables are malformed (") +
                        e.what() + "); they are kept");
        return false;
    }
    record.max_line_num = lines;
    engine->RandomEngine = std::move(record);
    _OnInit.Invoke(answer);
    SoundCheck(betLinesIndex);
    return true;
}

void RevedoZidid_CustomizedRandEngine::SoundCheck(int32_t index) {
    // The first call (index still -1) and a repeated index are recorded without a sound.
    if (_currentIndex == index || _currentIndex < 0) {
        _currentIndex = index;
        return;
    }
    // The first entry for this exact step wins, and direction matters: an entry for 0 to 2 does
    // not serve 2 to 0. The index is stored before the event, so a listener reading it sees the
    // new value.
    for (auto& entry : _indexAndSounds)
        if (entry.CurrentIndex == _currentIndex && entry.NextIndex == index) {
            _currentIndex = index;
            entry.OnChange.Invoke();
            return;
        }
    _currentIndex = index;
    _OnDefaultChange.Invoke();
}
