// SlotModule_SlotsResponse: the record of one spin of a slot machine, handed from step to step: a backend
// creates it for a spin request, the spin steps fill the window and the pay results, the platform data of
// the answer sets the total win and the player's credit. Shared by reference: the steps of a spin all
// work on the same instance. Every per-cell array is reel-major: cell (reel r, row w) is at r × R + w, R
// the machine's cells per reel.
//
// Its stored form is the JSON of its fields (platform::ToJson); the free-form `sp` data of the record, of
// its entries and of its feature results are map fields, so a stored spin keeps them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/ArrayTool.h"
#include "foundation/core/Event.h"
#include "platform/data/Record.h"
#include "slot/core/BackendType.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

namespace SlotModule {

struct SlotModule_ReelRank {
    int32_t Type = 0;
    int32_t Index = 0;
    std::vector<SlotModule_SymbolAndAttachementRank> SymbolAndAttachementRanks;

    static constexpr auto Fields() {
        using R = SlotModule_ReelRank;
        return std::tuple{platform::Field("Type", &R::Type), platform::Field("Index", &R::Index),
                          platform::Field("SymbolAndAttachementRanks", &R::SymbolAndAttachementRanks)};
    }
};

struct SlotModule_JackpotPayResult {
    std::vector<int32_t> Position;
    double Score = 0;

    static constexpr auto Fields() {
        using R = SlotModule_JackpotPayResult;
        return std::tuple{platform::Field("Position", &R::Position), platform::Field("Score", &R::Score)};
    }
};

// One paying line.
struct SlotModule_LinePayResult {
    SlotModule_SymbolRank Rank{};  // the paying symbol
    int32_t LineIndex = 0;
    std::vector<int32_t> Position;  // the cells of the win, reel-major
    int32_t LineCountType = 0;
    std::vector<SlotModule_SymbolRank> LineSymbolRanks;
    double Prize = 0;

    static constexpr auto Fields() {
        using R = SlotModule_LinePayResult;
        return std::tuple{platform::Field("Rank", &R::Rank),
                          platform::Field("LineIndex", &R::LineIndex),
                          platform::Field("Position", &R::Position),
                          platform::Field("LineCountType", &R::LineCountType),
                          platform::Field("LineSymbolRanks", &R::LineSymbolRanks),
                          platform::Field("Prize", &R::Prize)};
    }
};

// One feature won by an entry: FeatureID 1 a free game, 2 a bonus game; titles may use further numbers.
struct SlotModule_FeatureGameResult {
    int32_t FeatureID = 0;
    int32_t FeatureGameNo = 0;
    std::vector<int32_t> Position;  // the triggering cells, reel-major
    std::vector<SlotModule_SymbolRank> LineSymbolRanks;
    int32_t PlayTimes = 0;
    double Prize = 0;
    SlotSpDictionary Sp;

    static constexpr auto Fields() {
        using R = SlotModule_FeatureGameResult;
        return std::tuple{platform::Field("FeatureID", &R::FeatureID),
                          platform::Field("FeatureGameNo", &R::FeatureGameNo),
                          platform::Field("Position", &R::Position),
                          platform::Field("LineSymbolRanks", &R::LineSymbolRanks),
                          platform::Field("PlayTimes", &R::PlayTimes),
                          platform::Field("Prize", &R::Prize),
                          platform::MapField("Sp", &R::Sp)};
    }
};

// An all-of-a-kind win: KindID 1 to 254 names one, any other value none.
struct KindOfKindResult {
    int32_t KindID = 0;
    double Prize = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("KindID", &KindOfKindResult::KindID),
                          platform::Field("Prize", &KindOfKindResult::Prize)};
    }
};

class SlotModule_SlotsResponse {
  public:
    int32_t BetLevel = 0;     // the bet tier (room) of the spin
    int32_t SubBetLevel = 0;  // the sub-bet within the tier
    double Bet = 0;
    double CurrentScore = 0;  // the win of the entry being shown
    double TotalScore = 0;    // the win of the whole spin
    double PlayerScore = 0;   // the player's credit after the spin
    BackendType _ResponseType = BackendType::Server;
    // The window of the entry being shown, reel by reel; empty before the first result.
    std::vector<SlotModule_SymbolAndAttachementRank> WindowSymbolAndAttachementRanks;
    std::vector<int32_t> OnFinalTopSymbol;  // engine numbers of the row above the window, one per reel
    std::vector<SlotModule_SymbolAndAttachementRank> WindowTopSymbolAndAttachementRanks;
    std::vector<SlotModule_SymbolAndAttachementRank> WindowBotSymbolAndAttachementRanks;
    SlotSpDictionary sp;  // free-form data of the entry being shown
    // True on every record a backend made for a spin request; nothing sets it back.
    bool IsInSloting = false;
    std::vector<int32_t> JackpotPos;           // attachment number per cell (0 none)
    std::vector<::SlotModule::Scheme> Scheme;  // the flags of the entry being shown, per cell
    std::vector<SlotModule_ReelRank> ReelRanks;
    SlotModule_JackpotPayResult JackpotPayResult;
    std::vector<SlotModule_LinePayResult> LinePayResults;
    std::vector<SlotModule_FeatureGameResult> FeatureGameResult;
    int32_t FeatureGameResultIndex = 0;
    bool IsInFeatureGamePlayerState = false;
    ::SlotModule::KindOfKindResult KindOfKindResult;
    std::vector<::SlotModule::SCRIPT_DATA_ST> SCRIPT_DATA_ST;  // all entries of the spin, scheme and symbol reel-major
    int32_t DllIndex = 0;                                      // the entry being shown
    int32_t NeedSelectBG = 0;

    // ---- the current entry ----
    // The entry at DllIndex; null when the record holds none there.
    const ::SlotModule::SCRIPT_DATA_ST* GetCurSCRIPT_DATA_ST() const;
    // A new array of the current entry's scheme numbers; empty without an entry.
    std::vector<::SlotModule::Scheme> GetCurScheme() const;
    void UpdateScheme() { Scheme = GetCurScheme(); }
    // Clears what belongs to one entry; the bet, the totals, the window, sp, Scheme and the entries stay.
    void CleanData();

    static constexpr auto Fields() {
        using R = SlotModule_SlotsResponse;
        return std::tuple{platform::Field("BetLevel", &R::BetLevel),
                          platform::Field("SubBetLevel", &R::SubBetLevel),
                          platform::Field("Bet", &R::Bet),
                          platform::Field("CurrentScore", &R::CurrentScore),
                          platform::Field("TotalScore", &R::TotalScore),
                          platform::Field("PlayerScore", &R::PlayerScore),
                          platform::Field("_ResponseType", &R::_ResponseType),
                          platform::Field("WindowSymbolAndAttachementRanks", &R::WindowSymbolAndAttachementRanks),
                          platform::Field("OnFinalTopSymbol", &R::OnFinalTopSymbol),
                          platform::Field("WindowTopSymbolAndAttachementRanks", &R::WindowTopSymbolAndAttachementRanks),
                          platform::Field("WindowBotSymbolAndAttachementRanks", &R::WindowBotSymbolAndAttachementRanks),
                          platform::MapField("sp", &R::sp),
                          platform::Field("IsInSloting", &R::IsInSloting),
                          platform::Field("JackpotPos", &R::JackpotPos),
                          platform::Field("Scheme", &R::Scheme),
                          platform::Field("ReelRanks", &R::ReelRanks),
                          platform::Field("JackpotPayResult", &R::JackpotPayResult),
                          platform::Field("LinePayResults", &R::LinePayResults),
                          platform::Field("FeatureGameResult", &R::FeatureGameResult),
                          platform::Field("FeatureGameResultIndex", &R::FeatureGameResultIndex),
                          platform::Field("IsInFeatureGamePlayerState", &R::IsInFeatureGamePlayerState),
                          platform::Field("KindOfKindResult", &R::KindOfKindResult),
                          platform::Field("SCRIPT_DATA_ST", &R::SCRIPT_DATA_ST),
                          platform::Field("DllIndex", &R::DllIndex),
                          platform::Field("NeedSelectBG", &R::NeedSelectBG)};
    }
};

// ---- the events of a slot scene ----
class SlotModule_SlotsResponseEvent : public Event<std::shared_ptr<SlotModule_SlotsResponse>> {};
class IntSlotsResponseEvent : public Event<int32_t, std::shared_ptr<SlotModule_SlotsResponse>> {};
class SlotModule_SymbolAndAttachementRanksEvent : public Event<std::vector<SlotModule_SymbolAndAttachementRank>> {};
class SlotModule_LinePayResultsEvent : public Event<std::vector<SlotModule_LinePayResult>> {};
class SlotModule_FeatureGameResultsEvent : public Event<std::vector<SlotModule_FeatureGameResult>> {};
class SlotModule_SymbolRankEvent : public Event<SlotModule_SymbolRank> {};
class SlotModule_SymbolRankArrayEvent : public Event<std::vector<SlotModule_SymbolRank>> {};
class ReelRankEvent : public Event<std::vector<SlotModule_ReelRank>> {};

}  // namespace SlotModule
