/*
 * Resolves the parameter assets' step flags and looks up symbols by linear search, where the first
 * match wins and a miss gives null or an empty rank.
 */
#include "classic_slot/core/SlotsMachineParameter.h"

namespace {

// Sets one bit per member, so three members would give 1 + 2 + 4 = 7.
constexpr int32_t SlotsMachineParameterAllFlags() {
    int32_t all = 0;
    for (int32_t i = 0; i < kProcessStateMemberCount; ++i) all += 1 << i;
    return all;
}

}  // namespace

ProcessState SlotsMachineParameter::GetProcessState() {
    if (static_cast<int32_t>(_ProcessState) < 0)
        _ProcessState = static_cast<ProcessState>(SlotsMachineParameterAllFlags());
    return _ProcessState;
}

SecondProcessState SlotsMachineParameter::GetSecondProcessState() {
    if (static_cast<int32_t>(_SecondProcessState) < 0) {
        _SecondProcessState = static_cast<SecondProcessState>(SlotsMachineParameterAllFlags());
    }
    return _SecondProcessState;
}

const SymbolIdentity* SlotsMachineParameter::FindIdentity(SymbolRank rank) const {
    for (const auto* list : {&_SymbolIdentities, &_SpecSymbolIdentities}) {
        for (const auto& identity : *list) {
            // The pointer leads into the list itself, so it holds only until that list changes.
            if (identity._Rank == rank) return &identity;
        }
    }
    return nullptr;
}

SymbolRank SymbolRankParameter::RankOf(const std::string& key) const {
    for (const auto& entry : _ServerSymbolRank) {
        if (entry.KeyString == key) return entry.Rank;
    }
    return SymbolRank{};
}
