#include "titles/hold_spin/HoldSpinScenes.h"

#include <cmath>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "lobby/JpInfoProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/hold_spin/ZiriroDoror.h"

namespace scenes {

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

// The layout of the bonus machine (above the main window) and the jackpot row (below it).
constexpr float kHoldSpinCellPitch = 90.0f;
constexpr float kHoldSpinBonusTop = 530.0f;  // above the screen: its cells are not shown in the main game
// The jackpot items stand in a column left of the reels, clear of the balance and the exit above them.
constexpr float kHoldSpinJackpotColumn = -515.0f;
constexpr float kHoldSpinJackpotPitch = 80.0f;
constexpr int kHoldSpinCellViews = 3;  // one above the cell, the cell, one below
// The jackpot items from the left: Grand (roll 2) to Mini (roll 6).
constexpr const char* kHoldSpinJackpotNames[] = {"Grand", "Major", "Maxi", "Minor", "Mini"};
constexpr double kHoldSpinJackpotDefaults[] = {50000, 20000, 10000, 5000, 1000};

template <class T>
struct HoldSpinKit;
template <>
struct HoldSpinKit<ZORadavTitle> {
    using Extra = ZORadav_ReelExtraParameter;
    using SpinPlayer = ZORadav_BonusGameSpinPlayer;
    using Pay = ZORadav_BonusGamePayResultPlayer;
    using ReelsSet = ZORadav_BonusGameReelsSet;
    static constexpr const char* kGameId = "1031";
};
template <>
struct HoldSpinKit<ZiriroDororTitle> {
    using Extra = ZiriroDoror_ReelExtraParameter;
    using SpinPlayer = ZiriroDoror_BonusGameSpinPlayer;
    using Pay = ZiriroDoror_BonusGamePayResultPlayer;
    using ReelsSet = ZiriroDoror_BonusGameReelsSet;
    static constexpr const char* kGameId = "1032";
};

platform::Text* HoldSpinLabel(platform::SceneObject& parent, const std::string& name, platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({220, 50});
    rect->setAnchoredPosition(at);
    auto* text = o->AddComponent<platform::Text>();
    // gold figures on the dark screen, shrunk rather than cut when large
    text->setColor(platform::Color{1.0f, 0.85f, 0.3f, 1.0f});
    text->setFontSize(28);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(12);
    text->setResizeTextMaxSize(28);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    return text;
}

std::string HoldSpinAmount(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// A light of one cell of the pay display: shown, it reports its effect as ended at once.
template <class Pay>
class HoldSpinCellLight : public platform::Component {
  public:
    platform::Ref<Pay> _Pay;

  protected:
    void OnEnable() override {
        if (_Pay) _Pay->IsExplodEffectStopState(true);
    }
};

// The feature entries of the result's current script entry, as the pay step will read them; the flow
// reads them before the pay step runs.
void HoldSpinFeaturesOf(SlotModule_SlotsResponse& r) {
    if (!r.FeatureGameResult.empty()) return;
    const SCRIPT_DATA_ST* entry = r.GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->prize.featureGame) return;
    for (const auto& f : *entry->prize.featureGame) {
        SlotModule_FeatureGameResult g;
        g.FeatureID = f.featureIdx;
        g.FeatureGameNo = f.featureGameNo;
        g.PlayTimes = f.times;
        g.Prize = static_cast<double>(f.win);
        g.Sp = f.sp;
        r.FeatureGameResult.push_back(std::move(g));
    }
}

// The bonus machine's asset: the main machine's symbols and strips on one reel per window cell.
std::shared_ptr<SlotModule_SlotsMachineParameter> HoldSpinBonusParameter(const SlotModule_SlotsMachineParameter& main) {
    auto p = std::make_shared<SlotModule_SlotsMachineParameter>(main);
    p->_ReelSymbolCount = 1;
    p->_ReelCount = main.WindowRowCount() * main.WindowColumnCount();
    p->_WindowRowCount = main.WindowRowCount();
    p->_WindowColumnCount = main.WindowColumnCount();
    return p;
}

template <class T>
void BuildHoldSpinScene(platform::Scene& scene, std::string_view sceneName) {
    using Kit = HoldSpinKit<T>;
    using Machine = typename T::Machine;
    using Stage = typename T::Stage;
    using Flow = typename T::Flow;
    using Jackpot = typename T::Jackpot;
    using JpItem = typename T::JpItem;
    using BonusSpin = typename Kit::SpinPlayer;
    using Pay = typename Kit::Pay;

    SpinPlayer* mainSpin = nullptr;
    PayTableProducer* payTable = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = std::string(sceneName);
    setup.bundleName = std::string(sceneName);
    setup.joinSpinToPay = [&](SpinPlayer& s, PayTableProducer& p) {
        mainSpin = &s;
        payTable = &p;
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.assets.machine || !mainSpin || !payTable) {
        Debug::LogError(std::string(sceneName) + ": the title's machine could not be built");
        return;
    }
    // the machine asset the money tables follow is the one the engine and the machine read, so that
    // the money symbol change of a sub bet level reaches the reels
    auto mainParameter = std::make_shared<SlotModule_SlotsMachineParameter>(*title.assets.machine);
    title.engine->_SlotModule_SlotsMachineParameter = mainParameter;
    title.machine->_SlotModule_SlotMachineParameter = mainParameter;
    // bonus answers carry a slot result ("script") in their reel
    title.engine->_useSlotResult = true;

    // the local engine's line count per sub-bet level, set before each of its calls (while the engine
    // is told to customise: a machine played on the local engine)
    platform::SceneObject* customizeObject =
        platform::SceneObject::Create(std::string(T::kName) + "_RandEngineCustomize");
    if constexpr (T::kZiriroDoror) {
        auto* customize = customizeObject->AddComponent<ZiriroDoror_RandEngineCustomize>();
        for (int32_t level = 0; level < 5; ++level) customize->_Customize.push_back({level, 25});
        title.engine->RandEngineCostomize.AddPersistentListener(customize,
                                                                &ZiriroDoror_RandEngineCustomize::SetMaxLineNum);
    } else {
        auto* customize = customizeObject->AddComponent<ZORadav_RandEngineCustomize>();
        for (int32_t level = 0; level < 5; ++level) customize->DizaraDuzi_Customize.push_back({level, 25});
        title.engine->RandEngineCostomize.AddPersistentListener(customize, &ZORadav_RandEngineCustomize::SetMaxLineNum);
    }

    // ---- the stage ----
    auto* stage =
        platform::SceneObject::Create(std::string(T::kName) + "_BetLevelData")->template AddComponent<Stage>();
    stage->_ReelExtraParameter = std::make_shared<typename Kit::Extra>();
    stage->_ReelExtraParameter->_SlotsMachineParameter = mainParameter;
    stage->_ReelExtraParameter->SpRank = {SlotModule_SymbolRank::ScatterA};
    stage->_IntoSlotType = SlotType::BonusGame;
    stage->_ExitSlotType = SlotType::MainGame;
    stage->_MinBonusItemNum = 6;
    stage->_JpMultiplier = {1, 5, 10, 50, 100, 500};
    stage->RandRangeMin = 0;
    stage->RandRangeMax = 100;
    stage->_ScoreList = {{1, 0, 50}, {2, 51, 80}, {5, 81, 100}};
    stage->Initialized(0);
    stage->SpinRandRibbon();
    // every main result is read into the stage as it arrives, before its chain plays
    title.machine->_SlotModule_OnSpin.AddPersistentListener(stage, [](Stage& s, const Response&) { s.SpDataInit(); });

    // ---- the bonus machine: one reel per cell, numbered column by column ----
    platform::SceneObject* bonusObject = title.canvas->CreateChild(std::string(T::kName) + "_BonusGameSlotsMachine");
    platform::EnsureRectTransform(*bonusObject)->setAnchoredPosition({0.0f, kHoldSpinBonusTop});
    auto* bonus = bonusObject->template AddComponent<Machine>();
    bonus->_SlotModule_SlotMachineParameter = HoldSpinBonusParameter(*mainParameter);
    bonus->_SlotModule_SymbolRankParameter = title.assets.symbolRanks;
    bonus->_BackendType = BackendType::Server;
    bonus->_ServerBackend = title.backend;
    const uint32_t rows = mainParameter->WindowRowCount();
    const uint32_t cols = mainParameter->WindowColumnCount();
    for (uint32_t c = 0; c < cols; ++c) {
        for (uint32_t r = 0; r < rows; ++r) {
            const int32_t order = static_cast<int32_t>(c * rows + r);
            platform::SceneObject* reelObject = bonusObject->CreateChild("SlotModule_Reel" + std::to_string(order));
            auto* rect = platform::EnsureRectTransform(*reelObject);
            rect->setSizeDelta({kHoldSpinCellPitch, kHoldSpinCellPitch});
            rect->setAnchoredPosition(
                {(static_cast<float>(c) - (static_cast<float>(cols) - 1) / 2) * kHoldSpinCellPitch,
                 ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(r)) * kHoldSpinCellPitch});
            auto* animator = reelObject->AddComponent<platform::Animator>();
            if (title.assets.reelController) animator->setRuntimeAnimatorController(title.assets.reelController);
            auto* reel = reelObject->AddComponent<SlotModule_Reel>();
            reel->_OrderIndex = order;
            reel->_StopType = ReelStopType::NormalStop;
            for (int v = 0; v < kHoldSpinCellViews; ++v) {
                platform::SceneObject* view = reelObject->CreateChild("SlotModule_Symbol" + std::to_string(v));
                platform::EnsureRectTransform(*view)->setSizeDelta({kHoldSpinCellPitch - 6, kHoldSpinCellPitch - 6});
                view->AddComponent<platform::Image>();
                auto* symbol = view->AddComponent<SlotModule_Symbol>();
                platform::SceneObject* over = view->CreateChild("Attachement");
                over->AddComponent<platform::Image>();
                symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
            }
            bonus->SlotModule_Reels.emplace_back(reel);
        }
    }
    bonusObject->template AddComponent<typename Kit::ReelsSet>();

    // ---- the jackpot row ----
    platform::SceneObject* jackpotObject = title.canvas->CreateChild(std::string(T::kName) + "_JackpotPlayer");
    platform::EnsureRectTransform(*jackpotObject)->setAnchoredPosition({kHoldSpinJackpotColumn, 0.0f});
    auto* jackpot = jackpotObject->template AddComponent<Jackpot>();
    jackpot->GameID = Kit::kGameId;
    jackpot->JpScatterRanks = {SlotModule_SymbolRank::ScatterA};
    jackpot->_Jackpots.assign(6, HoldSpinJackpotRecord{});
    for (int k = 0; k < 5; ++k) {
        // the record at position Index is the item's, for the refresh and the first values alike
        auto& record = jackpot->_Jackpots[static_cast<size_t>(k + 1)];
        record.BetLevel = 0;
        record.Id = k + 1;
        record.Default = kHoldSpinJackpotDefaults[k];
        platform::SceneObject* itemObject =
            jackpotObject->CreateChild(std::string("JpItem_") + kHoldSpinJackpotNames[k]);
        platform::EnsureRectTransform(*itemObject)
            ->setAnchoredPosition({0.0f, (2 - static_cast<float>(k)) * kHoldSpinJackpotPitch});
        auto* item = itemObject->template AddComponent<JpItem>();
        item->_index = k + 1;
        item->_JPWinIndex = k + 2;
        auto* scoreText = HoldSpinLabel(*itemObject, "Score", {0, 0});
        auto* score = scoreText->sceneObject()->template AddComponent<DoubleCounter>();
        auto* wonText = HoldSpinLabel(*itemObject, "CurrentScore", {0, 0});
        auto* won = wonText->sceneObject()->template AddComponent<DoubleCounter>();
        wonText->sceneObject()->SetActive(false);
        item->_Score = score;
        item->_CurrentScore = won;
        score->_OnValue.AddPersistentListener(scoreText,
                                              [](platform::Text& t, double v) { t.setText(HoldSpinAmount(v)); });
        won->_OnValue.AddPersistentListener(wonText, [](platform::Text& t, double v) { t.setText(HoldSpinAmount(v)); });
        item->_OnSetJPScore.AddPersistentListener(score, [](DoubleCounter& d, double v) { d.Value(v); });
        item->_SetWinScore.AddPersistentListener(item, &JpItem::BonusScore);
    }

    // the jackpot list of the lobby's service
    platform::SceneObject* jpObject = platform::SceneObject::Create("JpInfoProxy");
    BuildRpcRequester(*jpObject);
    auto* jpInfo = jpObject->AddComponent<JpInfoProxy>();
    jpInfo->_RpcRequester = jpObject->GetComponent<RpcRequester>();
    jpInfo->_OnJpObjectResult.AddPersistentListener(jackpot, &Jackpot::ServerJpList);

    // ---- the flow, its counters and pay display ----
    auto* flow =
        platform::SceneObject::Create(std::string(T::kName) + "_BonusGamePlayer")->template AddComponent<Flow>();
    platform::Text* times =
        HoldSpinLabel(*title.canvas, std::string(T::kName) + "_BonusTimes", {0.0f, kHoldSpinBonusTop + 170});
    flow->_SetCurrentTimes.AddPersistentListener(
        times, [](platform::Text& t, int32_t left) { t.setText(std::to_string(left)); });
    // the counters show at once
    flow->_SetCurrentTimes.AddPersistentListener(flow, [](Flow& f, int32_t) { f.IsTimeSetStopState(true); });
    flow->_BonusGameInit.AddPersistentListener(bonus, [](Machine& m) {
        if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
            m.SlotModule_Initialize(*GameProxy::Instance()->SlotModule_Response());
    });
    flow->_OnBonusStart.AddPersistentListener(bonus, [](Machine& m, int32_t) { m.SlotModule_Spin(); });

    platform::SceneObject* payObject = title.canvas->CreateChild(std::string(T::kName) + "_BonusGamePayResultPlayer");
    auto* pay = payObject->template AddComponent<Pay>();
    for (uint32_t i = 0; i < rows * cols; ++i) {
        platform::SceneObject* light = payObject->CreateChild("Light" + std::to_string(i));
        light->template AddComponent<HoldSpinCellLight<Pay>>()->_Pay = pay;
        light->SetActive(false);
        pay->_LightRoot.emplace_back(light);
        pay->_LightAnimatorRoot.emplace_back(light->AddComponent<platform::Animator>());
    }
    platform::Text* total =
        HoldSpinLabel(*payObject, std::string(T::kName) + "_BonusTotal", {0.0f, kHoldSpinBonusTop + 120});
    pay->_OnLightStart.AddPersistentListener(pay, &Pay::ScorePlay);
    pay->_OnTotalWinStart.AddPersistentListener(total,
                                                [](platform::Text& t, double v) { t.setText(HoldSpinAmount(v)); });
    pay->_OnTotalWinStart.AddPersistentListener(pay, [](Pay& p, double) { p.IsTotalWinEffectStopState(true); });
    pay->_OnStop.AddPersistentListener(flow, [](Flow& f, const Response&) { f.IsScoreEffectStopState(true); });
    flow->_OnScoreEffectPlay.AddPersistentListener(pay, &Pay::Player);
    flow->_OnEffectDespawn.AddPersistentListener(jackpot, [](Jackpot& j) {
        j.ResetData();
        j.ClearBonusScore();
    });

    // ---- the bonus spin: the answer → the stage → stop targets → the cells spin and stop ----
    platform::SceneObject* spinObject = platform::SceneObject::Create(std::string(T::kName) + "_BonusGameSpinPlayer");
    auto* bonusSpin = spinObject->template AddComponent<BonusSpin>();
    bonusSpin->_LoopDuration = 0.5f;
    bonusSpin->_StopSpinDuration = 0.05f;
    bonusSpin->_FinalDuration = 0.2f;
    // the bonus spins are the current records while the bonus runs, so the stage and the jackpots read them
    bonus->_SlotModule_OnSpin.AddPersistentListener(title.game,
                                                    [](GameProxy& g, const Response& r) { g.SlotModule_Response(r); });
    bonus->_SlotModule_OnSpin.AddPersistentListener(stage, [](Stage& s, const Response&) { s.SpDataInit(); });
    if constexpr (T::kZiriroDoror) {
        bonusSpin->_SpinPlayer = mainSpin;
        auto* before = spinObject->template AddComponent<ZiriroDororSpinBeforePlayer>();
        bonus->_SlotModule_OnSpin.AddPersistentListener(before, &ZiriroDororSpinBeforePlayer::Play);
        before->_OnBonusGamePlay.AddPersistentListener(before, &ZiriroDororSpinBeforePlayer::WindowResultPlay);
        before->_OnBonusGamePlay.AddPersistentListener(bonusSpin, &BonusSpin::Play);
        // outside the bonus a bonus-machine answer has nothing to show
        before->_OnNormalGamePlay.AddPersistentListener(flow,
                                                        [](Flow& f, const Response&) { f.IsBonusSpinStopState(true); });
        bonusSpin->_OnReelStop.AddPersistentListener(bonusSpin, &BonusSpin::StopReelPlay);
        bonusSpin->_ReelStop.AddPersistentListener(jackpot, &Jackpot::CheckJPWin);
    } else {
        auto* after = spinObject->template AddComponent<ZORadav_BonusGameSpinAfterCheck>();
        auto* window = spinObject->template AddComponent<ZORadav_BonusGameWindowSymbolResult>();
        auto* stop = spinObject->template AddComponent<ZORadav_BonusGameSpinStopPlayer>();
        stop->_SpinPlayer = bonusSpin;
        after->JPWinRanks = {SlotModule_SymbolRank::ScatterA};
        after->_JPWinRanks = after->JPWinRanks;
        // every bonus answer is shown, whatever its item count
        for (auto* route : {&after->_OnBonusGamePlay, &after->_OnNormalGamePlay}) {
            route->AddPersistentListener(window, &ZORadav_BonusGameWindowSymbolResult::Play);
            route->AddPersistentListener(bonusSpin, &BonusSpin::Play);
        }
        bonus->_SlotModule_OnSpin.AddPersistentListener(after, &ZORadav_BonusGameSpinAfterCheck::Play);
        bonusSpin->_OnReelStop.AddPersistentListener(stop, &ZORadav_BonusGameSpinStopPlayer::Play);
        stop->_ReelStop.AddPersistentListener(jackpot, &Jackpot::CheckJPWin);

        // the time-add pick, chosen at once
        platform::SceneObject* pickObject = title.canvas->CreateChild("ZORadav_BonusGameTimeAddSelectPlayer");
        auto* pick = pickObject->AddComponent<ZORadav_BonusGameTimeAddSelectPlayer>();
        pick->_SelectShowTime = 1.0f;
        for (int k = 0; k < 3; ++k) {
            platform::SceneObject* itemObject = pickObject->CreateChild("Item" + std::to_string(k));
            auto* item = itemObject->AddComponent<ZORadav_BonusGameSelectItem>();
            item->_selectItemIndex = k;
            auto* button = itemObject->AddComponent<platform::Button>();
            platform::Ref<ZORadav_BonusGameSelectItem> ref = item;
            button->onClick().AddListener([ref] {
                if (ref) ref->SelectObj();
            });
            item->_NextRoundResult.AddPersistentListener(pick, &ZORadav_BonusGameTimeAddSelectPlayer::ItemSelect);
            item->_NextRoundResult.AddPersistentListener(
                pick, [](ZORadav_BonusGameTimeAddSelectPlayer& p, int32_t) { p.IsIsSelectEndState(true); });
            pick->Items.emplace_back(item);
        }
        pick->_OnStart.AddPersistentListener(pick, &ZORadav_BonusGameTimeAddSelectPlayer::RandSelectItem);
        pick->_OnStop.AddPersistentListener(flow, [](Flow& f) { f.IsTimeAddSelectStopState(true); });
        flow->_OnTimeAddSelect.AddPersistentListener(pick, &ZORadav_BonusGameTimeAddSelectPlayer::Play);
    }
    // a bonus spin the server refused ends the bonus (the backend has told the player why)
    if (title.backend) title.backend->_APIError.AddPersistentListener(flow, &Flow::BonusSpinRefused);
    for (auto* end : {&bonusSpin->_OnStop, &bonusSpin->_OnPass})
        end->AddPersistentListener(flow, [](Flow& f, const Response&) { f.IsBonusSpinStopState(true); });

    // ---- the main chain: spin → (bonus) → pay ----
    // Until the bonus entry is built, a main result with the bonus feature starts the flow at once.
    mainSpin->_OnStop.AddPersistentListener(flow, [](Flow& f, const Response& r) {
        if (!r) return;
        HoldSpinFeaturesOf(*r);
        const bool bonusFeature = std::any_of(r->FeatureGameResult.begin(), r->FeatureGameResult.end(),
                                              [](const SlotModule_FeatureGameResult& g) { return g.FeatureID == 2; });
        if (bonusFeature) {
            f.BonusGameIntoInit();
            f.ShouldBonusGameInitState(true);
            f.IsBonusGamePlaying(true);
        }
        f.Play(r);
    });
    mainSpin->_OnPass.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
    flow->_OnPass.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
    // the flow's end: the main machine is current again, its result (with the bonus total) is the
    // state's again, and the pay step shows it
    flow->_OnStop.AddPersistentListener(flow, [](Flow& f, const Response&) {
        f.BonusGameExit();
        f.IsBonusGamePlaying(false);
    });
    flow->_OnStop.AddPersistentListener(title.game, [](GameProxy& g, const Response& r) { g.SlotModule_Response(r); });
    flow->_OnStop.AddPersistentListener(stage, [](Stage& s, const Response&) { s.ClearData(); });
    flow->_OnStop.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
}

void BuildZORadav(platform::Scene& scene) {
    BuildHoldSpinScene<ZORadavTitle>(scene, kZORadavScene);
}
void BuildZiriroDoror(platform::Scene& scene) {
    BuildHoldSpinScene<ZiriroDororTitle>(scene, kZiriroDororScene);
}

}  // namespace

void RegisterHoldSpinScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kZORadavScene), BuildZORadav);
    platform::SceneRegistry::Register(std::string(kZiriroDororScene), BuildZiriroDoror);
}

}  // namespace scenes
