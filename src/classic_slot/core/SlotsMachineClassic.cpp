// The older slot layer's part of the scene's machine: its reels and its machine parameter.
#include "classic_slot/core/Reel.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "slot/core/SlotsMachine.h"

namespace {

// Lets a machine without a parameter read as zero sizes and empty lists. The fallback is static
// because the list getters hand out references that must outlive the call; otherwise they refer
// into the machine's own parameter.
const SlotsMachineParameter& SlotsMachineClassicParameter(const std::shared_ptr<SlotsMachineParameter>& p) {
    static const SlotsMachineParameter empty;
    return p ? *p : empty;
}

}  // namespace

uint32_t SlotsMachine::ReelCount() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).ReelCount();
}
uint32_t SlotsMachine::ReelSymbolCount() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).ReelSymbolCount();
}
uint32_t SlotsMachine::WindowRowCount() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).WindowRowCount();
}
uint32_t SlotsMachine::WindowColumnCount() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).WindowColumnCount();
}
const std::vector<ReelRank>& SlotsMachine::ReelRanks() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).ReelRanks();
}
const std::vector<SymbolIdentity>& SlotsMachine::SymbolIdentities() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).SymbolIdentities();
}
const std::vector<SymbolIdentity>& SlotsMachine::SpecSymbolIdentities() const {
    return SlotsMachineClassicParameter(_SlotsMachineParameter).SpecSymbolIdentities();
}

// Runs reel by reel, each window top to bottom: with three rows, entry 4 is the second reel's
// middle row. A null reel adds nothing, so later entries move up.
std::vector<Symbol*> SlotsMachine::GetWindowSymbols() const {
    std::vector<Symbol*> window;
    for (const auto& reel : Reels) {
        if (!reel) continue;
        for (Symbol* s : reel->GetWindowSymbols()) window.push_back(s);
    }
    return window;
}

// A reel's flag falls at StopSpin, so this can be false while stop animations still run.
bool SlotsMachine::IsSpin() const {
    for (const auto& reel : Reels)
        if (reel && reel->IsSpin()) return true;
    return false;
}
