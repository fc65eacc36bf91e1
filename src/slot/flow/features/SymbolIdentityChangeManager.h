// SymbolIdentityChangeManager: swaps the look of a symbol for a special look during a feature. It edits
// the customized machine parameter (the one the scene's machine uses) in place, from two parallel
// sources: entry i of each of the three identity lists describes the same symbol. The special look lasts
// until Initialize copies the normal identities back.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/SlotModule_SlotParameters.h"

class SymbolIdentityChangeManager : public platform::Component {
  public:
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _normalParameter;
    std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> _customizedParameter;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _specialParameter;

    // Every normal identity into the same position of the customized list.
    void Initialize();
    // Every customized identity of that rank takes the special identity at its position.
    void ChangeSymbolIdentity(SlotModule::SlotModule_SymbolRank symbolRank);
};
