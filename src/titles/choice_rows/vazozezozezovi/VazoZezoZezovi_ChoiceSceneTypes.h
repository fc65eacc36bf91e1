// The parts that VazoZezoZezovi's scenes and DidedoRidud's scenes build alike (ChoiceTitleScenes.h):
// one title is loaded at a time, so DidedoRidud keeps its result values, chosen wild, counters and
// free-game shows in VazoZezoZezovi's classes. Each title's traits add its name, buttons and own shows;
// the choice reaches the free game's first spin request as "selectType".
#pragma once

#include <cstdint>

#include "slot/core/ServerSlotsMachineBackend.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_PendingChoice.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Store.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace scenes {

struct VazoZezoZezoviChoiceSceneTypes {
    using Store = SlotModule::VazoZezoZezovi_Store;
    using Wild = SlotModule::VazoZezoZezovi_WildChangeTexture;
    using Finish = SlotModule::VazoZezoZezovi_SelectFinish;
    using Times = SlotModule::VazoZezoZezovi_FreeGameTimesController;
    using Count = SlotModule::VazoZezoZezovi_ScatterCountEvent;
    using AddPlayer = SlotModule::VazoZezoZezovi_FreeGameAddPlayer;
    using FreeSpinAdd = SlotModule::VazoZezoZezovi_FreeSpinAdd;
    using WildMultiShow = SlotModule::VazoZezoZezovi_WildMultiShow;
    using ObjectMove = ::VazoZezoZezovi_ObjectMove;
    using ObjectMoveFlag = ::VazoZezoZezovi_ObjectMoveFlag;
    using MultiLanguageInfo = ::VazoZezoZezovi_MultiLanguageInfo;
    using ButtonEffectEnd = ::VazoZezoZezovi_ButtonEffectEnd;

    static void CarryChoice(ServerSlotsMachineBackend& backend, int32_t choice) { backend.selectType(choice); }
};

}  // namespace scenes
