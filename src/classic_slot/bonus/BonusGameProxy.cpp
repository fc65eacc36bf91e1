/*
 * Turns the server's bonus objects into typed rounds, one record per game, all held together in
 * _BonusGameData. The game id selects the parser, and each parser works through BonusProxyTry on a
 * copy: a helper that meets a missing or malformed value throws, the copy is dropped and the
 * caller gets false. The lamp-and-roll parsers also restart the round index that these games
 * share. Awake restores the stored rounds and OnDestroy saves them.
 */
#include "classic_slot/bonus/BonusGameProxy.h"

#include <cmath>
#include <stdexcept>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

// The largest whole number below which every whole number is a float of its own (2^24).
constexpr double kBonusProxyExactFloat = 16777216.0;

// A key the parse reads unconditionally; its absence rejects the whole object.
const Json& BonusProxyNeed(const Json& o, const char* key) {
    // A JSON null counts as missing. The key becomes the exception's message, so the log line of
    // BonusProxyTry names what was wrong. The returned reference points into o and lives no longer
    // than it does.
    if (!o.is_object() || !o.contains(key) || o[key].is_null()) throw std::invalid_argument(key);
    return o[key];
}
double BonusProxyNumber(const Json& v) {
    return json_detail::ToDouble(json_detail::ScalarOf(v));
}
int32_t BonusProxyInt(const Json& v) {
    return json_detail::ToInt32(json_detail::ScalarOf(v));
}
float BonusProxyFloat(const Json& v) {
    return json_detail::ToFloat(json_detail::ScalarOf(v));
}
// A multiplier the small slot counts down by whole cells (20, 10, 5) to its exit: a whole number from 0
// that a float holds exactly. A fraction, a negative, an infinity (1e39 as a float) or a number too large
// for the count to move (2^31 - 20 is 2^31 again as a float) rejects the object: its round would never
// reach the exit.
float BonusProxyCountedMulti(const Json& v) {
    const double multi = BonusProxyNumber(v);
    // The finite test comes first and also stops NaN. As examples, 0, 20 and 16777216 pass, while
    // 2.5, -5 and 16777217 are refused.
    if (!std::isfinite(multi) || multi != std::floor(multi) || multi < 0 || multi > kBonusProxyExactFloat)
        throw std::invalid_argument("multi");
    const std::optional<float> exact = AnswerValue::Float(multi);  // a whole number within 2^24: exact
    if (!exact) throw std::invalid_argument("multi");
    return *exact;
}
std::string BonusProxyText(const Json& v) {
    return json_detail::TextOf(v);
}
// For optional texts: an absent key gives an empty string where BonusProxyNeed would refuse the
// object.
std::string BonusProxyTextOr(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) ? BonusProxyText(o[key]) : std::string();
}
std::vector<std::string> BonusProxyTexts(const Json& list) {
    std::vector<std::string> out;
    // The throw refuses the whole bonus object; a single text is not taken as a list of one.
    if (!list.is_array()) throw std::invalid_argument("not a list");
    for (const auto& v : list) out.push_back(BonusProxyText(v));
    return out;
}
const Json& BonusProxyRows(const Json& BG) {
    const Json& rows = BonusProxyNeed(BG, "data");
    if (!rows.is_array()) throw std::invalid_argument("data");
    return rows;
}

// Runs a parse on a copy of the record: a rejected object leaves the record untouched.
template <class Parse>
bool BonusProxyTry(BonusGameProxy::BonusGameData& record, Parse parse) {
    // The parsers clear lists and reset indices before they have read everything, so they must
    // work on this copy; on the held record a late throw would leave half a bonus.
    BonusGameProxy::BonusGameData next = record;
    try {
        parse(next);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[BonusGameProxy] a bonus object was refused, the rounds held stay: ") + e.what());
        return false;
    }
    record = std::move(next);
    return true;
}

// The head of a lamp-and-roll record: its rounds restart, its count and whole win are read, its rows go.
template <class Data>
void BonusProxyHead(Data& d, BonusGameProxy::BonusGameData& r, const Json& BG) {
    d.SingleDataIndex = 0;
    // One index serves the lamp-and-roll games together, so a new object for one of them restarts
    // it. This happens on the copy, so a refused object does not lose the player's place.
    r._NowBonusGameIndex = 0;
    // The count is the server's own number, not the number of rows, and the two may differ: the
    // demonstration data below has times 3 and five rows.
    d.times = BonusProxyInt(BonusProxyNeed(BG, "times"));
    d.bgWin = BonusProxyNumber(BonusProxyNeed(BG, "bgWin"));
    d.data.clear();
}

}  // namespace

// ---- life cycle ----

void BonusGameProxy::Awake() {
    MonoSingleton::Awake();
    // The record goes back to its defaults first, so fields that the stored data does not set have
    // known values.
    _BonusGameData = BonusGameData{};
    Load();
}

void BonusGameProxy::Start() {
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()) _GameId = SlotsMachine::Instance()->GameId();
}

void BonusGameProxy::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

// ---- storage ----

void BonusGameProxy::Save() {
    // The whole struct goes under one key, so the rounds of all its games are saved and restored
    // together.
    PlayerPrefsUtility::SaveData(_BonusGameData, "BonusGameData");
}
void BonusGameProxy::Load() {
    PlayerPrefsUtility::LoadDataOverwrite(_BonusGameData, "BonusGameData");
}
// Clears only the rounds in memory. The stored copy stays until the next Save, which OnDestroy
// also makes.
void BonusGameProxy::ClearAll() {
    _BonusGameData = BonusGameData{};
}

// ---- parsing ----

bool BonusGameProxy::SetBonusServerData(const Json& BG, const std::string& GameID) {
    // A game without a parser here gets true and nothing is kept, so BonusGameNewProxy goes on and
    // starts its counting record.
    if (GameID == "1001") return GlixBG(BG);
    if (GameID == "1004") return RovuziziBG(BG);
    if (GameID == "1009") return VadovAdiziBG(BG);
    return true;
}

// Serves the OldClickSelect kind of BonusGameNewProxy. Other ids are accepted and leave the rounds
// unchanged.
bool BonusGameProxy::SetBonusServerDataForSeperateData(const Json& BG, const std::string& GameID) {
    return GameID == "1002" ? VadavIravBG(BG) : true;
}

bool BonusGameProxy::GlixBG(const Json& BG) {
    // A null bonus object is no error: the rounds held stay, and the answer is true.
    if (BG.is_null()) return true;
    return BonusProxyTry(_BonusGameData, [&BG](BonusGameData& r) {
        // A reference into the working copy r, not into the member, so nothing written here is
        // seen until the parse has succeeded.
        auto& d = r._GlixBonusGameData;
        BonusProxyHead(d, r, BG);
        auto prize = [](const Json& o) {
            GlixPrize p;
            if (!o.is_object()) throw std::invalid_argument("prize");
            // A result that is no string is passed over and leaves the field at its default,
            // whereas data, multi and win must be present.
            if (o.contains("result") && o["result"].is_string()) p.result = o["result"].get<std::string>();
            p.type = BonusProxyTextOr(o, "type");
            p.data = BonusProxyInt(BonusProxyNeed(o, "data"));
            p.multi = BonusProxyFloat(BonusProxyNeed(o, "multi"));
            p.win = BonusProxyNumber(BonusProxyNeed(o, "win"));
            return p;
        };
        for (const auto& e : BonusProxyRows(BG)) {
            GlixData row;
            row.curLamp = BonusProxyText(BonusProxyNeed(e, "curLamp"));
            row.curRoll = BonusProxyTexts(BonusProxyNeed(e, "curRoll"));
            row.lampPrize = prize(BonusProxyNeed(e, "lampPrize"));
            row.rollPrize = prize(BonusProxyNeed(e, "rollPrize"));
            row.win = BonusProxyNumber(BonusProxyNeed(e, "win"));
            d.data.push_back(std::move(row));
        }
    });
}

bool BonusGameProxy::RovuziziBG(const Json& BG) {
    if (BG.is_null()) return true;
    return BonusProxyTry(_BonusGameData, [&BG](BonusGameData& r) {
        auto& d = r._rovuziziBonusGameData;
        BonusProxyHead(d, r, BG);
        auto prize = [](const Json& o) {
            // Lamp and roll multipliers both pass the whole-number check, so one fraction in any
            // row refuses the complete object.
            return RovuziziPrize{BonusProxyCountedMulti(BonusProxyNeed(o, "multi")),
                                 BonusProxyNumber(BonusProxyNeed(o, "win"))};
        };
        for (const auto& e : BonusProxyRows(BG)) {
            RovuziziData row;
            row.curLamp = BonusProxyText(BonusProxyNeed(e, "curLamp"));
            row.lampPrize = prize(BonusProxyNeed(e, "lampPrize"));
            row.rollPrize = prize(BonusProxyNeed(e, "rollPrize"));
            row.win = BonusProxyNumber(BonusProxyNeed(e, "win"));
            d.data.push_back(std::move(row));
        }
    });
}

bool BonusGameProxy::VadovAdiziBG(const Json& BG) {
    if (BG.is_null()) return true;
    return BonusProxyTry(_BonusGameData, [&BG](BonusGameData& r) {
        auto& d = r._VadovAdiziBonusGameData;
        BonusProxyHead(d, r, BG);
        auto prize = [](const Json& o) {
            FruitPrize p;
            p.result = BonusProxyTextOr(o, "result");
            p.type = BonusProxyTextOr(o, "type");
            p.data = BonusProxyInt(BonusProxyNeed(o, "data"));
            p.rate = BonusProxyFloat(BonusProxyNeed(o, "rate"));
            p.win = BonusProxyNumber(BonusProxyNeed(o, "win"));
            return p;
        };
        for (const auto& e : BonusProxyRows(BG)) {
            FruitData row;
            row.win = BonusProxyNumber(BonusProxyNeed(e, "win"));
            // In this game only win sits on the row itself; the lamps, the roll and their prizes
            // are one level deeper, under "result".
            const Json& result = BonusProxyNeed(e, "result");
            row.curLamp = BonusProxyText(BonusProxyNeed(result, "curLamp"));
            row.curRoll = BonusProxyTexts(BonusProxyNeed(result, "curRoll"));
            const Json& lamps = BonusProxyNeed(result, "lampPrize");
            // The lamp prize is a list here, unlike the single object of the other two
            // lamp-and-roll games, and it may hold any number of prizes.
            if (!lamps.is_array()) throw std::invalid_argument("lampPrize");
            for (const auto& l : lamps) row.lampPrize.push_back(prize(l));
            row.rollPrize = prize(BonusProxyNeed(result, "rollPrize"));
            row.curLampWild = BonusProxyTexts(BonusProxyNeed(result, "curLampWild"));
            d.data.push_back(std::move(row));
        }
    });
}

bool BonusGameProxy::VadavIravBG(const Json& BG) {
    if (BG.is_null()) return true;
    return BonusProxyTry(_BonusGameData, [&BG](BonusGameData& r) {
        // BonusProxyHead is not used: the object needs no "times", as the count is taken from its
        // rows, and the shared round index is left alone.
        auto& d = r._VadavIravBonusGameData;
        d.bgWin = BonusProxyNumber(BonusProxyNeed(BG, "bgWin"));
        d.win.clear();
        d.showTimes.clear();
        const Json& rows = BonusProxyRows(BG);
        d.Times = static_cast<int32_t>(rows.size());
        for (const auto& e : rows) {
            d.win.push_back(BonusProxyNumber(BonusProxyNeed(e, "win")));
            // the counts the choices not taken would have given: the last entry that carries them
            if (e.contains("showTimes") && e["showTimes"].is_array()) {
                std::vector<int32_t> shown;
                for (const auto& v : e["showTimes"]) shown.push_back(BonusProxyInt(v));
                // A list replaces the one before it only when it has at least two counts and the
                // first two are not 0. After 3, 5 a later 0, 4 is passed over and 3, 5 stays.
                if (shown.size() >= 2 && shown[0] != 0 && shown[1] != 0) d.showTimes = shown;
            }
        }
    });
}

void BonusGameProxy::CreateVadovAdiziBonusGameFakeData() {
    auto& d = VadovAdiziBonusGameData();
    // Writes straight into the held record without a working copy, since these fixed values have
    // no parse that could fail.
    d = {};
    d.times = 3;
    d.bgWin = 166680;
    _BonusGameData._NowBonusGameIndex = 0;
    // Fills the lamp list up to three prizes: the given one and two that pay nothing.
    auto lamps = [](FruitPrize first) {
        return std::vector<FruitPrize>{first, {"0", "0", 0, 0, 0}, {"0", "0", 0, 0, 0}};
    };
    const FruitPrize none{"0", "0", 0, 0, 0};
    // The wins agree with each other. The first row pays three lamp prizes of 54000 and a roll
    // prize of 3600, together 165600; the third row adds 1080, which makes the bgWin of 166680.
    // The other rows pay 0.
    d.data = {
        {"8",
         {"0", "0", "0"},
         std::vector<FruitPrize>(3, FruitPrize{"1", "0", 3, 300, 54000}),
         {"1", "0", 0, 20, 3600},
         165600,
         {"0", "0", "0"}},
        {"7", {"2", "3", "3"}, lamps({"0", "7", 0, 0, 0}), none, 0, {"7", "4", "3"}},
        {"5", {"4", "5", "4"}, lamps({"1", "5", 1, 6, 1080}), none, 1080, {"0", "2", "5"}},
        {"7", {"2", "3", "3"}, lamps({"0", "7", 0, 0, 0}), none, 0, {"7", "4", "3"}},
        {"9", {"2", "3", "3"}, lamps({"0", "9", 0, 0, 0}), none, 0, {"2", "4", "7"}},
    };
}
