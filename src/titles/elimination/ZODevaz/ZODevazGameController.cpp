/*
 * Holds the per-step state of the title and pushes it to the scene. SpDataInit turns the current
 * script entry into _GameData, FlaggedCells derives cell indexes from its flags, and the RowIndex
 * and CurrentMulti setters store a value and then drive the animators. After a reconnect,
 * MGReconnectInit and ReconnectInit read the last roll's JSON and go through those same setters,
 * and ReconnectInit also refills the history column. Values that are missing or do not fit fall
 * back or are skipped, so one bad key does not stop the rest.
 */
#include "titles/elimination/ZODevaz/ZODevazGameController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "platform/anim/Animator.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "titles/elimination/ZODevaz/ZODevazHistory.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// Number dropped from a record's "rank" before the conversion to symbol ranks.
constexpr int32_t kZODevazControllerFiller = 255;

// Gives null for a non-object as well as for a missing key, so callers can walk nested records one
// level at a time. The pointer refers into `object` and is valid only as long as that JSON lives
// unchanged.
const platform::Json* ZODevazControllerMember(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A whole number of the record in T, `fallback` when it is missing, no number or (logged) beyond T.
template <class T>
T ZODevazControllerNumber(const platform::Json& object, const char* key, T fallback) {
    const platform::Json* value = ZODevazControllerMember(object, key);
    if (!value || !value->is_number()) return fallback;
    const std::optional<T> n = AnswerValue::Of<T>(*value);
    if (!n) Debug::LogError(std::string("ZODevazGameController: \"") + key + "\" does not fit; not read");
    return n.value_or(fallback);
}

// One restored history record.
struct ZODevazControllerRecord {
    // Not owned: points into the lastRoll passed to ReconnectInit, so it must not outlive that
    // call.
    const platform::Json* record = nullptr;
    // Zero or less makes SetRank leave the item's multiplier untouched.
    int32_t multi = 0;
};

// The symbols of a record's "rank": server numbers without fillers, as ranks without Zero.
std::vector<SlotModule_SymbolRank> ZODevazControllerRanks(const platform::Json& record) {
    std::vector<SlotModule_SymbolRank> out;
    const platform::Json* rank = ZODevazControllerMember(record, "rank");
    if (!rank || !rank->is_array()) return out;
    std::vector<int32_t> numbers;
    for (const auto& v : *rank) {
        if (!v.is_number()) continue;
        const std::optional<int32_t> n = AnswerValue::Of<int32_t>(v);
        if (!n) {
            Debug::LogError("ZODevazGameController: a \"rank\" beyond 32 bits is skipped");
            continue;
        }
        if (*n != kZODevazControllerFiller) numbers.push_back(*n);
    }
    // Converted as one list after filtering; a failed conversion gives an empty result, which
    // SetRank shows as a row without symbols.
    auto pairs = ReelTool::TransFormToSymbolRankAttachmentRank(SlotModule::SlotIntArray{numbers});
    if (!pairs) return out;
    for (const auto& p : *pairs)
        if (p.Rank != SlotModule_SymbolRank::Zero) out.push_back(p.Rank);
    return out;
}

}  // namespace

std::vector<int32_t> ZODevazGameController::FlaggedCells(size_t windowCells) const {
    std::vector<int32_t> cells;
    if (!_GameData.active_pos) return cells;
    const auto& flags = *_GameData.active_pos;
    // Both bounds matter: with 20 flags and windowCells 15, indexes 15 to 19 are never converted,
    // and with 10 flags the loop ends at the list. A negative result of Transportation is dropped
    // too.
    for (size_t k = 0; k < flags.size() && k < windowCells; ++k)
        if (flags[k] == 1)
            if (const int32_t cell = ReelTool::Transportation(static_cast<int32_t>(k)); cell >= 0)
                cells.push_back(cell);
    return cells;
}

void ZODevazGameController::SpDataInit(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    // Clearing comes first, so a null response or entry still leaves a fresh record and not the
    // previous step's data. It bypasses the RowIndex setter, so the animator keeps its last
    // "BoardPos" until a new "row_index" is read.
    ClearData();
    if (!response) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    if (!entry) return;
    platform::Json sp = platform::Json::object();
    // Copied into a JSON object because the readers below take one.
    for (const auto& [key, value] : entry->sp) sp[key] = value;
    // each key on its own, so that a malformed one leaves the others
    try {
        // Without the key active_pos stays empty, which FlaggedCells treats as no flagged cells.
        if (sp.contains("active_pos")) _GameData.active_pos = JsonValueCheck::GetArray<int32_t>(sp, "active_pos");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[ZODevaz] \"active_pos\": ") + e.what());
    }
    // a board position or step type that does not read is not taken: the board stays where it stands
    if (sp.contains("row_index") && !AnswerValue::Take<int32_t>(sp, "row_index", [this](int32_t v) { RowIndex(v); }))
        Debug::LogError("[ZODevaz] \"row_index\" does not read; the board stays");
    if (sp.contains("type") && !AnswerValue::Keep(sp, "type", _GameData.type))
        Debug::LogError("[ZODevaz] \"type\" does not read; the step plays no feature");
}

void ZODevazGameController::RowIndex(int32_t value) {
    _GameData.row_index = value;
    // The value is already stored at this point, so RowIndex() returns it in other game types too;
    // only the animator update is limited to the main game.
    if (!RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame)
        return;
    if (FreeGameBoardAnimator) FreeGameBoardAnimator->SetInteger("BoardPos", value);
}

// Runs in full even when the value is unchanged: MultiSet fires and the triggers are set again on
// each call.
void ZODevazGameController::CurrentMulti(int32_t value) {
    _CurrentMulti = value;
    MultiSet.Invoke(value);
    if (value > 1) {
        if (MultiAni) MultiAni->SetTrigger("Play");
        if (LoopCircleLight) {
            // At 3 the ring light gets "Play" and "Multi" 3; at 5 it gets only "Multi" 5, while
            // the banner plays for both.
            if (value >= 2 && value <= 4) LoopCircleLight->SetTrigger("Play");
            LoopCircleLight->SetInteger("Multi", value);
        }
        return;
    }
    // Reached for 1, 0 and negatives; the ring light gets 0 here, not the stored value.
    if (LoopCircleLight) {
        LoopCircleLight->SetTrigger("Exit");
        LoopCircleLight->SetInteger("Multi", 0);
    }
}

// Follows symbolRecord, mg, script[0], sp, row_index. Only the first script entry counts, and a
// missing "mg" leaves the board as it is.
void ZODevazGameController::MGReconnectInit(const platform::Json& lastRoll) {
    const platform::Json* record = ZODevazControllerMember(lastRoll, "symbolRecord");
    const platform::Json* mg = record ? ZODevazControllerMember(*record, "mg") : nullptr;
    if (!mg || !mg->is_object()) return;
    const platform::Json* script = ZODevazControllerMember(*mg, "script");
    // A main game record without script entries puts the board at position 0.
    if (!script || !script->is_array() || script->empty()) {
        RowIndex(0);
        return;
    }
    const platform::Json* sp = ZODevazControllerMember((*script)[0], "sp");
    // An absent key leaves the board alone, whereas a key that is present but unreadable moves it
    // to 0 through the fallback.
    if (!sp || !sp->is_object() || !sp->contains("row_index")) return;
    RowIndex(ZODevazControllerNumber<int32_t>(*sp, "row_index", 0));
}

void ZODevazGameController::ReconnectInit(const platform::Json& lastRoll) {
    const platform::Json* record = ZODevazControllerMember(lastRoll, "symbolRecord");
    if (!record || !record->is_object()) return;
    std::vector<ZODevazControllerRecord> collected;
    const platform::Json* fg = ZODevazControllerMember(*record, "fg");
    if (fg && fg->is_object()) {
        // Without "finalMulti" the current multiplier stays; an unreadable one becomes 1, which
        // takes the "Exit" branch of CurrentMulti.
        if (fg->contains("finalMulti")) CurrentMulti(ZODevazControllerNumber<int32_t>(*fg, "finalMulti", 1));
        const platform::Json* script = ZODevazControllerMember(*fg, "script");
        if (script && script->is_array()) {
            // the latest steps first, until the column is full
            for (auto step = script->rbegin(); step != script->rend(); ++step) {
                if (collected.size() >= kZODevazReconnectRecords) break;
                const platform::Json* prize = ZODevazControllerMember(*step, "prize");
                if (!prize || !prize->is_object()) continue;
                // The fallback of -1 keeps SetRank from showing a multiplier the step does not
                // carry.
                const int32_t multi = ZODevazControllerNumber<int32_t>(*step, "multi", -1);
                const platform::Json* plate = ZODevazControllerMember(*prize, "all_plate");
                // Goes in ahead of the step's lines and with multiplier 0, so no multiplier is set
                // for it.
                if (plate && plate->is_object()) collected.push_back({plate, 0});
                const platform::Json* lines = ZODevazControllerMember(*prize, "line");
                if (lines && lines->is_array()) {
                    for (const auto& line : *lines) {
                        if (collected.size() >= kZODevazReconnectRecords) break;
                        if (line.is_object()) collected.push_back({&line, multi});
                    }
                }
                if (collected.size() > kZODevazReconnectRecords) collected.resize(kZODevazReconnectRecords);
            }
        }
    }
    const auto n = static_cast<int32_t>(collected.size());
    if (_HistoryPlayer) {
        auto& items = _HistoryPlayer->_HistoryItems;
        for (int32_t i = 0; i < n && i < static_cast<int32_t>(items.size()); ++i) {
            // Steps were collected latest first, so the order is reversed for display: with n = 3,
            // item 0 takes collected[2], from the earliest step kept, and item 2 takes
            // collected[0].
            const ZODevazControllerRecord& r = collected[static_cast<size_t>(n - 1 - i)];
            if (!items[static_cast<size_t>(i)]) continue;
            // The presence of a "type" key, whatever its value, selects the perfect image over the
            // symbols.
            items[static_cast<size_t>(i)]->SetRank(
                ZODevazControllerRanks(*r.record), r.multi,
                static_cast<double>(ZODevazControllerNumber<int64_t>(*r.record, "win", 0)), r.record->contains("type"));
        }
        if (platform::Animator* column = _HistoryPlayer->ColumnAnimator()) {
            // The count is set before the trigger so that it is in place when "Init" is handled;
            // with no records both still go out, with 0.
            column->SetInteger("InitHistoryCount", n);
            column->SetTrigger("Init");
        }
        // NextItem hands out the item at this index, so the next win lands behind the restored
        // records.
        _HistoryPlayer->LinePayHistoryCount = n;
    }
}
