// NormalErrorManager: the table's answer to the error codes of the fish game server that the socket
// channel does not handle itself: a toast with a text of the text table, leaving the table for the error
// scene, or nothing; then the scene's listeners of particular codes.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class RpcRequester;

// One listener row: the code it waits for and its event with the whole envelope.
struct FishErrorEvent {
    std::string key;
    DictionaryEvent _OnReceiveErrorFinishDicEvent;
};

class NormalErrorManager : public platform::Component {
  public:
    // How the table reacts to a code.
    enum class Reaction { None, Toast, PlainToast, Exit, ExitWithCode };
    struct CodeReaction {
        Reaction reaction = Reaction::None;
        const char* textKey = "";
    };

    platform::Ref<RpcRequester> _RpcRequester;
    bool _FishModuleErrorFormat = true;  // toast texts start with the code
    std::vector<FishErrorEvent> _ReceiveErrorEvent;

    static CodeReaction ReactionOf(const std::string& code);
    void ReceiveNormalSocketError(const platform::Json& backDic);
    void GotoSceneExitRoom(const std::string& msg);
    void GotoSceneExitRoom();

  private:
    static std::string Text(const char* key);
    static void Toast(const std::string& text);
};
