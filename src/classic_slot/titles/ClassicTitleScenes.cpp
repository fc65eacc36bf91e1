#include "classic_slot/titles/ClassicTitleScenes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <cmath>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/bonus/BonusSlotMachineBackend.h"
#include "classic_slot/bonus/ChoiceControl.h"
#include "classic_slot/bonus/ChoiceManager.h"
#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/AudioManager.h"
#include "classic_slot/core/ClassicAnimations.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/ClassicResponseProducer.h"
#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/LongClick.h"
#include "classic_slot/core/Reel.h"
#include "classic_slot/core/ReelState.h"
#include "classic_slot/core/SpinPlayer.h"
#include "classic_slot/info/GameInformation.h"
#include "classic_slot/results/AllWaysPlayers.h"
#include "classic_slot/results/ChangeFaceDataPlayer.h"
#include "classic_slot/results/ClassicFreeGames.h"
#include "classic_slot/results/ClassicWinCounter.h"
#include "classic_slot/results/FireBlinking.h"
#include "classic_slot/results/GiveSymbolPlayers.h"
#include "classic_slot/results/KindOfKindEffect.h"
#include "classic_slot/results/KindResultPlayers.h"
#include "classic_slot/results/LinePayResultsPlayer.h"
#include "classic_slot/results/PairSymbolRankPlayer.h"
#include "classic_slot/results/ScatterPayResultsPlayer.h"
#include "classic_slot/results/WinLines.h"
#include "classic_slot/results/WinPlayer.h"
#include "classic_slot/titles/CasinoPlayers.h"
#include "classic_slot/titles/ClassicPickWinPlayers.h"
#include "classic_slot/titles/ClassicWheelTitles.h"
#include "classic_slot/titles/FeatureGamePlayers.h"
#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"
#include "classic_slot/titles/GiveWildSpinPlayer.h"
#include "classic_slot/titles/VadavIravWinPlayer.h"
#include "classic_slot/titles/WildPlayControl.h"
#include "classic_slot/wheel/ClassicSceneUtilities.h"
#include "classic_slot/wheel/FreeWheelProcessing.h"
#include "classic_slot/wheel/WheelBackends.h"
#include "classic_slot/wheel/WheelBonusGameController.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "classic_slot/wheel/WheelPrizePlayers.h"
#include "content/ShortCuter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/GreenHandControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/GameControlPanel.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace classic_titles {

namespace {

// Whether the title is on its way to another scene (a bonus, the lobby): its spin button stays away then,
// a tap in the scene change would spin on a title that is being left.
bool ClassicLeaving() {
    return ShortCuter::IsExist() && ShortCuter::Instance()->IsRunningShortCuter();
}

using platform::SceneObject;
using Response = std::shared_ptr<SlotsResponse>;

// The classic window in the middle of the screen, in the place of the title kit's reels (which the classic
// title does not spin and does not show): between the spin button below and the balance above, clear of
// the machine buttons at the left and the chat and photo buttons at the right.
constexpr float kClassicCellWidth = 130.0f;
constexpr float kClassicCellHeight = 116.0f;
constexpr float kClassicMachineX = 0.0f;
constexpr float kClassicMachineY = 10.0f;
// The classic win under the window; the free games' counters right of it.
constexpr platform::Vector2 kClassicWinAt{0.0f, -200.0f};
constexpr float kClassicFreeCountX = 420.0f;
constexpr const char* kClassicWildGoEffect = "ClassicWildGo";
constexpr const char* kClassicExpandEffect = "ClassicExpand";
constexpr const char* kClassicWideEffect = "ClassicWide";
constexpr const char* kClassicKindCard = "ClassicKindCard";
constexpr float kClassicKindCardSeconds = 1.0f;

SceneObject* ClassicRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// The cell effects of the pool: every effect name the machine's symbols carry, and the wild effects.
void AddClassicEffects(const SlotsMachineParameter& machine) {
    SceneObject* pool = SceneObject::Find("EffectPool");
    if (!pool) {
        Debug::LogError("classic titles: the scene has no effect pool");
        return;
    }
    auto controller = ClassicCellEffectController();
    std::set<std::string> names{kClassicWildGoEffect, kClassicExpandEffect, kClassicWideEffect};
    for (const auto* list : {&machine.SymbolIdentities(), &machine.SpecSymbolIdentities()})
        for (const auto& identity : *list)
            for (const std::string* name :
                 {&identity.HitEffectName(), &identity.WinEffectName(), &identity.HintEffectName()})
                if (!name->empty()) names.insert(*name);
    for (const std::string& name : names) {
        scenes::AddPoolTemplate(pool->transform(), name, [controller](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({kClassicCellWidth, kClassicCellHeight});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 120, 40, 140));
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            auto* effect = root.AddComponent<AnimationEffect>();
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }
}

struct ClassicReels {
    SceneObject* root = nullptr;
    std::vector<Reel*> reels;
};

// The classic reels under "Canvas/ClassicMachine": one per window column, each with a slot above and
// below its rows; they start on their strips.
ClassicReels BuildClassicReels(SceneObject& canvas, SlotsMachine& machine,
                               const std::shared_ptr<SlotsMachineParameter>& parameter) {
    ClassicReels out;
    const int32_t reels = static_cast<int32_t>(parameter->ReelCount());
    const int32_t rows = static_cast<int32_t>(parameter->ReelSymbolCount());
    out.root =
        ClassicRect(canvas, kClassicMachine,
                    {kClassicCellWidth * static_cast<float>(reels), kClassicCellHeight * static_cast<float>(rows)},
                    {kClassicMachineX, kClassicMachineY});
    out.root->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(24, 40, 64));
    // the window's rows alone: the slots above and below them stay out of sight
    out.root->AddComponent<platform::RectMask2D>();
    auto controller = ClassicReelController();
    std::shared_ptr<const SlotsMachineParameter> faces = parameter;
    for (int32_t r = 0; r < reels; ++r) {
        SceneObject* reelObject =
            ClassicRect(*out.root, "Reel" + std::to_string(r), {kClassicCellWidth, kClassicCellHeight * rows},
                        {(static_cast<float>(r) - (static_cast<float>(reels) - 1) / 2) * kClassicCellWidth, 0});
        reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        // the slots and their images as scene data, so that the reel shows its strip from the start
        std::vector<platform::Ref<Symbol>> slots;
        for (int32_t v = 0; v < rows + 2; ++v) {
            SceneObject* slot =
                ClassicRect(*reelObject, "Symbol" + std::to_string(v), {kClassicCellWidth - 4, kClassicCellHeight - 4},
                            {0, (static_cast<float>(rows + 1) / 2 - static_cast<float>(v)) * kClassicCellHeight});
            auto* symbol = slot->AddComponent<Symbol>();
            symbol->_Image = slot->AddComponent<platform::Image>();
            symbol->_Parameter = faces;
            SceneObject* over =
                ClassicRect(*slot, "Attachement", {kClassicCellWidth - 4, kClassicCellHeight - 4}, {0, 0});
            auto* attachment = over->AddComponent<Symbol>();
            attachment->_Image = over->AddComponent<platform::Image>();
            attachment->_Parameter = faces;
            symbol->_Attachement = attachment;
            slots.emplace_back(symbol);
        }
        auto* reel = reelObject->AddComponent<Reel>();
        reel->_Symbols = slots;
        reel->_OrderIndex = r;
        if (static_cast<size_t>(r) < parameter->ReelRanks().size())
            reel->Initialize(parameter->ReelRanks()[static_cast<size_t>(r)].SymbolAndAttachementRanks, rows);
        machine.Reels.emplace_back(reel);
        out.reels.push_back(reel);
    }
    return out;
}

std::shared_ptr<platform::AudioClip> ClassicClip(const char* name, float seconds) {
    return platform::AudioClip::Create(name, seconds);
}

template <class T>
T* ClassicStep(SceneObject& flow, const std::string& name) {
    return flow.CreateChild(name)->AddComponent<T>();
}

struct ClassicChain {
    ClassicResponseProducer* producer = nullptr;
    Classic::SpinPlayer* spin = nullptr;
    Classic::ReelStopEventManager* stopEvents = nullptr;
    AudioManager* audio = nullptr;
    ClassicWinCounter* counter = nullptr;
    // made by the tail: the scatter feature step, and what its free-game effect does (passes at once
    // unless the title shows a way into its free games)
    std::vector<Symbol*> window;                           // the machine's window cells, reel by reel
    std::shared_ptr<const SlotsMachineParameter> machine;  // their faces
    ScatterFeatureGamePlayer* scatterFeature = nullptr;
    Classic::FreeGameScorePlayer* freeScore = nullptr;
    // set before the tail is made: the second pass also gives symbols (its line effects on these lines)
    bool givesSymbols = false;
    SceneObject* lineRoot = nullptr;
    GiveSymbolPlayer* giveSymbol = nullptr;
    std::shared_ptr<std::function<void(ScatterFeatureGamePlayer&)>> freeGameEffect =
        std::make_shared<std::function<void(ScatterFeatureGamePlayer&)>>(
            [](ScatterFeatureGamePlayer& p) { p.PassTheFreeGameEffect(); });
    // whether a spin opens a bonus scene that the title enters by itself (set by its bonus entry): such
    // a spin holds in the specific feature step for a moment before the chain's end
    std::shared_ptr<std::function<bool(const Response&)>> entersBonus =
        std::make_shared<std::function<bool(const Response&)>>([](const Response&) { return false; });
};

// The steps every classic title has: the producer, the spin step with its reel-stop hints and sounds, the
// sound tables, the shown prizes' counter.
ClassicChain BuildClassicCommon(SceneObject& flow, SceneObject& canvas, const ClassicReels& reels) {
    ClassicChain c;
    c.producer = ClassicStep<ClassicResponseProducer>(flow, "ClassicResponseProducer");
    SceneObject* spinObject = flow.CreateChild("SpinPlayer");
    c.spin = spinObject->AddComponent<Classic::SpinPlayer>();
    c.spin->_StopSpinDuration = 0.12f;
    c.spin->_LoopDuration = 0.4f;
    c.spin->_ListenDuration = 0.3f;
    c.spin->_FinalDuration = 0.1f;
    c.spin->HasListenEffect = true;
    c.spin->ListenReelStopCount = 1;
    c.spin->ReelMulti = 2;
    c.spin->_speedUpTime = 0.2f;
    c.spin->_ListenSymbolRank = {{SymbolRank::ScatterA, 0, 2}};
    auto* stopAudio = spinObject->AddComponent<Classic::ReelStopAudioPlayer>();
    stopAudio->_spinPlayer = c.spin;
    stopAudio->_OnStopAudio = ClassicClip("ClassicReelStop", 0.2f);
    stopAudio->_OnSkipAudio = ClassicClip("ClassicReelSkip", 0.1f);
    c.spin->_ReelStopAudioPlayer = stopAudio;
    c.stopEvents = spinObject->AddComponent<Classic::ReelStopEventManager>();
    c.stopEvents->_spinPlayer = c.spin;
    c.stopEvents->_scatterData = {{3, SymbolRank::ScatterA, 0}};
    for (Reel* reel : reels.reels) c.stopEvents->_reels.emplace_back(reel);

    SceneObject* audioObject = flow.CreateChild("AudioManager");
    c.audio = audioObject->AddComponent<AudioManager>();
    auto source = [audioObject](const std::string& name) {
        return platform::Ref<platform::AudioSource>(
            audioObject->CreateChild(name)->AddComponent<platform::AudioSource>());
    };
    const auto reelSource = source("ReelAudio");
    for (size_t r = 0; r < reels.reels.size(); ++r)
        c.audio->_EachReelAudio.push_back(
            {ClassicClip("ClassicReelStop", 0.2f), ClassicClip("ClassicReelSkip", 0.1f), reelSource});
    const auto hintSource = source("HintAudio");
    c.audio->_EachScatterHintAudio.push_back({SymbolRank::ScatterA,
                                              {{ClassicClip("ClassicHint1", 0.5f), hintSource},
                                               {ClassicClip("ClassicHint2", 0.5f), hintSource},
                                               {ClassicClip("ClassicHint3", 0.5f), hintSource}}});
    c.audio->_GameAudio.push_back({GameAudioList::SpinReel, ClassicClip("ClassicSpinReel", 1.0f), source("SpinAudio")});
    c.audio->_GameAudio.push_back(
        {GameAudioList::ListenReel, ClassicClip("ClassicListenReel", 1.0f), source("ListenAudio")});

    // the reels' stops: the hints and the stop sound of each reel
    for (Reel* reel : reels.reels) {
        reel->_OnFeatureEvent.AddPersistentListener(c.stopEvents, &Classic::ReelStopEventManager::ReelStop);
        reel->_OnFeatureEvent.AddPersistentListener(c.audio,
                                                    [](AudioManager& a, int32_t i) { a.PlayReelStopAudio(i); });
    }
    c.stopEvents->_OnHint.AddPersistentListener(c.audio, &AudioManager::PlayHintAudio);
    c.spin->_ReelListenMusic.AddPersistentListener(c.audio, [](AudioManager& a) { a.Play("ListenReel"); });
    c.spin->_OnStart.AddPersistentListener(c.stopEvents, &Classic::ReelStopEventManager::Init);
    c.spin->_OnStart.AddPersistentListener(c.audio, [](AudioManager& a, const Response&) { a.Play("SpinReel"); });

    // the win on a dark plate of its own: a win's lines and frames pass under it
    SceneObject* winPlate = ClassicRect(canvas, "ClassicWinPlate", {200, 40}, kClassicWinAt);
    auto* winPlateLook = winPlate->AddComponent<platform::Image>();
    winPlateLook->setColor(platform::Color::FromBytes(24, 26, 32));
    winPlateLook->setRaycastTarget(false);
    SceneObject* win = ClassicRect(canvas, kClassicWin, {200, 40}, kClassicWinAt);
    auto* text = win->AddComponent<platform::Text>();
    text->setFontSize(28);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setColor(platform::Color::FromBytes(250, 210, 80));  // gold on the dark screen
    c.counter = win->AddComponent<ClassicWinCounter>();
    c.counter->Set(0);
    return c;
}

platform::Text* WheelText(SceneObject& canvas, const char* name, platform::Vector2 at, const std::string& text);
void WheelCaption(SceneObject& canvas, const char* name, platform::Vector2 at, const std::string& text);
std::string WheelAmount(double v);
constexpr const char* kClassicJackpotWin = "ClassicJackpotWin";  // under "Canvas"

// A jackpot's celebration: its amount shown for `seconds`, then the jackpot step goes on.
class ClassicJackpotShow : public platform::Component {
  public:
    platform::Ref<Classic::JackpotPlayer> player;
    platform::Ref<platform::Text> text;
    float seconds = 1.0f;

    void Show(double amount) {
        sceneObject()->SetActive(true);
        if (text) text->setText("JACKPOT " + WheelAmount(amount));
        StartCoroutine(ShowRoutine());
    }

  private:
    platform::Routine ShowRoutine() {
        co_await platform::WaitForSeconds{seconds};
        if (player) player->Stop();
        sceneObject()->SetActive(false);
    }
};

constexpr const char* kClassicFaceReel = "ClassicFaceReel";
constexpr const char* kClassicPairLeft = "ClassicPairLeft";
constexpr const char* kClassicPairRight = "ClassicPairRight";
constexpr const char* kClassicAllView = "ClassicAllView";
constexpr const char* kClassicFire = "ClassicFire";
constexpr int32_t kClassicFaceReelPictures = 8;

// The picture reel's roll stood in for by time: it reports its start and, later, its landing.
class ClassicFaceReelRoll : public platform::Component {
  public:
    platform::Ref<ChangeFaceDataPlayer> player;
    float startSeconds = 0.3f, landSeconds = 0.5f;

  protected:
    // each time the pool hands the reel out (a pooled clone may have started before)
    void OnEnable() override { StartCoroutine(RollRoutine()); }

  private:
    platform::Routine RollRoutine() {
        co_await platform::WaitForSeconds{startSeconds};
        if (player) player->StopReelStart();
        co_await platform::WaitForSeconds{landSeconds};
        if (player) player->StopReelRoll();
    }
};

// The changed-faces step of the second pass: a holder for a picture reel on each window cell, the reel's
// template (eight pictures) in the scene's object pool, the whole-view light and the cells' fire in its
// effect pool; the pictures are the machine's symbols', the first the gold one.
ChangeFaceDataPlayer* BuildClassicChangeFaces(SceneObject& flow, SceneObject& canvas, const ClassicChain& c) {
    auto* faces = ClassicStep<ChangeFaceDataPlayer>(flow, "ChangeFaceDataPlayer");
    platform::EnsureRectTransform(*faces->sceneObject())->setSizeDelta({400, 300});
    faces->ChangeFaceEffect = kClassicFaceReel;
    faces->AllViewEffect = kClassicAllView;
    faces->GridEffect = kClassicFire;
    faces->FireDuration = 0.3f;
    faces->_EffectRoot = canvas.transform()->Find(kClassicMachine);
    for (Symbol* symbol : c.window)
        faces->_SingleReels.emplace_back(
            symbol ? ClassicRect(*symbol->sceneObject(), "FaceReel", {kClassicCellWidth, kClassicCellHeight}, {0, 0})
                         ->transform()
                   : nullptr);
    if (c.machine)
        for (const auto& identity : c.machine->SymbolIdentities())
            if (identity.Sprite()) faces->_SingleRollImage.push_back({identity.Rank(), identity.Sprite()});
    platform::Ref<ChangeFaceDataPlayer> player = faces;
    if (SceneObject* pool = SceneObject::Find("Canvas/SlotObjectPool"))
        scenes::AddPoolTemplate(pool->transform(), kClassicFaceReel, [player](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({kClassicCellWidth, kClassicCellHeight});
            for (int32_t i = 0; i < kClassicFaceReelPictures; ++i)
                ClassicRect(root, "Picture" + std::to_string(i), {kClassicCellWidth - 4, kClassicCellHeight - 4},
                            {0, (static_cast<float>(kClassicFaceReelPictures) / 2 - static_cast<float>(i)) *
                                    kClassicCellHeight})
                    ->AddComponent<platform::Image>();
            root.AddComponent<ClassicFaceReelRoll>()->player = player;
        });
    if (SceneObject* effects = SceneObject::Find("EffectPool")) {
        auto controller = ClassicCellEffectController();
        for (const char* name : {kClassicAllView, kClassicFire})
            scenes::AddPoolTemplate(effects->transform(), name, [controller, name](SceneObject& root) {
                platform::EnsureRectTransform(root)->setSizeDelta({kClassicCellWidth, kClassicCellHeight});
                root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 90, 20, 150));
                // the cells' fire flickers
                if (std::string(name) == kClassicFire) root.AddComponent<FireBlinking>();
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                auto* effect = root.AddComponent<AnimationEffect>();
                effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
            });
    }
    return faces;
}

// The steps after the pays: the whole-window wins and their card, then (after the win step) the feature
// triggers, whose transition passes at once (these titles have no feature scene), and the producer's end.
void AddClassicCellEffect(const char* name, platform::Color color) {
    SceneObject* effects = SceneObject::Find("EffectPool");
    if (!effects) return;
    auto controller = ClassicCellEffectController();
    scenes::AddPoolTemplate(effects->transform(), name, [controller, color](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({kClassicCellWidth, kClassicCellHeight});
        root.AddComponent<platform::Image>()->setColor(color);
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
    });
}

constexpr const char* kClassicGiveUp = "ClassicGiveUp";
constexpr const char* kClassicGiveMiddle = "ClassicGiveMiddle";
constexpr const char* kClassicGiveDown = "ClassicGiveDown";

// The second pass's given symbols: their arrival on their reels, the new window's pays, their line effects
// and wins; it ends where `next` goes on.
template <class Next>
void BuildClassicGiveSymbols(SceneObject& flow, ClassicChain& c, Next* next,
                             const std::shared_ptr<const PayTableParameter>& payTable,
                             platform::AudioSource* winSource) {
    auto* give = ClassicStep<GiveSymbolPlayer>(flow, "GiveSymbolPlayer");
    auto table = std::make_shared<GiveSymbolParameter>();
    if (c.machine)
        for (const auto& identity : c.machine->SymbolIdentities())
            table->_GiveSymbol.push_back({identity.Rank(), kClassicGiveUp, kClassicGiveDown, kClassicGiveMiddle});
    give->_GiveSymbolPara = table;
    give->_ChgSymbolDuration = 0.4f;
    give->_IdleDuration = 0.2f;
    SceneObject* machine = SceneObject::Find(std::string("Canvas/") + kClassicMachine);
    if (machine) {
        give->_EffectRoot = machine->transform();
        for (Reel* reel : machine->GetComponentsInChildren<Reel>()) give->_Rect.emplace_back(reel->transform());
    }
    for (const char* name : {kClassicGiveUp, kClassicGiveMiddle, kClassicGiveDown})
        AddClassicCellEffect(name, platform::Color::FromBytes(60, 220, 120, 150));
    auto* pays = ClassicStep<GiveSymbolPayTable>(flow, "GiveSymbolPayTable");
    pays->_Parameter = payTable;
    auto* lines = ClassicStep<GiveSymbolPayResult>(flow, "GiveSymbolPayResult");
    lines->_EffectRoot = machine ? machine->transform() : nullptr;
    lines->_LineRoot = c.lineRoot ? c.lineRoot->transform() : nullptr;
    lines->_effectDelayTime = 0;
    auto* win = ClassicStep<GiveSymbolWinPlayer>(flow, "GiveSymbolWinPlayer");
    win->_EffectRoot = machine ? machine->transform() : nullptr;
    win->_WinPlayType = WinPlayType::WinBet;
    win->_DefaultAudioClip = ClassicClip("ClassicGiveWin", 1.0f);
    win->_WinBetAudios = {{10, ClassicClip("ClassicGiveWinBig", 2.0f)}};
    give->_OnGiveSymboAudio.AddPersistentListener(winSource, [](platform::AudioSource& a) {
        a.setClip(ClassicClip("ClassicGiveSymbol", 0.5f));
        a.Play();
    });
    for (SlotsResponseEvent* e : {&give->_OnStop, &give->_OnPass})
        e->AddPersistentListener(pays, [](GiveSymbolPayTable& p, const Response& r) { p.GenerateWindowPrizes(r); });
    for (SlotsResponseEvent* e : {&pays->_OnResponse, &pays->_OnPass})
        e->AddPersistentListener(lines, [](GiveSymbolPayResult& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&lines->_OnStop, &lines->_OnPass})
        e->AddPersistentListener(win, [](GiveSymbolWinPlayer& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&win->_OnStop, &win->_OnPass})
        e->AddPersistentListener(next, [](Next& n, const Response& r) { n.Play(r); });
    lines->_OnSkip.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    win->_OnAudio.AddPersistentListener(winSource,
                                        [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& clip) {
                                            s.setClip(clip);
                                            s.Play();
                                        });
    c.giveSymbol = give;
}

template <class PayStep, class WinStep>
void BuildClassicTail(SceneObject& flow, SceneObject& canvas, ClassicChain& c, PayStep& scatter, WinStep& win,
                      const std::shared_ptr<const PayTableParameter>& payTable) {
    auto* allKind = ClassicStep<AllOfAKindPayResultPlayer>(flow, "AllOfAKindPayResultPlayer");
    auto* mixedKind = ClassicStep<MixedKindPayResultsPlayer>(flow, "MixedKindPayResultsPlayer");
    auto* card = ClassicStep<AllOfKindEffectPlayer>(flow, "AllOfKindEffectPlayer");
    card->_effectName = kClassicKindCard;
    card->_effectRoot =
        ClassicRect(canvas, "ClassicKindCardRoot", {300, 80}, {kClassicMachineX - 60, 200})->transform();
    card->_PayTableParameter = payTable;
    card->_Clip = ClassicClip("ClassicKindCard", kClassicKindCardSeconds);
    if (SceneObject* pool = SceneObject::Find("Canvas/SlotObjectPool")) {
        platform::Ref<AllOfKindEffectPlayer> cardPlayer = card;
        scenes::AddPoolTemplate(pool->transform(), kClassicKindCard, [cardPlayer](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({300, 80});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 20, 120, 220));
            auto* kind = root.AddComponent<KindOfKindEffect>();
            kind->_AudioSource = root.AddComponent<platform::AudioSource>();
            SceneObject* caption = ClassicRect(root, "Caption", {280, 60}, {0, 0});
            auto* text = caption->AddComponent<platform::Text>();
            text->setFontSize(20);
            kind->_OnText.AddPersistentListener(text, [](platform::Text& t, const std::string& s) { t.setText(s); });
            kind->_OnStop.AddPersistentListener(kind, [cardPlayer](KindOfKindEffect& k) {
                if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(k.sceneObject(), 0);
                if (cardPlayer) cardPlayer->Stop();
            });
        });
    }
    auto* faces = BuildClassicChangeFaces(flow, canvas, c);
    auto* jackpot = ClassicStep<Classic::JackpotPlayer>(flow, "JackpotPlayer");
    jackpot->_EffectRoot = canvas.transform()->Find(kClassicMachine);
    jackpot->_jackpotEffectDuration = 0.5f;
    auto* scatterFeature = ClassicStep<ScatterFeatureGamePlayer>(flow, "ScatterFeatureGamePlayer");
    auto* lineFeature = ClassicStep<LineFeatureGamePlayer>(flow, "LineFeatureGamePlayer");

    auto next = [](SlotsResponseEvent& e, auto* step) {
        e.AddPersistentListener(step, [](auto& s, const Response& r) { s.Play(r); });
    };
    next(scatter._OnStop, allKind);
    next(scatter._OnPass, allKind);
    next(allKind->_OnStop, mixedKind);
    next(allKind->_OnPass, mixedKind);
    next(mixedKind->_OnStop, &win);
    next(mixedKind->_OnPass, &win);
    SceneObject* winAudio = flow.CreateChild("WinAudio");
    auto* winSource = winAudio->AddComponent<platform::AudioSource>();
    if (c.givesSymbols) {
        // the second pass: given symbols when the spin gives one, else changed faces
        BuildClassicGiveSymbols(flow, c, jackpot, payTable, winSource);
        platform::Ref<GiveSymbolPlayer> give = c.giveSymbol;
        for (SlotsResponseEvent* e : {&win._OnStop, &win._OnPass})
            e->AddPersistentListener(faces, [give](ChangeFaceDataPlayer& f, const Response& r) {
                if (give && r && r->GiveSymbolData && r->GiveSymbolData->Indices)
                    give->Play(r);
                else
                    f.Play(r);
            });
    } else {
        next(win._OnStop, faces);
        next(win._OnPass, faces);
    }
    next(faces->_OnStop, jackpot);
    next(faces->_OnPass, jackpot);
    next(jackpot->_OnStop, scatterFeature);
    next(jackpot->_OnPass, scatterFeature);
    // a credited jackpot: its amount on "Canvas/ClassicJackpotWin" for a while, then the chain goes on
    platform::Text* jackpotText = WheelText(canvas, kClassicJackpotWin, {kClassicMachineX, kClassicMachineY + 150}, "");
    jackpotText->sceneObject()->SetActive(false);
    auto* celebration = jackpotText->sceneObject()->AddComponent<ClassicJackpotShow>();
    celebration->player = jackpot;
    celebration->text = jackpotText;
    for (HighScoreAutoEvent* e : {&jackpot->_OnJackpot4, &jackpot->_OnJackpot5}) {
        e->AddPersistentListener(celebration, [](ClassicJackpotShow& show, double v, bool) { show.Show(v); });
        e->AddPersistentListener(c.counter, [](ClassicWinCounter& w, double v, bool) { w.Add(v); });
    }
    next(scatterFeature->_OnStop, lineFeature);
    next(scatterFeature->_OnPass, lineFeature);
    // a free spin's score step (the others pass it), then the producer's end
    auto* freeScore = ClassicStep<Classic::FreeGameScorePlayer>(flow, "FreeGameScorePlayer");
    // a spin that opens a bonus the title enters by itself goes through the specific feature step: its
    // way in (passed at once: the bonus scene's own fade-in is the transition), then the score step
    auto* specificFeature = ClassicStep<SpecificFeatureGamePlayer>(flow, "SpecificFeatureGamePlayer");
    specificFeature->_duration = 0.3f;
    specificFeature->_OnPlayFreeBonusGameEffect.AddPersistentListener(
        specificFeature, [](SpecificFeatureGamePlayer& p) { p.PassTheFreeBonusGameEffect(); });
    next(specificFeature->_OnStop, freeScore);
    for (SlotsResponseEvent* e : {&lineFeature->_OnStop, &lineFeature->_OnPass})
        e->AddPersistentListener(
            freeScore, [specificFeature, enters = c.entersBonus](Classic::FreeGameScorePlayer& f, const Response& r) {
                if (r && (*enters)(r))
                    specificFeature->Play(r);
                else
                    f.Play(r);
            });
    for (SlotsResponseEvent* e : {&freeScore->_OnStop, &freeScore->_OnPass})
        e->AddPersistentListener(c.producer, [](ClassicResponseProducer& p, const Response& r) { p.Finish(r); });
    c.scatterFeature = scatterFeature;
    c.freeScore = freeScore;
    for (KindPayResultPlayerBase* kind :
         {static_cast<KindPayResultPlayerBase*>(allKind), static_cast<KindPayResultPlayerBase*>(mixedKind)}) {
        kind->_OnAllOfKindEffect.AddPersistentListener(card,
                                                       [](AllOfKindEffectPlayer& p, const Response& r) { p.Play(r); });
        kind->_OnWinPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
        card->_OnEffectDespawn.AddPersistentListener(kind, [](KindPayResultPlayerBase& k) { k.Stop(); });
    }
    scatterFeature->_OnPlayBonusGameEffect.AddPersistentListener(
        scatterFeature, [](ScatterFeatureGamePlayer& p) { p.PassTheFreeGameEffect(); });
    scatterFeature->_OnPlayFreeGameEffect.AddPersistentListener(
        scatterFeature, [effect = c.freeGameEffect](ScatterFeatureGamePlayer& p) { (*effect)(p); });
    lineFeature->_OnPlayFreeGameEffect.AddPersistentListener(
        lineFeature, [](LineFeatureGamePlayer& p) { p.PassTheFreeGameEffect(); });
    if constexpr (requires { win._OnAudio; })
        win._OnAudio.AddPersistentListener(
            winSource, [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& clip) {
                s.setClip(clip);
                s.Play();
            });
}

struct ClassicAssets {
    std::shared_ptr<SlotsMachineParameter> machine;
    std::shared_ptr<const PayTableParameter> payTable;
    std::shared_ptr<const SymbolRankParameter> symbolRanks;
};

ClassicAssets LoadClassicAssets(platform::AssetBundle& bundle, const char* gameId) {
    ClassicAssets assets;
    auto machine = scenes::ReadTitleParameter(bundle, "SlotsMachineParameter");
    auto payTable = scenes::ReadTitleParameter(bundle, "PayTableParameter");
    auto ranks = scenes::ReadTitleParameter(bundle, "SymbolRankParameter");
    if (!machine || !payTable || !ranks) return assets;
    assets.machine = std::make_shared<SlotsMachineParameter>(ClassicMachineParameterFromJson(*machine));
    assets.machine->_GameId = gameId;
    assets.payTable = std::make_shared<PayTableParameter>(ClassicPayTableFromJson(*payTable));
    assets.symbolRanks = std::make_shared<SymbolRankParameter>(ClassicSymbolRanksFromJson(*ranks));
    return assets;
}

// The title kit's scene with the classic machine and the chain's shared steps; null parts when the
// title's assets are missing (logged).
struct ClassicScene {
    scenes::SlotTitleScene title;
    ClassicAssets assets;
    ClassicReels reels;
    SceneObject* flow = nullptr;
    ClassicChain chain;
};

// ---- the information panel ----

bool ClassicWinsWheel(const SlotsResponse& r, const std::string& scene = std::string());

// A winner row: date, nickname, score and bet texts, the kind's mark.
// The ink of the information panel's texts, light on its dark plate.
constexpr platform::Color kClassicInfoInk{0.92f, 0.92f, 0.96f, 1.0f};

void ClassicWinnerRow(SceneObject& row) {
    namespace w = scenes::panel_widgets;
    platform::EnsureRectTransform(row)->setSizeDelta({900, 40});
    auto* sample = row.AddComponent<WinnerSample>();
    platform::Text* date = w::Label(row, "Date", "", {-330, 0}, {220, 40});
    platform::Text* id = w::Label(row, "Nickname", "", {-120, 0}, {200, 40});
    platform::Text* chip = w::Label(row, "Score", "", {90, 0}, {200, 40});
    platform::Text* bet = w::Label(row, "Bet", "", {290, 0}, {180, 40});
    platform::Text* kind = w::Label(row, "Kind", "", {410, 0}, {60, 40});
    // centred in their columns: a name's first letter never runs out of its cell
    // light on the panel's dark plate
    for (platform::Text* t : {date, id, chip, bet, kind}) {
        t->setAlignment(platform::TextAnchor::MiddleCenter);
        t->setColor(kClassicInfoInk);
    }
    sample->_ItemDate.AddPersistentListener(date, [](platform::Text& t, const std::string& v) { t.setText(v); });
    sample->_ItemID.AddPersistentListener(id, [](platform::Text& t, const std::string& v) { t.setText(v); });
    sample->_ItemChip.AddPersistentListener(
        chip, [](platform::Text& t, double v) { t.setText(platform::Format("{0:N0}", v)); });
    sample->_ItemBet.AddPersistentListener(bet, [](platform::Text& t, const std::string& v) { t.setText(v); });
    sample->_ItemTypeSprite.AddPersistentListener(
        kind, [](platform::Text& t, int32_t v) { t.setText(v == 0 ? "MEGA" : "JP"); });
}

platform::LineChart* ClassicChart(SceneObject& parent, const char* name, platform::Vector2 at, platform::Color color) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({730, 160});
    rect->setAnchoredPosition(at);
    auto* chart = o->AddComponent<platform::LineChart>();
    chart->setColor(color);
    return chart;
}

// "Canvas/InfoButton" opens "Canvas/GameInformControlPanel": page 0 the win multiples of the last spins,
// page 1 the return rates, pages 2 and 3 the game's biggest and jackpot winners of a bet room. The
// machine's history is kept by the scene's GameInformControlDataManager from every classic result.
void BuildClassicInformation(ClassicScene& s) {
    namespace w = scenes::panel_widgets;
    SceneObject& canvas = *s.title.canvas;
    auto* data = SceneObject::Create("GameInformControlDataManager")->AddComponent<GameInformControlDataManager>();
    platform::Button* info = w::Button(canvas, "InfoButton", "Info", {400, 270});
    platform::EnsureRectTransform(*info->sceneObject())->setSizeDelta({160, 64});
    SceneObject* tip = info->sceneObject()->CreateChild("GreenHand");
    // in the button's upper right corner, clear of its caption
    platform::EnsureRectTransform(*tip)->setSizeDelta({24, 24});
    platform::EnsureRectTransform(*tip)->setAnchoredPosition({64, 18});
    tip->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(230, 40, 40));
    tip->GetComponent<platform::Image>()->setRaycastTarget(false);
    data->MainGameControlTip = tip->AddComponent<GreenHandControl>();
    data->ControlMainGameGreenHand(data->ControlMainGameGreenHand());

    SceneObject* root = w::Panel(canvas, "GameInformControlPanel", {1000, 620}, true);
    // opaque: the reels do not show through the pages
    root->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 24, 40));
    // a window over the title: it comes to the front on a backdrop that hides the title's buttons
    scenes::LayOutLobbyWindow(*root);
    scenes::BuildRpcRequester(*root);
    auto* panel = root->AddComponent<GameInformControlPanel>();
    panel->_OpenAnimator = root->AddComponent<platform::Animator>();
    panel->_MultiLanguageTitle = w::Label(*root, "Title", "", {0, 270}, {600, 50});
    panel->_MultiLanguageTitle->setAlignment(platform::TextAnchor::MiddleCenter);
    panel->YGateAndPos = {{1, 20}, {10, 60}, {100, 110}, {500, 140}};
    panel->LowestYGateAndPos = {0, 0};
    panel->HighestYGateAndPos = {1000, 160};
    panel->YReturnGateAndPos = {{0.5, 40}, {1, 80}, {1.5, 120}};
    panel->LowestYReturnGateAndPos = {0, 0};
    panel->HighestYReturnGateAndPos = {3, 160};
    panel->Win500BetRenderer = ClassicChart(*root, "Win500Chart", {0, 40}, platform::Color::FromBytes(250, 200, 60));
    panel->Win500BetMARenderer =
        ClassicChart(*root, "Win500AverageChart", {0, 40}, platform::Color::FromBytes(80, 200, 250));
    panel->ReturnBetRenderer = ClassicChart(*root, "ReturnChart", {0, 40}, platform::Color::FromBytes(120, 230, 120));
    panel->CloneText500BetRoot = ClassicRect(*root, "Win500Labels", {730, 160}, {0, 40})->transform();
    panel->CloneTextReturnRoot = ClassicRect(*root, "ReturnLabels", {730, 160}, {0, 40})->transform();
    SceneObject* red = ClassicRect(*root, "RedPoint", {12, 12}, {0, -40});
    red->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(230, 40, 40));
    panel->RedPointRect = red->transform();
    platform::Text* superWin = w::Label(*root, "LastSuperWin", "", {-250, -120}, {400, 40});
    platform::Text* feature = w::Label(*root, "LastFeatureGame", "", {250, -120}, {400, 40});
    panel->LastSuperWin.AddPersistentListener(superWin, [](platform::Text& t, const std::string& v) { t.setText(v); });
    panel->LastFeatureGame.AddPersistentListener(feature,
                                                 [](platform::Text& t, const std::string& v) { t.setText(v); });
    // the winner rows under the page buttons, one under another at their own height
    SceneObject* items = ClassicRect(*root, "ItemRoot", {900, 300}, {0, 0});
    auto* layout = items->AddComponent<platform::VerticalLayoutGroup>();
    layout->setSpacing(4);
    layout->setChildForceExpandHeight(false);
    layout->setChildControlHeight(false);
    layout->setChildControlWidth(false);
    panel->MegaAndJackpotItemRoot = items->transform();
    panel->MegaHeroTemplate = platform::Prefab::Make("MEGAHero(Sample)", ClassicWinnerRow);
    panel->JackpotHeroTemplate = platform::Prefab::Make("JackpotHero(Sample)", ClassicWinnerRow);
    panel->ShowGateTextTemplate = platform::Prefab::Make("ShowGateText", [](SceneObject& label) {
        platform::EnsureRectTransform(label)->setSizeDelta({80, 24});
        label.AddComponent<platform::Text>()->setFontSize(14);
    });
    // the page buttons, the bet room row and the close button
    platform::Ref<GameInformControlPanel> ref = panel;
    const char* pages[] = {"HistoryButton", "ReturnButton", "MegaWinButton", "JackpotButton"};
    const char* captions[] = {"History", "Return", "Big wins", "Jackpots"};
    for (int32_t k = 0; k < 4; ++k) {
        platform::Button* b =
            w::Button(*root, pages[k], captions[k], {-375.0f + 250.0f * static_cast<float>(k), 200}, [ref, k] {
                if (ref) ref->OpenSpecialPanel(k);
            });
        platform::EnsureRectTransform(*b->sceneObject())->setSizeDelta({220, 56});
    }
    panel->MegaWinTip =
        ClassicRect(*root->transform()->Find("MegaWinButton")->sceneObject(), "GreenHand", {20, 20}, {100, 20})
            ->AddComponent<GreenHandControl>();
    panel->JackpotTip =
        ClassicRect(*root->transform()->Find("JackpotButton")->sceneObject(), "GreenHand", {20, 20}, {100, 20})
            ->AddComponent<GreenHandControl>();
    panel->MinusButton = w::Button(*root, "MinusButton", "-", {-200, -250}, [ref] {
        if (ref) ref->BetLevelDown();
    });
    panel->PlusButton = w::Button(*root, "PlusButton", "+", {200, -250}, [ref] {
        if (ref) ref->BetLevelUp();
    });
    for (platform::Button* b : {panel->MinusButton.get(), panel->PlusButton.get()})
        platform::EnsureRectTransform(*b->sceneObject())->setSizeDelta({120, 56});
    platform::Text* room = w::Label(*root, "BetRoom", "", {0, -250}, {200, 50});
    for (platform::Text* t : {panel->_MultiLanguageTitle.get(), superWin, feature, room}) t->setColor(kClassicInfoInk);
    panel->_BetLevel.AddPersistentListener(
        room, [](platform::Text& t, int32_t v) { t.setText(platform::Format("ROOM {0}", v + 1)); });
    platform::Button* close = w::Button(*root, "CloseButton", "Close", {400, 270});
    platform::EnsureRectTransform(*close->sceneObject())->setSizeDelta({140, 56});
    platform::Ref<SceneObject> rootRef = root;
    close->onClick().AddListener([ref, rootRef] {
        if (ref) ref->CloseGameInfoPanel();
        if (rootRef) rootRef->SetActive(false);
    });
    info->onClick().AddListener([ref, rootRef] {
        if (!rootRef || !ref) return;
        rootRef->SetActive(true);
        ref->OpenGameInfoPanel();
    });
    root->SetActive(false);
    // every classic result joins the history
    platform::Ref<GameInformControlDataManager> dataRef = data;
    s.chain.producer->_OnFinish.AddPersistentListener(data, [](GameInformControlDataManager& d, const Response& r) {
        if (!r) return;
        platform::Json spin = platform::Json::object();
        spin["totalBet"] = r->Bet;
        spin["totalWin"] = r->TotalScore;
        if (ClassicWinsWheel(*r)) spin["bg"] = true;
        spin["jpResult"] = 0;
        d.AddGameSpinRecord(spin);
    });
}

// The spin button takes taps again in the next frame (after the release that ended a long press).
platform::Routine ClassicTapsAgain(platform::Ref<platform::Button> button) {
    co_await platform::NextFrame{};
    if (button) button->setInteractable(true);
}

bool BuildClassicScene(platform::Scene& scene, const char* sceneName, const char* gameId, ClassicScene& out) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = sceneName;
    setup.bundleName = kRovuzizi;
    // a title on Rovuzizi's bundle carries its own game id
    if (std::string(gameId) != kRovuzizeGameId) setup.gameId = gameId;
    out.title = scenes::BuildSlotTitleScene(scene, setup);
    if (!out.title.bundle || !out.title.machine || !out.title.canvas || !out.title.backend) return false;
    out.assets = LoadClassicAssets(*out.title.bundle, gameId);
    if (!out.assets.machine) {
        Debug::LogError(std::string(sceneName) + ": the classic parameters are missing");
        return false;
    }
    RegisterClassicReelStateBehaviour();
    RegisterEffectStateBehaviours();
    SlotsMachine& machine = *out.title.machine;
    machine._SlotsMachineParameter = out.assets.machine;
    AddClassicEffects(*out.assets.machine);
    // the kit's machine keeps its part in the scene's flow but shows nothing: the classic reels spin
    if (SceneObject* kitReels = machine.sceneObject()) {
        auto* hidden = kitReels->AddComponent<platform::CanvasGroup>();
        hidden->setAlpha(0.0f);
        hidden->setBlocksRaycasts(false);
        hidden->setInteractable(false);
    }
    out.reels = BuildClassicReels(*out.title.canvas, machine, out.assets.machine);
    out.flow = SceneObject::Create(kClassicFlow);
    out.chain = BuildClassicCommon(*out.flow, *out.title.canvas, out.reels);
    out.chain.window = machine.GetWindowSymbols();
    out.chain.machine = out.assets.machine;
    // the bet list of the first room, kept for the scene's bet controls (a bet past what they count is
    // left out)
    std::vector<int32_t> bets;
    if (!out.assets.payTable->Bets().empty())
        for (double bet : out.assets.payTable->Bets().front().Bet)
            if (const std::optional<int64_t> whole = AnswerValue::Whole(bet))
                if (const std::optional<int32_t> fits = AnswerValue::Fit<int32_t>(*whole)) bets.push_back(*fits);
    out.flow->AddComponent<BetSwithcher>()->Initialized(std::move(bets));
    ClassicResponseProducer* producer = out.chain.producer;
    producer->_Builder._SlotsMachineParameter = out.assets.machine;
    producer->_Builder._PayTableParameter = out.assets.payTable;
    producer->_Builder._SymbolRankParameter = out.assets.symbolRanks;
    // every usable answer is read first; one that does not fit ends the spin on the backend's error path
    platform::Ref<ClassicResponseProducer> producerRef = producer;
    out.title.backend->_TitleAnswer = [producerRef](const platform::Json& answer) {
        return producerRef && producerRef->TakeAnswer(answer);
    };
    // the spin button comes back once both chains have shown the spin: the slot core's, whose score step
    // turns the button's state back from "Stop" when it has booked the spin (a tap before that would stop
    // an auto spin instead of spinning), and the classic one
    if (out.title.chainEnd && out.title.spinButton) {
        platform::Ref<SceneObject> button = out.title.spinButton;
        platform::Ref<ButtonSwitcher> switcher = out.title.spinButton->GetComponent<ButtonSwitcher>();
        // the app's "a slot spin runs" flag follows the button, as the title kit keeps it
        platform::Ref<GameControlPanel> panel = out.title.canvas->GetComponent<GameControlPanel>();
        auto coreEnded = std::make_shared<bool>(true);
        machine._SlotModule_OnSpin.AddPersistentListener(
            producer, [coreEnded](ClassicResponseProducer&, const auto&) { *coreEnded = false; });
        out.title.chainEnd->OnResponse.AddPersistentListener(
            producer, [button, switcher, panel, coreEnded](ClassicResponseProducer& p, const auto&) {
                const bool scoring = switcher && switcher->State() == "Stop";
                if (!scoring) *coreEnded = true;
                if ((!p.Playing() && !scoring) || !button) return;
                button->SetActive(false);
                if (panel) panel->IsSlotSpinningState(true);
            });
        if (switcher)
            switcher->_OnStateChanged.AddPersistentListener(
                producer, [button, panel, coreEnded](ClassicResponseProducer& p, const std::string& state) {
                    if (state == "Stop") return;
                    *coreEnded = true;
                    if (p.Playing() || !button || button->activeSelf() || ClassicLeaving()) return;
                    button->SetActive(true);
                    if (panel) panel->IsSlotSpinningState(false);
                });
        producer->_OnFinish.AddPersistentListener(
            producer, [button, panel, coreEnded](ClassicResponseProducer&, const Response&) {
                if (!*coreEnded || !button || button->activeSelf() || ClassicLeaving()) return;
                button->SetActive(true);
                if (panel) panel->IsSlotSpinningState(false);
            });
    }
    // A press held a second on the idle spin button starts an auto spin with no end (a tap on the button
    // in its auto state stops it). The button takes no tap until the frame after the finger's release, so
    // that the release of the long press does not stop the run it started.
    if (out.title.spinButton) {
        auto* hold = out.title.spinButton->AddComponent<LongClick>();
        hold->_pressSec = 1;
        platform::Ref<platform::Button> tapped = out.title.spinButton->GetComponent<platform::Button>();
        platform::Ref<ButtonSwitcher> switcher = out.title.spinButton->GetComponent<ButtonSwitcher>();
        hold->_longStart.AddPersistentListener(hold, [tapped, switcher](LongClick&) {
            if (!tapped || !switcher || switcher->State() != ButtonSwitcher::kSpin || !AutoSpiner::IsExist()) return;
            tapped->setInteractable(false);
            AutoSpiner* spiner = AutoSpiner::Instance();
            spiner->isStopAtCount(false);
            spiner->StartAutoSpin();
        });
        hold->_longEnd.AddPersistentListener(hold, [tapped](LongClick& h) {
            if (tapped && !tapped->interactable()) h.StartCoroutine(ClassicTapsAgain(tapped));
        });
    }
    // the booked spin (after the debit) starts the chain
    machine._SlotModule_OnSpin.AddPersistentListener(
        producer,
        [](ClassicResponseProducer& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { p.Play(r); });
    out.chain.spin->_OnStart.AddPersistentListener(out.chain.counter,
                                                   [](ClassicWinCounter& w, const Response&) { w.Clear(); });
    BuildClassicInformation(out);
    return true;
}

void BuildRovuziziWheelEntry(ClassicScene& s);
void BuildClassicWheelEntry(ClassicScene& s, const ClassicWheelTitle& t);
void BuildVadavIravPickEntry(ClassicScene& s);
void BuildClassicLineChain(ClassicScene& s);
void BuildCasinoLineChain(ClassicScene& s);
void BuildClassicPickBonusEntry(ClassicScene& s, const char* title, const char* gameId);
void BuildVadavIravFreeGames(ClassicScene& s);

void BuildRovuzizi(platform::Scene& scene) {
    ClassicScene s;
    if (!BuildClassicScene(scene, kRovuzizi, kRovuzizeGameId, s)) return;
    BuildClassicLineChain(s);
    BuildRovuziziWheelEntry(s);
}

// Game 1009: a line machine like Rovuzizi whose spins may win VadovAdizi's lamp-and-roll wheel.
void BuildClassic1009(platform::Scene& scene) {
    ClassicScene s;
    if (!BuildClassicScene(scene, kClassic1009, kClassic1009GameId, s)) return;
    BuildClassicLineChain(s);
    BuildClassicWheelEntry(s, Classic1009WheelTitle());
}

void BuildVadavIrav(platform::Scene& scene) {
    ClassicScene s;
    if (!BuildClassicScene(scene, kVadavIrav, kVadavIravGameId, s)) return;
    BuildCasinoLineChain(s);
    BuildVadavIravPickEntry(s);
    BuildClassicPickBonusEntry(s, kVadavIrav, kVadavIravGameId);
    BuildVadavIravFreeGames(s);
}

// The pairs turn into one symbol before the pays are shown (after the spin step).
PairSymbolRankPlayer* BuildClassicPairs(ClassicScene& s) {
    auto* pairs = ClassicStep<PairSymbolRankPlayer>(*s.flow, "PairSymbolRankPlayer");
    pairs->_EffectRoot = s.reels.root->transform();
    pairs->AfterChangeRank = SymbolRank::Seven;
    pairs->LeftSymbolEffect = kClassicPairLeft;
    pairs->RightSymbolEffect = kClassicPairRight;
    for (const char* name : {kClassicPairLeft, kClassicPairRight})
        AddClassicCellEffect(name, platform::Color::FromBytes(240, 80, 160, 150));
    for (SlotsResponseEvent* e : {&s.chain.spin->_OnStop, &s.chain.spin->_OnPass})
        e->AddPersistentListener(pairs, [](PairSymbolRankPlayer& p, const Response& r) { p.Play(r); });
    return pairs;
}

// The line machine's steps: spin, lines, scatters, the shared tail.
void BuildClassicLineChain(ClassicScene& s) {
    ClassicChain& c = s.chain;
    SceneObject& flow = *s.flow;
    const auto window = s.title.machine->GetWindowSymbols();

    // the pay lines, each through its window cells, hidden until a line result shows it
    auto* winLines = flow.AddComponent<Classic::WinLineManager>();
    SceneObject* lineObject = flow.CreateChild("LinePayResultsPlayer");
    const auto& payLines = s.assets.payTable->PayLines();
    auto lightController = ClassicLineLightController();
    for (size_t k = 0; k < payLines.size(); ++k) {
        SceneObject* line = lineObject->CreateChild("Line" + std::to_string(k));
        line->SetActive(false);
        auto* legacy = line->AddComponent<Linelegacy>();
        std::vector<platform::Ref<Symbol>> symbols;
        for (int32_t cell : payLines[k].Indices)
            if (cell >= 0 && static_cast<size_t>(cell) < window.size())
                symbols.emplace_back(window[static_cast<size_t>(cell)]);
        legacy->SetSymbols(std::move(symbols));
        auto* lights = line->AddComponent<Classic::LineLightController>();
        SceneObject* light = line->CreateChild("Light");
        light->AddComponent<platform::Animator>()->setRuntimeAnimatorController(lightController);
        lights->_lights.emplace_back(light);
        lights->_winLineManager = winLines;
    }
    auto* linePay = lineObject->AddComponent<LinePayResultsPlayer>();
    linePay->_chipPoolFrame = lineObject;
    auto* scatter = ClassicStep<ScatterPayResultsPlayer>(flow, "ScatterPayResultsPlayer");
    auto* win = ClassicStep<WinPlayer>(flow, "WinPlayer");
    win->_DefaultAudioClip = ClassicClip("ClassicWin", 1.0f);
    win->_WinBetAudios = {{0, ClassicClip("ClassicWinSmall", 1.0f)}, {10, ClassicClip("ClassicWinBig", 2.0f)}};

    c.producer->_OnResponse.AddPersistentListener(c.spin, [](Classic::SpinPlayer& p, const Response& r) { p.Play(r); });
    c.spin->_OnStart.AddPersistentListener(winLines,
                                           [](Classic::WinLineManager& m, const Response&) { m.CloseAllLineLight(); });
    auto* pairs = BuildClassicPairs(s);
    for (SlotsResponseEvent* e : {&pairs->_OnStop, &pairs->_OnPass})
        e->AddPersistentListener(linePay, [](LinePayResultsPlayer& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&linePay->_OnStop, &linePay->_OnPass})
        e->AddPersistentListener(scatter, [](ScatterPayResultsPlayer& p, const Response& r) { p.Play(r); });
    linePay->_OnStop.AddPersistentListener(
        winLines, [](Classic::WinLineManager& m, const Response&) { m.PlayWinLineFlashAnimtion(); });
    linePay->_OnLineWinPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    linePay->_OnSkip.AddPersistentListener(c.counter, &ClassicWinCounter::Set);
    scatter->_OnScatterWinPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    BuildClassicTail(flow, *s.title.canvas, c, *scatter, *win, s.assets.payTable);
}

constexpr const char* kCasinoFrame = "CasinoFrame";

// The Casino machine's steps: spin, pairs, the Casino pay step (lines and scatters; the machine's own
// scatter step is left out), the rank change (the sevens shown turn into kings), the shared tail with the
// Casino win step, and a second pass that changes faces or gives symbols. "ClassicFlow/CasinoLines" holds
// both Casino steps and the pay lines' drawings ("Line0" ...).
void BuildCasinoLineChain(ClassicScene& s) {
    ClassicChain& c = s.chain;
    SceneObject& flow = *s.flow;
    const auto window = s.title.machine->GetWindowSymbols();
    s.assets.machine->_ProcessState =
        static_cast<ProcessState>(static_cast<int32_t>(s.assets.machine->GetProcessState()) &
                                  ~static_cast<int32_t>(ProcessState::ScatterPayResults));
    SceneObject* linesObject = flow.CreateChild("CasinoLines");
    const auto& payLines = s.assets.payTable->PayLines();
    for (size_t k = 0; k < payLines.size(); ++k) {
        SceneObject* line = ClassicRect(*linesObject, "Line" + std::to_string(k), {4, 4}, {0, 0});
        line->SetActive(false);
        std::vector<platform::Ref<Symbol>> symbols;
        for (int32_t cell : payLines[k].Indices)
            if (cell >= 0 && static_cast<size_t>(cell) < window.size())
                symbols.emplace_back(window[static_cast<size_t>(cell)]);
        line->AddComponent<Linelegacy>()->SetSymbols(std::move(symbols));
    }
    c.lineRoot = linesObject;
    c.givesSymbols = true;
    auto* pay = linesObject->AddComponent<CasinoPayResultsPlayer>();
    pay->_EffectRoot = s.reels.root->transform();
    pay->_defaultAudioClip = ClassicClip("CasinoWin", 1.0f);
    pay->_audios = {{2, ClassicClip("CasinoWinTwice", 1.0f)},
                    {5, ClassicClip("CasinoWinFive", 1.5f)},
                    {10, ClassicClip("CasinoWinTen", 2.0f)}};
    auto* win = linesObject->AddComponent<CasinoWinPlayer>();
    win->_effectRoot = s.reels.root->transform();
    win->_frame = kCasinoFrame;
    win->_effectSize = {4, 4};
    win->_audioWithBet = {{1, ClassicClip("CasinoPrize", 1.0f)}, {5, ClassicClip("CasinoPrizeBig", 2.0f)}};
    AddClassicCellEffect(kCasinoFrame, platform::Color::FromBytes(250, 220, 60, 160));
    auto* ranks = ClassicStep<ChangeRankToOthers>(flow, "ChangeRankToOthers");
    ranks->_effectRoot = s.reels.root->transform();
    ranks->_changeRankToOtherRank = {{SymbolRank::Seven, SymbolRank::King, 0}};
    ranks->_audioClip = ClassicClip("CasinoRankChange", 0.5f);

    SceneObject* audioObject = flow.CreateChild("CasinoAudio");
    auto* source = audioObject->AddComponent<platform::AudioSource>();
    auto play = [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& clip) {
        if (!clip) return;
        a.setClip(clip);
        a.Play();
    };
    for (AudioClipEvent* e : {&pay->_OnAudio, &win->_gettingPrizeAudio, &ranks->_playingChangeAudio})
        e->AddPersistentListener(source, play);

    c.producer->_OnResponse.AddPersistentListener(c.spin, [](Classic::SpinPlayer& p, const Response& r) { p.Play(r); });
    auto* pairs = BuildClassicPairs(s);
    for (SlotsResponseEvent* e : {&pairs->_OnStop, &pairs->_OnPass})
        e->AddPersistentListener(pay, [](CasinoPayResultsPlayer& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&pay->_OnStop, &pay->_OnPass})
        e->AddPersistentListener(ranks, [](ChangeRankToOthers& p, const Response& r) { p.Play(r); });
    pay->_OnSkip.AddPersistentListener(c.counter, &ClassicWinCounter::Set);
    win->_gettingPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    win->_OnSkip.AddPersistentListener(c.counter, &ClassicWinCounter::Set);
    BuildClassicTail(flow, *s.title.canvas, c, *ranks, *win, s.assets.payTable);
}

void BuildClassic1001(platform::Scene& scene) {
    ClassicScene s;
    if (!BuildClassicScene(scene, kClassic1001, kClassic1001GameId, s)) return;
    ClassicChain& c = s.chain;
    SceneObject& flow = *s.flow;
    const auto window = s.title.machine->GetWindowSymbols();
    const int32_t columns = static_cast<int32_t>(s.assets.machine->WindowColumnCount());

    // the give-wild spin: a frame over each column where its wild effects play
    auto* giveWild = ClassicStep<GiveWildSpinPlayer>(flow, "GiveWildSpinPlayer");
    giveWild->_EffectRoot = s.reels.root->transform();
    giveWild->_StopSpinDuration = 0.12f;
    giveWild->_ListenDuration = 0.3f;
    giveWild->ListenReelStopCount = 1;
    giveWild->_speedUpTime = 0.2f;
    giveWild->ListenReelMulti = 2;
    giveWild->_ListenSymbolRank = SymbolRank::ScatterA;
    giveWild->_StartSpinWildDuration = 0.2f;
    giveWild->OneWildGoEffect = {{kClassicWildGoEffect, 0.3f}};
    giveWild->TwoWildGoEffect = {{kClassicWildGoEffect, 0.3f}};
    giveWild->ThreeWildGoEffect = {{kClassicWideEffect, 0.4f}};
    giveWild->OneWildReelStopTime = giveWild->TwoWildReelStopTime = giveWild->ThreeWildReelStopTime = 0.2f;
    giveWild->GiveThreeUpWild = {1, 2, 3};
    giveWild->_ReelStopAudioPlayer = c.spin->_ReelStopAudioPlayer;
    for (int32_t col = 0; col < columns && static_cast<size_t>(col) < s.reels.reels.size(); ++col)
        giveWild->WildReelFrameRoot.emplace_back(ClassicRect(
            *s.reels.root, "WildFrame" + std::to_string(col), {kClassicCellWidth, kClassicCellHeight * 3},
            s.reels.reels[static_cast<size_t>(col)]->GetComponent<platform::RectTransform>()->anchoredPosition()));
    giveWild->_PlayReelListenMusic.AddPersistentListener(c.audio, [](AudioManager& a) { a.Play("ListenReel"); });
    giveWild->_StopReelListenMusic.AddPersistentListener(c.audio, [](AudioManager& a) { a.Stop("ListenReel"); });
    giveWild->_OnStart.AddPersistentListener(c.stopEvents, &Classic::ReelStopEventManager::Init);
    giveWild->_OnStart.AddPersistentListener(c.counter, [](ClassicWinCounter& w, const Response&) { w.Clear(); });

    // the wilds' expand effects at their rows, then the window after the feature
    auto* wildPlay = ClassicStep<WildPlayControl>(flow, "WildPlayControl");
    for (int32_t p = 0; p < 3 && static_cast<size_t>(p + 1) < s.reels.reels.size(); ++p)
        wildPlay->_WildObjPos.emplace_back(s.reels.reels[static_cast<size_t>(p + 1)]->transform());
    wildPlay->_ExpandEffectName = {kClassicExpandEffect, kClassicExpandEffect, kClassicExpandEffect};
    wildPlay->_AllWideObjPos = s.reels.root->transform();
    wildPlay->_AllWideEffectName = kClassicWideEffect;
    wildPlay->_LoopDuration = 0.2f;
    wildPlay->_OnChange.AddPersistentListener(wildPlay,
                                              [](WildPlayControl& w, const Response& r) { w.ChangeFinalReel(r); });

    // the all-ways steps on the frame line, whose symbols are every window symbol
    SceneObject* waysObject = flow.CreateChild("AllWaysPayResultsPlayer");
    SceneObject* frame = waysObject->CreateChild("FrameLine");
    frame->SetActive(false);
    std::vector<platform::Ref<Symbol>> all;
    for (Symbol* symbol : window) all.emplace_back(symbol);
    frame->AddComponent<Linelegacy>()->SetSymbols(std::move(all));
    auto* ways = waysObject->AddComponent<AllWaysPayResultsPlayer>();
    ways->_chipPoolFrame = waysObject;
    auto* waysWin = waysObject->AddComponent<AllWaysWinPlayer>();
    waysWin->_DefaultAudioClip = ClassicClip("ClassicWin", 1.0f);
    auto* scatter = ClassicStep<ScatterPayResultsPlayer>(flow, "ScatterPayResultsPlayer");

    // the x2 wilds' spin when the answer gives no wild column; without x2 wilds the spin step plays
    auto* giveWild2 = ClassicStep<GiveWildSpinPlayer2>(flow, "GiveWildSpinPlayer2");
    giveWild2->_EffectRoot = giveWild->_EffectRoot;
    giveWild2->_StopSpinDuration = giveWild->_StopSpinDuration;
    giveWild2->ListenReelStopCount = 1;
    giveWild2->_ListenSymbolRank = SymbolRank::ScatterA;
    giveWild2->OneWildGoEffect = {{kClassicWildGoEffect, 0.3f}};
    giveWild2->OneWildReelStopTime = 0.2f;
    for (size_t p = 1; p <= 3 && p < s.reels.reels.size(); ++p)
        giveWild2->Wildx2Pos.emplace_back(s.reels.reels[p]->transform());
    giveWild2->_PlayWildEvent.resize(3);
    giveWild2->_OnStart.AddPersistentListener(c.stopEvents, &Classic::ReelStopEventManager::Init);
    giveWild2->_OnStart.AddPersistentListener(c.counter, [](ClassicWinCounter& w, const Response&) { w.Clear(); });

    c.producer->_OnResponse.AddPersistentListener(giveWild,
                                                  [](GiveWildSpinPlayer& p, const Response& r) { p.Play(r); });
    giveWild->_OnPass.AddPersistentListener(giveWild2, [](GiveWildSpinPlayer2& p, const Response& r) { p.Play(r); });
    giveWild2->_OnPass.AddPersistentListener(c.spin, [](Classic::SpinPlayer& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&giveWild->_OnStop, &giveWild2->_OnStop, &c.spin->_OnStop, &c.spin->_OnPass})
        e->AddPersistentListener(wildPlay, [](WildPlayControl& w, const Response& r) { w.WildPlay(r); });
    for (SlotsResponseEvent* e : {&wildPlay->_OnStop, &wildPlay->_OnPass})
        e->AddPersistentListener(ways, [](AllWaysPayResultsPlayer& p, const Response& r) { p.Play(r); });
    for (SlotsResponseEvent* e : {&ways->_OnStop, &ways->_OnPass})
        e->AddPersistentListener(scatter, [](ScatterPayResultsPlayer& p, const Response& r) { p.Play(r); });
    ways->_OnLineWinPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    ways->_OnSkip.AddPersistentListener(c.counter, &ClassicWinCounter::Set);
    scatter->_OnScatterWinPrize.AddPersistentListener(c.counter, &ClassicWinCounter::Add);
    BuildClassicTail(flow, *s.title.canvas, c, *scatter, *waysWin, s.assets.payTable);
    BuildClassicWheelEntry(s, Classic1001WheelTitle());
}

// ---- the Rovuzizi wheel ----

void ClassicGoTo(const std::string& scene) {
    if (ShortCuter::IsExist())
        ShortCuter::Instance()->GoTo(scene);
    else
        Debug::LogError("classic titles: no navigation to open " + scene);
}

// Whether the response wins bonus rounds of `scene` (any scene when empty; a feature that names no scene
// names the title's own).
bool ClassicWinsWheel(const SlotsResponse& r, const std::string& scene) {
    auto wins = [&scene](const FeatureGame& f) {
        return f.Type == FeatureGameType::BonusGame && f.FratureGameCount > 0 &&
               (scene.empty() || f.FeatureGameScene.empty() || f.FeatureGameScene == scene);
    };
    for (const auto& f : r.LineFeatureGameResults)
        if (wins(f.FeatureGame)) return true;
    for (const auto& f : r.ScatterFeatureGameResults)
        if (wins(f.FeatureGame)) return true;
    return false;
}

// Rovuzizi's spins carry the wheel's bonus object: it is parsed and kept (stored with the scene) before
// the spin is played, and a spin that wins wheel rounds opens the wheel once its result has been shown.
// A bonus object without "gameNo" or that its parse rejects refuses the answer: the spin ends on the
// backend's error path, nothing kept.
//
// The server pays the wheel with the spin that wins it, so that spin's balance holds the wheel's amount
// ("bgWin"), which the wheel books round by round as it shows them. So the answer's balance is kept
// without that amount, and the title books it before it leaves for the wheel: the slot core's score step,
// which books the balance after every other spin, may still be counting the spin's own win when the
// classic chain has shown the spin, and the scene change ends it. Should it get there first, it books
// the same balance.
// A wheel the player left in the middle (the app closed, the title left) is open again as soon as the
// title is entered: its stored rounds, rows and round record are played on from where they stood.
struct ClassicWheelRows {
    size_t rows = 0;
    int32_t next = 0;  // the next row to play
};

ClassicWheelRows ClassicWheelRowsOf(BonusGameProxy& b, const std::string& gameId) {
    auto of = [](const auto& d) { return ClassicWheelRows{d.data.size(), d.SingleDataIndex}; };
    if (gameId == kClassic1001GameId) return of(b.GlixBonusGameData());
    if (gameId == kClassic1009GameId) return of(b.VadovAdiziBonusGameData());
    if (gameId == kRovuzizeGameId) return of(b.RovuziziBonusGameData());
    return {};
}

// What the wheel's bonus object pays, held back from the spin's balance until the wheel books it.
double ClassicBookHeldBack(const std::string& title, double shown) {
    const double due = PlayerProxy::ReleaseHeldBackGold(title);
    if (due > 0 && shown != due)
        Debug::LogError(
            platform::Format("{0}: the bonus showed {1} and the server paid {2}; {2} is booked", title, shown, due));
    if (due > 0 && PlayerProxy::IsExist()) PlayerProxy::Instance()->AddGold(due);
    return due;
}

double ClassicWheelHeldBack(BonusGameProxy& b, const std::string& gameId) {
    auto of = [](const auto& d) { return d.data.empty() ? 0.0 : d.bgWin; };
    if (gameId == kClassic1001GameId) return of(b.GlixBonusGameData());
    if (gameId == kClassic1009GameId) return of(b.VadovAdiziBonusGameData());
    if (gameId == kRovuzizeGameId) return of(b.RovuziziBonusGameData());
    return 0;
}

class ClassicWheelResume : public platform::Component {
  public:
    std::string gameId;
    std::string wheelScene;

    static bool WheelLeftToPlay(const std::string& gameId) {
        if (GameProxy::IsExist() &&
            (GameProxy::Instance()->WheelCurrentCount() > 0 || GameProxy::Instance()->WheelResponse().AnyState()))
            return true;
        if (!BonusGameProxy::IsExist()) return false;
        const ClassicWheelRows rows = ClassicWheelRowsOf(*BonusGameProxy::Instance(), gameId);
        return rows.rows > 0 && rows.next < static_cast<int32_t>(rows.rows);
    }

  protected:
    void Start() override { StartCoroutine(ResumeRoutine()); }

  private:
    platform::Routine ResumeRoutine() {
        co_await platform::NextFrame{};
        if (WheelLeftToPlay(gameId)) ClassicGoTo(wheelScene);
    }
};

// Takes the bonus object of a title's spin answers into `bonus` with `parse` before the spin is played;
// a refused one (no "gameNo", or `parse` rejects it) refuses the answer, whose spin then ends on the
// backend's error path. `heldBack` is what the kept bonus pays: held back from the answer's balance and
// booked by the bonus scene, which the spin that wins it opens once its result has been shown.
void BuildClassicBonusEntry(ClassicScene& s, BonusGameProxy* bonus, const char* title, const char* bonusScene,
                            std::function<bool(BonusGameProxy&, const platform::Json&)> parse,
                            std::function<double(BonusGameProxy&)> heldBack) {
    platform::Ref<BonusGameProxy> bonusRef = bonus;
    platform::Ref<ServerPlatformBackend> platformRef = s.title.platformData;
    auto previous = s.title.backend->_TitleAnswer;
    s.title.backend->_TitleAnswer = [previous, bonusRef, platformRef, title, parse,
                                     heldBack](const platform::Json& answer) {
        if (previous && !previous(answer)) return false;
        const platform::Json* data = answer.is_object() && answer.contains("spinData") ? &answer["spinData"] : &answer;
        if (!data->is_object() || !data->contains("bg") || !(*data)["bg"].is_object()) return true;
        const platform::Json& bg = (*data)["bg"];
        if (!bg.contains("gameNo") || !bonusRef || !parse(*bonusRef, bg)) {
            Debug::LogError(std::string(title) + ": the spin's bonus object is refused");
            return false;
        }
        bonusRef->Save();
        if (platformRef && platformRef->_PlatformData.gold) {
            const double held = heldBack(*bonusRef);
            *platformRef->_PlatformData.gold -= held;
            PlayerProxy::HoldBackGold(title, held);
        }
        return true;
    };
    const std::string entered = bonusScene;
    *s.chain.entersBonus = [entered](const Response& r) { return r && ClassicWinsWheel(*r, entered); };
    platform::Ref<SceneObject> spinButton = s.title.spinButton;
    s.chain.producer->_OnFinish.AddPersistentListener(
        bonus, [platformRef, bonusScene, spinButton](BonusGameProxy&, const Response& r) {
            if (!r || !ClassicWinsWheel(*r, bonusScene)) return;
            if (platformRef) platformRef->SetPlayerCredit();
            ClassicGoTo(bonusScene);
            // the spin that ended here has shown the button again: it stays away while the bonus opens
            if (spinButton && ClassicLeaving()) spinButton->SetActive(false);
        });
}

// The title's side of its wheel: the spins' bonus objects kept, the wheel opened by a spin that wins it
// and by an entry while a wheel is left to play.
void BuildClassicWheelEntry(ClassicScene& s, const ClassicWheelTitle& t) {
    auto* bonus = SceneObject::Create("BonusGameProxy")->AddComponent<BonusGameProxy>();
    auto* resume = bonus->sceneObject()->AddComponent<ClassicWheelResume>();
    resume->gameId = t.gameId;
    resume->wheelScene = t.wheelScene;
    const std::string gameId = t.gameId;
    BuildClassicBonusEntry(
        s, bonus, t.title, t.wheelScene,
        [gameId](BonusGameProxy& b, const platform::Json& bg) { return b.SetBonusServerData(bg, gameId); },
        [gameId](BonusGameProxy& b) { return ClassicWheelHeldBack(b, gameId); });
}

void BuildRovuziziWheelEntry(ClassicScene& s) {
    BuildClassicWheelEntry(s, RovuziziWheelTitle());
}

platform::Text* WheelText(SceneObject& canvas, const char* name, platform::Vector2 at, const std::string& text) {
    SceneObject* o = ClassicRect(canvas, name, {360, 40}, at);
    auto* t = o->AddComponent<platform::Text>();
    t->setFontSize(24);
    // light and centred on the dark screen
    t->setColor(platform::Color::FromBytes(235, 235, 245));
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    t->setText(text);
    return t;
}

// A smaller caption that says what a number beside it is ("TOTAL WIN" over a bonus's total): a bare number
// reads as nothing.
void WheelCaption(SceneObject& canvas, const char* name, platform::Vector2 at, const std::string& text) {
    WheelText(canvas, name, at, text)->setFontSize(18);
}

std::string WheelAmount(double v) {
    return platform::Format("{0:N0}", v);
}

// Opens the wheel when the scene has started: the light takes its grid, the player's bonus choice is sent
// (its answer confirms the rows and the server's total), the doors open, the rounds run. A wheel left
// mid-way resumes from its stored rows without a new choice (the choice would restart its rows), and a
// choice that fails leaves the rows the winning spin carried.
// A round of the 1001 and 1009 wheels moves the row pointer on when its small slot spins, before its
// score (and its free spins) have played: a round left in the middle is played again from its start, its
// row pointer back on the round and no free spin made.
void ClassicWheelRewind(BonusGameProxy& b, const std::string& gameId) {
    const int32_t round = b.NowBonusGameIndex();
    auto rewind = [round](auto& d) {
        if (round >= 0 && round < d.SingleDataIndex) d.SingleDataIndex = round;
    };
    if (gameId == kClassic1001GameId) rewind(b.GlixBonusGameData());
    if (gameId == kClassic1009GameId) {
        rewind(b.VadovAdiziBonusGameData());
        b.VadovAdiziBonusGameData().WildDataIndex = -1;
    }
}

class ClassicWheelStart : public platform::Component {
  public:
    platform::Ref<WheelRunPlayer> run;
    platform::Ref<DoorController> door;
    platform::Ref<BonusGameNewProxy> choice;
    std::string gameId;
    bool rollEveryRound = false;

    static bool Resuming(const std::string& gameId) {
        if (GameProxy::IsExist() && GameProxy::Instance()->WheelResponse().AnyState()) return true;
        return BonusGameProxy::IsExist() && ClassicWheelRowsOf(*BonusGameProxy::Instance(), gameId).next > 0;
    }

  protected:
    void Start() override {
        if (rollEveryRound && BonusGameProxy::IsExist() && GameProxy::IsExist() &&
            GameProxy::Instance()->WheelResponse().AnyState())
            ClassicWheelRewind(*BonusGameProxy::Instance(), gameId);
        if (run) run->Intialize();
        StartCoroutine(OpenRoutine());
    }

  private:
    platform::Routine OpenRoutine() {
        if (choice && choice->_Backend && !Resuming(gameId)) {
            choice->BonusSelect();
            // the choice ends with its answer, its error, or the request layer's own handling
            while (choice && choice->_Backend && choice->_Backend->Busy()) co_await platform::NextFrame{};
        }
        if (door) door->Open(nullptr);
    }
};

using Wheel = std::shared_ptr<WheelResponse>;

// The small slot's window as a line of symbols, a child `name` of `parent`.
SceneObject* ClassicWheelLine(SceneObject& parent, const char* name, WheelSlotsMachine& slots) {
    SceneObject* line = parent.CreateChild(name);
    std::vector<platform::Ref<Symbol>> cells;
    for (Symbol* symbol : slots.GetWindowSymbols()) cells.emplace_back(symbol);
    line->AddComponent<Linelegacy>()->SetSymbols(std::move(cells));
    return line;
}

// The wheel's effect pool: the grids' lights (a ring run's and a free spin's), the coin prizes' icon, the
// small slot's lit cell and the exit; each ends itself and goes back to the pool.
void AddClassicWheelEffects() {
    SceneObject* effects = SceneObject::Create("EffectPool");
    effects->AddComponent<EffectPool>();
    struct Kind {
        const char* name;
        platform::Vector2 size;
        platform::Color color;
        bool light;
    } kinds[] = {
        {kWheelLight, {64, 52}, platform::Color::FromBytes(255, 220, 60, 160), true},
        {kWheelFreeLightEffect, {64, 52}, platform::Color::FromBytes(80, 255, 160, 170), true},
        {kWheelPrizeIcon, {96, 56}, platform::Color::FromBytes(255, 200, 40, 220), false},
        {kWheelCellHit, {kClassicCellWidth, kClassicCellHeight}, platform::Color::FromBytes(255, 120, 40, 140), false},
        {kWheelExit, {160, 60}, platform::Color::FromBytes(200, 60, 60, 200), false},
        {kWheelExitHint, {kClassicCellWidth, kClassicCellHeight}, platform::Color::FromBytes(255, 80, 80, 120), false}};
    auto lightController = ClassicWheelLightController();
    auto onceController = ClassicCellEffectController();
    for (const Kind& k : kinds) {
        auto controller = k.light ? lightController : onceController;
        scenes::AddPoolTemplate(effects->transform(), k.name, [k, controller](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta(k.size);
            auto* image = root.AddComponent<platform::Image>();
            image->setColor(k.color);
            image->setRaycastTarget(false);
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            auto* effect = root.AddComponent<AnimationEffect>();
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }
}

// The free wheel spins of an all-wild round, after its small slot: a second light runs to the server's
// lamp of each free spin (its lights under "Canvas/Ring/FreeLights"), its prize shows, and when none is due the round
// goes on to its score.
FreeWheelProcessing* BuildClassicFreeWheel(SceneObject& flow, SceneObject& canvas, SceneObject& ring,
                                           const ClassicWheelTitle& t, platform::Text& prizeText,
                                           WheelScorePlayer& score, WheelSlotsMachine& slots) {
    // the free spins' lights: their own effect on the same grids, under their own root
    SceneObject* freeLights = ClassicRect(ring, kWheelFreeLight, {0, 0}, {0, 0});
    auto freeRing = std::make_shared<MaryParameter>(*t.ring);
    for (WheelSymbolIdentity& identity : freeRing->_SymbolIdentities)
        identity._SymbolEffectName = kWheelFreeLightEffect;
    platform::Text* count = WheelText(canvas, kWheelFreeSpins, {0, 20}, "");
    auto* freeWheel = ClassicStep<FreeWheelProcessing>(flow, "FreeWheelProcessing");
    freeWheel->_SymbolRankParameter = t.keys;
    freeWheel->_maryParameter = t.ring;
    auto* run = ClassicStep<FreeWheelRunPlayer>(flow, "FreeWheelRunPlayer");
    run->_root = freeLights->transform();
    run->_maryParameter = freeRing;
    run->_runingNextTime = 0.03f;
    run->_roundTimes = 1;
    run->_lestCount = 4;
    run->_stopWaitTime = 0.3f;
    run->_startCount = 1;
    run->_runningAudio = ClassicClip("WheelRunning", 0.05f);
    SceneObject* prizeObject = flow.CreateChild("FreeWheelPayResultPlayer");
    ClassicWheelLine(*prizeObject, "Line", slots);
    auto* prize = prizeObject->AddComponent<FreeWheelPayResultPlayer>();
    prize->_maryParameter = t.ring;
    prize->_root = ring.transform()->Find(kWheelPrizeEffects);
    prize->_winDuration = prize->_duration = 0.6f;
    prize->_winPrizeAudio = ClassicClip("WheelWinPrize", 0.5f);

    // the small slot's end asks for a free spin; each free spin's prize asks for the next
    freeWheel->_OnSpin.AddPersistentListener(prize, [](FreeWheelPayResultPlayer& p, const Wheel& r) { p.Play(r); });
    freeWheel->_OnSpin.AddPersistentListener(run, [](FreeWheelRunPlayer& p, const Wheel& r) { p.Go(r); });
    freeWheel->_OnSpin.AddPersistentListener(count, [](platform::Text& c, const Wheel&) {
        const int32_t w =
            BonusGameProxy::IsExist() ? BonusGameProxy::Instance()->VadovAdiziBonusGameData().WildDataIndex : 0;
        c.setText(platform::Format("FREE WHEEL {0}/{1}", w + 1, FreeWheelProcessing::kLastFreeSpin + 1));
    });
    run->_WheelStop.AddPersistentListener(prize, [](FreeWheelPayResultPlayer& p, const Wheel&) { p.WheelStop(); });
    for (WheelResponseEvent* e : {&prize->_OnStop, &prize->_OnPass, &prize->_OnFreeGame})
        e->AddPersistentListener(freeWheel, [](FreeWheelProcessing& f, const Wheel& r) { f.Spin(r); });
    prize->_OnWinPrize.AddPersistentListener(&prizeText,
                                             [](platform::Text& p, double v) { p.setText(WheelAmount(v)); });
    freeWheel->_OnStop.AddPersistentListener(&score, [](WheelScorePlayer& p, const Wheel& r) { p.Play(r); });
    freeWheel->_OnStop.AddPersistentListener(count, [](platform::Text& c, const Wheel&) { c.setText(""); });
    // the free spins over, their lights go
    freeWheel->_OnStop.AddPersistentListener(
        freeLights, [](SceneObject& l, const Wheel&) { ClassicZeroDelayUnder(l.transform(), true); });
    return freeWheel;
}

// A classic wheel scene: the ring of lamp grids ("Canvas/Ring/Grid0" ...) with its light round the small
// slot, the round loop, the doors and the decorations; at its end the rounds' booked amounts join the
// balance and the title comes back.
void BuildClassicWheelScene(platform::Scene& scene, const ClassicWheelTitle& t) {
    scenes::BuildSceneChangeKit(scene);
    RegisterClassicReelStateBehaviour();
    auto bundle = scenes::OpenSlotTitleBundle(kRovuzizi);
    ClassicAssets assets;
    if (bundle) assets = LoadClassicAssets(*bundle, t.gameId);
    const auto mary = t.ring;
    const auto keys = t.keys;

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);

    // the small slot, made before the game state so that the state takes its game id
    SceneObject* slotObject = SceneObject::Create("WheelSlotsMachine");
    auto* slotsBackend = slotObject->AddComponent<WheelSlotsMachineBackend>();
    slotsBackend->_SymbolRankParameter = keys;
    const auto reelCount = static_cast<size_t>(t.smallSlot->ReelCount());
    slotsBackend->_Types.assign(reelCount, 0);
    slotsBackend->_Indices.assign(reelCount, -1);
    auto* slots = slotObject->AddComponent<WheelSlotsMachine>();
    auto gameParameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
    gameParameter->GameId(t.gameId);
    slots->_SlotModule_SlotMachineParameter = gameParameter;
    slots->_SlotsMachineParameter = t.smallSlot;
    slots->_BackendType = BackendType::Server;
    slots->FreeSpin(true);
    ClassicReels reels = BuildClassicReels(*canvas, *slots, slots->_SlotsMachineParameter);
    if (reels.root) platform::EnsureRectTransform(*reels.root)->setAnchoredPosition({0, 0});

    auto* game = SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    (void)game;
    SceneObject::Create("BonusGameProxy")->AddComponent<BonusGameProxy>();
    // the player's bonus choice: "game.spin" through the bonus backend, its rows into BonusGameProxy
    SceneObject* choiceObject = SceneObject::Create("BonusGameNewProxy");
    scenes::BuildRpcRequester(*choiceObject);
    auto* choiceBackend = choiceObject->AddComponent<BonusSlotMachineBackend>();
    choiceBackend->_SymbolRankParameter = keys;
    auto* choice = choiceObject->AddComponent<BonusGameNewProxy>();
    choice->_BonusGameType = {BonusGameNewProxy::BonusGameType::LittleMary};
    choice->_BackendType = BackendType::Server;
    choice->_Backend = choiceBackend;
    auto* payTable = SceneObject::Create("PayTable")->AddComponent<PayTable>();
    payTable->_Parameter = assets.payTable;

    SceneObject* wheelObject = SceneObject::Create("WheelMachine");
    auto* wheelBackend = wheelObject->AddComponent<WheelBackend>();
    wheelBackend->_SymbolRankParameter = keys;
    auto* wheel = wheelObject->AddComponent<WheelMachine>();
    wheel->MaryParameter = mary;
    wheel->_BackendType = BackendType::Server;

    // the ring and its light
    constexpr float kRingSize = 580.0f;
    SceneObject* ring = ClassicRect(*canvas, kWheelRing, {kRingSize, kRingSize}, {0, 0});
    for (const auto& grid : mary->IndexAndPosition()) {
        SceneObject* cell = ClassicRect(*ring, "Grid" + std::to_string(grid.GridIndex), {56, 44}, grid.Position);
        cell->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 60, 110));
        const auto prize =
            WheelPayTable::WheelPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), grid.GridIndex, 1);
        auto* label = ClassicRect(*cell, "Label", {56, 44}, {0, 0})->AddComponent<platform::Text>();
        label->setFontSize(16);
        // light and in the cell's middle, so the prize reads on the cell's blue
        label->setColor(platform::Color::white());
        label->setAlignment(platform::TextAnchor::MiddleCenter);
        label->setResizeTextForBestFit(true);
        label->setResizeTextMinSize(10);
        label->setResizeTextMaxSize(16);
        label->setText(prize.MaryPrize.Type == ReflectionType::WinPrize
                           ? platform::Format("x{0}", prize.MaryPrize.Value)
                       : prize.MaryPrize.Type == ReflectionType::Wild ? std::string("WILD")
                                                                      : std::string("LUCKY"));
    }
    // the grids' lights, and the prizes' icons, in the ring's own places
    SceneObject* lights = ClassicRect(*ring, kWheelLights, {0, 0}, {0, 0});
    SceneObject* prizeEffects = ClassicRect(*ring, kWheelPrizeEffects, {0, 0}, {0, 0});
    AddClassicWheelEffects();

    platform::Text* rounds = WheelText(*canvas, kWheelRounds, {0, 330}, "");
    platform::Text* prizeText = WheelText(*canvas, kWheelPrize, {0, 80}, "");
    platform::Text* winText = WheelText(*canvas, kWheelWin, {0, -330}, "0");
    WheelCaption(*canvas, "WinCaption", {0, -302}, "TOTAL WIN");
    platform::Text* cellText = WheelText(*canvas, kWheelSmallSlot, {0, -60}, "");

    SceneObject* flow = SceneObject::Create("WheelFlow");
    auto* run = ClassicStep<WheelRunPlayer>(*flow, "WheelRunPlayer");
    run->_root = lights->transform();
    run->_maryParameter = mary;
    run->_runingNextTime = 0.03f;
    run->_roundTimes = 1;
    run->_lestCount = 4;
    run->_stopWaitTime = 0.3f;
    run->_startCount = 1;
    run->_startGrids = {0};
    run->_runningAudio = ClassicClip("WheelRunning", 0.05f);
    auto* pays = ClassicStep<WheelPayTable>(*flow, "WheelPayTable");
    pays->_maryParameter = mary;
    SceneObject* prizeObject = flow->CreateChild("WheelPayResultPlayer");
    ClassicWheelLine(*prizeObject, "Line", *slots);
    auto* prize = prizeObject->AddComponent<WheelPayResultPlayer>();
    prize->_maryParameter = mary;
    prize->_root = prizeEffects->transform();
    prize->_exitName = kWheelExit;
    prize->_exitPosition = platform::RectTransform::Of(prizeEffects);
    prize->_winDuration = prize->_exitDuration = prize->_luckyDuration = 0.6f;
    prize->_winPrizeAudio = ClassicClip("WheelWinPrize", 0.5f);
    auto* spin = ClassicStep<WheelSpinPlayer>(*flow, "WheelSpinPlayer");
    // the small slot's hints stand over its cells
    spin->_EffectRoot = ClassicRect(*canvas, "WheelSlotHints", {0, 0}, {0, 0})->transform();
    spin->_LoopDuration = 0.4f;
    spin->_StopSpinDuration = 0.1f;
    spin->_FinalDuration = 0.1f;
    auto* slotWin = ClassicStep<WheelSlotsWinPlayer>(*flow, "WheelSlotsWinPlayer");
    slotWin->_duration = 0.5f;
    slotWin->_parameter = t.smallSlotPrizes;
    auto* score = ClassicStep<WheelScorePlayer>(*flow, "WheelScorePlayer");
    auto* controller = ClassicStep<WheelBonusGameController>(*flow, "WheelBonusGameController");
    controller->_addTimesDuration = 1.0f;
    auto* door = ClassicStep<DoorController>(*flow, "DoorController");
    door->_duration = 0.5f;
    auto* start = flow->AddComponent<ClassicWheelStart>();
    start->run = run;
    start->door = door;
    start->choice = choice;
    start->gameId = t.gameId;
    start->rollEveryRound = t.rollEveryRound;

    // the decorations: the ring's animator plays "Open" when the rounds are announced; the banner hides
    // itself at its clip's end
    SceneObject* decorations = SceneObject::Create("SceneAttachController");
    auto* attach = decorations->AddComponent<SceneAttachController>();
    auto* ringAnimator = ring->AddComponent<platform::Animator>();
    ringAnimator->setRuntimeAnimatorController(ClassicWheelRingController());
    attach->_animator.emplace_back(ringAnimator);
    auto* attachObject = flow->AddComponent<SceneAttachObject>();
    SceneObject* banner = ClassicRect(*canvas, "WheelBanner", {360, 60}, {0, 250});
    auto* bannerAnimation = banner->AddComponent<AnimationController>();
    bannerAnimation->_animationName = "WheelBanner";
#ifdef GLIX_TESTER_TOOLS
    flow->AddComponent<DebugState>();
#endif

    controller->_OnAddTimes.AddPersistentListener(attachObject,
                                                  [](SceneAttachObject& a, float) { a.DoScenePlay("Open"); });
    // the prize animation's events: a prize shown plays the ring's "Win", its booking plays "Idle"
    auto* anima = ring->AddComponent<WinPrizeAnimaManager>();
    anima->_OnWin.AddPersistentListener(attachObject, [](SceneAttachObject& a) { a.DoScenePlay("Win"); });
    anima->_WinStop.AddPersistentListener(attachObject, [](SceneAttachObject& a) { a.DoScenePlay("Idle"); });
    prize->_OnWinPrize.AddPersistentListener(anima, [](WinPrizeAnimaManager& a, double) { a.Win(); });
    // the landed grid's light flashes while its prize shows
    anima->_OnWin.AddPersistentListener(run, [](WheelRunPlayer& r) { r.PlayWheelItemAnimation("Win"); });
    score->_OnPlay.AddPersistentListener(anima, [](WinPrizeAnimaManager& a, double) { a.WinStop(); });
    door->_OnOpen.AddPersistentListener(controller, [](WheelBonusGameController& c, const Wheel&) { c.Initialize(); });
    controller->_OnAddTimes.AddPersistentListener(rounds, [](platform::Text& r, float n) {
        if (const std::optional<int64_t> whole = AnswerValue::Whole(n)) r.setText(platform::Format("WHEEL ROUNDS {0}", *whole));
    });
    controller->_OnWheelRun.AddPersistentListener(wheel, [](WheelMachine& m, const Wheel& r) { m.Spin(r); });
    wheel->_OnSpin.AddPersistentListener(prize, [](WheelPayResultPlayer& p, const Wheel&) { p.WheelStart(); });
    wheel->_OnSpin.AddPersistentListener(run, [](WheelRunPlayer& p, const Wheel& r) { p.Go(r); });
    // the light has landed: the prize player may show, the grid's prize is chosen
    run->_WheelStop.AddPersistentListener(prize, [](WheelPayResultPlayer& p, const Wheel&) { p.WheelStop(); });
    run->_WheelStop.AddPersistentListener(pays, [](WheelPayTable& p, const Wheel& r) { p.GeneratePrizes(r); });
    for (WheelResponseEvent* e : {&pays->_OnStop, &pays->_OnPass})
        e->AddPersistentListener(prize, [](WheelPayResultPlayer& p, const Wheel& r) { p.PlayNew(r); });
    prize->_OnWinPrize.AddPersistentListener(prizeText, [](platform::Text& p, double v) { p.setText(WheelAmount(v)); });
    auto spinSlot = [](WheelSlotsMachine& m, const Wheel&) { m.Spin(); };
    if (t.rollEveryRound) {
        // every round's prize hands it to the small slot, which spins once with the round's roll
        for (WheelResponseEvent* e : {&prize->_OnStop, &prize->_OnPass, &prize->_OnFreeGame, &prize->_OnLucky})
            e->AddPersistentListener(slots, spinSlot);
    } else {
        // the lucky grid hands the round to the small slot, which spins until its exit cell
        for (WheelResponseEvent* e : {&prize->_OnStop, &prize->_OnPass, &prize->_OnFreeGame})
            e->AddPersistentListener(score, [](WheelScorePlayer& p, const Wheel& r) { p.Play(r); });
        prize->_OnLucky.AddPersistentListener(slots, spinSlot);
        slotWin->_OnStop.AddPersistentListener(slots, spinSlot);
    }
    slots->_OnWheelSlotsSpin.AddPersistentListener(spin, [](WheelSpinPlayer& p, const Wheel& r) { p.Play(r); });
    for (WheelResponseEvent* e : {&spin->_OnStop, &spin->_OnPass})
        e->AddPersistentListener(slotWin, [](WheelSlotsWinPlayer& p, const Wheel& r) { p.Play(r); });
    spin->_OnStop.AddPersistentListener(cellText, [](platform::Text& c, const Wheel& r) {
        std::string shown;
        if (r->WindowSymbolAndAttachementRanks)
            for (const auto& cell : *r->WindowSymbolAndAttachementRanks)
                shown += (shown.empty() ? "" : " ") + SymbolRankName(cell.Rank);
        c.setText(shown);
    });
    // the small slot's end: its pay line over its cells, then the round's score, or first its free spins
    SceneObject* lineObject = flow->CreateChild("WheelLinePayResultPlayer");
    ClassicWheelLine(*lineObject, "Line0", *slots)->SetActive(false);
    auto* linePay = lineObject->AddComponent<WheelLinePayResultPlayer>();
    linePay->_MaryParameter = mary;
    linePay->_EffectRoot = reels.root ? reels.root->transform() : nullptr;
    std::vector<WheelResponseEvent*> slotEnd = {&slotWin->_OnBack, &slotWin->_OnPass};
    if (t.rollEveryRound) slotEnd.push_back(&slotWin->_OnStop);
    for (WheelResponseEvent* e : slotEnd)
        e->AddPersistentListener(linePay, [](WheelLinePayResultPlayer& p, const Wheel& r) { p.Play(r); });
    linePay->_OnLineWinPrize.AddPersistentListener(prizeText,
                                                   [](platform::Text& p, double v) { p.setText(WheelAmount(v)); });
    std::vector<WheelResponseEvent*> linesEnd = {&linePay->_OnWheelStop, &linePay->_OnWheelPass};
    if (t.freeWheel) {
        FreeWheelProcessing* freeWheel = BuildClassicFreeWheel(*flow, *canvas, *ring, t, *prizeText, *score, *slots);
        for (WheelResponseEvent* e : linesEnd)
            e->AddPersistentListener(freeWheel, [](FreeWheelProcessing& f, const Wheel& r) { f.Spin(r); });
    } else {
        for (WheelResponseEvent* e : linesEnd)
            e->AddPersistentListener(score, [](WheelScorePlayer& p, const Wheel& r) { p.Play(r); });
    }
    slotWin->_OnWinPriz.AddPersistentListener(prizeText,
                                              [](platform::Text& p, double v) { p.setText(WheelAmount(v)); });
    auto booked = std::make_shared<double>(0);
    score->_OnPlay.AddPersistentListener(winText, [booked](platform::Text& w, double v) {
        AnswerValue::Add<double>(*booked, v, "a round's win");
        w.setText(WheelAmount(*booked));
    });
    for (WheelResponseEvent* e : {&score->_OnStop, &score->_OnPass})
        e->AddPersistentListener(controller, [](WheelBonusGameController& c, const Wheel&) { c.Next(); });
    // the wheel is over: what the winning spin held back joins the player's balance (the server paid
    // the wheel with that spin), its rows are spent, and the title takes the booked totals back. A wheel
    // resumed after a restart books nothing: the log-in's balance holds the whole wheel already.
    const std::string title = t.title;
    controller->_OnFinish.AddPersistentListener(controller,
                                                [booked, title](WheelBonusGameController&, const Response&) {
                                                    ClassicBookHeldBack(title, *booked);
                                                    *booked = 0;
                                                    if (BonusGameProxy::IsExist())
                                                        BonusGameProxy::Instance()->ClearAll();
                                                    if (GameProxy::IsExist())
                                                        GameProxy::Instance()->WheelResponse(WheelResponse{});
                                                    ClassicGoTo(title);
                                                });
}

void BuildRovuziziBonusGame(platform::Scene& scene) {
    BuildClassicWheelScene(scene, RovuziziWheelTitle());
}

void BuildClassic1009BonusGame(platform::Scene& scene) {
    BuildClassicWheelScene(scene, Classic1009WheelTitle());
}

void BuildClassic1001BonusGame(platform::Scene& scene) {
    BuildClassicWheelScene(scene, Classic1001WheelTitle());
}

// ---- the VadavIrav pick ----

// The bet of the spin that won the pick: the pick's scene tells its prize kinds by their multiple of the
// line bet, and its own game state starts without the title's response.
double& VadavIravPickBet() {
    static double bet = 0;
    return bet;
}

// VadavIrav's spins carry the pick's bonus object; as with the wheel, the server pays the pick with the
// spin that wins it, and the pick books its prizes as it shows them.
void BuildVadavIravPickEntry(ClassicScene& s) {
    auto* bonus = SceneObject::Create("BonusGameProxy")->AddComponent<BonusGameProxy>();
    s.chain.producer->_OnFinish.AddPersistentListener(bonus, [](BonusGameProxy&, const Response& r) {
        if (r && ClassicWinsWheel(*r, kVadavIravBonusGame)) VadavIravPickBet() = r->Bet;
    });
    BuildClassicBonusEntry(
        s, bonus, kVadavIrav, kVadavIravBonusGame,
        [](BonusGameProxy& b, const platform::Json& bg) {
            return b.SetBonusServerDataForSeperateData(bg, kVadavIravGameId);
        },
        [](BonusGameProxy& b) {
            const auto& pick = b.VadavIravBonusGameData();
            return pick.win.empty() ? 0.0 : pick.bgWin;
        });
}

// The pick's effects: each plays once, begun and ended by its state, then rests until taken again.
std::shared_ptr<platform::AnimatorController> VadavIravEffectController(float seconds) {
    const platform::Json controller = {
        {"name", "VadavIravEffect"},
        {"layers",
         {{{"name", "Base Layer"},
           {"defaultState", "Play"},
           {"states",
            {{{"name", "Play"},
              {"length", seconds},
              {"behaviours", {{{"type", "EffectState"}}}},
              {"transitions", {{{"to", "Rest"}, {"hasExitTime", true}, {"exitTime", 1}}}}},
             {{"name", "Rest"}, {"length", 0.1}, {"loop", true}}}}}}}};
    return platform::AnimatorController::FromJsonText(controller.dump());
}

// An item's looks: at rest, shown as one of the others ("Other"), opened ("Open").
constexpr const char* kVadavIravItemAnimations = R"({
  "name": "VadavIravItem",
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Other", "length": 0.3, "transitions": [{"to": "Shown", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Shown", "length": 1, "loop": true},
    {"name": "Open", "length": 0.4, "transitions": [{"to": "Opened", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Opened", "length": 1, "loop": true}
  ]}]
})";

// The pick scene: three items ("Canvas/Item0" ...) with their clocks ("Canvas/Clock0" ...); a tap picks
// the item, whose clock counts down as its prizes are taken; "Canvas/PickWin" shows what was taken. At
// the exit the prizes join the balance and the title comes back.
void BuildVadavIravBonusGame(platform::Scene& scene) {
    scenes::BuildSceneChangeKit(scene);
    auto bundle = scenes::OpenSlotTitleBundle(kRovuzizi);
    ClassicAssets assets;
    if (bundle) assets = LoadClassicAssets(*bundle, kVadavIravGameId);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    SceneObject::Create("BonusGameProxy")->AddComponent<BonusGameProxy>();

    SceneObject* flow = SceneObject::Create("PickFlow");
    auto* player = ClassicStep<VadavIravWinPlayer>(*flow, "VadavIravWinPlayer");
    player->_PayTableParameter = assets.payTable;
    player->_getPrizeWait = 0.4f;
    player->_boxAnimationName = "Open";
    player->_jackAppearWait = 0.2f;
    player->_boxAnimationWait = 0.2f;
    player->_boxOpenAudio = ClassicClip("PickOpen", 0.3f);
    player->_firstJackAnimationName = "VadavIrav_JackAppear";
    player->_jackStealingAnimationName = "VadavIrav_JackSteal";
    player->_finishJackAnimationName = "VadavIrav_JackFinish";
    // the pick's effects: the character's, and each item's prize or exit over the picked item
    RegisterEffectStateBehaviours();
    SceneObject* effects = SceneObject::Create("EffectPool");
    effects->AddComponent<EffectPool>();
    const std::pair<const char*, float> effectKinds[] = {{"VadavIrav_JackAppear", 0.6f}, {"VadavIrav_JackSteal", 0.35f},
                                                         {"VadavIrav_JackFinish", 0.6f}, {"VadavIrav_Prize0", 0.5f},
                                                         {"VadavIrav_Prize1", 0.5f},     {"VadavIrav_Prize2", 0.5f},
                                                         {"VadavIrav_Exit", 0.5f}};
    for (const auto& [name, seconds] : effectKinds) {
        const std::string effectName = name;
        const bool finish = effectName == "VadavIrav_JackFinish";
        auto controller = VadavIravEffectController(seconds);
        scenes::AddPoolTemplate(effects->transform(), effectName, [effectName, controller, finish](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({160, 60});
            auto* picture = root.AddComponent<platform::Image>();
            picture->setSprite(platform::Sprite::Create(effectName, 160, 60));
            picture->setRaycastTarget(false);
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            auto* effect = root.AddComponent<AnimationEffect>();
            // the farewell, which nothing waits for, goes back to the pool at its end
            if (finish)
                effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }
    // the prize items at 2, 5 and 10 times the line bet, and the exit
    const std::vector<std::pair<SymbolRank, int32_t>> kinds = {
        {SymbolRank::Zero, 2}, {SymbolRank::One, 5}, {SymbolRank::Two, 10}, {SymbolRank::Exit, 0}};
    for (size_t k = 0; k < kinds.size(); ++k) {
        VadavIravItemIdentity identity;
        identity._Index = static_cast<int32_t>(k);
        identity._Rank = kinds[k].first;
        identity._ItemEffectName =
            kinds[k].first == SymbolRank::Exit ? std::string("VadavIrav_Exit") : "VadavIrav_Prize" + std::to_string(k);
        identity._Reflection.Type =
            kinds[k].first == SymbolRank::Exit ? ReflectionType::Exit : ReflectionType::WinPrize;
        identity._Reflection.Value = kinds[k].second;
        player->_itemIdentity.push_back(identity);
        player->_audioWithRanks.push_back({kinds[k].first, ClassicClip("PickPrize", 0.3f)});
    }
    // each clock's faces: counts 20 down to 0, more than twice the rounds a pick gives
    std::vector<std::string> faces;
    for (int32_t c = 20; c >= 0; --c) faces.push_back(std::to_string(c));
    faces.pop_back();
    platform::Ref<VadavIravWinPlayer> playerRef = player;
    for (int32_t k = 0; k < 3; ++k) {
        SceneObject* item = ClassicRect(*canvas, "Item" + std::to_string(k), {200, 200}, {-300.0f + 300.0f * k, 40});
        item->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 80, 40));
        item->AddComponent<platform::Animator>()->setRuntimeAnimatorController(
            platform::AnimatorController::FromJsonText(kVadavIravItemAnimations));
        // the stealing, the prizes and the farewell play on the item's first child
        ClassicRect(*item, "EffectRoot", {0, 0}, {0, 0});
        item->AddComponent<platform::Button>()->onClick().AddListener([playerRef, k] {
            if (!playerRef || playerRef->Playing()) return;
            // the prizes' kinds are their multiples of the winning spin's line bet
            if (GameProxy::IsExist() && GameProxy::Instance()->Response().Bet <= 0)
                GameProxy::Instance()->Response().Bet = VadavIravPickBet();
            playerRef->SelectIndex(k + 1);
            playerRef->Play(std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response()
                                                                                 : SlotsResponse{}));
        });
        player->_canSelecteItems.emplace_back(item);
        platform::Text* face =
            WheelText(*canvas, ("Clock" + std::to_string(k)).c_str(), {-300.0f + 300.0f * k, -120}, "");
        auto* clock = face->sceneObject()->AddComponent<VadavIravTimerController>();
        clock->_image = face;
        clock->_sprites = faces;
        face->sceneObject()->SetActive(false);
        player->_clocks.emplace_back(clock);
    }
    WheelText(*canvas, "PickPrompt", {0, 250}, "PICK A BOX");
    platform::Text* winText = WheelText(*canvas, "PickWin", {0, -300}, "0");
    WheelCaption(*canvas, "WinCaption", {0, -272}, "TOTAL WIN");
    auto taken = std::make_shared<double>(0);
    player->_OnWinPrize.AddPersistentListener(winText, [taken](platform::Text& t, double v) {
        AnswerValue::Add<double>(*taken, v, "a sum of wins");
        t.setText(WheelAmount(*taken));
    });
    // the pick's end books the server's amount that the winning spin held back, not the shown prizes
    player->_OnStop.AddPersistentListener(player, [taken](VadavIravWinPlayer&, const Response&) {
        ClassicBookHeldBack(kVadavIrav, *taken);
        *taken = 0;
        if (BonusGameProxy::IsExist()) BonusGameProxy::Instance()->ClearAll();
        ClassicGoTo(kVadavIrav);
    });
}

// ---- the click-select and lane bonuses ----

// The title that opened a pick bonus, which the bonus asks its picks for and comes back to.
struct ClassicPickOpener {
    std::string title = kVadavIrav;
    std::string gameId = kVadavIravGameId;
};
ClassicPickOpener& ClassicPickOpenerNow() {
    static ClassicPickOpener opener;
    return opener;
}

// Opens a pick bonus once its scene has started: the proxy takes the game's response and raises its first
// step.
class ClassicPickStart : public platform::Component {
  public:
    platform::Ref<BonusGameNewProxy> proxy;

  protected:
    void Start() override { StartCoroutine(OpenRoutine()); }

  private:
    platform::Routine OpenRoutine() {
        co_await platform::NextFrame{};
        if (proxy) proxy->Initialize();
    }
};

void StartClassicPick(SceneObject& flow, BonusGameNewProxy* proxy) {
    flow.AddComponent<ClassicPickStart>()->proxy = proxy;
}

// A spin whose feature names a pick bonus opens it once the spin has been shown; the bonus scene asks
// the server for the picks and books them.
void BuildClassicPickBonusEntry(ClassicScene& s, const char* title, const char* gameId) {
    platform::Ref<ServerPlatformBackend> platformRef = s.title.platformData;
    s.chain.producer->_OnFinish.AddPersistentListener(
        s.chain.producer, [platformRef, title, gameId](ClassicResponseProducer&, const Response& r) {
            if (!r) return;
            for (const auto& f : r->ScatterFeatureGameResults) {
                const std::string& scene = f.FeatureGame.FeatureGameScene;
                if (f.FeatureGame.Type != FeatureGameType::BonusGame ||
                    (scene != kVadovAdiziClickSelect && scene != kVarurIzoruLanes))
                    continue;
                if (platformRef) platformRef->SetPlayerCredit();
                ClassicPickOpenerNow() = {title, gameId};
                ClassicGoTo(scene);
                return;
            }
        });
}

// The shared part of a pick bonus scene: the canvas, the game state, the proxy with its backend on one
// object (the choice goes out as "game.spin" for the title that opened it), the transition banner and
// the end step, which books what the bonus paid and goes back to that title.
struct ClassicPickScene {
    SceneObject* canvas = nullptr;
    SceneObject* flow = nullptr;
    BonusGameNewProxy* proxy = nullptr;
    BonusSlotMachineBackend* backend = nullptr;
    BonusGameFinish* finish = nullptr;
    FeatureGameSceneChangeEffect* banner = nullptr;
    platform::Text* win = nullptr;
};

ClassicPickScene BuildClassicPickScene(platform::Scene& scene, std::vector<BonusGameNewProxy::BonusGameType> kinds,
                                       std::shared_ptr<const ClickGameParameter> parameter) {
    ClassicPickScene p;
    scenes::BuildSceneChangeKit(scene);
    p.canvas = SceneObject::Create("Canvas");
    p.canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*p.canvas);
    auto* game = SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    // the bonus counts its prizes from zero on the response that won it
    game->Response().CurrentScore = 0;
    game->Response().TotalScore = 0;
    SceneObject* proxyObject = SceneObject::Create("BonusGameNewProxy");
    scenes::BuildRpcRequester(*proxyObject);
    p.backend = proxyObject->AddComponent<BonusSlotMachineBackend>();
    p.proxy = proxyObject->AddComponent<BonusGameNewProxy>();
    p.proxy->_BonusGameType = std::move(kinds);
    p.proxy->_BackendType = BackendType::Server;
    p.proxy->_Backend = p.backend;
    p.proxy->_GameId = ClassicPickOpenerNow().gameId;
    p.proxy->_ClickGameParameter = std::move(parameter);
    p.flow = SceneObject::Create("PickFlow");
    p.win = WheelText(*p.canvas, "PickWin", {0, -300}, "0");
    WheelCaption(*p.canvas, "WinCaption", {0, -272}, "TOTAL WIN");

    // the end: the banner shows the bonus's total; when it has played the bonus is booked and left
    p.finish = ClassicStep<BonusGameFinish>(*p.flow, "BonusGameFinish");
    p.finish->_duration = 0.3f;
    SceneObject* bannerObject = ClassicRect(*p.canvas, "FeatureGameSceneChangeEffect", {500, 120}, {0, 120});
    bannerObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 90, 220));
    platform::Text* bannerText = WheelText(*bannerObject, "Score", {0, 0}, "");
    p.banner = bannerObject->AddComponent<FeatureGameSceneChangeEffect>();
    p.banner->_BonusGameFinish = p.finish;
    p.banner->_ShowSeconds = 1.0f;
    bannerObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(FeatureGameBannerController(1.0f));
    p.banner->_Text.AddPersistentListener(bannerText, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    bannerObject->SetActive(false);
    p.finish->_OnPlayEffect.AddPersistentListener(
        p.banner, [](FeatureGameSceneChangeEffect& b, double score, int32_t kind) { b.ShowEndScore(score, kind); });
    platform::Ref<BonusGameNewProxy> proxyRef = p.proxy;
    platform::Ref<SceneObject> flowRef = p.flow;
    p.finish->_OnFinish.AddPersistentListener(p.finish, [proxyRef, flowRef](BonusGameFinish&) {
        const double paid = GameProxy::IsExist() ? GameProxy::Instance()->Response().TotalScore : 0;
        if (PlayerProxy::IsExist() && paid > 0) PlayerProxy::Instance()->AddGold(paid);
        // a bonus with a short cut goes where the player's picked item leads, any other back to its title
        auto* shortcut = flowRef ? flowRef->GetComponent<VadovAdiziShortCut>() : nullptr;
        if (shortcut)
            shortcut->GotoNextBonusGame();
        else
            ClassicGoTo(ClassicPickOpenerNow().title);
        if (proxyRef) {
            proxyRef->ClearAll();
            proxyRef->Save();
        }
    });
    return p;
}

// Sends the player's choice and, once its answer has filled the record, runs `then`; a failed choice
// (logged) runs `failed` so the player may pick again. The wait is bounded.
class ClassicPickChoice : public platform::Component {
  public:
    platform::Ref<BonusGameNewProxy> proxy;
    platform::Ref<BonusSlotMachineBackend> backend;
    float limit = 15.0f;

    bool Busy() const { return _Coroutine.isRunning(); }
    void Send(int32_t select, std::function<void()> then, std::function<void()> failed) {
        if (Busy() || !proxy || !backend) return;
        _Coroutine = StartCoroutine(SendRoutine(select, std::move(then), std::move(failed)));
    }

  private:
    platform::Routine SendRoutine(int32_t select, std::function<void()> then, std::function<void()> failed) {
        proxy->BonusGameSelect(select);
        proxy->BonusSelect();
        platform::Ref<BonusSlotMachineBackend> b = backend;
        co_await ClickBoundedWait([b] { return !b || !b->Busy(); }, limit, "the bonus choice");
        if (b && !b->Busy() && b->APIReceivedSucced) {
            if (proxy) proxy->Save();
            if (then) then();
        } else {
            Debug::LogError("classic pick: the choice was not answered; pick again");
            if (failed) failed();
        }
    }
    platform::Coroutine _Coroutine;
};

// Whether the board takes a pick now, shown by its prompt.
struct ClassicPickAccepting {
    bool open = false;
    platform::Ref<SceneObject> prompt;
    void Set(bool v) {
        open = v;
        if (prompt) prompt->SetActive(v);
    }
};

constexpr const char* kClickPrizeEffect = "ClickPrize";

// The pooled prize effect of a picked position: its amount ("Score") on a strip at the position's foot,
// under the item the position reveals, whose picture keeps its name readable.
void AddClickPrizeEffect(SceneObject& pool) {
    scenes::AddPoolTemplate(pool.transform(), kClickPrizeEffect, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({100, 100});
        root.AddComponent<platform::Animator>();
        root.AddComponent<AnimationEffect>();
        auto* amount = root.AddComponent<ChoiceObjectEffect>();
        SceneObject* strip = ClassicRect(root, "Strip", {100, 26}, {0, -36});
        strip->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(250, 210, 60, 230));
        auto* text = ClassicRect(*strip, "Score", {100, 26}, {0, 0})->AddComponent<platform::Text>();
        text->setFontSize(18);
        amount->_OnScore.AddPersistentListener(text, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    });
}

// The click-select bonus: six positions ("Canvas/Board/Choice0" ...); the first pick asks the server for
// the picks, every pick reveals its item and pays it ("Canvas/PickWin", the jackpot on "Canvas/Jackpot");
// two picks make a round, the round's second pick shows what the others held, and the exit item ends it.
std::shared_ptr<ClickGameParameter> VadovAdiziClickParameter() {
    auto parameter = std::make_shared<ClickGameParameter>();
    parameter->_GameId = ClassicPickOpenerNow().gameId;
    const std::vector<std::tuple<SymbolRank, ReflectionType, int32_t>> kinds = {
        {SymbolRank::Zero, ReflectionType::WinPrize, 3},
        {SymbolRank::One, ReflectionType::WinPrize, 5},
        {SymbolRank::Two, ReflectionType::Lucky, 0},  // the jackpot item pays the pick's jackpot win
        {SymbolRank::Exit, ReflectionType::Exit, 0}};
    for (size_t k = 0; k < kinds.size(); ++k) {
        ItemIdentity identity;
        identity._Index = static_cast<int32_t>(k);
        identity._Rank = std::get<0>(kinds[k]);
        identity._Reflection.Type = std::get<1>(kinds[k]);
        identity._Reflection.Value = std::get<2>(kinds[k]);
        identity._sprite = platform::Sprite::Create(std::string("ClickItem") + std::to_string(k), 64, 64);
        // a prize item shows its amount on the picked position
        if (std::get<1>(kinds[k]) == ReflectionType::WinPrize) identity._ItemEffectName = kClickPrizeEffect;
        parameter->_itemIdentity.push_back(identity);
    }
    // each position leads, once the bonus is over, to the scene it names: the title that opened the bonus
    for (int32_t i = 0; i < 6; ++i) parameter->_item.push_back({i, {}, true, nullptr, ClassicPickOpenerNow().title});
    parameter->_rule = {2, -1, 3, true};
    parameter->_itemResultCount = {0, 0, 0, 1, 1, 2, 3};
    return parameter;
}

std::shared_ptr<SymbolRankParameter> VadovAdiziClickKeys() {
    auto keys = std::make_shared<SymbolRankParameter>();
    keys->_ServerSymbolRank = {
        {"0", SymbolRank::Zero}, {"1", SymbolRank::One}, {"2", SymbolRank::Two}, {"3", SymbolRank::Exit}};
    return keys;
}

void BuildVadovAdiziClickSelect(platform::Scene& scene) {
    auto parameter = VadovAdiziClickParameter();
    ClassicPickScene p = BuildClassicPickScene(
        scene,
        {BonusGameNewProxy::BonusGameType::LittleMary, BonusGameNewProxy::BonusGameType::ClickSelect,
         BonusGameNewProxy::BonusGameType::PerformancePlay},
        parameter);
    auto* control = p.flow->AddComponent<ClickGameControl>();
    control->_clickGameParameter = parameter;
    control->_symbolRankParameter = VadovAdiziClickKeys();
    control->_NewRoundWaitTime = 0.3f;
    control->_SameRoundWaitTime = 0.2f;
    control->_FinishGameWaitTime = 0.3f;
    auto* player = ClassicStep<VadovAdiziWinPlayer>(*p.flow, "VadovAdiziWinPlayer");
    player->_getPrizeWait = player->_getPrizeFirstTimeWait = 0.3f;
    player->_afterPrizeWait = 0.3f;
    auto* choice = p.flow->AddComponent<ClassicPickChoice>();
    choice->proxy = p.proxy;
    choice->backend = p.backend;

    SceneObject* boardObject = ClassicRect(*p.canvas, "Board", {720, 300}, {0, 0});
    auto* board = boardObject->AddComponent<ChoiceControl>();
    board->_parameter = parameter;
    SceneObject* effects = SceneObject::Create("EffectPool");
    effects->AddComponent<EffectPool>();
    AddClickPrizeEffect(*effects);
    // the bonus over, the picked position's item names where the player goes
    auto* shortcut = p.flow->AddComponent<VadovAdiziShortCut>();
    shortcut->_parameter = parameter;
    shortcut->_OnGoto.AddPersistentListener(shortcut, [](VadovAdiziShortCut&, const std::string& scene) {
        ClassicGoTo(scene.empty() ? ClassicPickOpenerNow().title : scene);
    });
    platform::Text* jackpot = WheelText(*p.canvas, "Jackpot", {0, 300}, "");
    // "Canvas/PickPrompt" shows while the board takes a pick
    platform::Text* prompt = WheelText(*p.canvas, "PickPrompt", {0, 200}, "PICK ONE");
    prompt->sceneObject()->SetActive(false);
    auto accepting = std::make_shared<ClassicPickAccepting>();
    accepting->prompt = prompt->sceneObject();
    platform::Ref<ChoiceControl> boardRef = board;
    platform::Ref<ClassicPickChoice> choiceRef = choice;
    platform::Ref<BonusGameNewProxy> proxyRef = p.proxy;
    for (int32_t i = 0; i < 6; ++i) {
        SceneObject* cell =
            ClassicRect(*boardObject, "Choice" + std::to_string(i), {100, 100}, {-300.0f + 120.0f * i, 0});
        board->_itemContainer.emplace_back(cell);
        auto* image = cell->AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(90, 60, 30));
        auto* item = cell->AddComponent<ChoiceObject>();
        item->_resultImage.emplace_back(image);
        cell->AddComponent<platform::Button>()->onClick().AddListener([item = platform::Ref<ChoiceObject>(item)] {
            if (item) item->ClickButton();
        });
        item->_OnClick.AddPersistentListener(board, [accepting, choiceRef, proxyRef](ChoiceControl& b, int32_t index) {
            if (!accepting->open || b.Picking() || b.CheckAlreadyOpen(index)) return;
            accepting->Set(false);
            const auto* record = proxyRef ? proxyRef->GetBonusGameData<ClickSelectBonusGameData>() : nullptr;
            if (record && !record->data.empty()) {
                b.SelectResult(index);
                return;
            }
            // the first pick asks the server for the bonus's picks
            platform::Ref<ChoiceControl> self = &b;
            if (choiceRef)
                choiceRef->Send(
                    index,
                    [self, index] {
                        if (self) self->SelectResult(index);
                    },
                    [accepting] { accepting->Set(true); });
        });
    }
    board->SetAllIndex();
    // the prize table beside the board: each item's prize at the spin's bet ("Canvas/Prize0" ...)
    auto* table = boardObject->AddComponent<BoardControl>();
    table->_parameter = parameter;
    table->_OnBoardScore.resize(parameter->_itemIdentity.size());
    for (size_t k = 0; k < parameter->_itemIdentity.size(); ++k) {
        platform::Text* prize =
            WheelText(*p.canvas, ("Prize" + std::to_string(k)).c_str(), {-450.0f + 300.0f * k, -200}, "");
        table->_OnBoardScore[k].AddPersistentListener(prize,
                                                      [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    }
    p.proxy->_OnInit.AddPersistentListener(table, [](BoardControl& b) { b.SetScoreBoardInit(); });
    auto open = [accepting](ChoiceControl&, const Response&) { accepting->Set(true); };
    board->_OnStart.AddPersistentListener(board, open);
    board->_OnStartInSameRound.AddPersistentListener(board, open);
    board->_OnResult.AddPersistentListener(control, &ClickGameControl::UpdateData);
    board->_OnResult.AddPersistentListener(player, [](VadovAdiziWinPlayer& w, int32_t) {
        w.Play(std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response()
                                                                    : SlotsResponse{}));
    });
    // a round's closing pick shows what the other positions held
    board->_OnResult.AddPersistentListener(board, [](ChoiceControl& b, int32_t) {
        if (b.GetIsNeedShowOther()) b.ShowOtherResult(-1);
    });
    // a prize is announced before the response's total takes it: the total shown counts it already
    auto shownTotal = [](platform::Text& t, double prize) {
        double total = GameProxy::IsExist() ? GameProxy::Instance()->Response().TotalScore : 0;
        AnswerValue::Add<double>(total, prize, "a shown total win");
        t.setText(WheelAmount(total));
    };
    player->_OnWinPrize.AddPersistentListener(p.win, shownTotal);
    player->_OnBigWinPrize.AddPersistentListener(p.win, shownTotal);
    player->OnMaxPlayTime.AddPersistentListener(p.win, shownTotal);
    player->_OnJPUpdate.AddPersistentListener(jackpot, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    player->_OnStop.AddPersistentListener(
        p.proxy, [control = platform::Ref<ClickGameControl>(control)](BonusGameNewProxy& proxy, const Response& r) {
            proxy.GoNextRound();
            proxy.Save();
            if (control) control->CheckGame(r);
        });
    control->_OnPlayNextRound.AddPersistentListener(board, [](ChoiceControl& b, const Response& r) {
        b.ResetAnimator();
        b.Init(r);
    });
    control->_OnPlaySameRound.AddPersistentListener(board, &ChoiceControl::InitInSameRound);
    // the controller keeps the title's window aside while the bonus shows: its first play opens the
    // board, its second (at the end) puts the window back and ends the bonus
    auto* controller = p.flow->AddComponent<ClickGameController>();
    controller->_chipPoolFrameText = p.win;
    p.proxy->_OnNext.AddPersistentListener(controller, [](ClickGameController& c, const Response&) { c.Initialize(); });
    controller->_OnNext.AddPersistentListener(board, &ChoiceControl::Init);
    control->_OnEnd.AddPersistentListener(controller, &ClickGameController::Play);
    controller->_OnFinish.AddPersistentListener(p.proxy, &BonusGameNewProxy::PlayEnd);
    p.proxy->_OnFinish.AddPersistentListener(p.finish, [](BonusGameFinish& f, const Response&) { f.Play(); });
    control->Init();
    StartClassicPick(*p.flow, p.proxy);
}

// The lane bonus: three lanes ("Canvas/Lane0" ...), each with its running total ("Canvas/LaneScore0" ...);
// the lane tapped is the player's choice, sent to the server, whose answer opens the lanes' cells; the
// chosen lane's total, times its multiplier, is the prize.
void BuildVarurIzoruLanes(platform::Scene& scene) {
    ClassicPickScene p = BuildClassicPickScene(
        scene,
        {BonusGameNewProxy::BonusGameType::LittleMary, BonusGameNewProxy::BonusGameType::ClickSelect,
         BonusGameNewProxy::BonusGameType::PerformancePlay},
        nullptr);
    auto* player = ClassicStep<VarurIzoruWinPlayer>(*p.flow, "VarurIzoruWinPlayer");
    player->_startWait = 0.2f;
    player->_eachTimeWait = 0.02f;
    player->_eachBlockWait = 0.05f;
    auto* choice = p.flow->AddComponent<ClassicPickChoice>();
    choice->proxy = p.proxy;
    choice->backend = p.backend;
    platform::Ref<VarurIzoruWinPlayer> playerRef = player;
    platform::Ref<ClassicPickChoice> choiceRef = choice;
    WheelText(*p.canvas, "PickPrompt", {0, 270}, "PICK A LANE");
    for (int32_t lane = 0; lane < 3; ++lane) {
        SceneObject* laneObject =
            ClassicRect(*p.canvas, "Lane" + std::to_string(lane), {180, 360}, {-250.0f + 250.0f * lane, 40});
        laneObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 90, 60));
        platform::Text* total =
            WheelText(*p.canvas, ("LaneScore" + std::to_string(lane)).c_str(), {-250.0f + 250.0f * lane, -180}, "0");
        auto* counter = total->sceneObject()->AddComponent<DoubleCounter>();
        counter->SetDuration(0.1f);
        counter->_OnValue.AddPersistentListener(total, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
        player->_TmpScoreCounter.emplace_back(counter);
        laneObject->AddComponent<platform::Button>()->onClick().AddListener([playerRef, choiceRef, lane] {
            if (!playerRef || playerRef->Playing() || !choiceRef || choiceRef->Busy()) return;
            choiceRef->Send(
                lane,
                [playerRef, lane] {
                    if (!playerRef) return;
                    playerRef->SelectIndex(lane);
                    playerRef->Play(std::make_shared<SlotsResponse>(
                        GameProxy::IsExist() ? GameProxy::Instance()->Response() : SlotsResponse{}));
                },
                nullptr);
        });
    }
    // each opened cell of a lane adds a cell's worth to its total; the counters are multiplied at the end
    player->_OnPlay.AddPersistentListener(player, [](VarurIzoruWinPlayer& w) {
        for (auto& c : w._TmpScoreCounter)
            if (c) c->Value(0);
    });
    player->_OnStop.AddPersistentListener(player, [](VarurIzoruWinPlayer& w, const Response&) {
        for (int32_t lane = 0; lane < 3; ++lane)
            for (int32_t n = 0;
                 n < VarurIzoruWinPlayer::OpenedCells(w._performanceData.path[static_cast<size_t>(lane)]); ++n)
                w.AddScoreInTmp(lane);
        w.MultiScoreInTmp();
    });
    player->_OnWinPrize.AddPersistentListener(p.win, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    player->_OnFinish.AddPersistentListener(p.proxy, &BonusGameNewProxy::PlayEnd);
    p.proxy->_OnFinish.AddPersistentListener(p.finish, [](BonusGameFinish& f, const Response&) { f.Play(); });
    StartClassicPick(*p.flow, p.proxy);
}

// ---- VadavIrav's free games ----

constexpr const char* kFreeChoiceEffect = "FreeChoice";
constexpr const char* kFreeAddTimesAnnouncement = "FreeGameAddTimes";  // the games won, shown for the pause
constexpr const char* kFreeNoChoiceEffect = "FreeNoChoice";
// The games-left counter's animation: it counts ("Counting") while its "Act" is 1.
constexpr const char* kFreeCountAnimation = R"({
  "name": "FreeGameCount",
  "parameters": [{"name": "Act", "type": "Int"}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"to": "Counting", "conditions": [{"parameter": "Act", "mode": "Equals", "threshold": 1}]}]},
    {"name": "Counting", "length": 1, "loop": true,
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Act", "mode": "NotEqual", "threshold": 1}]}]}
  ]}]
})";

// A free-game run of a classic title: while it runs the spin button stays away, the spins cost nothing
// and go out as free games ("fg"), their results are the run's, and each free spin starts once the slot
// core is ready for it (its button state back at "Spin", no spin or request running; the wait is
// bounded). The choice screen, when the player does not pick, picks for them after `chooseLimit`.
class ClassicFreeRun : public platform::Component {
  public:
    platform::Ref<SceneObject> button;
    platform::Ref<ButtonSwitcher> switcher;
    platform::Ref<GameControlPanel> panel;
    platform::Ref<SlotsMachine> machine;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<ClassicResponseProducer> producer;
    float readyLimit = 15.0f;
    float chooseLimit = 15.0f;

    bool Running() const { return running_; }
    void Begin() {
        running_ = true;
        Spins(true);
        if (panel) panel->IsSlotSpinningState(true);
    }
    // The run's spins are over; the run ends (End) when its closing banner has played.
    void EndSpins() { Spins(false); }
    // The button comes back unless the slot core still scores the last free spin (its state "Stop", when
    // a tap would stop an auto spin instead of spinning): the title brings it back when that ends.
    void End() {
        running_ = false;
        if (switcher && switcher->State() == "Stop") return;
        if (button) button->SetActive(true);
        if (panel) panel->IsSlotSpinningState(false);
    }
    void SpinNext() {
        failures_ = 0;
        StartCoroutine(SpinRoutine());
    }
    // A free spin that could not be made is asked for again, up to `retries` times; after that the run
    // ends here (logged): the spins left stay the server's.
    void SpinFailed() {
        if (!running_) return;
        if (++failures_ <= retries) {
            StartCoroutine(SpinRoutine());
            return;
        }
        Debug::LogError("classic free games: the free spin failed " + std::to_string(failures_) +
                        " times; the run ends");
        if (GameProxy::IsExist()) {
            GameProxy::Instance()->FreeGameCurrentCount(0);
            GameProxy::Instance()->FreeGameTotalCount(0);
        }
        EndSpins();
        End();
        _OnGaveUp.Invoke();
    }
    void Choose(ChoiceManager* manager) { StartCoroutine(ChooseRoutine(manager)); }
    int32_t retries = 3;
    Event<> _OnGaveUp;

  protected:
    void Update() override {
        if (running_ && button && button->activeSelf()) button->SetActive(false);
    }

  private:
    void Spins(bool free) {
        if (producer) producer->_FreeGame = free;
        if (machine) machine->FreeSpin(free);
        if (backend) backend->CustomGameType(free ? "fg" : "");
    }
    bool Ready() const {
        return (!switcher || switcher->State() == "Spin") && (!machine || !machine->IsSpin()) &&
               (!backend || !backend->IsBusy()) && (!producer || !producer->Playing());
    }
    platform::Routine SpinRoutine() {
        co_await ClickBoundedWait([this] { return Ready(); }, readyLimit, "the free spin's start");
        if (switcher) switcher->Click();
    }
    platform::Routine ChooseRoutine(ChoiceManager* manager) {
        platform::Ref<ChoiceManager> ref = manager;
        co_await ClickBoundedWait([ref] { return !ref || ref->Chosen(); }, chooseLimit, "the free-game choice");
        if (ref && !ref->Chosen()) ref->TimeStopChoiceItem();
    }
    bool running_ = false;
    int32_t failures_ = 0;
};

bool ClassicWinsFreeGames(const SlotsResponse& r) {
    for (const auto& f : r.LineFeatureGameResults)
        if (f.FeatureGame.Type == FeatureGameType::FreeGame && f.FeatureGame.FratureGameCount > 0) return true;
    for (const auto& f : r.ScatterFeatureGameResults)
        if (f.FeatureGame.Type == FeatureGameType::FreeGame && f.FeatureGame.FratureGameCount > 0) return true;
    return false;
}

// A spin that wins free games shows the choice screen ("Canvas/FreeGameChoice": three items "Item0" ...,
// the won symbol "Symbol", the games won "Total"); the item picked shows the symbol won, the others the
// symbols not won; then the way-in banner ("Canvas/FreeGameBanner"), and once the spin has been shown
// the run: "Canvas/FreeGameCount" counts the games left, "Canvas/FreeGameWin" the run's win; free
// games won again join the run. At its end the banner shows the last result's score and the main game
// comes back.
void BuildVadavIravFreeGames(ClassicScene& s) {
    ClassicChain& c = s.chain;
    SceneObject& canvas = *s.title.canvas;
    auto* run = s.flow->AddComponent<ClassicFreeRun>();
    run->button = s.title.spinButton;
    run->switcher = s.title.spinButton ? s.title.spinButton->GetComponent<ButtonSwitcher>() : nullptr;
    run->panel = canvas.GetComponent<GameControlPanel>();
    run->machine = s.title.machine;
    run->backend = s.title.backend;
    run->producer = c.producer;
    auto* controller = ClassicStep<Classic::FreeGameController>(*s.flow, "FreeGameController");
    controller->_AddTimesDuration = 0.5f;

    // the choice screen's effects: the symbol won on the picked item, the others' on the rest
    if (s.title.effectPool) {
        auto effectController = ClassicCellEffectController();
        for (const auto& [name, color] : {std::pair{kFreeChoiceEffect, platform::Color::FromBytes(250, 210, 60, 200)},
                                          std::pair{kFreeNoChoiceEffect, platform::Color::FromBytes(90, 90, 90, 200)}})
            scenes::AddPoolTemplate(
                s.title.effectPool->transform(), name, [effectController, color](SceneObject& root) {
                    platform::EnsureRectTransform(root)->setSizeDelta({120, 120});
                    root.AddComponent<platform::Image>()->setColor(color);
                    root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(effectController);
                    auto* effect = root.AddComponent<AnimationEffect>();
                    effect->_OnStopEffect.AddPersistentListener(effect,
                                                                [](AnimationEffect& e, Effect*) { e.Despawn(); });
                });
    }
    auto* manager = s.flow->AddComponent<ChoiceManager>();
    auto table = std::make_shared<ChoiceManagerParameter>();
    const std::vector<std::pair<SymbolRank, const char*>> symbols = {{SymbolRank::ScatterA, "FreeSymbolA"},
                                                                     {SymbolRank::ScatterB, "FreeSymbolB"},
                                                                     {SymbolRank::ScatterC, "FreeSymbolC"}};
    for (const auto& [rank, picture] : symbols) {
        table->_choiceSymbolData.push_back(
            {rank, kFreeChoiceEffect, kFreeNoChoiceEffect, platform::Sprite::Create(picture, 80, 80)});
        manager->_SymbolTable.push_back(rank);
    }
    manager->parameter = table;
    SceneObject* choice = ClassicRect(canvas, "FreeGameChoice", {760, 420}, {0, 0});
    choice->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 30, 60, 235));
    auto* symbol = ClassicRect(*choice, "Symbol", {80, 80}, {0, 150})->AddComponent<platform::Image>();
    manager->_OnSymbol.AddPersistentListener(
        symbol, [](platform::Image& i, const std::shared_ptr<platform::Sprite>& sprite) { i.setSprite(sprite); });
    platform::Text* total = WheelText(*choice, "Total", {0, -160}, "");
    manager->_OnFreeGameTotalCount.AddPersistentListener(
        total, [](platform::Text& t, int32_t n) { t.setText(platform::Format("{0} FREE GAMES", n)); });
    platform::Ref<ChoiceManager> managerRef = manager;
    for (int32_t k = 0; k < 3; ++k) {
        SceneObject* itemObject =
            ClassicRect(*choice, "Item" + std::to_string(k), {160, 160}, {-220.0f + 220.0f * k, 0});
        itemObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 60, 140));
        auto* item = itemObject->AddComponent<ChoiceItem>();
        item->_ItemIndex = k;
        item->_EffectRoot = itemObject->transform();
        itemObject->AddComponent<platform::Button>()->onClick().AddListener([item = platform::Ref<ChoiceItem>(item)] {
            if (item) item->ItemClick();
        });
        item->_OnClick.AddPersistentListener(manager, [](ChoiceManager& m, int32_t i) { m.ChoiceItem(i); });
        manager->ChoiceItems.emplace_back(item);
    }
    choice->SetActive(false);

    // the way-in banner hands the spin back to its scatter feature step; the same banner ends the run
    SceneObject* bannerObject = ClassicRect(canvas, "FreeGameBanner", {500, 120}, {0, 120});
    bannerObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 90, 220));
    platform::Text* bannerText = WheelText(*bannerObject, "Score", {0, 0}, "");
    auto* banner = bannerObject->AddComponent<FeatureGameSceneChangeEffect>();
    banner->_ScatterFeatureGamePlayer = c.scatterFeature;
    banner->_ShowSeconds = 0.8f;
    bannerObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(FeatureGameBannerController(0.8f));
    banner->_Text.AddPersistentListener(bannerText, [](platform::Text& t, double v) { t.setText(WheelAmount(v)); });
    bannerObject->SetActive(false);
    auto* changeScene = s.flow->AddComponent<PlayChangeSceneEffect>();
    changeScene->_FeatureGameSceneChangeEffect = banner;

    // the run's counters: the games left (its animation's "Act" on while the run plays) and the run's win
    platform::Text* count = WheelText(canvas, "FreeGameCount", {kClassicFreeCountX, kClassicMachineY + 50}, "");
    count->sceneObject()->AddComponent<platform::Animator>()->setRuntimeAnimatorController(
        platform::AnimatorController::FromJsonText(kFreeCountAnimation));
    auto* countAnimation = count->sceneObject()->AddComponent<AnimatorControl>();
    count->sceneObject()->SetActive(false);
    platform::Text* runWin = WheelText(canvas, "FreeGameWin", {kClassicFreeCountX, kClassicMachineY + 10}, "");
    runWin->sceneObject()->SetActive(false);
    if (s.title.game)
        s.title.game->_OnFreeGameCurrentCount.AddPersistentListener(
            count, [](platform::Text& t, int32_t n) { t.setText(platform::Format("FREE GAMES {0}", n)); });
    c.freeScore->_OnPlay.AddPersistentListener(runWin, [](platform::Text& t, double) {
        t.setText(WheelAmount(GameProxy::IsExist() ? GameProxy::Instance()->Response().CurrentScore : 0));
    });
    // the games won announced over the count for the run's pause after them
    if (s.title.effectPool)
        scenes::AddAnnouncementTemplate(s.title.effectPool->transform(), kFreeAddTimesAnnouncement,
                                        controller->_AddTimesDuration, {300, 60});
    controller->_OnAddTimes.AddPersistentListener(count, [](platform::Text& t, float n) {
        if (const std::optional<int64_t> whole = AnswerValue::Whole(n))
            scenes::PlayAnnouncement(kFreeAddTimesAnnouncement, t.transform(),
                                     platform::Format("+{0} FREE GAMES", *whole));
    });

    platform::Ref<ClassicFreeRun> runRef = run;
    platform::Ref<SceneObject> choiceRef = choice;
    *c.freeGameEffect = [runRef, managerRef, choiceRef](ScatterFeatureGamePlayer& p) {
        // free games won again in a run join it without a new choice
        if (!runRef || runRef->Running() || !managerRef || !choiceRef) {
            p.PassTheFreeGameEffect();
            return;
        }
        // the symbol shown won is the feature's own when the table has it
        SymbolRank won = managerRef->_SymbolTable.empty() ? SymbolRank{} : managerRef->_SymbolTable.front();
        if (GameProxy::IsExist())
            for (const auto& f : GameProxy::Instance()->Response().ScatterFeatureGameResults)
                if (f.FeatureGame.Type == FeatureGameType::FreeGame &&
                    std::find(managerRef->_SymbolTable.begin(), managerRef->_SymbolTable.end(),
                              f.FeatureGame.SymbolRank) != managerRef->_SymbolTable.end())
                    won = f.FeatureGame.SymbolRank;
        managerRef->ChoiceSymbol(won);
        choiceRef->SetActive(true);
        managerRef->Initialized();
        runRef->Choose(managerRef.get());
    };
    platform::Ref<FeatureGameSceneChangeEffect> bannerRef = banner;
    manager->_OnEnd.AddPersistentListener(manager, [choiceRef, bannerRef](ChoiceManager&) {
        if (choiceRef) choiceRef->SetActive(false);
        if (bannerRef) bannerRef->ShowEntry();
    });
    platform::Ref<Classic::FreeGameController> controllerRef = controller;
    platform::Ref<SceneObject> countRef = count->sceneObject();
    platform::Ref<SceneObject> runWinRef = runWin->sceneObject();
    platform::Ref<AnimatorControl> countAnimationRef = countAnimation;
    c.producer->_OnFinish.AddPersistentListener(
        run, [controllerRef, countRef, runWinRef, countAnimationRef](ClassicFreeRun& r, const Response& response) {
            if (!response || !controllerRef) return;
            if (r.Running()) {
                controllerRef->Play(response);
                return;
            }
            if (!ClassicWinsFreeGames(*response)) return;
            r.Begin();
            if (countRef) countRef->SetActive(true);
            if (runWinRef) runWinRef->SetActive(true);
            if (countAnimationRef) countAnimationRef->SetIntergetStart("Act");
            controllerRef->Initialize();
        });
    controller->_OnSpin.AddPersistentListener(run, [](ClassicFreeRun& r, const Response&) { r.SpinNext(); });
    s.title.backend->_APIError.AddPersistentListener(run, [](ClassicFreeRun& r) { r.SpinFailed(); });
    controller->_OnFinish.AddPersistentListener(
        run, [changeScene = platform::Ref<PlayChangeSceneEffect>(changeScene)](ClassicFreeRun& r, const Response&) {
            r.EndSpins();
            if (changeScene) changeScene->Play();
        });
    run->_OnGaveUp.AddPersistentListener(run, [countRef, runWinRef, countAnimationRef](ClassicFreeRun&) {
        if (countAnimationRef) countAnimationRef->SetIntergetStop("Act");
        if (countRef) countRef->SetActive(false);
        if (runWinRef) runWinRef->SetActive(false);
    });
    changeScene->_OnStopEffect.AddPersistentListener(run, [countRef, runWinRef, countAnimationRef](ClassicFreeRun& r) {
        if (countAnimationRef) countAnimationRef->SetIntergetStop("Act");
        if (countRef) countRef->SetActive(false);
        if (runWinRef) runWinRef->SetActive(false);
        if (GameProxy::IsExist()) GameProxy::Instance()->FreeGameTotalCount(0);
        r.End();
    });
}
}  // namespace

void RegisterClassicTitleScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    RegisterClassicReelStateBehaviour();
    platform::SceneRegistry::Register(kRovuzizi, BuildRovuzizi);
    platform::SceneRegistry::Register(kClassic1001, BuildClassic1001);
    platform::SceneRegistry::Register(kRovuziziBonusGame, BuildRovuziziBonusGame);
    platform::SceneRegistry::Register(kVadavIrav, BuildVadavIrav);
    platform::SceneRegistry::Register(kVadavIravBonusGame, BuildVadavIravBonusGame);
    platform::SceneRegistry::Register(kVadovAdiziClickSelect, BuildVadovAdiziClickSelect);
    platform::SceneRegistry::Register(kVarurIzoruLanes, BuildVarurIzoruLanes);
    // the 1009 and 1001 wheels
    platform::SceneRegistry::Register(kClassic1009, BuildClassic1009);
    platform::SceneRegistry::Register(kClassic1009BonusGame, BuildClassic1009BonusGame);
    platform::SceneRegistry::Register(kClassic1001BonusGame, BuildClassic1001BonusGame);
}

}  // namespace classic_titles
