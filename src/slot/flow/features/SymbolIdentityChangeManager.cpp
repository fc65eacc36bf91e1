/*
 * Copies identities between parallel lists by position, putting a special look on one rank and
 * later taking it off again. Both methods do nothing until their two parameters are set.
 */
#include "slot/flow/features/SymbolIdentityChangeManager.h"

void SymbolIdentityChangeManager::Initialize() {
    if (!_normalParameter || !_customizedParameter) return;
    const auto& normal = _normalParameter->_SymbolIdentities;
    auto& custom = _customizedParameter->_SymbolIdentities;
    // the lists are parallel; a shorter customized list keeps only its own positions
    for (size_t i = 0; i < normal.size() && i < custom.size(); ++i) custom[i] = normal[i];
}

void SymbolIdentityChangeManager::ChangeSymbolIdentity(SlotModule::SlotModule_SymbolRank symbolRank) {
    if (!_specialParameter || !_customizedParameter) return;
    const auto& special = _specialParameter->_SymbolIdentities;
    auto& custom = _customizedParameter->_SymbolIdentities;
    // The whole entry is replaced, its _Rank included, so a later call matches against the rank
    // the special entry brought along.
    for (size_t i = 0; i < custom.size() && i < special.size(); ++i)
        if (custom[i]._Rank == symbolRank) custom[i] = special[i];
}
