/*
 * Runs the free spins that follow a bonus round whose lamp is the all-wild symbol, from data
 * already stored in BonusGameProxy. Spin either ends the series through _OnStop or goes on to
 * Request, which moves the proxy's WildDataIndex on by one, fills the caller's record and fires
 * _OnSpin. WildDataIndex has to be -1 before the first free spin; WheelSlotsMachineBackend sets it
 * so when it replays the round's row. The record's TotalScore is added to, not reset, so passing
 * the same record again sums the prizes.
 */
#include "classic_slot/wheel/FreeWheelProcessing.h"

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/wheel/WheelBackends.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Random.h"

namespace {

// The round is found by NowBonusGameIndex, not SingleDataIndex, because the small slot's backend
// has already moved the latter to the next row by then. The pointer leads into the proxy's own
// vector and is good only while that vector stays unchanged.
const FruitData* FreeWheelRound() {
    if (!BonusGameProxy::IsExist()) return nullptr;
    BonusGameProxy& proxy = *BonusGameProxy::Instance();
    const auto& data = proxy.VadovAdiziBonusGameData().data;
    const int32_t g = proxy.NowBonusGameIndex();
    if (g < 0 || static_cast<size_t>(g) >= data.size()) return nullptr;
    return &data[static_cast<size_t>(g)];
}

std::string FreeWheelGameId() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance() ? SlotsMachine::Instance()->GameId() : std::string();
}

}  // namespace

MaryParameter* FreeWheelProcessing::Mary() const {
    if (_maryParameter) return _maryParameter.get();
    if (WheelMachine::IsExist() && WheelMachine::Instance()) return WheelMachine::Instance()->MaryParameter.get();
    return nullptr;
}

SymbolRank FreeWheelProcessing::RankOf(const std::string& key) const {
    return _SymbolRankParameter ? _SymbolRankParameter->RankOf(key) : SymbolRank{};
}

std::vector<int32_t> FreeWheelProcessing::GridsOf(SymbolRank rank) const {
    std::vector<int32_t> grids;
    if (const MaryParameter* mary = Mary())
        for (const auto& cell : mary->IndexAndPosition())
            if (cell.Rank == rank) grids.push_back(cell.GridIndex);
    return grids;
}

bool FreeWheelProcessing::CheckIsFinsish() {
    if (FreeWheelGameId() != kGameId) return true;
    const FruitData* round = FreeWheelRound();
    if (!round) return true;
    const int32_t w = BonusGameProxy::Instance()->VadovAdiziBonusGameData().WildDataIndex;
    // WildDataIndex is the last free spin made, -1 before the first. With kLastFreeSpin at 2, a
    // value of 1 still allows spin 2, and a value of 2 ends the series.
    if (w > kLastFreeSpin - 1 || RankOf(round->curLamp) != SymbolRank::WildAll) return true;
    // a short row, or a free-spin lamp no grid shows, ends the free spins
    const size_t next = static_cast<size_t>(w + 1);
    if (next >= round->curLampWild.size() || next >= round->lampPrize.size()) return true;
    return GridsOf(RankOf(round->curLampWild[next])).empty();
}

int32_t FreeWheelProcessing::SetBonusSlotWheelRank(const std::string& GameID) {
    if (GameID != kGameId || !BonusGameProxy::IsExist()) return -1;
    const FruitData* round = FreeWheelRound();
    if (!round) return -1;
    int32_t& w = BonusGameProxy::Instance()->VadovAdiziBonusGameData().WildDataIndex;
    // The reference moves the proxy's own counter, and does so before the row checks, so a call
    // that then returns -1 has still used up a free spin. CheckIsFinsish tests the same conditions
    // beforehand without moving anything.
    ++w;
    const size_t k = static_cast<size_t>(w);
    if (w < 0 || k >= round->curLampWild.size() || k >= round->lampPrize.size()) return -1;
    const std::vector<int32_t> grids = GridsOf(RankOf(round->curLampWild[k]));
    if (grids.empty()) return -1;
    // The server score is the win of the whole round, the same for each of its free spins; the
    // other two hold the prize of this spin alone.
    _ServerScore = round->win;
    _curScore = _totalScore = round->lampPrize[k].win;
    return grids[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(grids.size())))];
}

// The result is a position in the list of matching grids, not a GridIndex. It is drawn anew on
// each call, so it need not point to the grid that SetBonusSlotWheelRank picked.
int32_t FreeWheelProcessing::GetFreeTimesTargetIndex(const std::string& GameID) {
    if (GameID != kGameId || !BonusGameProxy::IsExist()) return 0;
    const FruitData* round = FreeWheelRound();
    const int32_t w = BonusGameProxy::Instance()->VadovAdiziBonusGameData().WildDataIndex;
    if (!round || w < 0 || static_cast<size_t>(w) >= round->curLampWild.size()) return 0;
    const auto grids = GridsOf(RankOf(round->curLampWild[static_cast<size_t>(w)]));
    return grids.empty() ? 0 : platform::Random::Range(0, static_cast<int32_t>(grids.size()));
}

WheelPayResult FreeWheelProcessing::GetMaryPrize(const std::vector<WheelSymbolIdentity>& identities,
                                                 const std::vector<WheelIndexAndPosition>& cells, int32_t targetIndex,
                                                 const std::optional<std::vector<SymbolAndAttachementRank>>& window,
                                                 double bet) {
    WheelPayResult result;
    result.GridIndex = targetIndex;
    // The target is used as a position in cells, while SetBonusSlotWheelRank returns a GridIndex,
    // so the ring table has to keep the two equal. A target of -1 yields a result without rank or
    // prize.
    if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= cells.size()) return result;
    result.Rank = cells[static_cast<size_t>(targetIndex)].Rank;
    int32_t count = 0;
    if (window)
        for (const auto& cell : *window)
            if (cell.Rank == result.Rank) ++count;
    for (const auto& identity : identities) {
        if (identity.Rank() != result.Rank) continue;
        result.MaryPrize.Type = identity.Reflection().Type;
        const double value = identity.Reflection().Value;
        // a prize that does not fit is none
        const double perCell = AnswerValue::Product(value, static_cast<double>(count)).value_or(0.0);
        // Only a WinPrize scales: value 2 with 3 matching cells and a bet of 50 gives 300. Without
        // a window the count is 0, and so is that prize.
        result.MaryPrize.Value = result.MaryPrize.Type == ReflectionType::WinPrize
                                     ? AnswerValue::Product(perCell, bet).value_or(0.0)
                                     : value;
        break;
    }
    return result;
}

void FreeWheelProcessing::Spin(std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    if (CheckIsFinsish()) {
        _OnStop.Invoke(response);
        return;
    }
    SlotsRequest request;
    if (PlayerProxy::IsExist()) {
        request.BetLevel = PlayerProxy::Instance()->BetLevel();
        request.ChildBetLevel = PlayerProxy::Instance()->ChildBetLevel();
    }
    Request(request, std::move(response));
}

void FreeWheelProcessing::Request(const SlotsRequest& request, std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    // Cleared first, because SetBonusSlotWheelRank leaves the scores alone when it fails and the
    // previous spin's prize would be added again.
    _ServerScore = _curScore = _totalScore = 0;
    response->BetLevel = request.BetLevel;
    response->ChildBetLevel = request.ChildBetLevel;
    // The bet has to be settled before GetMaryPrize multiplies by it; the record's earlier bet
    // stays when the pay table has no such tier.
    response->Bet = WheelBet(request.BetLevel, request.ChildBetLevel, response->Bet);
    const int32_t target = SetBonusSlotWheelRank(FreeWheelGameId());
    _TargetIndex = target;
    response->WindowFreeTargetIndex = target;
    MaryParameter* mary = Mary();
    if (mary)
        response->WheelFreeTimePayResult = GetMaryPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), target,
                                                        response->WindowSymbolAndAttachementRanks, response->Bet);
    const int32_t cells = mary ? static_cast<int32_t>(mary->IndexAndPosition().size()) : 0;
    // Without a target the light still lands on a random cell; the index stays -1 only when there
    // are no cells to draw from.
    response->WindowTargetIndex = _TargetIndex >= 0 || cells == 0 ? _TargetIndex : platform::Random::Range(0, cells);
    response->ServerTotalScore = _ServerScore;
    // The server's prize for this spin goes into the total, not the amount GetMaryPrize worked
    // out: 200 before a prize of 300 becomes 500.
    AnswerValue::Add<double>(response->TotalScore, _totalScore, "a total score");
    if (mary) response->WheelStates(mary->WheelState());
    _OnSpin.Invoke(response);
}
