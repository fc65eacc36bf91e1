// MachineChange: moves a player who sits at a slot machine to another machine: one the server chooses in
// the same game and room, a numbered one, one of another game or room, or a machine group (island). It
// asks for confirmation, sends "/api/slotMac/changeMac", clears the game state of the machine being left,
// writes the new machine into the records the machine entry fills, beats the heartbeat once and raises
// the event that loads the new title's scene.
//
//   change->Change(-1);                                   // any machine: no confirmation
//   change->SpecifyChange("7/9001/0/");                   // machine 7 of game 9001, room 0, confirmed first
//   change->SpecifyGroupNumber(12, 3);                    // seat 12 of island 3
//   change->CallChangeOK(true);                           // the confirmation panel's buttons
//
// One change at a time; the under-way flag clears however the change ends: declined, answered, refused
// by a code, refused because a scene load runs ("cannotLeaveMachine"), refused at the send or taken by
// the request layer itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/ErrorEvent.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcExchange;
class RpcRequester;

class MachineChange : public MonoSingleton<MachineChange> {
  public:
    static constexpr const char* kChangePath = "/api/slotMac/changeMac";

    // ---- fields ----
    std::shared_ptr<const GameNameParameter> _GameNameParameter;
    platform::Ref<RpcRequester> _rpcRequester;
    StringEvent _OnOpenComfirmPanel;
    StringEvent _OnGetChangeMachineHint;
    StringEvent _enteringFromGame;
    Event<> _OnCleanGameDataEvent;
    ErrorEvent _enterError;
    bool _forceExit = false;
    bool _IsSlotMacChange = false;
    bool _IsWaitComfirm = false;
    bool _IsClickOK = false;

    // ---- changes ----
    void RandomChange();
    void RandomChange(const std::string& root);
    void Change(int32_t slotMacNumber);
    void Change(int32_t slotMacNumber, const std::string& gameId);
    // "number/gameId/room/groupId"; a root of another form changes nothing.
    void SpecifyChange(const std::string& root);
    void SpecifyGroupNumber(int32_t slotMacNumber, int32_t groupNumber);
    void CallChangeOK(bool isOK);
    static int32_t GetGroupNumber(const std::string& group);
    bool forceExit() const { return _forceExit; }
    void forceExit(bool value) { _forceExit = value; }
    bool IsChanging() const { return _IsSlotMacChange; }

    // ---- request and answer ----
    static platform::Json ChangeQuery(int32_t number, const std::string& gameId, int32_t room,
                                      const std::string& group);
    bool OnChangeAnswer(const platform::Json& answer);
    void OnChangeError(const ErrorInfo& error);

  private:
    platform::Routine Confirmation(int32_t number, std::string gameId, int32_t room, std::string group,
                                   int32_t groupNumber);
    void SendChange(int32_t number, const std::string& gameId, int32_t room, const std::string& group);
    platform::Routine AwaitChange(std::shared_ptr<RpcExchange> exchange);
};
