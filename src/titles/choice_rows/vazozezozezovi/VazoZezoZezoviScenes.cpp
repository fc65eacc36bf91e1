/*
 * Supplies what the VazoZezoZezovi title adds to the shared choice-title scenes. The traits type
 * holds the title's constants and static hooks, and the registration at the end hands that type to
 * the shared builder. The hooks mostly wire events between components: spin to pause to pay table,
 * listened reels to the suspense frame, the wild multiplier to its flight. JoinSpinToPay has to
 * run before MainSceneExtras, which looks up the pause component that the former adds.
 */
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezoviScenes.h"

#include <array>
#include <memory>
#include <string>

#include "titles/choice_rows/dedidazu/ChoiceTitleScenes.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ButtonController.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ChoiceSceneTypes.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_PendingChoice.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"
#include "slot/core/SlotModule_Reel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace scenes {

namespace {

// Used as a template argument and holding no data of its own. What a hook must remember after it
// returns lives in the components it creates or in what its listeners capture.
struct VazoZezoZezoviSceneTraits : VazoZezoZezoviChoiceSceneTypes {
    static constexpr const char* kTitle = "VazoZezoZezovi";
    // free games of the five kinds (the game server grants the same)
    static constexpr std::array<int32_t, 5> kButtonIndexTimes = {3, 4, 5, 6, 8};
    using Buttons = SlotModule::VazoZezoZezovi_ButtonController;

    using FeatureGame = SlotModule::VazoZezoZezovi_FeatureGamePlayer;

    // The main game's own shows: the suspense frame over a listened reel, the pause after a spin of
    // scatters, the out-of-frame reels' back symbols and the mascot's walk.
    static void MainSceneExtras(SlotTitleScene& title, platform::SceneObject& root, FeatureGame&) {
        namespace kit = scenes::pick_wheel_kit;
        auto* hint = root.CreateChild("ListenHintFramePlayer")->AddComponent<SlotModule::VazoZezoZezovi_ListenHintFramePlayer>();
        platform::SceneObject* frame = kit::Rect(*title.canvas, "ListenHintFrame", {170, 440}, {0, 0});
        // The frame starts hidden, so nothing covers the reels before one is listened.
        frame->SetActive(false);
        hint->_ListenFrame = frame;
        for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
            hint->_EffectPos.emplace_back(platform::RectTransform::Of(reel->sceneObject()));
            // The listener keeps a Ref and tests it before use, rather than relying on the loop's
            // raw pointer when the event comes.
            platform::Ref<SlotModule_Reel> r = reel;
            // Loop start is reported for ordinary reels as well; the IsListen check keeps the
            // frame for the listened ones.
            reel->_OnLoopStart.AddPersistentListener(hint, [r](SlotModule::VazoZezoZezovi_ListenHintFramePlayer& h, int32_t i) {
                if (r && r->IsListen()) h.Play(i);
            });
        }
        // the pause's end (or pass) also takes the suspense frame away
        if (auto* pause = title.spin->sceneObject()->GetComponent<SlotModule::VazoZezoZezovi_WaitSec>()) {
            pause->_OnStop.AddPersistentListener(hint, &SlotModule::VazoZezoZezovi_ListenHintFramePlayer::Stop);
            pause->_OnPass.AddPersistentListener(hint, &SlotModule::VazoZezoZezovi_ListenHintFramePlayer::Stop);
        }
        auto* back = root.CreateChild("ReelStartSipnTrunSymbol")->AddComponent<SlotModule::VazoZezoZezovi_ReelStartSipnTrunSymbol>();
        back->_SlotMachine = title.machine;
        // Only the first out-of-frame entry is used. The check is needed because front() on an
        // empty vector is undefined; without an entry the field keeps its default.
        if (!title.machine->_SlotsMachineOutFrameInfo.empty())
            back->_SlotmachineOutFrame = title.machine->_SlotsMachineOutFrameInfo.front().SlotsMachineOutFrame;
        title.spin->_OutReelStartSpin.AddPersistentListener(
            back, [](SlotModule::VazoZezoZezovi_ReelStartSipnTrunSymbol& b, const int32_t& r) { b.BackSymbolInit(r); });
        // the mascot walks from one of its walks to another at each walk's end
        // right of the reels above the chat and photo buttons (over them it took their taps); it takes none
        platform::SceneObject* mascot = kit::Rect(*title.canvas, "VazoZezoZezoviMascot", {140, 180}, {560, 60});
        auto* mascotPicture = mascot->AddComponent<platform::Image>();
        mascotPicture->setSprite(platform::Sprite::Create("VazoZezoZezovi_Mascot", 140, 180));
        mascotPicture->setRaycastTarget(false);
        std::vector<kit::Clip> walks;
        const std::vector<std::string> names = {"WalkA", "WalkB", "WalkC"};
        // The end event sits at 2.0 seconds, the clip's full length, so the two numbers have to
        // change together. Its name is "WalkEnd" plus the walk's name, for example "WalkEndWalkA",
        // and must match the name listened for below.
        for (const auto& n : names) walks.push_back({n, n, 2.0f, {{2.0f, "WalkEnd" + n}}});
        auto* animator = kit::Animate(*mascot, kit::Controller("VazoZezoZezovi", "VazoZezoZezoviMascot", walks));
        auto* walk = mascot->AddComponent<SlotModule::VazoZezoZezovi_RandWalkPlayer>();
        walk->_Animator = animator;
        // The same names serve as clips, as the player's states and as triggers, so a new walk
        // needs only an entry in names.
        walk->AnimatorState = names;
        walk->_SetTrigger.AddPersistentListener(animator, [](platform::Animator& a, const std::string& t) { a.SetTrigger(t); });
        platform::Ref<SlotModule::VazoZezoZezovi_RandWalkPlayer> w = walk;
        for (const auto& n : names)
            kit::ReportsOf(*mascot)->On("WalkEnd" + n, [w, n] {
                // The walk that has just ended is passed along, which chains one walk to the next
                // without a timer.
                if (w) w->RandTrigger(n);
            });
        // Starts the chain. It comes last so that the trigger listener and the end reports are
        // already connected when the first walk is chosen.
        walk->RandTrigger("");
    }
    // The main game's reels' stop → the pause after a spin of scatters → the pay table: the pause's
    // events carry nothing, so the scene keeps the stopped spin's result for the pay table.
    static void JoinSpinToPay(SpinPlayer& spin, PayTableProducer& producer) {
        // Added to the spin's own object, because MainSceneExtras searches for it there.
        auto* pause = spin.sceneObject()->AddComponent<SlotModule::VazoZezoZezovi_WaitSec>();
        pause->_SpinPlayer = &spin;
        pause->_WaitForSec = 0.5f;
        pause->_SymbolRamkNum = 2;
        pause->_SymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
        using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
        // A shared slot holding the shared result. The stop listener and both copies of toPay must
        // see the same slot; capturing the result itself would give each its own copy, fixed at
        // the moment of wiring.
        auto held = std::make_shared<Response>();
        // The slot is filled before Play, so a pause that passes at once already finds this spin's
        // result.
        spin._OnStop.AddPersistentListener(pause, [held](SlotModule::VazoZezoZezovi_WaitSec& p, const Response& r) {
            *held = r;
            p.Play(r);
        });
        // Moves the result out, so the scene does not keep a paid spin alive. The slot serves one
        // handover per stop: a further pause event before the next stop would pass on a null
        // result.
        auto toPay = [held](PayTableProducer& pay) {
            Response r = std::move(*held);
            *held = nullptr;
            pay.GenerateWindowPrizes(std::move(r));
        };
        pause->_OnStop.AddPersistentListener(&producer, toPay);
        pause->_OnPass.AddPersistentListener(&producer, toPay);
        // A passed spin skips the pause. This event carries its own response, so the slot is not
        // involved.
        spin._OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    }
    // The free game's wild multiplier: its number flies from the wild's cell to the free games' win.
    template <class Shows>
    static void FreeSceneExtras(SlotTitleScene& title, Shows& shows) {
        namespace kit = scenes::pick_wheel_kit;
        auto* multi = shows.multi;
        // The win display has to be on the canvas before this hook runs. Without it, or without
        // the multiplier show, the free game goes on with no flight.
        platform::SceneObject* tally = title.canvas->transform()->Find("FreeGameWin")
                                           ? title.canvas->transform()->Find("FreeGameWin")->sceneObject()
                                           : nullptr;
        if (!multi || !tally) return;
        multi->Speed = 40.0f;
        // the flight's space: a rectangle over the whole canvas, the number on it
        platform::SceneObject* space = kit::Rect(*title.canvas, "WildMultiFly", {0, 0}, {0, 0});
        // The rectangle is created with size zero and then takes the canvas's size; without a
        // canvas rectangle it stays at zero.
        if (auto* canvasRect = platform::RectTransform::Of(title.canvas))
            platform::EnsureRectTransform(*space)->setSizeDelta(canvasRect->sizeDelta());
        platform::Text* number = kit::Label(*space, "WildMultiNumber", {120, 60}, {0, 0});
        number->sceneObject()->SetActive(false);
        // The start is the number's own rectangle, which the listener first moves onto the wild's
        // cell. The target is the win display.
        platform::Ref<platform::RectTransform> from = platform::RectTransform::Of(number->sceneObject());
        platform::Ref<platform::RectTransform> to = platform::RectTransform::Of(tally);
        platform::Ref<platform::Text> label = number;
        multi->_OnStop.AddPersistentListener(
            multi, [from, to, label](SlotModule::VazoZezoZezovi_WildMultiShow& m, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                // The event can come after scene objects are gone, so all that the flight needs is
                // checked before anything is shown.
                if (!from || !to || !label || !r || !SlotsMachine::IsExist()) return;
                const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
                // A negative cell would become a huge size_t and fail the bounds check like a cell
                // past the end. The number then starts from where it last was.
                const auto cell = static_cast<size_t>(SlotModule::VazoZezoZezovi_WildMultiShow::WildCell(*r));
                if (cell < window.size() && window[cell]) from->setPosition(window[cell]->transform()->position());
                label->setText("x" + std::to_string(SlotModule::VazoZezoZezovi_Store::WildMulti));
                label->sceneObject()->SetActive(true);
                // Position and text are set before the number is shown and the flight begins, so
                // it does not appear at the old place or with the old value.
                m.StartCoroutine(FlyAndHide(m, from, to, label));
            });
    }
    // The Refs are taken by value, so the suspended routine owns its copies after the listener has
    // returned. The show is a plain reference, and it is also the component that runs the routine.
    static platform::Routine FlyAndHide(SlotModule::VazoZezoZezovi_WildMultiShow& m, platform::Ref<platform::RectTransform> from,
                                        platform::Ref<platform::RectTransform> to, platform::Ref<platform::Text> label) {
        co_await m.Fly(from, to);
        // Checked again, since the label may have been destroyed during the flight.
        if (label) label->sceneObject()->SetActive(false);
    }
    // the choice screen's start step
    static void SelectScreenExtras(platform::SceneObject& root, Buttons& buttons) {
        // The select player's start puts the buttons back to idle, which also opens them for a new
        // choice after an earlier visit.
        auto* player =
            root.CreateChild("SelectGamePlayer")->AddComponent<SlotModule::VazoZezoZezovi_SelectGamePlayer>();
        player->_OnStart.AddPersistentListener(&buttons, [](Buttons& b) { b.Idle(); });
    }
};

}  // namespace

// Has to be called before one of the title's scenes is requested, since this is what makes them
// known.
void RegisterVazoZezoZezoviScenes() {
    SlotModule::choice_scenes::RegisterChoiceTitleScenes<VazoZezoZezoviSceneTraits>();
}

}  // namespace scenes
