/*
 * Hands this title's types and constants to the shared scene registration at compile time, through
 * a traits struct with nothing but static members and aliases.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUScenes.h"

#include <array>

#include "titles/choice_rows/dedidazu/ChoiceTitleScenes.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUButtonController.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUPendingChoice.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUWildShows.h"
#include "titles/choice_rows/dedidazu/SelectFinish.h"
#include "titles/choice_rows/dedidazu/WildChangeTexture.h"

namespace scenes {

namespace {

// The aliases make the shared template work with this title's own store and components.
// kButtonIndexTimes is read by position: index 0 stands for 3 spins and index 4 for 8.
struct DEDIDAZUSceneTraits {
    static constexpr const char* kTitle = "DEDIDAZU";
    // free spins of the five free games (the game server grants the same)
    static constexpr std::array<int32_t, 5> kButtonIndexTimes = {3, 4, 5, 6, 8};
    using Store = SlotModule::DEDIDAZUStore;
    using Wild = SlotModule::WildChangeTexture;
    using Buttons = SlotModule::DEDIDAZUButtonController;
    using Finish = SlotModule::SelectFinish;
    using Times = SlotModule::FreeGameTimesController;
    using Count = ::DEDIDAZUScatterCountEvent;
    using AddPlayer = SlotModule::DEDIDAZUFreeGameAddPlayer;
    using FreeSpinAdd = SlotModule::FreeSpinAdd;
    using WildMultiShow = SlotModule::WildMultiShow;
    using ObjectMove = ::DEDIDAZUObjectMove;
    using ObjectMoveFlag = ::ObjectMoveFlag;
    using MultiLanguageInfo = ::MultiLanguageInfo;
    using ButtonEffectEnd = ::ButtonEffectEnd;

    // The choice is passed on unchanged, so it must already be in the numbering the backend
    // expects.
    static void CarryChoice(ServerSlotsMachineBackend& backend, int32_t choice) { backend.selectItem(choice); }
    // This title adds nothing to the choice screen, so the hook is empty.
    static void SelectScreenExtras(platform::SceneObject&, Buttons&) {}
};

}  // namespace

void RegisterDEDIDAZUScenes() {
    SlotModule::choice_scenes::RegisterChoiceTitleScenes<DEDIDAZUSceneTraits>();
}

}  // namespace scenes
