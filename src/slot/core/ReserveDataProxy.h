// ReserveDataProxy: keeps the machine's last main-game, free-game and bonus-game results on the phone,
// so that a slot scene opened anew can show them again. A scene singleton: it loads the per-player
// record "RESERVEDATA" at creation and stores it when destroyed (nothing in between). The scene's
// wiring writes the results when they are final and asks for the replays.
#pragma once

#include <memory>
#include <optional>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

struct MainGameData {
    std::optional<SlotModule::SlotModule_SlotsResponse> Response;
    static constexpr auto Fields() { return std::tuple{platform::Field("Response", &MainGameData::Response)}; }
};
struct FreeGameData {
    std::optional<SlotModule::SlotModule_SlotsResponse> FreeGameResponse;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("FreeGameResponse", &FreeGameData::FreeGameResponse)};
    }
};
struct BonusGameData {
    std::optional<SlotModule::SlotModule_BonusResponse> BonusGameResponse;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("BonusGameResponse", &BonusGameData::BonusGameResponse)};
    }
};
// kept for the double-up game, which stores nothing yet
struct DobuleGameData {
    static constexpr auto Fields() { return std::tuple{}; }
};
struct ReserveGamesData {
    MainGameData MgGameData;
    FreeGameData FgGameData;
    BonusGameData BgGameData;
    DobuleGameData DgGameData;
    static constexpr auto Fields() {
        using R = ReserveGamesData;
        return std::tuple{platform::Field("MgGameData", &R::MgGameData), platform::Field("FgGameData", &R::FgGameData),
                          platform::Field("BgGameData", &R::BgGameData), platform::Field("DgGameData", &R::DgGameData)};
    }
};
struct ReserveData {
    ReserveGamesData ReserveGameData;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("ReserveGameData", &ReserveData::ReserveGameData)};
    }
};

class ReserveDataProxy : public MonoSingleton<ReserveDataProxy> {
  public:
    static constexpr const char* kRecordName = "RESERVEDATA";

    ReserveData _ReserveData;
    SlotModule::SlotModule_SlotsResponseEvent _OnGameResponse;

    // The kept results as new records (none when nothing is kept); writing none forgets the result.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ReserveData__Response() const {
        return Shared(_ReserveData.ReserveGameData.MgGameData.Response);
    }
    void ReserveData__Response(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& v) {
        Keep(_ReserveData.ReserveGameData.MgGameData.Response, v);
    }
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ReserveData_FreeGameResponse() const {
        return Shared(_ReserveData.ReserveGameData.FgGameData.FreeGameResponse);
    }
    void ReserveData_FreeGameResponse(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& v) {
        Keep(_ReserveData.ReserveGameData.FgGameData.FreeGameResponse, v);
    }
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> ReserveData_BonusGameResponse() const {
        return Shared(_ReserveData.ReserveGameData.BgGameData.BonusGameResponse);
    }
    void ReserveData_BonusGameResponse(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& v) {
        Keep(_ReserveData.ReserveGameData.BgGameData.BonusGameResponse, v);
    }
    // _OnGameResponse with the kept result (none on a first visit).
    void OnMainGameResponse() { _OnGameResponse.Invoke(ReserveData__Response()); }
    void OnFreeGameResponse() { _OnGameResponse.Invoke(ReserveData_FreeGameResponse()); }

  protected:
    void Awake() override;
    template <class T>
    static std::shared_ptr<T> Shared(const std::optional<T>& kept) {
        return kept ? std::make_shared<T>(*kept) : nullptr;
    }
    template <class T>
    static void Keep(std::optional<T>& kept, const std::shared_ptr<T>& v) {
        if (v)
            kept = *v;
        else
            kept.reset();
    }
    void OnDestroy() override;
};
