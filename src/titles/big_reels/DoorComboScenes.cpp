#include "titles/big_reels/DoorComboScenes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleOutFrame.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/WindowSymbolResult.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/win/WinPlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/big_reels/BigReelCells.h"
#include "titles/big_reels/rerovoriz/RerovOrizPlayers.h"
#include "titles/big_reels/varezerodi/VarezErodiPlayers.h"
#include "titles/lamp_ring/WildReelScenes.h"

namespace big_reels {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Clip = std::shared_ptr<platform::AudioClip>;
using SlotModule::SlotType;

constexpr float kDoorComboCell = 130.0f;  // the kit's reel and row pitch

Clip DoorComboClip(const std::string& name, float seconds) {
    return std::make_shared<platform::AudioClip>(name, seconds, 44100, 1);
}

void DoorComboEffects(const scenes::SlotTitleScene& title,
                      const std::shared_ptr<platform::AnimatorController>& controller,
                      const std::vector<std::string>& names, platform::Vector2 size) {
    if (!title.effectPool) return;
    for (const auto& name : names)
        scenes::AddPassingEffectTemplate(title.effectPool->transform(), name, controller, size);
}

platform::Transform* DoorComboRoot(platform::SceneObject& parent, const std::string& name) {
    platform::SceneObject* root = parent.CreateChild(name);
    platform::EnsureRectTransform(*root);
    return root->transform();
}

// A root with `cells` children, laid over the window cells from `first` on (reel-major) at each spin's
// start, when the machine's window views are known: effects spawned at a cell stand over it.
platform::Transform* DoorComboCellRoot(platform::SceneObject& parent, const std::string& name, int32_t cells) {
    platform::Transform* root = DoorComboRoot(parent, name);
    for (int32_t i = 0; i < cells; ++i)
        platform::EnsureRectTransform(*root->sceneObject()->CreateChild("Cell" + std::to_string(i)))
            ->setSizeDelta({kDoorComboCell, kDoorComboCell});
    return root;
}

void DoorComboLayCells(platform::Transform* root, int32_t first) {
    if (!root || !SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (int32_t i = 0; i < root->childCount(); ++i) {
        const size_t at = static_cast<size_t>(first + i);
        if (at < window.size() && window[at]) root->GetChild(i)->setPosition(window[at]->transform()->position());
    }
}

WindowSymbolResult* DoorComboWindowResult(platform::Scene& scene) {
    for (platform::SceneObject* top : scene.GetRootGameObjects())
        if (auto* result = top ? top->GetComponentInChildren<WindowSymbolResult>(true) : nullptr) return result;
    return nullptr;
}

using DoorComboWindow = std::shared_ptr<platform::Ref<WindowSymbolResult>>;

void DoorComboShow(const DoorComboWindow& window, const Response& r) {
    if (window && *window && r) (*window)->ChangeWindowsSymbol(r);
}

platform::AudioSource* DoorComboSource(platform::SceneObject& parent, const std::string& name) {
    auto* source = parent.CreateChild(name)->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

std::string DoorComboSceneName(const std::string& title, SlotType type) {
    return type == SlotType::FreeGame ? title + "_FreeGame" : title;
}

// ---- RerovOriz ----

RerovOriz_BigReelPlayer* BuildRerovOrizBigReel(const scenes::SlotTitleScene& title, const std::string& name,
                                               BigReelType type,
                                               std::shared_ptr<const RerovOriz_BigRankParameter> table) {
    platform::SceneObject* object = title.canvas->CreateChild(name);
    platform::EnsureRectTransform(*object);
    auto* player = object->AddComponent<RerovOriz_BigReelPlayer>();
    player->bigRankParameter = std::move(table);
    player->bigReelType = type;
    player->bigSymbolSize =
        type == BigReelType::ThreexThree ? platform::Vector2{390, 390} : platform::Vector2{520, 390};
    player->_SpinPlayer = title.spin;
    platform::SceneObject* spin = object->CreateChild("Spin");
    platform::EnsureRectTransform(*spin);
    auto* animator = spin->AddComponent<platform::Animator>();
    if (auto c = scenes::LoadTitleAnimator(title, "RerovOrizBigReel")) animator->setRuntimeAnimatorController(c);
    player->animator = animator;
    spin->AddComponent<RerovOriz_BigReelEventInstruction>();
    platform::SceneObject* image = spin->CreateChild("BigSymbol");
    platform::EnsureRectTransform(*image)->setSizeDelta(player->bigSymbolSize);
    auto* picture = image->AddComponent<platform::Image>();
    picture->setEnabled(false);
    auto* symbol = image->AddComponent<RerovOriz_BigSymbol>();
    symbol->BigReelPlayer = player;
    symbol->_Image = picture;
    if (type == BigReelType::ThreexFour)
        for (const char* side : {"Left", "Right"}) {
            platform::SceneObject* part = spin->CreateChild(std::string("BigSymbol") + side);
            platform::EnsureRectTransform(*part)->setSizeDelta({kDoorComboCell, kDoorComboCell * 3});
            auto* img = part->AddComponent<platform::Image>();
            img->setEnabled(false);
            (std::string(side) == "Left" ? symbol->_Image_L : symbol->_Image_R) = img;
        }
    spin->GetComponent<RerovOriz_BigReelEventInstruction>()->_BigSymbol = symbol;
    player->bigSymbol = symbol;
    return player;
}

// A main-game spin that wins free games opens the title's free game; there its free spins play by
// themselves and the main game comes back.
void DoorComboFreeGames(const scenes::SlotTitleScene& title, const std::string& name, SlotType type) {
    if (type == SlotType::FreeGame)
        titles::WildReelFreeSeries(title, name + "FreeGames", name);
    else
        titles::WildReelToFree(title, name + "_FreeGame", 1.0f);
}

void BuildRerovOriz(platform::Scene& scene, SlotType type) {
    platform::SceneObject* players = platform::SceneObject::Create("RerovOrizPlayers");
    auto* special = players->AddComponent<RerovOriz_SpecialPlayer>();
    auto* listen = players->AddComponent<RerovOriz_ListenPlayer>();
    auto* skip = players->AddComponent<RerovOriz_SkipStopAudioPlayer>();
    auto* door = players->AddComponent<RerovOriz_OpenDoorPlayer>();
    auto* noFlaw = players->AddComponent<RerovOriz_NoFlawPlayer>();
    auto* waitHint = players->AddComponent<RerovOriz_WaitHintEffect>();
    auto window = std::make_shared<platform::Ref<WindowSymbolResult>>();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = DoorComboSceneName(std::string(kRerovOriz), type);
    setup.bundleName = std::string(kRerovOriz);
    setup.slotType = type;
    // the doors' listen stops the reels when four or more reels carry a door
    setup.joinListen = [listen](SpinPlayer& spin) {
        listen->_SpinPlayer = &spin;
        spin._OnListen.AddPersistentListener(listen, &RerovOriz_ListenPlayer::ListenPlay);
        listen->OnListenStop.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
    };
    // the reels' stop → the reels' hint effects ended → the door hints → the doors open → the first
    // entry's pay (the opened window is the next)
    setup.joinSpinToPay = [door, waitHint, window](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(waitHint, [window](RerovOriz_WaitHintEffect& w, const Response& r) {
            DoorComboShow(window, r);
            w.Play(r);
        });
        waitHint->OnStop.AddPersistentListener(door, &RerovOriz_OpenDoorPlayer::Play);
        waitHint->OnPass.AddPersistentListener(door, &RerovOriz_OpenDoorPlayer::Play);
        spin._OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        door->OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // the opened window: the second entry's symbols, the wilds of the first cleared
    setup.joinNextEntryToPay = [door, special, window](CheckPrizeDataPlayer& check, PayTableProducer& producer) {
        platform::Ref<PayTableProducer> pay = &producer;
        check.PayTableProducer.AddPersistentListener(
            door, [special, window, pay](RerovOriz_OpenDoorPlayer& d, const Response& r) {
                if (r && r->DllIndex > 0) {
                    DoorComboShow(window, r);
                    d.DllChangeWindowSymbol(r);
                    special->StopRandWildEffect(r);
                    special->StopNineWildEffect(r);
                    special->StopEffectReelSymbolTransparent();
                }
                if (pay) pay->GenerateWindowPrizes(r);
            });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !title.machine) return;
#ifdef GLIX_TESTER_TOOLS
    // the tester's buttons of prepared windows in the main game (index 11 opens them)
    if (type == SlotType::MainGame)
        scenes::BuildTitleTestPanel(*title.canvas,
                                    {"Close", "S1", "SP1", "SP2", "SP3", "SP4", "SP5", "SP6", "SP7", "SP8", "SP9"}, 11,
                                    [](platform::SceneObject& panel) -> std::function<void(int32_t)> {
                                        auto* buttons = scenes::AddTitleTestButtons<RerovOriz_TestBtn>(panel);
                                        return [b = platform::Ref<RerovOriz_TestBtn>(buttons)](int32_t i) {
                                            if (b) b->BtnClick(i);
                                        };
                                    });
#endif
    *window = DoorComboWindowResult(scene);
    scenes::BuildSampleOutFrame(title);
    SpinPlayer* spin = title.spin;
    special->_SpinPlayer = spin;

    auto effect = scenes::LoadTitleAnimator(title, "RerovOrizDoor");
    DoorComboEffects(title, effect,
                     {"RerovOriz_DoorFast", "RerovOriz_DoorNormal", "RerovOriz_RandWild", "RerovOriz_NineWild",
                      "RerovOriz_Wild", "RerovOriz_Special", "RerovOriz_Hint"},
                     {kDoorComboCell, kDoorComboCell});
    DoorComboEffects(title, effect, {"RerovOriz_BigDoor", "RerovOriz_BigReveal"},
                     {kDoorComboCell * 3, kDoorComboCell * 3});

    // the feature entries, one per show type
    const std::vector<std::pair<std::string, std::string>> named = {{"1", "RerovOriz_RandWild"},
                                                                    {"2", "RerovOriz_NineWild"},
                                                                    {"3", "RerovOriz_BigReveal"},
                                                                    {"4", "RerovOriz_BigReveal"},
                                                                    {"5", "RerovOriz_Special"}};
    auto* calls = DoorComboSource(*title.canvas, "RerovOrizAudio");
    for (const auto& [key, wild] : named) {
        RerovOrizSpecialName n;
        n._Key = key;
        n._SpecialMechanismEffect = "RerovOriz_Special";
        n._SpecialMechanismWildEffect = key == "1" || key == "2" ? "RerovOriz_Wild" : wild;
        n._SpecialMechanismEffectDelayTime = 0.3f;
        n._SpecialMechanismWildDelayTime = 0.1f;
        n.IsInfo = true;
        n.dudurodAzudSpecials->effectAudioClips = {DoorComboClip("RerovOriz_Special" + key, 0.4f)};
        for (int i = 0; i < 9; ++i)
            n.dudurodAzudSpecials->wildAudioClips.push_back(DoorComboClip("RerovOriz_Wild", 0.2f));
        n.dudurodAzudSpecials->OnEffectAudio.AddPersistentListener(
            calls, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
        n.dudurodAzudSpecials->OnWildAudio.AddPersistentListener(
            calls, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
        special->dudurodAzudSpecialNames.push_back(std::move(n));
    }
    platform::SceneObject& canvas = *title.canvas;
    special->_effectRoot_B = DoorComboRoot(canvas, "RerovOrizEffectB");
    special->_effect_B_WildRoot = DoorComboCellRoot(canvas, "RerovOrizWildB", 15);
    special->_effectRoot_C = DoorComboRoot(canvas, "RerovOrizEffectC");
    // the nine-grid: the cells of reels 1 to 3, reel-major
    special->_effect_C_WildRoot = DoorComboCellRoot(canvas, "RerovOrizWildC", 9);
    spin->_OnStart.AddPersistentListener(special, [](RerovOriz_SpecialPlayer& s, const Response&) {
        DoorComboLayCells(s._effect_B_WildRoot.get(), 0);
        DoorComboLayCells(s._effect_C_WildRoot.get(), 3);
    });
    special->_effectRoot_D = DoorComboRoot(canvas, "RerovOrizEffectD");
    special->_effectRoot_E = DoorComboRoot(canvas, "RerovOrizEffectE");
    special->_effect_3x3_WildRoot = DoorComboRoot(canvas, "RerovOrizReveal3x3");
    {
        platform::Transform* four = DoorComboRoot(canvas, "RerovOrizReveal3x4");
        for (int start = 0; start < 2; ++start) {
            platform::SceneObject* at = four->sceneObject()->CreateChild("Block" + std::to_string(start));
            platform::EnsureRectTransform(*at)->setSizeDelta({kDoorComboCell * 4, kDoorComboCell * 3});
            platform::EnsureRectTransform(*at)->setAnchoredPosition(
                {(static_cast<float>(start) - 0.5f) * kDoorComboCell, 0});
        }
        special->_effect_3x4_WildRoot = four;
    }
    std::shared_ptr<const RerovOriz_BigRankParameter> table;
    if (title.bundle)
        if (auto j = scenes::ReadTitleParameter(*title.bundle, "RerovOriz_BigRankParameter"))
            table = std::make_shared<RerovOriz_BigRankParameter>(RerovOriz_BigRankParameter::FromJson(*j));
    special->_3x3_Reel = BuildRerovOrizBigReel(title, "RerovOrizBigReel3x3", BigReelType::ThreexThree, table);
    special->_3x4_Reel = BuildRerovOrizBigReel(title, "RerovOrizBigReel3x4", BigReelType::ThreexFour, table);
    // the 3x4 big picture reaches a little past the window's top: the lobby button stands clear above it
    if (platform::Transform* exit = title.canvas->transform()->Find(scenes::kSlotTitleExitButton)) {
        platform::RectTransform* rect = platform::EnsureRectTransform(*exit->sceneObject());
        rect->setAnchoredPosition(rect->anchoredPosition() + platform::Vector2{0, 6});
    }

    // the features while the reels turn
    spin->WaitSpecialEffect = true;
    spin->_OnPlaySpecialEffect.AddPersistentListener(skip, &RerovOriz_SkipStopAudioPlayer::CheckSpecial);
    spin->_OnPlaySpecialEffect.AddPersistentListener(special, &RerovOriz_SpecialPlayer::Play);
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    special->OnStop.AddPersistentListener(spin, release);
    special->OnNineWildStop.AddPersistentListener(spin, release);
    special->OnPass.AddPersistentListener(spin, release);
    // each reel's start turns the big reels once a spin; each reel's stop: its door hint, the scatter kept
    // whole, the stop sound
    spin->_OutReelStartSpin.AddPersistentListener(special->_3x3_Reel.get(),
                                                  [](RerovOriz_BigReelPlayer& b, int32_t) { b.StartSpin(); });
    spin->_OutReelStartSpin.AddPersistentListener(special->_3x4_Reel.get(),
                                                  [](RerovOriz_BigReelPlayer& b, int32_t) { b.StartSpin(); });
    for (auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        const int32_t order = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(listen,
                                                [order](RerovOriz_ListenPlayer& l) { l.PlayHintEffect(order); });
        reel->_OnSpinStop.AddPersistentListener(noFlaw,
                                                [order](RerovOriz_NoFlawPlayer& n) { n.CheckHintSymbol(order); });
    }
    listen->_StopReelSpin.AddPersistentListener(skip, &RerovOriz_SkipStopAudioPlayer::SkipAudio);
    skip->reelListenPlayer = listen;
    listen->_effectRoot = DoorComboRoot(canvas, "RerovOrizHints");
    listen->ReelMulti = 1.5f;
    listen->_ListenDuration = 0.4f;
    waitHint->HintTrasform = listen->_effectRoot;

    // the doors: hints first, then the cell doors and the big door over the covered reels
    door->FastOpenEffectName = "RerovOriz_DoorFast";
    door->NormalOpenEffectName = "RerovOriz_DoorNormal";
    door->FastOpenAudio = DoorComboClip("RerovOriz_DoorFast", 0.3f);
    door->NormalOpenAudio = DoorComboClip("RerovOriz_DoorNormal", 0.6f);
    door->_effectRoot = DoorComboRoot(canvas, "RerovOrizDoors");
    door->_effect_BigDoor_Root = DoorComboRoot(canvas, "RerovOrizBigDoor");
    door->OnDoorHint.AddPersistentListener(listen, &RerovOriz_ListenPlayer::CheckHintStop);
    listen->OnHintStop.AddPersistentListener(door, &RerovOriz_OpenDoorPlayer::HintStop);
    door->OnOpenAudio.AddPersistentListener(calls, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
    door->OnBigDoorOpen.AddPersistentListener(special, &RerovOriz_SpecialPlayer::StopEffectReelSymbolTransparent);
    noFlaw->_WinRoot = title.win ? title.win->transform() : nullptr;
    noFlaw->_FeatureRoot = special->_effectRoot_E;

    // each spin starts with the doors forgotten, the big symbols cleared and the window whole
    spin->_OnStart.AddPersistentListener(listen, [](RerovOriz_ListenPlayer& l, const Response&) { l.ResetReelDoor(); });
    // the nine-grid wilds set the spin's skip flag to stop their reels at once; the flag is the spin's
    // own: a later spin starts without it (else its reels after four doors would stop without a listen)
    spin->_OnStart.AddPersistentListener(spin, [](SpinPlayer& s, const Response&) { s.Skip(false); });
    spin->_OnStart.AddPersistentListener(skip,
                                         [](RerovOriz_SkipStopAudioPlayer& s, const Response&) { s.ResetBool(); });
    spin->_OnStart.AddPersistentListener(special, [](RerovOriz_SpecialPlayer& s, const Response&) {
        for (RerovOriz_BigReelPlayer* big : {s._3x3_Reel.get(), s._3x4_Reel.get()})
            if (big && big->BigSymbol()) big->BigSymbol()->Rank(SlotModule::SlotModule_SymbolRank{});
        if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
    });
    DoorComboFreeGames(title, std::string(kRerovOriz), type);
}

// ---- VarezErodi ----

constexpr int32_t kVarezErodiSourceReel = 4;  // the window's middle cell
// the kit's pitch of its cells (a column, a row): the frame holds whole cells at it
constexpr float kVarezErodiColumnPitch = 150.0f;
constexpr float kVarezErodiRowPitch = 140.0f;
constexpr float kVarezErodiFrameBorder = 10.0f;

void LayVarezErodiCells(const scenes::SlotTitleScene& title) {
    SlotsMachine* machine = title.machine;
    const int32_t rows = static_cast<int32_t>(machine->SlotModule_WindowRowCount());
    const int32_t columns = static_cast<int32_t>(machine->SlotModule_WindowColumnCount());
    // the window's cells at their full size: the kit showed the machine smaller for its count of reels,
    // which the cells' grid does not have
    if (auto* frame = platform::RectTransform::Of(machine->sceneObject())) {
        // (at a smaller pitch the frame's mask cut the outer columns' cells)
        frame->setSizeDelta({kVarezErodiColumnPitch * static_cast<float>(columns) + 2 * kVarezErodiFrameBorder,
                             kVarezErodiRowPitch * static_cast<float>(rows) + 2 * kVarezErodiFrameBorder});
        frame->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    // the reels as the frame holds them: the machine lists its reels only once it wakes, after this
    // (a machine without rows has no cells to lay; a reel whose place does not come out stays where it is)
    for (SlotModule_Reel* reel : machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        const std::optional<big_reels::BigReelPlace> place = big_reels::BigReelPlaceOf(reel->_OrderIndex, rows);
        if (!place) continue;
        const std::optional<float> column =
            AnswerValue::Difference(static_cast<float>(place->reel), (static_cast<float>(columns) - 1.0f) / 2.0f);
        const std::optional<float> row =
            AnswerValue::Difference((static_cast<float>(rows) - 1.0f) / 2.0f, static_cast<float>(place->row));
        if (!column || !row) continue;
        if (auto* rect = platform::RectTransform::Of(reel->sceneObject()))
            rect->setAnchoredPosition({*column * kVarezErodiColumnPitch, *row * kVarezErodiRowPitch});
    }
}

VarezErodi_BigReelPlayer* BuildVarezErodiBigReel(const scenes::SlotTitleScene& title) {
    platform::SceneObject* object = title.canvas->CreateChild("VarezErodiBigReel");
    platform::EnsureRectTransform(*object)->setAnchoredPosition({430, 0});
    auto* player = object->AddComponent<VarezErodi_BigReelPlayer>();
    if (title.bundle)
        if (auto j = scenes::ReadTitleParameter(*title.bundle, "VarezErodi_BigReelMachineParameter"))
            player->BigReelSlotMachineParameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
                SlotModule::SlotModule_SlotsMachineParameter::FromJson(*j));
    platform::SceneObject* holder = object->CreateChild("Holder");
    platform::EnsureRectTransform(*holder);
    platform::SceneObject* reelObject = holder->CreateChild("BigReel");
    platform::EnsureRectTransform(*reelObject)->setSizeDelta({kDoorComboCell * 1.5f, kDoorComboCell * 1.5f});
    auto* animator = reelObject->AddComponent<platform::Animator>();
    if (auto c = scenes::LoadTitleAnimator(title, "VarezErodiBigReel")) animator->setRuntimeAnimatorController(c);
    // top, the window's picture, the window-top, front and back, bottom
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* image = reelObject->CreateChild("Image" + std::to_string(i));
        platform::EnsureRectTransform(*image)->setSizeDelta({kDoorComboCell * 1.5f, kDoorComboCell * 1.5f});
        image->AddComponent<platform::Image>();
    }
    auto* reel = reelObject->AddComponent<VarezErodi_Reel>();
    reel->_Player = player;
    reel->Awake();
    player->BigSlotModule_Reel = reel;
    player->_Animator = animator;
    // the source reel: the machine's reels exist once it is up, after the scene's build
    title.machine->_Awake.AddPersistentListener(player, [](VarezErodi_BigReelPlayer& p) {
        if (!SlotsMachine::IsExist()) return;
        for (auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
            if (reel && reel->_OrderIndex == kVarezErodiSourceReel) p.OriginalSlotModule_Reel = reel;
    });
    player->_SpinSpeed = 2.0f;
    player->_LoopDuration = 0.5f;
    player->_SpinStopAfterDuration = 0.3f;
    player->_SpinPlayer = title.spin;
    return player;
}

void BuildVarezErodi(platform::Scene& scene, SlotType type) {
    // the data service first: the spin chain's steps read it
    platform::SceneObject* players = platform::SceneObject::Create("VarezErodiPlayers");
    auto* data = players->AddComponent<VarezErodi_SpDataParameter>();
    data->SaveDataGameId = "VarezErodiComboData";
    data->_SpecialBigAwardMulti = 50;
    data->_SpecialMidAwardMulti = 20;
    data->_SpecialMinAwardMulti = 10;
    auto* check = players->AddComponent<VarezErodi_SpecialPlayCheck>();
    auto* stopCheck = players->AddComponent<VarezErodi_SpecialPlayerStopCheckPlayer>();
    auto* combo = players->AddComponent<VarezErodi_ComboPartyPlayer>();
    auto* crown = players->AddComponent<VarezErodi_CrownWinEffectPlayer>();
    auto* multi = players->AddComponent<VarezErodi_WinMultiEffectPlayer>();
    auto* plates = players->AddComponent<RoyalFurit_BackgroundController>();
    auto* respin = players->AddComponent<VarezErodi_CrownReSpinReels>();
    auto window = std::make_shared<platform::Ref<WindowSymbolResult>>();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = DoorComboSceneName(std::string(kVarezErodi), type);
    setup.bundleName = std::string(kVarezErodi);
    setup.slotType = type;
    // each entry: its values read, the party check, the multiplier, the party's close (the crown award at
    // the crown party's last entry), then the pay
    // a crown respin entry's window comes with its respin (its respun cells stop on it); any other entry's
    // window is shown at once
    auto entryStep = [data, check, window](const Response& r) {
        data->SpDataInit(r);
        const bool respun = r && r->DllIndex > 0 && data->CrownParty() && data->Game_jp_times() < 1;
        if (respun && window && *window)
            (*window)->ResetReelFinalSymbolData(r);
        else
            DoorComboShow(window, r);
        check->Play(r);
    };
    setup.joinSpinToPay = [entryStep, check, stopCheck, crown, multi, respin, data, window](
                              SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(
            check, [entryStep](VarezErodi_SpecialPlayCheck&, const Response& r) { entryStep(r); });
        spin._OnPass.AddPersistentListener(
            check, [entryStep](VarezErodi_SpecialPlayCheck&, const Response& r) { entryStep(r); });
        check->_OnPass.AddPersistentListener(multi, &VarezErodi_WinMultiEffectPlayer::Play);
        // a crown respin entry: its framed cells spin again and stop on the entry's symbols, a cell that
        // stops on the crown loses its frame; then the multiplier
        check->_OnEffectStop.AddPersistentListener(
            multi, [respin, data](VarezErodi_WinMultiEffectPlayer& m, const Response& r) {
                if (data->CrownParty())
                    respin->Play(r);
                else
                    m.Play(r);
            });
        // the whole window of the entry once its respin has stopped (the cells not respun, or a respin
        // that started no reel, show it too)
        respin->_OnStop.AddPersistentListener(multi, [window](VarezErodi_WinMultiEffectPlayer& m, const Response& r) {
            DoorComboShow(window, r);
            m.Play(r);
        });
        respin->_OnReelStop.AddPersistentListener(check, &VarezErodi_SpecialPlayCheck::CrownPartyReelFrameDespown);
        multi->_OnPass.AddPersistentListener(stopCheck, &VarezErodi_SpecialPlayerStopCheckPlayer::ClearData);
        multi->_OnStop.AddPersistentListener(stopCheck, &VarezErodi_SpecialPlayerStopCheckPlayer::ClearData);
        stopCheck->_OnCrownReSpinStop.AddPersistentListener(crown, &VarezErodi_CrownWinEffectPlayer::Play);
        stopCheck->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        stopCheck->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        crown->_OnEffectStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        crown->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // the pay step clears the entry's score before it books the line pays: the crown award is added to
    // that entry's score after the pay and before the entry is counted, once
    setup.joinPaidToCheck = [crown](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        paid.AddPersistentListener(&check, [crown](CheckPrizeDataPlayer& c, const Response& r) {
            if (crown) crown->BookAward(r);
            c.Check(r);
        });
    };
    setup.joinPassToCheck = [crown](PayTableProducer& producer, CheckPrizeDataPlayer& check) {
        producer._SlotModule_OnPass.AddPersistentListener(&check, [crown](CheckPrizeDataPlayer& c, const Response& r) {
            if (crown) crown->BookAward(r);
            c.Check(r);
        });
    };
    setup.joinNextEntryToPay = [entryStep](CheckPrizeDataPlayer& check, PayTableProducer&) {
        check.PayTableProducer.AddPersistentListener(
            &check, [entryStep](CheckPrizeDataPlayer&, const Response& r) { entryStep(r); });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !title.machine) return;
    *window = DoorComboWindowResult(scene);
    LayVarezErodiCells(title);
    SpinPlayer* spin = title.spin;
    platform::SceneObject& canvas = *title.canvas;

    auto effect = scenes::LoadTitleAnimator(title, "VarezErodiEffect");
    DoorComboEffects(title, effect,
                     {"VarezErodi_ComboFrame", "VarezErodi_CrownFrame", "VarezErodi_CrownWin", "VarezErodi_Multi"},
                     {kDoorComboCell, kDoorComboCell});
    DoorComboEffects(title, effect, {"VarezErodi_PartyTime", "VarezErodi_CrownAward", "VarezErodi_BigReelFrame"},
                     {kDoorComboCell * 3, kDoorComboCell * 3});

    // the combo meter
    platform::SceneObject* meter = canvas.CreateChild("VarezErodiComboMeter");
    // the meter and the awards between the machine buttons' column and the window
    platform::EnsureRectTransform(*meter)->setAnchoredPosition({-300, 120});
    meter->AddComponent<VarezErodi_GiveCombo>();
    auto* meterAnimator = meter->AddComponent<platform::Animator>();
    if (auto c = scenes::LoadTitleAnimator(title, "VarezErodiCombo")) meterAnimator->setRuntimeAnimatorController(c);
    data->_ComboAnimator = meterAnimator;
    platform::SceneObject* level = meter->CreateChild("Level");
    platform::EnsureRectTransform(*level)->setSizeDelta({180, 40});
    auto* levelText = level->AddComponent<platform::Text>();
    levelText->setText("COMBO 0");
    levelText->setColor(platform::Color::FromBytes(230, 230, 240));  // light on the dark screen
    data->_OnComboSet.AddPersistentListener(
        levelText, [](platform::Text& t, int32_t v) { t.setText("COMBO " + std::to_string(v)); });
    // the special awards beside it, multiplier times the bet
    platform::SceneObject* awards = canvas.CreateChild("VarezErodiAwards");
    platform::EnsureRectTransform(*awards)->setAnchoredPosition({-300, -40});
    int row = 0;
    for (DoubleEvent* award : {&data->_SpecialBigAward, &data->_SpecialMidAward, &data->_SpecialMinAward}) {
        // the award's lit plate (shown while its award is won) and a dark one under the amount, both drawn
        // before it: the amount reads in gold whether the plate is lit or not, and hiding the plate leaves it
        const platform::Vector2 at{0, -40.0f * static_cast<float>(row)};
        platform::SceneObject* lit = awards->CreateChild("Award" + std::to_string(row) + "Plate");
        platform::EnsureRectTransform(*lit)->setSizeDelta({130, 36});
        platform::EnsureRectTransform(*lit)->setAnchoredPosition(at);
        auto* litLook = lit->AddComponent<platform::Image>();
        litLook->setRaycastTarget(false);
        lit->SetActive(false);
        platform::SceneObject* back = awards->CreateChild("Award" + std::to_string(row) + "Back");
        platform::EnsureRectTransform(*back)->setSizeDelta({110, 28});
        platform::EnsureRectTransform(*back)->setAnchoredPosition(at);
        auto* backLook = back->AddComponent<platform::Image>();
        backLook->setColor(platform::Color::FromBytes(30, 30, 40));
        backLook->setRaycastTarget(false);
        platform::SceneObject* line = awards->CreateChild("Award" + std::to_string(row));
        platform::EnsureRectTransform(*line)->setSizeDelta({110, 28});
        platform::EnsureRectTransform(*line)->setAnchoredPosition(at);
        auto* text = line->AddComponent<platform::Text>();
        text->setColor(platform::Color::FromBytes(250, 210, 80));
        text->setAlignment(platform::TextAnchor::MiddleCenter);
        award->AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        SpecialAwards plate;
        plate._Image = litLook;
        plate.SpecialIndex = 3 - row;  // 3 the big award, 1 the small one
        plates->_SpecialAwards.push_back(plate);
        ++row;
    }

    // the combo party, while the reels still turn
    combo->_SpinPlayer = spin;
    combo->_PartyTimeEffect = "VarezErodi_PartyTime";
    combo->_PartyTimeRoot = DoorComboRoot(canvas, "VarezErodiComboPartyTime");
    combo->_ComboSymbolFrameEffect = "VarezErodi_ComboFrame";
    combo->_ComboSymbolFrameEffectRoot = DoorComboRoot(canvas, "VarezErodiComboFrames");
    combo->ComboPartyFrameEffectWaitingDuration = 0.2f;
    combo->WaitForSecStopComboReel = 0.2f;
    combo->WaitForSecStopComboParty = 0.2f;
    spin->WaitSpecialEffect = true;
    spin->_OnPlaySpecialEffect.AddPersistentListener(combo, [data](VarezErodi_ComboPartyPlayer& c, const Response& r) {
        data->SpDataInit(r);
        c.Play(r);
    });
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    combo->_OnStop.AddPersistentListener(spin, release);
    combo->_OnPass.AddPersistentListener(spin, release);
    combo->_OnStart.AddPersistentListener(data,
                                          [](VarezErodi_SpDataParameter& d, const Response&) { d.ComboParty(true); });

    // the parties over several entries
    check->_PartyTimeEffect = "VarezErodi_PartyTime";
    check->_PartyTimeRoot = DoorComboRoot(canvas, "VarezErodiPartyTime");
    check->_BigReelFrameEffectName = "VarezErodi_BigReelFrame";
    check->_BigReeoFrameRoot = DoorComboRoot(canvas, "VarezErodiBigReelFrame");
    check->_CrownPartySymbolFrameEffect = "VarezErodi_CrownFrame";
    check->_CrownPartySymbolFrameEffectRoot = DoorComboRoot(canvas, "VarezErodiCrownFrames");
    check->_KindOfKindPartySpinWaitForSec = 1.2f;
    VarezErodi_BigReelPlayer* big = BuildVarezErodiBigReel(title);
    // the big reel shows during its party alone (its pictures are blank until it spins)
    auto* shown = big->sceneObject()->AddComponent<platform::CanvasGroup>();
    shown->setAlpha(0.0f);
    platform::Ref<platform::CanvasGroup> shownRef = shown;
    check->_OnPlayMultiKindOfKindStart.AddPersistentListener(
        big, [shownRef](VarezErodi_BigReelPlayer& b, const std::shared_ptr<platform::Sprite>&) {
            if (shownRef) shownRef->setAlpha(1.0f);
            b.InitReelParameter(nullptr);
            b._StartSpin();
        });
    stopCheck->_OnPlayMultiKindOfKindStop.AddPersistentListener(
        big, [shownRef](VarezErodi_BigReelPlayer& b, const Response&) {
            b.ClearData();
            if (shownRef) shownRef->setAlpha(0.0f);
        });

    // the crown award and its amount
    crown->CrownEffectRoot = DoorComboRoot(canvas, "VarezErodiCrownEffects");
    for (int32_t t = 1; t <= 3; ++t)
        crown->_CrownEffectData.push_back(
            {t, "VarezErodi_CrownAward", DoorComboClip("VarezErodi_Crown" + std::to_string(t), 1.0f), 0.6f});
    auto* calls = DoorComboSource(canvas, "VarezErodiAudio");
    crown->_OnSpecialWinEffectStart.AddPersistentListener(
        calls, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
    platform::SceneObject* crownScore = canvas.CreateChild("VarezErodiCrownScore");
    platform::EnsureRectTransform(*crownScore)->setAnchoredPosition({0, 228});  // over the window, under the balance
    auto* scoreSet = crownScore->AddComponent<VarezErodi_CrownWinScoreSetPlayer>();
    scoreSet->_ScoreText = crownScore->AddComponent<platform::Text>();
    scoreSet->_ScoreText->setColor(platform::Color::FromBytes(230, 230, 240));  // light on the dark screen
    crown->_OnSpecialWinEffectStart.AddPersistentListener(
        scoreSet, [](VarezErodi_CrownWinScoreSetPlayer& s, const Clip&) { s.EffectStart(); });
    crown->_OnSpecialWinEffectStart.AddPersistentListener(
        plates, [](RoyalFurit_BackgroundController& p, const Clip&) { p.SpecialAwardsImageOpen(); });

    // the win multiplier: one pooled animation per multiplier, its end lets the chain go on
    multi->WinMultiEffectRoot = DoorComboRoot(canvas, "VarezErodiMulti");
    for (int32_t m = 2; m <= 3; ++m) {
        MultiNumIndex rowOf;
        rowOf._MultiNum = m;
        rowOf._OnStart->AddPersistentListener(multi, [](VarezErodi_WinMultiEffectPlayer& w) {
            Effect* e = SlotModule::SchemeSteps::SpawnAt("VarezErodi_Multi", w.WinMultiEffectRoot.get(),
                                                         w.WinMultiEffectRoot.get());
            if (!e) {
                w.IsMultiEffectStopState(true);
                return;
            }
            platform::Ref<VarezErodi_WinMultiEffectPlayer> held = &w;
            // a passing effect stops as its animation ends
            e->OnStop().AddListener(&w, [held] {
                if (held) held->IsMultiEffectStopState(true);
            });
            SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
        });
        multi->_MultiNumIndex.push_back(std::move(rowOf));
    }
    multi->_OnStop.AddPersistentListener(multi,
                                         [](VarezErodi_WinMultiEffectPlayer& w, const Response&) { w.EffectStop(); });

    // the plates of the background: one per symbol and count of a line
    platform::SceneObject* board = canvas.CreateChild("VarezErodiPlates");
    platform::EnsureRectTransform(*board)->setAnchoredPosition({430, -200});
    int32_t plateIndex = 0;
    for (const auto& id : title.machine->SlotModule_SymbolIdentities()) {
        platform::SceneObject* plate = board->CreateChild("Plate" + std::to_string(plateIndex));
        platform::EnsureRectTransform(*plate)->setSizeDelta({60, 20});
        auto* image = plate->AddComponent<platform::Image>();
        plate->SetActive(false);
        plates->_LineWinImageIndex.push_back({image, id.Rank(), plateIndex, 3});
        ++plateIndex;
    }

    // the raw spin data: the combo lists and one step of the meter; the last spin's lists on entering
    if (title.backend)
        title.backend->_OnRawData.AddPersistentListener(data,
                                                        [](VarezErodi_SpDataParameter& d, const std::string& text) {
                                                            d.DeserializeData(text);
                                                            d.ComboCountSet();
                                                        });
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(
            data, [](VarezErodi_SpDataParameter& d, const platform::Json& last) {
                d.ReConnectCheck(last);
                d.ComboTimesSet();
            });
    // each bet of the table selects its combo list: the place of the sub-bet in its room
    for (const auto& room : title.assets.payTable ? title.assets.payTable->Bets() : std::vector<BetArray>{})
        for (size_t i = 0; i < room.SubBet.size(); ++i)
            data->_BetComboIndexList.push_back({room.SubBet[i], static_cast<int32_t>(i)});
    // the stored lists of this player, once the machine is up
    title.machine->_Awake.AddPersistentListener(data, [](VarezErodi_SpDataParameter& d) { d.LoadData(); });

    // each spin starts with the plates off; its end keeps the combo lists and closes the parties
    spin->_OnStart.AddPersistentListener(plates, [](RoyalFurit_BackgroundController& p, const Response& r) {
        p.LinePayResultImageClose();
        p.SpecialAwardsImageClose();
        p.KindoOfKindImageClose(r);
    });
    title.chainEnd->OnResponse.AddPersistentListener(
        data, [check, combo, plates](VarezErodi_SpDataParameter& d, const Response&) {
            d.CurrentComboCountCheckBeforeFinal();
            d.ComboCountFinalCheck();
            d.SaveData();
            check->CrownPartyReelFrameDespownAll();
            combo->DespownFrameList();
            plates->LinePayResultImageOpen();
            d.CrownParty(false);
            d.MultiKindOfKindParty(false);
            d.ComboParty(false);
        });
    DoorComboFreeGames(title, std::string(kVarezErodi), type);
}

}  // namespace

void RegisterDoorComboScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::StateMachineBehaviourRegistry::Register<VarezErodi_ReelState>("VarezErodiReelState");
    platform::SceneRegistry::Register(std::string(kRerovOriz),
                                      [](platform::Scene& s) { BuildRerovOriz(s, SlotType::MainGame); });
    platform::SceneRegistry::Register(std::string(kRerovOriz) + "_FreeGame",
                                      [](platform::Scene& s) { BuildRerovOriz(s, SlotType::FreeGame); });
    platform::SceneRegistry::Register(std::string(kVarezErodi),
                                      [](platform::Scene& s) { BuildVarezErodi(s, SlotType::MainGame); });
    platform::SceneRegistry::Register(std::string(kVarezErodi) + "_FreeGame",
                                      [](platform::Scene& s) { BuildVarezErodi(s, SlotType::FreeGame); });
}

}  // namespace big_reels
