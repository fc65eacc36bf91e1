// GameProxy: the state of the slot game the player is in: the current results of the main, free and
// bonus games and the game's counters, kept per game id. A scene singleton of the slot scenes.
#pragma once

#include <memory>
#include <string>

#include "classic_slot/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class GameProxy : public MonoSingleton<GameProxy> {
  public:
    // The results of the slot module; an absent result is no result.
    struct SlotModule_ResponseData {
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Response;
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> FreeGameResponse;
    };
    // The results of the older slot layer.
    struct ResponseData {
        SlotsResponse Response;
        SlotsResponse FreeGameResponse;
    };

    ResponseData _ResponseData;
    SlotModule_ResponseData _SlotModule_ResponseData;
    std::string _GameId;  // the game the player is in

    const std::string& GameId() const { return _GameId; }
    void GameId(std::string id) { _GameId = std::move(id); }

    // The current main-game result of the slot module; null before the first result.
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& SlotModule_Response() const {
        return _SlotModule_ResponseData.Response;
    }
    void SlotModule_Response(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
        _SlotModule_ResponseData.Response = std::move(response);
    }
    // The current free-game result of the slot module; null before the first one.
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& SlotModule_FreeGameResponse() const {
        return _SlotModule_ResponseData.FreeGameResponse;
    }
    void SlotModule_FreeGameResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
        _SlotModule_ResponseData.FreeGameResponse = std::move(response);
    }
    // The current main-game result of the older slot layer.
    SlotsResponse& Response() { return _ResponseData.Response; }

    // ---- auto spin ----
    // The auto spins left (0 when auto spin is off) and the length of the run. A write of a new value
    // stores it and raises its event; the same value again does nothing.
    int32_t _AutoTotalCount = 0;
    int32_t _AutoCurrentCount = 0;
    IntEvent OnAutoTotalCount;
    IntEvent OnAutoCurrentCount;
    int32_t AutoTotalCount() const { return _AutoTotalCount; }
    void AutoTotalCount(int32_t value) {
        if (value == _AutoTotalCount) return;
        _AutoTotalCount = value;
        OnAutoTotalCount.Invoke(value);
    }
    int32_t AutoCurrentCount() const { return _AutoCurrentCount; }
    void AutoCurrentCount(int32_t value) {
        if (value == _AutoCurrentCount) return;
        _AutoCurrentCount = value;
        OnAutoCurrentCount.Invoke(value);
    }

    // ---- loading data: which bonus or free game the next scene's loading screen shows ----
    // PassingTypeInLoading: 0 none, 1 a bonus game, 2 a free game; selectIndex: which one. Class-wide, so
    // that the next scene reads what the title set before it left.
    inline static int32_t PassingTypeInLoading = 0;
    inline static int32_t selectIndex = 0;
    static void SetLoadingData(int32_t type, int32_t index) {
        PassingTypeInLoading = type;
        selectIndex = index;
    }
};
