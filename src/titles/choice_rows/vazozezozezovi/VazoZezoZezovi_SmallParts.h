// The VazoZezoZezovi title's copies of the choice titles' small components (ChoiceSmallParts.h) and of
// the wild's free-game shows (ChoiceWildShows.h): the same fields and behaviour, on this title's classes.
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceSmallParts.h"
#include "titles/choice_rows/dedidazu/ChoiceWildShows.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Store.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

class VazoZezoZezovi_ObjectMove : public DEDIDAZUObjectMove {};
class VazoZezoZezovi_ObjectMoveFlag : public ChoiceObjectMoveFlag<VazoZezoZezovi_ObjectMove> {};
class VazoZezoZezovi_MultiLanguageInfo : public MultiLanguageInfo {};
class VazoZezoZezovi_ButtonEffectEnd : public ChoiceButtonEffectEnd<SlotModule::VazoZezoZezovi_SelectFinish> {};

namespace SlotModule {

class VazoZezoZezovi_FreeSpinAdd
    : public ChoiceFreeSpinAdd<VazoZezoZezovi_Store, VazoZezoZezovi_WildChangeTexture, ::VazoZezoZezovi_ObjectMove> {};
class VazoZezoZezovi_WildMultiShow
    : public ChoiceWildMultiShow<VazoZezoZezovi_Store, VazoZezoZezovi_WildChangeTexture, ::VazoZezoZezovi_ObjectMove> {
};

}  // namespace SlotModule
