/*
 * Stores the record of a prize row cell and announces its content through events chosen by game
 * type and _choose. Triggers go to the animator found in Awake and are dropped if there is none.
 */
#include "titles/choice_rows/prize_row/PrizeRowCellSymbol.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/RandEngineProxy.h"

namespace SlotModule {

void PrizeRowSpecialSymbol::Awake() {
    _Animator = sceneObject()->GetComponent<platform::Animator>();
}

void PrizeRowSpecialSymbol::Data(SpecialSymbolData data) {
    // Stored before any event is raised, so a listener that reads Data() gets the new record.
    _Data = std::move(data);
    // Without the engine proxy the type is None: the record is kept, but no event is raised.
    const SlotType type = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::None;
    if (type == SlotType::MainGame) {
        if (_Data._choose == 1) {
            BetEvent.Invoke(_Data.value);
        } else if (_Data._choose == 0) {
            FreeGameEvent.Invoke(_Data.wildKind);
            FreeEvent.Invoke(_Data.value);
        }
    } else if (type == SlotType::FreeGame) {
        if (_Data._choose == 0) {
            WildKindEvent.Invoke(_Data.wildKind);
        } else if (_Data._choose == 1) {
            FreeBetEvent.Invoke(_Data.value);
        }
    }
}

void PrizeRowSpecialSymbol::SetTrigger(const std::string& trigger) const {
    if (_Animator && !trigger.empty()) _Animator->SetTrigger(trigger);
}

}  // namespace SlotModule
