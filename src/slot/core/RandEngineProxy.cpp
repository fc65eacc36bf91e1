/*
 * Asks the local engine library for slot results and turns its JSON answers into records and
 * events for the scene. A call runs from GetResult or a variant through a request builder and
 * CallEngine to ParseReel or SetBonusGameResult, which fill a record and then raise events. The
 * parsing helpers throw EngineDataFault; the methods that use them catch it and report failure by
 * their return value. The line count in RandomEngine, set by Initialize or restored by Load,
 * decides whether requests carry line bets. Shared assets are replaced by changed copies, not
 * edited in place.
 */
#include "slot/core/RandEngineProxy.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotsMachine.h"

namespace {

// A fault in the engine's data; caught where the parse was called.
class EngineDataFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The pointer leads into obj and lasts no longer than it. A member that is present but null still
// gives a pointer, so callers that treat null as absent test for it themselves.
const platform::Json* EngineMember(const platform::Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// An absent member reads as 0, but one that is present and does not convert to 32 bits is a fault,
// so bad data can't pass as 0.
int32_t EngineNumber(const platform::Json& obj, const char* key) {
    const platform::Json* v = EngineMember(obj, key);
    if (!v) return 0;
    auto n = DimensionalArrayTool::ToInt32(*v);
    if (!n) throw EngineDataFault(std::string("\"") + key + "\" is not a 32-bit number");
    return *n;
}

int32_t EngineRequiredNumber(const platform::Json& obj, const char* key) {
    if (!EngineMember(obj, key)) throw EngineDataFault(std::string("\"") + key + "\" is missing");
    return EngineNumber(obj, key);
}

// A prize: money, read in 64 bits (a fraction rounded halves to even); 0 when absent or null.
int64_t EngineWin(const platform::Json& obj, const char* key) {
    const platform::Json* v = EngineMember(obj, key);
    if (!v || v->is_null()) return 0;
    if (auto n = DimensionalArrayTool::ToInt64(*v)) return *n;
    throw EngineDataFault(std::string("\"") + key + "\" is not a 64-bit number");
}

// The same, a required member.
int64_t EngineRequiredWin(const platform::Json& obj, const char* key) {
    if (!EngineMember(obj, key)) throw EngineDataFault(std::string("\"") + key + "\" is missing");
    return EngineWin(obj, key);
}

// A list by the filler rule; absent stays nullopt.
SlotModule::SlotIntArray EngineList(const platform::Json& obj, const char* key, bool getAllData) {
    const platform::Json* v = EngineMember(obj, key);
    if (!v) return std::nullopt;
    std::vector<int32_t> out;
    if (!DimensionalArrayTool::DimensionalArrayData(*v, out, getAllData))
        throw EngineDataFault(std::string("\"") + key + "\" is not a list of 32-bit numbers");
    return out;
}

// A list of money amounts by the same rule, in 64 bits.
SlotModule::SlotLongArray EngineMoneyList(const platform::Json& obj, const char* key, bool getAllData) {
    const platform::Json* v = EngineMember(obj, key);
    if (!v) return std::nullopt;
    std::vector<int64_t> out;
    if (!DimensionalArrayTool::DimensionalArrayData(*v, out, getAllData))
        throw EngineDataFault(std::string("\"") + key + "\" is not a list of 64-bit numbers");
    return out;
}

SlotModule::SlotIntArray EngineRequiredList(const platform::Json& obj, const char* key, bool getAllData) {
    if (!EngineMember(obj, key)) throw EngineDataFault(std::string("\"") + key + "\" is missing");
    return EngineList(obj, key, getAllData);
}

// "sp": an object, else empty.
SlotModule::SlotSpDictionary EngineSp(const platform::Json& obj) {
    SlotModule::SlotSpDictionary sp;
    const platform::Json* v = EngineMember(obj, "sp");
    if (!v || !v->is_object()) return sp;
    for (const auto& [key, value] : v->items()) sp[key] = value;
    return sp;
}

const platform::Json& EngineObject(const platform::Json& v, const char* what) {
    if (!v.is_object()) throw EngineDataFault(std::string(what) + " is not an object");
    return v;
}

// A present, non-null member that must be a list.
const platform::Json* EngineOptionalList(const platform::Json& obj, const char* key) {
    const platform::Json* v = EngineMember(obj, key);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array()) throw EngineDataFault(std::string("\"") + key + "\" is not a list");
    return v;
}

// Takes a pointer so that an absent "prize" can be passed straight from EngineMember. Absent, null
// or of another type, it gives the default record and no fault; once it is an object, a malformed
// line, plate or feature is a fault for the whole prize.
SlotModule::PRIZE_DATA_ST EnginePrize(const platform::Json* prize) {
    SlotModule::PRIZE_DATA_ST out;
    if (!prize || !prize->is_object()) return out;
    // prize lists always drop their fillers
    if (const auto* lines = EngineOptionalList(*prize, "line")) {
        std::vector<SlotModule::LINE_PRIZE_DATA_ST> records;
        for (const auto& item : *lines) {
            const auto& o = EngineObject(item, "a line prize");
            SlotModule::LINE_PRIZE_DATA_ST r;
            r.number = EngineRequiredNumber(o, "number");
            r.win = EngineRequiredWin(o, "win");
            // The names cross over: the JSON "symbol" goes into rank, and the JSON list "rank"
            // goes into linerank.
            r.rank = EngineRequiredNumber(o, "symbol");
            r.pos = EngineRequiredList(o, "pos", false);
            r.linerank = EngineRequiredList(o, "rank", false);
            records.push_back(std::move(r));
        }
        out.linePrize = std::move(records);
    }
    if (const platform::Json* plate = EngineMember(*prize, "all_plate"); plate && !plate->is_null()) {
        const auto& o = EngineObject(*plate, "\"all_plate\"");
        out.allPlate.win = EngineRequiredWin(o, "win");
        out.allPlate.pos = EngineRequiredList(o, "pos", false);
        out.allPlate.rank = EngineRequiredList(o, "rank", false);
        out.allPlate.plateidx = EngineRequiredNumber(o, "type");
    }
    if (const auto* features = EngineOptionalList(*prize, "feature")) {
        std::vector<SlotModule::FEATURE_GAME_DATA_ST> records;
        for (const auto& item : *features) {
            const auto& o = EngineObject(item, "a feature");
            SlotModule::FEATURE_GAME_DATA_ST r;
            r.times = EngineRequiredNumber(o, "times");
            r.win = EngineRequiredWin(o, "win");
            r.featureIdx = EngineRequiredNumber(o, "id");
            r.pos = EngineRequiredList(o, "pos", false);
            r.rank = EngineRequiredList(o, "rank", false);
            r.featureGameNo = EngineNumber(o, "game_no");
            r.sp = EngineSp(o);
            records.push_back(std::move(r));
        }
        out.featureGame = std::move(records);
    }
    return out;
}

// One script entry in the engine's row-major order.
SlotModule::SCRIPT_DATA_ST EngineScriptEntry(const platform::Json& item, bool getAllData) {
    // The numbers may be missing and then read as 0, but the two windows are required.
    // StoredScriptEntry is stricter about the numbers and more lenient about the windows, so a
    // change to one isn't automatically right for the other.
    const auto& o = EngineObject(item, "a script entry");
    SlotModule::SCRIPT_DATA_ST e;
    e.bet_lines = EngineNumber(o, "bet_lines");
    e.bet_per_line = EngineNumber(o, "bet_per_line");
    e.id = EngineNumber(o, "id");
    e.multi = EngineNumber(o, "multi");
    e.sp = EngineSp(o);
    e.scheme = EngineRequiredList(o, "scheme", getAllData);
    e.symbol = EngineRequiredList(o, "symbol", getAllData);
    e.scatter_count = EngineList(o, "scatter_count", getAllData);
    e.prize = EnginePrize(EngineMember(o, "prize"));
    return e;
}

// The entry as handed out: scheme and symbol reel-major.
SlotModule::SCRIPT_DATA_ST EngineReelMajor(const SlotModule::SCRIPT_DATA_ST& entry) {
    SlotModule::SCRIPT_DATA_ST out = entry;
    // Works on a copy, since ParseReel keeps the entry itself in row-major order. Both windows are
    // turned and tested before either is replaced.
    auto scheme = ReelTool::TransportationVal(entry.scheme);
    auto symbol = ReelTool::TransportationVal(entry.symbol);
    if (!scheme || !symbol) throw EngineDataFault("a script entry's window does not fit the machine's window");
    out.scheme = std::move(scheme);
    out.symbol = std::move(symbol);
    return out;
}

// Listeners take plain lists, so an absent list reaches them as an empty one and the two can't be
// told apart there.
std::vector<int32_t> EngineOrEmpty(const SlotModule::SlotIntArray& a) {
    return a ? *a : std::vector<int32_t>{};
}

}  // namespace

// Reads one entry against a window size given by the caller, not the machine's, and reports a
// fault through error without touching lastParseError_. The four numbers are required; "scheme"
// and "symbol" may be absent and then keep their defaults. On success error is not written.
std::optional<SlotModule::SCRIPT_DATA_ST> RandEngineProxy::StoredScriptEntry(const platform::Json& item,
                                                                             int32_t columns, int32_t rows,
                                                                             std::string& error) {
    try {
        const auto& o = EngineObject(item, "a script entry");
        SlotModule::SCRIPT_DATA_ST e;
        e.bet_lines = EngineRequiredNumber(o, "bet_lines");
        e.bet_per_line = EngineRequiredNumber(o, "bet_per_line");
        e.id = EngineRequiredNumber(o, "id");
        e.multi = EngineRequiredNumber(o, "multi");
        e.sp = EngineSp(o);
        e.scatter_count = EngineList(o, "scatter_count", false);
        e.prize = EnginePrize(EngineMember(o, "prize"));
        for (auto [key, into] : {std::pair{"scheme", &e.scheme}, std::pair{"symbol", &e.symbol}}) {
            SlotModule::SlotIntArray list = EngineList(o, key, false);
            if (!list) continue;
            auto reelMajor = ReelTool::TransportationVal(*list, columns, rows);
            if (!reelMajor) throw EngineDataFault(std::string("\"") + key + "\" does not fit the game's window");
            *into = std::move(reelMajor);
        }
        return e;
    } catch (const std::exception& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

std::optional<SlotModule::PRIZE_DATA_ST> RandEngineProxy::PrizeData(const platform::Json& prize, std::string& error) {
    try {
        // A prize that is no object still counts as success and gives the default record; nullopt
        // means that an object had a malformed member.
        return EnginePrize(&prize);
    } catch (const std::exception& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

// Fills the main or the free game record and, once the whole object has parsed, raises the events.
// On a fault none is raised: listeners see nothing of the bad data, though the record keeps what
// was read before it.
bool RandEngineProxy::ParseReel(const platform::Json& reel, bool getAllData, bool freeGame) {
    lastParseError_.clear();
    SlotModule::REEL_DATA_ST& result = freeGame ? _FreeGameResult : _MainGameResult;
    // Emptied first, so that a list missing from this answer doesn't keep the numbers of the last
    // spin.
    result = SlotModule::REEL_DATA_ST{};
    std::vector<SlotModule::SCRIPT_DATA_ST> handedOut;
    try {
        const auto& o = EngineObject(reel, "the reel object");
        // Start and stop positions keep their fillers whatever the caller asked; the lists below
        // follow getAllData.
        result.start_pos = EngineList(o, "start_pos", true);
        result.stop_pos = EngineList(o, "stop_pos", true);
        result.symbol = EngineList(o, "symbol", getAllData);
        result.attach = EngineList(o, "attach", getAllData);
        result.index = EngineList(o, "index", getAllData);
        result.mode = EngineList(o, "mode", getAllData);
        result.final_top_symbol = EngineList(o, "symbol_top", getAllData);
        result.final_bot_symbol = EngineList(o, "symbol_bot", getAllData);
        result.max_range = EngineList(o, "reel_length", getAllData);
        const platform::Json* script = EngineMember(o, "script");
        if (!script) throw EngineDataFault("\"script\" is missing");
        if (!script->is_array()) throw EngineDataFault("\"script\" is not a list");
        for (const auto& item : *script) {
            // Two forms from one entry: the record keeps the engine's row-major order, while
            // handedOut carries the reel-major copy for _OnScriptDataSt.
            result.ScriptDataST.push_back(EngineScriptEntry(item, getAllData));
            handedOut.push_back(EngineReelMajor(result.ScriptDataST.back()));
        }
    } catch (const std::exception& e) {
        lastParseError_ = e.what();
        Debug::LogError(std::string("RandEngineProxy: malformed reel data: ") + lastParseError_);
        return false;
    }

    // listeners may start a new parse; raise from a copy
    const SlotModule::REEL_DATA_ST parsed = result;
    _OnReelIndex.Invoke(EngineOrEmpty(parsed.index));
    _OnReelMode.Invoke(EngineOrEmpty(parsed.mode));
    _OnReelStartPos.Invoke(EngineOrEmpty(parsed.start_pos));
    _OnReelStopPos.Invoke(EngineOrEmpty(parsed.stop_pos));
    _OnReelMaxRange.Invoke(EngineOrEmpty(parsed.max_range));
    _OnJackpotPos.Invoke(EngineOrEmpty(parsed.attach));
    _OnScriptDataSt.Invoke(handedOut);
    _OnFinalTopSymbol.Invoke(EngineOrEmpty(parsed.final_top_symbol));
    _OnFinalBotSymbol.Invoke(EngineOrEmpty(parsed.final_bot_symbol));
    // CheckResult raises the raw text itself and sets the flag, which keeps this parse from
    // raising it a second time. The reel is wrapped under "reel" to give the event the shape of an
    // engine answer.
    if (!checkHacker) {
        platform::Json wrapped = platform::Json::object();
        wrapped["reel"] = reel;
        _OnGameRawData.Invoke(wrapped.dump());
    }
    checkHacker = false;
    return true;
}

bool RandEngineProxy::SetMainGameResult(const platform::Json& reel, bool getAllData) {
    return ParseReel(reel, getAllData, false);
}

bool RandEngineProxy::SetFreeGameResult(const platform::Json& reel) {
    return ParseReel(reel, false, true);
}

// Parses a script list for the caller alone: the stored records stay as they are and no event is
// raised. One bad entry fails the whole list. lastParseError_ is written on failure and not
// cleared on success, so read it only after nullopt.
std::optional<std::vector<SlotModule::SCRIPT_DATA_ST>> RandEngineProxy::GetScriptData(const platform::Json& list,
                                                                                      bool getAllData) {
    try {
        if (!list.is_array()) throw EngineDataFault("\"script\" is not a list");
        std::vector<SlotModule::SCRIPT_DATA_ST> out;
        for (const auto& item : list) out.push_back(EngineReelMajor(EngineScriptEntry(item, getAllData)));
        return out;
    } catch (const std::exception& e) {
        lastParseError_ = e.what();
        return std::nullopt;
    }
}

bool RandEngineProxy::SetBonusGameResult(const platform::Json& bonusData) {
    lastParseError_.clear();
    if (!bonusData.is_object()) {
        lastParseError_ = "the bonus result is not an object";
        Debug::LogError("RandEngineProxy: malformed bonus data: " + lastParseError_);
        return false;
    }
    // Here the bonus object doubles as a reel object. Its reel part is parsed first, which
    // replaces the main game record and raises the reel events ahead of _OnChooseData; if that
    // fails, the bonus record is left as it was.
    if (_useSlotResult && bonusData.contains("script")) {
        if (!SetMainGameResult(bonusData, _getAllSlotData)) return false;
    }
    ChooseResult parsed;
    try {
        parsed.game_no = EngineNumber(bonusData, "game_no");
        parsed.Id = EngineNumber(bonusData, "id");
        parsed.Win = EngineWin(bonusData, "win");
        parsed.TotalWin = EngineWin(bonusData, "total_win");
        parsed.Multi = EngineNumber(bonusData, "multi");
        parsed.Exit = EngineNumber(bonusData, "exit");
        parsed.RemainId = EngineList(bonusData, "remain_id", false);
        parsed.RemainWin = EngineMoneyList(bonusData, "remain_win", false);
        parsed.Next = EngineNumber(bonusData, "next");
        parsed.State = EngineNumber(bonusData, "state");
        parsed.Result = EngineNumber(bonusData, "result");
        parsed.ItemCollect = EngineList(bonusData, "item_collect", false);
        parsed.sp = EngineSp(bonusData);
        parsed.Times = EngineNumber(bonusData, "times");
    } catch (const std::exception& e) {
        // Keeps what was read before the fault: with a malformed "multi", the game number, id and
        // both wins are stored and the rest have their defaults. _OnChooseData is not raised.
        _BonusGameResult = parsed;
        lastParseError_ = e.what();
        Debug::LogError("RandEngineProxy: malformed bonus data: " + lastParseError_);
        return false;
    }
    _BonusGameResult = parsed;
    // Stored first, so a listener that reads _BonusGameResult finds the new values; the event
    // carries the local copy, which a further parse from a listener can't change.
    _OnChooseData.Invoke(parsed);
    platform::Json wrapped = platform::Json::object();
    wrapped["bg_script"] = bonusData;
    _OnBonusGameRawData.Invoke(wrapped.dump());
    return true;
}

// ---- strip walk ----

const SlotModule::SlotModule_ReelRankInfos* RandEngineProxy::CurrentStrips() const {
    if (!_SlotModule_SlotsMachineParameter) return nullptr;
    // The strips follow the scene's slot type. The pointer leads into the parameter asset, which
    // SettingReelRankInfosCheckTable replaces, so it isn't for keeping.
    return &_SlotModule_SlotsMachineParameter->StripsOf(_GameSlotType);
}

// Reads one symbol and gives the position for the next call, so a reel is rolled by passing
// ReelStartPos back in as startpos. A given _ReelRankInfo takes precedence over the scene's
// strips. Missing strips or a start outside the strip give nullopt.
std::optional<SlotModule::SlotModule_ReelData> RandEngineProxy::CallGetNextRoll(
    int32_t index, int32_t mode, int32_t startpos, int32_t maxrange,
    const SlotModule::SlotModule_ReelRankInfos* _ReelRankInfo) const {
    const auto* table = _ReelRankInfo ? _ReelRankInfo : CurrentStrips();
    if (!table) return std::nullopt;
    const auto* strip = SlotModule::FindStrip(*table, index, mode);
    if (!strip || startpos < 0 || static_cast<size_t>(startpos) >= strip->size()) return std::nullopt;
    SlotModule::SlotModule_ReelData data;
    data.ReelRank = (*strip)[static_cast<size_t>(startpos)];
    // The walk steps back and wraps at the range, or at the strip's end when the range is unset or longer
    // than the strip (a range past the strip would step off it and stop the reel).
    const int32_t length = static_cast<int32_t>(strip->size());
    int32_t next = startpos - 1;
    // On a strip of 10, position 0 goes to 7 with a range of 8, and to 9 with a range of 0 or 12.
    if (next < 0) next = maxrange >= 1 && maxrange <= length ? maxrange - 1 : length - 1;
    data.ReelStartPos = next;
    return data;
}

// Collects scope + 2 symbols: the two positions after startpos, the higher one first, then scope
// symbols walking down from startpos. On a strip of 10 with start 4 and scope 3 these are
// positions 6, 5, 4, 3 and 2.
std::optional<std::vector<SlotModule::SlotModule_SymbolRank>> RandEngineProxy::GetNowAndNextRollScope(
    int32_t index, int32_t mode, int32_t startpos, int32_t maxrange, int32_t scope) const {
    const auto* table = CurrentStrips();
    if (!table || scope < 0) return std::nullopt;
    const auto* strip = SlotModule::FindStrip(*table, index, mode);
    if (!strip || strip->empty()) return std::nullopt;
    const int32_t length = static_cast<int32_t>(strip->size());
    if (startpos < 0 || startpos >= length) return std::nullopt;
    std::vector<SlotModule::SlotModule_SymbolRank> out;
    out.reserve(static_cast<size_t>(scope) + 2);
    // Takes the symbol at p and moves p one back, with the same wrap as CallGetNextRoll, so a
    // change to one belongs in both.
    auto take = [&](int32_t& p) {
        if (p < 0 || p >= length) return false;
        out.push_back((*strip)[static_cast<size_t>(p)]);
        --p;
        if (p < 0) p = maxrange >= 1 && maxrange <= length ? maxrange - 1 : length - 1;
        return true;
    };
    int32_t p = startpos + 2;
    // Start 8 on a strip of 10 gives 10, which becomes 0; with no range set the walk then reads 0,
    // 9, 8. One subtraction is enough from two symbols up; on a strip of one symbol p ends at 1
    // and the call gives nullopt.
    if (p >= length) p -= length;
    if (!take(p) || !take(p)) return std::nullopt;
    p = startpos;
    for (int32_t k = 0; k < scope; ++k) {
        if (!take(p)) return std::nullopt;
    }
    return out;
}

// ---- the local engine library ----

void RandEngineProxy::CustomizedInputs(platform::Json inputs) {
    // Anything but an object becomes an empty one, so MergeCustomizedInputs can walk the members
    // without a type check.
    _customizedInputs = inputs.is_object() ? std::move(inputs) : platform::Json::object();
}

std::optional<std::string> RandEngineProxy::GetJsonString(const std::string& FuctionName,
                                                          const std::string& InputData) {
    const LocalRandEngineFunction* fn = LocalRandEngineRegistry::Find(_libRandEngineClassName, FuctionName);
    if (!fn) {
        Debug::LogError("RandEngineProxy: the engine class \"" + _libRandEngineClassName + "\" has no operation " +
                        FuctionName);
        return std::nullopt;
    }
    return (*fn)(InputData);
}

platform::Json RandEngineProxy::EngineRequestBase(double betPerLine, bool withLines) const {
    platform::Json request = platform::Json::object();
    request["mg_setup_rate"] = 0;
    request["mg_setup_rate_type"] = 0;
    if (withLines) {
        request["bet_lines"] = RandomEngine.max_line_num;
        request["bet_per_line"] = betPerLine;
    }
    return request;
}

void RandEngineProxy::AddModeIndexMaxBet(platform::Json& request) const {
    if (!HasModeIndexMaxBet) return;
    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const int32_t child = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    request["mode_index"] = child;
    // The last entry of the room's bets is sent, which is the highest only while they ascend: {10,
    // 20, 50} gives 50. A room without bets, or outside the table, gives 0.
    double maxBet = 0;
    if (_Parameter && room >= 0 && static_cast<size_t>(room) < _Parameter->Bets().size() &&
        !_Parameter->Bets()[static_cast<size_t>(room)].SubBet.empty())
        maxBet = _Parameter->Bets()[static_cast<size_t>(room)].SubBet.back();
    request["max_bet"] = maxBet;
}

// With _FieldName "pick" and _gameNo 3 the request gets {"pick": {"game_no": 3}}; otherwise the
// number goes in at the top level, and a negative one is left out there.
void RandEngineProxy::AddGameNumber(platform::Json& request) const {
    if (!isOtherFieldGameNo) {
        if (_gameNo >= 0) request["game_no"] = _gameNo;
    } else if (!_FieldName.empty()) {
        request[_FieldName] = platform::Json{{"game_no", _gameNo}};
    }
}

// The request's own keys win: a customised "bet_rate" is ignored where the request already has
// one, and a key it lacks is added. A customised input therefore can't override a value that a
// builder set before the merge.
platform::Json RandEngineProxy::MergeCustomizedInputs(platform::Json request) const {
    for (const auto& [key, value] : _customizedInputs.items()) {
        if (!request.contains(key)) request[key] = value;
    }
    return request;
}

// Sends a request and insists on a JSON object in return. An operation the engine lacks, broken
// text and an answer that is a list all end as nullopt, with the error logged.
std::optional<platform::Json> RandEngineProxy::CallEngine(const std::string& function, const platform::Json& request,
                                                          std::string* answerText) {
    std::optional<std::string> text = GetJsonString(function, request.dump());
    if (!text) return std::nullopt;
    // Copied before parsing, so the caller can pass on the raw text even when it turns out not to
    // be JSON.
    if (answerText) *answerText = *text;
    platform::Json answer = platform::Json::parse(*text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        Debug::LogError("RandEngineProxy: the engine's answer to " + function + " is no JSON object");
        return std::nullopt;
    }
    return answer;
}

bool RandEngineProxy::ParseMainGameAnswer(const std::optional<platform::Json>& answer) {
    if (!answer) return false;
    auto reel = answer->find("reel");
    return reel != answer->end() && SetMainGameResult(*reel, false);
}

bool RandEngineProxy::ParseFreeGameAnswer(const std::optional<platform::Json>& answer) {
    if (!answer) return false;
    auto reel = answer->find("reel");
    if (reel == answer->end()) {
        Debug::LogError("RandEngineProxy: the engine's free-game answer has no \"reel\"");
        return false;
    }
    return SetFreeGameResult(*reel);
}

// _useSlotResult decides which part of the answer counts. When set, the bonus spin is read as a
// main game reel and _BonusGameResult stays untouched; otherwise "bg_script" goes to
// SetBonusGameResult, which raises _OnChooseData.
bool RandEngineProxy::ParseBonusAnswer(const platform::Json& answer) {
    if (_useSlotResult) {
        auto reel = answer.find("reel");
        if (reel == answer.end()) {
            Debug::LogError("RandEngineProxy: the engine's bonus answer has no \"reel\"");
            return false;
        }
        return SetMainGameResult(*reel, _getAllSlotData);
    }
    auto bg = answer.find("bg_script");
    if (bg == answer.end()) {
        Debug::LogError("RandEngineProxy: the engine's bonus answer has no \"bg_script\"");
        return false;
    }
    return SetBonusGameResult(*bg);
}

// Makes one spin for the scene's slot type: builds the request, calls the engine and parses the
// answer, so by the time it returns true the record is filled and the events have been raised.
// false covers a scene without a type, a failed call and a malformed answer.
bool RandEngineProxy::GetResult(double bet) {
    using SlotModule::SlotType;
    if (_GameSlotType == SlotType::None) return false;
    // Raised before the request is built, so a listener's changes to the customised inputs or the
    // game number still count.
    if (hasRandEngineCostomize) RandEngineCostomize.Invoke();
    const int32_t lines = RandomEngine.max_line_num;
    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const int32_t child = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    // an engine not initialised has no line count: no call divides by it or sends a line count of 0
    const double perLine = BetPerLine(bet);
    switch (_GameSlotType) {
        case SlotType::MainGame: {
            platform::Json request = EngineRequestBase(perLine, lines > 0);
            request["hall_idx"] = room;
            request["bet_idx"] = child;
            request["bet_rank"] = child;
            request["bet_rate"] = 1.0f;
            AddModeIndexMaxBet(request);
            std::string text;
            auto answer = CallEngine("Rand_GetMainGameResult", MergeCustomizedInputs(std::move(request)), &text);
            // Comes ahead of the parse and even when the text is not valid JSON; the text is empty
            // when the engine has no such operation.
            if (!text.empty()) OnRawData.Invoke(text);
            return ParseMainGameAnswer(answer);
        }
        case SlotType::FreeGame: {
            platform::Json request = EngineRequestBase(perLine, lines > 0);
            const GameProxy* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
            // Counts from 1: a current count of 0 is sent as 1. Without a game service the request
            // says 1 of 0.
            request["fg_times"] = (game ? game->FreeGameCurrentCount() : 0) + 1;
            request["fg_total_times"] = game ? game->FreeGameTotalCount() : 0;
            request["hall_idx"] = room;
            request["bet_idx"] = child;
            request["bet_rate"] = 1.0f;
            request = MergeCustomizedInputs(std::move(request));
            AddModeIndexMaxBet(request);
            auto answer = CallEngine("Rand_GetFreeGameResult", request);
            return ParseFreeGameAnswer(answer);
        }
        case SlotType::BonusGame: {
            // the caller passes the bet per line
            platform::Json request = EngineRequestBase(bet, lines > 0);
            request["bet_rate"] = 1.0f;
            AddGameNumber(request);
            AddModeIndexMaxBet(request);
            auto answer = CallEngine("Rand_GetBonusGameResult", MergeCustomizedInputs(std::move(request)));
            return answer && ParseBonusAnswer(*answer);
        }
        case SlotType::None:
            break;
    }
    return false;
}

// ---- local engine calls by method name ----

bool RandEngineProxy::GetResultByMethodName(const std::string& methodName, double bet,
                                            std::optional<platform::Json> inputData) {
    if (_GameSlotType != SlotModule::SlotType::BonusGame) {
        Debug::LogError("RandEngineProxy: " + methodName + " is a bonus-game call, and this is no bonus scene");
        return false;
    }
    if (hasRandEngineCostomize) RandEngineCostomize.Invoke();
    platform::Json request = inputData && inputData->is_object() ? std::move(*inputData) : platform::Json::object();
    const platform::Json base = EngineRequestBase(bet, RandomEngine.max_line_num > 0);
    // The order sets who wins: the fixed keys replace the caller's, and customised inputs fill
    // just what is still missing afterwards. A caller's "bet_lines" survives only while the engine
    // has no line count.
    for (const auto& [key, value] : base.items()) request[key] = value;
    request["hall_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    request["bet_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    request["bet_rate"] = 1.0f;
    AddGameNumber(request);
    auto answer = CallEngine(methodName, MergeCustomizedInputs(std::move(request)));
    return answer && ParseBonusAnswer(*answer);
}

// Runs an operation for its effect on the engine alone: the answer is dropped, nothing is parsed
// and no reel or bonus event is raised. It also leaves out the scene check, the game number and
// the customised inputs that GetResultByMethodName applies.
void RandEngineProxy::OnlyCallResultByMethodName(const std::string& methodName, double bet,
                                                 std::optional<platform::Json> inputData) {
    platform::Json request = inputData && inputData->is_object() ? std::move(*inputData) : platform::Json::object();
    const platform::Json base = EngineRequestBase(bet, RandomEngine.max_line_num > 0);
    for (const auto& [key, value] : base.items()) request[key] = value;
    (void)GetJsonString(methodName, request.dump());
}

// A bet of 100 on 25 lines gives 4. With no line count the result is 0, and the callers leave the
// line keys out of the request.
double RandEngineProxy::BetPerLine(double bet) const {
    return RandomEngine.max_line_num > 0 ? bet / RandomEngine.max_line_num : 0.0;
}

// Takes a ready-made bonus request. Just "reset_flag" and the game number are put over the
// caller's values; the bet keys and the customised inputs aren't added, so Data must bring
// whatever else the engine needs.
bool RandEngineProxy::GetResult(platform::Json Data) {
    if (_GameSlotType != SlotModule::SlotType::BonusGame) {
        Debug::LogError("RandEngineProxy: a bonus test input, and this is no bonus scene");
        return false;
    }
    if (hasRandEngineCostomize) RandEngineCostomize.Invoke();
    if (!Data.is_object()) Data = platform::Json::object();
    Data["reset_flag"] = 0;
    AddGameNumber(Data);
    auto answer = CallEngine("Rand_CheckBonusGameResult", Data);
    return answer && ParseBonusAnswer(*answer);
}

// Despite its name this makes a new bonus request, with the bet looked up for the player's room
// and level. A bonus GetResult takes its bet per line from the caller, whereas here it is divided:
// sub-bets {10, 20}, level 1 and 20 lines send 20 / 20 = 1.
bool RandEngineProxy::CheckBonusGameResult() {
    double bet = 0;
    if (_Parameter && PlayerProxy::IsExist()) {
        const int32_t room = PlayerProxy::Instance()->BetLevel();
        const int32_t child = PlayerProxy::Instance()->ChildBetLevel();
        const auto& bets = _Parameter->Bets();
        if (room >= 0 && static_cast<size_t>(room) < bets.size() && child >= 0 &&
            static_cast<size_t>(child) < bets[static_cast<size_t>(room)].SubBet.size())
            bet = bets[static_cast<size_t>(room)].SubBet[static_cast<size_t>(child)];
    }
    const double perLine = BetPerLine(bet);
    platform::Json request = EngineRequestBase(perLine, RandomEngine.max_line_num > 0);
    request["bet_rate"] = 1.0f;
    AddGameNumber(request);
    AddModeIndexMaxBet(request);
    auto answer = CallEngine("Rand_GetBonusGameResult", MergeCustomizedInputs(std::move(request)));
    return answer && ParseBonusAnswer(*answer);
}

#ifdef GLIX_TESTER_TOOLS
// The test counterpart of GetResult: the caller's input is the request and the engine's check
// operations answer it. Its values win over the customised inputs, except for the keys set here.
bool RandEngineProxy::CheckResult(platform::Json InputData) {
    using SlotModule::SlotType;
    if (_GameSlotType == SlotType::None) return false;
    if (hasRandEngineCostomize) RandEngineCostomize.Invoke();
    if (!InputData.is_object()) InputData = platform::Json::object();
    switch (_GameSlotType) {
        case SlotType::MainGame: {
            platform::Json request = MergeCustomizedInputs(std::move(InputData));
            AddModeIndexMaxBet(request);
            std::string text;
            auto answer = CallEngine("Rand_CheckMainGameResult", request, &text);
            if (!text.empty()) {
                OnRawData.Invoke(text);
                _OnGameRawData.Invoke(text);
            }
            // Set after the raw text has gone out and before the parse, so that ParseReel doesn't
            // raise _OnGameRawData again.
            checkHacker = true;
            return ParseMainGameAnswer(answer);
        }
        case SlotType::FreeGame: {
            AddModeIndexMaxBet(InputData);
            std::string text;
            auto answer = CallEngine("Rand_CheckFreeGameResult", MergeCustomizedInputs(std::move(InputData)), &text);
            if (!text.empty()) _OnGameRawData.Invoke(text);
            checkHacker = true;
            return ParseFreeGameAnswer(answer);
        }
        case SlotType::BonusGame: {
            InputData["result_flag"] = 1;
            std::string text;
            auto answer = CallEngine("Rand_CheckBonusGameResult", MergeCustomizedInputs(std::move(InputData)), &text);
            if (!text.empty()) _OnGameRawData.Invoke(text);
            checkHacker = true;
            return answer && ParseBonusAnswer(*answer);
        }
        case SlotType::None:
            break;
    }
    return false;
}
#endif

// ---- initialisation ----

std::optional<platform::Json> RandEngineProxy::CallInitialize() {
    return CallEngine("Rand_InitRandomEngine", platform::Json::object());
}

namespace {

// One member of the initialisation answer into a field of the record: an absent key leaves the field,
// a value of the wrong shape empties it (error logged).
template <class T>
void RandEngineInitField(const platform::Json& answer, const char* key, T& field) {
    auto it = answer.find(key);
    if (it == answer.end()) return;
    T value{};
    bool ok = false;
    // The shape is chosen by the field's type: a flat list drops its fillers, a number must fit 32
    // bits, and the nested tables go to the two-argument reader.
    if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
        ok = DimensionalArrayTool::DimensionalArrayData(*it, value, false);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        auto n = DimensionalArrayTool::ToInt32(*it);
        ok = n.has_value();
        if (ok) value = *n;
    } else {
        ok = DimensionalArrayTool::DimensionalArrayData(*it, value);
    }
    if (!ok) Debug::LogError(std::string("RandEngineProxy: the engine's \"") + key + "\" is malformed");
    field = ok ? std::move(value) : T{};
}

}  // namespace

// Prepares the local engine once. A prize_toint of 1 or more marks a record as filled, whether by
// this method or by Load, and then the engine is asked again only if requireInitialize is set.
// With the server as backend there is nothing to do and the answer is true.
bool RandEngineProxy::Initialize() {
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Server) return true;
    if (RandomEngine.prize_toint < 1) {
        auto answer = CallInitialize();
        if (!answer) return false;
        InitRandomEngine record;
        // Should the answer lack this member, -1 stays below the test above, so the next
        // Initialize asks the engine again.
        record.prize_toint = -1;
        RandEngineInitField(*answer, "prize_toint", record.prize_toint);
        RandEngineInitField(*answer, "prize_weight_table_mg", record.prize_weight_table_mg);
        RandEngineInitField(*answer, "all_plate_przie_table_mg", record.all_plate_przie_table_mg);
        RandEngineInitField(*answer, "prize_weight_table_fg", record.prize_weight_table_fg);
        RandEngineInitField(*answer, "all_plate_przie_table_fg", record.all_plate_przie_table_fg);
        RandEngineInitField(*answer, "reel_data_mg", record.reel_data_mg);
        RandEngineInitField(*answer, "reel_data_count_mg", record.reel_data_count_mg);
        RandEngineInitField(*answer, "reel_data_fg", record.reel_data_fg);
        RandEngineInitField(*answer, "reel_data_count_fg", record.reel_data_count_fg);
        RandEngineInitField(*answer, "max_line_num", record.max_line_num);
        // a negative line count is none
        if (record.max_line_num < 0) record.max_line_num = 0;
        RandomEngine = std::move(record);
        OnInit.Invoke(*answer);
        return true;
    }
    if (requireInitialize) {
        auto answer = CallInitialize();
        if (!answer) return false;
        OnCustomInit.Invoke(*answer);
    }
    return true;
}

void RandEngineProxy::GetInitGameResult(const platform::Json& backDic) {
    if (!backDic.is_object()) {
        Debug::LogError("RandEngineProxy: the initialisation answer is no object");
        return;
    }
    // Leaves out as it was when the key is absent or malformed. The free game windows below depend
    // on this for their fallback.
    auto read = [&](const char* key, std::vector<int32_t>& out) {
        auto it = backDic.find(key);
        if (it == backDic.end()) return;
        std::vector<int32_t> v;
        if (DimensionalArrayTool::DimensionalArrayData(*it, v, false))
            out = std::move(v);
        else
            Debug::LogError(std::string("RandEngineProxy: the engine's \"") + key + "\" is malformed");
    };
    // Only the window itself is turned to reel-major order; the top and bottom lists are converted
    // as they come. A list that can't be turned or converted leaves its part of the response at
    // the default, and the response is still raised.
    auto record = [](const std::vector<int32_t>& window, const std::vector<int32_t>& top,
                     const std::vector<int32_t>& bot) {
        auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        if (auto reelMajor = ReelTool::TransportationVal(SlotModule::SlotIntArray(window))) {
            if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(*reelMajor))
                response->WindowSymbolAndAttachementRanks = std::move(*ranks);
        }
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(SlotModule::SlotIntArray(top)))
            response->WindowTopSymbolAndAttachementRanks = std::move(*ranks);
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(SlotModule::SlotIntArray(bot)))
            response->WindowBotSymbolAndAttachementRanks = std::move(*ranks);
        return response;
    };
    std::vector<int32_t> mg, mgTop, mgBot;
    read("mg", mg);
    read("mg_top", mgTop);
    read("mg_bot", mgBot);
    auto main = record(mg, mgTop, mgBot);
    if (auto sp = backDic.find("sp"); sp != backDic.end() && sp->is_object()) {
        for (const auto& [key, value] : sp->items()) main->sp[key] = value;
    }
    OnMainGameWindows.Invoke(main);
    // The free game starts from the main game's windows, and each key found replaces its part. An
    // answer with "fg" but no "fg_top" thus shows the free window with the main game's top
    // symbols.
    std::vector<int32_t> fg = mg, fgTop = mgTop, fgBot = mgBot;
    read("fg", fg);
    read("fg_top", fgTop);
    read("fg_bot", fgBot);
    OnFreeGameWindows.Invoke(record(fg, fgTop, fgBot));
}

// ---- import tools ----

bool RandEngineProxy::SettingPayTableCheckTable() {
    auto answer = CallInitialize();
    if (!answer) return false;
    auto table = answer->find("match_check_table");
    std::vector<std::vector<int32_t>> lines;
    if (table == answer->end() || !DimensionalArrayTool::DimensionalArrayData(*table, lines)) {
        Debug::LogError("RandEngineProxy: the engine's \"match_check_table\" is missing or malformed");
        return false;
    }
    if (!SlotsMachine::IsExist() || !_Parameter) {
        Debug::LogError("RandEngineProxy: no machine or pay table to take the pay lines");
        return false;
    }
    const int32_t reels = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount());
    const int32_t cells = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    if (reels < 1) return false;
    std::vector<SlotModule::PayLine> payLines;
    for (const auto& line : lines) {
        SlotModule::PayLine p;
        for (int32_t a : line) {
            // a place off the window, or beyond 32 bits once turned, leaves the pay table as it was
            const std::optional<int32_t> cell = ReelTool::Turned(a, reels, cells);
            if (!cell) {
                Debug::LogError("RandEngineProxy: a pay line of \"match_check_table\" names no cell of the window");
                return false;
            }
            p.Position.push_back(*cell);
        }
        payLines.push_back(std::move(p));
    }
    // Every line has passed by now. The asset is shared, so the new lines go into a copy, and its
    // bets come along unchanged; PayTable reads through _Parameter and finds the copy at its next
    // call.
    auto copy = std::make_shared<SlotModule::SlotModule_PayTableParameter>(*_Parameter);
    copy->PayLines(std::move(payLines));
    _Parameter = std::move(copy);
    return true;
}

bool RandEngineProxy::SettingReelRankInfosCheckTable() {
    auto answer = CallInitialize();
    if (!answer) return false;
    if (!_SlotModule_SlotsMachineParameter) {
        Debug::LogError("RandEngineProxy: no machine parameter to take the strips");
        return false;
    }
    auto read = [&](const char* dataKey, const char* countKey, std::vector<std::vector<std::vector<int32_t>>>& data,
                    std::vector<std::vector<int32_t>>& counts) {
        auto d = answer->find(dataKey);
        auto c = answer->find(countKey);
        return d != answer->end() && c != answer->end() && DimensionalArrayTool::DimensionalArrayData(*d, data) &&
               DimensionalArrayTool::DimensionalArrayData(*c, counts);
    };
    std::vector<std::vector<std::vector<int32_t>>> mgData, fgData;
    std::vector<std::vector<int32_t>> mgCount, fgCount;
    // An engine with a plain "reel_data" has one set of strips for both games, so the same pair is
    // read into main and free. Otherwise both the _mg and the _fg pair must be there.
    bool ok = answer->contains("reel_data") ? read("reel_data", "reel_data_count", mgData, mgCount) &&
                                                  read("reel_data", "reel_data_count", fgData, fgCount)
                                            : read("reel_data_mg", "reel_data_count_mg", mgData, mgCount) &&
                                                  read("reel_data_fg", "reel_data_count_fg", fgData, fgCount);
    if (!ok) {
        Debug::LogError("RandEngineProxy: the engine's strips are missing or malformed");
        return false;
    }
    // per reel and mode, the first count numbers of the strip; a count beyond its strip is refused
    auto table = [](const std::vector<std::vector<std::vector<int32_t>>>& data,
                    const std::vector<std::vector<int32_t>>& counts, SlotModule::SlotModule_ReelRankInfos& infos,
                    platform::Json& server) {
        if (counts.size() < data.size()) return false;
        for (size_t r = 0; r < data.size(); ++r) {
            SlotModule::SlotModule_ReelRankInfo info;
            platform::Json modes = platform::Json::array();
            for (size_t m = 0; m < data[r].size(); ++m) {
                if (m >= counts[r].size() || counts[r][m] < 0 || static_cast<size_t>(counts[r][m]) > data[r][m].size())
                    return false;
                // A strip {4, 7, 2, 0, 0} with count 3 becomes {4, 7, 2}; count 6 is refused
                // above.
                std::vector<int32_t> numbers(data[r][m].begin(), data[r][m].begin() + counts[r][m]);
                auto ranks = ReelTool::TransFormToSymbolRank(SlotModule::SlotIntArray(numbers));
                if (!ranks) return false;
                info._SlotModule_ReelRankMode.push_back({std::move(*ranks)});
                // The JSON side keeps the engine's plain numbers, the other side the ranks made
                // from them; both come from the same cut list and so stay in step.
                modes.push_back(numbers);
            }
            infos.push_back(std::move(info));
            server.push_back(std::move(modes));
        }
        return true;
    };
    SlotModule::SlotModule_ReelRankInfos mgInfos, fgInfos;
    platform::Json mgServer = platform::Json::array(), fgServer = platform::Json::array();
    // Both tables are complete before the asset is copied, so a bad free game strip leaves the
    // main game strips as they were too.
    if (!table(mgData, mgCount, mgInfos, mgServer) || !table(fgData, fgCount, fgInfos, fgServer)) {
        Debug::LogError("RandEngineProxy: a strip length beyond its strip");
        return false;
    }
    auto copy = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*_SlotModule_SlotsMachineParameter);
    copy->_SlotModule_MainGame_ReelRankInfos = std::move(mgInfos);
    copy->_SlotModule_FreeGame_ReelRankInfos = std::move(fgInfos);
    copy->MainGameReelInfoToServer(mgServer.dump());
    copy->FreeGameReelInfoToServer(fgServer.dump());
    _SlotModule_SlotsMachineParameter = std::move(copy);
    return true;
}

// ---- stored records ----

namespace {
// Load, Save and RemoveRandomEngineData share these keys; with a changed key, records already
// stored are no longer found.
constexpr const char* kRandEngineMainGameKey = "MGResult";
constexpr const char* kRandEngineFreeGameKey = "FGResult";
constexpr const char* kRandEngineRecordKey = "RandomEngine";
}  // namespace

void RandEngineProxy::Load() {
    if (!LocalRandEngineRegistry::HasClass(_libRandEngineClassName)) return;
    PlayerPrefsUtility::LoadDataOverwrite(_MainGameResult, kRandEngineMainGameKey);
    PlayerPrefsUtility::LoadDataOverwrite(_FreeGameResult, kRandEngineFreeGameKey);
    PlayerPrefsUtility::LoadDataOverwrite(RandomEngine, kRandEngineRecordKey);
    // Looked up directly, not through GetJsonString, so an engine that lacks this operation is
    // passed over without an error in the log. The engine gets its turn after the three records
    // are back.
    if (const auto* fn = LocalRandEngineRegistry::Find(_libRandEngineClassName, "Rand_LoadData")) (void)(*fn)("");
}

void RandEngineProxy::Save() {
    if (!LocalRandEngineRegistry::HasClass(_libRandEngineClassName)) return;
    PlayerPrefsUtility::SaveData(_MainGameResult, kRandEngineMainGameKey);
    PlayerPrefsUtility::SaveData(_FreeGameResult, kRandEngineFreeGameKey);
    PlayerPrefsUtility::SaveData(RandomEngine, kRandEngineRecordKey);
    if (const auto* fn = LocalRandEngineRegistry::Find(_libRandEngineClassName, "Rand_SaveData")) (void)(*fn)("");
}

// Deletes the stored copies and leaves the loaded ones, so a later Save writes them back.
void RandEngineProxy::RemoveRandomEngineData() {
    PlayerPrefsUtility::Delete(kRandEngineMainGameKey);
    PlayerPrefsUtility::Delete(kRandEngineFreeGameKey);
    PlayerPrefsUtility::Delete(kRandEngineRecordKey);
}

void RandEngineProxy::CleanRandEngineProxy() {
    // The two results are emptied in memory and reach storage with the next Save; the engine
    // record is reset in storage, while RandomEngine in memory keeps its line count.
    _MainGameResult = SlotModule::REEL_DATA_ST{};
    _FreeGameResult = SlotModule::REEL_DATA_ST{};
    PlayerPrefsUtility::SaveData(InitRandomEngine{}, kRandEngineRecordKey);
}

void RandEngineProxy::Awake() {
    MonoSingleton::Awake();
    // Restored at the start, so that Initialize can find a filled record and skip the engine call.
    Load();
}

void RandEngineProxy::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

void RandEngineProxy::OnApplicationPause(bool paused) {
    // A paused app can be ended by the system without OnDestroy, so the state is written now;
    // coming back needs nothing.
    if (paused) Save();
}
