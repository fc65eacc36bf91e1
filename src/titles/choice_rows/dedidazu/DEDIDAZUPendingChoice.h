// The DEDIDAZU title's pending choices (see ChoicePendingParts.h): the counter's animation events
// (DEDIDAZUScatterCountEvent, global namespace), the counter and the routing after a series of free games
// (FreeGameTimesController) and the player that shows a won choice flying into the counter
// (DEDIDAZUFreeGameAddPlayer). They read DEDIDAZUStore.HitTimes.
//
//   FreeGameTimesController: _OnFinish_M → back to the main game, _OnFinish_S → the choice screen,
//                            _GotoFreeGame → the next free game            (scene data)
#pragma once

#include "titles/choice_rows/dedidazu/ChoicePendingParts.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUStore.h"

namespace SlotModule {
class DEDIDAZUFreeGameAddPlayer;
}

class DEDIDAZUScatterCountEvent
    : public SlotModule::ChoiceScatterCountEvent<SlotModule::DEDIDAZUStore, SlotModule::DEDIDAZUFreeGameAddPlayer> {};

namespace SlotModule {

class FreeGameTimesController : public ChoiceFreeGameTimesController<DEDIDAZUStore, ::DEDIDAZUScatterCountEvent> {};

class DEDIDAZUFreeGameAddPlayer
    : public ChoiceFreeGameAddPlayer<DEDIDAZUFreeGameAddPlayer, ::DEDIDAZUScatterCountEvent, FreeGameTimesController> {
};

}  // namespace SlotModule
