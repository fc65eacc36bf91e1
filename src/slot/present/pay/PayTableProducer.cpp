/*
 * Turns the engine's prize record for one script entry into the pay results the players show. Both
 * public roads run PrepareEntry first, which clears old data and decides whether the entry is
 * worth asking the engine about. CheckPrize then has to fill the held record before it returns,
 * because SetPrizeResponse reads that record directly afterwards. The two roads differ in their
 * events: one raises either a pass or a response, the other raises the window result in both
 * cases.
 */
#include "slot/present/pay/PayTableProducer.h"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/PayCells.h"

namespace {

using SlotModule::Scheme;

// The window's cell count; 0 without a machine.
size_t PayTableProducerWindow() {
    // A product that does not fit also becomes 0, and PrepareEntry treats 0 as a window it cannot
    // read.
    if (!SlotsMachine::IsExist()) return 0;
    auto* m = SlotsMachine::Instance();
    return AnswerValue::Product<size_t>(m->SlotModule_ReelCount(), m->SlotModule_ReelSymbolCount()).value_or(0);
}

// Turns the engine's row-major cells into reel-major ones; with five reels of three rows, engine
// cell 6 (row 1, column 1) becomes 1 * 3 + 1 = 4. No result is read as no cells.
std::vector<int32_t> PayTableProducerCells(const SlotModule::SlotIntArray& pos) {
    auto cells = ReelTool::Transportation(pos);
    return cells ? *cells : std::vector<int32_t>{};
}

std::vector<SlotModule::SlotModule_SymbolRank> PayTableProducerRanks(const SlotModule::SlotIntArray& numbers) {
    auto ranks = ReelTool::TransFormToSymbolRank(numbers);
    return ranks ? *ranks : std::vector<SlotModule::SlotModule_SymbolRank>{};
}

}  // namespace

// Clears the result and the held prize before anything is read, so an entry that fails here cannot
// show the wins of an earlier one. A true return also guarantees that the current script entry
// exists, which both callers rely on when they dereference it.
bool PayTableProducer::PrepareEntry(SlotModule::SlotModule_SlotsResponse& response) {
    response.CleanData();
    CleanData();
    response.UpdateScheme();
    const auto scheme = response.GetCurScheme();
    const size_t window = PayTableProducerWindow();
    // no entry, or a scheme short of the window, is read as a window without a win
    if (!response.GetCurSCRIPT_DATA_ST() || window == 0 || scheme.size() < window) {
        Debug::LogError("PayTableProducer: the result's scheme does not cover the window (" +
                        std::to_string(scheme.size()) + " of " + std::to_string(window) + " cells)");
        return false;
    }
    if (std::any_of(scheme.begin(), scheme.end(), [](Scheme s) { return SlotModule::HasScheme(s, Scheme::Score); }))
        return true;
    // A won feature is read even when no cell scores: its trigger cells need not carry the flag, and
    // passing would drop the feature (no feature game would follow the spin).
    const auto& features = response.GetCurSCRIPT_DATA_ST()->prize.featureGame;
    // Reads the prize stored in the script entry, not the held record, which was emptied above and
    // is still waiting for the engine.
    return features && !features->empty();
}

void PayTableProducer::GenerateWindowPrizes(Response response) {
    if (!response) return;
    if (!PrepareEntry(*response)) {
        // A passed result still gets its sp, since listeners of the pass event may read it just
        // like those of a response.
        SetSpResponse(*response);
        _SlotModule_OnPass.Invoke(response);
        return;
    }
    // Without an engine the held record stays empty, so the response is still raised but carries
    // no wins.
    if (RandEngineProxy::IsExist()) RandEngineProxy::Instance()->CheckPrize(*response->GetCurSCRIPT_DATA_ST());
    SetPrizeResponse(*response);
    _SlotModule_OnResponse.Invoke(response);
}

void PayTableProducer::GenerateIndexWindowPrize(int32_t dllIndex, Response response) {
    if (!response) return;
    // Set before PrepareEntry, whose scheme and entry lookups work on the result's current entry.
    response->DllIndex = dllIndex;
    if (PrepareEntry(*response)) {
        if (RandEngineProxy::IsExist()) RandEngineProxy::Instance()->CheckPrize(*response->GetCurSCRIPT_DATA_ST());
        SetPrizeResponse(*response);
    }
    // Raised even when the entry was not worth reading, so a caller waiting for this index always
    // gets its answer. In that case the pay results stay cleared and sp is not copied.
    _SlotModule_OnWindowResult.Invoke(response);
}

void PayTableProducer::SetSpResponse(SlotModule::SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    response.sp = entry ? entry->sp : SlotModule::SlotSpDictionary{};
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    // The attachment data belongs to one script entry only, so other entries of the same result
    // leave it alone.
    if (machine->IsSymbolAttachUse() && response.DllIndex == machine->SymbolAttachDllIndex())
        machine->SymbolAttachData(response);
}

// Expects the held record to be filled already. Missing line or feature lists leave the result's
// lists as they are, which PrepareEntry has emptied on both roads.
void PayTableProducer::SetPrizeResponse(SlotModule::SlotModule_SlotsResponse& response) {
    SetSpResponse(response);
    auto* engine = RandEngineProxy::IsExist() ? RandEngineProxy::Instance() : nullptr;
    if (engine && engine->_AttachSymbolRankParameter) response.JackpotPayResult.Position = response.JackpotPos;

    const auto& prize = _PRIZE_DATA_ST;
    if (prize.linePrize) {
        response.LinePayResults.clear();
        response.LinePayResults.reserve(prize.linePrize->size());
        for (const auto& line : *prize.linePrize) {
            SlotModule::SlotModule_LinePayResult r;
            r.Rank = ReelTool::TransFormToSymbolRank(line.rank);
            r.LineIndex = line.number;
            r.Position = PayTableProducerCells(line.pos);
            // Needs the converted position: the count divides by rows, which only finds the reel
            // for reel-major cells.
            r.LineCountType = CheckLineCountType(r.Position);
            r.LineSymbolRanks = PayTableProducerRanks(line.linerank);
            r.Prize = static_cast<double>(line.win);
            response.LinePayResults.push_back(std::move(r));
        }
    }

    response.KindOfKindResult.KindID = prize.allPlate.plateidx;
    response.KindOfKindResult.Prize = static_cast<double>(prize.allPlate.win);

    std::string preload;
    if (prize.featureGame) {
        const auto& kindTable = SlotModule_FeatureGameKindIDTable();
        const auto& sceneTable = SlotModule_FeatureGameSceneTable();
        response.FeatureGameResult.clear();
        for (const auto& feature : *prize.featureGame) {
            SlotModule::SlotModule_FeatureGameResult r;
            // The table translates a feature and its game number into another id. With a row {1,
            // 2, 9}, feature 1 with game 2 becomes 9, while feature 1 with game 3 finds no row and
            // becomes 0. Game number 0 or an empty table keeps the engine's id.
            if (feature.featureGameNo >= 1 && !kindTable.empty()) {
                r.FeatureID = 0;
                for (const auto& row : kindTable) {
                    if (row.FeatureID == feature.featureIdx && row.Game_NO == feature.featureGameNo) {
                        r.FeatureID = row.RetrunID;
                        break;
                    }
                }
            } else {
                r.FeatureID = feature.featureIdx;
            }
            r.FeatureGameNo = feature.featureGameNo;
            r.Position = PayTableProducerCells(feature.pos);
            r.LineSymbolRanks = PayTableProducerRanks(feature.rank);
            r.PlayTimes = feature.times;
            r.Prize = static_cast<double>(feature.win);
            r.Sp = feature.sp;
            // The first feature with a named scene decides what is loaded ahead. A missing row or
            // an empty name leaves preload empty, so the next feature gets its turn. The lookup
            // uses the translated id.
            if (preload.empty()) {
                for (const auto& row : sceneTable) {
                    if (row.KindID == r.FeatureID) {
                        preload = row.FeatureGameScene;
                        break;
                    }
                }
            }
            response.FeatureGameResult.push_back(std::move(r));
        }
    }
    if (!preload.empty()) _PreloadingFeatureGame.Invoke(preload);

    const int32_t kind = prize.allPlate.plateidx;
    if (LinePayAndKindOfKindPay && kind >= 1 && kind <= 254 && prize.linePrize) {
        // lines whose sum does not fit leave the all-kind prize as it is
        double lines = 0;
        bool fits = true;
        // PayAddWin adds into lines and reports whether the sum fits; after the first failure no
        // further line is added. For lines of 10, 20 and 30 and a kind prize of 500, the result is
        // 560.
        for (const auto& r : response.LinePayResults) fits = fits && SlotModule::PayAddWin(lines, r.Prize);
        if (fits) SlotModule::PayAddWin(response.KindOfKindResult.Prize, lines);
        // The lines are dropped only after their prizes were summed, since the sum is read from
        // this very list.
        if (PlayLinePayResultState) response.LinePayResults.clear();
    }
}

// Cell number divided by rows gives the reel, and the set counts each reel once: with three rows,
// cells 0, 3 and 1 lie on reels 0, 1 and 0, so the answer is 2. Without a machine or rows it is 0.
int32_t PayTableProducer::CheckLineCountType(const std::vector<int32_t>& positions) const {
    const uint32_t rows = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowRowCount() : 0;
    const std::optional<int32_t> perReel = AnswerValue::Fit<int32_t>(rows);
    if (!perReel || *perReel == 0) return 0;
    std::set<int32_t> reels;
    for (int32_t p : positions)
        if (const std::optional<int32_t> reel = AnswerValue::Quotient(p, *perReel)) reels.insert(*reel);
    return static_cast<int32_t>(reels.size());
}
