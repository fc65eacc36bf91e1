#include "titles/hold_spin/HoldSpinScenes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/assets/IndexInvokeController.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/JpInfoProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ClinetSlotMachineBackend.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameEntryProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/FreeGameScorePlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/hold_spin/ZiriroDoror.h"
#include "titles/lamp_ring/WildReelScenes.h"

namespace scenes {

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

// The bonus machine stands over the main window while the bonus plays, cell for cell; in the main game it
// waits a screen's height higher, off the screen, with its counters. The cells' pitch serves a main machine
// whose window could not be read.
constexpr float kHoldSpinCellPitch = 90.0f;
constexpr float kHoldSpinBonusAway = 720.0f;
// The bonus's counters in the strip between the window's top and the info bar: the spins left right of the
// balance (left of the jackpot column), the total left of it (right of the lobby button).
constexpr platform::Vector2 kHoldSpinBonusTimesAt{235.0f, 250.0f};
constexpr platform::Vector2 kHoldSpinBonusTotalAt{-160.0f, 250.0f};
constexpr platform::Vector2 kHoldSpinBonusCounterSize{260.0f, 44.0f};
// The jackpot items stand in a column right of the reels, above the chat and photo buttons (the machine's
// change, its page, the seat row and the free spins hold the left side); the pay page's button stays at the
// left foot.
constexpr float kHoldSpinJackpotColumn = 515.0f;
constexpr float kHoldSpinJackpotColumnMiddle = 100.0f;
constexpr float kHoldSpinJackpotPitch = 80.0f;
constexpr float kHoldSpinPayButtonX = -515.0f;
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
    using LinePay = ZORadav_LinePayResultsPlayer;
    using PayItem = ZORadav_PayTableItem;
    using PayTableParameter = ZORadav_EachBetPayTableParameter;
    using Fadein = ZORadav_BonusFadeinPlayer;
    using ParameterChange = ZORadav_BonusGameParameterChange;
    using Audio = ZORadav_AudioPlayer;
    static constexpr const char* kGameId = "1031";
};
template <>
struct HoldSpinKit<ZiriroDororTitle> {
    using Extra = ZiriroDoror_ReelExtraParameter;
    using SpinPlayer = ZiriroDoror_BonusGameSpinPlayer;
    using Pay = ZiriroDoror_BonusGamePayResultPlayer;
    using ReelsSet = ZiriroDoror_BonusGameReelsSet;
    using LinePay = ZiriroDoror_LinePayResultsPlayer;
    using PayItem = ZiriroDororPayTableItem;
    using PayTableParameter = ZiriroDororEachPayTableParameter;
    using Fadein = ZiriroDoror_BonusFadeinPlayer;
    using ParameterChange = ZiriroDoror_BonusGameParameterChange;
    using Audio = ZiriroDoror_AudioPlayer;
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
    return TitleAmount(std::round(v)).value_or("0");
}

// The state machine of a cell light of the pay display: "Start" (from any state, its speed the float
// "Speed") plays once and reports its end ("ExplodEnd") before the light rests in "Idle".
std::shared_ptr<platform::AnimatorController> HoldSpinCellLightController() {
    static const auto made = [] {
        std::string error;
        auto controller = platform::AnimatorController::FromJsonText(R"({
          "name": "HoldSpinCellLight",
          "parameters": [{"name": "Speed", "type": "Float", "default": 1}, {"name": "Start", "type": "Trigger"}],
          "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Start", "length": 0.35, "speedParameter": "Speed",
             "events": [{"time": 0.35, "function": "ExplodEnd"}],
             "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
            "anyState": [{"to": "Start", "conditions": [{"parameter": "Start"}]}]}]
        })",
                                                                     &error);
        if (!controller) Debug::LogError("hold and spin: the cell light's state machine: " + error);
        return controller;
    }();
    return made;
}

// A light of one cell of the pay display: the end of its "Start" ends the cell's light for the display.
template <class Pay>
class HoldSpinCellLight : public platform::Component {
  public:
    platform::Ref<Pay> _Pay;

    HoldSpinCellLight() {
        RegisterMessage("ExplodEnd", [this] {
            if (_Pay) _Pay->IsExplodEffectStopState(true);
        });
    }
};

// The bonus's spin counter: the spins left of the spins in all ("SPINS LEFT 2 OF 5"; the total alone
// until the first count of spins left, the count alone before any total).
class HoldSpinSpinsCounter : public platform::Component {
  public:
    platform::Ref<platform::Text> _Text;
    int32_t _Total = 0;
    int32_t _Left = -1;

    void Total(int32_t n) {
        _Total = n;
        Show();
    }
    void Left(int32_t n) {
        _Left = n;
        Show();
    }

  private:
    void Show() {
        if (!_Text) return;
        std::string shown = _Left >= 0 ? "SPINS LEFT " + std::to_string(_Left) : std::string("SPINS");
        if (_Total > 0) shown += " OF " + std::to_string(_Total);
        _Text->setText(shown);
    }
};

// The pay display's running total: cleared as the display's first amount comes, then each lit cell's
// amount added, until the bonus total is shown.
class HoldSpinRunningTotal : public platform::Component {
  public:
    platform::Ref<platform::Text> _Text;
    int64_t _Sum = 0;

    void Init() {
        _Sum = 0;
        Show();
    }
    void Add(int64_t amount) {
        // amounts are the stage's 64-bit values; a sum past the range stays at its end
        if (amount > 0)
            _Sum = _Sum > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max()
                                                                       : _Sum + amount;
        Show();
    }

  private:
    void Show() {
        if (_Text) _Text->setText("WIN " + HoldSpinAmount(static_cast<double>(_Sum)));
    }
};

// A cell of the main window in its machine's frame: the place and size of the view of a window row.
struct HoldSpinCell {
    platform::Vector2 at;
    platform::Vector2 size;
};

// The main window's cells column by column (the bonus machine's reel order), and the pitch of a reel's
// views; none when the machine is not made of `cols` reels of a view per row with a spare one above and
// below.
std::vector<HoldSpinCell> HoldSpinMainCells(const platform::SceneObject& machine, uint32_t rows, uint32_t cols,
                                            float& rowPitch) {
    std::vector<SlotModule_Reel*> reels;
    for (auto* reel : machine.GetComponentsInChildren<SlotModule_Reel>(true))
        if (reel->transform()->parent() == machine.transform()) reels.push_back(reel);
    std::sort(reels.begin(), reels.end(), [](auto* a, auto* b) { return a->_OrderIndex < b->_OrderIndex; });
    if (reels.size() != cols) return {};
    std::vector<HoldSpinCell> cells;
    for (auto* reel : reels) {
        std::vector<const platform::RectTransform*> views;
        for (auto* symbol : reel->GetComponentsInChildren<SlotModule_Symbol>(true))
            if (symbol->transform()->parent() == reel->transform())
                views.push_back(platform::RectTransform::Of(symbol->sceneObject()));
        const auto* reelRect = platform::RectTransform::Of(reel->sceneObject());
        if (views.size() != rows + 2 || !reelRect || std::find(views.begin(), views.end(), nullptr) != views.end())
            return {};
        rowPitch = std::abs(views[0]->anchoredPosition().y - views[1]->anchoredPosition().y);
        for (uint32_t r = 0; r < rows; ++r)
            cells.push_back(
                {reelRect->anchoredPosition() + views[r + 1]->anchoredPosition(), views[r + 1]->sizeDelta()});
    }
    return cells;
}

// What the bonus shows (its machine, counters and total): at their places while the bonus plays, a screen's
// height higher (off the screen) otherwise.
class HoldSpinBonusScreen : public platform::Component {
  public:
    struct Place {
        platform::Ref<platform::RectTransform> rect;
        platform::Vector2 shown;
    };
    std::vector<Place> _Places;

    void Show() { Put(true); }
    void Hide() { Put(false); }

  private:
    void Put(bool shown) {
        for (const Place& p : _Places)
            if (p.rect)
                p.rect->setAnchoredPosition(shown ? p.shown : p.shown + platform::Vector2{0.0f, kHoldSpinBonusAway});
    }
};

// The bonus total, once shown, is read for _Seconds before the pay display ends.
template <class Pay>
class HoldSpinTotalHeld : public platform::Component {
  public:
    platform::Ref<Pay> _Pay;
    float _Seconds = 2.0f;
    void Shown(double) { StartCoroutine(EndLater()); }

  private:
    platform::Routine EndLater() {
        co_await platform::WaitForSeconds{_Seconds};
        if (_Pay) _Pay->IsTotalWinEffectStopState(true);
    }
};

// The jackpot labels of the rolls 2-6 (Grand .. Mini), as the hint effects and the cells show them.
std::string HoldSpinRollLabel(int32_t roll) {
    return roll >= 2 && roll <= 6 ? std::string(kHoldSpinJackpotNames[roll - 2]) : std::string();
}

// A pooled effect's animation without a controller: it begins on the next frame and has shown itself after
// `seconds`; it reports its stop and stays on screen until it is returned.
class HoldSpinShownAfter : public platform::Component {
  public:
    float _Seconds = 0.4f;

  protected:
    void OnEnable() override { StartCoroutine(EndLater()); }

  private:
    // its animation begins on the frame after it was taken (its listeners are set by then) and ends later
    platform::Routine EndLater() {
        co_await platform::NextFrame{};
        if (auto* e = GetComponent<AnimationEffect>()) e->Begin();
        co_await platform::WaitForSeconds{_Seconds};
        if (auto* e = GetComponent<AnimationEffect>()) e->End();
    }
};

// The fade-in of the bonus: a dark screen for a moment, then the entry goes on.
template <class Entry>
class HoldSpinFadeinOverlay : public platform::Component {
  public:
    float _Seconds = 0.6f;
    platform::Ref<Entry> _Entry;
    void Show() {
        sceneObject()->SetActive(true);
        StartCoroutine(HideLater());
    }

  private:
    platform::Routine HideLater() {
        co_await platform::WaitForSeconds{_Seconds};
        sceneObject()->SetActive(false);
        if (_Entry) _Entry->BgFadeinIsStopState(true);
    }
};

// An effect template of the scene's pool: a tile with a label that shows itself and stays until returned.
template <class Setup>
void HoldSpinEffectTemplate(platform::SceneObject& pool, const std::string& name, platform::Vector2 size,
                            platform::Color color, Setup setup) {
    AddPoolTemplate(pool.transform(), name, [size, color, setup](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(color);
        image->setRaycastTarget(false);
        root.AddComponent<platform::Animator>();
        root.AddComponent<platform::AudioSource>();
        root.AddComponent<AnimationEffect>();
        root.AddComponent<HoldSpinShownAfter>();
        platform::Text* label = HoldSpinLabel(root, "Label", {0, 0});
        setup(root, *label);
    });
}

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

// The start of a free game's series. It waits for the scene's game entry: its last roll may resume a bonus
// left inside this free game, and the series counts the main result's free games in only once that bonus
// has ended (the reconnect leaves the games left on the main result's free-game entry). Until the series
// has started, the end of a spin's chain (the resumed bonus's) does not reach it: it asks the entry player
// again whether a bonus still runs. An entry that never answers starts the series after _EntryWaitSeconds.
template <class Entry>
class HoldSpinFreeGameStart : public platform::Component {
  public:
    platform::Ref<FreeGameController> _Series;
    platform::Ref<SlotModule::FreeGameScorePlayer> _Score;
    platform::Ref<Entry> _Entry;
    float _EntryWaitSeconds = 15.0f;

    // The series starts, once.
    void Begin() {
        if (started_ || !_Series) return;
        started_ = true;
        // the bonus counts its spins on its stage; the game's bonus counters a reconnect copied from the
        // last roll would keep the series from ending
        if (GameProxy::IsExist()) {
            GameProxy::Instance()->BonusGameCurrentCount(0);
            GameProxy::Instance()->BonusGameTotalCount(0);
        }
        if (_Score) _Score->OnStop.UnmutePersistentListeners();
        _Series->Initialize();
    }
    // A resumed bonus runs: the series starts after the end of its chain.
    void AfterBonus() { afterBonus_ = true; }
    void EntryAnswered() { answered_ = true; }
    void ChainEnded() {
        if (started_ || !afterBonus_ || !_Entry) return;
        afterBonus_ = false;
        _Entry->StopFreeGameSpin();
    }
    bool Started() const { return started_; }

  protected:
    void Awake() override {
        if (_Score) _Score->OnStop.MutePersistentListeners();
    }
    void Start() override { StartCoroutine(WaitForEntry()); }

  private:
    platform::Routine WaitForEntry() {
        const double until = platform::Time::realtimeSinceStartup() + _EntryWaitSeconds;
        co_await platform::WaitUntil{
            [this, until] { return answered_ || platform::Time::realtimeSinceStartup() > until; }};
        if (answered_ || started_ || afterBonus_ || !_Entry) co_return;
        Debug::LogWarning("HoldSpinFreeGameStart: the game entry did not answer; the free game starts");
        _Entry->StopFreeGameSpin();
    }

    bool started_ = false;
    bool afterBonus_ = false;
    bool answered_ = false;
};

// The bonus machine's asset: the main machine's symbols and strips on one reel per window cell.
std::shared_ptr<SlotModule_SlotsMachineParameter> HoldSpinBonusParameter(const SlotModule_SlotsMachineParameter& main,
                                                                         uint32_t cellCount,
                                                                         const std::string& hintEffect) {
    auto p = std::make_shared<SlotModule_SlotsMachineParameter>(main);
    p->_ReelSymbolCount = 1;
    p->_ReelCount = cellCount;
    p->_WindowRowCount = main.WindowRowCount();
    p->_WindowColumnCount = main.WindowColumnCount();
    auto ids = p->SymbolIdentities();
    for (auto& id : ids)
        if (id.Rank() == SlotModule_SymbolRank::ScatterA) id._HintEffectName = hintEffect;
    p->SymbolIdentities(std::move(ids));
    return p;
}

// The title's main scene ("<title>") or its free game ("<title>_FreeGame", `type` FreeGame): both hold the
// bonus; in the free game the bonus's records are the free-game records and the main result keeps the
// free games that opened the series.
// The free game's series (the shared one of the title kit's free games) and its start: the game entry's
// answer (after the reconnect has read its last roll) asks the entry player whether a bonus runs; none:
// the series starts; a resumed one: the series starts after that bonus. A reconnect that finds the free
// game without a bonus starts it too.
template <class Entry>
void HoldSpinFreeSeries(const SlotTitleScene& title, Entry& entry, const std::string& name) {
    FreeGameController* series = titles::WildReelFreeSeries(title, name + "FreeGames", name, false);
    if (!series) return;
    titles::PlaceWildReelFreeCountOnInfoBar(title);
    platform::SceneObject* root = series->sceneObject();
    root->SetActive(false);  // the score's spin ends are held back before the start wakes
    auto* start = root->template AddComponent<HoldSpinFreeGameStart<Entry>>();
    start->_Series = series;
    start->_Score = root->template GetComponent<SlotModule::FreeGameScorePlayer>();
    start->_Entry = &entry;
    root->SetActive(true);
    entry._OnFreeGameControllerStop.AddPersistentListener(start, &HoldSpinFreeGameStart<Entry>::Begin);
    entry._OnFreeGameControllerSpinStop.AddPersistentListener(start, &HoldSpinFreeGameStart<Entry>::AfterBonus);
    entry._OnGameEntry.AddPersistentListener(&entry, [](Entry& e, const Response&) { e.StopFreeGameSpin(); });
    entry._OnNormalGameReconnectInit.AddPersistentListener(
        start, [](HoldSpinFreeGameStart<Entry>& s, const Response&) { s.Begin(); });
    if (start->_Score)
        start->_Score->OnStop.AddListener(start,
                                          [ref = platform::Ref<HoldSpinFreeGameStart<Entry>>(start)](const Response&) {
                                              if (ref) ref->ChainEnded();
                                          });
    if (auto* gameEntry = platform::Object::FindObjectOfType<GameEntryProxy>(true)) {
        platform::Ref<Entry> entryRef(&entry);
        gameEntry->_OnGameEntry.AddPersistentListener(
            start, [entryRef](HoldSpinFreeGameStart<Entry>& s, const platform::Json&) {
                s.EntryAnswered();
                if (entryRef && GameProxy::IsExist())
                    entryRef->GameProxyFeatureGameInit(GameProxy::Instance()->SlotModule_Response());
            });
    } else {
        Debug::LogError(name + "_FreeGame: no game entry; the free game starts after its wait");
    }
}

// The main scene entered with free games left (from the lobby tile; the boot's road goes straight into
// the free game). Before the bonus entry player reads the last roll, the reconnect's scene choice rebuilds
// and stores the game's state from it (the main result in the feature state, the free-game counts) and
// names the free game's scene; the live state takes the rebuilt one. The entry player's reconnect then
// finds a bonus left inside the free game (its bonus event) or the free game alone (its free-game event:
// the main result is in the feature state now), and either enters the free game's scene, which resumes
// the bonus and the series from the same last roll; the main scene resumes nothing. A bonus of the main
// game (no free games left) resumes here, as does one for which the choice names no other scene.
template <class Entry>
class HoldSpinToFreeGame : public platform::Component {
  public:
    platform::Ref<ReconnectProxy> _Reconnect;
    platform::Ref<Entry> _Entry;
    platform::Ref<platform::SceneObject> _SpinButton;
    std::string _FreeScene;

    // The last roll, before the entry player reads it.
    void LastRoll(const platform::Json& lastRoll) {
        if (!_Reconnect || AnswerValue::Read<int32_t>(lastRoll, "fgRemainder").value_or(0) < 1) return;
        // the choice answers at once: the scene's game table is loaded with the scene
        choosing_ = true;
        _Reconnect->GoToReconnectScene(lastRoll);
        choosing_ = false;
    }
    // The choice's scene (this scene's own choice alone).
    void SceneChosen(const std::string& scene) {
        if (!choosing_ || scene != _FreeScene) return;
        chosen_ = true;
        // no spin of the main game meanwhile (the button stays away from the tap even where the game
        // entry's answer shows it again before the scene changes)
        if (_SpinButton) {
            _SpinButton->SetActive(false);
            if (auto* button = _SpinButton->GetComponent<platform::Button>()) button->setInteractable(false);
        }
        if (GameProxy::IsExist()) GameProxy::Instance()->LoadData();
    }
    void BonusResumed(const Response& r) {
        if (chosen_) {
            Leave();
        } else if (_Entry) {
            _Entry->Play(r);
        }
    }
    void FreeGameResumed(const Response&) {
        if (chosen_) Leave();
    }
    // After the entry player has read the last roll: a chosen free game is entered even when its reconnect
    // raised neither event (a last roll without the free games' total).
    void LastRollRead(const platform::Json&) {
        if (chosen_) Leave();
    }

  private:
    void Leave() {
        if (left_) return;
        left_ = true;
        // what this scene's reconnect wrote into the live state gives way to the rebuilt state, which it
        // stores again as this scene ends
        if (GameProxy::IsExist()) GameProxy::Instance()->LoadData();
        platform::SceneManager::LoadScene(_FreeScene);
    }

    bool choosing_ = false;
    bool chosen_ = false;
    bool left_ = false;
};

// The main scene's reconnect: the scene choice before the entry player reads the last roll, then its
// events (`entryReads` binds the entry player's readers of the last roll in between).
template <class Entry, class Bind>
void HoldSpinMainReconnect(const SlotTitleScene& title, Entry& entry, const std::string& freeScene, Bind entryReads) {
    // the game table whose rows name the free-game scene, as the boot scene's road has it
    if (!title.reconnect->_GameNameParameter)
        title.reconnect->_GameNameParameter = PackagedParameter<GameNameParameter>("parameters/GameNameParameter.json");
    auto* road = entry.sceneObject()->template AddComponent<HoldSpinToFreeGame<Entry>>();
    road->_Reconnect = title.reconnect;
    road->_Entry = &entry;
    road->_SpinButton = title.spinButton;
    road->_FreeScene = freeScene;
    title.reconnect->_GoToScene.AddPersistentListener(road, &HoldSpinToFreeGame<Entry>::SceneChosen);
    title.reconnect->_LastRollEvent.AddPersistentListener(road, &HoldSpinToFreeGame<Entry>::LastRoll);
    entryReads();
    title.reconnect->_SymbolInitialLastRollEvent.AddPersistentListener(road, &HoldSpinToFreeGame<Entry>::LastRollRead);
    entry._OnBonusGameReconnectInit.AddPersistentListener(road, &HoldSpinToFreeGame<Entry>::BonusResumed);
    entry._OnNormalGameReconnectInit.AddPersistentListener(road, &HoldSpinToFreeGame<Entry>::FreeGameResumed);
}

template <class T>
void BuildHoldSpinScene(platform::Scene& scene, std::string_view sceneName, SlotType type) {
    using Kit = HoldSpinKit<T>;
    using Machine = typename T::Machine;
    using Stage = typename T::Stage;
    using Flow = typename T::Flow;
    using Jackpot = typename T::Jackpot;
    using JpItem = typename T::JpItem;
    using BonusSpin = typename Kit::SpinPlayer;
    using Pay = typename Kit::Pay;
    using LinePay = typename Kit::LinePay;
    using Setting = typename T::Setting;
    using Hint = typename T::Hint;
    using Entry = typename T::Entry;

    SpinPlayer* mainSpin = nullptr;
    PayTableProducer* payTable = nullptr;
    SlotTitleSceneSetup setup;
    const bool free = type == SlotType::FreeGame;
    setup.sceneName = std::string(sceneName);
    setup.bundleName = std::string(T::kName);
    setup.slotType = type;
    setup.joinSpinToPay = [&](SpinPlayer& s, PayTableProducer& p) {
        mainSpin = &s;
        payTable = &p;
    };
    // the title's own line-pay player stands in the framework's place: the chain goes on from its end
    LinePay* linePay = nullptr;
    setup.joinPayToLines = [&](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        platform::SceneObject* o = platform::SceneObject::Create(std::string(T::kName) + "_LinePayResultsPlayer");
        o->SetActive(false);  // its chip pool is set before it wakes
        linePay = o->template AddComponent<LinePay>();
        producer._SlotModule_OnResponse.AddPersistentListener(linePay, &LinePay::Play);
        linePay->_OnStop.AddPersistentListener(
            &lines, [](SlotModule::LinePayResultsPlayer& l, const Response& r) { l._OnStop.Invoke(r); });
        linePay->_OnPass.AddPersistentListener(
            &lines, [](SlotModule::LinePayResultsPlayer& l, const Response& r) { l._OnPass.Invoke(r); });
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.assets.machine || !mainSpin || !payTable) {
        Debug::LogError(std::string(sceneName) + ": the title's machine could not be built");
        return;
    }
    // the bonus machine has a reel for each cell of the main window
    const std::optional<uint32_t> cellCount =
        AnswerValue::Product(title.assets.machine->WindowRowCount(), title.assets.machine->WindowColumnCount());
    if (!cellCount) {
        Debug::LogError(std::string(sceneName) + ": the machine's window is too large; the title could not be built");
        return;
    }
    // the machine asset the money tables follow is the one the engine and the machine read, so that
    // the money symbol change of a sub bet level reaches the reels
    auto mainParameter = std::make_shared<SlotModule_SlotsMachineParameter>(*title.assets.machine);
    title.engine->_SlotModule_SlotsMachineParameter = mainParameter;
    title.machine->_SlotModule_SlotMachineParameter = mainParameter;
    // the items' hints are the title's own effect, on both machines
    const std::string hintEffect = std::string(T::kName) + "_JpHint";
    {
        auto ids = mainParameter->SymbolIdentities();
        for (auto& id : ids)
            if (id.Rank() == SlotModule_SymbolRank::ScatterA) id._HintEffectName = hintEffect;
        mainParameter->SymbolIdentities(std::move(ids));
    }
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
    stage->_ExitSlotType = type;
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
    // It stands over the main window, of the main frame's size and scale, each of its cells on the main
    // window's cell; its plate hides the main reels under it (they keep their window for after the bonus).
    platform::SceneObject* bonusObject = title.canvas->CreateChild(std::string(T::kName) + "_BonusGameSlotsMachine");
    auto* bonusRect = platform::EnsureRectTransform(*bonusObject);
    const uint32_t rows = mainParameter->WindowRowCount();
    const uint32_t cols = mainParameter->WindowColumnCount();
    platform::SceneObject* mainObject = title.machine->sceneObject();
    float cellRowPitch = kHoldSpinCellPitch;
    std::vector<HoldSpinCell> cells = HoldSpinMainCells(*mainObject, rows, cols, cellRowPitch);
    if (cells.empty()) {
        Debug::LogError(std::string(sceneName) +
                        ": the main window's cells could not be read; the bonus cells take their own pitch");
        cellRowPitch = kHoldSpinCellPitch;
        for (uint32_t c = 0; c < cols; ++c)
            for (uint32_t r = 0; r < rows; ++r)
                cells.push_back({{(static_cast<float>(c) - (static_cast<float>(cols) - 1) / 2) * kHoldSpinCellPitch,
                                  ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(r)) * kHoldSpinCellPitch},
                                 {kHoldSpinCellPitch - 6, kHoldSpinCellPitch - 6}});
    }
    platform::Vector2 bonusAt{};
    if (const auto* mainRect = platform::RectTransform::Of(mainObject)) {
        bonusAt = mainRect->anchoredPosition();
        bonusRect->setSizeDelta(mainRect->sizeDelta());
    }
    bonusObject->transform()->setLocalScale(mainObject->transform()->localScale());
    auto* plate = bonusObject->AddComponent<platform::Image>();
    platform::Color plateColor = platform::Color::FromBytes(40, 24, 64);
    if (const auto* frame = mainObject->GetComponent<platform::Image>()) plateColor = frame->color();
    plateColor.a = 1.0f;
    plate->setColor(plateColor);
    plate->setRaycastTarget(false);
    auto* bonusScreen = bonusObject->template AddComponent<HoldSpinBonusScreen>();
    bonusScreen->_Places.push_back({bonusRect, bonusAt});
    auto* bonus = bonusObject->template AddComponent<Machine>();
    bonus->_SlotModule_SlotMachineParameter = HoldSpinBonusParameter(*mainParameter, *cellCount, hintEffect);
    bonus->_SlotModule_SymbolRankParameter = title.assets.symbolRanks;
    bonus->_BackendType = BackendType::Server;
    bonus->_ServerBackend = title.backend;
    // the hints of the items, kept above the cells until the bonus returns them
    platform::SceneObject* hintRoot = title.canvas->CreateChild(std::string(T::kName) + "_HintEffectRoot");
    platform::EnsureRectTransform(*hintRoot)->setAnchoredPosition({0.0f, 0.0f});
    for (uint32_t c = 0; c < cols; ++c) {
        for (uint32_t r = 0; r < rows; ++r) {
            const int32_t order = static_cast<int32_t>(c * rows + r);
            const HoldSpinCell& cell = cells[static_cast<size_t>(order)];
            platform::SceneObject* reelObject = bonusObject->CreateChild("SlotModule_Reel" + std::to_string(order));
            auto* rect = platform::EnsureRectTransform(*reelObject);
            rect->setSizeDelta(cell.size);
            rect->setAnchoredPosition(cell.at);
            // the cell shows its own view alone: the spare views above and below it are clipped
            reelObject->AddComponent<platform::RectMask2D>();
            auto* animator = reelObject->AddComponent<platform::Animator>();
            if (title.assets.reelController) animator->setRuntimeAnimatorController(title.assets.reelController);
            auto* reel = reelObject->AddComponent<SlotModule_Reel>();
            reel->_OrderIndex = order;
            reel->_StopType = ReelStopType::NormalStop;
            for (int v = 0; v < kHoldSpinCellViews; ++v) {
                platform::SceneObject* view = reelObject->CreateChild("SlotModule_Symbol" + std::to_string(v));
                auto* viewRect = platform::EnsureRectTransform(*view);
                viewRect->setSizeDelta(cell.size);
                viewRect->setAnchoredPosition({0.0f, static_cast<float>(1 - v) * cellRowPitch});
                // no picture until the view is given a symbol (no blank cells before the bonus sets them)
                view->AddComponent<platform::Image>()->setEnabled(false);
                auto* symbol = view->AddComponent<SlotModule_Symbol>();
                platform::SceneObject* over = view->CreateChild("Attachement");
                platform::EnsureRectTransform(*over)->setSizeDelta(cell.size);
                over->AddComponent<platform::Image>()->setEnabled(false);
                symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
                symbol->effectRoot(hintRoot->transform());
                // the value on the item's face: money, or the jackpot it carries
                auto* setting = view->template AddComponent<Setting>();
                setting->SymbolIndex = v;
                setting->ReelIndex = order;
                setting->_ReelSymbolCount = kHoldSpinCellViews;
                setting->_InsertCount = 0;
                setting->_Reel = reel;
                setting->SpecialSymbolRank = {SlotModule_SymbolRank::ScatterA};
                setting->_JackpotRanks = {SlotModule_SymbolRank::ScatterA};
                // the cell's own view stands for the cell's stage entry (row-major)
                if (v == 1)
                    setting->FinalSymbolIndex =
                        hold_spin::ReelMajorToRowMajor(order, static_cast<int32_t>(rows), static_cast<int32_t>(cols));
                if constexpr (!T::kZiriroDoror)
                    setting->_ShouldBonusGameInit = [] {
                        return Flow::IsExist() && Flow::Instance()->ShouldBonusGameInit();
                    };
                // along the cell's upper edge, clear of the symbol's face and of the hint on its lower edge, on a
                // dark plate of its own (whatever the symbol's colour) while it shows a value
                const platform::Vector2 valueAt{0.0f, cell.size.y / 2 - 18.0f}, valueSize{cell.size.x - 10.0f, 30.0f};
                platform::SceneObject* plateObject = view->CreateChild("ValuePlate");
                platform::EnsureRectTransform(*plateObject)->setSizeDelta(valueSize);
                platform::EnsureRectTransform(*plateObject)->setAnchoredPosition(valueAt);
                auto* valuePlate = plateObject->AddComponent<platform::Image>();
                valuePlate->setColor(platform::Color::FromBytes(30, 16, 40, 220));
                valuePlate->setRaycastTarget(false);
                valuePlate->setEnabled(false);
                platform::Text* value = HoldSpinLabel(*view, "Value", valueAt);
                platform::EnsureRectTransform(*value->sceneObject())->setSizeDelta(valueSize);
                value->setFontSize(20);
                value->setResizeTextMaxSize(20);
                const auto show = [plate = platform::Ref<platform::Image>(valuePlate)](platform::Text& t,
                                                                                       const std::string& shown) {
                    t.setText(shown);
                    if (plate) plate->setEnabled(!shown.empty());
                };
                setting->_SetScore.AddPersistentListener(
                    value, [show](platform::Text& t, int64_t v) { show(t, std::to_string(v)); });
                setting->_SetSprite.AddPersistentListener(
                    value, [show](platform::Text& t, const std::shared_ptr<platform::Sprite>& sprite) {
                        show(t, sprite ? sprite->name() : std::string("JP"));
                    });
                setting->_CloseItem.AddPersistentListener(value, [show](platform::Text& t) { show(t, ""); });
                symbol->_OnSetRank.AddPersistentListener(setting, &Setting::Play);
                reel->_OnTurnSymbol.AddPersistentListener(setting, &Setting::SetReelMode);
                reel->_OnSpinStart.AddPersistentListener(setting,
                                                         [](Setting& st, int32_t) { st.OnReelStartSetData(); });
            }
            bonus->SlotModule_Reels.emplace_back(reel);
        }
    }
    bonusObject->template AddComponent<typename Kit::ReelsSet>();

    // ---- the jackpot row ----
    platform::SceneObject* jackpotObject = title.canvas->CreateChild(std::string(T::kName) + "_JackpotPlayer");
    platform::EnsureRectTransform(*jackpotObject)
        ->setAnchoredPosition({kHoldSpinJackpotColumn, kHoldSpinJackpotColumnMiddle});
    auto* jackpot = jackpotObject->template AddComponent<Jackpot>();
    jackpot->GameID = Kit::kGameId;
    jackpot->JpScatterRanks = {SlotModule_SymbolRank::ScatterA};
    // the items are counted in the scene's own record: a free spin's, or the bonus answer standing in it
    // (the main record keeps the spin that won the free games)
    jackpot->CurrentGameType = type;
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
        // the item's name over its amount
        auto* nameText = HoldSpinLabel(*itemObject, "Name", {0, 22});
        platform::EnsureRectTransform(*nameText->sceneObject())->setSizeDelta({220, 24});
        nameText->setResizeTextMaxSize(18);
        nameText->setColor(platform::Color::white());
        nameText->setText(kHoldSpinJackpotNames[k]);
        auto* scoreText = HoldSpinLabel(*itemObject, "Score", {0, -12});
        platform::EnsureRectTransform(*scoreText->sceneObject())->setSizeDelta({220, 40});
        auto* score = scoreText->sceneObject()->template AddComponent<DoubleCounter>();
        auto* wonText = HoldSpinLabel(*itemObject, "CurrentScore", {0, -12});
        platform::EnsureRectTransform(*wonText->sceneObject())->setSizeDelta({220, 40});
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
    // the spins left: as the counters are set, and as each bonus spin starts
    platform::Text* times = HoldSpinLabel(*title.canvas, std::string(T::kName) + "_BonusTimes", kHoldSpinBonusTimesAt);
    platform::EnsureRectTransform(*times->sceneObject())->setSizeDelta(kHoldSpinBonusCounterSize);
    bonusScreen->_Places.push_back({platform::RectTransform::Of(times->sceneObject()), kHoldSpinBonusTimesAt});
    auto* counter = times->sceneObject()->AddComponent<HoldSpinSpinsCounter>();
    counter->_Text = times;
    flow->_SetTotalTimes.AddPersistentListener(counter, &HoldSpinSpinsCounter::Total);
    for (IntEvent* left : {&flow->_SetCurrentTimes, &flow->_OnBonusStart})
        left->AddPersistentListener(counter, &HoldSpinSpinsCounter::Left);
    // the counters show at once
    flow->_SetCurrentTimes.AddPersistentListener(flow, [](Flow& f, int32_t) { f.IsTimeSetStopState(true); });
    flow->_BonusGameInit.AddPersistentListener(bonus, [free](Machine& m) {
        if (!GameProxy::IsExist()) return;
        auto* game = GameProxy::Instance();
        if (const Response& r = free ? game->SlotModule_FreeGameResponse() : game->SlotModule_Response())
            m.SlotModule_Initialize(*r);
    });
    flow->_OnBonusStart.AddPersistentListener(bonus, [](Machine& m, int32_t) { m.SlotModule_Spin(); });

    platform::SceneObject* payObject = title.canvas->CreateChild(std::string(T::kName) + "_BonusGamePayResultPlayer");
    auto* pay = payObject->template AddComponent<Pay>();
    pay->_LightSpeed = 1.0f;
    pay->_IsAllBonusWinWaitSec = 1.0f;
    for (uint32_t i = 0; i < *cellCount; ++i) {
        platform::SceneObject* light = payObject->CreateChild("Light" + std::to_string(i));
        light->template AddComponent<HoldSpinCellLight<Pay>>()->_Pay = pay;
        auto* lightAnimator = light->AddComponent<platform::Animator>();
        lightAnimator->setRuntimeAnimatorController(HoldSpinCellLightController());
        light->SetActive(false);
        pay->_LightRoot.emplace_back(light);
        pay->_LightAnimatorRoot.emplace_back(lightAnimator);
    }
    platform::Text* total = HoldSpinLabel(*payObject, std::string(T::kName) + "_BonusTotal", kHoldSpinBonusTotalAt);
    platform::EnsureRectTransform(*total->sceneObject())->setSizeDelta(kHoldSpinBonusCounterSize);
    bonusScreen->_Places.push_back({platform::RectTransform::Of(total->sceneObject()), kHoldSpinBonusTotalAt});
    bonusScreen->Hide();
    pay->_OnLightStart.AddPersistentListener(pay, &Pay::ScorePlay);
    // the lit cells' amounts add up on the total as they show (the 64-bit amounts: _OnScorePlay is their
    // clamped copy), then the bonus total stands there
    auto* running = total->sceneObject()->AddComponent<HoldSpinRunningTotal>();
    running->_Text = total;
    pay->_OnScoreInit.AddPersistentListener(running, &HoldSpinRunningTotal::Init);
    pay->_OnScorePlayLong.AddPersistentListener(running, &HoldSpinRunningTotal::Add);
    pay->_OnTotalWinStart.AddPersistentListener(
        total, [](platform::Text& t, double v) { t.setText("WIN " + HoldSpinAmount(v)); });
    // every cell holding an item: the total's place says so while that display lasts
    pay->_AllBonusWin.AddPersistentListener(total, [](platform::Text& t) { t.setText("ALL WIN"); });
    pay->_AllBonusWinStop.AddPersistentListener(total, [](platform::Text& t) { t.setText(""); });
    if constexpr (T::kZiriroDoror) {
        // the total stays for a while before the bonus ends (ZORadav's display holds it for its own time)
        auto* held = payObject->template AddComponent<HoldSpinTotalHeld<Pay>>();
        held->_Pay = pay;
        pay->_OnTotalWinStart.AddPersistentListener(held, &HoldSpinTotalHeld<Pay>::Shown);
    } else {
        // ZORadav's display holds the total for its own time, then ends it
        pay->_OnTotalWinStop.AddPersistentListener(pay, [](Pay& p) { p.IsTotalWinEffectStopState(true); });
    }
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
    // (in the free game the free-game records: the main result keeps the series' games)
    bonus->_SlotModule_OnSpin.AddPersistentListener(title.game, [free](GameProxy& g, const Response& r) {
        if (free) {
            g.SlotModule_FreeGameResponse(r);
        } else {
            g.SlotModule_Response(r);
        }
    });
    bonus->_SlotModule_OnSpin.AddPersistentListener(stage, [](Stage& s, const Response& r) {
        // an answer of the local engine or the client's random window carries no stage: the bonus keeps
        // the items it holds and counts its spins down itself
        if (r && r->_ResponseType != BackendType::Server &&
            !(r->GetCurSCRIPT_DATA_ST() && !r->GetCurSCRIPT_DATA_ST()->sp.empty())) {
            s.Times(std::max(0, s.Times() - 1));
            return;
        }
        s.SpDataInit();
    });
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

        // the time-add pick, chosen at once: its panel of three items shows while the pick runs, the chosen
        // item revealing the granted spins ("+2") and the others the numbers not granted
        platform::SceneObject* pickObject = title.canvas->CreateChild("ZORadav_BonusGameTimeAddSelectPlayer");
        auto* pick = pickObject->AddComponent<ZORadav_BonusGameTimeAddSelectPlayer>();
        pick->_SelectShowTime = 1.0f;
        platform::SceneObject* pickPanel = pickObject->CreateChild("Items");
        auto* panelRect = platform::EnsureRectTransform(*pickPanel);
        panelRect->setSizeDelta({600, 160});
        auto* panelPlate = pickPanel->AddComponent<platform::Image>();
        panelPlate->setColor(platform::Color::FromBytes(24, 14, 40));
        panelPlate->setRaycastTarget(false);
        pickPanel->SetActive(false);
        pick->_OnStart.AddPersistentListener(pickPanel, [](platform::SceneObject& o) { o.SetActive(true); });
        for (int k = 0; k < 3; ++k) {
            platform::SceneObject* itemObject = pickPanel->CreateChild("Item" + std::to_string(k));
            auto* itemRect = platform::EnsureRectTransform(*itemObject);
            itemRect->setSizeDelta({160, 120});
            itemRect->setAnchoredPosition({-190.0f + 190.0f * static_cast<float>(k), 0.0f});
            auto* item = itemObject->AddComponent<ZORadav_BonusGameSelectItem>();
            item->_selectItemIndex = k;
            platform::Text* number = HoldSpinLabel(*itemObject, "Number", {0.0f, 0.0f});
            auto* reveal = itemObject->AddComponent<IndexInvokeController>();
            for (int32_t n = 1; n <= 3; ++n) {
                IndexAndInvoke entry;
                entry.Index = n;
                entry.Invoke.AddPersistentListener(
                    number, [](platform::Text& t, int32_t v) { t.setText("+" + std::to_string(v)); });
                entry.Invoke2.AddPersistentListener(number,
                                                    [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); });
                reveal->_indexAndInvokes.push_back(std::move(entry));
            }
            // a new pick starts with every number hidden
            pick->_OnStart.AddPersistentListener(number, [](platform::Text& t) { t.setText(""); });
            item->IndexInvokeRoot = reveal;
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
        pick->_OnStop.AddPersistentListener(pickPanel, [](platform::SceneObject& o) { o.SetActive(false); });
        pick->_OnStop.AddPersistentListener(flow, [](Flow& f) { f.IsTimeAddSelectStopState(true); });
        flow->_OnTimeAddSelect.AddPersistentListener(pick, &ZORadav_BonusGameTimeAddSelectPlayer::Play);
    }
    // a bonus spin the server refused ends the bonus (the backend has told the player why)
    if (title.backend) title.backend->_APIError.AddPersistentListener(flow, &Flow::BonusSpinRefused);
    for (auto* end : {&bonusSpin->_OnStop, &bonusSpin->_OnPass})
        end->AddPersistentListener(flow, [](Flow& f, const Response&) { f.IsBonusSpinStopState(true); });

    // ---- the item hints ----
    auto* hint =
        platform::SceneObject::Create(std::string(T::kName) + "_JpItemHintPlayer")->template AddComponent<Hint>();
    hint->HintSymbolRank = {SlotModule_SymbolRank::ScatterA};
    hint->_HintEffectRoot = hintRoot->transform();
    hint->_CheckSlotType = type;     // the end check counts the items of the scene's own record
    hint->isCheckBonusGame = false;  // the items hint on every spin, as they land
    hint->BonusItemAudio = platform::AudioClip::Create(std::string(T::kName) + "_BonusItem", 0.3f);
    hint->BonusItem6Audio = platform::AudioClip::Create(std::string(T::kName) + "_BonusItem6", 0.3f);
    hint->BonusBigItemAudio = platform::AudioClip::Create(std::string(T::kName) + "_BonusBigItem", 0.5f);
    flow->_HintEffectRoot = hintRoot;
    jackpot->_PlayHint.AddPersistentListener(hint, &Hint::PlayHint);
    // the main reels hint their items as they stop; a new main answer returns the last spin's hints.
    // The machine lists its reels and a reel its views only when they wake, so both are taken from below
    // them here (the views: the reel's children that carry a symbol; with no hint root a hint is never
    // played, and stays unlabelled on its symbol)
    for (auto* reel : title.machine->template GetComponentsInChildren<SlotModule_Reel>(true)) {
        for (auto* symbol : reel->template GetComponentsInChildren<SlotModule_Symbol>(true))
            if (symbol->transform()->parent() == reel->transform()) symbol->effectRoot(hintRoot->transform());
        const int32_t r = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(jackpot, [r](Jackpot& j) { j.CheckJPWin(r); });
    }
    title.machine->_SlotModule_OnSpin.AddPersistentListener(hint, [](Hint& h, const Response&) {
        if (Flow::IsExist() && Flow::Instance()->IsBonusGamePlaying()) return;
        h.DespawnHintEffect();
        h.ResetData();
    });
    flow->_BonusGameInit.AddPersistentListener(hint, &Hint::ResetData);
    flow->_OnEffectDespawn.AddPersistentListener(hint, &Hint::DespawnHintEffect);
    if (title.effectPool) {
        HoldSpinEffectTemplate(
            *title.effectPool, hintEffect, {kHoldSpinCellPitch - 10, 36}, platform::Color::FromBytes(255, 200, 40, 200),
            [](platform::SceneObject& root, platform::Text& label) {
                // the label of a roll: the prize of a money item, the jackpot's name
                // bound to the effect's own image, whose copy each pooled effect has
                auto* image = root.GetComponent<platform::Image>();
                // dark figures on the gold plate
                label.setColor(platform::Color::FromBytes(40, 20, 0));
                const auto bind = [image](LongEvent& e, int32_t roll) {
                    e.AddPersistentListener(image, [roll](platform::Image& i, int64_t prize) {
                        platform::Transform* at = i.transform()->Find("Label");
                        if (auto* t = at ? at->sceneObject()->GetComponent<platform::Text>() : nullptr)
                            t->setText(roll == 1 ? std::to_string(prize) : HoldSpinRollLabel(roll));
                    });
                };
                if constexpr (T::kZiriroDoror) {
                    auto* set = root.AddComponent<ZiriroDoror_SpHintPlayer>();
                    for (int32_t roll = 1; roll <= 6; ++roll) {
                        set->_OnNormal.push_back({roll, {}});
                        set->_OnBlack.push_back({roll, {}});
                    }
                    for (auto& e : set->_OnNormal) bind(e.Invoke, e.Index);
                } else {
                    auto* set = root.AddComponent<ZORadav_JpHintImageSet>();
                    for (int32_t roll = 1; roll <= 6; ++roll) set->_indexAndInvokes.push_back({roll, {}});
                    for (auto& e : set->_indexAndInvokes) bind(e.Invoke, e.Index);
                }
            });
    }

    // ---- the bonus entry: fade-in, start, the wait for the bonus's end ----
    auto* entry =
        platform::SceneObject::Create(std::string(T::kName) + "_BonusGameIntoPlayer")->template AddComponent<Entry>();
    platform::SceneObject* fadeObject = title.canvas->CreateChild(std::string(T::kName) + "_BonusFadein");
    platform::EnsureRectTransform(*fadeObject)->setSizeDelta({1280, 720});
    fadeObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(0, 0, 0, 200));
    platform::Text* fadeText = HoldSpinLabel(*fadeObject, "Spins", {0, 0});
    auto* overlay = fadeObject->template AddComponent<HoldSpinFadeinOverlay<Entry>>();
    overlay->_Entry = entry;
    fadeObject->SetActive(false);
    auto* fadein = fadeObject->template AddComponent<typename Kit::Fadein>();
    fadein->_BackgroundInit.AddPersistentListener(
        fadeText, [](platform::Text& t, int32_t n) { t.setText(std::to_string(n) + " SPINS"); });
    fadein->_OnTimer.AddPersistentListener(overlay, &HoldSpinFadeinOverlay<Entry>::Show);
    entry->_OnBonusGameFadein.AddPersistentListener(fadein,
                                                    [](typename Kit::Fadein& f, const Response& r) { f.Play(r); });
    auto* change = entry->sceneObject()->template AddComponent<typename Kit::ParameterChange>();
    change->_SlotsMachineParameter = mainParameter;
    entry->_OnBonusGameStart.AddPersistentListener(
        change, [](typename Kit::ParameterChange& c, const Response&) { c.ChangeToBonusGame(); });
    entry->_OnStop.AddPersistentListener(change,
                                         [](typename Kit::ParameterChange& c, const Response&) { c.ExitBonusGame(); });
    // the bonus spins on the main machine's back end: the local engine and the client's random window
    // answer at once, the server through its request
    bonus->_DllBackend = bonusObject->template AddComponent<DllSlotMachineBackend>();
    WireDllBackendToEngine(*title.engine, *static_cast<DllSlotMachineBackend*>(bonus->_DllBackend.get()));
    auto* clinet = bonusObject->template AddComponent<ClinetSlotMachineBackend>();
    clinet->GetClinetWindowRank.assign(*cellCount, {SlotModule_SymbolRank::Zero, {}});
    clinet->_Types.assign(*cellCount, 0);
    clinet->_Indices.assign(*cellCount, 0);
    bonus->_ClinetBackend = clinet;
    entry->_OnBonusGameStart.AddPersistentListener(flow, [bonus, machine = title.machine](Flow& f, const Response& r) {
        bonus->_BackendType = machine->GetBackendType();
        f.BonusGameIntoInit();
        f.ShouldBonusGameInitState(true);
        f.IsBonusGamePlaying(true);
        f.Play(r);
    });
    flow->_OnStop.AddPersistentListener(entry, [](Entry& e, const Response&) { e.BgIsStopState(true); });
    // the bonus on the screen from its machine's set-up (a resumed one from its entry, whose hints are taken
    // on its cells) to the entry's end, when the main window shows again; its total starts empty
    flow->_BonusGameInit.AddPersistentListener(bonusScreen, &HoldSpinBonusScreen::Show);
    flow->_BonusGameInit.AddPersistentListener(total, [](platform::Text& t) { t.setText(""); });
    entry->_OnBonusGameFadeinEffect.AddPersistentListener(
        bonusScreen, [entry = platform::Ref<Entry>(entry)](HoldSpinBonusScreen& s, const Response&) {
            if (entry && entry->OnReconnect()) s.Show();
        });
    entry->_OnStop.AddPersistentListener(bonusScreen, [](HoldSpinBonusScreen& s, const Response&) { s.Hide(); });
    // a reconnect into an open bonus: the counters, the stage and the window, then the entry without its
    // fade-in (in the main scene after the scene choice, which leads into the free game when free games
    // are left)
    auto entryReads = [&title, entry] {
        title.reconnect->_LastRollEvent.AddPersistentListener(entry, &Entry::ReconnectInitialGameResponse);
        title.reconnect->_SymbolInitialLastRollEvent.AddPersistentListener(entry, &Entry::ReconeectInitialDictionary);
    };
    if (!title.reconnect) {
        entry->_OnBonusGameReconnectInit.AddPersistentListener(entry, &Entry::Play);
    } else if (free) {
        entryReads();
        entry->_OnBonusGameReconnectInit.AddPersistentListener(entry, &Entry::Play);
    } else {
        HoldSpinMainReconnect(title, *entry, std::string(T::kName) + "_FreeGame", entryReads);
    }

    // ---- the pay-table page of the bet level ----
    auto payParameter = std::make_shared<typename Kit::PayTableParameter>();
    const SlotModule_SymbolRank pageRanks[] = {SlotModule_SymbolRank::One, SlotModule_SymbolRank::Two,
                                               SlotModule_SymbolRank::Three, SlotModule_SymbolRank::Four};
    for (int32_t level = 0; level < 5; ++level) {
        HoldSpinPayTableMagnificationList list;
        list.BetLevel = level;
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t base = (4 - k) * 10 * (level + 1);
            list.PayTableParameter.push_back({pageRanks[k], k == 0 ? 4 : 3, base * 5, base * 2, base, base / 5});
        }
        payParameter->_PayTableMagnification.push_back(std::move(list));
    }
    entry->_gameParameter = payParameter;
    platform::SceneObject* page = title.canvas->CreateChild(std::string(T::kName) + "_PayTable");
    platform::EnsureRectTransform(*page)->setSizeDelta({700, 420});
    page->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 40, 240));
    for (int32_t k = 0; k < 4; ++k) {
        platform::SceneObject* row = page->CreateChild("Item" + std::to_string(k));
        platform::EnsureRectTransform(*row)->setAnchoredPosition({0.0f, 120.0f - 80.0f * static_cast<float>(k)});
        auto* item = row->template AddComponent<typename Kit::PayItem>();
        item->_Rank = pageRanks[k];
        const char* names[] = {"x5", "x4", "x3", "x2"};
        IntEvent* events[] = {&item->_5Magnification, &item->_4Magnification, &item->_3Magnification,
                              &item->_2Magnification};
        for (int32_t n = 0; n < 4; ++n) {
            platform::Text* t = HoldSpinLabel(*row, names[n], {-240.0f + 160.0f * static_cast<float>(n), 0.0f});
            t->setText("");
            events[n]->AddPersistentListener(t,
                                             [](platform::Text& text, int32_t v) { text.setText(std::to_string(v)); });
        }
    }
    platform::SceneObject* pageClose = page->CreateChild("Close");
    platform::EnsureRectTransform(*pageClose)->setSizeDelta({120, 50});
    platform::EnsureRectTransform(*pageClose)->setAnchoredPosition({0, -180});
    pageClose->AddComponent<platform::Image>();
    platform::Ref<platform::SceneObject> pageRef(page);
    pageClose->AddComponent<platform::Button>()->onClick().AddListener([pageRef] {
        if (pageRef) pageRef->SetActive(false);
    });
    entry->_PayTable = page;
    page->SetActive(false);
    platform::SceneObject* pageButton = title.canvas->CreateChild(std::string(T::kName) + "_PayTableButton");
    platform::EnsureRectTransform(*pageButton)->setSizeDelta({110, 50});
    platform::EnsureRectTransform(*pageButton)->setAnchoredPosition({kHoldSpinPayButtonX, -300.0f});
    pageButton->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(80, 60, 140));
    HoldSpinLabel(*pageButton, "Label", {0, 0})->setText("PAYS");
    platform::Ref<Entry> entryRef(entry);
    pageButton->AddComponent<platform::Button>()->onClick().AddListener([pageRef, entryRef] {
        if (!pageRef || !entryRef) return;
        pageRef->SetActive(true);
        if (T::Stage::IsExist() && PlayerProxy::IsExist())
            T::Stage::Instance()->BetLevel(PlayerProxy::Instance()->BetLevel());
        entryRef->StartInitPayTableScore();
    });

    // ---- the title's tracks: the main game's and the bonus's, switched by fading ----
    auto* audio = entry->sceneObject()->template AddComponent<typename Kit::Audio>();
    audio->_PauseWaitForSec = 0.2f;
    audio->_DecreaseSpeed = 0.1f;
    audio->_IncreaseSpeed = 0.1f;
    for (const char* key : {"Main", "Bonus"}) {
        platform::SceneObject* track = entry->sceneObject()->CreateChild(std::string("Track_") + key);
        auto* source = track->AddComponent<platform::AudioSource>();
        auto clip = platform::AudioClip::Create(std::string(T::kName) + "_" + key, 30.0f);
        source->setClip(clip);
        source->setLoop(true);
        const bool main = std::string(key) == "Main";
        source->setVolume(main ? 0.8f : 0.0f);
        source->Play();
        if (!main) source->Pause();
        audio->_CustomizedAudios.push_back({key, clip, source, 0.8f});
    }
    entry->_OnBonusGameStart.AddPersistentListener(audio, [](typename Kit::Audio& a, const Response&) {
        a.PauseCustomizedAudio("Main");
        a.StartCustomizedAudio("Bonus");
    });
    entry->_OnStop.AddPersistentListener(audio, [](typename Kit::Audio& a, const Response&) {
        a.StopPauseRoutine();
        a.QuickPauseCustomizedAudio("Bonus");
        a.StartCustomizedAudio("Main");
    });

    // ---- the main chain: spin → (teaser or notice) → entry → (bonus) → pay ----
    platform::SceneObject* teaserObject = title.canvas->CreateChild(std::string(T::kName) + "_FeatureTeaser");
    SlotModule_SlotsResponseEvent* teaserEnds[2] = {nullptr, nullptr};
    std::function<void(const Response&)> teaserPlay;
    const std::string teaserEffect = std::string(T::kName) + "_Teaser";
    if (title.effectPool)
        HoldSpinEffectTemplate(*title.effectPool, teaserEffect, {400, 120},
                               platform::Color::FromBytes(200, 40, 40, 220),
                               [](platform::SceneObject&, platform::Text& label) {
                                   label.setText(T::kZiriroDoror ? "BONUS?" : "DRAGON");
                               });
    if constexpr (T::kZiriroDoror) {
        teaserObject->SetActive(false);
        auto* notice = teaserObject->template AddComponent<ZiriroDoror_NoticePlayer>();
        notice->_NoticePlayProb = 0.75f;
        notice->WaitEffectStop = true;
        teaserObject->SetActive(true);
        notice->_OnEffectStart.AddPersistentListener(notice, [teaserObject, teaserEffect](ZiriroDoror_NoticePlayer& n) {
            if (!EffectPool::IsExist()) return n.WaitEffectStopState(true);
            Effect* e =
                EffectPool::Instance()->GetEffect(teaserEffect, teaserObject->transform(), teaserObject->transform());
            if (!e) return n.WaitEffectStopState(true);
            platform::Ref<ZiriroDoror_NoticePlayer> ref(&n);
            platform::Ref<Effect> er(e);
            e->OnStop().AddListener([ref, er] {
                if (ref) ref->WaitEffectStopState(true);
                if (er) er->Despawn();
            });
            e->Play();
        });
        teaserEnds[0] = &notice->_OnStop;
        teaserEnds[1] = &notice->_OnPass;
        platform::Ref<ZiriroDoror_NoticePlayer> ref(notice);
        teaserPlay = [ref](const Response& r) {
            if (ref) ref->Play(r);
        };
    } else {
        teaserObject->SetActive(false);
        auto* dragon = teaserObject->template AddComponent<ZORadav_GordanDragonPlayer>();
        dragon->DragonPlayProb = 0.5f;
        dragon->WaitEffectStop = true;
        dragon->_EffectRoot = teaserObject->transform();
        teaserObject->SetActive(true);
        dragon->_OnEffectStart.AddPersistentListener(
            dragon, [teaserEffect](ZORadav_GordanDragonPlayer& d) { d.GordanDragonEffectPlayer(teaserEffect); });
        dragon->_OnEffectStop.AddPersistentListener(dragon, [](ZORadav_GordanDragonPlayer& d) {
            d.WaitEffectStopState(true);
            if (d._EffectRoot)
                for (auto* e : d._EffectRoot->sceneObject()->template GetComponentsInChildren<AnimationEffect>(false))
                    e->Despawn();
        });
        teaserEnds[0] = &dragon->_OnStop;
        teaserEnds[1] = &dragon->_OnPass;
        platform::Ref<ZORadav_GordanDragonPlayer> ref(dragon);
        teaserPlay = [ref](const Response& r) {
            if (ref) ref->Play(r);
        };
    }
    for (auto* end : teaserEnds) end->AddPersistentListener(entry, &Entry::Play);
    mainSpin->_OnStop.AddPersistentListener(entry, [teaserPlay](Entry&, const Response& r) {
        if (!r) return;
        HoldSpinFeaturesOf(*r);
        teaserPlay(r);
    });
    mainSpin->_OnPass.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
    entry->_OnPass.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
    flow->_OnPass.AddPersistentListener(payTable, &PayTableProducer::GenerateWindowPrizes);
    // the entry's end: the main machine is current again, its result (with the bonus total) is the
    // state's again, and the pay step shows it
    entry->_OnStop.AddPersistentListener(flow, [](Flow& f, const Response&) {
        f.BonusGameExit();
        f.IsBonusGamePlaying(false);
    });
    entry->_OnStop.AddPersistentListener(title.game, [free](GameProxy& g, const Response& r) {
        if (free) {
            g.SlotModule_FreeGameResponse(r);
        } else {
            g.SlotModule_Response(r);
        }
    });
    entry->_OnStop.AddPersistentListener(stage, [](Stage& s, const Response&) { s.ClearData(); });
    // a bonus resumed on a record without a spin of its own (the free game's, rebuilt from the last roll)
    // has no window to pay: its total goes straight to the prize check
    platform::Ref<CheckPrizeDataPlayer> check(title.chainEnd);
    entry->_OnStop.AddPersistentListener(payTable, [check](PayTableProducer& p, const Response& r) {
        if (r && !r->GetCurSCRIPT_DATA_ST() && check) {
            check->Check(r);
            return;
        }
        p.GenerateWindowPrizes(r);
    });

    // The win effects stand under effect roots of the canvas, beside a machine that is shrunk when its
    // frame does not fit the screen: each effect takes the machine's scale, so that it covers its symbol.
    auto* effectScales = mainObject->AddComponent<SlotModule_EffectScaleManager>();
    for (uint32_t reel = 0; reel < mainParameter->ReelCount(); ++reel)
        effectScales->_ScaleInfo.push_back({static_cast<int32_t>(reel), mainObject->transform()->localScale()});
    if (title.win) {
        title.win->_ChangeScaleWithSymbol = true;
        title.win->_EffectScaleManager = effectScales;
    }

    // the line player's chip pool, now that the chain has built it
    if (linePay) {
        if (platform::Transform* chip = title.canvas->transform()->Find("ChipPoolFrame"))
            linePay->chipPoolFrame(chip->sceneObject());
        linePay->_WinEffectPlaySec = 0.3f;
        linePay->_EffectRoot = hintRoot->transform();
        linePay->_ChangeScaleWithSymbol = true;
        linePay->_EffectScaleManager = effectScales;
        // each hit symbol of a paying line shows a frame of its own under its win effect (the frames' root
        // just below the effects' root), and the win effects take the window cell's size
        if (title.effectPool && !cells.empty()) {
            const std::string frameName = std::string(T::kName) + "_LineFrame";
            const platform::Vector2 cellSize = cells.front().size;
            const platform::Vector3 machineScale = mainObject->transform()->localScale();
            const platform::Vector2 frameSize{cellSize.x * machineScale.x, cellSize.y * machineScale.y};
            AddPoolTemplate(title.effectPool->transform(), frameName,
                            [controller = title.assets.hitEffect, frameSize](platform::SceneObject& root) {
                                platform::EnsureRectTransform(root)->setSizeDelta(frameSize);
                                auto* frame = root.AddComponent<platform::Image>();
                                frame->setColor(platform::Color::FromBytes(255, 214, 64, 96));
                                frame->setRaycastTarget(false);
                                AddPooledAnimationEffect<AnimationEffect>(root, controller);
                            });
            platform::SceneObject* frameRoot = title.canvas->CreateChild(std::string(T::kName) + "_LineFrameRoot");
            platform::EnsureRectTransform(*frameRoot)->setAnchoredPosition({0.0f, 0.0f});
            frameRoot->transform()->SetSiblingIndex(hintRoot->transform()->GetSiblingIndex());
            linePay->hasFrameAndEffectDifferent = true;
            linePay->_LinePayStruct.FrameEffectName = frameName;
            linePay->_LinePayStruct.FrameRoot = frameRoot->transform();
            linePay->_effectSize = cellSize;
        }
        linePay->sceneObject()->SetActive(true);
    }

    if (free) {
        HoldSpinFreeSeries(title, *entry, std::string(T::kName));
    } else {
        // a spin that won free games opens the free game once its chain has shown the spin
        titles::WildReelToFree(title, std::string(T::kName) + "_FreeGame", 1.0f);
    }

    // ZORadav's listen sound: the reel's anticipation by the items landed before it
    if constexpr (!T::kZiriroDoror) {
        auto* listen = entry->sceneObject()->template AddComponent<ZORadav_ListenReelAudioPlayer>();
        listen->CheckRank = SlotModule_SymbolRank::ScatterA;
        auto* source = entry->sceneObject()->template AddComponent<platform::AudioSource>();
        for (int32_t n = 1; n <= 4; ++n) {
            auto clip = platform::AudioClip::Create("ZORadav_Listen" + std::to_string(n), 0.5f);
            listen->_indexAndInvokes.push_back({n, {}});
            listen->_indexAndInvokes.back().Invoke.AddPersistentListener(
                source, [clip](platform::AudioSource& a, int32_t) { a.PlayOneShot(clip); });
        }
        for (auto* reel : title.machine->template GetComponentsInChildren<SlotModule_Reel>(true))
            reel->_OnStartStop.AddPersistentListener(listen, &ZORadav_ListenReelAudioPlayer::Play);
    }
}

void BuildZORadav(platform::Scene& scene) {
    BuildHoldSpinScene<ZORadavTitle>(scene, kZORadavScene, SlotType::MainGame);
}
void BuildZiriroDoror(platform::Scene& scene) {
    BuildHoldSpinScene<ZiriroDororTitle>(scene, kZiriroDororScene, SlotType::MainGame);
}
void BuildZORadavFree(platform::Scene& scene) {
    BuildHoldSpinScene<ZORadavTitle>(scene, kZORadavFreeScene, SlotType::FreeGame);
}
void BuildZiriroDororFree(platform::Scene& scene) {
    BuildHoldSpinScene<ZiriroDororTitle>(scene, kZiriroDororFreeScene, SlotType::FreeGame);
}

}  // namespace

void RegisterHoldSpinScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kZORadavScene), BuildZORadav);
    platform::SceneRegistry::Register(std::string(kZiriroDororScene), BuildZiriroDoror);
    platform::SceneRegistry::Register(std::string(kZORadavFreeScene), BuildZORadavFree);
    platform::SceneRegistry::Register(std::string(kZiriroDororFreeScene), BuildZiriroDororFree);
}

}  // namespace scenes
