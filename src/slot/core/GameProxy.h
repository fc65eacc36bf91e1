// GameProxy: the state of the slot game the player is in: the current results of the main, free and
// bonus games and the game's counters, kept per game id. A scene singleton of the slot scenes.
#pragma once

#include <memory>
#include <string>

#include "classic_slot/SlotsResponse.h"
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
    // The current main-game result of the older slot layer.
    SlotsResponse& Response() { return _ResponseData.Response; }
};
