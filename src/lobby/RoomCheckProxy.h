// RoomCheckProxy: asks the server whether the player may enter a room before a machine entry goes on. The
// room information ("1006_2_15": game, room, machine) is handed on unchanged to the event of the entry
// kind once the server agreed; a refusal shows the server's message and stops the entry.
//
//   proxy->SpecifyMachine("1006_2_15");   // POST /api/room/check {"room": 2}, then _OnSpecifyMacEvent
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

class RpcRequester;

class RoomCheckProxy : public MonoSingleton<RoomCheckProxy> {
  public:
    static constexpr const char* kCheckPath = "/api/room/check";
    using callback = std::function<void(const std::string& roomInfo)>;

    platform::Ref<RpcRequester> _RpcRequester;
    StringEvent _OnSuccessEvent, _OnSpecifyMacEvent, _OnSpecifyFishMacEvent;  // the room information
    std::string roomInfo;                                                     // the last room information checked

    void RoomCheck(const std::string& info, callback done);
    void RandMachine(const std::string& info);
    void SpecifyMachine(const std::string& info);
    void SpecifyFishMachine(const std::string& info);
    // The room of a room information: its second "_" field as a whole number, else 0.
    static int32_t RoomOf(const std::string& info);
};
