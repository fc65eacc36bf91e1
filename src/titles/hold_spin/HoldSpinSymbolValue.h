// The value on a money symbol of the hold-and-spin titles: one component sits on every symbol of a bonus
// cell reel (and of the main machine's out-frame reels), follows its reel's turns and raises the value to
// show: a credit amount (bet × multiplier, rounded half to even, 64-bit) or a jackpot image.
//
// Multiplier codes: a plain multiplier; 101-105 the jackpot kinds 2-6 (code = kind + 99); 0 no value (a
// spinning symbol shows it as × 2). The per-reel lists are shared through the bonus machine's
// GameMagnificationInfo, keyed by the reel's order index.
//
// Bad data (a stage index outside its lists, a list position outside the component's list) is logged and
// shows nothing for the cell.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/TitleAmounts.h"
#include "titles/hold_spin/HoldSpinBonusMachine.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

namespace hold_spin {

// bet × multiplier to the nearest whole credit, halves to even; nothing when the product is no amount a
// double counts in whole units (a bet of an answer that is not finite or too large), so the cell keeps
// the value it shows.
inline std::optional<int64_t> MoneyOf(double bet, int64_t multiplier) {
    const std::optional<double> v = AnswerValue::Product(bet, static_cast<double>(multiplier));
    if (!v) return std::nullopt;
    return AnswerValue::Whole(std::nearbyint(*v));
}
// The stage bet as a whole number (halves to even); nothing for a bet that is no such amount.
inline std::optional<int64_t> WholeBet(double bet) {
    return MoneyOf(bet, 1);
}

}  // namespace hold_spin

class HoldSpinSpriteEvent : public Event<std::shared_ptr<platform::Sprite>> {};

template <class Self, class T>
class HoldSpinSymbolRankOtherSetting : public platform::Component {
  public:
    // ---- fields ----
    int32_t currentMagnification = 0;
    int32_t SymbolIndex = 0;
    int32_t ReelIndex = 0;
    int32_t FinalSymbolIndex = -1;
    std::vector<SlotModule_SymbolRank> SpecialSymbolRank;
    LongEvent _SetScore;  // money: 64-bit
    HoldSpinSpriteEvent _SetSprite;
    Event<> _CloseItem;
    platform::RandomStream rnd{hold_spin::FreshSeed()};
    std::shared_ptr<std::vector<int32_t>> MagnificationList = std::make_shared<std::vector<int32_t>>();
    int32_t _ReelSymbolCount = 0;
    int32_t _InsertCount = 0;
    platform::Ref<SlotModule_Reel> _Reel;
    // the ranks of the jackpot symbols (ZORadav: its jackpot player's JpScatterRanks; ZiriroDoror: SpRank)
    std::vector<SlotModule_SymbolRank> _JackpotRanks;
    // ZORadav: while the bonus flow has not started its spins yet, spinning symbols show × 10
    std::function<bool()> _ShouldBonusGameInit;

    // ---- the rank shown ----
    void Play(SlotModule_SymbolRank _Rank) {
        if (std::find(SpecialSymbolRank.begin(), SpecialSymbolRank.end(), _Rank) == SpecialSymbolRank.end()) {
            currentMagnification = 0;
            _CloseItem.Invoke();
            return;
        }
        if (!GameProxy::IsExist()) return;
        const auto& response = GameProxy::Instance()->SlotModule_Response();
        if (!response || !response->IsInSloting) return;
        if (FinalSymbolIndex >= 0) {
            if (!T::Stage::IsExist()) return;
            auto* stage = T::Stage::Instance();
            if (!InStage(*stage, FinalSymbolIndex)) return;
            const int32_t kind = stage->RollAt(FinalSymbolIndex);
            if (kind == 1) {
                _SetScore.Invoke(stage->RollScoreSet(FinalSymbolIndex));
            } else if (kind >= 2) {
                _SetSprite.Invoke(stage->SpriteSet(FinalSymbolIndex));
            }
            return;
        }
        int32_t multiplier = 0;
        if (SymbolIndex == 0) {
            if (!T::Stage::IsExist()) return;
            multiplier = T::Stage::Instance()->RandScoreSet();
        } else {
            SlotModule_Reel* reel = TheReel();
            if (!reel || !reel->IsSpin()) return;
            if (_ShouldBonusGameInit && _ShouldBonusGameInit()) {
                multiplier = 10;
            } else {
                auto* list = MachineList();
                if (!list || list->empty()) return;
                const HoldSpinMagnificationInfo* entry = EntryOf(*list);
                if (!entry) {
                    multiplier = 10;
                } else {
                    const auto& values = *entry->MagnificationList;
                    if (SymbolIndex < 0 || static_cast<size_t>(SymbolIndex) >= values.size()) {
                        Debug::LogError(std::string(T::kName) + "_SymbolRankOtherSetting: symbol index " +
                                        std::to_string(SymbolIndex) + " outside the reel's list");
                        return;
                    }
                    currentMagnification = values[static_cast<size_t>(SymbolIndex)];
                    if (currentMagnification >= 101 && currentMagnification <= 105) {
                        if (T::Stage::IsExist())
                            _SetSprite.Invoke(T::Stage::Instance()->GetSprite(currentMagnification - 99));
                        return;
                    }
                    if (currentMagnification == 0) currentMagnification = 2;
                    multiplier = currentMagnification;
                }
            }
        }
        if (const std::optional<int64_t> money = hold_spin::MoneyOf(response->Bet, multiplier))
            _SetScore.Invoke(*money);
    }

    // ---- the reel turned: the strip value enters the list at _InsertCount, the last one drops ----
    void SetReelMode(int32_t index, int32_t mode, int32_t startPos, int32_t maxRange) {
        const int32_t value =
            T::Stage::IsExist() ? T::Stage::Instance()->GetMagnification(index, mode, startPos, maxRange) : 0;
        Shift(*MagnificationList, _InsertCount, value);
        auto* list = MachineList();
        if (!list) return;
        HoldSpinMagnificationInfo* entry = EntryOf(*list);
        if (!entry) {
            list->push_back({ReelIndex, MagnificationList});
        } else if constexpr (T::kZiriroDoror) {
            entry->MagnificationList = MagnificationList;
        }
    }

    // ---- the reel starts: the entering jackpot symbol gets a fresh multiplier ----
    void OnReelStartSetData() {
        if (SymbolIndex != 2) return;
        if (!IsJackpotRank(RankHere())) return;
        if (!T::Stage::IsExist()) return;
        const int32_t m = T::Stage::Instance()->RandScoreSet();
        if (static_cast<size_t>(SymbolIndex) < MagnificationList->size())
            (*MagnificationList)[static_cast<size_t>(SymbolIndex)] = m;
        if (const std::optional<int64_t> bet = hold_spin::WholeBet(T::Stage::Instance()->Bet()))
            if (const std::optional<int64_t> score = AnswerValue::Product<int64_t>(m, *bet)) _SetScore.Invoke(*score);
    }

    // ---- the final value of stage cell Index ----
    void OnReelStopSetFinalData(int32_t Index) {
        if (Index >= 0 && T::Stage::IsExist()) {
            auto* stage = T::Stage::Instance();
            if constexpr (T::kZiriroDoror) {
                if (!stage->Roll()) {
                    _SetScore.Invoke(0);
                    return;
                }
            }
            if (!InStage(*stage, Index)) return;
            const int32_t kind = stage->RollAt(Index);
            if (kind == 1) {
                const int64_t prize = stage->PrizeAt(Index);
                const std::optional<int64_t> bet = hold_spin::WholeBet(stage->Bet());
                const std::optional<int64_t> times = bet ? AnswerValue::Quotient(prize, *bet) : std::nullopt;
                SetListValue(times ? TitleCount(*times) : 0);
                _SetScore.Invoke(prize);
            } else if (kind >= 2) {
                SetListValue(kind <= 6 ? kind + 99 : 0);
                auto sprite = stage->SpriteSet(Index);
                if (!T::kZiriroDoror || sprite) _SetSprite.Invoke(sprite);
            }
        }
        if (SymbolIndex != 2 || !IsJackpotRank(RankHere()) || !T::Stage::IsExist()) return;
        const int32_t m = T::Stage::Instance()->RandScoreSet();
        auto* list = MachineList();
        HoldSpinMagnificationInfo* entry = list ? EntryOf(*list) : nullptr;
        if (entry && SymbolIndex < static_cast<int32_t>(entry->MagnificationList->size()))
            (*entry->MagnificationList)[static_cast<size_t>(SymbolIndex)] = m;
        if (const std::optional<int64_t> bet = hold_spin::WholeBet(T::Stage::Instance()->Bet()))
            if (const std::optional<int64_t> score = AnswerValue::Product<int64_t>(m, *bet)) _SetScore.Invoke(*score);
    }

    // Inserts `value` at `at` and drops the last element, so the list keeps its length; no allocation.
    static void Shift(std::vector<int32_t>& list, int32_t at, int32_t value) {
        if (list.empty()) return;
        const size_t pos = std::min(static_cast<size_t>(std::max(at, 0)), list.size() - 1);
        std::move_backward(list.begin() + static_cast<std::ptrdiff_t>(pos), list.end() - 1, list.end());
        list[pos] = value;
    }

  protected:
    void Awake() override { MagnificationList->assign(static_cast<size_t>(std::max(_ReelSymbolCount, 0)), 0); }
    void Start() override {
        if (!_Reel) _Reel = this->template GetComponentInParent<SlotModule_Reel>();
        if (static_cast<int32_t>(MagnificationList->size()) != _ReelSymbolCount)
            MagnificationList->assign(static_cast<size_t>(std::max(_ReelSymbolCount, 0)), 0);
    }

  private:
    SlotModule_Reel* TheReel() {
        if (!_Reel) _Reel = this->template GetComponentInParent<SlotModule_Reel>();
        return _Reel.get();
    }
    static std::vector<HoldSpinMagnificationInfo>* MachineList() {
        return T::Machine::IsExist() ? &T::Machine::Instance()->GameMagnificationInfo() : nullptr;
    }
    HoldSpinMagnificationInfo* EntryOf(std::vector<HoldSpinMagnificationInfo>& list) const {
        for (auto& e : list)
            if (e.reelOrderIndex == ReelIndex && e.MagnificationList) return &e;
        return nullptr;
    }
    template <class Stage>
    bool InStage(const Stage& stage, int32_t index) const {
        const auto& roll = stage.Roll();
        if (!roll || index < 0 || static_cast<size_t>(index) >= roll->size()) {
            Debug::LogError(std::string(T::kName) + "_SymbolRankOtherSetting: stage cell " + std::to_string(index) +
                            " outside the stage");
            return false;
        }
        return true;
    }
    bool IsJackpotRank(SlotModule_SymbolRank rank) const {
        return rank != SlotModule_SymbolRank{} &&
               std::find(_JackpotRanks.begin(), _JackpotRanks.end(), rank) != _JackpotRanks.end();
    }
    // the rank of symbol SymbolIndex of reel ReelIndex of the current machine
    SlotModule_SymbolRank RankHere() const {
        const bool bonus =
            RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::BonusGame;
        SlotModule_Reel* reel = nullptr;
        if (bonus) {
            if (T::Machine::IsExist()) reel = T::Machine::Instance()->ReelOfOrder(ReelIndex);
        } else if (SlotsMachine::IsExist()) {
            const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
            if (ReelIndex >= 0 && static_cast<size_t>(ReelIndex) < reels.size())
                reel = reels[static_cast<size_t>(ReelIndex)].get();
        }
        if (!reel || SymbolIndex < 0 || SymbolIndex >= static_cast<int32_t>(reel->_Symbols.size())) return {};
        const auto& symbol = reel->_Symbols[static_cast<size_t>(SymbolIndex)];
        return symbol ? symbol->Rank() : SlotModule_SymbolRank{};
    }
    void SetListValue(int32_t value) {
        const int32_t at = _ReelSymbolCount == 5 ? 3 : SymbolIndex;
        if (at < 0 || static_cast<size_t>(at) >= MagnificationList->size()) {
            Debug::LogError(std::string(T::kName) + "_SymbolRankOtherSetting: list position " + std::to_string(at) +
                            " outside the reel's list");
            return;
        }
        Shift(*MagnificationList, at, value);
        auto* list = MachineList();
        if (!list) return;
        if (HoldSpinMagnificationInfo* entry = EntryOf(*list)) {
            if (entry->MagnificationList != MagnificationList &&
                static_cast<size_t>(at) < entry->MagnificationList->size())
                (*entry->MagnificationList)[static_cast<size_t>(at)] = value;
        } else {
            list->push_back({ReelIndex, MagnificationList});
        }
    }
};

}  // namespace SlotModule
