/*
 * Selects the entry at DllIndex from a spin's record, copies out its scheme flags, and resets the
 * per-entry results.
 */
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

const SCRIPT_DATA_ST* SlotModule_SlotsResponse::GetCurSCRIPT_DATA_ST() const {
    if (DllIndex < 0 || static_cast<size_t>(DllIndex) >= SCRIPT_DATA_ST.size()) return nullptr;
    // Points into the record's own vector, so growing or replacing SCRIPT_DATA_ST invalidates it.
    return &SCRIPT_DATA_ST[static_cast<size_t>(DllIndex)];
}

std::vector<Scheme> SlotModule_SlotsResponse::GetCurScheme() const {
    std::vector<::SlotModule::Scheme> out;
    const auto* entry = GetCurSCRIPT_DATA_ST();
    // An entry without a scheme also gives an empty array, so UpdateScheme then empties Scheme.
    if (!entry || !entry->scheme) return out;
    out.reserve(entry->scheme->size());
    for (int32_t flags : *entry->scheme) out.push_back(static_cast<::SlotModule::Scheme>(flags));
    return out;
}

// DllIndex stays too, so GetCurSCRIPT_DATA_ST still finds the same entry afterwards.
void SlotModule_SlotsResponse::CleanData() {
    CurrentScore = 0;
    JackpotPayResult = {};
    LinePayResults.clear();
    FeatureGameResult.clear();
    FeatureGameResultIndex = 0;
    IsInFeatureGamePlayerState = false;
    KindOfKindResult = {};
}

}  // namespace SlotModule
