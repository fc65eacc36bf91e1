// FreeSpinAdd and WildMultiShow: the DEDIDAZU free game's shows of the chosen wild's added free spins and
// win multiplier (see ChoiceWildShows.h); ButtonEffectEnd: the end of the chosen button's effect
// (see ChoiceSmallParts.h).
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceSmallParts.h"
#include "titles/choice_rows/dedidazu/ChoiceWildShows.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUStore.h"
#include "titles/choice_rows/dedidazu/SelectFinish.h"
#include "titles/choice_rows/dedidazu/WildChangeTexture.h"

class ButtonEffectEnd : public ChoiceButtonEffectEnd<SlotModule::SelectFinish> {};

namespace SlotModule {

class FreeSpinAdd : public ChoiceFreeSpinAdd<DEDIDAZUStore, WildChangeTexture, ::DEDIDAZUObjectMove> {};
class WildMultiShow : public ChoiceWildMultiShow<DEDIDAZUStore, WildChangeTexture, ::DEDIDAZUObjectMove> {};

}  // namespace SlotModule
