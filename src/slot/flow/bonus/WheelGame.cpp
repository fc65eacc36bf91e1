/*
 * Plays a wheel bonus round from the server's or engine's data to its closing pause. The producer
 * reads the round into a WheelResult, stores it on the shared record and sends out a spin for the
 * inner reels; one light runs round a ring to the outer symbol, and the pay player shows the wins
 * and credits them to the record. The components are joined by events, not by direct calls. Their
 * routines drop their running handle before the last event, so a listener can start the next run.
 * Waits for outside reports have a time limit, after which an error is logged.
 */
#include "slot/flow/bonus/WheelGame.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"

namespace SlotModule {

namespace {

// Marks an entry of a position list that points to no cell: {0, 1, 255, 255} has two filled cells.
// Such entries are skipped when effects are placed and when filled cells are counted.
constexpr int32_t kWheelGameNoCell = 255;
constexpr int32_t kWheelGameStartRoll = 64;

// A number of the round cut to its whole part as T; nothing when it is no number or T cannot hold it
// (beyond 32 or 64 bits, a fraction of 1e300): never a cast.
template <class T>
std::optional<T> WheelGameWhole(const platform::Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Whole numbers do not pass through a double, which would lose digits above 2^53;
    // 9007199254740993 could not be held there.
    if (!value.is_number_float()) return AnswerValue::Of<T>(value);
    const std::optional<double> fraction = AnswerValue::Of<double>(value);
    // A fraction is cut first and fitted afterwards: 12.9 becomes 12, while 3000000000.5 has a
    // whole part that 64 bits hold but an int32_t does not, so that one gives nothing.
    const std::optional<int64_t> whole = fraction ? AnswerValue::Whole(*fraction) : std::nullopt;
    return whole ? AnswerValue::Fit<T>(*whole) : std::nullopt;
}

// The round's numbers; one its field cannot hold leaves `fault` set, and the round is refused.
struct WheelGameNumbers {
    // Keeps the first fault only. Reading goes on with fallbacks after it, and ReadWheelResult
    // looks here once at the end.
    std::string fault;

    template <class T>
    T Of(const platform::Json& value, T fallback, const char* what) {
        // A value that is no number at all, such as text or null, takes the fallback without a
        // fault. Only a number that does not fit counts as one.
        if (!value.is_number()) return fallback;
        if (const std::optional<T> n = WheelGameWhole<T>(value)) return *n;
        if (fault.empty()) fault = std::string("\"") + what + "\" holds a number beyond its field";
        return fallback;
    }
    template <class T>
    std::vector<T> List(const platform::Json& value, const char* what) {
        // Entries that are no numbers are dropped and the later ones move up, so [3, "x", 5]
        // becomes {3, 5}. Lists that belong together by index must therefore hold numbers
        // throughout. Anything but an array gives an empty list.
        std::vector<T> out;
        if (!value.is_array()) return out;
        for (const auto& item : value)
            if (item.is_number()) out.push_back(Of<T>(item, 0, what));
        return out;
    }
    std::vector<int32_t> Ints(const platform::Json& value, const char* what) { return List<int32_t>(value, what); }
    int64_t Money(const platform::Json& round, const char* key) {
        auto it = round.find(key);
        return it == round.end() ? 0 : Of<int64_t>(*it, 0, key);
    }
    int32_t Int(const platform::Json& round, const char* key, int32_t absent) {
        auto it = round.find(key);
        return it == round.end() ? absent : Of<int32_t>(*it, absent, key);
    }
};

// A symbol key given as a number or as its text; 0 for one that is neither or does not fit.
int32_t WheelGameKey(const platform::Json& value) {
    if (value.is_number()) return WheelGameWhole<int32_t>(value).value_or(0);
    if (value.is_string()) {
        try {
            // stoi takes the leading number, so "12abc" gives 12. Text without a number, or with
            // one beyond an int, throws and ends as 0.
            return std::stoi(value.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The table used when a component has none of its own. It may be null, which WheelMapRank accepts.
const SlotModule_SymbolRankParameter* WheelGameEngineTable() {
    if (!RandEngineProxy::IsExist()) return nullptr;
    return RandEngineProxy::Instance()->_SymbolRankParameter.get();
}

}  // namespace

SlotModule_SymbolRank WheelMapRank(const SlotModule_SymbolRankParameter* table, int32_t key) {
    return table ? table->RankOf(key) : SlotModule_SymbolRank{};
}

// Reads one round, or returns nothing and says why in `error`. Only "bg_script", "outer_obj" and
// "win" must be there; other fields stay empty or 0 when missing. Text that could not be parsed
// arrives as a value that is no object and is refused by the first check.
std::optional<WheelResult> ReadWheelResult(const platform::Json& data, const std::string& dataObjectName,
                                           const SlotModule_SymbolRankParameter* inner,
                                           const SlotModule_SymbolRankParameter* outer, std::string& error) {
    auto bg = data.is_object() ? data.find("bg_script") : data.end();
    if (!data.is_object() || bg == data.end() || !bg->is_object()) {
        error = "the round's \"bg_script\" is no object";
        return std::nullopt;
    }
    const platform::Json* round = &*bg;
    // A named sub-object takes the place of "bg_script" as the source of all fields. If it is
    // missing or no object, the fields are read from "bg_script" itself.
    if (!dataObjectName.empty())
        if (auto sub = bg->find(dataObjectName); sub != bg->end() && sub->is_object()) round = &*sub;
    const platform::Json& R = *round;
    // Checked before anything is read, because the at("outer_obj") below would throw on a missing
    // key. Only presence is tested here: a "win" given as text passes and reads as 0.
    for (const char* key : {"outer_obj", "win"})
        if (!R.contains(key)) {
            error = std::string("the round lacks \"") + key + "\"";
            return std::nullopt;
        }
    WheelResult out;
    WheelGameNumbers n;
    if (auto it = R.find("inner_obj"); it != R.end())
        for (int32_t key : n.Ints(*it, "inner_obj")) out.InnerObj.push_back(WheelMapRank(inner, key));
    if (auto it = R.find("inner_result"); it != R.end()) out.InnerResults = n.Ints(*it, "inner_result");
    // Tells a missing key from an unusable one: without the key the result is 0, with a value that
    // is no number it is -1. The prize type below follows the same rule.
    out.OuterResult = n.Int(R, "outer_result", R.contains("outer_result") ? -1 : 0);
    out.PrizeType = n.Int(R, "prize_type", R.contains("prize_type") ? -1 : 0);
    if (auto it = R.find("inner_obj_type"); it != R.end()) out.InnerObjType = n.Ints(*it, "inner_obj_type");
    if (auto it = R.find("inner_pos"); it != R.end()) out.InnerPos = n.Ints(*it, "inner_pos");
    if (auto it = R.find("outer_inner_same_pos"); it != R.end())
        out.OuterInnerSamePos = n.Ints(*it, "outer_inner_same_pos");
    if (auto it = R.find("outer_wild_win"); it != R.end()) out.OuterWildWin = n.List<int64_t>(*it, "outer_wild_win");
    out.InnerWin = n.Money(R, "inner_win");
    out.OuterWin = n.Money(R, "outer_win");
    out.Times = n.Int(R, "times", 0);
    out.Win = n.Money(R, "win");
    // The key goes through WheelGameKey, so a number and its text both work, and one that does not
    // fit becomes key 0 instead of a fault.
    out.OuterObj = WheelMapRank(outer, WheelGameKey(R.at("outer_obj")));
    // A row that is no array still adds an empty list. This keeps the row numbers in step with the
    // symbols and wins of the extra lights, which OuterStep pairs by index.
    if (auto it = R.find("outer_wild_inner_same_pos"); it != R.end() && it->is_array())
        for (const auto& row : *it) out.OuterWildInnerSamePos.push_back(n.Ints(row, "outer_wild_inner_same_pos"));
    if (auto it = R.find("outer_wild_obj"); it != R.end())
        for (int32_t key : n.Ints(*it, "outer_wild_obj")) out.OuterWildObj.push_back(WheelMapRank(outer, key));
    if (auto it = R.find("sp"); it != R.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) out.sp[s.key()] = s.value();
    // One number beyond its field refuses the whole round, so no caller gets a result that is
    // partly fallbacks.
    if (!n.fault.empty()) {
        error = "the round's " + n.fault;
        return std::nullopt;
    }
    return out;
}

// ---- the producer ----

void WheelPayTableProducer::GenerateRawData(const std::string& data) {
    std::string error;
    // A table set on the component comes before the engine's, separately for the inner and the
    // outer symbols.
    const auto* inner = _innerSymbolRankParameter ? _innerSymbolRankParameter.get() : WheelGameEngineTable();
    const auto* outer = _outerSymbolRankParameter ? _outerSymbolRankParameter.get() : WheelGameEngineTable();
    auto parsed = ReadWheelResult(platform::Json::parse(data, nullptr, false), _dataObjectName, inner, outer, error);
    if (!parsed) {
        Debug::LogError("WheelPayTableProducer: " + error);
        // Ends the wait in HandOver at once, where otherwise it would last until its time limit.
        failed_ = true;
        return;
    }
    // The result is stored before the flag is raised, since HandOver reads it as soon as it sees
    // the flag. The data may come before or after Play.
    _resultData = std::move(*parsed);
    _getRawData = true;
}

// A call without a record, or during a hand-over still waiting, is dropped without an event.
void WheelPayTableProducer::Play(WheelRecord record) {
    if (!record || running_.isRunning()) return;
    running_ = StartCoroutine(HandOver(std::move(record)));
}

#ifdef GLIX_TESTER_TOOLS
// Raises the flag without reading anything, so the hand-over uses whatever result the component
// already holds.
void WheelPayTableProducer::PlayTestData() {
    auto record = std::make_shared<SlotModule_BonusResponse>();
    record->_ResponseType = BackendType::Dll;
    record->Bet = 180;
    _getRawData = true;
    Play(record);
}
#endif

// Prepares a reel to spin from a random place and land on `final`. The strip and the symbols come
// from the engine's parameter if there is one, else from the machine's. Without either, the reel
// starts at 0 and keeps its top symbol, but still gets its final one.
void SetStartRollReel(SlotModule_Reel& reel, SlotModule_SymbolAndAttachementRank final) {
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    std::shared_ptr<const SlotModule_SlotsMachineParameter> parameter =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter
            ? RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter
        : machine ? machine->SlotModule_SlotMachineParameter()
                  : nullptr;
    const std::vector<SlotModule_SymbolRank>* strip =
        parameter ? FindStrip(parameter->SlotModule_MainGame_ReelRankInfos(), 0, 0) : nullptr;
    reel._ReelIndex = 0;
    reel._ReelMode = 0;
    reel._ReelMaxRange = 0;
    reel._ReelStartPos = strip && !strip->empty()
                             ? platform::Random::Range(0, AnswerValueHeld<int32_t>(static_cast<int64_t>(strip->size())))
                             : 0;
    reel.FinalSymbols({final});
    if (parameter && !parameter->SymbolIdentities().empty()) {
        const auto& identities = parameter->SymbolIdentities();
        const auto drawn =
            platform::Random::Range(0, AnswerValueHeld<int32_t>(static_cast<int64_t>(identities.size())));
        reel.TopSymbol({identities[static_cast<size_t>(drawn)].Rank(), SlotModule_SymbolRank{}});
    }
}

// The same for a reel of the machine, found by its index. A missing machine, an index past the
// reels or an empty slot is passed over.
void SetStartRollReel(size_t index, SlotModule_SymbolAndAttachementRank final) {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    if (index >= machine->SlotModule_Reels.size() || !machine->SlotModule_Reels[index]) return;
    SetStartRollReel(*machine->SlotModule_Reels[index], final);
}

platform::Routine WheelPayTableProducer::HandOver(WheelRecord record) {
    bool held = false;
    // The wait ends on either flag. `held` then tells a failed round (true) from a time-out
    // (false), which the error text below depends on.
    co_await SlotBoundedWait([this] { return _getRawData || failed_; }, _MaxWaitSeconds, &held);
    // The data flag decides, not failed_: if a bad answer was followed by a good one before this
    // point, the round goes on.
    if (!_getRawData) {
        Debug::LogError(held ? "WheelPayTableProducer: the round failed"
                             : "WheelPayTableProducer: the round did not come in time");
        // Both are reset before _OnFail, so a listener can call Play again at once without meeting
        // the old failure or the old handle.
        failed_ = false;
        running_ = {};
        _OnFail.Invoke(record);
        co_return;
    }
    record->WheelResultData = _resultData;
    // Carries the inner symbols in the form of a main-game result. With no inner symbols, or with
    // _skipInner set, it is still sent, but without a scheme entry and without window symbols.
    auto spin = std::make_shared<SlotModule_SlotsResponse>();
    spin->_ResponseType = record->_ResponseType;
    if (!_resultData.InnerObj.empty() && !_skipInner) {
        SCRIPT_DATA_ST entry;
        entry.scheme = {kWheelGameStartRoll};
        spin->SCRIPT_DATA_ST.push_back(std::move(entry));
        spin->DllIndex = 0;
        for (size_t i = 0; i < _resultData.InnerObj.size(); ++i) {
            // 0 stands for no special kind, and a mapped rank of 1 is turned back into it. With
            // four inner symbols but only two kinds, the last two cells keep 0.
            int32_t attach = 0;
            if (_specialInnerRankParameter && i < _resultData.InnerObjType.size()) {
                attach =
                    static_cast<int32_t>(WheelMapRank(_specialInnerRankParameter.get(), _resultData.InnerObjType[i]));
                if (attach == 1) attach = 0;
            }
            spin->WindowSymbolAndAttachementRanks.push_back(
                {_resultData.InnerObj[i], static_cast<SlotModule_SymbolRank>(attach)});
        }
        // each inner reel (the window's own, else the machine's) lands on its inner symbol
        if (!_innerReels.empty()) {
            // The shorter list sets the limit, so surplus reels are left as they were.
            for (size_t i = 0; i < _innerReels.size() && i < _resultData.InnerObj.size(); ++i)
                if (_innerReels[i]) SetStartRollReel(*_innerReels[i], spin->WindowSymbolAndAttachementRanks[i]);
        } else {
            const size_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels.size() : 0;
            for (size_t i = 0; i < reels && i < _resultData.InnerObj.size(); ++i)
                SetStartRollReel(i, spin->WindowSymbolAndAttachementRanks[i]);
        }
    }
    // Everything is reset before the events go out. A listener that delivers the next round's
    // data, or calls Play, would otherwise have its flag or handle wiped.
    _getRawData = false;
    failed_ = false;
    running_ = {};
    _OnSlotsResponse.Invoke(spin);
    _OnBonusResponse.Invoke(record);
}

// ---- the light run ----

std::optional<int32_t> SlotModule_WheelRunPlayer::GridCount(int32_t length, int32_t step, int32_t roundTimes,
                                                            int32_t start, int32_t target) {
    // Counts the cells from start to target, full turns included. With 24 cells, step 1, 3 rounds,
    // start 20 and target 4: 72 - 16 = 56, and since the target lies behind the start another 24
    // makes 80; 20 + 80 is cell 4 again after four turns. A step longer than the ring is refused
    // because StepOn takes off one length at most.
    if (length < 1 || step < 1 || step > length) return std::nullopt;
    // in 64 bits, where two 32-bit counts always fit; a count beyond 32 bits is a data error as well
    const std::optional<int64_t> d = AnswerValue::Difference<int64_t>(target, start);
    const std::optional<int64_t> rounds = AnswerValue::Product<int64_t>(roundTimes, length);
    std::optional<int64_t> count = d && rounds ? AnswerValue::Sum(*rounds, *d) : std::nullopt;
    // A target on or behind the start needs one more turn. It also keeps a run with 0 rounds onto
    // its own cell from having nothing to do: the count becomes one full length.
    if (count && *d <= 0) count = AnswerValue::Sum<int64_t>(*count, length);
    // whole turns added until the count is a multiple of the step: at most step − 1 when any does
    for (int32_t turns = 0; count && turns < step; ++turns) {
        // The light must land exactly on the target, so the count has to divide by the step. With
        // 9 cells and step 2, a count of 5 becomes 14 and fits; with 8 cells it stays odd (5, 13,
        // 21) and there is no answer.
        const std::optional<int64_t> steps = AnswerValue::Quotient<int64_t>(*count, step);
        if (steps && AnswerValue::Product<int64_t>(*steps, step) == count) return AnswerValue::Fit<int32_t>(*count);
        count = AnswerValue::Sum<int64_t>(*count, length);
    }
    return std::nullopt;
}

// 0 without a parameter, which PlayEffect and StartRun both take as having no ring.
int32_t SlotModule_WheelRunPlayer::RingLength() const {
    return _maryParameter ? static_cast<int32_t>(_maryParameter->_IndexAndPosition.size()) : 0;
}

// The first entry with this rank wins. The pointer leads into the parameter's own list, so it must
// not be kept beyond a change of that list.
const SlotModule_WheelSymbolIdentity* SlotModule_WheelRunPlayer::IdentityOf(SlotModule_SymbolRank rank) const {
    if (!_maryParameter) return nullptr;
    for (const auto& identity : _maryParameter->_SymbolIdentities)
        if (identity._Rank == rank) return &identity;
    return nullptr;
}

// Puts the main light on its first cell. The cell is also noted as the normal end, so clearing the
// extra lights has a place to go back to before any run. From here on the three Initialize methods
// do nothing.
void SlotModule_WheelRunPlayer::PlaceStart(int32_t cell) {
    isInitialize = true;
    _startIndex = cell;
    _normalEndGrid = cell;
    _effect = PlayEffect();
}

void SlotModule_WheelRunPlayer::Initialize() {
    if (isInitialize || Running() || _startGrids.empty()) return;
    PlaceStart(_startGrids[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(_startGrids.size())))]);
}

void SlotModule_WheelRunPlayer::InitializeByResponse(const WheelRecord& record) {
    // If the symbol has no cell, this returns without marking the wheel as initialised, so a later
    // call can still place the light.
    if (isInitialize || Running() || !record) return;
    const auto* identity = IdentityOf(record->WheelResultData.OuterObj);
    if (!identity || identity->_GridIndex.empty()) return;
    const auto& cells = identity->_GridIndex;
    PlaceStart(cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))]);
}

void SlotModule_WheelRunPlayer::InitializeByDictionary(const platform::Json& rpcResult) {
    if (isInitialize || Running()) return;
    // Set before the data is looked at: here even an answer that yields no cell uses up the
    // initialisation.
    isInitialize = true;
    if (!rpcResult.is_object() || !rpcResult.contains("bg_script")) return;
    const platform::Json& bg = rpcResult.at("bg_script");
    SlotModule_SymbolRank rank{};
    auto times = bg.is_object() ? bg.find("times") : bg.end();
    // 0 times left puts the light on the Exit symbol. Null is ruled out separately because its key
    // would be 0 as well; such a round goes by its outer symbol instead.
    if (bg.is_object() && times != bg.end() && WheelGameKey(*times) == 0 && !times->is_null()) {
        rank = SlotModule_SymbolRank::Exit;
    } else if (bg.is_object() && bg.contains("outer_obj")) {
        rank = WheelMapRank(WheelGameEngineTable(), WheelGameKey(bg.at("outer_obj")));
    }
    const auto* identity = IdentityOf(rank);
    if (!identity || identity->_GridIndex.empty()) return;
    const auto& cells = identity->_GridIndex;
    PlaceStart(cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))]);
}

Effect* SlotModule_WheelRunPlayer::PlayEffect() {
    const int32_t L = RingLength();
    // Returning null is a normal outcome: a run moves by its counters and goes on without a
    // visible light.
    if (L == 0 || !EffectPool::IsExist() || _startIndex < 0 || _startIndex >= L) return nullptr;
    const auto& cell = _maryParameter->_IndexAndPosition[static_cast<size_t>(_startIndex)];
    std::string name;
    if (_isRotary) {
        // The prefab is found by GridIndex, while the position above comes from the entry's place
        // in the list. The data must keep the two equal for the picture to belong to its cell.
        for (const auto& entry : _maryParameter->_IndexAndPosition)
            if (entry.GridIndex == _startIndex) {
                name = entry.GridPrefabName;
                break;
            }
    } else if (const auto* identity = IdentityOf(cell.Rank)) {
        name = identity->_SymbolEffectName;
    }
    if (name.empty()) return nullptr;
    const platform::Vector3 at{cell.Pos.x, cell.Pos.y, 0};
    Effect* effect = EffectPool::Instance()->GetEffect(name, at, platform::Quaternion{}, _root.get());
    if (!effect) return nullptr;
    effect->transform()->setLocalPosition(at);
    EffectPool::Instance()->PlayEffect(effect, 0, 0);
    return effect;
}

// Fades the light on the current cell and moves on by one step. The index and the remaining count
// change together, which is what brings the light onto the target when the count reaches 0.
void SlotModule_WheelRunPlayer::StepOn(Effect* lit) {
    if (lit)
        if (auto* animator = lit->GetComponent<platform::Animator>()) animator->SetTrigger("FadeOut");
    const int32_t L = RingLength();
    _startIndex += Step();
    // On a ring of 24 with step 2, cell 23 goes to 25 and so to 1.
    if (_startIndex >= L) _startIndex -= L;
    _gridCount -= Step();
}

// Without a list the general running sound is used. Past the end of a list its last sound repeats:
// with three sounds, step 5 plays the third.
std::shared_ptr<platform::AudioClip> SlotModule_WheelRunPlayer::PhaseSound(
    const std::vector<std::shared_ptr<platform::AudioClip>>& sounds, size_t n) const {
    if (sounds.empty()) return _runningAudio;
    return n < sounds.size() ? sounds[n] : sounds.back();
}

// Picks one of the symbol's cells at random and works out the whole way before anything moves.
// False means that no run began and _OnFail was raised, so the caller has nothing to add.
bool SlotModule_WheelRunPlayer::StartRun(WheelRecord record) {
    const int32_t L = RingLength();
    const auto* identity = record ? IdentityOf(record->WheelResultData.OuterObj) : nullptr;
    if (!identity || identity->_GridIndex.empty() || L == 0) {
        Debug::LogError("SlotModule_WheelRunPlayer: the outer symbol has no cell on the ring");
        _OnFail.Invoke(record);
        return false;
    }
    // The longest wait, from which the start phase takes one _runingNextTime per step. With 0.1
    // and three start steps it begins at 0.4, and the light gets faster as it falls to 0.1.
    _startNextTime = _runingNextTime * static_cast<float>(_startCount + 1);
    const auto& cells = identity->_GridIndex;
    int32_t target = cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))];
    if (!_otherSymbolEffect.empty()) {
        UsedRankAndIndex used{identity->_Rank, target};
        // Notes where this light is going. CreateNewAndRun has added its light before this point,
        // so the first extra run finds one light and no entry and appends. With equal sizes the
        // newest entry is replaced.
        if (_usedRankAndIndices.size() == _otherSymbolEffect.size() && !_usedRankAndIndices.empty()) {
            _usedRankAndIndices.back() = used;
        } else {
            _usedRankAndIndices.push_back(used);
        }
    }
    // A target equal to the length is the first cell again: 24 becomes 0 on a ring of 24.
    if (target >= L) target -= L;
    _targetGrid = target;
    auto count = GridCount(L, Step(), _roundTimes, _startIndex, target);
    if (!count) {
        Debug::LogError("SlotModule_WheelRunPlayer: no whole number of turns brings the light onto its target");
        _OnFail.Invoke(record);
        return false;
    }
    _gridCount = *count;
    running_ = StartCoroutine(Run(std::move(record)));
    return true;
}

void SlotModule_WheelRunPlayer::Go(WheelRecord record) {
    if (Running()) return;
    _isOtherEffect = false;
    StartRun(std::move(record));
}

void SlotModule_WheelRunPlayer::CreateNewAndRun(WheelRecord record) {
    if (Running()) return;
    // The new light starts on the cell where the last run ended. It must be the last entry before
    // StartRun, since Run moves the last one and the used list is compared with this size. It is
    // added even if no effect could be shown.
    _otherSymbolEffect.emplace_back(PlayEffect());
    _isOtherEffect = true;
    StartRun(std::move(record));
}

platform::Routine SlotModule_WheelRunPlayer::Run(WheelRecord record) {
    const int32_t s = Step();
    const float r = _runingNextTime;
    // _mode1 uses the changing time and comes before _mode2, which uses the phase's fixed time.
    // With neither, the steps do not wait.
    auto wait = [this](float fixed) -> float { return _mode1 ? _startNextTime : (_mode2 ? fixed : 0.0f); };
    // the start phase
    _OnStartRolling.Invoke();
    Effect* lit =
        _isOtherEffect ? (_otherSymbolEffect.empty() ? nullptr : _otherSymbolEffect.back().get()) : _effect.get();
    int32_t done = 0;
    // A light that already stands on the ring leaves its cell without a wait, and this counts as
    // the first of the start steps.
    if (lit && _gridCount >= s) {
        _startNextTime -= r;
        _OnRunning.Invoke(PhaseSound(_startCountSounds, 0));
        StepOn(lit);
        done = 1;
    }
    // The remaining count is tested as well, so a short way can end inside this phase without
    // passing the target.
    for (; done < _startCount && _gridCount >= s; ++done) {
        lit = PlayEffect();
        co_await platform::WaitForSeconds{wait(_startWait)};
        _startNextTime -= r;
        _OnRunning.Invoke(PhaseSound(_startCountSounds, static_cast<size_t>(done)));
        StepOn(lit);
    }
    // the loop phase
    _OnLoopRolling.Invoke();
    _startNextTime = r;
    // Runs at an even pace until no more than _lastCount cells are left. With 40 cells to go, a
    // step of 1 and _lastCount 10, it takes 30 steps and leaves 10 for slowing down.
    for (int32_t k = 0; _lastCount < static_cast<float>(_gridCount) && _gridCount >= s; ++k) {
        lit = PlayEffect();
        co_await platform::WaitForSeconds{wait(_loopWait)};
        if (hasRoundRunningAudio && _roundRunningAudio.roundAudioCount > 0 && !_roundRunningAudio.roundAudio.empty()) {
            // The configured number is capped by the sounds that exist, and both are above 0 here,
            // so k % n always names a sound and the list is played in turn.
            const size_t n =
                std::min(static_cast<size_t>(_roundRunningAudio.roundAudioCount), _roundRunningAudio.roundAudio.size());
            _OnRunning.Invoke(_roundRunningAudio.roundAudio[static_cast<size_t>(k) % n]);
        } else if (_runningAudio) {
            _OnRunning.Invoke(_runningAudio);
        }
        StepOn(lit);
    }
    // the last phase: slowing down onto the target
    _OnLastRolling.Invoke();
    // The light is lit before the count is tested. On the last pass the loop ends right after
    // that, so the light on the target is not faded by StepOn and remains on the ring.
    for (size_t m = 0;; ++m) {
        lit = PlayEffect();
        if (_gridCount < s) break;
        co_await platform::WaitForSeconds{wait(_lastWait)};
        _OnRunning.Invoke(PhaseSound(_lastCountSounds, m));
        // Every wait is longer than the one before: starting from 0.1 with a _lastStop of 0.05,
        // the waits under _mode1 are 0.1, 0.15 and 0.2.
        _startNextTime += _lastStop;
        StepOn(lit);
    }
    _OnEndRolling.Invoke();
    // The light left on the ring is kept for its next use: an extra run stores it in its own
    // entry, a normal run as the main light. Only a normal run moves _normalEndGrid, so extra runs
    // can be undone.
    if (_isOtherEffect && !_otherSymbolEffect.empty()) {
        _otherSymbolEffect.back() = lit;
    } else if (!_isOtherEffect) {
        _effect = lit;
        _normalEndGrid = _targetGrid;
    }
    // The handle is dropped before the closing pause, not after it; the light already stands on
    // its target while _WheelStop is still to come.
    running_ = {};
    co_await platform::WaitForSeconds{_stopWaitTime};
    _WheelStop.Invoke(record);
}

// Ends the extra lights' part of a round. They moved the common start index along, so it goes back
// to the main light's cell, and the next normal run starts from there.
void SlotModule_WheelRunPlayer::ClearOtherSymbolEffectAndUsedRank() {
    _startIndex = _normalEndGrid;
    for (auto& effect : _otherSymbolEffect)
        if (effect)
            if (auto* animator = effect->GetComponent<platform::Animator>()) animator->Play("FadeOut");
    _otherSymbolEffect.clear();
    _usedRankAndIndices.clear();
}

// When the newest extra light has landed on a cell that an earlier one still holds, the earlier
// one fades and leaves the list, so that two effects do not lie on one cell.
void SlotModule_WheelRunPlayer::CheckOtherEffect() {
    if (_otherSymbolEffect.size() < 2 || _usedRankAndIndices.empty()) return;
    const int32_t newest = _usedRankAndIndices.back().Index;
    // The bound leaves out the newest light, which would otherwise match itself.
    for (size_t i = 0; i + 1 < _otherSymbolEffect.size() && i < _usedRankAndIndices.size(); ++i) {
        if (_usedRankAndIndices[i].Index != newest) continue;
        if (_otherSymbolEffect[i])
            if (auto* animator = _otherSymbolEffect[i]->GetComponent<platform::Animator>()) animator->Play("FadeOut");
        _otherSymbolEffect.erase(_otherSymbolEffect.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

void SlotModule_WheelRunPlayer::PlayWheelItemAnimation(const std::string& name) {
    if (_effect)
        if (auto* animator = _effect->GetComponent<platform::Animator>()) animator->Play(name);
}

#ifdef GLIX_TESTER_TOOLS
void SlotModule_WheelRunPlayer::TestOtherSix() {
    auto record = std::make_shared<SlotModule_BonusResponse>();
    record->WheelResultData.OuterObj = static_cast<SlotModule_SymbolRank>(64);
    CreateNewAndRun(std::move(record));
}
#endif

void SlotModule_WheelRunPlayer::PlayLastOtherEffectAnimation(const std::string& name) {
    if (!_otherSymbolEffect.empty() && _otherSymbolEffect.back())
        if (auto* animator = _otherSymbolEffect.back()->GetComponent<platform::Animator>()) animator->Play(name);
}

// ---- the pay display ----

void WheelPayResultPlayer::Play(WheelRecord record) {
    // A second call during a payout is ignored, so one round cannot be credited twice at the same
    // time.
    if (!record || running_.isRunning()) return;
    running_ = StartCoroutine(PayRoutine(std::move(record)));
}

// Empty when there is no parameter or no such symbol; TakeEffect turns an empty name into no
// effect.
std::string WheelPayResultPlayer::WinEffectName(SlotModule_SymbolRank rank) const {
    if (!_slotsMachineParameter) return {};
    for (const auto& identity : _slotsMachineParameter->_SymbolIdentities)
        if (identity._Rank == rank) return identity._WinEffectName;
    return {};
}

// Takes an effect from the pool and plays it. Without a place of its own the effect goes where its
// parent is. Null means that there was no name, no pool or no such effect, and callers simply show
// nothing.
Effect* WheelPayResultPlayer::TakeEffect(const std::string& name, platform::Transform* at, platform::Transform* parent,
                                         float delay) {
    if (name.empty() || !EffectPool::IsExist()) return nullptr;
    Effect* effect = at ? EffectPool::Instance()->GetEffect(name, at, parent)
                        : EffectPool::Instance()->GetEffect(name, parent, parent);
    if (effect) EffectPool::Instance()->PlayEffect(effect, delay, 0);
    return effect;
}

// The list is taken by value because the condition refers to it during the whole wait; it has to
// live in this routine. Effects that are gone count as stopped, and so does an empty list. After
// the time limit the payout goes on with an error in the log.
platform::Routine WheelPayResultPlayer::WaitStopped(std::vector<platform::Ref<Effect>> effects) {
    bool held = false;
    co_await SlotBoundedWait(
        [&effects] {
            // an effect just played begins at its animation's first step: until then it is still to end
            return std::all_of(effects.begin(), effects.end(), [](const platform::Ref<Effect>& e) {
                return !e || e->Status() == EffectStatus::Stop ||
                       (e->Status() == EffectStatus::None && !e->sceneObject()->activeInHierarchy());
            });
        },
        _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("WheelPayResultPlayer: an effect did not stop");
}

// Plays the win effect on each valid cell and the symbol's prize icon, and returns the effects
// worth waiting for: the last cell's, standing for its group, and the icon.
std::vector<platform::Ref<Effect>> WheelPayResultPlayer::ShowWin(const std::vector<int32_t>& cells,
                                                                 SlotModule_SymbolRank symbol) {
    std::vector<platform::Ref<Effect>> shown;
    Effect* last = nullptr;
    for (int32_t cell : cells) {
        if (cell == kWheelGameNoCell || cell < 0 || static_cast<size_t>(cell) >= _windowCells.size()) continue;
        // the symbol's own picture gives way to its win effect
        if (_isSymbolImageEnable && SlotsMachine::IsExist())
            SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, true);
        if (Effect* e =
                TakeEffect(WinEffectName(symbol), _windowCells[static_cast<size_t>(cell)].get(), _reelEffect.get(), 0))
            last = e;
    }
    if (last) {
        last->setDelaySecend(_outerWinEffectDelaySec);
        shown.emplace_back(last);
    }
    // The icon's name and its place come from two separate lists. A symbol with a name but no
    // place is shown at 0, 0.
    if (_maryParameter) {
        std::string prize;
        for (const auto& identity : _maryParameter->_SymbolIdentities)
            if (identity._Rank == symbol) {
                prize = identity._PrizeIconName;
                break;
            }
        platform::Vector2 pos{};
        for (const auto& row : _maryParameter->_RankPrizeIconPosition)
            if (row.SymbolRank == symbol) {
                pos = row.Pos;
                break;
            }
        if (!prize.empty() && EffectPool::IsExist()) {
            const platform::Vector3 at{pos.x, pos.y, 0};
            if (Effect* e =
                    EffectPool::Instance()->GetEffect(prize, at, platform::Quaternion{}, _flashEffectRoot.get())) {
                e->transform()->setLocalPosition(at);
                EffectPool::Instance()->PlayEffect(e, 0, 0);
                shown.emplace_back(e);
            }
        }
    }
    return shown;
}

// Brings back all pictures that ShowWin hid. It is called after the effects were waited for, so
// the pictures do not show through beneath them.
void WheelPayResultPlayer::ShowSymbolImages() {
    if (_isSymbolImageEnable && SlotsMachine::IsExist())
        SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
}

// Takes one of three ways. WildAll sends out extra lights, Exit without a win costs a round, and
// any win of 1 or more is shown and credited. No win on any other symbol passes through without a
// pause.
platform::Routine WheelPayResultPlayer::OuterStep(WheelRecord record) {
    WheelResult& D = record->WheelResultData;
    if (D.OuterObj == SlotModule_SymbolRank::WildAll) {
        _gettingWild.Invoke(static_cast<double>(D.Win));
        co_await platform::WaitForSeconds{_getWildWait};
        // Counts the extra lights that have reported their end; light i is waited for until this
        // reaches i + 1. The reset must come before the first _OnWild, or old reports would count.
        _wildIndex = 0;
        for (size_t i = 0; i < D.OuterWildInnerSamePos.size(); ++i) {
            // The rows of positions set the number of lights. A shorter list of symbols or wins is
            // filled up with an empty symbol or a win of 0.
            const SlotModule_SymbolRank symbol =
                i < D.OuterWildObj.size() ? D.OuterWildObj[i] : SlotModule_SymbolRank{};
            const int64_t win = i < D.OuterWildWin.size() ? D.OuterWildWin[i] : 0;
            _WildPlayStart.Invoke();
            // Each extra light gets its own copy with its own outer symbol. The original must keep
            // WildAll and its lists, since this loop goes on reading them.
            auto extra = std::make_shared<SlotModule_BonusResponse>(*record);
            extra->WheelResultData.OuterObj = symbol;
            _OnWild.Invoke(extra);
            bool held = false;
            const int32_t want = static_cast<int32_t>(i) + 1;
            co_await SlotBoundedWait([this, want] { return _wildIndex >= want; }, _MaxWaitSeconds, &held);
            // an extra light that never reports back (or reports twice) costs its pause, not the round
            if (!held) Debug::LogError("WheelPayResultPlayer: an extra light did not report its end");
            _wildIndex = want;
            if (win < 1) {
                co_await platform::WaitForSeconds{_wildNoPrizeWait};
                continue;
            }
            auto shown = ShowWin(D.OuterWildInnerSamePos[i], symbol);
            _gettingOuterPrize.Invoke(static_cast<double>(win));
            // The wins are credited one by one: {500, 0, 300} adds 800 in all. The round's whole
            // win was only announced through _gettingWild and is not added here.
            AnswerValue::Add<double>(record->CurrentScore, static_cast<double>(win), "a total score");
            co_await WaitStopped(std::move(shown));
            // the pictures hidden under the extra light's effects come back with them
            ShowSymbolImages();
            co_await platform::WaitForSeconds{_outerNormalWait};
        }
    } else if (D.OuterWin < 1 && D.OuterObj == SlotModule_SymbolRank::Exit) {
        std::string name;
        if (_maryParameter)
            for (const auto& identity : _maryParameter->_SymbolIdentities)
                if (identity._Rank == SlotModule_SymbolRank::Exit) {
                    name = identity._PrizeIconName;
                    break;
                }
        // Leading blanks are cut off. A name made of nothing but blanks becomes empty, and then no
        // effect is taken.
        name.erase(0, name.find_first_not_of(" \t"));
        std::vector<platform::Ref<Effect>> shown;
        if (!name.empty())
            if (Effect* e = TakeEffect(name, _redTimePosition.get(), _effectRoot.get(), 0)) shown.emplace_back(e);
        co_await platform::WaitForSeconds{_exitWait};
        // The event carries the same -1 that is then taken off the proxy's round count. Both
        // follow the pause, so the display changes once the exit effect has been seen for a while.
        _gettingExit.Invoke(-1);
        if (GameProxy::IsExist())
            GameProxy::Instance()->BonusGameCurrentCount(GameProxy::Instance()->BonusGameCurrentCount() - 1);
        co_await WaitStopped(std::move(shown));
    } else if (D.OuterWin >= 1) {
        auto shown = ShowWin(D.OuterInnerSamePos, D.OuterObj);
        _OnOuterRank.Invoke(D.OuterObj);
        _gettingOuterPrize.Invoke(static_cast<double>(D.OuterWin));
        AnswerValue::Add<double>(record->CurrentScore, static_cast<double>(D.OuterWin), "a total score");
        co_await WaitStopped(std::move(shown));
        ShowSymbolImages();
        co_await platform::WaitForSeconds{_outerNormalWait};
    }
}

platform::Routine WheelPayResultPlayer::ShowInner(const WheelResult& D) {
    std::vector<platform::Ref<Effect>> shown;
    Effect* last = nullptr;
    for (int32_t p : D.InnerPos) {
        if (p == kWheelGameNoCell || p < 0 || static_cast<size_t>(p) >= _windowCells.size() ||
            static_cast<size_t>(p) >= D.InnerObj.size())
            continue;
        if (Effect* e = TakeEffect(WinEffectName(D.InnerObj[static_cast<size_t>(p)]),
                                   _windowCells[static_cast<size_t>(p)].get(), _reelEffect.get(), _effectDelay))
            last = e;
    }
    if (last) shown.emplace_back(last);
    co_await WaitStopped(std::move(shown));
}

platform::Routine WheelPayResultPlayer::InnerStep(WheelRecord record) {
    // A copy, because ShowInner takes it by reference and uses it across waits; it must live as
    // long as this routine.
    const WheelResult D = record->WheelResultData;
    if (D.InnerWin < 1) co_return;
    AnswerValue::Add<double>(record->CurrentScore, static_cast<double>(D.InnerWin), "a total score");
    // Four filled cells whose kinds are all 1 take the jackpot way, where _InnerJpEffect takes the
    // place of the usual prize event and effects.
    const bool allOnes = !D.InnerObjType.empty() &&
                         std::all_of(D.InnerObjType.begin(), D.InnerObjType.end(), [](int32_t v) { return v == 1; });
    const auto filled =
        std::count_if(D.InnerPos.begin(), D.InnerPos.end(), [](int32_t p) { return p != kWheelGameNoCell; });
    if (allOnes && filled == 4) {
        // Lowered before the event, so a listener that releases the show at once is not
        // overwritten.
        _innerJpEffect = false;
        _InnerJpEffect.Invoke(record);
    } else {
        _gettingInnerPrize.Invoke(static_cast<double>(D.InnerWin));
        const double started = platform::Time::realtimeSinceStartup();
        // The show runs at least once and repeats while the time lasts. With a limit of 3 seconds
        // and shows of 1.2 seconds it plays three times, ending at 3.6; a limit of 0 gives a
        // single show.
        do {
            co_await ShowInner(D);
        } while (platform::Time::realtimeSinceStartup() - started <= _innerWinEffectDelaySec &&
                 _innerWinEffectDelaySec > 0);
    }
    bool held = false;
    co_await SlotBoundedWait([this] { return _innerJpEffect; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("WheelPayResultPlayer: the inner jackpot show was not released");
    // Raised again after a time-out too, so that an ordinary win in the next round is not held up
    // at the wait above.
    _innerJpEffect = true;
    co_await platform::WaitForSeconds{_innerWinEndWait};
}

// Pays a round in a fixed order: inner reels at rest, outer win, then inner win. _OuterPrizeEnd
// and _OnStop are raised even when nothing was won, so the flow behind them goes on.
platform::Routine WheelPayResultPlayer::PayRoutine(WheelRecord record) {
    _outerStop = true;
    co_await platform::NextFrame{};
    if (_needCheckInnerWin) {
        bool held = false;
        co_await SlotBoundedWait([this] { return _innerStop; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("WheelPayResultPlayer: the inner reels did not report their stop");
    }
    _OnPlay.Invoke(record);
    co_await OuterStep(record);
    _OuterPrizeEnd.Invoke();
    if (_needCheckInnerWin) co_await InnerStep(record);
    // Lowered for the next round: an _innerStop left standing would let that round pay before its
    // inner reels have stopped.
    _innerStop = false;
    _outerStop = false;
    running_ = {};
    _OnStop.Invoke(record);
}

// ---- the inner link ----

const LinkPrizePosition* WheelInnerSameCheck::LinkEntry(const SlotModule_MaryParameter& mary,
                                                        const SlotModule_SymbolRankParameter* attach,
                                                        const WheelResult& D) {
    // Finds the picture for the linked inner cells by three things: the number of filled cells,
    // the side they begin on, and the kind if they all share one that has an entry. Null means no
    // inner win or no matching entry.
    if (D.InnerWin < 1) return nullptr;
    const int32_t filled = AnswerValueHeld<int32_t>(
        std::count_if(D.InnerPos.begin(), D.InnerPos.end(), [](int32_t p) { return p != kWheelGameNoCell; }));
    SlotModule_SymbolRank linkRank = SlotModule_SymbolRank::Zero;
    // Kinds {2, 2, 1, 2} give a group of 3 with key 2. It sets the rank only if three cells are
    // filled as well and the table has an entry for that rank and count; otherwise the rank stays
    // Zero and the general entry is looked for.
    if (attach && !D.InnerObjType.empty()) {
        // the largest group of kinds, the first of that size in order of first appearance
        int32_t max = 0, key = 0;
        std::vector<int32_t> seen;
        for (int32_t kind : D.InnerObjType) {
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            const int32_t n = static_cast<int32_t>(std::count(D.InnerObjType.begin(), D.InnerObjType.end(), kind));
            if (n > max) max = n, key = kind;
        }
        const SlotModule_SymbolRank kr = attach->RankOf(key);
        if (kr != SlotModule_SymbolRank{})
            for (const auto& entry : mary._LinkPrizeIconPosition)
                if (entry.LinkCount == max && entry.LinkCount == filled && entry.LinkRank == kr) {
                    linkRank = kr;
                    break;
                }
    }
    // The first position tells the side: {0, 1, 2, 255} is not a right link, while {1, 2, 3, 255}
    // and {255, 1, 2, 3} are.
    const bool right = !D.InnerPos.empty() && D.InnerPos.front() != 0;
    for (const auto& entry : mary._LinkPrizeIconPosition)
        if (entry.LinkRank == linkRank && entry.LinkCount == filled && entry.Right == right) return &entry;
    return nullptr;
}

void WheelInnerSameCheck::Play() {
    _effect = platform::Ref<Effect>();
    if (!GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_BonusGameResponse()) return;
    Play(GameProxy::Instance()->SlotModule_BonusGameResponse());
}

void WheelInnerSameCheck::Play(const WheelRecord& record) {
    // Forgets the previous round's effect even if this round shows none, so EffectEnd cannot reach
    // an old one.
    _effect = platform::Ref<Effect>();
    if (!record || record->WheelResultData.InnerWin < 1) return;
    // Raised for any inner win, before the lookup, so listeners hear of it even when no picture is
    // found.
    _OnStart.Invoke();
    if (!_maryParameter) return;
    const LinkPrizePosition* entry =
        LinkEntry(*_maryParameter, _attachSymbolRankParameter.get(), record->WheelResultData);
    if (!entry) {
        Debug::LogError("WheelInnerSameCheck: no link entry for the round's inner cells");
        return;
    }
    if (entry->EffectName.empty() || !EffectPool::IsExist()) return;
    const platform::Vector3 at{entry->Pos.x, entry->Pos.y, 0};
    if (Effect* e =
            EffectPool::Instance()->GetEffect(entry->EffectName, at, platform::Quaternion{}, _effectRoot.get())) {
        e->transform()->setLocalPosition(at);
        EffectPool::Instance()->PlayEffect(e, 0, 0);
        _effect = e;
    }
}

void WheelInnerSameCheck::EffectEnd() {
    // The animation is told to end only if an effect was shown, and the reference is then emptied,
    // so a second call does nothing.
    if (_effect)
        if (auto* animation = _effect->GetComponent<AnimationEffect>()) animation->AnimationEnd();
    _effect = platform::Ref<Effect>();
}

// ---- the closing pause ----

void WheelScorePlayer::Play(WheelRecord record) {
    if (!record) return;
    // A new call restarts the pause. The earlier record's _OnStop is then not raised, unlike in
    // the pay player, where the first call wins.
    StopCoroutine(running_);
    running_ = StartCoroutine(Pause(std::move(record)));
}

platform::Routine WheelScorePlayer::Pause(WheelRecord record) {
    co_await platform::WaitForSeconds{_nextWaitSec};
    running_ = {};
    _OnStop.Invoke(record);
}

// ---- the inner reels ----

void WheelInnerReelPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> spin) {
    if (!spin) return;
    const auto scheme = spin->GetCurScheme();
    const bool starts =
        std::any_of(scheme.begin(), scheme.end(), [](Scheme s) { return HasScheme(s, Scheme::StartRoll); });
    // With nothing to spin, the stop is reported at once, so whoever waits for the inner reels is
    // not kept waiting.
    if (!starts || _reels.empty()) {
        _OnStop.Invoke(spin);
        return;
    }
    if (running_.isRunning()) StopCoroutine(running_);
    running_ = StartCoroutine(Spin(std::move(spin)));
}

// Starts all reels together and stops them one after another. With a loop time of 2 and a gap of
// 0.5, three reels are told to stop at 2, 2.5 and 3 seconds.
platform::Routine WheelInnerReelPlayer::Spin(std::shared_ptr<SlotModule_SlotsResponse> spin) {
    for (const auto& reel : _reels)
        if (reel) reel->StartSpin();
    co_await platform::WaitForSeconds{_loopSeconds};
    for (const auto& reel : _reels) {
        if (!reel) continue;
        reel->StopSpin();
        if (_stopSeconds > 0) co_await platform::WaitForSeconds{_stopSeconds};
    }
    bool held = false;
    // StopSpin only asks for the stop, so the reels are watched until none is spinning. Empty
    // entries count as stopped. After the time limit _OnStop is raised all the same, and the round
    // goes on.
    co_await SlotBoundedWait(
        [this] {
            return std::none_of(_reels.begin(), _reels.end(),
                                [](const platform::Ref<SlotModule_Reel>& r) { return r && r->IsSpin(); });
        },
        _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("WheelInnerReelPlayer: a reel did not stop");
    running_ = {};
    _OnStop.Invoke(spin);
}

}  // namespace SlotModule
