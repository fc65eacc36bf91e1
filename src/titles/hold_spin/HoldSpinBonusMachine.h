// The hold-and-spin bonus machine of ZORadav and ZiriroDoror: a second slot machine beside the main one,
// with one reel per window cell (reel index = column × rows + row, which is also each reel's OrderIndex).
// It asks its own backend references for every bonus spin, puts the answer's strip positions on its cell
// reels and raises _SlotModule_OnSpin with the spin's record; the bonus spin players then spin and stop
// the cells that are not held.
//
// A spin: SlotModule_Spin → bet of the player's levels, credit test unless FreeSpin → the server
// backend's spin routine (run by this machine) or a local backend's Request → SlotModule_OnResponse →
// strip data on the cell reels → debit unless FreeSpin → _SlotModule_OnSpin. While the bonus runs the
// scene keeps FreeSpin set, so no bonus spin is charged.
//
// Hooks: Awake (singleton, CanSpin, reels found below it, generator seeded, out-frame lists), Start
// (backend test, ready event).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

// The values shown on the symbol positions of one cell reel. The list object is shared with the symbol
// component that registered it, so a write through the entry reaches that component.
struct HoldSpinMagnificationInfo {
    // Matches the _OrderIndex of the cell reel this entry belongs to.
    int32_t reelOrderIndex = 0;
    // Each new entry starts with its own empty list, so it can be filled without a null test.
    // Copying an entry copies the pointer, and both copies then show the same values.
    std::shared_ptr<std::vector<int32_t>> MagnificationList = std::make_shared<std::vector<int32_t>>();
};
using DizaraDuziMagnificationInfo = HoldSpinMagnificationInfo;

// Self is the concrete machine class: it keys the singleton, and SlotModule_Spin casts this to it,
// so it must derive from this template. T supplies kName for the log lines and the compile-time
// switch kZiriroDoror, which drops attachments in _SlotModule_WindowToReels and picks random start
// positions in PutStripData.
template <class Self, class T>
class HoldSpinBonusMachine : public MonoSingleton<Self> {
  public:
    using Pair = SlotModule_SymbolAndAttachementRank;
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    BackendType _BackendType = BackendType::Dll;
    // Read once for the credit test and again when the answer arrives, so it has to keep its value
    // from request to answer.
    bool _FreeSpin = false;  // no credit test and no bet taken
    bool _Skip = false;
    // Awake sets it to true on the singleton. SlotModule_Spin does not read it, so code that wants
    // to respect it has to test it before calling.
    bool _CanSpin = true;
    // Source of all sizes and strips. While it is null the shape getters return 0, the identity
    // list is empty and RandomWindow draws nothing.
    std::shared_ptr<const SlotModule_SlotsMachineParameter> _SlotModule_SlotMachineParameter;
    std::shared_ptr<const SlotModule_SymbolRankParameter> _SlotModule_SymbolRankParameter;
    // When it has entries, Awake rebuilds _thisGameOutFrames from it.
    std::vector<SlotsMachineOutFrameInfo> _SlotsMachineOutFrameInfo;
    platform::Vector2 _OriginSymbolSize, _OriginAttachePos;
    std::vector<SlotsMachineOutFrameInformation> _gameOutFrameRankInfo;  // distinct ranks, built at creation
    SlotModule_SlotsResponseEvent _SlotModule_OnSpin;
    DoubleEvent _OnOutOfCoins;
    Event<> _Awake;  // ready: raised at the end of start-up
    SlotModule_SymbolAndAttachementRanksEvent _SlotModule_SymbolAndAttachementRankArrayInvoke;
    std::vector<int32_t> _OnFinalTopSymbol;
    // Two lookups depend on this list: ReelOfOrder searches by _OrderIndex, while
    // SlotModule_Initialize goes by position. Keep the list sorted by order index so that both
    // mean the same cell.
    std::vector<platform::Ref<SlotModule_Reel>> SlotModule_Reels;
    // The Dll backend matters even when the type is Clinet, because PutStripData then still takes
    // the strips from it.
    platform::Ref<SlotModule_SlotMachineBackend> _ClinetBackend, _DllBackend;
    platform::Ref<ServerSlotsMachineBackend> _ServerBackend;
    // Entries may be null, since Awake copies the scene's references untested. Every loop over the
    // list therefore tests each one.
    std::vector<platform::Ref<SlotsMachineOutFrame>> _thisGameOutFrames;
    std::vector<HoldSpinMagnificationInfo> _GameMagnificationInfo;
    // Seeded in Awake and used by RandScoreSet and the random start positions of PutStripData.
    // RandomWindow draws from the shared platform::Random instead.
    platform::RandomStream rnd;

    // ---- shape ----
    uint32_t SlotModule_ReelCount() const { return P() ? P()->ReelCount() : 0; }
    uint32_t SlotModule_ReelSymbolCount() const { return P() ? P()->ReelSymbolCount() : 0; }
    uint32_t SlotModule_WindowRowCount() const { return P() ? P()->WindowRowCount() : 0; }
    uint32_t SlotModule_WindowColumnCount() const { return P() ? P()->WindowColumnCount() : 0; }
    // The window's cells, and those with one top cell per reel after them (the machine's sizes are read
    // from outside); nothing when the count does not fit.
    std::optional<size_t> WindowCellCount() const {
        // Two columns of three rows give 6.
        return AnswerValue::Product<size_t>(SlotModule_WindowRowCount(), SlotModule_WindowColumnCount());
    }
    // Six reels on a six-cell window give 12: cells 0 to 5, then the top of reel i at 6 + i.
    std::optional<size_t> WindowAndTopCount() const {
        const std::optional<size_t> window = WindowCellCount();
        return window ? AnswerValue::Sum<size_t>(SlotModule_ReelCount(), *window) : std::nullopt;
    }
    const std::vector<SlotModule_SymbolIdentity>& SlotModule_SymbolIdentities() const {
        // The method returns a reference, so the empty result has to outlive the call.
        static const std::vector<SlotModule_SymbolIdentity> none;
        return P() ? P()->SymbolIdentities() : none;
    }
    const SlotModule_SymbolRankParameter* SlotModule_SymbolRankParameter() const {
        return _SlotModule_SymbolRankParameter.get();
    }
    // True only while every cell reel spins. One resting or null reel makes it false, and so does
    // an empty list.
    bool SlotModule_IsSpin() const {
        for (const auto& r : SlotModule_Reels)
            if (!r || !r->IsSpin()) return false;
        return !SlotModule_Reels.empty();
    }
    // The machine's own parameter wins, then the game proxy. With neither, the result is an empty
    // string.
    std::string GameId() const {
        if (P() && !P()->GameId().empty()) return P()->GameId();
        if (GameProxy::IsExist()) return GameProxy::Instance()->GameId();
        return {};
    }

    // ---- properties ----
    bool FreeSpin() const { return _FreeSpin; }
    void FreeSpin(bool v) { _FreeSpin = v; }
    bool Skip() const { return _Skip; }
    void Skip(bool v) { _Skip = v; }
    bool CanSpin() const { return _CanSpin; }
    void CanSpin(bool v) { _CanSpin = v; }
    SlotModule_SlotsResponseEvent& SlotModuleOnSpin() { return _SlotModule_OnSpin; }
    DoubleEvent& OnOutOfCoins() { return _OnOutOfCoins; }
    const std::vector<int32_t>& OnFinalTopSymbol() const { return _OnFinalTopSymbol; }
    void OnFinalTopSymbol(std::vector<int32_t> v) { _OnFinalTopSymbol = std::move(v); }
    std::vector<platform::Ref<SlotModule_Reel>>& SlotModuleReels() { return SlotModule_Reels; }
    std::vector<HoldSpinMagnificationInfo>& GameMagnificationInfo() { return _GameMagnificationInfo; }
    void GameMagnificationInfo(std::vector<HoldSpinMagnificationInfo> v) { _GameMagnificationInfo = std::move(v); }

    // The cell reel with that order index; null (and an error line) when the scene gave none.
    SlotModule_Reel* ReelOfOrder(int32_t orderIndex) const {
        // A linear search in which the first match wins, so two reels with the same order index
        // would leave the later one without data.
        for (const auto& r : SlotModule_Reels)
            if (r && r->_OrderIndex == orderIndex) return r.get();
        Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: no reel has order index " +
                        std::to_string(orderIndex));
        return nullptr;
    }

    // ---- spins ----
    void SlotModule_Spin() {
        if (!PlayerProxy::IsExist()) {
            Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: no player to spin for");
            return;
        }
        // Only the server case below assigns spinRoutine_, so this test holds back a second spin
        // while a server answer is still pending.
        if (spinRoutine_.isRunning()) return;  // one bonus spin at a time
        auto* player = PlayerProxy::Instance();
        const int32_t betLevel = player->BetLevel();
        const int32_t subLevel = player->ChildBetLevel();
        // Stays 0 when there is no pay table or when a level lies outside it. Otherwise bet level
        // 2 with sub-level 1 reads bets[2].SubBet[1].
        double bet = 0;
        if (PayTable::IsExist()) {
            const auto& bets = PayTable::Instance()->SlotModule_Bets();
            // The sign is tested before the cast, because a negative level cast to size_t would
            // become a huge number.
            if (betLevel >= 0 && static_cast<size_t>(betLevel) < bets.size() && subLevel >= 0 &&
                static_cast<size_t>(subLevel) < bets[static_cast<size_t>(betLevel)].SubBet.size())
                bet = bets[static_cast<size_t>(betLevel)].SubBet[static_cast<size_t>(subLevel)];
        }
        // A bet equal to the credit is still played; only a larger one is refused. Listeners get
        // the current credit, and no backend has been asked yet.
        if (!_FreeSpin && bet > player->PlayerScoreCredit()) {
            _OnOutOfCoins.Invoke(player->PlayerScoreCredit());
            return;
        }
        // The server's answer comes from a coroutine, some time after this call. The handler
        // therefore holds a reference that it can test again, instead of a bare this.
        platform::Ref<Self> self(static_cast<Self*>(this));
        auto handler = [self](Response r) {
            if (self) self->SlotModule_OnResponse(std::move(r));
        };
        switch (_BackendType) {
            case BackendType::Server: {
                if (!_ServerBackend) {
                    Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: no server backend for the spin");
                    return;
                }
                _ServerBackend->ClearSimpleData();
                // The levels and the bet are fixed in the record now, so a level changed by the
                // player during the spin does not alter what this spin is settled with.
                auto response = std::make_shared<SlotModule_SlotsResponse>();
                response->_ResponseType = BackendType::Server;
                response->BetLevel = betLevel;
                response->SubBetLevel = subLevel;
                response->Bet = bet;
                response->IsInSloting = true;
                // Keeping the coroutine is what lets the running test above work.
                spinRoutine_ = this->StartCoroutine(_ServerBackend->_PlaySpin(std::move(response), handler));
                return;
            }
            case BackendType::Clinet:
            case BackendType::Dll: {
                // Bound by reference to the chosen member, so the null test and the request share
                // one path for both local types.
                auto& backend = _BackendType == BackendType::Dll ? _DllBackend : _ClinetBackend;
                if (!backend) {
                    Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: no local backend for the spin");
                    return;
                }
                // A local backend may answer inside this call. Then the strip data is placed and
                // the _SlotModule_OnSpin listeners have run before SlotModule_Spin returns.
                backend->Request(SlotsRequest{betLevel, subLevel, bet}, handler);
                return;
            }
        }
    }

    // Runs once the backend has answered. The strips go first, because listeners of
    // _SlotModule_OnSpin may start the reels at once and need the new positions. A null answer
    // ends here without an event, whereas missing strip data is only logged and the event still
    // follows.
    void SlotModule_OnResponse(Response response) {
        if (!response) return;
        PutStripData();
        if (!_FreeSpin && PlayerProxy::IsExist()) PlayerProxy::Instance()->SubtractPlayerCredit(-response->Bet);
        _SlotModule_OnSpin.Invoke(response);
    }

    // ---- windows ----
    void SlotModule_Initialize(std::vector<Pair> ranks) {
        // An empty list asks for a random window. SlotModule_RandomInitialize calls back with a
        // filled list, so this goes round once at most.
        if (ranks.empty()) {
            SlotModule_RandomInitialize();
            return;
        }
        const size_t reels = SlotModule_ReelCount();
        const std::optional<size_t> cellCount = WindowCellCount();
        const std::optional<size_t> withTops = WindowAndTopCount();
        // Without a size that fits there is no valid offset for the top cells, so the reels keep
        // what they show.
        if (!cellCount || !withTops) {
            Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: the window's size does not fit");
            return;
        }
        const size_t window = *cellCount;
        // Fills in missing tops with copies of the first ranks. With six reels on six cells, a
        // list of 6 is shorter than 12, so ranks 0 to 5 are appended and reel i gets its own
        // window symbol as its top. The count n is taken before the loop because the list grows
        // inside it.
        if (ranks.size() < *withTops) {
            const size_t n = std::min(reels, ranks.size());
            for (size_t i = 0; i < n; ++i) ranks.push_back(ranks[i]);
        }
        // The smaller of the two sizes keeps the end iterator inside a list that is still short
        // after the filling.
        std::vector<Pair> cells(ranks.begin(),
                                ranks.begin() + static_cast<std::ptrdiff_t>(std::min(window, ranks.size())));
        auto perReel = _SlotModule_WindowToReels(cells);
        // Bounded by both lists, so a scene with fewer or more reels than the parameter says is
        // filled as far as they match.
        for (size_t i = 0; i < SlotModule_Reels.size() && i < perReel.size(); ++i) {
            if (!SlotModule_Reels[i]) continue;
            // The tops follow the window cells, so reel i finds its own at window + i. A list that
            // ends earlier gives a default pair.
            const Pair top = window + i < ranks.size() ? ranks[window + i] : Pair{};
            SlotModule_Reels[i]->Initialize(perReel[i], static_cast<int32_t>(SlotModule_ReelSymbolCount()), top);
        }
        // Out frames get the whole list, tops included, and not just the window cells.
        for (const auto& f : _thisGameOutFrames)
            if (f) f->SlotModule_InitializeOutFrame(ranks);
    }
    // Joins the window cells and the top cells in the order the other overload expects. A record
    // with neither leads to a random window.
    void SlotModule_Initialize(const SlotModule_SlotsResponse& response) {
        std::vector<Pair> ranks = response.WindowSymbolAndAttachementRanks;
        ranks.insert(ranks.end(), response.WindowTopSymbolAndAttachementRanks.begin(),
                     response.WindowTopSymbolAndAttachementRanks.end());
        SlotModule_Initialize(std::move(ranks));
    }
    // The empty test is needed: passing an empty window on would make SlotModule_Initialize call
    // this method again without end.
    void SlotModule_RandomInitialize() {
        auto window = RandomWindow();
        if (!window.empty()) SlotModule_Initialize(std::move(window));
    }
    // A window drawn from the first reel's first strip (the free-game strips outside the main game);
    // raised and returned, empty when the asset holds no strip.
    std::vector<Pair> RandomWindow() {
        std::vector<Pair> window;
        if (!P()) return window;
        // Without a random engine proxy the main game is assumed.
        const bool main =
            !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
        const auto& table = main ? P()->SlotModule_MainGame_ReelRankInfos() : P()->SlotModule_FreeGame_ReelRankInfos();
        const auto* strip = FindStrip(table, 0, 0);
        // An empty strip would make the modulo below divide by zero.
        if (!strip || strip->empty()) return window;
        const int32_t len = static_cast<int32_t>(strip->size());
        for (uint32_t r = 0; r < SlotModule_ReelCount(); ++r) {
            // Each reel gets its own random start and then takes consecutive symbols, wrapping at
            // the strip's end. On a strip of 5, start 4 with three symbols reads positions 4, 0
            // and 1.
            int32_t s = platform::Random::Range(0, len);
            for (uint32_t k = 0; k < SlotModule_ReelSymbolCount(); ++k) {
                window.push_back({(*strip)[static_cast<size_t>(s)], {}});
                s = (s + 1) % len;
            }
        }
        // Listeners see the drawn window before the caller does, so before
        // SlotModule_RandomInitialize puts it on the reels.
        _SlotModule_SymbolAndAttachementRankArrayInvoke.Invoke(window);
        return window;
    }

    // One flat list in the order of SlotModule_Reels. A null reel adds nothing and moves the later
    // symbols forward, which changes the indices used by SlotModule_SymbolTransparent.
    std::vector<SlotModule_Symbol*> SlotModule_GetWindowSymbols() const {
        std::vector<SlotModule_Symbol*> out;
        for (const auto& r : SlotModule_Reels)
            if (r)
                for (auto* s : r->GetWindowSymbols()) out.push_back(s);
        return out;
    }
    void SlotModule_BlackWindowSymbols(bool black) {
        for (auto* s : SlotModule_GetWindowSymbols())
            if (s) s->Black(black);
    }
    // The index is a position in the flat list of window symbols. The same index is applied to
    // each out frame that takes part in win transparency, and a list too short for it is left
    // alone.
    void SlotModule_SymbolTransparent(int32_t index, bool enable) {
        auto symbols = SlotModule_GetWindowSymbols();
        if (index >= 0 && static_cast<size_t>(index) < symbols.size() && symbols[static_cast<size_t>(index)])
            symbols[static_cast<size_t>(index)]->Transparent(enable);
        for (const auto& f : _thisGameOutFrames) {
            if (!f || !f->isWinTransparent) continue;
            auto outs = f->GetWindowSymbols();
            if (index >= 0 && static_cast<size_t>(index) < outs.size() && outs[static_cast<size_t>(index)])
                outs[static_cast<size_t>(index)]->Transparent(enable);
        }
    }
    // Out frames follow only when their isWinTransparent is set, the same condition as for a
    // single symbol.
    void SlotModule_AllSymbolTransparent(bool enable) {
        for (auto* s : SlotModule_GetWindowSymbols())
            if (s) s->Transparent(enable);
        for (const auto& f : _thisGameOutFrames) {
            if (!f || !f->isWinTransparent) continue;
            for (auto* s : f->GetWindowSymbols())
                if (s) s->Transparent(enable);
        }
    }
    void SlotModule_AllOutFrameStartSpin(int32_t orderIndex) {
        for (const auto& f : _thisGameOutFrames)
            if (f) f->StartSpin(orderIndex);
    }
    void SlotModule_AllOutFrameStopSpin(int32_t orderIndex) {
        for (const auto& f : _thisGameOutFrames)
            if (f) f->StopOutFrameReel(orderIndex);
    }
    void SlotModule_AllOutFrameBlackWindowOutSymbols(bool black) {
        for (const auto& f : _thisGameOutFrames)
            if (f) f->BlackWindowOutSymbols(black);
    }
    // The symbol ranks of the window cells of reel `reelIndex` of the current result record.
    std::vector<SlotModule_SymbolRank> GetRowSymbolsRank(int32_t reelIndex) const {
        std::vector<SlotModule_SymbolRank> out;
        // A negative index has to leave here, since the cast below would turn it into a huge cell
        // number.
        if (!GameProxy::IsExist() || reelIndex < 0) return out;
        // Picks the record the cells are read from: the main game's or the free game's.
        const bool main =
            !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
        const auto& r =
            main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
        if (!r) return out;
        const size_t rows = SlotModule_WindowRowCount();
        for (size_t k = 0; k < rows; ++k) {
            // The index counts window columns here, not cell reels: with three rows, index 1 reads
            // cells 3, 4 and 5. Cells beyond the record are left out, so the result can be shorter
            // than the row count.
            const size_t cell = static_cast<size_t>(reelIndex) * rows + k;
            if (cell < r->WindowSymbolAndAttachementRanks.size())
                out.push_back(r->WindowSymbolAndAttachementRanks[cell].Rank);
        }
        return out;
    }
    int32_t RandScoreSet(int32_t RandRangeMin, int32_t RandRangeMax) { return rnd.Range(RandRangeMin, RandRangeMax); }

    // Cuts the flat window into one list per reel, each taking the next SlotModule_ReelSymbolCount
    // entries. With one symbol per reel, six cells become six lists of one. There is one list per
    // reel in any case; when the ranks run out, the last lists are short or empty.
    std::vector<std::vector<Pair>> _SlotModule_WindowToReels(const std::vector<Pair>& ranks) const {
        std::vector<std::vector<Pair>> out;
        const size_t per = SlotModule_ReelSymbolCount();
        for (size_t i = 0; i < SlotModule_ReelCount(); ++i) {
            std::vector<Pair> reel;
            for (size_t k = 0; k < per && i * per + k < ranks.size(); ++k) {
                Pair p = ranks[i * per + k];
                // This title's reels start without attachments, so a window that passes through
                // here and back through _SlotModule_ReelsToWindow loses them.
                if constexpr (T::kZiriroDoror) p.AttachementRank = SlotModule_SymbolRank{};
                reel.push_back(p);
            }
            out.push_back(std::move(reel));
        }
        return out;
    }
    // The reverse of _SlotModule_WindowToReels. The result has a fixed size: with two symbols per
    // reel, a second reel holding one symbol fills cell 2 and leaves cell 3 at its default, and
    // surplus symbols are dropped.
    std::vector<Pair> _SlotModule_ReelsToWindow(const std::vector<std::vector<Pair>>& list) const {
        const size_t per = SlotModule_ReelSymbolCount();
        std::vector<Pair> out(per * SlotModule_ReelCount());
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t k = 0; k < per && k < list[i].size() && i * per + k < out.size(); ++k)
                out[i * per + k] = list[i][k];
        return out;
    }

  protected:
    // The base call comes first because the next line already asks for the singleton instance.
    void Awake() override {
        MonoSingleton<Self>::Awake();
        if (Self::Instance()) Self::Instance()->CanSpin(true);
        // Reels assigned in the scene take precedence; the search below this object is only the
        // fallback, and its order becomes the list order.
        if (SlotModule_Reels.empty())
            for (auto* r : this->template GetComponentsInChildren<SlotModule_Reel>(true))
                SlotModule_Reels.emplace_back(r);
        rnd.Seed(hold_spin::FreshSeed());
        // With no info entries, the frames already in _thisGameOutFrames stay.
        if (!_SlotsMachineOutFrameInfo.empty()) {
            _thisGameOutFrames.clear();
            for (const auto& info : _SlotsMachineOutFrameInfo) _thisGameOutFrames.push_back(info.SlotsMachineOutFrame);
        }
        // Collects each out-frame rank once across all frames. The first entry found for a rank is
        // kept, and later ones with the same rank are skipped.
        _gameOutFrameRankInfo.clear();
        for (const auto& info : _SlotsMachineOutFrameInfo) {
            if (!info.SlotsMachineOutFrame) continue;
            for (const auto& i : info.SlotsMachineOutFrame->SlotsMachineOutFrameInformation) {
                bool known = false;
                for (const auto& k : _gameOutFrameRankInfo) known = known || k._gameOutFrameRank == i._gameOutFrameRank;
                if (!known) _gameOutFrameRankInfo.push_back(i);
            }
        }
    }
    void Start() override {
        // Checks only the backend that the chosen type needs. A missing one is logged and start-up
        // goes on, so _Awake is raised either way and the next SlotModule_Spin logs the gap again
        // and returns.
        switch (_BackendType) {
            case BackendType::Server:
                if (!_ServerBackend) Debug::LogError("請在SlotsMachine掛上ServerSlotsMachineBackend!");
                break;
            case BackendType::Dll:
                if (!_DllBackend) Debug::LogError("請在SlotsMachine掛上DllSlotMachineBackend!");
                break;
            case BackendType::Clinet:
                if (!_ClinetBackend) Debug::LogError("請在SlotsMachine掛上ClinetSlotMachineBackend!");
                break;
        }
        _Awake.Invoke();
    }

  private:
    // Null until the parameter is assigned, so each user tests it first.
    const SlotModule_SlotsMachineParameter* P() const { return _SlotModule_SlotMachineParameter.get(); }

    // Step 6 of the answer: the per-column strip data of the backend onto the cell reels (or onto the
    // reels one by one when the machine has a reel per column). Arrays shorter than the columns, or a
    // cell reel the scene lacks, abandon the step with an error; nothing is read past an array.
    void PutStripData() {
        // The four pointers are set together or not at all, which is why testing index alone is
        // enough below.
        const std::vector<int32_t>* index = nullptr;
        const std::vector<int32_t>* mode = nullptr;
        const std::vector<int32_t>* start = nullptr;
        const std::vector<int32_t>* range = nullptr;
        if (_BackendType == BackendType::Server) {
            if (_ServerBackend) {
                index = &_ServerBackend->_ReelIndex;
                mode = &_ServerBackend->_ReelMode;
                start = &_ServerBackend->_ReelStartPos;
                range = &_ServerBackend->_ReelMaxRange;
            }
        } else if (auto* dll = dynamic_cast<DllSlotMachineBackend*>(_DllBackend.get())) {
            // the local engine's answer (and the client's random window, which keeps no strips of its
            // own) rolls on the strips that the engine's parse left on the local-engine backend
            index = &dll->_ReelIndex;
            mode = &dll->_ReelMode;
            start = &dll->_ReelStartPos;
            range = &dll->_ReelMaxRange;
        }
        if (!index) {
            Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: no backend holds the strip data");
            return;
        }
        const size_t cols = SlotModule_WindowColumnCount();
        const size_t rows = SlotModule_WindowRowCount();
        // The range array is left out of this test because a missing range has a substitute, the 0
        // from rangeOf.
        if (index->size() < cols || mode->size() < cols || start->size() < cols) {
            Debug::LogError(std::string(T::kName) +
                            "_BonusGameSlotsMachine: the strip data has fewer columns than the window");
            return;
        }
        auto rangeOf = [&](size_t c) { return c < range->size() ? (*range)[c] : 0; };
        // Tells the two layouts apart by comparing the reel count with the number of strip
        // entries. Five reels with five entries get one write per column, while six cell reels
        // with two entries go through the rows below.
        const bool perColumn = SlotModule_ReelCount() == index->size();
        for (size_t c = 0; c < cols; ++c) {
            if (perColumn) {
                PutOn(static_cast<int32_t>(c), (*index)[c], (*mode)[c], (*start)[c], rangeOf(c));
                continue;
            }
            for (size_t r = 0; r < rows; ++r) {
                int32_t s = 0;
                // ZiriroDoror does not use the answer's start position. Each cell draws its own
                // position on the main-game strip named by the column's index and mode, and the
                // length stays 0 when that strip cannot be found.
                if constexpr (T::kZiriroDoror) {
                    int32_t len = 0;
                    if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter) {
                        const auto* strip =
                            FindStrip(RandEngineProxy::Instance()
                                          ->_SlotModule_SlotsMachineParameter->SlotModule_MainGame_ReelRankInfos(),
                                      (*index)[c], (*mode)[c]);
                        len = strip ? static_cast<int32_t>(strip->size()) : 0;
                    }
                    s = rnd.Range(0, len);
                } else {
                    // Lower rows sit at earlier strip positions: start 7 gives 7, 6 and 5 for
                    // three rows. The clamp keeps a start near the strip's beginning from going
                    // negative, so start 1 gives 1, 0 and 0.
                    s = std::max(0, (*start)[c] - static_cast<int32_t>(r));
                }
                // Column 1, row 2 of a three-row window is order 5. A number beyond 32 bits ends
                // the whole step, and cells written before it keep their new data.
                const std::optional<int32_t> order = AnswerValue::Fit<int32_t>(c * rows + r);
                if (!order) {
                    Debug::LogError(std::string(T::kName) + "_BonusGameSlotsMachine: a cell beyond 32 bits");
                    return;
                }
                PutOn(*order, (*index)[c], (*mode)[c], s, rangeOf(c));
            }
        }
    }
    // When no reel has this order, ReelOfOrder logs it and only this write is left out; the loops
    // in PutStripData carry on with the next cell.
    void PutOn(int32_t order, int32_t index, int32_t mode, int32_t start, int32_t range) {
        SlotModule_Reel* reel = ReelOfOrder(order);
        if (!reel) return;
        reel->_ReelIndex = index;
        reel->_ReelMode = mode;
        reel->_ReelStartPos = start;
        reel->_ReelMaxRange = range;
    }

    // The latest server spin, kept so that SlotModule_Spin can tell whether it is still running.
    platform::Coroutine spinRoutine_;
};

// The store of the per-column strip data of a bonus answer, which ReelsDataSet puts on the cell reels.
template <class T>
class HoldSpinBonusGameReelsSet : public platform::Component {
  public:
    std::vector<SlotModule_SymbolAndAttachementRank> GetDllWindowRank;
    // The first four run in parallel, one entry per window column. ReelsDataSet needs the first
    // three filled for every column, while a missing range counts as 0.
    std::vector<int32_t> _ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange, _OnJackpotPos;
    std::vector<SCRIPT_DATA_ST> _SCRIPT_DATA_ST;

    void ReelIndex(std::vector<int32_t> v) { _ReelIndex = std::move(v); }
    void ReelMode(std::vector<int32_t> v) { _ReelMode = std::move(v); }
    void ReelStartPos(std::vector<int32_t> v) { _ReelStartPos = std::move(v); }
    void ReelMaxRange(std::vector<int32_t> v) { _ReelMaxRange = std::move(v); }
    void OnJackpotPos(std::vector<int32_t> v) { _OnJackpotPos = std::move(v); }
    // The type is written with its full name because this method's own name hides it inside the
    // class.
    void SCRIPT_DATA_ST(std::vector<::SlotModule::SCRIPT_DATA_ST> v) { _SCRIPT_DATA_ST = std::move(v); }

    void ClearSimpleData() {
        GetDllWindowRank.clear();
        _ReelIndex.clear();
        _ReelStartPos.clear();
        _ReelMaxRange.clear();
        _OnJackpotPos.clear();
        _SCRIPT_DATA_ST.clear();
    }
    // Expects the arrays to have been stored beforehand, and does nothing while the machine
    // singleton does not exist. Unlike the machine's PutStripData it has no per-column layout and
    // no random start: every window cell gets its column's start less its row.
    void ReelsDataSet() {
        if (!T::Machine::IsExist()) return;
        auto* m = T::Machine::Instance();
        const size_t cols = m->SlotModule_WindowColumnCount();
        const size_t rows = m->SlotModule_WindowRowCount();
        if (_ReelIndex.size() < cols || _ReelMode.size() < cols || _ReelStartPos.size() < cols) {
            Debug::LogError(std::string(T::kName) +
                            "_BonusGameReelsSet: the stored strip data has fewer columns than the window");
            return;
        }
        for (size_t c = 0; c < cols; ++c) {
            const int32_t range = c < _ReelMaxRange.size() ? _ReelMaxRange[c] : 0;
            for (size_t r = 0; r < rows; ++r) {
                const int32_t order = static_cast<int32_t>(c * rows + r);
                // A column start of 7 gives 7, 6 and 5 down three rows, and a start of 1 stops at
                // 0.
                const int32_t s = std::max(0, _ReelStartPos[c] - static_cast<int32_t>(r));
                // Shared by the cell reel and the out-frame reels, so both roll on the same strip
                // from the same position.
                auto put = [&](SlotModule_Reel* reel) {
                    if (!reel) return;
                    reel->_ReelIndex = _ReelIndex[c];
                    reel->_ReelMode = _ReelMode[c];
                    reel->_ReelStartPos = s;
                    reel->_ReelMaxRange = range;
                };
                // The machine's reel is found by its order index, the out frames' reels by their
                // place in the frame's list. A frame's Reels therefore has to be in cell order.
                put(m->ReelOfOrder(order));
                for (const auto& f : m->_thisGameOutFrames)
                    if (f && static_cast<size_t>(order) < f->Reels.size())
                        put(f->Reels[static_cast<size_t>(order)].get());
            }
        }
    }
};

// Sets the local engine's line count from the player's sub-bet level before each local engine call.
struct HoldSpinCustomize {
    int32_t SubBetLevel = 0;
    int32_t BetLine = 0;
};
void HoldSpinSetMaxLineNum(const std::vector<HoldSpinCustomize>& table);

}  // namespace SlotModule
