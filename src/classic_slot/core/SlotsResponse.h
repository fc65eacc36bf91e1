// SlotsResponse: one spin (or one game of a feature) of the older slot layer, as it travels through the
// presentation steps. The backend that builds it owns it; the steps only modify it. It carries one flag
// per kind of step in two sets: a step plays only while its flag is set, clears it when it has played,
// and raises its stop (played) or pass (skipped) event with the same response. The first set drives the
// first presentation; the second drives a second pass after a feature has changed window symbols.
//
// The game state stores the current main-game and free-game responses by these field names, so they are
// a stored format. Window cell indices everywhere are reel by reel, each reel top to bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Event.h"
#include "foundation/dialogs/NotificationInfo.h"
#include "platform/data/Record.h"
#include "slot/core/BackendType.h"

// The steps of the first pass; the second pass has the same members and values.
enum class ProcessState : int32_t {
    Spin = 1,
    PayTable = 2,
    LinePayResults = 4,
    ScatterPayResults = 8,
    AllOfAKindResult = 16,
    Win = 32,
    LineFeatureGameResults = 64,
    ScatterFeatureGameResults = 128,
    Score = 256,
    JackpotPayResult = 512,
    MixedKindResult = 1024,
};
enum class SecondProcessState : int32_t {
    Spin = 1,
    PayTable = 2,
    LinePayResults = 4,
    ScatterPayResults = 8,
    AllOfAKindResult = 16,
    Win = 32,
    LineFeatureGameResults = 64,
    ScatterFeatureGameResults = 128,
    Score = 256,
    JackpotPayResult = 512,
    MixedKindResult = 1024,
};
constexpr int32_t kProcessStateMemberCount = 11;

constexpr ProcessState operator|(ProcessState a, ProcessState b) {
    return static_cast<ProcessState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr SecondProcessState operator|(SecondProcessState a, SecondProcessState b) {
    return static_cast<SecondProcessState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// ---- the records a response carries ----

struct PayPrize {
    ::SymbolRank SymbolRank{};
    int32_t Count = 0;
    double Prize = 0;  // in a response the prize in credits; in the pay-table parameter the multiplier

    static constexpr auto Fields() {
        return std::tuple{platform::Field("SymbolRank", &PayPrize::SymbolRank),
                          platform::Field("Count", &PayPrize::Count), platform::Field("Prize", &PayPrize::Prize)};
    }
};

struct PayLine {
    std::vector<int32_t> Indices;  // one window cell per reel

    static constexpr auto Fields() { return std::tuple{platform::Field("Indices", &PayLine::Indices)}; }
};

struct LinePayResult {
    bool IsLeftStart = false;
    int32_t LineIndex = 0;
    ::PayLine PayLine;
    ::PayPrize PayPrize;
    std::vector<SymbolRank> LineSymbolRanks;

    static constexpr auto Fields() {
        using R = LinePayResult;
        return std::tuple{platform::Field("IsLeftStart", &R::IsLeftStart), platform::Field("LineIndex", &R::LineIndex),
                          platform::Field("PayLine", &R::PayLine), platform::Field("PayPrize", &R::PayPrize),
                          platform::Field("LineSymbolRanks", &R::LineSymbolRanks)};
    }
};

struct AllWaysPayResult {
    ::PayPrize PayPrize;
    int32_t Multiple = 0;  // the number of ways: the result pays Prize times Multiple
    std::vector<int32_t> SymbolIndices;

    static constexpr auto Fields() {
        using R = AllWaysPayResult;
        return std::tuple{platform::Field("PayPrize", &R::PayPrize), platform::Field("Multiple", &R::Multiple),
                          platform::Field("SymbolIndices", &R::SymbolIndices)};
    }
};

struct ScatterPayResult {
    ::PayPrize PayPrize;
    std::vector<int32_t> ScatterSymbolIndices;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("PayPrize", &ScatterPayResult::PayPrize),
                          platform::Field("ScatterSymbolIndices", &ScatterPayResult::ScatterSymbolIndices)};
    }
};

struct AllOfAKindPrize {
    ::SymbolRank SymbolRank{};
    double Prize = 0;
    std::string MultiLanguageKey;  // text key of the win's caption

    static constexpr auto Fields() {
        using R = AllOfAKindPrize;
        return std::tuple{platform::Field("SymbolRank", &R::SymbolRank), platform::Field("Prize", &R::Prize),
                          platform::Field("MultiLanguageKey", &R::MultiLanguageKey)};
    }
};
struct AllOfAKindPayResult {
    ::AllOfAKindPrize AllOfAKindPrize;  // rank 0: no whole-window win

    static constexpr auto Fields() {
        return std::tuple{platform::Field("AllOfAKindPrize", &AllOfAKindPayResult::AllOfAKindPrize)};
    }
};

struct MixedKindPrize {
    ::SymbolRank SymbolRank{};  // a mask of several symbols
    double Prize = 0;
    std::string MultiLanguageKey;

    static constexpr auto Fields() {
        using R = MixedKindPrize;
        return std::tuple{platform::Field("SymbolRank", &R::SymbolRank), platform::Field("Prize", &R::Prize),
                          platform::Field("MultiLanguageKey", &R::MultiLanguageKey)};
    }
};
struct MixedKindPayResult {
    ::MixedKindPrize MixedKindPrize;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("MixedKindPrize", &MixedKindPayResult::MixedKindPrize)};
    }
};

enum class FeatureGameType : int32_t { None = 0, FreeGame = 1, BonusGame = 2 };

struct FeatureGame {
    FeatureGameType Type = FeatureGameType::None;
    ::SymbolRank SymbolRank{};  // the trigger symbol
    int32_t SymbolCount = 0;
    int32_t FratureGameCount = 0;  // how many games are won
    std::string FeatureGameScene;

    static constexpr auto Fields() {
        using R = FeatureGame;
        return std::tuple{platform::Field("Type", &R::Type), platform::Field("SymbolRank", &R::SymbolRank),
                          platform::Field("SymbolCount", &R::SymbolCount),
                          platform::Field("FratureGameCount", &R::FratureGameCount),
                          platform::Field("FeatureGameScene", &R::FeatureGameScene)};
    }
};

struct LineFeatureGameResult {
    bool IsLeftStart = false;
    int32_t LineIndex = 0;
    ::FeatureGame FeatureGame;
    ::PayPrize PayPrize;
    std::vector<SymbolRank> LineSymbolRanks;

    static constexpr auto Fields() {
        using R = LineFeatureGameResult;
        return std::tuple{platform::Field("IsLeftStart", &R::IsLeftStart), platform::Field("LineIndex", &R::LineIndex),
                          platform::Field("FeatureGame", &R::FeatureGame), platform::Field("PayPrize", &R::PayPrize),
                          platform::Field("LineSymbolRanks", &R::LineSymbolRanks)};
    }
};

struct ScatterFeatureGameResult {
    ::FeatureGame FeatureGame;
    std::vector<int32_t> ScatterSymbolIndices;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("FeatureGame", &ScatterFeatureGameResult::FeatureGame),
                          platform::Field("ScatterSymbolIndices", &ScatterFeatureGameResult::ScatterSymbolIndices)};
    }
};

// The games the results of `type` in `results` win, added to `total`; nothing when the sum does not fit
// a count (an answer that claims more games than that wins none of them).
template <class Results>
std::optional<int32_t> FeatureGamesWon(const Results& results, FeatureGameType type, int32_t total = 0) {
    for (const auto& result : results) {
        if (result.FeatureGame.Type != type) continue;
        const std::optional<int32_t> sum = AnswerValue::Sum(total, result.FeatureGame.FratureGameCount);
        if (!sum) return std::nullopt;
        total = *sum;
    }
    return total;
}

// The changed-faces feature of the second pass: the cells that become `WinItem` (none: no change).
struct ChangeFaceData {
    bool PlayHintFlag = false;
    SymbolRank WinItem{};
    std::optional<std::vector<int32_t>> Indices;

    static constexpr auto Fields() {
        using R = ChangeFaceData;
        return std::tuple{platform::Field("PlayHintFlag", &R::PlayHintFlag), platform::Field("WinItem", &R::WinItem),
                          platform::Field("Indices", &R::Indices)};
    }
};

// The given-symbol feature of the second pass (none: nothing is given).
struct GiveSymbolData {
    SymbolRank GiveSymbol{};
    std::optional<std::vector<SymbolRank>> Indices;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("GiveSymbol", &GiveSymbolData::GiveSymbol),
                          platform::Field("Indices", &GiveSymbolData::Indices)};
    }
};

// ---- the response ----

class SlotsResponse {
  public:
    ProcessState _State{};              // steps of the first pass still to run
    SecondProcessState _SecondState{};  // steps of the second pass still to run
    int32_t BetLevel = 0;
    int32_t ChildBetLevel = 0;
    double Bet = 0;
    double TotalScore = 0;        // the spin's whole prize, summed by the pay-table steps
    double CurrentScore = 0;      // the part of the prize already presented
    double ServerTotalScore = 0;  // the total win the server reported
    double PlayerFinalScore = 0;
    BackendType _ResponseType = BackendType::Server;
    std::optional<std::vector<SymbolAndAttachementRank>> WindowSymbolAndAttachementRanks;
    std::optional<std::vector<ReelRank>> ReelRanks;
    std::optional<ScatterPayResult> JackpotPayResult;
    std::optional<std::vector<LinePayResult>> LinePayResults;
    std::optional<std::vector<AllWaysPayResult>> AllWaysPayResults;
    std::optional<std::vector<ScatterPayResult>> ScatterPayResults;
    std::optional<::AllOfAKindPayResult> AllOfAKindPayResult;
    std::optional<::MixedKindPayResult> MixedKindPayResult;
    std::optional<std::vector<int32_t>> BoyGirlIndices;
    std::optional<std::vector<int32_t>> GiveWildIndices;
    std::optional<std::vector<int32_t>> GiveWildIndices2;
    std::vector<int32_t> WildPosInRow = std::vector<int32_t>(3);
    std::optional<std::vector<SymbolAndAttachementRank>> FinalWindowSymbolAndAttachementRanks;
    std::optional<::ChangeFaceData> ChangeFaceData;
    std::optional<::GiveSymbolData> GiveSymbolData;
    std::vector<LineFeatureGameResult> LineFeatureGameResults;
    std::vector<ScatterFeatureGameResult> ScatterFeatureGameResults;
    // Top notices of the result; they carry pictures, so they are not part of the stored form.
    std::vector<NotificationInfo> NotificationInfos;

    // ---- flags ----
    ProcessState State() const { return _State; }
    void State(ProcessState value) { _State = value; }
    SecondProcessState SecondState() const { return _SecondState; }
    void SecondState(SecondProcessState value) { _SecondState = value; }
    // True when every flag of the set is present (an empty set gives true).
    bool HasState(ProcessState set) const { return (Bits(_State) & Bits(set)) == Bits(set); }
    void RemoveState(ProcessState set) { _State = static_cast<ProcessState>(Bits(_State) & ~Bits(set)); }
    bool HasSecondState(SecondProcessState set) const { return (Bits(_SecondState) & Bits(set)) == Bits(set); }
    void RemoveSecondState(SecondProcessState set) {
        _SecondState = static_cast<SecondProcessState>(Bits(_SecondState) & ~Bits(set));
    }

    static constexpr auto Fields() {
        using R = SlotsResponse;
        return std::tuple{
            platform::Field("_State", &R::_State),
            platform::Field("_SecondState", &R::_SecondState),
            platform::Field("BetLevel", &R::BetLevel),
            platform::Field("ChildBetLevel", &R::ChildBetLevel),
            platform::Field("Bet", &R::Bet),
            platform::Field("TotalScore", &R::TotalScore),
            platform::Field("CurrentScore", &R::CurrentScore),
            platform::Field("ServerTotalScore", &R::ServerTotalScore),
            platform::Field("PlayerFinalScore", &R::PlayerFinalScore),
            platform::Field("_ResponseType", &R::_ResponseType),
            platform::Field("WindowSymbolAndAttachementRanks", &R::WindowSymbolAndAttachementRanks),
            platform::Field("ReelRanks", &R::ReelRanks),
            platform::Field("JackpotPayResult", &R::JackpotPayResult),
            platform::Field("LinePayResults", &R::LinePayResults),
            platform::Field("AllWaysPayResults", &R::AllWaysPayResults),
            platform::Field("ScatterPayResults", &R::ScatterPayResults),
            platform::Field("AllOfAKindPayResult", &R::AllOfAKindPayResult),
            platform::Field("MixedKindPayResult", &R::MixedKindPayResult),
            platform::Field("BoyGirlIndices", &R::BoyGirlIndices),
            platform::Field("GiveWildIndices", &R::GiveWildIndices),
            platform::Field("GiveWildIndices2", &R::GiveWildIndices2),
            platform::Field("WildPosInRow", &R::WildPosInRow),
            platform::Field("FinalWindowSymbolAndAttachementRanks", &R::FinalWindowSymbolAndAttachementRanks),
            platform::Field("ChangeFaceData", &R::ChangeFaceData),
            platform::Field("GiveSymbolData", &R::GiveSymbolData),
            platform::Field("LineFeatureGameResults", &R::LineFeatureGameResults),
            platform::Field("ScatterFeatureGameResults", &R::ScatterFeatureGameResults)};
    }

  private:
    template <class E>
    static constexpr int32_t Bits(E e) {
        return static_cast<int32_t>(e);
    }
};

enum class LuckyTimeType : int32_t { None = 0, BigWinTime = 1, LevelUpTime = 2, GoalTime = 3, RollingTime = 4 };

// The lucky-time state kept beside the responses.
class LuckyTimeResponse {
  public:
    LuckyTimeType Type = LuckyTimeType::None;
    float PlaySeconds = 0;
    double TimeStamp = 0;
    float CurrentScore = 0;
    float TargetScore = 0;
    float NextTargetScore = 0;
    float WinScore = 0;
    std::vector<float> TicketList;
    float GetPrizeTicketInThisTimeShow = 0;
    int32_t gameId = 0;

    // Zero from Type to WinScore and the shown prize, no game; the ticket list stays.
    void Reset() {
        Type = LuckyTimeType::None;
        PlaySeconds = 0;
        TimeStamp = 0;
        CurrentScore = TargetScore = NextTargetScore = WinScore = 0;
        GetPrizeTicketInThisTimeShow = 0;
        gameId = -1;
    }

    static constexpr auto Fields() {
        using R = LuckyTimeResponse;
        return std::tuple{platform::Field("Type", &R::Type),
                          platform::Field("PlaySeconds", &R::PlaySeconds),
                          platform::Field("TimeStamp", &R::TimeStamp),
                          platform::Field("CurrentScore", &R::CurrentScore),
                          platform::Field("TargetScore", &R::TargetScore),
                          platform::Field("NextTargetScore", &R::NextTargetScore),
                          platform::Field("WinScore", &R::WinScore),
                          platform::Field("TicketList", &R::TicketList),
                          platform::Field("GetPrizeTicketInThisTimeShow", &R::GetPrizeTicketInThisTimeShow),
                          platform::Field("gameId", &R::gameId)};
    }
};

// The games the results of `type` in both lists of `response` win (line results first), taken out of the
// lists; nothing when their sum does not fit a count.
inline std::optional<int32_t> TakeFeatureGamesWon(SlotsResponse& response, FeatureGameType type) {
    std::optional<int32_t> won = FeatureGamesWon(response.LineFeatureGameResults, type);
    if (won) won = FeatureGamesWon(response.ScatterFeatureGameResults, type, *won);
    auto ofType = [type](const auto& result) { return result.FeatureGame.Type == type; };
    std::erase_if(response.LineFeatureGameResults, ofType);
    std::erase_if(response.ScatterFeatureGameResults, ofType);
    return won;
}

// ---- the layer's typed events ----
class SlotsResponseEvent : public Event<std::shared_ptr<SlotsResponse>> {};
class LinePayResultsEvent : public Event<std::vector<LinePayResult>> {};
class AllWaysPayResultsEvent : public Event<std::vector<AllWaysPayResult>> {};
class ScatterPayResultsEvent : public Event<std::vector<ScatterPayResult>> {};
class LineFeatureGameResultsEvent : public Event<std::vector<LineFeatureGameResult>> {};
class ScatterFeatureGameResultsEvent : public Event<std::vector<ScatterFeatureGameResult>> {};
class LineFeatureGameResultEvent : public Event<LineFeatureGameResult> {};
class ScatterFeatureGameResultEvent : public Event<ScatterFeatureGameResult> {};
class SymbolAndAttachementRanksEvent : public Event<std::vector<SymbolAndAttachementRank>> {};
class ScatterHintEvent : public Event<int32_t, SymbolRank> {};
class LuckyTimeEvent : public Event<LuckyTimeResponse> {};
class PlaySceneChangeEffect : public Event<double, int32_t> {};
