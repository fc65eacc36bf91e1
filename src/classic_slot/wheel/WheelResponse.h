// The record of one round of a classic wheel (a ring of lamp grids round a small one-reel slot) and the
// records that describe the ring. The game state keeps one WheelResponse with the older layer's state, so
// a round in progress survives a restart: its two flag sets say which steps are still to be played, each
// step clearing its own flag when it has played.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/Event.h"
#include "platform/core/Math.h"
#include "platform/data/Record.h"
#include "slot/core/BackendType.h"

// ---- the ring's prizes ----

enum class ReflectionType : int32_t { WinPrize = 0, Exit = 1, FreeGame = 2, Lucky = 3, Wild = 4 };

struct Reflection {
    ReflectionType Type = ReflectionType::WinPrize;
    int32_t Value = 0;
    int32_t Value2 = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Type", &Reflection::Type), platform::Field("Value", &Reflection::Value),
                          platform::Field("Value2", &Reflection::Value2)};
    }
};

class MaryPrize {
  public:
    ReflectionType Type = ReflectionType::WinPrize;
    double Value = 0;  // coins for WinPrize, the reflection's own value otherwise

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Type", &MaryPrize::Type), platform::Field("Value", &MaryPrize::Value)};
    }
};

struct WheelPayResult {
    ::SymbolRank Rank{};
    int32_t GridIndex = 0;
    ::MaryPrize MaryPrize;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Rank", &WheelPayResult::Rank),
                          platform::Field("GridIndex", &WheelPayResult::GridIndex),
                          platform::Field("MaryPrize", &WheelPayResult::MaryPrize)};
    }
};

// ---- the round ----

class WheelResponse {
  public:
    enum class WheelState : int32_t { GoRound = 1, OnPrize = 2, PayTable = 4, Score = 8 };
    static constexpr int32_t kWheelStateMemberCount = 4;

    WheelState _WheelState{};   // ring steps still to be played
    ProcessState _SlotState{};  // small-slot steps still to be played (Spin, LinePayResults, Win)
    int32_t BetLevel = 0;
    int32_t ChildBetLevel = 0;
    double Bet = 0;
    double TotalScore = 0;        // what the client computed that the round pays
    double CurrentScore = 0;      // what has been shown as won so far
    double ServerTotalScore = 0;  // what the stored server round pays
    BackendType _ResponseType = BackendType::Server;
    std::optional<std::vector<SymbolAndAttachementRank>> WindowSymbolAndAttachementRanks;
    std::optional<std::vector<ReelRank>> ReelRanks;
    std::optional<std::vector<LinePayResult>> LinePayResults;
    int32_t WindowTargetIndex = 0;  // the grid on which the light stops
    int32_t WindowStartIndex = 0;   // the grid on which the light stands
    ::WheelPayResult WheelPayResult;
    int32_t ExtraRoundTimes = 0;
    ::WheelPayResult WheelFreeTimePayResult;
    int32_t WindowFreeTargetIndex = 0;
    int32_t WindowFreeCurPlayingIndex = 0;

    // ---- flags ----
    WheelState WheelStates() const { return _WheelState; }
    void WheelStates(WheelState v) { _WheelState = v; }
    ProcessState SlotStates() const { return _SlotState; }
    void SlotStates(ProcessState v) { _SlotState = v; }
    bool HasState(WheelState s) const { return (Bits(_WheelState) & Bits(s)) == Bits(s); }
    bool HasState(ProcessState s) const { return (Bits(_SlotState) & Bits(s)) == Bits(s); }
    void RemoveState(WheelState s) { _WheelState = static_cast<WheelState>(Bits(_WheelState) & ~Bits(s)); }
    void RemoveState(ProcessState s) { _SlotState = static_cast<ProcessState>(Bits(_SlotState) & ~Bits(s)); }
    // Some step of either set is still to be played: a round was left unfinished.
    bool AnyState() const { return Bits(_WheelState) != 0 || Bits(_SlotState) != 0; }

    static constexpr auto Fields() {
        using R = WheelResponse;
        return std::tuple{platform::Field("_WheelState", &R::_WheelState),
                          platform::Field("_SlotState", &R::_SlotState),
                          platform::Field("BetLevel", &R::BetLevel),
                          platform::Field("ChildBetLevel", &R::ChildBetLevel),
                          platform::Field("Bet", &R::Bet),
                          platform::Field("TotalScore", &R::TotalScore),
                          platform::Field("CurrentScore", &R::CurrentScore),
                          platform::Field("ServerTotalScore", &R::ServerTotalScore),
                          platform::Field("_ResponseType", &R::_ResponseType),
                          platform::Field("WindowSymbolAndAttachementRanks", &R::WindowSymbolAndAttachementRanks),
                          platform::Field("ReelRanks", &R::ReelRanks),
                          platform::Field("LinePayResults", &R::LinePayResults),
                          platform::Field("WindowTargetIndex", &R::WindowTargetIndex),
                          platform::Field("WindowStartIndex", &R::WindowStartIndex),
                          platform::Field("WheelPayResult", &R::WheelPayResult),
                          platform::Field("ExtraRoundTimes", &R::ExtraRoundTimes),
                          platform::Field("WheelFreeTimePayResult", &R::WheelFreeTimePayResult),
                          platform::Field("WindowFreeTargetIndex", &R::WindowFreeTargetIndex),
                          platform::Field("WindowFreeCurPlayingIndex", &R::WindowFreeCurPlayingIndex)};
    }

  private:
    template <class E>
    static constexpr int32_t Bits(E e) {
        return static_cast<int32_t>(e);
    }
};

constexpr WheelResponse::WheelState operator|(WheelResponse::WheelState a, WheelResponse::WheelState b) {
    return static_cast<WheelResponse::WheelState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class WheelResponseEvent : public Event<std::shared_ptr<WheelResponse>> {};

// ---- the ring's description ----

class WheelSymbolIdentity {
  public:
    ::SymbolRank _Rank{};
    std::vector<int32_t> _GridIndex;  // the grids that show this symbol
    std::string _PrizeIconName;
    std::string _SymbolEffectName;  // the light on such a grid
    ::Reflection _Reflection;       // the grid's prize

    ::SymbolRank Rank() const { return _Rank; }
    const std::vector<int32_t>& GridIndex() const { return _GridIndex; }
    const std::string& PrizeIconName() const { return _PrizeIconName; }
    const std::string& SymbolEffectName() const { return _SymbolEffectName; }
    const ::Reflection& Reflection() const { return _Reflection; }
};

struct WheelIndexAndPosition {
    ::SymbolRank Rank{};
    platform::Vector2 Position;  // the grid's place on the canvas
    int32_t GridIndex = 0;
    std::string GridPrefabName;
};

struct LinkPrizePosition {
    int32_t LinkCount = 0;
    std::string EffectName;
    platform::Vector2 Position;
};

struct BetIconPosition {
    ::SymbolRank SymbolRank{};
    platform::Vector2 Position;
};

// The ring's editor data. A negative stored WheelState means every flag; it is replaced on first read.
class MaryParameter {
  public:
    std::string _GameId;
    int32_t _WheelState = -1;
    std::vector<WheelSymbolIdentity> _SymbolIdentities;
    std::vector<::LinkPrizePosition> _LinkPrizeIconPosition;
    std::vector<BetIconPosition> _RankPrizeIconPosition;
    std::vector<WheelIndexAndPosition> _IndexAndPosition;  // in grid order: entry k is grid k
    int32_t _freeTimes = 0;

    const std::string& GameId() const { return _GameId; }
    WheelResponse::WheelState WheelState() {
        if (_WheelState < 0) _WheelState = (1 << WheelResponse::kWheelStateMemberCount) - 1;
        return static_cast<WheelResponse::WheelState>(_WheelState);
    }
    const std::vector<WheelSymbolIdentity>& SymbolIdentities() const { return _SymbolIdentities; }
    const std::vector<::LinkPrizePosition>& LinkPrizeIconPosition() const { return _LinkPrizeIconPosition; }
    const std::vector<BetIconPosition>& RankPrizeIconPosition() const { return _RankPrizeIconPosition; }
    const std::vector<WheelIndexAndPosition>& IndexAndPosition() const { return _IndexAndPosition; }
    int32_t FreeTimes() const { return _freeTimes; }
};
