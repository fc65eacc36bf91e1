// The game jackpots of ZORadav and ZiriroDoror: a row of jackpot items beside the reels, each with a
// rolling value counter. While the game runs the items show the local (editor) table, refreshed every
// _DelayDuration seconds from the stage's bet and multiplier; the server's list of "gameJp" entries
// (taken from the lobby's jackpot-list service) is kept as a second table, shown again after a bonus
// against the server. When a stopped reel shows a jackpot symbol on a cell the stage names as a jackpot,
// the matching item shows the amount won until ResetData.
//
// The shared fields carry ZiriroDoror's names (_Jackpots, _ServerJackpots, _JpInfomations); ZORadav's
// DizaraDuzi_ names are the same fields.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

// One jackpot record (ZORadav: DizaraDuzi_Jackpot; ZiriroDoror: Jackpot).
struct HoldSpinJackpotRecord {
    int32_t JPWinIndex = 0;
    int32_t BetLevel = 0;  // server records: the entry's room
    int32_t Id = 0;        // matched against an item's Index; server records: 1-based position
    bool _IsRandom = false;
    int32_t _minNum = 0;
    int32_t _maxNum = 0;
    double Score = 0;
    double PreviousScore = 0;
    double NextScore = 0;
    double ShowScore = 0;
    double Default = 0;
};

// One jackpot won by a stopped reel: the roll value (2-6) and the amount, none when "jp_prize" is absent
// or shorter than the window.
struct HoldSpinJpWin {
    int32_t roll = 0;
    std::optional<int64_t> prize;
    bool operator==(const HoldSpinJpWin&) const = default;
};

// The jackpot wins of one stopped reel: a machine of one reel per cell (rows × columns reels) looks at
// the reel's cell, one of a reel per column (columns reels) at the column's cells top to bottom; any
// other machine shows nothing. Nothing below `minBonus` jackpot symbols in the window, nothing for a roll
// below 2 or one already in `winRollList`; each win's roll joins `winRollList`.
std::vector<HoldSpinJpWin> HoldSpinJackpotWins(int32_t reelIndex, int32_t reelCount, int32_t rows, int32_t columns,
                                               int32_t count, int32_t minBonus,
                                               const std::optional<std::vector<int32_t>>& roll,
                                               const std::optional<std::vector<int64_t>>& jpPrize,
                                               std::vector<int32_t>& winRollList);

// The server table of one jackpot list: the records of every well-formed "gameJp" entry of `gameId`,
// first (room, position) wins. An entry that is no map, lacks "room", has a value that is no number, or a
// default list shorter than its value list is skipped; the entries after it are still read.
std::vector<HoldSpinJackpotRecord> HoldSpinServerJackpots(const std::vector<platform::Json>& list,
                                                          const std::string& gameId);

template <class Self, class T>
class HoldSpinJpItemInfomation : public platform::Component {
  public:
    int32_t _index = 0;       // the jackpot id of this item
    int32_t _JPWinIndex = 0;  // the stage's roll value that names this jackpot as won
    double _JPScore = 0;
    platform::Ref<platform::Animator> animator;
    platform::Ref<DoubleCounter> _Score;         // the jackpot value
    platform::Ref<DoubleCounter> _CurrentScore;  // the amount won
    bool _IsAvailable = false;
    platform::Ref<platform::Image> _Dark;
    platform::Ref<platform::SceneObject> _Light;
    DoubleEvent _OnSetJPScore;
    DoubleEvent _SetWinScore;
    Event<> _ResetWinScore;

    double JPScore() const { return _JPScore; }
    void JPScore(double v) {
        _JPScore = v;
        _OnSetJPScore.Invoke(v);
    }
    int32_t Index() const { return _index; }
    void Index(int32_t v) { _index = v; }
    int32_t JPWinIndex() const { return _JPWinIndex; }
    void JPWinIndex(int32_t v) { _JPWinIndex = v; }

    void SetWinScore(double CurrentScore) { _SetWinScore.Invoke(CurrentScore); }
    void ResetWinScore() { _ResetWinScore.Invoke(); }
    void BonusScore(double currentScore) {
        if (_CurrentScore) {
            _CurrentScore->Value(currentScore);
            _CurrentScore->sceneObject()->SetActive(true);
        }
        if (_Score) _Score->sceneObject()->SetActive(false);
    }
    void ClearBonusScore(double score) {
        JPScore(score);
        if (_CurrentScore) _CurrentScore->sceneObject()->SetActive(false);
        if (_Score) _Score->sceneObject()->SetActive(true);
    }
    void SetCurrentScore(double CurrentScore) {
        if (T::Jackpot::IsExist()) T::Jackpot::Instance()->SetShowScore(_index, CurrentScore);
    }

  protected:
    void Awake() override { animator = this->template GetComponent<platform::Animator>(); }
};

template <class Self, class T>
class HoldSpinJackpotPlayer : public MonoSingleton<Self> {
  public:
    using Item = typename T::JpItem;

    // ---- scene data ----
    std::vector<platform::Ref<Item>> _JpInfomations;  // gathered from the children at start
    std::string GameID = T::kZiriroDoror ? "" : "1031";
    SlotType CurrentGameType = SlotType::MainGame;          // which stored record CheckJPWin reads
    std::vector<SlotModule_SymbolRank> JpScatterRanks;      // ZORadav: the jackpot symbol ranks
    std::vector<SlotModule_SymbolRank> JPScatterRanksList;  // ZORadav: copied from JpScatterRanks
    bool PreSetScore = false;
    std::vector<HoldSpinJackpotRecord> _Jackpots;         // the local table
    std::vector<HoldSpinJackpotRecord> _ServerJackpots;   // rebuilt from every jackpot list
    std::vector<HoldSpinJackpotRecord> _CurrentJackpots;  // editor table read by SetServerJpScore
    int32_t _PigKind = 0;
    float _DelayDuration = 5;
    IntEvent _PlayHint;
    int32_t betLevel = 0, subLevel = 0;
    std::vector<int32_t> WinRollList;

    int32_t PigKind() const { return _PigKind; }
    void PigKind(int32_t v) { _PigKind = v; }

    // ---- start ----
    void Init() {
        _JpInfomations.clear();
        for (auto* item : this->template GetComponentsInChildren<Item>(true)) _JpInfomations.emplace_back(item);
        if constexpr (!T::kZiriroDoror) JPScatterRanksList = JpScatterRanks;
    }
    void SetJpBase() {
        this->StopAllCoroutines();
        SetJpInfoDefult();
        SetJpStartScore();
        this->StartCoroutine(_JpRandomUpdate());
    }
    void SetJpInfoDefult() {
        if (_Jackpots.empty()) return;
        betLevel = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
        subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
        for (const auto& item : _JpInfomations) {
            if (!item) continue;
            const auto* record = Find(_Jackpots, betLevel, item->Index());
            item->JPScore(record ? record->Default : 0);
        }
    }
    void SetJpStartScore() {
        if (_Jackpots.empty() || !PreSetScore) return;
        for (const auto& item : _JpInfomations)
            if (item && item->_Score) item->_Score->Value(item->JPScore());
    }
    void SetJackPot(int32_t jackpotID, double score) {
        for (auto& r : _Jackpots)
            if (r.BetLevel == betLevel && r.Id == jackpotID) r.Score = score;
    }
    void SetShowScore(int32_t index, double ShowScore) {
        if (index >= 0 && static_cast<size_t>(index) < _Jackpots.size())
            _Jackpots[static_cast<size_t>(index)].ShowScore = ShowScore;
    }

    // ---- wins ----
    void CheckJPWin(int32_t ReelIndex) {
        if (!GameProxy::IsExist()) return;
        std::shared_ptr<SlotModule_SlotsResponse> response;
        if (CurrentGameType == SlotType::FreeGame) response = GameProxy::Instance()->SlotModule_FreeGameResponse();
        if (CurrentGameType == SlotType::MainGame) response = GameProxy::Instance()->SlotModule_Response();
        if (!response) return;
        std::vector<SlotModule_SymbolRank> ranks;
        if constexpr (T::kZiriroDoror) {
            if (T::Stage::IsExist() && T::Stage::Instance()->ReelExtraParameter())
                ranks = T::Stage::Instance()->ReelExtraParameter()->SpRank;
        } else {
            ranks = JPScatterRanksList;
        }
        auto isJp = [&](SlotModule_SymbolRank r) { return std::find(ranks.begin(), ranks.end(), r) != ranks.end(); };
        int32_t count = 0;
        for (const auto& p : response->WindowSymbolAndAttachementRanks)
            if (isJp(p.Rank)) ++count;
        if (count < 1) return;

        const bool bonus =
            RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::BonusGame;
        std::vector<platform::Ref<SlotModule_Reel>> reels;
        int32_t rows = 0, cols = 0;
        if (bonus && T::Machine::IsExist()) {
            auto* m = T::Machine::Instance();
            reels = m->SlotModule_Reels;
            rows = static_cast<int32_t>(m->SlotModule_WindowRowCount());
            cols = static_cast<int32_t>(m->SlotModule_WindowColumnCount());
        } else if (!bonus && SlotsMachine::IsExist()) {
            auto* m = SlotsMachine::Instance();
            reels = m->SlotModule_Reels;
            rows = static_cast<int32_t>(m->SlotModule_WindowRowCount());
            cols = static_cast<int32_t>(m->SlotModule_WindowColumnCount());
        } else {
            return;
        }
        if (ReelIndex < 0 || static_cast<size_t>(ReelIndex) >= reels.size() || !reels[static_cast<size_t>(ReelIndex)])
            return;
        bool shows = false;
        for (const auto& p : reels[static_cast<size_t>(ReelIndex)]->FinalSymbols()) shows = shows || isJp(p.Rank);
        if (!shows) return;
        _PlayHint.Invoke(ReelIndex);

        const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST();
        if (!entry) return;
        auto roll = hold_spin::SpIntList(entry->sp, "roll");
        if (!roll) return;
        auto jpPrize = hold_spin::SpLongList(entry->sp, "jp_prize");
        const int32_t minBonus = T::Stage::IsExist() ? T::Stage::Instance()->MinBonusItemNum() : 0;
        if constexpr (T::kZiriroDoror) {
            if (count < minBonus) return;
        }
        for (const auto& w : HoldSpinJackpotWins(ReelIndex, static_cast<int32_t>(reels.size()), rows, cols, count,
                                                 minBonus, roll, jpPrize, WinRollList)) {
            if (auto* item = ItemOfWinIndex(w.roll); item && w.prize) item->SetWinScore(static_cast<double>(*w.prize));
        }
    }
    void ResetData() {
        if (WinRollList.empty()) return;
        for (int32_t v : WinRollList)
            if (auto* item = ItemOfWinIndex(v)) item->ResetWinScore();
        WinRollList.clear();
    }
    void ReconnectSetJpScore() {
        if (!T::Stage::IsExist()) return;
        auto* stage = T::Stage::Instance();
        if (!stage->Roll()) return;
        const auto& roll = *stage->Roll();
        for (size_t i = 0; i < roll.size(); ++i) {
            if (roll[i] <= 1) continue;
            if (auto* item = ItemOfWinIndex(roll[i])) {
                if (auto prize = stage->JpPrizeAt(static_cast<int32_t>(i)))
                    item->SetWinScore(static_cast<double>(*prize));
            }
            WinRollList.push_back(roll[i]);
        }
    }

    // ---- the server's list ----
    void ServerJpList(const std::vector<platform::Json>& result) {
        _ServerJackpots = HoldSpinServerJackpots(result, GameID);
    }
    void ClearBonusScore() {
        betLevel = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
        const bool server =
            SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Server;
        std::vector<HoldSpinJackpotRecord> serverCopy = _ServerJackpots;
        auto& source = server ? serverCopy : _Jackpots;
        std::vector<HoldSpinJackpotRecord> work;
        for (auto& r : source) {
            if (r.BetLevel != betLevel) continue;
            if (r.Id == _PigKind && HasItemIndex(r.Id)) r.Score = r.Default;
            work.push_back(r);
        }
        for (size_t k = 0; k < work.size() && k < _JpInfomations.size(); ++k)
            if (_JpInfomations[k]) _JpInfomations[k]->ClearBonusScore(work[k].Score);
    }
    void SetServerJpScore() {
        if (_ServerJackpots.empty()) return;
        if (PlayerProxy::IsExist()) {
            betLevel = PlayerProxy::Instance()->BetLevel();
            subLevel = PlayerProxy::Instance()->ChildBetLevel();
        }
        for (const auto& item : _JpInfomations) {
            if (!item) continue;
            const auto* r = Find(_CurrentJackpots, betLevel, item->Index());
            item->JPScore(r ? r->Score : 0);
        }
    }
    // The editor command "SetJpInfo": four jackpots (ids 1-4) for each of four bet levels, values 0.
    void SetJPArray() {
        _Jackpots.assign(16, HoldSpinJackpotRecord{});
        for (int32_t i = 0; i < 16; ++i) {
            _Jackpots[static_cast<size_t>(i)].BetLevel = i / 4;
            _Jackpots[static_cast<size_t>(i)].Id = i % 4 + 1;
        }
    }

  protected:
    void Start() override {
        if constexpr (!T::kZiriroDoror) {
            // the client-side random backend has no jackpots
            if (!SlotsMachine::IsExist()) return;
            const auto type = SlotsMachine::Instance()->GetBackendType();
            if (type != BackendType::Server && type != BackendType::Dll) return;
        }
        Init();
        SetJpBase();
    }

    // The local refresh: every _DelayDuration seconds each item shows its record's value.
    platform::Routine _JpRandomUpdate() {
        platform::RandomStream random(hold_spin::FreshSeed());
        while (true) {
            // money stays in 64 bits; halves go to the even neighbour
            // a bet of no whole 64-bit value (1e300, not finite) keeps the random values shown
            const double stageBet = T::Stage::IsExist() ? T::Stage::Instance()->Bet() : 0;
            const std::optional<int64_t> bet = AnswerValue::Whole(std::nearbyint(stageBet));
            const int32_t multiplier = T::Stage::IsExist() ? T::Stage::Instance()->JpMultiplier() : 0;
            for (const auto& item : _JpInfomations) {
                if (!item) continue;
                const int32_t at = item->Index();
                if (at < 0 || static_cast<size_t>(at) >= _Jackpots.size()) continue;
                const auto& record = _Jackpots[static_cast<size_t>(at)];
                if (record._IsRandom) {
                    if (record._minNum > record._maxNum) continue;  // an editor error keeps the value
                    int64_t low = 0, high = 0;
                    if (!bet || __builtin_mul_overflow(int64_t{record._minNum}, *bet, &low) ||
                        __builtin_mul_overflow(int64_t{record._maxNum}, *bet, &high))
                        continue;  // a range beyond 64 bits keeps the value
                    const int64_t n = random.Range64(std::min(low, high), std::max(low, high));
                    item->JPScore(static_cast<double>(n));
                    SetJackPot(at, static_cast<double>(n));
                } else {
                    item->JPScore(record.Default * multiplier);
                }
            }
            if (_DelayDuration > 0)
                co_await platform::WaitForSeconds{_DelayDuration};
            else
                co_await platform::NextFrame{};
        }
    }

  private:
    static const HoldSpinJackpotRecord* Find(const std::vector<HoldSpinJackpotRecord>& table, int32_t level,
                                             int32_t id) {
        for (const auto& r : table)
            if (r.BetLevel == level && r.Id == id) return &r;
        return nullptr;
    }
    Item* ItemOfWinIndex(int32_t v) const {
        for (const auto& item : _JpInfomations)
            if (item && item->JPWinIndex() == v) return item.get();
        return nullptr;
    }
    bool HasItemIndex(int32_t id) const {
        for (const auto& item : _JpInfomations)
            if (item && item->Index() == id) return true;
        return false;
    }
};

}  // namespace SlotModule
