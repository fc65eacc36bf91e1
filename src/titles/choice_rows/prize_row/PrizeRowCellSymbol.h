// PrizeRowSpecialSymbol: one cell of the special prize row (the shared part of ZazIvurez_SpecialSymbol and
// RIraVedaz_SpecialSymbol). Writing its Data stores the record and raises, by the scene's kind of game:
//   main game:  a bet cell → BetEvent(value); a special cell → FreeGameEvent(wildKind), then FreeEvent(value)
//   free game:  a special cell → WildKindEvent(wildKind); a bet cell → FreeBetEvent(value)
// Other kinds of game, or another _choose, raise nothing. What the cell then shows is scene data bound to
// those events; other steps set triggers on its _Animator.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"

namespace platform {
class Animator;
}

namespace SlotModule {

class PrizeRowSpecialSymbol : public platform::Component {
  public:
    // ---- state ----
    platform::Ref<platform::Animator> _Animator;  // the state machine of the cell's object, found at creation
    SpecialSymbolData _Data;

    // ---- events (scene data binds the cell's pictures and texts) ----
    IntEvent BetEvent;
    IntEvent FreeEvent;
    StringEvent FreeGameEvent;
    IntEvent FreeBetEvent;
    StringEvent WildKindEvent;

    const SpecialSymbolData& Data() const { return _Data; }
    void Data(SpecialSymbolData data);
    platform::Animator* Animator() const { return _Animator.get(); }
    // Sets a trigger on the cell's state machine (nothing without one or for an empty name).
    void SetTrigger(const std::string& trigger) const;

  protected:
    void Awake() override;
};

}  // namespace SlotModule
