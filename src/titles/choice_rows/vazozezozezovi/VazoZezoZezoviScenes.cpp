#include "titles/choice_rows/vazozezozezovi/VazoZezoZezoviScenes.h"

#include <array>

#include "titles/choice_rows/dedidazu/ChoiceTitleScenes.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ButtonController.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_PendingChoice.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace scenes {

namespace {

struct VazoZezoZezoviSceneTraits {
    static constexpr const char* kTitle = "VazoZezoZezovi";
    // free games of the five kinds (the game server grants the same)
    static constexpr std::array<int32_t, 5> kButtonIndexTimes = {3, 4, 5, 6, 8};
    using Store = SlotModule::VazoZezoZezovi_Store;
    using Wild = SlotModule::VazoZezoZezovi_WildChangeTexture;
    using Buttons = SlotModule::VazoZezoZezovi_ButtonController;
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
    // the choice screen's start step
    static void SelectScreenExtras(platform::SceneObject& root, Buttons& buttons) {
        auto* player =
            root.CreateChild("SelectGamePlayer")->AddComponent<SlotModule::VazoZezoZezovi_SelectGamePlayer>();
        player->_OnStart.AddPersistentListener(&buttons, [](Buttons& b) { b.Idle(); });
    }
};

}  // namespace

void RegisterVazoZezoZezoviScenes() {
    SlotModule::choice_scenes::RegisterChoiceTitleScenes<VazoZezoZezoviSceneTraits>();
}

}  // namespace scenes
