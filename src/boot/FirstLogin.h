// FirstLogin: the first-nickname panel of the boot scene. When the lobby log-in answer says the player has
// never set a nickname, it shows the proposed name, sends the chosen one and lets the boot continue.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class FirstLogin : public platform::Component {
  public:
    static constexpr const char* kUpdatePath = "/api/me/update";
    // The greeting of a player whose name was already changed for them.
    static constexpr const char* kGreeting = "Welcome to Glix Slots!";

    // ---- fields ----
    BoolEvent _OnShowEvent;                     // show or hide the panel
    StringEvent _OnNickNameEvent;               // the proposed name
    StringEvent _OnSuccessEvent;                // the name the server stored
    platform::Ref<RpcRequester> _rpcRequester;  // found on the same object at creation when left empty
    Event<> _OnContinueLogin;                   // the boot may continue
    std::string nickName;
    std::string DefaultNickName;

    const std::string& NickName() const { return nickName; }
    void NickName(const std::string& value) { nickName = value; }

    // ---- operations called by the scene ----
    void InitializeNickName(const std::string& nickName);
    void rpcUpdateNickname();
    void ReceiveAlreadyChangeName(int64_t receiveValue);

    // The text of the greeting prompt for an amount of gold received.
    static std::string GreetingText(int64_t receiveValue);
    // Stores the name of an update answer's "data", hides the panel and prompts its message.
    void OnUpdateAnswer(const platform::Json& answer);

  protected:
    void Awake() override;
};
