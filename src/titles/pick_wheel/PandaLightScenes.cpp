/*
 * Builds three slot scenes in code, Rivad and the main and free-game scenes of DidoVuRir, and
 * registers them by name. A builder fills a SlotTitleSceneSetup whose join callbacks put extra
 * steps between the stages of a spin, calls BuildSlotTitleScene for the common machine, and then
 * adds the title's own objects. From there control travels through persistent listeners: a step
 * plays, raises its stop or pass event, and that event starts the next step, so both ends of a
 * step have to be wired for the spin to go on. Effects are templates in the scene's EffectPool,
 * tied to the players that use them by name alone. DidoVuRir's two scenes share their free-game
 * state through GameProxy, ReconnectProxy and the light dataset.
 */
#include "titles/pick_wheel/PandaLightScenes.h"

#include <string>

#include "foundation/assets/IndexInvokeController.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/win/WinPlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_LaserPos.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"
#include "titles/pick_wheel/Rivad/PandaFigure.h"
#include "titles/pick_wheel/Rivad/PandaGiveWildReelPlayer.h"
#include "titles/pick_wheel/Rivad/PandaKindOfKindPayResultPlayer.h"
#include "titles/pick_wheel/Rivad/PandaOutFramPlayer.h"
#include "titles/pick_wheel/Rivad/PandaReelListen.h"
#include "titles/pick_wheel/Rivad/RivadBigReel.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr float kPandaLightCellPitch = 150.0f;     // a cell's width
constexpr float kPandaLightRowPitch = 140.0f;      // a cell's height
constexpr float kPandaLightBackSeconds = 1.5f;     // the free game's end stays this long
constexpr int32_t kPandaLightFreeGameFeature = 1;  // the feature id of a free game
// The number of lights in DidoVuRir's row; its last index, 4, is also handed to the dataset as the
// final break index.
constexpr int32_t kPandaLightLights = 5;
// the big reel's pictures, by all-same picture index (symbols 0, 2 … 11, 13)
const char* const kPandaLightBigPictures[10] = {"Bamboo", "Lotus", "Lantern", "Drum",  "Fan",
                                                "Coin",   "Ace",   "King",    "Queen", "Panda"};

// Compares the names of the root objects only, not of their children, and returns the first match.
// The result is null when no root has the name, so the callers test it before adding templates.
platform::SceneObject* PandaLightRoot(platform::Scene& scene, const std::string& name) {
    for (platform::SceneObject* root : scene.GetRootGameObjects())
        if (root && root->name() == name) return root;
    return nullptr;
}

// Makes an empty placed child that serves as an anchor for effects. The position is relative to
// the parent's middle in the layouts here, and without one the holder stands at the origin.
platform::Transform* PandaLightHolder(platform::SceneObject& canvas, const char* name, platform::Vector2 at = {}) {
    platform::SceneObject* o = canvas.CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    return o->transform();
}

// A pooled effect on the hit-effect animation: it begins, ends and raises its animation end by itself.
void PandaLightPassingEffect(platform::SceneObject& pool, const std::string& name,
                             std::shared_ptr<platform::AnimatorController> controller, platform::Vector2 size) {
    AddPassingEffectTemplate(pool.transform(), name, std::move(controller), size);
}

// DidoVuRir's cell marker: a passing effect with two looks, "Miss" (index 0) and "Catch" (index 1), that its
// index table shows one at a time.
void DidoVuRirRecTemplate(platform::SceneObject& pool, const std::string& name,
                          std::shared_ptr<platform::AnimatorController> controller, platform::Vector2 size) {
    // The builder is handed to the pool, so it captures the controller, the name and the size by
    // value and doesn't depend on the caller's arguments staying alive.
    AddPoolTemplate(pool.transform(), name, [controller, name, size](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        auto* picture = root.AddComponent<platform::Image>();
        picture->setSprite(platform::Sprite::Create(name, size.x, size.y));
        picture->setRaycastTarget(false);
        AddPooledAnimationEffect<AnimationEffect>(root, controller);
        auto* looks = root.AddComponent<IndexInvokeController>();
        // Both looks are kept here because the entries of the index table, made in the second
        // loop, each have to switch both of them. The table can therefore be filled only after the
        // two looks exist.
        platform::Image* shown[2] = {};
        const char* const lookNames[2] = {"Miss", "Catch"};
        for (int32_t k = 0; k < 2; ++k) {
            platform::SceneObject* look = root.CreateChild(lookNames[k]);
            platform::EnsureRectTransform(*look)->setSizeDelta(size);
            shown[k] = look->AddComponent<platform::Image>();
            shown[k]->setSprite(platform::Sprite::Create(name + lookNames[k], size.x, size.y));
            shown[k]->setRaycastTarget(false);
            // Both looks start hidden, so a new marker shows neither result until an index has
            // been invoked.
            look->SetActive(false);
        }
        // Entry k gets one listener per look, which turns look k on and the other one off.
        // Invoking index 1 thus runs two calls: "Miss" (j = 0) is hidden and "Catch" (j = 1) is
        // shown, whichever of them was visible before.
        for (int32_t k = 0; k < 2; ++k) {
            IndexAndInvoke entry;
            entry.Index = k;
            for (int32_t j = 0; j < 2; ++j)
                entry.Invoke.AddPersistentListener(
                    shown[j], [on = j == k](platform::Image& i, int32_t) { i.sceneObject()->SetActive(on); });
            looks->_indexAndInvokes.push_back(std::move(entry));
        }
    });
}

// Loads an animator controller by name, and gives null when there is no bundle or the asset can't
// be used. The callers set a controller only when they got one, so a missing asset costs the
// animation but doesn't stop the scene from being built.
std::shared_ptr<platform::AnimatorController> PandaLightController(platform::AssetBundle* bundle, const char* name) {
    if (!bundle) return nullptr;
    std::string error;
    // The asset is asked for by its base type and then cast, so an asset of another controller
    // type also ends up as null and is logged like a failed load.
    auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
        bundle->LoadAsset<platform::RuntimeAnimatorController>(name, error));
    if (!controller) Debug::LogError(std::string("PandaLightScenes: ") + name + ": " + error);
    return controller;
}

// ---- Rivad ----

// The fifteen reels at their cells: reel k in column k / 3, row k % 3.
void RivadLayOutCells(SlotTitleScene& title) {
    // The frame is ten units larger than the cells on each side: with five columns and three rows
    // it measures 770 by 440 around a window of 750 by 420.
    auto* frame = platform::EnsureRectTransform(*title.machine->sceneObject());
    frame->setSizeDelta(
        {kPandaLightCellPitch * Rivad::kRivadColumns + 20.0f, kPandaLightRowPitch * Rivad::kRivadRows + 20.0f});
    // the machine takes its reels from its children when it wakes; at build time they are its children
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        // The place comes from the reel's own order index, not from its position among the
        // children, so the order in which the children are found doesn't matter.
        const int32_t k = reel->_OrderIndex;
        auto* rect = platform::EnsureRectTransform(*reel->sceneObject());
        rect->setSizeDelta({kPandaLightCellPitch, kPandaLightRowPitch});
        // The cells run down the columns and the middle cell lies on the origin. Reel 0 is column
        // 0, row 0, at (-300, 140); reel 7 is column 2, row 1, at (0, 0); reel 14 is column 4, row
        // 2, at (300, -140). RivadCellPlace uses the same formula for effects and frames, so the
        // two have to change together.
        rect->setAnchoredPosition({(static_cast<float>(k / Rivad::kRivadRows) - 2.0f) * kPandaLightCellPitch,
                                   (1.0f - static_cast<float>(k % Rivad::kRivadRows)) * kPandaLightRowPitch});
    }
    // The exit button, if the scene has one, moves to the window's upper left corner, at (-375,
    // 270), which is 60 above the top edge of the cells.
    if (auto* exit = title.canvas->transform()->Find(kSlotTitleExitButton))
        platform::EnsureRectTransform(*exit->sceneObject())
            ->setAnchoredPosition({-kPandaLightCellPitch * 2.5f, kPandaLightRowPitch * 1.5f + 60.0f});
}

// Adds the pooled template of the big reel, a frame as large as the whole window, 750 by 420. Its
// images are pushed in the order of kPandaLightBigPictures, since the all-same picture index is an
// index into that table; reordering the table would show the wrong picture.
void RivadBigReelTemplate(platform::SceneObject& pool, std::shared_ptr<platform::AnimatorController> controller) {
    AddPoolTemplate(pool.transform(), "BigReelFrame", [controller](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({kPandaLightCellPitch * 5, kPandaLightRowPitch * 3});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_BigReelFrame", 750, 420));
        // the strip's slots above and below the window are seen only through it
        root.AddComponent<platform::Mask>();
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
        auto* big = root.AddComponent<Rivad::BigReel>();
        big->_stopTime = 4.0f;
        for (const char* name : kPandaLightBigPictures)
            big->_images.push_back(platform::Sprite::Create(std::string("Symbol_Rivad_Big_") + name, 420, 420));
        // seven slots of the strip; slot 5 is the window's middle, 4 and 6 above and below it
        for (int s = 0; s < 7; ++s) {
            platform::SceneObject* slot = root.CreateChild("BigReelSlot" + std::to_string(s));
            platform::EnsureRectTransform(*slot)->setSizeDelta({300, 130});
            // The slots stand 140 apart and count downwards. Slot 5 is at 0, slot 4 at 140 and
            // slot 6 at -140, while slots 0 to 3 stand at 700 down to 280. Being 130 high, slot 3
            // begins at 215, just above the frame's edge at 210, so the mask hides it until the
            // strip moves.
            platform::EnsureRectTransform(*slot)->setAnchoredPosition({0.0f, (5.0f - static_cast<float>(s)) * 140.0f});
            big->_sprite.push_back(slot->AddComponent<platform::Image>());
        }
    });
}

// Shows an out-frame cell's pictures while its drop-in holds and hides them once the cell is idle again.
class RivadOutFrameCellState : public platform::StateMachineBehaviour {
  public:
    // The flag comes from the "show" field of the state's data, read by the factory in
    // RegisterPandaLightScenes. One class therefore serves both the state that shows the pictures
    // and the one that hides them.
    explicit RivadOutFrameCellState(bool show) : show_(show) {}
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) override {
        if (!animator) return;
        platform::Transform* cell = animator->transform();
        // Only the direct children are switched, here the frame picture and the symbol. The cell
        // itself carries the animator and stays active, so the animator can still reach the state
        // that switches the children back.
        for (int c = 0; c < cell->childCount(); ++c)
            if (platform::Transform* child = cell->GetChild(c)) child->sceneObject()->SetActive(show_);
    }

  private:
    bool show_;
};

// The kind card: the kind's text and prize, closed after a while, which lets the win go on.
class RivadKindCard : public platform::Component {
  public:
    // BuildRivad fills these references. They are tested before use, because the closing routine
    // goes on after a wait, when the objects may be gone.
    platform::Ref<platform::SceneObject> card;
    platform::Ref<platform::Text> kindText, prizeText;
    platform::Ref<Rivad::PandaKindOfKindPayResultPlayer> kind;
    float showSeconds = 2.0f;

    // Opens the card and starts the timer that closes it. The texts have to be set before this
    // call; the text and prize events of the kind player do that.
    void Show() {
        if (card) card->SetActive(true);
        StartCoroutine(CloseLater());
    }

  private:
    platform::Routine CloseLater() {
        // After the wait the card is hidden first and its texts are emptied after that, so nobody
        // sees them vanish and the next win doesn't open with old ones. StopEffect comes last, as
        // it hands control back to the kind player and so to the prize check.
        co_await platform::WaitForSeconds{showSeconds};
        if (card) card->SetActive(false);
        if (kindText) kindText->setText("");
        if (prizeText) prizeText->setText("");
        if (kind) kind->StopEffect();
    }
};

// Sets both how many effect names the random-wild player gets and how many templates the pool
// gets, "RivadWild0" to "RivadWild9". Using the one constant in both loops keeps a name from being
// handed out without a template.
constexpr int32_t kRivadWildKinds = 10;

// Gives the middle of cell k with the same layout as the reels, so that whatever is placed with it
// lies exactly on reel k. Cell 4 is column 1, row 1, and so (-150, 0).
platform::Vector2 RivadCellPlace(int32_t k) {
    return {(static_cast<float>(k / Rivad::kRivadRows) - 2.0f) * kPandaLightCellPitch,
            (1.0f - static_cast<float>(k % Rivad::kRivadRows)) * kPandaLightRowPitch};
}

// The out-frame layer: per cell a masked place with its drop-in animation, its frame picture and the
// view of the symbol attached to a wild.
Rivad::PandaOutFramPlayer* RivadOutFrameLayer(SlotTitleScene& title,
                                              std::shared_ptr<platform::AnimatorController> controller) {
    platform::SceneObject* layer = title.canvas->CreateChild("PandaOutFramPlayer");
    platform::EnsureRectTransform(*layer);
    // The layer stays inactive while its cells are put together and is switched on once, when they
    // have their sizes, pictures and controllers. The player component is added after that, so it
    // finds a complete layer.
    layer->SetActive(false);
    for (int32_t k = 0; k < Rivad::kRivadCells; ++k) {
        platform::SceneObject* cell = layer->CreateChild("OutFrame" + std::to_string(k));
        auto* rect = platform::EnsureRectTransform(*cell);
        rect->setSizeDelta({kPandaLightCellPitch, kPandaLightRowPitch});
        rect->setAnchoredPosition(RivadCellPlace(k));
        // Clips the children to the cell, so a frame that drops in from above isn't drawn over the
        // neighbouring cell.
        cell->AddComponent<platform::RectMask2D>();
        auto* animator = cell->AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        platform::SceneObject* frame = cell->CreateChild("Frame");
        platform::EnsureRectTransform(*frame)->setSizeDelta({kPandaLightCellPitch, kPandaLightRowPitch});
        frame->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_WildFrame", 150, 140));
        platform::SceneObject* symbol = cell->CreateChild("Symbol");
        platform::EnsureRectTransform(*symbol)->setSizeDelta({120, 110});
        auto* view = symbol->AddComponent<SlotModule_Symbol>();
        view->_Image = symbol->AddComponent<platform::Image>();
        // Frame and symbol start hidden; a fresh window shows no wild frames until the cell's
        // animation enters a state that shows them.
        frame->SetActive(false);
        symbol->SetActive(false);
    }
    layer->SetActive(true);
    return layer->AddComponent<Rivad::PandaOutFramPlayer>();
}

// The wild columns: the panda's lead-in, an effect per column and the leg over the columns.
Rivad::PandaGiveWildReelPlayer* RivadWildColumns(SlotTitleScene& title, platform::Transform* panda,
                                                 std::shared_ptr<platform::AnimatorController> legController) {
    platform::SceneObject* root = title.canvas->CreateChild("RivadWildRoot");
    platform::EnsureRectTransform(*root);
    auto* player = root->AddComponent<Rivad::PandaGiveWildReelPlayer>();
    player->_WildRoot = root->transform();
    // Column 0 has no holder, so entry i of the list belongs to column i + 1. The holder stands on
    // the column's middle cell: column 1 gives cell 4 and the place (-150, 0). The effect is as
    // high as three cells and therefore covers the whole column from there.
    for (int32_t c = 1; c < Rivad::kRivadColumns; ++c)
        player->_ReelRoot.push_back(PandaLightHolder(*root, ("WildColumn" + std::to_string(c)).c_str(),
                                                     RivadCellPlace(c * Rivad::kRivadRows + 1)));
    player->WildEffectName = "RivadWildColumn";
    player->delayTime = 0.3f;
    platform::Transform* leadIn = PandaLightHolder(*title.canvas, "RivadPandaEffectRoot");
    // The panda and this holder are both children of the canvas, so the panda's local position can
    // be taken over unchanged and the lead-in plays on top of it. Without a panda the holder stays
    // at the origin.
    if (panda)
        platform::EnsureRectTransform(*leadIn->sceneObject())
            ->setAnchoredPosition(static_cast<platform::Vector2>(panda->localPosition()));
    // The effect is named, not referenced: BuildRivad has to add a template called
    // "PandaHighPressure" to the pool.
    player->_WildEffectBeforePlay.push_back({"PandaHighPressure", leadIn, true, 0.0f});

    platform::SceneObject* leg = title.canvas->CreateChild("PandaLeg");
    platform::EnsureRectTransform(*leg)->setSizeDelta({90, 120});
    leg->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_PandaLeg", 90, 120));
    auto* legAnimator = leg->AddComponent<platform::Animator>();
    if (legController) legAnimator->setRuntimeAnimatorController(legController);
    auto* move = leg->AddComponent<Rivad::PandaHighPressurelegMove>();
    // The leg waits at (470, 250), beyond the window's right edge at 375 and above its top edge at
    // 210.
    move->UiStartPos = {kPandaLightCellPitch * 2.5f + 95.0f, kPandaLightRowPitch * 1.5f + 40.0f, 0.0f};
    // Filled from column 1 like the player's reel roots, so that the same index means the same
    // column in both lists. The places lie on the window's top edge: (-150, 210) for column 1 up
    // to (300, 210) for column 4.
    for (int32_t c = 1; c < Rivad::kRivadColumns; ++c)
        move->UiPos.push_back(
            {(static_cast<float>(c) - 2.0f) * kPandaLightCellPitch, kPandaLightRowPitch * 1.5f, 0.0f});
    // Puts the leg at its starting place at once, because its move begins only when the
    // wild-column player raises its start event.
    leg->transform()->setLocalPosition(move->UiStartPos);
    player->_OnStart.AddPersistentListener(move, &Rivad::PandaHighPressurelegMove::Begin);
    return player;
}

// Builds the scene in two phases. The join callbacks run inside BuildSlotTitleScene and create the
// steps that sit in the middle of the spin chain; they store them in the local pointers they
// capture by reference. After that call the remaining objects are made and the steps receive the
// roots, sounds and listeners that didn't exist yet. The callbacks must not be used after this
// function returns, since the captured locals are gone by then.
void BuildRivad(platform::Scene& scene) {
    Rivad::GiveRowSamePlayer* rowSame = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kRivadScene;
    setup.bundleName = kRivadScene;
    Rivad::PandaReelListen* listen = nullptr;
    // the stop sequence of the cells, with suspense on the scatter cells
    setup.joinListen = [&listen](SpinPlayer& spin) {
        listen = spin.sceneObject()->AddComponent<Rivad::PandaReelListen>();
        listen->_SpinPlayer = &spin;
        spin._OnListen.AddPersistentListener(listen, &Rivad::PandaReelListen::Play);
    };
    // the spin's N-of-a-kind result is paid as one sum: its lines fold into the kind's prize
    setup.joinPayToLines = [](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        auto* kind = producer.sceneObject()->AddComponent<Rivad::KindOfkindScore>();
        // The producer's response doesn't go to the line player directly. It goes to the score
        // step, which passes it on through its own event, so the lines see the response after the
        // fold.
        producer._SlotModule_OnResponse.AddPersistentListener(kind, &Rivad::KindOfkindScore::Play);
        kind->_SlotModule_OnResponse.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    };
    // the N-of-a-kind win behind the all-same switch, between the wins and the prize check
    Rivad::PandaJackPotControl* jackpot = nullptr;
    Rivad::PandaKindOfKindPayResultPlayer* kind = nullptr;
    Rivad::PandaOutFramPlayer* outFrame = nullptr;
    Rivad::PandaCheerPlayer* cheer = nullptr;
    setup.joinPaidToCheck = [&jackpot, &kind](SlotModule::SlotModule_SlotsResponseEvent& paid,
                                              CheckPrizeDataPlayer& check) {
        using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
        // The callback may run for more than one paid event. The steps and their wires to the
        // prize check are made on the first run only, otherwise one result would be checked
        // several times; the listener on the paid event is added on every run.
        if (!jackpot) {
            platform::SceneObject* steps = platform::SceneObject::Create("RivadKindSteps");
            jackpot = steps->AddComponent<Rivad::PandaJackPotControl>();
            kind = steps->AddComponent<Rivad::PandaKindOfKindPayResultPlayer>();
            steps->AddComponent<platform::AudioSource>();
            jackpot->_OnKindOfKindStart.AddPersistentListener(kind, &Rivad::PandaKindOfKindPayResultPlayer::Play);
            // The cast picks the overload of Check that takes a response. The switch's stop and
            // the kind player's stop and pass all lead there, so the prize check is reached
            // whether or not a kind win is shown.
            jackpot->_OnKindOfKindStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
            kind->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
            kind->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        }
        // every N-of-a-kind result goes through the kind presentation, which books its prize
        paid.AddPersistentListener(jackpot, [](Rivad::PandaJackPotControl& j, const Response& r) {
            // True when an entry carries the all-same scheme or when the kind id lies between 1
            // and 254. A kind id of 3 is enough by itself, while 0 and 255 don't count. A null
            // response gives false and is still passed on below.
            const bool allSame =
                r && (Rivad::RivadAnyCarries(Rivad::RivadEntryScheme(r.get()), SlotModule::Scheme::All_Same) ||
                      (r->KindOfKindResult.KindID >= 1 && r->KindOfKindResult.KindID <= 254));
            // The flag has to be set before KindOfKindPlay, which takes the response and chooses
            // between the kind presentation and the direct way to the check.
            j.CheckPlayAllSame(allSame);
            j.KindOfKindPlay(r);
        });
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The pointers filled by the join callbacks are tested along with the scene's parts, because
    // they stay null if a callback wasn't run. The code below uses them without further tests.
    if (!title.canvas || !title.machine || !title.spin || !listen || !kind) return;
    RivadLayOutCells(title);
    SpinPlayer* spin = title.spin;
    spin->_StopSpinDuration = 0.12f;

    listen->_ListenSymbolRankList = {{SlotModule::SlotModule_SymbolRank::ScatterA, 3, 2, 1, 15, true}};
    // each cell stopped (by the sequence or a feature) sizes the slot below it for the rank it landed on
    listen->_StopReelSpin.AddPersistentListener(listen, &Rivad::PandaReelListen::ResetRank);
    listen->ReelMulti = 2.0f;
    listen->_ListenDuration = 0.8f;
    auto* stopReel = spin->sceneObject()->AddComponent<Rivad::PandaStopReel>();
    stopReel->_Scheme = SlotModule::Scheme::Symbol_Row;

    // the panda beside the window, clear of the chat button on its right
    platform::SceneObject* panda = title.canvas->CreateChild("Panda");
    platform::EnsureRectTransform(*panda)->setSizeDelta({100, 200});
    platform::EnsureRectTransform(*panda)->setAnchoredPosition({kPandaLightCellPitch * 2.5f + 70.0f, -60.0f});
    panda->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_Panda", 150, 200));

    // the row-same and all-same presentation, in the spin before its stop sequence
    platform::SceneObject* features = title.canvas->CreateChild("GiveRowSamePlayer");
    platform::EnsureRectTransform(*features);
    rowSame = features->AddComponent<Rivad::GiveRowSamePlayer>();
    rowSame->DelayPlay = 0.6f;
    rowSame->_PandaRoot = panda->transform();
    rowSame->_HightEffectRoot = PandaLightHolder(*title.canvas, "RivadHighEffects");
    rowSame->_EffectRoot = PandaLightHolder(*title.canvas, "RivadBigReelRoot");
    // The big reel's root is the same holder as the row player's effect root, and the kind player
    // gets it too further down. All of them therefore find the big reel under one transform.
    rowSame->_BigReelRoot = rowSame->_EffectRoot;
    // Makes the spin hold its stop sequence until StopSpecailEffectStop is called. The row player
    // is the last of the features, so both its stop and its pass are wired to that call; if one
    // were left out, a spin ending that way would keep waiting.
    spin->WaitSpecialEffect = true;
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    rowSame->_OnStop.AddPersistentListener(spin, release);
    rowSame->_OnPass.AddPersistentListener(spin, release);
    // Hands a cell filled by the row feature on as a stopped reel, so ResetRank runs for it just
    // as for a cell stopped by the sequence.
    rowSame->_OnOutFrame.AddPersistentListener(listen,
                                               [](Rivad::PandaReelListen& l, int32_t i) { l._StopReelSpin.Invoke(i); });
    // the big reel lays out its strip as it starts, and goes when its time is over
    platform::Ref<platform::Transform> bigRoot = rowSame->_EffectRoot;
    // The big reel is a pooled object that doesn't exist while the scene is being built, so it is
    // looked up under its root when the event comes. If the root is gone or holds no big reel,
    // nothing is started.
    rowSame->_OnBigReelStart.AddPersistentListener(rowSame, [bigRoot](Rivad::GiveRowSamePlayer&) {
        if (!bigRoot) return;
        if (auto* big = bigRoot->sceneObject()->GetComponentInChildren<Rivad::BigReel>()) big->Begin();
    });
    rowSame->_OnBigReelEnd.AddPersistentListener(rowSame, &Rivad::GiveRowSamePlayer::StopBigReel);

    // ---- the spin's features before its stop sequence: wild columns, random wilds, the qigong, rows ----
    auto* pandaAnimator = panda->AddComponent<platform::Animator>();
    if (auto controller = PandaLightController(title.bundle.get(), "RivadPanda"))
        pandaAnimator->setRuntimeAnimatorController(controller);
    panda->AddComponent<Rivad::PandaQigongPlayer>();
    panda->AddComponent<Rivad::PandaAnimationPlayer>();
    auto* pandaCheer = panda->AddComponent<Rivad::PandaCheer>();
    cheer = panda->AddComponent<Rivad::PandaCheerPlayer>();
    // The two components form a closed loop: the cheer player's start plays the cheer, and the end
    // of the cheer reports back so that the player can leave its cheering state.
    cheer->_OnStart.AddPersistentListener(pandaCheer, &Rivad::PandaCheer::Play);
    pandaCheer->_OnStop.AddPersistentListener(cheer, &Rivad::PandaCheerPlayer::StopCheer);

    Rivad::PandaGiveWildReelPlayer* wildColumns =
        RivadWildColumns(title, panda->transform(), PandaLightController(title.bundle.get(), "RivadLeg"));
    platform::SceneObject* cellRoots = title.canvas->CreateChild("RivadCellRoots");
    platform::EnsureRectTransform(*cellRoots);
    auto* randomWilds = features->AddComponent<Rivad::PandaGiveWildPlayer>();
    randomWilds->DelayPlay = 0.4f;
    randomWilds->DelayTime = 0.15f;
    randomWilds->_PandaRoot = panda->transform();
    randomWilds->_HightEffectRoot = rowSame->_HightEffectRoot;
    randomWilds->_EffectRoot = PandaLightHolder(*title.canvas, "RivadCellEffects");
    // Holder k belongs to cell k and is placed by RivadCellPlace, so the list can be indexed by
    // cell number. It must keep the full number of cells, in order.
    for (int32_t k = 0; k < Rivad::kRivadCells; ++k)
        randomWilds->_UIRoot.push_back(
            PandaLightHolder(*cellRoots, ("Cell" + std::to_string(k)).c_str(), RivadCellPlace(k)));
    for (int32_t u = 0; u < kRivadWildKinds; ++u) randomWilds->EffectName.push_back("RivadWild" + std::to_string(u));
    auto* qigong = features->AddComponent<Rivad::GiveScatterPlayer>();
    qigong->DelayPlay = 0.4f;
    qigong->DelayTime = 0.2f;
    qigong->EffectName = "PandaQigongShot";
    qigong->_PandaRoot = panda->transform();
    qigong->_HightEffectRoot = rowSame->_HightEffectRoot;
    // The qigong's shots share the effect root of the random wilds, so the effects of both
    // features lie in the same layer of the canvas.
    qigong->_EffectRoot = randomWilds->_EffectRoot;
    qigong->_OnStart.AddPersistentListener(pandaAnimator, [](platform::Animator& a) { a.SetTrigger("Qigong"); });

    // the features run one after another; the last one releases the spin
    spin->_OnPlaySpecialEffect.AddPersistentListener(wildColumns, &Rivad::PandaGiveWildReelPlayer::Play);
    // The stop event of the wild columns brings no response along, so the current one is fetched
    // here. Their pass event does carry it and can be wired straight to Play.
    wildColumns->_OnStop.AddPersistentListener(
        randomWilds, [](Rivad::PandaGiveWildPlayer& p) { p.Play(Rivad::RivadCurrentResponse()); });
    wildColumns->_OnPass.AddPersistentListener(randomWilds, &Rivad::PandaGiveWildPlayer::Play);
    randomWilds->_OnStop.AddPersistentListener(qigong, &Rivad::GiveScatterPlayer::Play);
    randomWilds->_OnPass.AddPersistentListener(qigong, &Rivad::GiveScatterPlayer::Play);
    qigong->_OnStop.AddPersistentListener(rowSame, &Rivad::GiveRowSamePlayer::Play);
    qigong->_OnPass.AddPersistentListener(rowSame, &Rivad::GiveRowSamePlayer::Play);

    // ---- the out-frame layer ----
    outFrame = RivadOutFrameLayer(title, PandaLightController(title.bundle.get(), "RivadOutFrame"));
    platform::Ref<SpinPlayer> spinRef = spin;
    // Inactive reels are included, so cells hidden at this moment get their listeners too.
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        // On a skipped spin the cell's frame comes in by the skip effect, otherwise by the normal
        // drop-in. The normal one also plays if the spin player is gone. The mask is checked
        // afterwards in either case, when the cell's effect has been started.
        reel->_StopSpinEvent.AddPersistentListener(outFrame, [spinRef](Rivad::PandaOutFramPlayer& o, int32_t i) {
            if (spinRef && spinRef->Skip())
                o.PlaySkipInEffect(i);
            else
                o.PlayInEffect(i);
            o.CheckHideMask(i);
        });
        reel->_StopSpinEvent.AddPersistentListener(stopReel, &Rivad::PandaStopReel::PlayReelAudio);
    }
    // A new spin plays the old frames out, opens the masks again and puts the frames back to
    // normal, in this order. It is the counterpart of the mask check that runs as each reel stops.
    title.machine->_SlotModule_OnSpin.AddPersistentListener(outFrame,
                                                            [](Rivad::PandaOutFramPlayer& o, const Response&) {
                                                                o.PlayOutEffect();
                                                                o.OpenMask();
                                                                o.NormalOutFrame();
                                                            });
    // HideFrame is overloaded; the cast selects the form that takes a single cell index, which is
    // what the event delivers.
    qigong->_OnHideOutFrame.AddPersistentListener(
        outFrame, static_cast<void (Rivad::PandaOutFramPlayer::*)(int32_t)>(&Rivad::PandaOutFramPlayer::HideFrame));
    rowSame->_OnRect2D.AddPersistentListener(outFrame, [](Rivad::PandaOutFramPlayer& o, bool on) {
        if (on)
            o.HideOutFrame();
        else
            o.ShowOutFrame();
    });
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            outFrame,
            static_cast<void (Rivad::PandaOutFramPlayer::*)(Response)>(&Rivad::PandaOutFramPlayer::OdleEffect));

    // ---- the N-of-a-kind win and its card ----
    kind->_PayTableParameter = title.assets.payTable;
    kind->_BigReelRoot = rowSame->_BigReelRoot;
    kind->_HightEffectRoot = rowSame->_HightEffectRoot;
    kind->_effectDelayTime = 0.1f;
    kind->HasKindOfKindEffect = true;
    kind->KindOfKindClip = platform::AudioClip::Create("Rivad_KindOfKind", 1.0f);
    // The names follow the order of the big reel's images, so one picture index fits both lists:
    // index 3 is "Symbol_Rivad_Big_Drum" there and "RivadBigWinDrum" here.
    for (const char* name : kPandaLightBigPictures) kind->EffectName.push_back(std::string("RivadBigWin") + name);
    kind->_OnStart.AddPersistentListener(
        outFrame, [](Rivad::PandaOutFramPlayer& o, const Response&) { o.HideHitOutFrameOnKindOfKind(); });
    kind->_OnStart.AddPersistentListener(cheer, [](Rivad::PandaCheerPlayer& c, const Response&) { c.PlayCheer(); });
    platform::SceneObject* card = title.canvas->CreateChild("RivadKindCard");
    platform::EnsureRectTransform(*card)->setSizeDelta({520, 220});
    card->AddComponent<platform::Image>()->setColor({0.1f, 0.1f, 0.1f, 0.85f});
    // The control sits on the canvas and not on the card, because the card is inactive while
    // hidden. Its closing routine thus doesn't depend on an object that it switches off itself.
    auto* cardControl = title.canvas->AddComponent<RivadKindCard>();
    cardControl->card = card;
    cardControl->kind = kind;
    auto cardText = [card](const char* name, float y, int size) {
        platform::SceneObject* o = card->CreateChild(name);
        platform::EnsureRectTransform(*o)->setSizeDelta({500, 80});
        platform::EnsureRectTransform(*o)->setAnchoredPosition({0.0f, y});
        auto* text = o->AddComponent<platform::Text>();
        text->setFontSize(size);
        return text;
    };
    cardControl->kindText = cardText("KindText", 40.0f, 40);
    cardControl->prizeText = cardText("PrizeText", -50.0f, 48);
    card->SetActive(false);
    kind->_KindStringEvent.AddPersistentListener(cardControl, [](RivadKindCard& c, const std::string& t) {
        if (c.kindText) c.kindText->setText(t);
    });
    kind->_OnWinPrize.AddPersistentListener(cardControl, [](RivadKindCard& c, double prize) {
        if (c.prizeText) ShowTitleAmount(*c.prizeText, prize);
    });
    // Closes the circle of the kind win: this event opens the card, and two seconds later the card
    // calls StopEffect on the kind player. Without this wire nothing in this scene would make that
    // call.
    kind->_OnKindOfKindEffect.AddPersistentListener(cardControl, &RivadKindCard::Show);

    // ---- sounds and the window-wide effect of three wild columns ----
    platform::SceneObject* audio = title.canvas->CreateChild("RivadAudio");
    auto* spinSound = audio->AddComponent<Rivad::PandaSpinAudioPlayer>();
    spinSound->_audio = audio->AddComponent<platform::AudioSource>();
    for (int n = 0; n < 3; ++n)
        spinSound->_audionClip.push_back(platform::AudioClip::Create("Rivad_Spin" + std::to_string(n), 0.5f));
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        spinSound, [](Rivad::PandaSpinAudioPlayer& p, const Response&) { p.PlaySpinAudio(); });
    auto* effectSound = audio->AddComponent<Rivad::PandaPlayEffectAudio>();
    // Both sound players use one audio source, the one made for the spin sounds.
    effectSound->_audio = spinSound->_audio;
    effectSound->_audionClip.push_back(platform::AudioClip::Create("Rivad_AllWild", 0.8f));
    auto* reelStop = audio->AddComponent<platform::AudioSource>();
    reelStop->setClip(platform::AudioClip::Create("Rivad_ReelStop", 0.2f));
    stopReel->ReelIndexNotSkip.AddPersistentListener(reelStop, [](platform::AudioSource& a, int32_t) { a.Play(); });
    auto* allWild =
        PandaLightHolder(*title.canvas, "RivadAllWild")->sceneObject()->AddComponent<Rivad::GameEffectPlayer>();
    allWild->_EffectName = "RivadAllWildEffect";
    allWild->_EffectRoot = allWild->transform();
    // The same event starts the window-wide effect and its sound. PlayAudio is a routine, so
    // calling it isn't enough; the sound player has to run it with StartCoroutine.
    listen->_PlayListenAudio.AddPersistentListener(allWild, &Rivad::GameEffectPlayer::Play);
    listen->_PlayListenAudio.AddPersistentListener(
        effectSound, [](Rivad::PandaPlayEffectAudio& p) { p.StartCoroutine(p.PlayAudio(1)); });
    // the winning lines' cells clear their frame pictures for a while
    if (auto* lines = title.canvas->transform()->Find("LinePayResultsPlayer")) {
        if (auto* player = lines->sceneObject()->GetComponent<SlotModule::LinePayResultsPlayer>()) {
            player->_BeforePayLine.AddPersistentListener(outFrame, &Rivad::PandaOutFramPlayer::HideHitOutFrame);
            player->_BeforePayLine.AddPersistentListener(
                cheer, [](Rivad::PandaCheerPlayer& c, const Response&) { c.PlayCheer(); });
        }
    }

    // Adds the templates for the effect names given to the players above. The strings have to
    // agree letter by letter, odd spellings included, since nothing else connects a player with
    // its template. When the scene has no pool, no templates are added.
    if (platform::SceneObject* pool = PandaLightRoot(scene, "EffectPool")) {
        // the panda's own shows stand on it, no wider: the chat button is on its right
        const platform::Vector2 onPanda{100, 200};
        PandaLightPassingEffect(*pool, "PnadaAllKindEffect", title.assets.hitEffect, onPanda);
        for (const char* name : {"PandaHighPressure", "PandaPunch", "PandaQigong"})
            PandaLightPassingEffect(*pool, name, title.assets.hitEffect, onPanda);
        PandaLightPassingEffect(*pool, "PandaQigongShot", title.assets.hitEffect, {80, 80});
        // As wide as one cell and as high as three, 150 by 420, to fit a holder that stands on the
        // column's middle cell.
        PandaLightPassingEffect(*pool, "RivadWildColumn", title.assets.hitEffect,
                                {kPandaLightCellPitch, kPandaLightRowPitch * Rivad::kRivadRows});
        for (int32_t u = 0; u < kRivadWildKinds; ++u)
            PandaLightPassingEffect(*pool, "RivadWild" + std::to_string(u), title.assets.hitEffect,
                                    {kPandaLightCellPitch, kPandaLightRowPitch});
        for (const char* name : kPandaLightBigPictures)
            PandaLightPassingEffect(*pool, std::string("RivadBigWin") + name, title.assets.hitEffect, {420, 420});
        PandaLightPassingEffect(*pool, "RivadAllWildEffect", title.assets.hitEffect,
                                {kPandaLightCellPitch * Rivad::kRivadColumns, kPandaLightRowPitch * Rivad::kRivadRows});
        RivadBigReelTemplate(*pool, PandaLightController(title.bundle.get(), "RivadBigReel"));
    }
}

// ---- DidoVuRir ----

// The row of lights with their broken forms and rings, above the window.
DidoVuRir_MonoSingletonDataset* DidoVuRirLights(SlotTitleScene& title, bool freeGame) {
    platform::SceneObject* row = title.canvas->CreateChild("DidoVuRirLights");
    platform::EnsureRectTransform(*row)->setAnchoredPosition({0.0f, kPandaLightRowPitch * 1.5f + 40.0f});
    // The dataset gets a root object of its own instead of a place under the canvas. It is
    // inactive until the lists are filled, so the component doesn't wake with empty ones.
    platform::SceneObject* holder = platform::SceneObject::Create("DidoVuRir_MonoSingletonDataset");
    holder->SetActive(false);
    auto* data = holder->AddComponent<DidoVuRir_MonoSingletonDataset>();
    data->_PayTableParameter = title.assets.payTable;
    // Light indices start at 0, so with five lights the final one to break is index 4.
    data->_FinalBreakIndex = kPandaLightLights - 1;
    auto lightController = title.assets.hitEffect;
    for (int i = 0; i < kPandaLightLights; ++i) {
        // The lights stand 90 apart around the middle: light 0 at -180, light 2 at 0 and light 4
        // at 180.
        const float x = (static_cast<float>(i) - 2.0f) * 90.0f;
        // Makes one picture of light i. The lambda captures x by reference and is used within the
        // same round of the loop only, so the broken form, the light and its ring get the same
        // place and lie on top of each other.
        auto part = [&](const std::string& name, bool shown) {
            platform::SceneObject* o = row->CreateChild(name);
            platform::EnsureRectTransform(*o)->setSizeDelta({70, 50});
            platform::EnsureRectTransform(*o)->setAnchoredPosition({x, 0.0f});
            o->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DidoVuRir_" + name, 70, 50));
            o->SetActive(shown);
            return o;
        };
        data->LightBreakList.push_back(part("LightBreak" + std::to_string(i), false));
        platform::SceneObject* light = part("Light" + std::to_string(i), false);
        light->AddComponent<platform::Animator>();
        data->LightList.push_back(light);
        // Rings belong to the free game; in the main game the dataset's ring list stays empty.
        if (freeGame) data->LightCircle.push_back(part("LightCircle" + std::to_string(i), false));
    }
    (void)lightController;
    holder->SetActive(true);
    return data;
}

// Adds up the play times of the results that carry the free-game feature id, so several awards in
// one spin count together: two of 10 and 5 give 15. The count is reset first, and the return value
// is false when nothing was won, even if such an entry exists with zero plays.
bool DidoVuRirWinsFreeGames(const SlotModule::SlotModule_SlotsResponse& r, int32_t& times) {
    times = 0;
    for (const auto& f : r.FeatureGameResult)
        if (f.FeatureID == kPandaLightFreeGameFeature) times += f.PlayTimes;
    return times > 0;
}

// Leaves the last result on view for 1.5 seconds and then loads the main scene. The caller has to
// start it on a component that lives through the wait.
platform::Routine DidoVuRirBackToMainGame() {
    co_await platform::WaitForSeconds{kPandaLightBackSeconds};
    platform::SceneManager::LoadScene(kDidoVuRirScene);
}

// The scene's start: the lights of the stored record, then (on the server) those of the last roll.
class DidoVuRirStart : public platform::Component {
  public:
    // Set by the builder right after the component is added; Start runs later and so sees the
    // final value.
    bool freeGame = false;

  protected:
    void Start() override {
        if (!DidoVuRir_MonoSingletonDataset::IsExist()) return;
        auto* data = DidoVuRir_MonoSingletonDataset::Instance();
        // a change of bet (room or sub-bet) shows the lights of the new bet
        if (PlayerProxy::IsExist()) {
            // The dataset is held by a checked reference because the listener sits on the player
            // proxy, which may raise its event after the dataset has gone.
            platform::Ref<DidoVuRir_MonoSingletonDataset> ref = data;
            auto changed = [ref](int32_t) {
                if (!ref) return;
                // The stored bet is put to -1 before the getter is read, and what the getter then
                // gives is set again. The level carried by the event isn't used, so the same
                // listener fits both the room's level and the sub-bet.
                ref->_CurrentBet = -1;
                ref->CurrentBet(ref->CurrentBet());
            };
            PlayerProxy::Instance()->_OnBetLevel.AddListener(data, changed);
            PlayerProxy::Instance()->_OnChildBetLevel.AddListener(data, changed);
        }
        // The stored record comes first and the server's last roll after it, so that the newer
        // state is applied on top of the older one.
        data->DllLoadData();
        // The main scene is finished here: it receives its last roll through the reconnect event
        // wired in BuildDidoVuRir, not through ReconnectProxy.
        if (!freeGame) return;
        const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        // Takes over the roll that the main scene kept under the same game id before it switched
        // scenes. After a normal win of free games there may be none, and the lights then stay as
        // the stored record left them.
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(game)) data->ServerLoadData(*lastRoll);
        // Restores the remaining spins and keeps the total from falling below them. With 7 left, a
        // total of 5 is raised to 7, while a total of 10 stays.
        if (GameProxy::IsExist() && data->FgOutTimes() > 0) {
            GameProxy::Instance()->FreeGameCurrentCount(data->FgOutTimes());
            if (GameProxy::Instance()->FreeGameTotalCount() < data->FgOutTimes())
                GameProxy::Instance()->FreeGameTotalCount(data->FgOutTimes());
        }
        // Comes last, so that the shown count starts from the values restored above.
        data->InitSetCurrentCount();
    }
};

// Builds both scenes of the title; a type other than MainGame is treated as the free game. The
// light step is common to both, the laser, the count and the way back belong to the free game, and
// the entry into free games belongs to the main game.
void BuildDidoVuRir(platform::Scene& scene, SlotModule::SlotType type) {
    const bool freeGame = type != SlotModule::SlotType::MainGame;
    DidoVuRir_SetLightStatePlayer* lightStep = nullptr;
    DidoVuRir_LaserPos* laser = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = freeGame ? kDidoVuRirFreeGameScene : kDidoVuRirScene;
    // The free-game scene has its own name but takes its assets from the main scene's bundle.
    setup.bundleName = kDidoVuRirScene;
    setup.slotType = type;
    // the lights (and in free games the laser) play between the reels' stop and the pay
    setup.joinSpinToPay = [&lightStep, &laser, freeGame](SpinPlayer& spin, PayTableProducer& pay) {
        platform::SceneObject* steps = platform::SceneObject::Create("DidoVuRirSteps");
        lightStep = steps->AddComponent<DidoVuRir_SetLightStatePlayer>();
        lightStep->SetLightWaitForSec = 0.3f;
        spin._OnStop.AddPersistentListener(lightStep, &DidoVuRir_SetLightStatePlayer::Play);
        spin._OnPass.AddPersistentListener(lightStep, &DidoVuRir_SetLightStatePlayer::Play);
        // In free games the laser stands between the lights and the pay; in the main game the
        // light step leads to the pay directly. Each step forwards both its stop and its pass, so
        // the prizes are generated on either way through.
        if (freeGame) {
            laser = steps->AddComponent<DidoVuRir_LaserPos>();
            lightStep->_OnStop.AddPersistentListener(laser, &DidoVuRir_LaserPos::Play);
            lightStep->_OnPass.AddPersistentListener(laser, &DidoVuRir_LaserPos::Play);
            laser->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
            laser->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        } else {
            lightStep->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
            lightStep->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        }
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The light step and the laser are created in the same callback, so a light step that exists
    // in a free game means that the laser exists as well and can be used below without a test.
    if (!title.canvas || !title.machine || !lightStep) return;
    DidoVuRir_MonoSingletonDataset* data = DidoVuRirLights(title, freeGame);
    data->sceneObject()->AddComponent<DidoVuRirStart>()->freeGame = freeGame;

    // The wins of the three top symbols sound their symbol, and the extra-win player adds the win-size
    // sound after it.
    if (title.win) {
        using Rank = SlotModule::SlotModule_SymbolRank;
        platform::SceneObject* audio = title.canvas->CreateChild("DidoVuRirAudio");
        auto* source = audio->AddComponent<platform::AudioSource>();
        auto* extra = audio->AddComponent<DidoVuRir_ExtraWinAudioPlayer>();
        // Adds the sorted mode to the flags that are already set instead of replacing them, so the
        // win player's other modes remain.
        title.win->_WinPlayType = title.win->_WinPlayType | SlotModule::WinPlayer::WinPlayType::SortDescend;
        title.win->_SortDescends._DescendType = SlotModule::WinPlayer::DescendType::Rank;
        int n = 0;
        for (Rank rank : {static_cast<Rank>(2048), static_cast<Rank>(4096), static_cast<Rank>(8192)}) {
            auto clip = platform::AudioClip::Create("DidoVuRir_Symbol" + std::to_string(n++), 0.6f);
            // One clip goes into both lists under the same rank, so the win player and the
            // extra-win player agree on a symbol's sound: rank 4096 has "DidoVuRir_Symbol1" in
            // both.
            title.win->_SortDescends._SymbolAudios.push_back({rank, clip});
            extra->_SymbolAudios.push_back({rank, clip});
        }
        extra->_WinBetAudios = {{0.0, platform::AudioClip::Create("DidoVuRir_Win", 0.8f)},
                                {5.0, platform::AudioClip::Create("DidoVuRir_BigWin", 1.2f)},
                                {15.0, platform::AudioClip::Create("DidoVuRir_MegaWin", 1.6f)}};
        // The win player's sound event goes to the extra-win player, whose own event then reaches
        // the audio source. PlayOneShot lets a later sound run over one that is still playing, and
        // an empty clip is left out.
        title.win->_OnAudio.AddPersistentListener(extra, &DidoVuRir_ExtraWinAudioPlayer::CheckExtraAudioRank);
        extra->_OnAudio.AddPersistentListener(
            source, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& clip) {
                if (clip) a.PlayOneShot(clip);
            });
    }

    // the step shows the spin's light states; the lights are updated at once
    lightStep->_OnPlay.AddPersistentListener(data, [](DidoVuRir_MonoSingletonDataset& d, const Response& r) {
        // The response has to be taken in before the states are shown, since SetLightState works
        // on the dataset's own copy of the spin's data.
        d.SpDataInit(r);
        d.SetLightState();
    });
    // The step and the dataset live on separate root objects, so the dataset's listener keeps a
    // checked reference and does nothing once the step is gone.
    platform::Ref<DidoVuRir_SetLightStatePlayer> stepRef = lightStep;
    auto lit = [stepRef](DidoVuRir_MonoSingletonDataset&) {
        if (stepRef) stepRef->EffectStop(true);
    };
    data->_SetLightStateStop.AddPersistentListener(data, lit);
    // a spin without light states shows none and raises no stop: the step goes on all the same
    lightStep->_OnPlay.AddPersistentListener(
        lightStep, [](DidoVuRir_SetLightStatePlayer& s, const Response&) { s.EffectStop(true); });

    if (freeGame) {
        // each free spin asks the game server and takes no bet
        title.machine->_FreeSpin = true;
        if (title.backend) title.backend->InFreeGameCallAPI = true;
        // Hands the response of every free spin to the game proxy, which keeps the free-game
        // counts.
        title.machine->_SlotModule_OnSpin.AddPersistentListener(
            title.game, [](GameProxy& g, const Response& r) { g.SlotModule_FreeGameResponse(r); });
        // the laser crosses on the caught cell: lasers of the cell's row and column, then its marker
        platform::SceneObject* lasers = title.canvas->CreateChild("DidoVuRirLaser");
        platform::EnsureRectTransform(*lasers);
        for (int r = 0; r < 3; ++r)
            laser->_HorizontalLaserEffectRoot.push_back(
                PandaLightHolder(*lasers, ("LaserRow" + std::to_string(r)).c_str(),
                                 {0.0f, (1.0f - static_cast<float>(r)) * kPandaLightRowPitch}));
        // The columns of this window are 170 apart, not 150 as in Rivad, so the five stand at -340
        // to 340. The rows keep the pitch of 140.
        for (int c = 0; c < 5; ++c)
            laser->_VerticalLaserEffectRoot.push_back(PandaLightHolder(
                *lasers, ("LaserColumn" + std::to_string(c)).c_str(), {(static_cast<float>(c) - 2.0f) * 170.0f, 0.0f}));
        // The markers count along the rows, unlike Rivad's cells, which count down the columns:
        // the column is p % 5 and the row p / 5. Marker 5 is the first of the middle row, at
        // (-340, 0), and marker 7 is the middle of the window, at (0, 0).
        for (int p = 0; p < 15; ++p)
            laser->_RecEffectRoot.push_back(
                PandaLightHolder(*lasers, ("LaserCell" + std::to_string(p)).c_str(),
                                 {(static_cast<float>(p % 5) - 2.0f) * 170.0f,
                                  (1.0f - static_cast<float>(p / 5)) * kPandaLightRowPitch}));
        laser->HorizontalLaserEffectName = "DidoVuRirLaserH";
        laser->VerticalLaserEffectName = "DidoVuRirLaserV";
        laser->RecEffectName = "DidoVuRirRec";
        // When a marker starts, its index table is invoked, which switches the template between
        // its "Miss" and "Catch" looks.
        laser->_OnRecStart.AddPersistentListener(laser, &DidoVuRir_LaserPos::SetRecIndexInvoke);
        // The same event already leads to the pay, wired in the join callback. This listener is
        // added to it so that the lasers and markers go back to the pool once the laser step has
        // stopped.
        laser->_OnStop.AddPersistentListener(laser, [](DidoVuRir_LaserPos& l, const Response&) {
            l.DespownLaserEffect();
            l.DespownRecEffect();
        });
        if (platform::SceneObject* pool = PandaLightRoot(scene, "EffectPool")) {
            // The lasers span the window, five columns of 170 across and three rows of 140 down.
            // The marker, 160 by 130, leaves five units free on each side of its cell.
            PandaLightPassingEffect(*pool, "DidoVuRirLaserH", title.assets.hitEffect, {850, 24});
            PandaLightPassingEffect(*pool, "DidoVuRirLaserV", title.assets.hitEffect, {24, 420});
            DidoVuRirRecTemplate(*pool, "DidoVuRirRec", title.assets.hitEffect, {160, 130});
        }
        // the count after each spin; the free games used up lead back to the main game
        if (title.chainEnd)
            title.chainEnd->OnResponse.AddPersistentListener(data,
                                                             [](DidoVuRir_MonoSingletonDataset& d, const Response&) {
                                                                 // The count is brought up to date before the test
                                                                 // for zero, so the last free spin shows its count
                                                                 // during the pause before the main scene loads.
                                                                 d.SetCurrentCount();
                                                                 if (d.FgOutTimes() == 0)
                                                                     d.StartCoroutine(DidoVuRirBackToMainGame());
                                                             });
        // What follows belongs to the main game only: entering the free games and resuming them
        // after a reconnect.
        return;
    }
    // a spin that wins free games goes on in the free-game scene
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(title.machine, [](SlotsMachine&, const Response& r) {
            int32_t times = 0;
            if (!r || !DidoVuRirWinsFreeGames(*r, times)) return;
            if (GameProxy::IsExist()) {
                // Both counts are set before the scene changes, because the new scene compares the
                // total with the remaining spins as it starts. A win of 10 sets both to 10.
                GameProxy::Instance()->FreeGameTotalCount(times);
                GameProxy::Instance()->FreeGameCurrentCount(times);
            }
            platform::SceneManager::LoadScene(kDidoVuRirFreeGameScene);
        });
    // the last roll: its lights, and a free game still running resumes there
    title.reconnect->_LastRollEvent.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const platform::Json& lastRoll) {
            if (DidoVuRir_MonoSingletonDataset::IsExist())
                DidoVuRir_MonoSingletonDataset::Instance()->ServerLoadData(lastRoll);
            // A running free game is recognised by a numeric "fgRemainder" above zero. A value of
            // 3 resumes it; 0, a missing field, a text or a roll that isn't an object leaves the
            // player in the main game. The object test stands before the lookup so that find is
            // called on an object only.
            auto left = lastRoll.is_object() ? lastRoll.find("fgRemainder") : lastRoll.end();
            if (!lastRoll.is_object() || left == lastRoll.end() || !left->is_number() ||
                AnswerValue::Of<int64_t>(*left).value_or(0) <= 0)
                return;
            // The roll is kept under the game's id before the scene changes, because
            // DidoVuRirStart takes it out again in the free-game scene to restore the lights and
            // the remaining spins.
            ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
            platform::SceneManager::LoadScene(kDidoVuRirFreeGameScene);
        });
}

}  // namespace

// Has to run before one of these scenes is loaded by name. The state behaviours are registered
// along with the scenes, as the animator controllers loaded by the builders refer to them by name.
void RegisterPandaLightScenes() {
    RegisterSlotTitleSceneSupport();
    Rivad::RegisterRivadBigReelBehaviours();
    platform::StateMachineBehaviourRegistry::Register<Rivad::PandaMoveState>("PandaMoveState");
    platform::StateMachineBehaviourRegistry::Register("RivadOutFrameCellState", [](const platform::Json& fields) {
        // Only a boolean true in the "show" field makes a showing state. A missing field, a number
        // such as 1 or data that isn't an object gives a state that hides the cell's pictures.
        auto show = fields.is_object() ? fields.find("show") : fields.end();
        const bool on = fields.is_object() && show != fields.end() && show->is_boolean() && show->get<bool>();
        return std::make_unique<RivadOutFrameCellState>(on);
    });
    platform::SceneRegistry::Register(kRivadScene, BuildRivad);
    // Both names lead to the same builder and differ in the slot type they pass.
    platform::SceneRegistry::Register(kDidoVuRirScene,
                                      [](platform::Scene& s) { BuildDidoVuRir(s, SlotModule::SlotType::MainGame); });
    platform::SceneRegistry::Register(kDidoVuRirFreeGameScene,
                                      [](platform::Scene& s) { BuildDidoVuRir(s, SlotModule::SlotType::FreeGame); });
}

}  // namespace scenes
