#include "titles/choice_rows/vazozezozezovi/VazoZezoZezoviScenes.h"

#include <array>

#include "titles/choice_rows/dedidazu/ChoiceTitleScenes.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ButtonController.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_PendingChoice.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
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

    using FeatureGame = SlotModule::VazoZezoZezovi_FeatureGamePlayer;

    static void CarryChoice(ServerSlotsMachineBackend& backend, int32_t choice) { backend.selectType(choice); }

    // The main game's own shows: the suspense frame over a listened reel, the pause after a spin of
    // scatters, the out-of-frame reels' back symbols and the mascot's walk.
    static void MainSceneExtras(SlotTitleScene& title, platform::SceneObject& root, FeatureGame&) {
        namespace kit = scenes::pick_wheel_kit;
        auto* hint = root.CreateChild("ListenHintFramePlayer")->AddComponent<SlotModule::VazoZezoZezovi_ListenHintFramePlayer>();
        platform::SceneObject* frame = kit::Rect(*title.canvas, "ListenHintFrame", {170, 440}, {0, 0});
        frame->SetActive(false);
        hint->_ListenFrame = frame;
        for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
            hint->_EffectPos.emplace_back(platform::RectTransform::Of(reel->sceneObject()));
            platform::Ref<SlotModule_Reel> r = reel;
            reel->_OnLoopStart.AddPersistentListener(hint, [r](SlotModule::VazoZezoZezovi_ListenHintFramePlayer& h, int32_t i) {
                if (r && r->IsListen()) h.Play(i);
            });
        }
        auto* pause = title.spin->sceneObject()->AddComponent<SlotModule::VazoZezoZezovi_WaitSec>();
        pause->_WaitForSec = 0.5f;
        pause->_SymbolRamkNum = 2;
        pause->_SymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
        title.spin->_OnStop.AddPersistentListener(pause, &SlotModule::VazoZezoZezovi_WaitSec::Play);
        pause->_OnStop.AddPersistentListener(hint, &SlotModule::VazoZezoZezovi_ListenHintFramePlayer::Stop);
        pause->_OnPass.AddPersistentListener(hint, &SlotModule::VazoZezoZezovi_ListenHintFramePlayer::Stop);
        auto* back = root.CreateChild("ReelStartSipnTrunSymbol")->AddComponent<SlotModule::VazoZezoZezovi_ReelStartSipnTrunSymbol>();
        back->_SlotMachine = title.machine;
        if (!title.machine->_SlotsMachineOutFrameInfo.empty())
            back->_SlotmachineOutFrame = title.machine->_SlotsMachineOutFrameInfo.front().SlotsMachineOutFrame;
        title.spin->_OutReelStartSpin.AddPersistentListener(
            back, [](SlotModule::VazoZezoZezovi_ReelStartSipnTrunSymbol& b, const int32_t& r) { b.BackSymbolInit(r); });
        // the mascot walks from one of its walks to another at each walk's end
        platform::SceneObject* mascot = kit::Rect(*title.canvas, "VazoZezoZezoviMascot", {140, 180}, {560, -200});
        mascot->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("VazoZezoZezovi_Mascot", 140, 180));
        std::vector<kit::Clip> walks;
        const std::vector<std::string> names = {"WalkA", "WalkB", "WalkC"};
        for (const auto& n : names) walks.push_back({n, n, 2.0f, {{2.0f, "WalkEnd" + n}}});
        auto* animator = kit::Animate(*mascot, kit::Controller("VazoZezoZezovi", "VazoZezoZezoviMascot", walks));
        auto* walk = mascot->AddComponent<SlotModule::VazoZezoZezovi_RandWalkPlayer>();
        walk->_Animator = animator;
        walk->AnimatorState = names;
        walk->_SetTrigger.AddPersistentListener(animator, [](platform::Animator& a, const std::string& t) { a.SetTrigger(t); });
        platform::Ref<SlotModule::VazoZezoZezovi_RandWalkPlayer> w = walk;
        for (const auto& n : names)
            kit::ReportsOf(*mascot)->On("WalkEnd" + n, [w, n] {
                if (w) w->RandTrigger(n);
            });
        walk->RandTrigger("");
    }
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
