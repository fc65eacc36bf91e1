// The editor-made assets of an older-layer machine: the machine itself (game id, step flags, reel and
// window sizes, symbol identities, strips), the pay table (bets, pay lines, prize tables, feature-game
// triggers), the server's symbol keys and the sequence a listening reel switches to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "platform/data/Record.h"

namespace platform {
class Sprite;
}

// The face of one symbol: its pictures and effect names.
class SymbolIdentity {
  public:
    SymbolIdentity() = default;
    SymbolIdentity(SymbolRank rank, std::string hitEffectName, std::string winEffectName, std::string hintEffectName)
        : _Rank(rank),
          _HitEffectName(std::move(hitEffectName)),
          _WinEffectName(std::move(winEffectName)),
          _HintEffectName(std::move(hintEffectName)) {}

    SymbolRank _Rank{};
    std::shared_ptr<platform::Sprite> _Sprite, _BlackSprite, _RollSprite;
    std::string _HitEffectName, _WinEffectName, _HintEffectName, _SkipEffectName;
    std::vector<std::string> _SymbolRankEffectName;

    SymbolRank Rank() const { return _Rank; }
    const std::shared_ptr<platform::Sprite>& Sprite() const { return _Sprite; }
    void Sprite(std::shared_ptr<platform::Sprite> v) { _Sprite = std::move(v); }
    const std::shared_ptr<platform::Sprite>& BlackSprite() const { return _BlackSprite; }
    void BlackSprite(std::shared_ptr<platform::Sprite> v) { _BlackSprite = std::move(v); }
    const std::shared_ptr<platform::Sprite>& RollSprite() const { return _RollSprite; }
    void RollSprite(std::shared_ptr<platform::Sprite> v) { _RollSprite = std::move(v); }
    const std::string& HitEffectName() const { return _HitEffectName; }
    const std::string& WinEffectName() const { return _WinEffectName; }
    const std::string& HintEffectName() const { return _HintEffectName; }
    const std::string& SkipEffectName() const { return _SkipEffectName; }
    const std::vector<std::string>& SymbolRankEffectName() const { return _SymbolRankEffectName; }
};

class SlotsMachineParameter {
  public:
    std::string _GameId;
    ProcessState _ProcessState{};
    SecondProcessState _SecondProcessState{};
    uint32_t _ReelSymbolCount = 0;
    uint32_t _ReelCount = 0;
    uint32_t _WindowRowCount = 0;
    uint32_t _WindowColumnCount = 0;
    std::vector<SymbolIdentity> _SymbolIdentities;
    std::vector<SymbolIdentity> _SpecSymbolIdentities;
    std::vector<ReelRank> _ReelRanks;

    const std::string& GameId() const { return _GameId; }
    // A negative stored set (the editor's "all") reads, and is stored back, as every member's flag.
    ProcessState GetProcessState();
    SecondProcessState GetSecondProcessState();
    uint32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    uint32_t ReelCount() const { return _ReelCount; }
    uint32_t WindowRowCount() const { return _WindowRowCount; }
    uint32_t WindowColumnCount() const { return _WindowColumnCount; }
    const std::vector<SymbolIdentity>& SymbolIdentities() const { return _SymbolIdentities; }
    const std::vector<SymbolIdentity>& SpecSymbolIdentities() const { return _SpecSymbolIdentities; }
    const std::vector<ReelRank>& ReelRanks() const { return _ReelRanks; }
    void ReelRanks(std::vector<ReelRank> v) { _ReelRanks = std::move(v); }
    // The identity of a rank: the first of the symbols, else of the special symbols; none when absent.
    const SymbolIdentity* FindIdentity(SymbolRank rank) const;
};

// The bets of one tier, one per sub-bet level.
struct ChildBets {
    std::vector<double> Bet;

    static constexpr auto Fields() { return std::tuple{platform::Field("Bet", &ChildBets::Bet)}; }
};

class PayTableParameter {
  public:
    PayTableParameter() = default;
    PayTableParameter(std::vector<PayLine> payLines, std::vector<PayPrize> linePrizes,
                      std::vector<PayPrize> scatterPrizes, std::vector<AllOfAKindPrize> allOfAKindPrizes,
                      std::vector<MixedKindPrize> mixedKindPrizes)
        : _PayLines(std::move(payLines)),
          _LinePrizes(std::move(linePrizes)),
          _ScatterPrizes(std::move(scatterPrizes)),
          _AllOfAKindPrizes(std::move(allOfAKindPrizes)),
          _MixedKindPrizes(std::move(mixedKindPrizes)) {}

    std::vector<ChildBets> _Bets;
    std::vector<PayLine> _PayLines;
    std::vector<PayPrize> _LinePrizes;  // symbol, count, multiplier of the line bet
    std::vector<PayPrize> _ScatterPrizes;
    std::vector<AllOfAKindPrize> _AllOfAKindPrizes;
    std::vector<MixedKindPrize> _MixedKindPrizes;
    std::vector<FeatureGame> _LineFeatureGames;
    std::vector<FeatureGame> _ScatterFeatureGames;

    const std::vector<ChildBets>& Bets() const { return _Bets; }
    const std::vector<PayLine>& PayLines() const { return _PayLines; }
    const std::vector<PayPrize>& LinePrizes() const { return _LinePrizes; }
    const std::vector<PayPrize>& ScatterPrizes() const { return _ScatterPrizes; }
    const std::vector<AllOfAKindPrize>& AllOfAKindPrizes() const { return _AllOfAKindPrizes; }
    const std::vector<MixedKindPrize>& MixedKindPrizes() const { return _MixedKindPrizes; }
    const std::vector<FeatureGame>& LineFeatureGames() const { return _LineFeatureGames; }
    const std::vector<FeatureGame>& ScatterFeatureGames() const { return _ScatterFeatureGames; }

    static constexpr auto Fields() {
        using R = PayTableParameter;
        return std::tuple{platform::Field("_Bets", &R::_Bets),
                          platform::Field("_PayLines", &R::_PayLines),
                          platform::Field("_LinePrizes", &R::_LinePrizes),
                          platform::Field("_ScatterPrizes", &R::_ScatterPrizes),
                          platform::Field("_AllOfAKindPrizes", &R::_AllOfAKindPrizes),
                          platform::Field("_MixedKindPrizes", &R::_MixedKindPrizes),
                          platform::Field("_LineFeatureGames", &R::_LineFeatureGames),
                          platform::Field("_ScatterFeatureGames", &R::_ScatterFeatureGames)};
    }
};

// The server's key of one symbol.
struct ServerSymbolRank {
    std::string KeyString;
    SymbolRank Rank{};

    static constexpr auto Fields() {
        return std::tuple{platform::Field("KeyString", &ServerSymbolRank::KeyString),
                          platform::Field("Rank", &ServerSymbolRank::Rank)};
    }
};

class SymbolRankParameter {
  public:
    std::vector<ServerSymbolRank> _ServerSymbolRank;

    const std::vector<ServerSymbolRank>& ServerSymbolRank() const { return _ServerSymbolRank; }
    // The rank of the first entry with that key; 0 when none has it.
    SymbolRank RankOf(const std::string& key) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_ServerSymbolRank", &SymbolRankParameter::_ServerSymbolRank)};
    }
};

// The sequence a reel switches to while it waits in suspense for a possible win.
class ListenSymbolFlowParameter {
  public:
    std::vector<SymbolAndAttachementRank> _ListenReelRanks;

    const std::vector<SymbolAndAttachementRank>& ListenReelRanks() const { return _ListenReelRanks; }
    void ListenReelRanks(std::vector<SymbolAndAttachementRank> v) { _ListenReelRanks = std::move(v); }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_ListenReelRanks", &ListenSymbolFlowParameter::_ListenReelRanks)};
    }
};
