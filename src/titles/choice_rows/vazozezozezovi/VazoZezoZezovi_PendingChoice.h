// The VazoZezoZezovi title's pending choices (see ChoicePendingParts.h): the counter's animation events
// (VazoZezoZezovi_ScatterCountEvent), the counter and the routing between choice screen, free game and
// main game (VazoZezoZezovi_FreeGameTimesController) and the player of a won choice
// (VazoZezoZezovi_FreeGameAddPlayer). They read VazoZezoZezovi_Store.HitTimes.
#pragma once

#include "titles/choice_rows/dedidazu/ChoicePendingParts.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Store.h"

namespace SlotModule {

class VazoZezoZezovi_FreeGameAddPlayer;

class VazoZezoZezovi_ScatterCountEvent
    : public ChoiceScatterCountEvent<VazoZezoZezovi_Store, VazoZezoZezovi_FreeGameAddPlayer> {};

class VazoZezoZezovi_FreeGameTimesController
    : public ChoiceFreeGameTimesController<VazoZezoZezovi_Store, VazoZezoZezovi_ScatterCountEvent> {};

class VazoZezoZezovi_FreeGameAddPlayer
    : public ChoiceFreeGameAddPlayer<VazoZezoZezovi_FreeGameAddPlayer, VazoZezoZezovi_ScatterCountEvent,
                                     VazoZezoZezovi_FreeGameTimesController> {};

}  // namespace SlotModule
