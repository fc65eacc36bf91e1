// The VazoZezoZezovi title's copies of the choice titles' small components (ChoiceSmallParts.h) and of
// the wild's free-game shows (ChoiceWildShows.h): the same fields and behaviour, on this title's classes.
#pragma once

#include "platform/ui/RectTransform.h"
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
// VazoZezoZezovi's wild multiplier also flies a picture of the screen to another one: Fly(Object,
// Target) moves Object, every kFlyStepSeconds, by at most Speed toward Target's point in this component's
// rectangle (Object's parent's when this component has none) until it is within 0.01 of it; a flight that
// cannot arrive (Speed 0, a target that moves away) ends after kFlyWaitLimit seconds, logged.
class VazoZezoZezovi_WildMultiShow
    : public ChoiceWildMultiShow<VazoZezoZezovi_Store, VazoZezoZezovi_WildChangeTexture, ::VazoZezoZezovi_ObjectMove> {
  public:
    static constexpr float kFlyStepSeconds = 0.02f;
    static constexpr float kFlyWaitLimit = 5.0f;  // seconds

    float Speed = 0;

    VazoZezoZezovi_WildMultiShow() { hideChosenAtStop_ = true; }

    platform::Routine Fly(platform::Ref<platform::RectTransform> Object, platform::Ref<platform::RectTransform> Target);
};

}  // namespace SlotModule
