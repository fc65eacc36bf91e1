// Interactions and pinned notices. InteractionProxy fetches what other players did with the player
// ("/api/me/Interaction"), each entry worded by the server; InteractionContent fills the community panel's
// interaction page with InteractionElement rows, whose button joins the other player's game or opens his
// profile by the entry's kind. InteractionDownloadCtrl is the page's download gate. PintopProxy fetches the
// pinned notices of the interaction, follow and chat pages ("/api/pintop/list").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

namespace platform {
class RectTransform;
}

struct InteractionArgs {
    std::string gameType;  // "slot", "fish" or another kind
    std::string uid;
    std::string room;
    std::string gameId;
    std::string groupId;
    int32_t number = 0;  // the machine number
};

struct InteractionData {
    int32_t id = 0;
    std::string nickName;
    std::string uid;
    int32_t eventCode = 0;
    std::string body;
    InteractionArgs args;
    int64_t time = 0;  // Unix seconds
    std::string timeStr;
};

struct InteractionMain {
    std::vector<InteractionData> InteractionDataList;
};

class InteractionMainEvent : public Event<InteractionMain> {};
class InteractionDataEvent : public Event<InteractionData> {};
class LongIntEvent : public Event<int64_t> {};

class InteractionProxy : public MonoSingleton<InteractionProxy> {
  public:
    static constexpr const char* kListPath = "/api/me/Interaction";

    platform::Ref<RpcRequester> _RpcRequester;
    InteractionMainEvent _OnInteractionMainEvent;
    Event<> _OnCloseEvent;

    void Initialize() { _rpcGetInteractionList(); }
    void Close() { _OnCloseEvent.Invoke(); }
    void _rpcGetInteractionList();
    // Takes a list answer; false when it raised nothing.
    bool ReadListAnswer(const platform::Json& answer);
};

class InteractionDownloadCtrl : public SystemDownloadCtrl {
  public:
    InteractionProxy* interactionProxy();
    void Close() {
        if (InteractionProxy* proxy = interactionProxy()) proxy->Close();
    }

  protected:
    void Initialize() override;

  private:
    platform::Ref<InteractionProxy> _systamProxy;
};

class InteractionContent : public platform::Component {
  public:
    static constexpr const char* kRowTemplate = "InteractiveElement";

    platform::Ref<platform::RectTransform> _rect;
    // The binding of each filled row, with its position (the scene's).
    std::function<void(class InteractionElement&, int32_t)> _OnRowMade;

    void Initialize(const InteractionMain& interactionMain);
    void Despawn();

  private:
    platform::RectTransform* Rect();
};

class InteractionElement : public platform::Component {
  public:
    enum class eInteractionElementType { none = 0, join = 1, check = 2 };
    struct InteractionElementTypeEvent {
        eInteractionElementType Status = eInteractionElementType::none;
        std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
    };

    std::vector<InteractionElementTypeEvent> _OnStateEvents;
    StringEvent _OnNickName;
    StringEvent _OnMessage;
    LongIntEvent _OnTime;  // seconds since the entry
    StringEvent _OnTimeStr;
    StringEvent _OnOpenPlayerInfo;
    StringEvent _OnJoinGameEvent;
    StringEvent _OnJoinFishGameEvent;

    // The row type of an entry kind; false for a kind outside the table (the row keeps its type).
    static bool TypeOf(int32_t eventCode, eInteractionElementType& type);
    // The join text: "<gameId>_<room>" for a fish table, "<number>/<gameId>/<room>/<groupId>" otherwise.
    static std::string JoinText(const InteractionArgs& args, bool& fish);

    void Initialize(const InteractionData& data);
    void OnOpenPlayerInfo() { _OnOpenPlayerInfo.Invoke(_interactionData.uid); }
    void OnJoinGame();
    void Despawn();
    eInteractionElementType Status() const {
        return _OnCurrentStatus ? _OnCurrentStatus->Status : eInteractionElementType::none;
    }
    void Status(eInteractionElementType status);
    const std::string& GoGameId() const { return _interactionData.args.gameId; }
    const InteractionData& interactionData() const { return _interactionData; }

  private:
    InteractionData _interactionData;
    const InteractionElementTypeEvent* _OnCurrentStatus = nullptr;
};

class PintopProxy : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/pintop/list";

    platform::Ref<RpcRequester> _rpcRequester;
    StringEvent _OnInteractionEvent, _OnFollowEvent, _OnChatEvent;
    Event<> _OnStartEvent, _OnEndEvent;

    void Initialize();
    void ReadAnswer(const platform::Json& answer);
};
