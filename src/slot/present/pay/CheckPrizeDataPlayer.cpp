/*
 * Books the win of a presented script entry and decides where the result goes next: round again
 * through PayTableProducer with DllIndex advanced, or onwards through OnResponse. The result is
 * shared, so the new total and index are seen by whoever else holds it. GetTotalPrize stands apart
 * from this path and changes nothing in the result.
 */
#include "slot/present/pay/CheckPrizeDataPlayer.h"

#include "slot/present/pay/PayCells.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The value the engine writes in a list for an empty place.
constexpr int64_t kCheckPrizeFiller = 255;

}  // namespace

void CheckPrizeDataPlayer::Check() {
    if (!RandEngineProxy::IsExist() || !GameProxy::IsExist()) return;
    auto* game = GameProxy::Instance();
    switch (RandEngineProxy::Instance()->GameSlotType()) {
        case SlotModule::SlotType::MainGame:
            Check(game->SlotModule_Response());
            break;
        case SlotModule::SlotType::FreeGame:
            Check(game->_SlotModule_ResponseData.FreeGameResponse);
            break;
        default:
            break;
    }
}

void CheckPrizeDataPlayer::Check(Response response) {
    if (!response) return;
    // Booked ahead of the branch, so the win is added whichever way the result leaves.
    SlotModule::PayAddWin(response->TotalScore, response->CurrentScore);
    const bool onlyFirst = SlotsMachine::IsExist() && SlotsMachine::Instance()->IsGameOnlyPlayFirstScript();
    // Signed, so that an empty list makes the limit below -1 and index 0 goes to OnResponse. With
    // 3 entries, indexes 0 and 1 go round again and 2 moves on.
    const auto entries = static_cast<int64_t>(response->SCRIPT_DATA_ST.size());
    if (!onlyFirst && response->DllIndex < entries - 1) {
        // Advanced before the event, because the listener receives this same object and must find
        // the next entry's index in it.
        ++response->DllIndex;
        PayTableProducer.Invoke(response);
        return;
    }
    OnResponse.Invoke(response);
}

double CheckPrizeDataPlayer::GetTotalPrize(const SlotModule::SlotModule_SlotsResponse& response) const {
    // a sum that does not fit is none the round paid: the result's own current win stands
    double sum = 0;
    bool fits = true;
    // Once an addition fails, the short circuit skips all later ones, and the partial sum is
    // discarded at the end.
    for (const auto& line : response.LinePayResults) fits = fits && SlotModule::PayAddWin(sum, line.Prize);
    for (const auto& feature : response.FeatureGameResult) fits = fits && SlotModule::PayAddWin(sum, feature.Prize);
    fits = fits && SlotModule::PayAddWin(sum, response.KindOfKindResult.Prize);
    fits = fits && SlotModule::PayAddWin(sum, response.JackpotPayResult.Score);
    if (auto it = response.sp.find("scatter_score"); it != response.sp.end() && it->second.is_array()) {
        for (const auto& v : it->second) {
            if (!v.is_number_integer() && !v.is_number_unsigned()) continue;
            // a score beyond 64 bits is none the round paid
            const std::optional<int64_t> score = AnswerValue::Of<int64_t>(v);
            // Filler places add nothing: a list of 10, 255, 5 contributes 15.
            if (score && *score != kCheckPrizeFiller) fits = fits && SlotModule::PayAddWin(sum, static_cast<double>(*score));
        }
    }
    if (response.IsInFeatureGamePlayerState || !fits) return response.CurrentScore;
    // A mismatch is only logged; the sum is still what the caller gets.
    if (sum != response.CurrentScore) Debug::LogError("CurrentScore is different from Dll Score");
    return sum;
}
