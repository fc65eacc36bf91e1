// How the hold-and-spin titles move from the main game into the bonus and how a bonus (or a free game)
// cut by a lost connection is rebuilt on re-entry: the entry player (fade-in, bonus start, the wait for the
// bonus's end), the fade-in player (the spin count for the background), the parameter switch of the
// symbols' look, and the reconnect from the game entry's "lastRoll".
//
//   main result with feature 2 → Play: OnBonusGameFadeinEffect → OnBonusGameFadein (skipped on reconnect)
//   → wait BgFadeinIsStopState(true) → OnBonusGameStart → (reconnect: hints and cell values restored)
//   → wait BgIsStopState(true) → OnStop
//
// Every wait is bounded and logged. A lastRoll's per-cell lists are read with the checked stage reads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/HoldSpinPayPage.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

namespace hold_spin {

// Server symbol codes of a row-major window (rows × columns) as reel-major ranks (attachment 0); a code
// without a table row gives rank 0. Empty without a table.
std::vector<SlotModule_SymbolAndAttachementRank> RowMajorCodesToRanks(const std::vector<int32_t>& codes,
                                                                      int32_t rows, int32_t columns,
                                                                      const SlotModule_SymbolRankParameter* table);
// A stage list of a lastRoll object (a missing key: nullopt; bad lists logged, nullopt).
std::optional<std::vector<int32_t>> LastRollIntList(const platform::Json& object, const std::string& key);
// The 64-bit form, used for the prize and jp_prize lists.
std::optional<std::vector<int64_t>> LastRollLongList(const platform::Json& object, const std::string& key);

}  // namespace hold_spin

// The fade-in player: hands the bonus spin count to the background, then starts its timer.
class HoldSpinBonusFadeinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    IntEvent _BackgroundInit;
    Event<> _OnTimer;
    // The same id that the entry player's Play looks for before it starts a bonus.
    int32_t _featureId = 2;
    void Play(Response response) {
        _BackgroundInit.Invoke(hold_spin::FeaturePlays(response.get(), _featureId));
        _OnTimer.Invoke();
    }
    // For callers without a result at hand. With no game service the response is null, and
    // FeaturePlays is then given a null pointer.
    void Play() { Play(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : Response{}); }
};
class ZORadav_BonusFadeinPlayer : public HoldSpinBonusFadeinPlayer {};
class ZiriroDoror_BonusFadeinPlayer : public HoldSpinBonusFadeinPlayer {};

// Swaps the symbol look of the main machine's parameter between main game and bonus.
class HoldSpinBonusGameParameterChange : public platform::Component {
  public:
    // Shared, so a swap is seen by whoever else holds this parameter object.
    std::shared_ptr<SlotModule_SlotsMachineParameter> _SlotsMachineParameter;
    // Both tables should list the same ranks: a rank found only in the bonus table would keep its
    // bonus look after ExitBonusGame.
    std::vector<SlotModule_SymbolIdentity> BonusGameParameter, NormalGameParameter;
    void ChangeToBonusGame() { Apply(BonusGameParameter); }
    void ExitBonusGame() { Apply(NormalGameParameter); }

  private:
    // Works on a copy of the identities and writes the whole list back once. A rank the table does
    // not name keeps its present look, and an empty table changes nothing.
    void Apply(const std::vector<SlotModule_SymbolIdentity>& table) {
        if (!_SlotsMachineParameter) return;
        auto ids = _SlotsMachineParameter->SymbolIdentities();
        for (auto& id : ids)
            for (const auto& e : table)
                if (e.Rank() == id.Rank()) {
                    // The first table entry of a rank wins; later duplicates are not reached.
                    id = e;
                    break;
                }
        _SlotsMachineParameter->SymbolIdentities(std::move(ids));
    }
};
class ZORadav_BonusGameParameterChange : public HoldSpinBonusGameParameterChange {};
class ZiriroDoror_BonusGameParameterChange : public HoldSpinBonusGameParameterChange {};

// Self is the concrete singleton class; T names the title's stage, machine, flow, jackpot and hint
// singletons and its cell setting type. Two paths meet here: the Reconnect and Reconeect methods
// rebuild state from a lastRoll and may raise _OnReconnect, and the next Entry started by Play
// uses that flag to skip the fade-in and restore the bonus cells, then clears it.
template <class Self, class T>
class HoldSpinBonusGameIntoPlayer : public MonoSingleton<Self> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Setting = typename T::Setting;

    SlotModule_SlotsResponseEvent _OnGameEntry, _OnBonusGameReconnectInit, _OnNormalGameReconnectInit;
    Event<> _OnFreeGameControllerStop, _OnFreeGameControllerSpinStop;
    SlotModule_SlotsResponseEvent _OnBonusGameFadeinEffect, _OnBonusGameFadein, _OnBonusGameStart;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    platform::Ref<SlotsMachineOutFrame> slotsMachineOutFrame;
    // Flat lists in scan order, reel after reel. RestoreCells finds a cell by position alone, so
    // each reel has to supply its full number of settings, or all later cells shift.
    std::vector<platform::Ref<Setting>> _NormalSlotSetting, _BonusGameSlotSetting;
    std::shared_ptr<HoldSpinEachBetPayTableParameter> _gameParameter;
    platform::Ref<platform::SceneObject> _PayTable;
    std::vector<platform::Ref<HoldSpinPayTableItem>> _payTableItems;
    platform::Json _LastRollResult = platform::Json::object();
    bool _BgFadeinIsStop = false;
    // False from the start of Entry until the scene reports the bonus's end; StopFreeGameSpin
    // reads it to tell the two cases apart.
    bool _BgIsStop = true;
    // Raised by a reconnect with bonus spins left and at least one positive roll value; Entry
    // consumes it once.
    bool _OnReconnect = false;
    float _FadeinWaitLimit = hold_spin::kHoldSpinWaitLimit;
    float _BonusWaitLimit = 600.0f;  // a whole bonus: long, but never for good

    std::shared_ptr<HoldSpinEachBetPayTableParameter> GameParameter() const { return _gameParameter; }
    const platform::Json& LastRollResult() const { return _LastRollResult; }
    bool OnReconnect() const { return _OnReconnect; }

    // Starts the entry for a result that holds feature 2 at any position in its list. Anything
    // else, a null response included, goes to _OnPass, so its listeners must cope with null.
    void Play(Response response) {
        const bool bonus = response && std::any_of(response->FeatureGameResult.begin(), response->FeatureGameResult.end(),
                                                   [](const SlotModule_FeatureGameResult& f) { return f.FeatureID == 2; });
        if (!bonus) {
            _OnPass.Invoke(response);
            return;
        }
        // A result that arrives while an entry is running is dropped and raises neither _OnStop
        // nor _OnPass.
        if (routine_.isRunning()) return;
        routine_ = this->StartCoroutine(Entry(std::move(response)));
    }
    void GameProxyFeatureGameInit(Response response) { _OnGameEntry.Invoke(response); }
    // Picks the event by whether a bonus is under way: _OnFreeGameControllerSpinStop during one,
    // _OnFreeGameControllerStop otherwise.
    void StopFreeGameSpin() {
        if (_BgIsStop) {
            _OnFreeGameControllerStop.Invoke();
        } else {
            _OnFreeGameControllerSpinStop.Invoke();
        }
    }
    // Entry clears both flags when it starts, so a true reported before that does not count for
    // the new entry.
    void BgFadeinIsStopState(bool State) { _BgFadeinIsStop = State; }
    void BgIsStopState(bool State) { _BgIsStop = State; }

    // ---- the reconnect: counters and feature entries ----
    void ReconnectInitialGameResponse(const platform::Json& lastRoll) {
        if (!lastRoll.is_object()) return;
        const int32_t r = StoreBgCounters(lastRoll);
        const int32_t total = Count(lastRoll, "fgTotalTimes");
        const int32_t left = Count(lastRoll, "fgRemainder");
        // Record may create and store an empty record, and does so even when the method returns
        // just below for want of bonus spins. A non-null record also means the game service
        // exists, so it is used unchecked from here on.
        Response record = Record();
        if (!record || r < 1) return;
        // Replaces whatever features the record held with one default entry.
        record->FeatureGameResult.assign(1, SlotModule_FeatureGameResult{});
        auto* game = GameProxy::Instance();
        if (GameType() == SlotType::MainGame) {
            game->SlotModule_Response(record);
            return;
        }
        game->FreeGameCurrentCount(0);
        // For fgTotalTimes 10 and fgRemainder 4 the count stored here is 6, while the main
        // response below gets the 4 as its PlayTimes. If the difference cannot be formed, 0 is
        // stored.
        game->FreeGameTotalCount(AnswerValue::Difference(total, left).value_or(0));
        game->SlotModule_FreeGameResponse(record);
        auto main = game->SlotModule_Response();
        if (!main) {
            // In a free game Record covers only the free-game response, so the main one may still
            // be absent and is made here before its feature list is written.
            main = std::make_shared<SlotModule_SlotsResponse>();
            game->SlotModule_Response(main);
        }
        main->FeatureGameResult.assign(1, SlotModule_FeatureGameResult{});
        record->IsInFeatureGamePlayerState = true;
        main->FeatureGameResult[0].FeatureID = 1;
        main->FeatureGameResult[0].PlayTimes = left;
    }

    // ---- the reconnect: the stage, the window and the cell values ----
    void ReconeectInitialDictionary(const platform::Json& lastRoll) {
        StartInitOtherSettingsList();
        if (GameType() == SlotType::MainGame) StartInitPayTableScore();
        if (!lastRoll.is_object()) return;
        _LastRollResult = lastRoll;
        auto* stage = T::Stage::IsExist() ? T::Stage::Instance() : nullptr;
        if (stage) {
            // Cleared first, so that a list this lastRoll lacks does not keep the values of an
            // earlier roll.
            stage->Roll(std::nullopt);
            stage->Prize(std::nullopt);
            stage->JpPrize(std::nullopt);
        }
        const std::string randType = JsonValueCheck::GetString(lastRoll, "randType");
        const int32_t r = StoreBgCounters(lastRoll);
        const bool inBonus = r >= 1;
        const int32_t B = Count(lastRoll, "bgTotalTimes");
        const int32_t T_ = Count(lastRoll, "fgTotalTimes");
        Response record = Record();
        if (!record) return;
        record->FeatureGameResult.assign(1, SlotModule_FeatureGameResult{});
        if (const auto reel = lastRoll.find("reel"); reel != lastRoll.end() && reel->is_object()) {
            // Entries are applied in order, so for each key the last script entry that carries it
            // decides the stage list. This is the one place where jp_prize is read.
            if (const auto script = reel->find("script"); script != reel->end() && script->is_array())
                for (const auto& entry : *script)
                    if (entry.is_object())
                        if (const auto sp = entry.find("sp"); sp != entry.end() && sp->is_object() && stage)
                            ReadStageLists(*stage, *sp, true);
            if (const auto symbol = reel->find("symbol"); symbol != reel->end() && symbol->is_array()) {
                // A list that does not read leaves the record's window as it was.
                if (auto codes = hold_spin::LastRollIntList(*reel, "symbol"))
                    record->WindowSymbolAndAttachementRanks = SlotModule_TransFormToSymbolRank(*codes, 0);
            }
        }
        // Read after the script, so a roll or prize list given here replaces the script's, while
        // jp_prize keeps the script's value.
        if (const auto rec = lastRoll.find("symbolRecord"); rec != lastRoll.end() && rec->is_object() && stage) {
            const char* roadName = GameType() == SlotType::MainGame   ? "mg"
                                   : GameType() == SlotType::FreeGame ? "fg"
                                                                      : nullptr;
            if (roadName)
                if (const auto s = rec->find(roadName); s != rec->end() && s->is_object()) ReadStageLists(*stage, *s, false);
            // The running bonus has the last word: with spins left and randType "bg", its current
            // lists replace those of the main or free game read just above.
            if (inBonus && randType == "bg")
                if (const auto bg = rec->find("bg"); bg != rec->end() && bg->is_object())
                    if (const auto cur = bg->find("current"); cur != bg->end() && cur->is_object())
                        ReadStageLists(*stage, *cur, false);
        }
        record->FeatureGameResult[0].PlayTimes = r;
        // One positive roll value is enough, so {0, 0, 3} counts and {0, 0, 0} does not.
        const bool items = stage && stage->Roll() &&
                           std::any_of(stage->Roll()->begin(), stage->Roll()->end(), [](int32_t v) { return v > 0; });
        if (items) {
            RestoreCells(_NormalSlotSetting);
            if (inBonus) {
                _OnReconnect = true;
                // Feature 2 is what Play looks for, so the restored record can lead back into the
                // bonus.
                record->FeatureGameResult[0].FeatureID = 2;
            }
        }
        if (inBonus) {
            // Runs before the event, so its listeners act after the jackpot's own reconnect step.
            if (T::Jackpot::IsExist()) T::Jackpot::Instance()->ReconnectSetJpScore();
            _OnBonusGameReconnectInit.Invoke(Record());
        } else if (record->IsInFeatureGamePlayerState && (B > 0 || T_ > 0)) {
            _OnNormalGameReconnectInit.Invoke(Record());
        }
    }

    void StartInitOtherSettingsList() {
        // Emptied first, so that a second reconnect does not append the same cells again and break
        // the positions RestoreCells relies on.
        _NormalSlotSetting.clear();
        _BonusGameSlotSetting.clear();
        if (slotsMachineOutFrame)
            for (const auto& reel : slotsMachineOutFrame->Reels)
                if (reel)
                    for (auto* s : reel->sceneObject()->template GetComponentsInChildren<Setting>(true))
                        if (s->SymbolIndex >= 5 && s->SymbolIndex <= 7) _NormalSlotSetting.emplace_back(s);
        if (T::Machine::IsExist())
            for (const auto& reel : T::Machine::Instance()->SlotModule_Reels)
                if (reel)
                    for (auto* s : reel->sceneObject()->template GetComponentsInChildren<Setting>(true))
                        if (s->SymbolIndex == 3) _BonusGameSlotSetting.emplace_back(s);
    }

    void StartInitPayTableScore() {
        // The items are collected on the first call and reused after it; only the values shown are
        // refreshed, for the bet level the stage holds now.
        if (_payTableItems.empty() && _PayTable)
            for (auto* item : _PayTable->template GetComponentsInChildren<HoldSpinPayTableItem>(true))
                _payTableItems.emplace_back(item);
        if (!_gameParameter || !T::Stage::IsExist()) return;
        const int32_t b = T::Stage::Instance()->BetLevel();
        for (const auto& item : _payTableItems)
            if (item) item->Show(_gameParameter->Find(b, item->Rank()));
    }

    std::vector<SlotModule_SymbolAndAttachementRank> SlotModule_TransFormToSymbolRank(const std::vector<int32_t>& Array,
                                                                                     int32_t type) const {
        // Only type 0 is converted. Another type, or an absent engine, rank table or machine
        // parameter, gives an empty window.
        if (type != 0 || !RandEngineProxy::IsExist()) return {};
        auto* engine = RandEngineProxy::Instance();
        const auto* table = engine->_SymbolRankParameter.get();
        const auto* machine = engine->_SlotModule_SlotsMachineParameter.get();
        if (!table || !machine) return {};
        return hold_spin::RowMajorCodesToRanks(Array, static_cast<int32_t>(machine->WindowRowCount()),
                                               static_cast<int32_t>(machine->WindowColumnCount()), table);
    }

  protected:
    void Awake() override {
        MonoSingleton<Self>::Awake();
        // No bonus is under way at load, so a StopFreeGameSpin before the first entry takes the
        // plain stop event.
        _BgIsStop = true;
    }

  private:
    static SlotType GameType() {
        // Without the engine the game counts as the main game, which also decides which record is
        // restored.
        return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
    }
    // The record a reconnect restores: the free-game record outside the main game, else the main one (made
    // when the game service holds none yet).
    static Response Record() {
        if (!GameProxy::IsExist()) return {};
        auto* game = GameProxy::Instance();
        const bool main = GameType() == SlotType::MainGame;
        Response r = main ? game->SlotModule_Response() : game->SlotModule_FreeGameResponse();
        if (!r) {
            r = std::make_shared<SlotModule_SlotsResponse>();
            if (main) {
                game->SlotModule_Response(r);
            } else {
                game->SlotModule_FreeGameResponse(r);
            }
        }
        return r;
    }
    // A counter of the last roll; 0 when it is missing or does not read (as no count at all).
    static int32_t Count(const platform::Json& o, const char* key) {
        // A negative counter is raised to 0 as well.
        return std::max(0, AnswerValue::Read<int32_t>(o, key).value_or(0));
    }
    // Stores the bonus counters in the flow; the spins left (0 when absent). A counter that does not read
    // is not stored, so that the flow keeps the one it holds.
    static int32_t StoreBgCounters(const platform::Json& lastRoll) {
        int32_t r = 0;
        auto* flow = T::Flow::IsExist() ? T::Flow::Instance() : nullptr;
        // The spins left are returned even without a flow to store them in. A negative number is
        // stored and returned as 0.
        if (const std::optional<int32_t> left = AnswerValue::Read<int32_t>(lastRoll, "bgRemainder")) {
            r = std::max(0, *left);
            if (flow) flow->ReconnectBgRemainder(r);
        }
        // The total is stored only while spins are left, so a finished bonus does not touch the
        // flow's total.
        if (r >= 1 && flow)
            if (const std::optional<int32_t> total = AnswerValue::Read<int32_t>(lastRoll, "bgTotalTimes"))
                flow->ReconnectBgTotalTimes(std::max(0, *total));
        return r;
    }
    template <class Stage>
    static void ReadStageLists(Stage& stage, const platform::Json& o, bool withJp) {
        // A missing key keeps the list the stage already has, whereas a key whose list does not
        // read sets it to nullopt. That is what lets several sources be laid over one another.
        if (o.contains("roll")) stage.Roll(hold_spin::LastRollIntList(o, "roll"));
        if (o.contains("prize")) stage.Prize(hold_spin::LastRollLongList(o, "prize"));
        if (withJp && o.contains("jp_prize")) stage.JpPrize(hold_spin::LastRollLongList(o, "jp_prize"));
    }
    // Shows the final data again on cells that hold an item symbol. It serves both setting lists,
    // but the sizes come from the main machine in either case, so the bonus list must follow the
    // same reel-major order.
    void RestoreCells(const std::vector<platform::Ref<Setting>>& settings) {
        if (settings.empty() || !SlotsMachine::IsExist()) return;
        auto* main = SlotsMachine::Instance();
        const int32_t N = static_cast<int32_t>(main->SlotModule_ReelCount());
        const int32_t M = static_cast<int32_t>(main->SlotModule_ReelSymbolCount());
        for (int32_t i = 0; i < N; ++i)
            for (int32_t j = 0; j < M; ++j) {
                // The list is reel-major while the call below takes a row-major index. With 5
                // reels of 3, reel 1 and row 2 sit at 1 * 3 + 2 = 5 here and are passed on as 2 *
                // 5 + 1 = 11.
                const size_t at = static_cast<size_t>(i * M + j);
                if (at >= settings.size() || !settings[at]) continue;
                auto* symbol = settings[at]->template GetComponent<SlotModule_Symbol>();
                // Cells with any other symbol are left untouched.
                if (!symbol || !IsItemRank(symbol->Rank())) continue;
                settings[at]->OnReelStopSetFinalData(j * N + i);
            }
    }
    // The item ranks come from the stage's reel parameter in one title and from the hint player's
    // list in the other. If that source is absent no rank matches, and RestoreCells changes
    // nothing.
    static bool IsItemRank(SlotModule_SymbolRank rank) {
        if constexpr (T::kZiriroDoror) {
            auto* s = T::Stage::IsExist() ? T::Stage::Instance() : nullptr;
            return s && s->ReelExtraParameter() && s->ReelExtraParameter()->IsSpRank(rank);
        } else {
            if (!T::Hint::IsExist()) return false;
            const auto& ranks = T::Hint::Instance()->HintSymbolRank;
            return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
        }
    }

    platform::Routine Entry(Response response) {
        // The component can be destroyed while the routine waits, so both waits watch this
        // reference and no member is touched after them until it has been checked.
        platform::Ref<Self> self(static_cast<Self*>(this));
        // Both flags drop before the first event, because a listener may report its end from
        // inside the Invoke. Cleared later, that answer would be lost and the wait would run to
        // its limit.
        _BgFadeinIsStop = false;
        _BgIsStop = false;
        _OnBonusGameFadeinEffect.Invoke(response);
        if (!_OnReconnect) {
            _OnBonusGameFadein.Invoke(response);
            co_await hold_spin::WaitBounded([self] { return !self || self->_BgFadeinIsStop; }, _FadeinWaitLimit,
                                            std::string(T::kName) + "_BonusGameIntoPlayer: the fade-in");
            if (!self) co_return;
        }
        _OnBonusGameStart.Invoke(response);
        if constexpr (T::kZiriroDoror) {
            if (T::Flow::IsExist()) T::Flow::Instance()->IsBonusGamePlaying(true);
        }
        if (_OnReconnect) {
            // One call per cell of the window, by its position in the result's list.
            if (T::Hint::IsExist())
                for (size_t k = 0; k < response->WindowSymbolAndAttachementRanks.size(); ++k)
                    T::Hint::Instance()->ReconnectPlayHint(static_cast<int32_t>(k));
            RestoreCells(_BonusGameSlotSetting);
            // Used up here, so the next bonus fades in normally.
            _OnReconnect = false;
        }
        // If the limit runs out first, the routine still goes on to _OnStop.
        co_await hold_spin::WaitBounded([self] { return !self || self->_BgIsStop; }, _BonusWaitLimit,
                                        std::string(T::kName) + "_BonusGameIntoPlayer: the bonus's end");
        if (!self) co_return;
        if constexpr (T::kZiriroDoror) {
            if (T::Flow::IsExist()) T::Flow::Instance()->IsBonusGamePlaying(false);
        }
        // Reset before the event, so that a listener of _OnStop can call Play and start the next
        // entry.
        routine_ = {};
        _OnStop.Invoke(response);
    }

    platform::Coroutine routine_;
};

}  // namespace SlotModule
